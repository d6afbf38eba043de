/*
 * Builds the menu anew each time it is about to show. The index gives the headers and their order,
 * while the toolbar's buttons decide which appear and lend their tips and check states. Choosing
 * an entry hands its header to press_.
 */
#include "ToolbarMenu.h"

#include "HeaderAvailability.h"
#include "HeaderIcon.h"
#include "HeaderIndex.h"
#include "HeaderToolbar.h"
#include "ShortcutStore.h"
#include "WindowTexts.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::window {

ToolbarMenu::ToolbarMenu(HeaderIndex& index, const HeaderToolbar& toolbar, const ShortcutStore& shortcuts,
                         QAction* findHeader, Press press, QWidget* parent)
    : QMenu(WindowText("Menu.Toolbar", "&Toolbar"), parent),
      index_(index),
      toolbar_(toolbar),
      shortcuts_(shortcuts),
      findHeader_(findHeader),
      press_(std::move(press)) {
  setObjectName(QStringLiteral("Menu.Toolbar"));
  setToolTipsVisible(true);
  connect(this, &QMenu::aboutToShow, this, &ToolbarMenu::Fill);
}

QString ToolbarMenu::PlainTitle() const { return QString(title()).remove(QLatin1Char('&')); }

void ToolbarMenu::Fill() {
  // Deletes the entries the menu owns, so no pointer to one may be kept from one opening to the
  // next.
  clear();
  index_.Update();
  int entries = 0;
  for (const IndexedHeader& indexed : index_.Headers()) {
    QAction* button = toolbar_.ActionOf(indexed.Id());
    if (!button || !button->isVisible()) continue;
    // Only visible buttons count. With exactly 100 all are listed; the 101st brings the separator
    // and findHeader_ in its place.
    if (++entries > kToolbarMenuEntries) {
      addSeparator();
      addAction(findHeader_);
      break;
    }
    ZRKCommandHeader* header = indexed.header;
    QString text = indexed.title;
    // A single & would be taken as a mnemonic mark, so "A&B" is passed as "A&&B". What follows the
    // tab below is shown in the shortcut column and binds no key.
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (const QKeySequence keys = shortcuts_.Of(indexed.Id()); !keys.isEmpty())
      text += QLatin1Char('\t') + keys.toString(QKeySequence::NativeText);
    QAction* entry = addAction(IconFromSvg(indexed.iconFile), text);
    entry->setObjectName(FromUtf8(indexed.Id()));
    entry->setToolTip(button->toolTip());
    entry->setStatusTip(button->statusTip());
    entry->setCheckable(button->isCheckable());
    entry->setChecked(button->isChecked());
    entry->setEnabled(host::IsUsableNow(*header));
    connect(entry, &QAction::triggered, this, [this, header] { press_(header); });
  }
  if (entries == 0)
    addAction(WindowText("Menu.ToolbarEmpty", "(no header on the toolbar)"))->setEnabled(false);
}

}  // namespace zrkframe::window
