// The toolbar's "»" button, which shows the buttons that do not fit: with a few of them it
// unfolds the toolbar as usual, but past kToolbarMenuEntries of them an unfolded toolbar would
// cover the screen, so the button opens the command palette instead.
#pragma once

#include <QObject>

class QAction;
class QToolBar;

namespace zrkframe::window {

class ToolbarOverflow : public QObject {
  Q_OBJECT

 public:
  ToolbarOverflow(QToolBar& toolbar, QAction* findHeader);

  // How many of the toolbar's buttons do not fit now.
  int HiddenButtons() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QToolBar& toolbar_;
  QAction* findHeader_;
};

}  // namespace zrkframe::window
