// The contextual menu of an object kind as an extension point that several modules fill.
//
// A module contributes an entry to the contextual menu of every object that answers an
// interface (an annotation set answers ZRKIGWMSet) with a static ZRKContextMenuContribution:
// a name of its own, the interface, the ID of the header the entry starts, and an order. When
// the host builds a contextual menu, the browser's header services fill it first; then
// ZRKContextMenuExtension::Fill appends, after a separator, one starter per contribution that
// applies, lowest order first and, for equal orders, in the order the contributions were made.
// A contribution whose header is not listed (its workbench is not current) adds nothing. An
// entry's title is its header's, the text of "<header ID>.Title" in the catalogue the header's
// GetResourceFile names. While
// the entry's command runs, ZRKContextMenuExtension::MenuObject() is the clicked object.
//
// @code
// const ZRKContextMenuContribution markSet("MarkSet", IID_ZRKIGWMSet, "SketchMarkSetHdr", 100);
// @endcode
//
// A contribution belongs to the module being loaded when it is made, and leaves with it.
#pragma once

#include "IUnknown.h"
#include "ZRKFrameExport.h"

#include <string>
#include <vector>

class ZRKBaseUnknown;
class ZRKCmdContainer;

// A registration object: constructing one makes the contribution; it has no state of its own.
class ZRK_FRAME_API ZRKContextMenuContribution {
 public:
  // Refused, logged, without a name or a header ID.
  ZRKContextMenuContribution(const char* name, const IID& objectInterface, const char* headerId, int order);
};

// Filling contextual menus with the contributions, and reading them.
class ZRK_FRAME_API ZRKContextMenuExtension {
 public:
  // One contribution.
  struct Contribution {
    std::string name;      // the contribution's own name
    std::string module;    // the module that made it; empty for code outside any module
    std::string headerId;  // the header its entry starts; the entry's name
    IID objectInterface;   // the objects whose menus it goes to answer this interface
    int order;             // lower first
  };
  // Every contribution, in the order they were made.
  static std::vector<Contribution> All();
  // Appends to menu the entries of the contributions that apply to object (see above), after
  // the separator "ZRKContributionsSep" unless the menu's last item is a separator already or
  // none applies. Keeps object as the menu object of the current frame. Answers the
  // contributions appended, in the menu's order.
  static std::vector<Contribution> Fill(ZRKCmdContainer* menu, ZRKBaseUnknown* object);
  // The object whose menu Fill filled last in the current frame, for the contributed entry's
  // command; borrowed, null when none. The frame lets it go when it shuts down.
  static ZRKBaseUnknown* MenuObject();
};
