// A filled contextual menu shown as a real one: separators, submenus with their titles, and one
// entry per starter with its header's title and icon. An entry whose header is not listed, or not
// usable in the current modes, is disabled; a check header's entry shows its state.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QMenu;
class QWidget;

namespace zrkframe::host {
struct MenuItem;
}

namespace zrkframe::window {

using ChooseEntry = std::function<void(const std::string& id)>;

// A new menu owned by parent, from the items of a filled menu (host::OpenMenu); choose runs with
// the header ID of the entry triggered.
QMenu* BuildContextMenu(const std::vector<host::MenuItem>& items, const ChooseEntry& choose, QWidget* parent);

}  // namespace zrkframe::window
