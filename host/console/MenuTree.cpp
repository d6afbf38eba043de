#include "MenuTree.h"

#include <string>

namespace zrkframe::host {

void PrintMenuTree(const std::vector<MenuItem>& items, std::ostream& out) {
  for (const MenuItem& item : items) {
    out << std::string(2 * static_cast<std::size_t>(item.depth), ' ') << item.kind << ' ' << item.name;
    if (item.title) out << " \"" << *item.title << '"';
    if (!item.headerListed) out << " (no header listed)";
    out << '\n';
  }
}

}  // namespace zrkframe::host
