/*
 * Shows an annotated part as a tree of objects with their kind and state. The constructor builds
 * the rows once from the part's object list; Refresh later updates state texts and moves the bold
 * mark and selection to the frame's current object. User moves and right clicks go out as signals
 * carrying the object's name, and ItemOf finds a row by that name.
 */
#include "AnnotationBrowser.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include "ObjectState.h"
#include "WindowTexts.h"
#include "ZRKSampleAnnotatedPart.h"

namespace zrkframe::window {

namespace {

// Counting from 0, the last entry equals the number of columns, so a new column belongs before it.
enum Column { kName, kKind, kState, kColumns };

QString KindText(const std::string& kind) {
  if (kind == "part") return WindowText("Kind.part", "part");
  if (kind == "set") return WindowText("Kind.set", "annotation set");
  if (kind == "capture") return WindowText("Kind.capture", "capture");
  if (kind == "view") return WindowText("Kind.view", "view");
  if (kind == "annotation") return WindowText("Kind.annotation", "annotation");
  // A kind without a text of its own is shown as it stands.
  return FromUtf8(kind);
}

}  // namespace

AnnotationBrowser::AnnotationBrowser(const ZRKSampleAnnotatedPart& part, QWidget* parent)
    : QTreeWidget(parent), part_(part) {
  setObjectName(QStringLiteral("AnnotationBrowser"));
  setColumnCount(kColumns);
  setHeaderLabels({WindowText("Browser.Object", "Object"), WindowText("Browser.Kind", "Kind"),
                   WindowText("Browser.State", "State")});
  setContextMenuPolicy(Qt::CustomContextMenu);
  setSelectionMode(QAbstractItemView::SingleSelection);

  // The part's objects come in tree order: the part, then each set followed by its members.
  QTreeWidgetItem* partItem = nullptr;
  QTreeWidgetItem* setItem = nullptr;
  for (const auto& [name, kind] : part_.Objects()) {
    // Only the latest set is remembered, so a member listed before its set would land under the
    // wrong one, or at the top level when there is no set yet.
    QTreeWidgetItem* parentItem = kind == "part" ? nullptr : kind == "set" ? partItem : setItem;
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
    item->setText(kName, FromUtf8(name));
    // The signals below read the name from this role, which keeps them independent of the
    // displayed text.
    item->setData(kName, Qt::UserRole, FromUtf8(name));
    item->setText(kKind, KindText(kind));
    if (kind == "part") partItem = item;
    if (kind == "set") setItem = item;
    rows_.push_back({part_.Find(name), item});
    itemOf_.emplace(name, item);
  }
  expandAll();
  Refresh();
  header()->setSectionResizeMode(kName, QHeaderView::ResizeToContents);
  header()->setSectionResizeMode(kKind, QHeaderView::ResizeToContents);
  header()->setSectionResizeMode(kState, QHeaderView::ResizeToContents);

  // Refresh moves the highlight with its signals blocked: only the user's moves ask.
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // The item is null when the tree loses its current row.
    if (item) emit objectSelected(item->data(kName, Qt::UserRole).toString());
  });
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
    // A click below the last row hits no item and asks for nothing. The position is relative to
    // the viewport, so it is mapped from there and not from the tree widget.
    if (QTreeWidgetItem* item = itemAt(position))
      emit contextMenuAsked(item->data(kName, Qt::UserRole).toString(), viewport()->mapToGlobal(position));
  });
}

void AnnotationBrowser::ShowCurrent(QTreeWidgetItem* item, bool current) {
  for (int column = 0; column < kColumns; ++column) {
    QFont font = item->font(column);
    font.setBold(current);
    item->setFont(column, font);
  }
}

// Each state is turned into its text on first use and then served from stateTexts_, as Refresh
// asks for every row each time.
const QString& AnnotationBrowser::StateText(const std::string& state) {
  const auto found = stateTexts_.find(state);
  if (found != stateTexts_.end()) return found->second;
  return stateTexts_.emplace(state, ObjectStateText(state)).first->second;
}

void AnnotationBrowser::Refresh() {
  const QSignalBlocker blocker(this);
  const ZRKBaseUnknown* current = host::CurrentObject();
  QTreeWidgetItem* currentItem = nullptr;
  for (const Row& row : rows_) {
    // A row whose object was not found keeps its place in the tree but gets no state and cannot
    // become current.
    if (!row.object) continue;
    const QString& state = StateText(host::ObjectState(*row.object));
    if (row.item->text(kState) != state) row.item->setText(kState, state);
    if (row.object == current) currentItem = row.item;
  }
  // Only the old and new rows change their font. When no row holds the current object, the bold
  // mark goes away and shownCurrent_ becomes null.
  if (currentItem != shownCurrent_) {
    if (shownCurrent_) ShowCurrent(shownCurrent_, false);
    if (currentItem) ShowCurrent(currentItem, true);
    shownCurrent_ = currentItem;
  }
  // Compared with the tree's own current row, not with shownCurrent_, because the user may have
  // moved the selection while the frame's object stayed the same. Without a current object the
  // selection is left alone.
  if (currentItem && currentItem != this->currentItem()) setCurrentItem(currentItem);
}

QTreeWidgetItem* AnnotationBrowser::ItemOf(const std::string& name) const {
  const auto found = itemOf_.find(name);
  return found == itemOf_.end() ? nullptr : found->second;
}

}  // namespace zrkframe::window
