/*
 * Puts a search field over the annotation tree and hides the rows that do not match what is typed.
 * Each text change runs Filter, which turns every row into a search entry, ranks the entries and
 * shows the hits with their ancestors. Rows and entries are paired by position alone, so the tree
 * must not change between the walks of one filtering.
 */
#include "BrowserPane.h"

#include <QAction>
#include <QLineEdit>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <vector>

#include "AnnotationBrowser.h"
#include "HeaderSearch.h"
#include "WindowTexts.h"

namespace zrkframe::window {

namespace {

SearchEntry EntryOf(const QTreeWidgetItem& item) {
  SearchEntry entry;
  for (int column = 0; column < item.columnCount(); ++column)
    entry.push_back(
        {PrepareSearchText(item.text(column)), column == 0 ? TextWeight::Title : TextWeight::Help});
  return entry;
}

// Shown: a match, or an item above one.
void ShowMatchesAndTheirParents(QTreeWidget& tree, const std::vector<bool>& matched) {
  // i counts rows in the iterator's order, the same order in which Filter built the entries. With
  // a part, a set and a capture at 0, 1 and 2 and only 2 matched, this pass hides 0 and 1 and the
  // next one shows them again.
  std::size_t i = 0;
  for (QTreeWidgetItemIterator it(&tree); *it; ++it, ++i) (*it)->setHidden(!matched[i]);
  i = 0;
  for (QTreeWidgetItemIterator it(&tree); *it; ++it, ++i) {
    if (!matched[i]) continue;
    for (QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent())
      parent->setHidden(false);
  }
}

}  // namespace

BrowserPane::BrowserPane(AnnotationBrowser* browser, QWidget* parent)
    : QWidget(parent), browser_(browser), search_(new QLineEdit) {
  setObjectName(QStringLiteral("BrowserPane"));
  search_->setObjectName(QStringLiteral("BrowserSearch"));
  search_->setPlaceholderText(WindowText("Browser.Search", "Filter the objects"));
  search_->setClearButtonEnabled(true);
  search_->setAccessibleName(WindowText("Browser.SearchName", "Filter the annotation browser"));
  search_->setAccessibleDescription(WindowText(
      "Browser.SearchDescription", "Shows the objects whose name, kind or state hold what is typed"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(search_);
  layout->addWidget(browser_);
  connect(search_, &QLineEdit::textChanged, this, &BrowserPane::Filter);

  auto* menuKey = new QAction(this);
  menuKey->setObjectName(QStringLiteral("Browser.ContextMenu"));
  menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
  // The key works while the focus is in the tree, not while it is in the search field.
  menuKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  browser_->addAction(menuKey);
  connect(menuKey, &QAction::triggered, this, [this] {
    QTreeWidgetItem* item = browser_->currentItem();
    if (!item) return;
    const QRect row = browser_->visualItemRect(item);
    emit browser_->contextMenuAsked(item->data(0, Qt::UserRole).toString(),
                                    browser_->viewport()->mapToGlobal(row.bottomLeft()));
  });
}

void BrowserPane::Filter(const QString& query) {
  std::vector<SearchEntry> entries;
  // Without flags the iterator also visits hidden rows, so those an earlier query hid can come
  // back.
  for (QTreeWidgetItemIterator it(browser_); *it; ++it) entries.push_back(EntryOf(**it));
  std::vector<bool> matched(entries.size(), false);
  // Only membership counts here: the ranking's order is dropped and the tree keeps its own.
  for (const std::size_t index : RankEntries(query, entries)) matched[index] = true;
  ShowMatchesAndTheirParents(*browser_, matched);
}

}  // namespace zrkframe::window
