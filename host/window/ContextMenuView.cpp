/*
 * Turns a flat list of menu items, each tagged with a depth, into nested QMenu objects.
 * BuildContextMenu walks the list once, keeping a stack of the menus still open, and hands each
 * starter to AddStarter, which finds the header by its ID and ties the entry to the caller's
 * choose function. Nothing is run or popped up here: the finished menu is returned to the caller.
 */
#include "ContextMenuView.h"

#include <QMenu>

#include "Effect.h"
#include "HeaderAvailability.h"
#include "HeaderIcon.h"
#include "HeaderTexts.h"
#include "HeaderToolbar.h"
#include "WindowTexts.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::window {

namespace {

void AddStarter(QMenu& into, const host::MenuItem& starter, const ChooseEntry& choose) {
  const std::string& id = starter.name;
  ZRKCommandHeader* header = ZRKCommandHeader::GetHeaderFromList(id.c_str(), 0);
  if (!header) {
    QAction* action = into.addAction(WindowText("Menu.NoHeader", "/p1 (no header listed)", FromUtf8(id)));
    action->setObjectName(FromUtf8(id));
    action->setEnabled(false);
    return;
  }
  const HeaderTexts texts = TextsOf(*header);
  QAction* action = into.addAction(IconFromSvg(texts.iconFile), FromUtf8(texts.title));
  action->setObjectName(FromUtf8(id));
  action->setToolTip(FromUtf8(texts.shortHelp));
  action->setEnabled(host::IsUsableNow(*header));
  if (IsCheckButton(*header)) {
    action->setCheckable(true);
    action->setChecked(IsCheckedNow(*header));
  }
  // The ID and the function are copied into the connection, because the entry is triggered long
  // after this call has returned. Naming the menu as context ends the connection with it.
  QObject::connect(action, &QAction::triggered, &into, [choose, id] { choose(id); });
}

}  // namespace

QMenu* BuildContextMenu(const std::vector<host::MenuItem>& items, const ChooseEntry& choose,
                        QWidget* parent) {
  auto* view = new QMenu(parent);
  // Every item the menu holds is shown, a separator that comes first included.
  view->setSeparatorsCollapsible(false);
  view->setToolTipsVisible(true);
  // The first item stands for the menu itself: it only gives its name, and the loop starts at the
  // second.
  if (!items.empty()) view->setObjectName(FromUtf8(items.front().name));
  // The menu open at each depth: an item goes into the one above its depth.
  std::vector<QMenu*> open{view};
  for (std::size_t i = 1; i < items.size(); ++i) {
    const host::MenuItem& item = items[i];
    // At depth 1 the stack is cut to the view alone; a submenu there pushes itself, so items at
    // depth 2 land in it, and the next item at depth 1 drops it again. Taking at least 1 keeps the
    // view on the stack for back().
    open.resize(static_cast<std::size_t>(std::max(item.depth, 1)));
    QMenu& into = *open.back();
    const QString name = FromUtf8(item.name);
    if (item.kind == "separator") {
      into.addSeparator()->setObjectName(name);
    } else if (item.kind == "submenu") {
      QMenu* submenu = into.addMenu(item.title ? FromUtf8(*item.title) : name);
      submenu->setObjectName(name);
      submenu->setSeparatorsCollapsible(false);
      submenu->setToolTipsVisible(true);
      submenu->menuAction()->setObjectName(name);
      open.push_back(submenu);
    } else if (item.kind == "starter") {
      AddStarter(into, item, choose);
    }
  }
  // A menu that opens on nothing looks like a click that did nothing.
  if (view->isEmpty()) {
    QAction* empty = view->addAction(WindowText("Menu.Empty", "Nothing to do with this object here"));
    empty->setObjectName(QStringLiteral("Menu.Empty"));
    empty->setEnabled(false);
  }
  return view;
}

}  // namespace zrkframe::window
