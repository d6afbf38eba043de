// What a header's button and menu entries say of it: its title with its shortcut, its help, and
// its ID apart on a line of details, for the user who reports or scripts it.
#pragma once

#include <QKeySequence>
#include <QString>
#include <string>

namespace zrkframe::window {

struct HeaderTexts;

// A rich text for a tooltip.
QString HeaderTooltip(const HeaderTexts& texts, const std::string& id, const QKeySequence& shortcut);
// One line for the status bar: the help, else the title.
QString HeaderStatusTip(const HeaderTexts& texts);

}  // namespace zrkframe::window
