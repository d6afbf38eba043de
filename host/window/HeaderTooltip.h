// What a header's button and menu entries say of it: its title with its shortcut, its help, and
// its ID apart on a line of details, for the user who reports or scripts it.
#pragma once

#include <QKeySequence>
#include <QString>
#include <string>

namespace zrkframe::host {
struct HeaderTexts;
}

namespace zrkframe::window {

// A rich text for a tooltip.
QString HeaderTooltip(const host::HeaderTexts& texts, const std::string& id, const QKeySequence& shortcut);
// One line for the status bar: the help, else the title.
QString HeaderStatusTip(const host::HeaderTexts& texts);

}  // namespace zrkframe::window
