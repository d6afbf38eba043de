#include "MenuTree.h"

#include "PrintableText.h"

#include <string>

namespace zrkframe::host {

void PrintMenuTree(const std::vector<MenuItem>& items, std::ostream& out) {
  for (const MenuItem& item : items) {
    out << std::string(2 * static_cast<std::size_t>(item.depth), ' ') << item.kind << ' ' << Printable(item.name);
    // A catalogue's text is anyone's file on the resource path.
    if (item.title) out << " \"" << Printable(*item.title) << '"';
    if (!item.headerListed) out << " (no header listed)";
    out << '\n';
  }
}

}  // namespace zrkframe::host
