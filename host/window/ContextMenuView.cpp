#include "ContextMenuView.h"

#include <QMenu>

#include "HeaderAvailability.h"
#include "HeaderIcon.h"
#include "HeaderTexts.h"
#include "HeaderToolbar.h"
#include "WindowTexts.h"
#include "ZRKCmdContainer.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::window {

namespace {

void AddStarter(QMenu& into, const ZRKCmdAccess& starter, const ChooseHeader& choose) {
  const std::string& id = starter.GetName().str();
  ZRKCommandHeader* header = ZRKCommandHeader::GetHeaderFromList(starter.GetName(), 0);
  if (!header) {
    QAction* action = into.addAction(WindowText("Menu.NoHeader", "/p1 (no header listed)", FromUtf8(id)));
    action->setObjectName(FromUtf8(id));
    action->setEnabled(false);
    return;
  }
  const host::HeaderTexts texts = host::TextsOf(*header);
  QAction* action = into.addAction(IconFromSvg(texts.iconFile), FromUtf8(texts.title));
  action->setObjectName(FromUtf8(id));
  action->setToolTip(FromUtf8(texts.shortHelp));
  action->setEnabled(host::IsUsableNow(*header));
  if (IsCheckButton(*header)) {
    action->setCheckable(true);
    action->setChecked(IsCheckedNow(*header));
  }
  QObject::connect(action, &QAction::triggered, &into, [choose, header] { choose(header); });
}

void AddChildren(QMenu& into, const ZRKCmdContainer& container, const ChooseHeader& choose) {
  for (const ZRKCmdAccess* child = container.GetChild(); child; child = child->GetNext()) {
    if (child->IsAKindOf("ZRKCmdSeparator")) {
      into.addSeparator()->setObjectName(FromUtf8(child->GetName().str()));
    } else if (child->IsAKindOf("ZRKCmdContainer")) {
      const ZRKUnicodeString& title = child->GetTitle();
      QMenu* submenu =
          into.addMenu(title.IsNull() ? FromUtf8(child->GetName().str()) : FromUtf8(title.ConvertToUTF8()));
      submenu->setObjectName(FromUtf8(child->GetName().str()));
      submenu->setSeparatorsCollapsible(false);
      submenu->setToolTipsVisible(true);
      submenu->menuAction()->setObjectName(FromUtf8(child->GetName().str()));
      AddChildren(*submenu, static_cast<const ZRKCmdContainer&>(*child), choose);
    } else if (child->IsAKindOf("ZRKCmdStarter")) {
      AddStarter(into, *child, choose);
    }
  }
}

}  // namespace

QMenu* BuildContextMenu(const ZRKCmdContainer& menu, const ChooseHeader& choose, QWidget* parent) {
  auto* view = new QMenu(parent);
  // Every item the menu holds is shown, a separator that comes first included.
  view->setSeparatorsCollapsible(false);
  view->setObjectName(FromUtf8(menu.GetName().str()));
  view->setToolTipsVisible(true);
  AddChildren(*view, menu, choose);
  // A menu that opens on nothing looks like a click that did nothing.
  if (view->isEmpty()) {
    QAction* empty = view->addAction(WindowText("Menu.Empty", "Nothing to do with this object here"));
    empty->setObjectName(QStringLiteral("Menu.Empty"));
    empty->setEnabled(false);
  }
  return view;
}

}  // namespace zrkframe::window
