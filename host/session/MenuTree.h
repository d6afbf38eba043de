// A menu printed as an indented tree: one line per item with its kind, name and title.
//
//   menu ContextMenu
//     separator AnnotSetDisplaySep
//     submenu AnnotSetDisplay "Annotation set display"
//       starter ZRKTPSCmdHideAllHdr
//
// A starter whose header is not listed says "(no header listed)".
#pragma once

#include <ostream>
#include <vector>

#include "ZRKContextMenuContribution.h"

class ZRKCmdContainer;

namespace zrkframe::host {

void PrintMenuTree(const ZRKCmdContainer& menu, std::ostream& out);

// One line per contribution appended: "contribution NAME of module MODULE: starter ID".
void PrintContributions(const std::vector<ZRKContextMenuExtension::Contribution>& contributions, std::ostream& out);

}  // namespace zrkframe::host
