/*
 * Fills a three-level tree, repository, key and header, from a catalog, updating rows in place
 * through UpdateRows. Show filters the catalog and handles the top level, and the helpers then go
 * down one level each. Rows are matched between calls by an identity string, while Mark stores in
 * each row what it stands for and ItemOf reads that back. Folding made outside a search is
 * remembered in folded_ and put back when the search ends.
 */
#include "SettingsTree.h"

#include <QHeaderView>

#include "HeaderDescription.h"
#include "RepositoryContent.h"
#include "SettingsChanges.h"
#include "TreeRows.h"
#include "WindowTexts.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::window {

namespace {

// Roles on column 0 that Mark writes and ItemOf reads; the two must agree. None may equal
// kRowIdentityRole, which Show reads from the same column.
constexpr int kKindRole = Qt::UserRole;
constexpr int kRepositoryKindRole = Qt::UserRole + 1;
constexpr int kRepositoryRole = Qt::UserRole + 2;
constexpr int kKeyRole = Qt::UserRole + 3;
constexpr int kHeaderRole = Qt::UserRole + 4;

QString RepositoryTitle(const host::RepositoryName& name) {
  return FromUtf8(std::string(host::KindName(name.kind)) + " " + name.name);
}

void Mark(QTreeWidgetItem* item, const SettingsItem& what) {
  item->setData(0, kKindRole, static_cast<int>(what.kind));
  item->setData(0, kRepositoryKindRole, static_cast<int>(what.repository.kind));
  item->setData(0, kRepositoryRole, FromUtf8(what.repository.name));
  item->setData(0, kKeyRole, FromUtf8(what.key));
  item->setData(0, kHeaderRole, FromUtf8(what.headerId));
}

// Kind and name together, so that repositories of different kinds with the same name get separate
// rows.
QString Identity(const host::RepositoryName& name) { return RepositoryTitle(name); }

// Two headers may share an ID (a newer one shadows an older): a header row stands for one header.
QString Identity(const host::BoundHeaderEntry& bound) {
  // The address is just compared as text, never followed. A header created anew at another address
  // gets a new row.
  return QString::number(reinterpret_cast<quintptr>(bound.header));
}

void ShowHeader(QTreeWidgetItem& header, const host::RepositoryName& repository, const std::string& key,
                const host::BoundHeaderEntry& bound) {
  const std::string id = bound.header->GetID().str();
  // The row keeps its repository and key besides its own ID, so that actions on a key also work
  // from its header rows.
  Mark(&header, {SettingsItem::Kind::Header, repository, key, id});
  header.setText(SettingsTree::KeyColumn, FromUtf8(id));
  header.setText(SettingsTree::ValueColumn, FromUtf8(host::DescribeState(*bound.header)));
  header.setText(SettingsTree::DefaultColumn, QString::number(bound.defaultValue));
  header.setText(SettingsTree::ChangedColumn,
                 bound.followsChanges ? QString() : WindowText("Settings.ReadOnce", "read once"));
}

// Rewrites the whole row whether it is new or reused, so no text of an earlier state stays behind.
void ShowKey(QTreeWidgetItem& item, const host::RepositoryName& repository, const host::SettingEntry& entry) {
  Mark(&item, {SettingsItem::Kind::Key, repository, entry.key, {}});
  item.setText(SettingsTree::KeyColumn, FromUtf8(host::ShownKey(entry.key)));
  item.setText(SettingsTree::ValueColumn, entry.stored ? FromUtf8(host::ValuesText(*entry.stored))
                                                       : WindowText("Settings.NotStored", "(not stored)"));
  // With a defaultValue of 4 the column shows 4. Without one it shows "differ" when
  // defaultsDisagree is set, and otherwise stays blank.
  QString shownDefault;
  if (entry.defaultValue) {
    shownDefault = QString::number(*entry.defaultValue);
  } else if (entry.defaultsDisagree) {
    shownDefault = WindowText("Settings.DefaultsDiffer", "differ");
  }
  item.setText(SettingsTree::DefaultColumn, shownDefault);
  const bool changed = entry.Changed();
  item.setText(SettingsTree::ChangedColumn, changed ? WindowText("Settings.Changed", "changed") : QString());
  QFont font = item.font(SettingsTree::KeyColumn);
  // Set in both directions: a key that is back at its default must lose the bold of an earlier
  // update.
  font.setBold(changed);
  item.setFont(SettingsTree::KeyColumn, font);

  // Must be read before UpdateRows adds or removes children. Going from no headers to two unfolds
  // the key; going from two to three leaves it as the user has it.
  const bool hadHeaders = item.childCount() > 0;
  std::vector<QString> headers;
  for (const host::BoundHeaderEntry& bound : entry.headers) headers.push_back(Identity(bound));
  UpdateRows(item, headers, [&](QTreeWidgetItem& header, std::size_t index, bool) {
    ShowHeader(header, repository, entry.key, entry.headers[index]);
  });
  // A key shows its headers until the user folds it.
  if (!hadHeaders && item.childCount() > 0) item.setExpanded(true);
}

void ShowKeys(QTreeWidgetItem& top, const host::RepositoryEntry& repository) {
  std::vector<QString> keys;
  keys.reserve(repository.keys.size());
  for (const host::SettingEntry& entry : repository.keys) keys.push_back(FromUtf8(entry.key));
  UpdateRows(top, keys, [&](QTreeWidgetItem& item, std::size_t index, bool) {
    ShowKey(item, repository.name, repository.keys[index]);
  });
}

}  // namespace

