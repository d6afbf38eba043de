// A filled menu printed as an indented tree: one line per item with its kind, name and title.
//
//   menu ContextMenu
//     separator AnnotSetDisplaySep
//     submenu AnnotSetDisplay "Annotation set display"
//       starter ZRKTPSCmdHideAllHdr
//
// A starter whose header is not listed says "(no header listed)".
#pragma once

#include "Effect.h"

#include <ostream>
#include <vector>

namespace zrkframe::host {

void PrintMenuTree(const std::vector<MenuItem>& items, std::ostream& out);
// "NAME of module MODULE", as menus and clicks name a contribution.
std::string ContributionText(const MenuContribution& contribution);

}  // namespace zrkframe::host
