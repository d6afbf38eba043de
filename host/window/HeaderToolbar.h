// The toolbar of the annotation browser's headers: one button per listed header, built the way
// the frame builds buttons (each header's CreateToolbarRep is called). A check header, or a
// command header with check behaviour, is a checkable button showing its state; any other a push
// button. A button is hidden while its header's visibility is 0 and disabled while the header is
// not usable in the current modes. Titles, tooltips and icons come from the header's catalogue.
#pragma once

#include <QKeySequence>
#include <QToolBar>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class QAction;
class ZRKCmdRep;
class ZRKCommandHeader;
class ZRKFrame;

namespace zrkframe::host {
struct HeaderTexts;
}

namespace zrkframe::window {

class HeaderToolbar : public QToolBar {
  Q_OBJECT

 public:
  HeaderToolbar(ZRKFrame& frame, QWidget* parent);

  // Follows the headers constructed or destroyed since: the buttons of new headers are added,
  // and built anew when a header went or a new one shadows a header that has a button.
  void Sync();
  // Shows header's check or command state, visibility and usability on its button, if it has one.
  void ShowState(ZRKCommandHeader& header);
  // Shows every button's usability, as after a change of the modes.
  void ShowUsability();

  // The button of the newest header under id; null when there is none.
  QAction* ActionOf(const std::string& id) const;
  ZRKCommandHeader* HeaderOf(const QAction* action) const;

  // The shortcut a header's tooltip names; DescribeAgain tells the button of id it changed.
  void NameShortcutsBy(std::function<QKeySequence(const std::string& id)> shortcutOf) {
    shortcutOf_ = std::move(shortcutOf);
  }
  void DescribeAgain(const std::string& id);

 signals:
  // The user pressed the header's button.
  void headerClicked(ZRKCommandHeader* header);

 private:
  void Rebuild();
  // Adds the buttons of the count headers constructed last; false, and nothing added, when one
  // of them is not the newest under its ID or shadows a header that has a button.
  bool AddNewest(std::size_t count);
  void AddButtons(const std::vector<ZRKCmdRep*>& representations);
  QAction* AddButton(ZRKCommandHeader& header);
  void ShowState(ZRKCommandHeader& header, QAction* action);
  void Describe(QAction& action, const host::HeaderTexts& texts, const std::string& id) const;

  ZRKFrame& frame_;
  std::vector<std::pair<ZRKCommandHeader*, QAction*>> buttons_;
  std::unordered_map<const ZRKCommandHeader*, QAction*> actionOfHeader_;
  std::unordered_set<std::string> idsWithButtons_;
  std::function<QKeySequence(const std::string& id)> shortcutOf_;
  // The frame's HeaderCount and HeadersEverListed when the buttons last followed them.
  std::size_t listed_ = 0;
  std::size_t everListed_ = 0;
};

// The state a check button shows: whether header is a check button at all, and whether it is
// checked now.
bool IsCheckButton(ZRKCommandHeader& header);
bool IsCheckedNow(ZRKCommandHeader& header);

}  // namespace zrkframe::window
