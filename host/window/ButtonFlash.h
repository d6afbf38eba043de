// Shows the user which toolbar button a header run from elsewhere (the palette, a shortcut) is:
// the button blinks; when it does not fit on the toolbar, the "»" button that holds it does.
#pragma once

class QAction;
class QToolBar;

namespace zrkframe::window {

inline constexpr int kFlashes = 3;
inline constexpr int kFlashMilliseconds = 150;

void FlashButton(QToolBar& toolbar, QAction* button);

}  // namespace zrkframe::window