SettingsTree::SettingsTree(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("SettingsTree"));
  setHeaderLabels({WindowText("Settings.Key", "Key"), WindowText("Settings.Value", "Value"),
                   WindowText("Settings.Default", "Default"), QString()});
  // The key column takes the spare width. Qt would otherwise stretch the last section, which here
  // is the narrow column of markers.
  header()->setSectionResizeMode(KeyColumn, QHeaderView::Stretch);
  header()->setStretchLastSection(false);
  // Spares Qt measuring every row, which matters with thousands of them. It requires rows of equal
  // height, so texts must stay on one line.
  setUniformRowHeights(true);
}

// Example: repository A is folded and the user types "x". folded_ becomes {A}, and A is unfolded
// if it has a match. While the search lasts folded_ is left alone; clearing the text makes
// searchChanged true and A is folded again.
void SettingsTree::Show(const std::vector<host::RepositoryEntry>& catalog, const QString& filter) {
  // What the user folded is what stays folded once a search is over.
  if (filter_.isEmpty()) {
    // Here filter_ still holds the text of the previous call, so this runs when the tree on screen
    // was unfiltered. Moving it below the assignment would lose the folding at the first letter
    // typed.
    folded_.clear();
    for (int i = 0; i < topLevelItemCount(); ++i)
      if (!topLevelItem(i)->isExpanded())
        folded_.insert(topLevelItem(i)->data(0, kRowIdentityRole).toString());
  }
  const bool searchChanged = filter != filter_;
  filter_ = filter;
  // The callback below takes its entries from this list by index, so it must line up with
  // repositories and outlive the UpdateRows call.
  const std::vector<host::RepositoryEntry> shown =
      filter.isEmpty() ? catalog : host::FindSettings(catalog, filter.toStdString());
  std::vector<QString> repositories;
  for (const host::RepositoryEntry& repository : shown) repositories.push_back(Identity(repository.name));
  UpdateRows(*invisibleRootItem(), repositories, [&](QTreeWidgetItem& top, std::size_t index, bool made) {
    const host::RepositoryEntry& repository = shown[index];
    Mark(&top, {SettingsItem::Kind::Repository, repository.name, {}, {}});
    top.setText(KeyColumn, RepositoryTitle(repository.name));
    top.setToolTip(KeyColumn, FromUtf8(repository.filePath));
    ShowKeys(top, repository);
    // A search shows everything it found; otherwise what the user folded stays folded.
    if (made || searchChanged) top.setExpanded(!filter.isEmpty() || !folded_.contains(repositories[index]));
  });
  // Done after the rows are filled, because the widths follow from the new texts.
  resizeColumnToContents(ValueColumn);
  resizeColumnToContents(DefaultColumn);
  resizeColumnToContents(ChangedColumn);
}

// The reverse of Mark: the enums were stored as integers and are cast back. Null gives nullopt, so
// Selected can pass on a missing current item. For a real item the result has a value.
std::optional<SettingsItem> SettingsTree::ItemOf(const QTreeWidgetItem* item) {
  if (!item) return std::nullopt;
  SettingsItem what;
  what.kind = static_cast<SettingsItem::Kind>(item->data(0, kKindRole).toInt());
  what.repository = {static_cast<host::RepositoryKind>(item->data(0, kRepositoryKindRole).toInt()),
                     item->data(0, kRepositoryRole).toString().toStdString()};
  what.key = item->data(0, kKeyRole).toString().toStdString();
  what.headerId = item->data(0, kHeaderRole).toString().toStdString();
  return what;
}

std::optional<SettingsItem> SettingsTree::Selected() const { return ItemOf(currentItem()); }

QTreeWidgetItem* SettingsTree::KeyItem(const std::string& name, const std::string& key) const {
  // Visits folded rows too. The iterator takes a non-const tree, hence the cast; nothing is
  // changed.
  for (QTreeWidgetItemIterator it(const_cast<SettingsTree*>(this)); *it; ++it) {
    const std::optional<SettingsItem> what = ItemOf(*it);
    // The kind is compared because header rows carry the same repository and key as the key row
    // above them.
    if (what->kind == SettingsItem::Kind::Key && what->repository.name == name && what->key == key)
      return *it;
  }
  return nullptr;
}

}  // namespace zrkframe::window
