// The settings as the Settings dock shows them: a tree of repositories, their keys with the
// stored value, the default of the bound headers and a marker on the keys that differ from it,
// and under each key the headers bound to it with their state.
#pragma once

#include <QSet>
#include <QString>
#include <QTreeWidget>
#include <optional>
#include <string>
#include <vector>

#include "SettingsCatalog.h"

namespace zrkframe::window {

// What an item of the tree stands for.
struct SettingsItem {
  enum class Kind { Repository, Key, Header } kind = Kind::Repository;
  host::RepositoryName repository{host::RepositoryKind::Settings, {}};
  std::string key;       // Key and Header items
  std::string headerId;  // Header items
};

class SettingsTree : public QTreeWidget {
  Q_OBJECT

 public:
  enum Column { KeyColumn, ValueColumn, DefaultColumn, ChangedColumn };

  explicit SettingsTree(QWidget* parent);

  // Shows catalog in place: the rows of what changed are brought up to date, the others left as
  // they are, with the selection, what is folded and the scroll position. With a filter, only
  // the keys whose repository, key or bound header holds it.
  void Show(const std::vector<host::RepositoryEntry>& catalog, const QString& filter);

  static std::optional<SettingsItem> ItemOf(const QTreeWidgetItem* item);
  std::optional<SettingsItem> Selected() const;
  // The item of key in repository name; null when it is not shown.
  QTreeWidgetItem* KeyItem(const std::string& name, const std::string& key) const;

 private:
  QString filter_;
  // The repositories the user folded, as the tree showed them before a search began.
  QSet<QString> folded_;
};

}  // namespace zrkframe::window
