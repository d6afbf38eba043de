// A tree widget's rows brought up to date in place. A row that stays keeps its item, and with it
// what the user made of it (selected, folded or unfolded, scrolled to), which a tree built anew
// after every change would lose; only the rows that changed are touched.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QTreeWidgetItem>
#include <cstddef>
#include <vector>

namespace zrkframe::window {

// Where a row keeps what it stands for among its siblings.
constexpr int kRowIdentityRole = Qt::UserRole + 32;

// Makes parent's children one item per identity of wanted, in that order: an item of an identity
// still wanted is kept, one of an identity no longer wanted deleted, one for a new identity made.
// fill(item, index, made) then brings each up to date.
template <class Fill>
void UpdateRows(QTreeWidgetItem& parent, const std::vector<QString>& wanted, Fill fill) {
  const QSet<QString> stays(wanted.begin(), wanted.end());
  QHash<QString, QTreeWidgetItem*> kept;
  for (int i = parent.childCount() - 1; i >= 0; --i) {
    QTreeWidgetItem* child = parent.child(i);
    const QString identity = child->data(0, kRowIdentityRole).toString();
    if (stays.contains(identity) && !kept.contains(identity)) {
      kept.insert(identity, child);
    } else {
      delete child;
    }
  }
  for (std::size_t index = 0; index < wanted.size(); ++index) {
    const int at = static_cast<int>(index);
    QTreeWidgetItem* item = kept.take(wanted[index]);
    const bool made = item == nullptr;
    if (made) {
      item = new QTreeWidgetItem;
      item->setData(0, kRowIdentityRole, wanted[index]);
      parent.insertChild(at, item);
    } else if (parent.child(at) != item) {
      // Only when the order changed, which sorted rows seldom do.
      parent.insertChild(at, parent.takeChild(parent.indexOfChild(item)));
    }
    fill(*item, index, made);
  }
}

}  // namespace zrkframe::window
