// A status-bar line for every menu entry that has none: its tip from the window's catalogue
// ("Tip.<entry's object name>"), else what the entry says in words.
#pragma once

class QMenuBar;

namespace zrkframe::window {

void GiveStatusTips(QMenuBar& menuBar);

}  // namespace zrkframe::window
