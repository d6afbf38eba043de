// The toolbar of the annotation browser's headers: one button per listed header, built the way
// the frame builds buttons (each header's CreateToolbarRep is called). A check header, or a
// command header with check behaviour, is a checkable button showing its state; any other a push
// button. A button is hidden while its header's visibility is 0 and disabled while the header is
// not usable in the current modes. Titles, tooltips and icons come from the header's catalogue.
//
// It follows the frame's header state event: a header listed gets its button at the next Sync, a
// header gone loses it, a header whose state changed shows it on its own button; nothing else is
// touched. Beyond the first buttons, which is more than a window's width shows, the headers are
// entries of a "more" menu at the toolbar's end, made only when it opens: no widget and no action
// is made for a button nobody can see.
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
class QMenu;
class ZRKCmdRep;
class ZRKCommandHeader;
class ZRKFrame;

namespace zrkframe::window {

struct HeaderTexts;

class HeaderToolbar : public QToolBar {
  Q_OBJECT

 public:
  HeaderToolbar(ZRKFrame& frame, QWidget* parent);

  // One announcement of the frame's header state event (ZRKHeaderStateChange bits).
  void Follow(ZRKCommandHeader& header, unsigned int changes);
  // Follows the headers listed or gone since: the buttons of new headers are added, and built
  // anew when a header that had one went or a new one shadows a header that has a button.
  void Sync();
  // Builds every button anew, from the headers listed now.
  void Rebuild();
  // Shows header's check or command state, visibility and usability on its button, if it has one.
  void ShowState(ZRKCommandHeader& header);
  // Shows every button's usability, as after a change of the modes.
  void ShowUsability();

  // The button of the newest header under id; null when there is none (or it is an entry of the
  // "more" menu, which is not open).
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
  // Adds the buttons of the headers listed since; false, and nothing added, when one of them
  // shadows a header that has a button.
  bool AddListed();
  void AddButtons(const std::vector<ZRKCmdRep*>& representations);
  // header's button or entry, added to into.
  QAction* MakeAction(ZRKCommandHeader& header, QWidget& into);
  void MakeMoreMenu();
  void FillMoreMenu();
  void ShowState(ZRKCommandHeader& header, QAction* action);
  void Describe(QAction& action, const HeaderTexts& texts, const std::string& id) const;

  ZRKFrame& frame_;
  std::vector<std::pair<ZRKCommandHeader*, QAction*>> buttons_;  // on the toolbar itself
  std::vector<ZRKCommandHeader*> beyond_;                        // in the "more" menu
  std::unordered_map<const ZRKCommandHeader*, QAction*> actionOfHeader_;
  std::unordered_set<std::string> idsWithButtons_;
  std::function<QKeySequence(const std::string& id)> shortcutOf_;
  std::vector<ZRKCommandHeader*> listed_;  // since the last Sync
  bool rebuild_ = false;                   // a header that had a button went
  QMenu* more_ = nullptr;                  // made when the first header goes beyond
};

// The state a check button shows: whether header is a check button at all, and whether it is
// checked now.
bool IsCheckButton(ZRKCommandHeader& header);
bool IsCheckedNow(ZRKCommandHeader& header);

}  // namespace zrkframe::window
