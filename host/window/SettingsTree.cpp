#include "SettingsTree.h"

#include <QHeaderView>
#include <set>

#include "HeaderDescription.h"
#include "RepositoryContent.h"
#include "SettingsChanges.h"
#include "WindowTexts.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::window {

namespace {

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

void AddKey(QTreeWidgetItem* parent, const host::RepositoryName& repository,
            const host::SettingEntry& entry) {
  auto* item = new QTreeWidgetItem(parent);
  Mark(item, {SettingsItem::Kind::Key, repository, entry.key, {}});
  item->setText(SettingsTree::KeyColumn, FromUtf8(host::ShownKey(entry.key)));
  item->setText(SettingsTree::ValueColumn, entry.stored ? FromUtf8(host::ValuesText(*entry.stored))
                                                        : WindowText("Settings.NotStored", "(not stored)"));
  if (entry.defaultValue) {
    item->setText(SettingsTree::DefaultColumn, QString::number(*entry.defaultValue));
  } else if (entry.defaultsDisagree) {
    item->setText(SettingsTree::DefaultColumn, WindowText("Settings.DefaultsDiffer", "differ"));
  }
  if (entry.Changed()) {
    item->setText(SettingsTree::ChangedColumn, WindowText("Settings.Changed", "changed"));
    QFont bold = item->font(SettingsTree::KeyColumn);
    bold.setBold(true);
    item->setFont(SettingsTree::KeyColumn, bold);
  }
  for (const host::BoundHeaderEntry& bound : entry.headers) {
    const std::string id = bound.header->GetID().str();
    auto* header = new QTreeWidgetItem(item);
    Mark(header, {SettingsItem::Kind::Header, repository, entry.key, id});
    header->setText(SettingsTree::KeyColumn, FromUtf8(id));
    header->setText(SettingsTree::ValueColumn, FromUtf8(host::DescribeState(*bound.header)));
    header->setText(SettingsTree::DefaultColumn, QString::number(bound.defaultValue));
    if (!bound.followsChanges)
      header->setText(SettingsTree::ChangedColumn, WindowText("Settings.ReadOnce", "read once"));
  }
}

bool SameItem(const std::optional<SettingsItem>& a, const SettingsItem& b) {
  return a && a->kind == b.kind && a->repository.kind == b.repository.kind &&
         a->repository.name == b.repository.name && a->key == b.key && a->headerId == b.headerId;
}

}  // namespace

SettingsTree::SettingsTree(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QStringLiteral("SettingsTree"));
  setHeaderLabels({WindowText("Settings.Key", "Key"), WindowText("Settings.Value", "Value"),
                   WindowText("Settings.Default", "Default"), QString()});
  header()->setSectionResizeMode(KeyColumn, QHeaderView::Stretch);
  header()->setStretchLastSection(false);
  setUniformRowHeights(true);
}

void SettingsTree::Show(const std::vector<host::RepositoryEntry>& catalog, const QString& filter) {
  const std::optional<SettingsItem> selected = Selected();
  std::set<QString> collapsed;
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (!topLevelItem(i)->isExpanded()) collapsed.insert(topLevelItem(i)->text(KeyColumn));

  clear();
  const std::vector<host::RepositoryEntry> shown =
      filter.isEmpty() ? catalog : host::FindSettings(catalog, filter.toStdString());
  for (const host::RepositoryEntry& repository : shown) {
    auto* top = new QTreeWidgetItem(this);
    Mark(top, {SettingsItem::Kind::Repository, repository.name, {}, {}});
    top->setText(KeyColumn, RepositoryTitle(repository.name));
    top->setToolTip(KeyColumn, FromUtf8(repository.filePath));
    for (const host::SettingEntry& entry : repository.keys) AddKey(top, repository.name, entry);
    // A search shows everything it found; otherwise what the user folded stays folded.
    top->setExpanded(!filter.isEmpty() || !collapsed.count(top->text(KeyColumn)));
  }
  for (QTreeWidgetItemIterator it(this); *it; ++it) {
    if ((*it)->childCount() > 0 && (*it)->parent()) (*it)->setExpanded(true);
    if (selected && SameItem(ItemOf(*it), *selected)) setCurrentItem(*it);
  }
  resizeColumnToContents(ValueColumn);
  resizeColumnToContents(DefaultColumn);
  resizeColumnToContents(ChangedColumn);
}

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
  for (QTreeWidgetItemIterator it(const_cast<SettingsTree*>(this)); *it; ++it) {
    const std::optional<SettingsItem> what = ItemOf(*it);
    if (what->kind == SettingsItem::Kind::Key && what->repository.name == name && what->key == key)
      return *it;
  }
  return nullptr;
}

}  // namespace zrkframe::window
