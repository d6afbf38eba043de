// The toolbar of the annotation browser's headers: one button per listed header, built the way
// the frame builds buttons (each header's CreateToolbarRep is called). A check header, or a
// command header with check behaviour, is a checkable button showing its state; any other a push
// button. A button is hidden while its header's visibility is 0 and disabled while the header is
// not usable in the current modes. Titles, tooltips and icons come from the header's catalogue.
#pragma once

#include <QToolBar>
#include <string>
#include <utility>
#include <vector>

class QAction;
class ZRKCommandHeader;
class ZRKFrame;

namespace zrkframe::window {

class HeaderToolbar : public QToolBar {
  Q_OBJECT

 public:
  HeaderToolbar(ZRKFrame& frame, QWidget* parent);

  // Builds the buttons anew when the newest header under some ID is not the one a button shows:
  // headers constructed since, shadowing included.
  void Sync();
  // Shows header's check or command state, visibility and usability on its button, if it has one.
  void ShowState(ZRKCommandHeader& header);
  // Shows every button's usability, as after a change of the modes.
  void ShowUsability();

  // The button of the newest header under id; null when there is none.
  QAction* ActionOf(const std::string& id) const;
  ZRKCommandHeader* HeaderOf(const QAction* action) const;

 signals:
  // The user pressed the header's button.
  void headerClicked(ZRKCommandHeader* header);

 private:
  void Rebuild();
  QAction* AddButton(ZRKCommandHeader& header);

  ZRKFrame& frame_;
  std::vector<std::pair<ZRKCommandHeader*, QAction*>> buttons_;
};

// The state a check button shows: whether header is a check button at all, and whether it is
// checked now.
bool IsCheckButton(ZRKCommandHeader& header);
bool IsCheckedNow(ZRKCommandHeader& header);

}  // namespace zrkframe::window
