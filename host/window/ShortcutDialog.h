// Asks the user for a header's shortcut. A refused one (taken by another header or a command of
// the window, or not saved) is said in the dialog, which stays open for another try.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace zrkframe::window {

class ShortcutStore;

// True when the header's shortcut was changed.
bool AskHeaderShortcut(QWidget* parent, ShortcutStore& shortcuts, const std::string& id,
                       const QString& title);

}  // namespace zrkframe::window
