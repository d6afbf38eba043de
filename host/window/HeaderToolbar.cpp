#include "HeaderToolbar.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "HeaderAvailability.h"
#include "HeaderIcon.h"
#include "HeaderTexts.h"
#include "HeaderTooltip.h"
#include "WindowTexts.h"
#include "ZRKCheckHeader.h"
#include "ZRKCmdRep.h"
#include "ZRKFrame.h"
#include "ZRKHeaderStateNotification.h"

namespace zrkframe::window {

namespace {

// More than the widest screen shows in one row.
constexpr std::size_t kButtonsShown = 200;
// More than anyone reads through in a menu.
constexpr std::size_t kMenuEntries = 500;

}  // namespace

bool IsCheckButton(ZRKCommandHeader& header) {
  return header.IsAKindOf("ZRKCheckHeader") || header.GetBehavior() == ZRKAfrHeaderCheck;
}

bool IsCheckedNow(ZRKCommandHeader& header) {
  if (const auto* check = ZRKSysDynamicCast<ZRKCheckHeader>(&header)) return check->IsChecked() != 0;
  return header.GetCmdState() == ZRKAfrCommandChecked;
}

HeaderToolbar::HeaderToolbar(ZRKFrame& frame, QWidget* parent)
    : QToolBar(WindowText("Toolbar.Title", "Annotation browser"), parent), frame_(frame) {
  setObjectName(QStringLiteral("HeaderToolbar"));
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setIconSize(QSize(24, 24));
}

void HeaderToolbar::Follow(ZRKCommandHeader& header, unsigned int changes) {
  // A header listed is in its constructor still: it is only noted.
  if (changes & ZRKHeaderListed) listed_.push_back(&header);
  if (changes & ZRKHeaderGone) {
    std::erase(listed_, &header);
    // An older header under its ID may be the newest again: the buttons are built anew.
    if (actionOfHeader_.erase(&header) > 0 ||
        std::find(beyond_.begin(), beyond_.end(), &header) != beyond_.end())
      rebuild_ = true;
    return;
  }
  if (changes & ~static_cast<unsigned int>(ZRKHeaderListed)) ShowState(header);
}

// Headers come one command at a time: their buttons are added, so that constructing many costs
// each one button, not a toolbar built again.
void HeaderToolbar::Sync() {
  if (listed_.empty() && !rebuild_) return;
  if (rebuild_ || !AddListed()) Rebuild();
  listed_.clear();
  rebuild_ = false;
}

void HeaderToolbar::Rebuild() {
  clear();
  // Later: the button pressed may be among them, its signal still running. The menu takes its
  // own entries with it.
  for (auto& [header, action] : buttons_) action->deleteLater();
  if (more_) std::exchange(more_, nullptr)->deleteLater();
  buttons_.clear();
  beyond_.clear();
  actionOfHeader_.clear();
  idsWithButtons_.clear();
  AddButtons(frame_.BuildToolbar());
}

bool HeaderToolbar::AddListed() {
  std::vector<ZRKCommandHeader*> added;
  std::unordered_set<std::string> ids;
  // Newest first: of the headers listed under one ID only the newest gets a button.
  for (auto header = listed_.rbegin(); header != listed_.rend(); ++header) {
    const std::string& id = (*header)->GetID().str();
    if (ZRKCommandHeader::GetHeaderFromList((*header)->GetID(), 0) != *header || !ids.insert(id).second)
      continue;
    if (idsWithButtons_.contains(id)) return false;
    added.push_back(*header);
  }
  std::reverse(added.begin(), added.end());
  AddButtons(frame_.AddToolbarButtons(added));
  return true;
}

void HeaderToolbar::AddButtons(const std::vector<ZRKCmdRep*>& representations) {
  for (ZRKCmdRep* representation : representations) {
    ZRKCommandHeader* header = representation->GetHeader();
    if (!header) continue;
    idsWithButtons_.insert(header->GetID().str());
    if (buttons_.size() < kButtonsShown) {
      QAction* action = MakeAction(*header, *this);
      buttons_.emplace_back(header, action);
      ShowState(*header, action);
    } else {
      // Its entry is made when the menu opens.
      if (!more_) MakeMoreMenu();
      beyond_.push_back(header);
    }
  }
}

QAction* HeaderToolbar::MakeAction(ZRKCommandHeader& header, QWidget& into) {
  const std::string& id = header.GetID().str();
  const HeaderTexts texts = TextsOf(header);
  auto* action = new QAction(IconFromSvg(texts.iconFile), FromUtf8(texts.title), &into);
  into.addAction(action);
  action->setObjectName(FromUtf8(id));
  Describe(*action, texts, id);
  action->setCheckable(IsCheckButton(header));
  // Reached with Tab, as every control is.
  if (QWidget* button = widgetForAction(action)) button->setFocusPolicy(Qt::TabFocus);
  ZRKCommandHeader* clicked = &header;
  connect(action, &QAction::triggered, this, [this, clicked] { emit headerClicked(clicked); });
  actionOfHeader_[&header] = action;
  return action;
}

void HeaderToolbar::Describe(QAction& action, const HeaderTexts& texts, const std::string& id) const {
  action.setToolTip(HeaderTooltip(texts, id, shortcutOf_ ? shortcutOf_(id) : QKeySequence()));
  action.setStatusTip(HeaderStatusTip(texts));
}

void HeaderToolbar::DescribeAgain(const std::string& id) {
  if (QAction* action = ActionOf(id)) Describe(*action, TextsOf(*HeaderOf(action)), id);
}

void HeaderToolbar::MakeMoreMenu() {
  more_ = new QMenu(WindowText("Toolbar.More", "More"), this);
  more_->setObjectName(QStringLiteral("HeaderToolbar.More"));
  addAction(more_->menuAction());
  if (auto* button = qobject_cast<QToolButton*>(widgetForAction(more_->menuAction())))
    button->setPopupMode(QToolButton::InstantPopup);
  connect(more_, &QMenu::aboutToShow, this, &HeaderToolbar::FillMoreMenu);
}

void HeaderToolbar::FillMoreMenu() {
  for (QAction* entry : more_->actions())
    if (ZRKCommandHeader* header = HeaderOf(entry)) actionOfHeader_.erase(header);
  // The menu deletes the entries it owns.
  more_->clear();
  const std::size_t shown = std::min(beyond_.size(), kMenuEntries);
  for (std::size_t i = 0; i < shown; ++i) ShowState(*beyond_[i], MakeAction(*beyond_[i], *more_));
  if (shown < beyond_.size()) {
    more_
        ->addAction(WindowText("Toolbar.MoreLeft", "/p1 more: the console dock's 'headers' lists them all",
                               QString::number(beyond_.size() - shown)))
        ->setEnabled(false);
  }
}

void HeaderToolbar::ShowState(ZRKCommandHeader& header) {
  const auto found = actionOfHeader_.find(&header);
  if (found != actionOfHeader_.end()) ShowState(header, found->second);
}

void HeaderToolbar::ShowState(ZRKCommandHeader& header, QAction* action) {
  // setChecked emits toggled but not triggered, so showing a state does not come back as a click.
  if (action->isCheckable()) action->setChecked(IsCheckedNow(header));
  action->setVisible(host::IsShown(header));
  action->setEnabled(host::IsUsableNow(header));
}

void HeaderToolbar::ShowUsability() {
  for (auto& [header, action] : actionOfHeader_) {
    action->setVisible(host::IsShown(*header));
    action->setEnabled(host::IsUsableNow(*header));
  }
}

QAction* HeaderToolbar::ActionOf(const std::string& id) const {
  const auto found = actionOfHeader_.find(ZRKCommandHeader::GetHeaderFromList(id.c_str(), 0));
  return found == actionOfHeader_.end() ? nullptr : found->second;
}

ZRKCommandHeader* HeaderToolbar::HeaderOf(const QAction* action) const {
  for (const auto& [header, shown] : actionOfHeader_)
    if (shown == action) return const_cast<ZRKCommandHeader*>(header);
  return nullptr;
}

}  // namespace zrkframe::window
