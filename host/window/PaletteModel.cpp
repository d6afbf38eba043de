/*
 * Presents chosen entries of a HeaderIndex to a Qt list view. Show receives positions in
 * index_.Headers(), in display order, and the other methods go from a view row through rows_ to
 * the indexed header. The model keeps only those positions and a reference, so the index must
 * outlive it, and Show must be called again when positions in the index shift.
 */
#include "PaletteModel.h"

#include <QPixmap>

#include "HeaderAvailability.h"
#include "HeaderIcon.h"
#include "HeaderIndex.h"
#include "HeaderToolbar.h"
#include "WindowTexts.h"
#include "ZRKCommandHeader.h"

namespace zrkframe::window {

namespace {

QIcon EmptyIcon() {
  // A new pixmap's content is undefined until it is filled.
  QPixmap blank(24, 24);
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

}  // namespace

PaletteModel::PaletteModel(const HeaderIndex& index, ShortcutOf shortcutOf, PlaceOf placeOf, QObject* parent)
    : QAbstractListModel(parent),
      index_(index),
      shortcutOf_(std::move(shortcutOf)),
      placeOf_(std::move(placeOf)) {}

void PaletteModel::Show(std::vector<std::size_t> rows) {
  // rows_ may change only between the begin and end calls, which make attached views drop their
  // old indexes.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

// A row out of range, such as the -1 of an invalid index, gives null; IdAt makes no such check and
// needs an existing row.
ZRKCommandHeader* PaletteModel::HeaderAt(int row) const {
  return row >= 0 && std::size_t(row) < rows_.size() ? index_.Headers()[rows_[std::size_t(row)]].header
                                                     : nullptr;
}

const std::string& PaletteModel::IdAt(int row) const {
  return index_.Headers()[rows_[std::size_t(row)]].Id();
}

int PaletteModel::rowCount(const QModelIndex& parent) const {
  // Items of a flat list have no children, so a valid parent has zero rows.
  return parent.isValid() ? 0 : int(rows_.size());
}

QString PaletteModel::Details(int row) const {
  ZRKCommandHeader& header = *HeaderAt(row);
  const std::string& id = IdAt(row);
  QStringList details{FromUtf8(id)};
  if (IsCheckButton(header))
    details << (IsCheckedNow(header) ? WindowText("Palette.Checked", "checked")
                                     : WindowText("Palette.Unchecked", "unchecked"));
  // State, shortcut and place are asked for on each call, so a repainted row shows them as they
  // are then.
  details << (host::IsUsableNow(header) ? WindowText("Palette.Usable", "available")
                                        : WindowText("Palette.Unusable", "not available in this mode"));
  const QString& workbench = index_.Headers()[rows_[std::size_t(row)]].workbench;
  details << (workbench.isEmpty() ? WindowText("Palette.NoWorkbench", "no workbench")
                                  : WindowText("Palette.Workbench", "workbench /p1", workbench));
  if (const QKeySequence keys = shortcutOf_(id); !keys.isEmpty())
    details << keys.toString(QKeySequence::NativeText);
  if (const QString place = placeOf_(id); !place.isEmpty()) details << place;
  return details.join(QStringLiteral(" · "));
}

QVariant PaletteModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const IndexedHeader& shown = index_.Headers()[rows_[std::size_t(index.row())]];
  switch (role) {
    case Qt::DisplayRole: return shown.title + QLatin1Char('\n') + Details(index.row());
    case Qt::AccessibleTextRole: return shown.title + QStringLiteral(", ") + Details(index.row());
    // The blank icon is made on first use, when the application object a QPixmap needs exists, and
    // is never deleted, so it does not outlive that object into static destruction.
    case Qt::DecorationRole: {
      // A header without an icon keeps its title in line with the others'.
      static auto* none = new QIcon(EmptyIcon());
      const QIcon icon = IconFromSvg(shown.iconFile);
      return icon.isNull() ? *none : icon;
    }
    // An invalid variant tells the view that the row has no tooltip.
    case Qt::ToolTipRole: return shown.help.isEmpty() ? QVariant() : QVariant(shown.help);
    case Qt::UserRole: return FromUtf8(shown.Id());
    default: return {};
  }
}

}  // namespace zrkframe::window
