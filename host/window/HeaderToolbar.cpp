#include "HeaderToolbar.h"

#include <QAction>

#include "HeaderAvailability.h"
#include "HeaderIcon.h"
#include "HeaderTooltip.h"
#include "HeaderTexts.h"
#include "WindowTexts.h"
#include "ZRKCheckHeader.h"
#include "ZRKCmdRep.h"
#include "ZRKFrame.h"

namespace zrkframe::window {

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

// Headers come one command at a time: their buttons are added, so that constructing many costs
// each one button, not a toolbar built again.
void HeaderToolbar::Sync() {
  const std::size_t listed = frame_.HeaderCount();
  const std::size_t everListed = frame_.HeadersEverListed();
  if (listed == listed_ && everListed == everListed_) return;
  const bool onlyCame = listed >= listed_ && everListed - everListed_ == listed - listed_;
  if (!onlyCame || !AddNewest(listed - listed_)) Rebuild();
  listed_ = listed;
  everListed_ = everListed;
}

void HeaderToolbar::Rebuild() {
  clear();
  // Later: the button pressed may be among them, its signal still running.
  for (auto& [header, action] : buttons_) action->deleteLater();
  buttons_.clear();
  actionOfHeader_.clear();
  idsWithButtons_.clear();
  AddButtons(frame_.BuildToolbar());
}

bool HeaderToolbar::AddNewest(std::size_t count) {
  const std::vector<ZRKCommandHeader*> added = frame_.NewestHeaders(count);
  for (ZRKCommandHeader* header : added) {
    if (ZRKCommandHeader::GetHeaderFromList(header->GetID(), 0) != header) return false;
    if (idsWithButtons_.contains(header->GetID().str())) return false;
  }
  AddButtons(frame_.AddToolbarButtons(added));
  return true;
}

void HeaderToolbar::AddButtons(const std::vector<ZRKCmdRep*>& representations) {
  for (ZRKCmdRep* representation : representations) {
    if (ZRKCommandHeader* header = representation->GetHeader()) ShowState(*header, AddButton(*header));
  }
}

QAction* HeaderToolbar::AddButton(ZRKCommandHeader& header) {
  const std::string& id = header.GetID().str();
  const host::HeaderTexts texts = host::TextsOf(header);
  QAction* action = addAction(IconFromSvg(texts.iconFile), FromUtf8(texts.title));
  action->setObjectName(FromUtf8(id));
  Describe(*action, texts, id);
  action->setCheckable(IsCheckButton(header));
  // Reached with Tab, as every control is.
  if (QWidget* button = widgetForAction(action)) button->setFocusPolicy(Qt::TabFocus);
  ZRKCommandHeader* clicked = &header;
  connect(action, &QAction::triggered, this, [this, clicked] { emit headerClicked(clicked); });
  buttons_.emplace_back(&header, action);
  actionOfHeader_[&header] = action;
  idsWithButtons_.insert(id);
  return action;
}

void HeaderToolbar::Describe(QAction& action, const host::HeaderTexts& texts, const std::string& id) const {
  action.setToolTip(HeaderTooltip(texts, id, shortcutOf_ ? shortcutOf_(id) : QKeySequence()));
  action.setStatusTip(HeaderStatusTip(texts));
}

void HeaderToolbar::DescribeAgain(const std::string& id) {
  if (QAction* action = ActionOf(id)) Describe(*action, host::TextsOf(*HeaderOf(action)), id);
}

void HeaderToolbar::ShowState(ZRKCommandHeader& header) {
  const auto found = actionOfHeader_.find(&header);
  if (found != actionOfHeader_.end()) ShowState(header, found->second);
}

void HeaderToolbar::ShowState(ZRKCommandHeader& header, QAction* action) {
  if (action->isCheckable()) action->setChecked(IsCheckedNow(header));
  action->setVisible(host::IsShown(header));
  action->setEnabled(host::IsUsableNow(header));
}

void HeaderToolbar::ShowUsability() {
  for (auto& [header, action] : buttons_) {
    action->setVisible(host::IsShown(*header));
    action->setEnabled(host::IsUsableNow(*header));
  }
}

QAction* HeaderToolbar::ActionOf(const std::string& id) const {
  const auto found = actionOfHeader_.find(ZRKCommandHeader::GetHeaderFromList(id.c_str(), 0));
  return found == actionOfHeader_.end() ? nullptr : found->second;
}

ZRKCommandHeader* HeaderToolbar::HeaderOf(const QAction* action) const {
  for (const auto& [header, shown] : buttons_)
    if (shown == action) return header;
  return nullptr;
}

}  // namespace zrkframe::window
