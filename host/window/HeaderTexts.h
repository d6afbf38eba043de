// What a header's button and menu entries show: its title, its short help and its icon, from the
// message catalogue that the header's GetResourceFile(0) names, under keys of its ID:
//
//   <ID>.Title       the button's and the menu entry's text
//   <ID>.ShortHelp   the tooltip
//   <ID>.Icon        an icon name: the file icons/<name>.svg on the resource path
//
// A header without a title shows its ID; one without help or icon has none. Nothing is logged
// for a text that is absent: most headers a workbench makes have no texts of their own.
#pragma once

#include <string>

class ZRKCommandHeader;

namespace zrkframe::window {

struct HeaderTexts {
  std::string title;      // UTF-8
  std::string shortHelp;  // UTF-8, empty when none
  std::string iconFile;   // the SVG file's path, empty when none
};

HeaderTexts TextsOf(ZRKCommandHeader& header);

}  // namespace zrkframe::window
