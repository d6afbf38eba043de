#include "MenuTree.h"

#include "ZRKCmdContainer.h"
#include "ZRKCommandHeader.h"

#include <string>

namespace zrkframe::host {

namespace {

const char* KindOf(const ZRKCmdAccess& item) {
  if (item.IsAKindOf("ZRKCmdContainer")) return "submenu";
  if (item.IsAKindOf("ZRKCmdSeparator")) return "separator";
  if (item.IsAKindOf("ZRKCmdStarter")) return "starter";
  return "item";
}

void PrintItem(const ZRKCmdAccess& item, const char* kind, int depth, std::ostream& out) {
  out << std::string(2 * static_cast<std::size_t>(depth), ' ') << kind << ' ' << item.GetName().str();
  if (!item.GetTitle().IsNull()) out << " \"" << item.GetTitle().ConvertToUTF8() << '"';
  if (item.IsAKindOf("ZRKCmdStarter") && !ZRKCommandHeader::GetHeaderFromList(item.GetName(), 0)) {
    out << " (no header listed)";
  }
  out << '\n';
}

void PrintChildren(const ZRKCmdContainer& container, int depth, std::ostream& out) {
  for (const ZRKCmdAccess* child = container.GetChild(); child; child = child->GetNext()) {
    PrintItem(*child, KindOf(*child), depth, out);
    if (child->IsAKindOf("ZRKCmdContainer"))
      PrintChildren(static_cast<const ZRKCmdContainer&>(*child), depth + 1, out);
  }
}

}  // namespace

void PrintMenuTree(const ZRKCmdContainer& menu, std::ostream& out) {
  PrintItem(menu, "menu", 0, out);
  PrintChildren(menu, 1, out);
}

void PrintContributions(const std::vector<ZRKContextMenuExtension::Contribution>& contributions, std::ostream& out) {
  for (const ZRKContextMenuExtension::Contribution& contribution : contributions)
    out << "contribution " << contribution.name << " of "
        << (contribution.module.empty() ? std::string("the host") : "module " + contribution.module) << ": starter "
        << contribution.headerId << '\n';
}

}  // namespace zrkframe::host
