// A filled contextual menu shown as a real one: separators, submenus with their titles, and one
// entry per starter with its header's title and icon. An entry whose header is not listed, or not
// usable in the current modes, is disabled; a check header's entry shows its state. A menu with
// nothing in it says so in a disabled entry.
#pragma once

#include <functional>

class QMenu;
class QWidget;
class ZRKCmdContainer;
class ZRKCommandHeader;

namespace zrkframe::window {

using ChooseHeader = std::function<void(ZRKCommandHeader* header)>;

// A new menu owned by parent; choose runs when an entry is triggered.
QMenu* BuildContextMenu(const ZRKCmdContainer& menu, const ChooseHeader& choose, QWidget* parent);

}  // namespace zrkframe::window
