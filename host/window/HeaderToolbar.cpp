#include "HeaderToolbar.h"

#include <QAction>
#include <algorithm>

#include "HeaderAvailability.h"
#include "HeaderIcon.h"
#include "HeaderTexts.h"
#include "WindowTexts.h"
#include "ZRKCheckHeader.h"
#include "ZRKCmdRep.h"
#include "ZRKFrame.h"

namespace zrkframe::window {

namespace {

// The newest header under each ID, in the order of construction: the headers that have buttons.
std::vector<ZRKCommandHeader*> NewestHeaders(const ZRKFrame& frame) {
  std::vector<ZRKCommandHeader*> newest;
  for (ZRKCommandHeader* header : frame.Headers())
    if (ZRKCommandHeader::GetHeaderFromList(header->GetID(), 0) == header) newest.push_back(header);
  return newest;
}

QString Tooltip(const host::HeaderTexts& texts, const std::string& id) {
  QString tip = FromUtf8(texts.title);
  if (!texts.shortHelp.empty()) tip += QStringLiteral("\n") + FromUtf8(texts.shortHelp);
  if (texts.title != id) tip += QStringLiteral("\n(") + FromUtf8(id) + QStringLiteral(")");
  return tip;
}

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

void HeaderToolbar::Sync() {
  const std::vector<ZRKCommandHeader*> newest = NewestHeaders(frame_);
  const bool same =
      std::equal(newest.begin(), newest.end(), buttons_.begin(), buttons_.end(),
                 [](ZRKCommandHeader* header, const auto& button) { return header == button.first; });
  if (!same) Rebuild();
}

void HeaderToolbar::Rebuild() {
  clear();
  buttons_.clear();
  for (ZRKCmdRep* representation : frame_.BuildToolbar()) {
    if (ZRKCommandHeader* header = representation->GetHeader()) AddButton(*header);
  }
  for (auto& [header, action] : buttons_) ShowState(*header);
}

QAction* HeaderToolbar::AddButton(ZRKCommandHeader& header) {
  const std::string& id = header.GetID().str();
  const host::HeaderTexts texts = host::TextsOf(header);
  QAction* action = addAction(IconFromSvg(texts.iconFile), FromUtf8(texts.title));
  action->setObjectName(FromUtf8(id));
  action->setToolTip(Tooltip(texts, id));
  action->setCheckable(IsCheckButton(header));
  ZRKCommandHeader* clicked = &header;
  connect(action, &QAction::triggered, this, [this, clicked] { emit headerClicked(clicked); });
  buttons_.emplace_back(&header, action);
  return action;
}

void HeaderToolbar::ShowState(ZRKCommandHeader& header) {
  for (auto& [shown, action] : buttons_) {
    if (shown != &header) continue;
    if (action->isCheckable()) action->setChecked(IsCheckedNow(header));
    action->setVisible(host::IsShown(header));
    action->setEnabled(host::IsUsableNow(header));
  }
}

void HeaderToolbar::ShowUsability() {
  for (auto& [header, action] : buttons_) {
    action->setVisible(host::IsShown(*header));
    action->setEnabled(host::IsUsableNow(*header));
  }
}

QAction* HeaderToolbar::ActionOf(const std::string& id) const {
  ZRKCommandHeader* header = ZRKCommandHeader::GetHeaderFromList(id.c_str(), 0);
  for (const auto& [shown, action] : buttons_)
    if (shown == header) return action;
  return nullptr;
}

ZRKCommandHeader* HeaderToolbar::HeaderOf(const QAction* action) const {
  for (const auto& [header, shown] : buttons_)
    if (shown == action) return header;
  return nullptr;
}

}  // namespace zrkframe::window
