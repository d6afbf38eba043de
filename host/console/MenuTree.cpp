/*
 * Prints a flat list of menu items as a tree; the nesting comes from each item's depth alone, so
 * the items must already stand in the order they print.
 */
#include "MenuTree.h"

#include "PrintableText.h"

#include <string>

namespace zrkframe::host {

std::string ContributionText(const MenuContribution& contribution) {
  return contribution.name + " of " +
         (contribution.module.empty() ? "the host" : "module " + contribution.module);
}

void PrintMenuTree(const std::vector<MenuItem>& items, std::ostream& out) {
  for (const MenuItem& item : items) {
    // Two spaces a level: an item of depth 2 starts after four.
    out << std::string(2 * static_cast<std::size_t>(item.depth), ' ') << item.kind << ' '
        << Printable(item.name);
    // A catalogue's text is anyone's file on the resource path.
    if (item.title) out << " \"" << Printable(*item.title) << '"';
    if (!item.headerListed) out << " (no header listed)";
    if (item.contribution) out << " (contribution " << ContributionText(*item.contribution) << ')';
    out << '\n';
  }
}

}  // namespace zrkframe::host
