/*
 * Flattens a menu tree into a list, depth first: each container comes directly before its
 * children, which are one level deeper, so order and depth together still describe the tree.
 */
#include "MenuItems.h"

#include "ZRKCmdContainer.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::host {

namespace {

const char* KindOf(const ZRKCmdAccess& item) {
  if (item.IsAKindOf("ZRKCmdContainer")) return "submenu";
  if (item.IsAKindOf("ZRKCmdSeparator")) return "separator";
  if (item.IsAKindOf("ZRKCmdStarter")) return "starter";
  return "item";
}

void AddItem(const ZRKCmdAccess& item, const char* kind, int depth, std::vector<MenuItem>& items) {
  MenuItem added{depth, kind, item.GetName().str(), std::nullopt, true, std::nullopt};
  if (!item.GetTitle().IsNull()) added.title = item.GetTitle().ConvertToUTF8();
  // Only a starter is looked up in the header list, by its own name. For other kinds the field
  // stays empty, which is not the same as false.
  if (item.IsAKindOf("ZRKCmdStarter"))
    added.headerListed = ZRKCommandHeader::GetHeaderFromList(item.GetName(), 0);
  items.push_back(std::move(added));
}

void AddChildren(const ZRKCmdContainer& container, int depth, std::vector<MenuItem>& items) {
  for (const ZRKCmdAccess* child = container.GetChild(); child; child = child->GetNext()) {
    AddItem(*child, KindOf(*child), depth, items);
    // The same test that makes KindOf answer "submenu", so the cast holds and every submenu is
    // followed by its children, if it has any.
    if (child->IsAKindOf("ZRKCmdContainer"))
      AddChildren(static_cast<const ZRKCmdContainer&>(*child), depth + 1, items);
  }
}

}  // namespace

std::vector<MenuItem> MenuItems(const ZRKCmdContainer& menu) {
  std::vector<MenuItem> items;
  AddItem(menu, "menu", 0, items);
  AddChildren(menu, 1, items);
  return items;
}

}  // namespace zrkframe::host
