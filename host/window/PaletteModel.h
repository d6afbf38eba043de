// The palette's results as a list model: the indexed headers that a query matched, in their
// rank. A row's texts are made when the view shows it, so that ten thousand results cost
// nothing until seen.
#pragma once

#include <QAbstractListModel>
#include <QKeySequence>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class ZRKCommandHeader;

namespace zrkframe::window {

class HeaderIndex;

class PaletteModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using ShortcutOf = std::function<QKeySequence(const std::string& id)>;
  using PlaceOf = std::function<QString(const std::string& id)>;

  PaletteModel(const HeaderIndex& index, ShortcutOf shortcutOf, PlaceOf placeOf, QObject* parent);

  void Show(std::vector<std::size_t> rows);
  ZRKCommandHeader* HeaderAt(int row) const;
  const std::string& IdAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  // The line below the title: ID, state, availability, workbench, shortcut, place.
  QString Details(int row) const;

  const HeaderIndex& index_;
  ShortcutOf shortcutOf_;
  PlaceOf placeOf_;
  std::vector<std::size_t> rows_;
};

}  // namespace zrkframe::window
