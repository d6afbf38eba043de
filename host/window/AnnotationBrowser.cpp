/*
 * Shows the part's objects as a tree and turns clicks into signals that carry an object's name.
 * The constructor builds the items once from Objects(); Refresh then updates states and the bold
 * current object in place, finding each item through ItemOf. The name kept under Qt::UserRole ties
 * items, lookup and signals together. A click does not move the bold mark itself: that follows
 * CurrentObject at the next Refresh.
 */
#include "AnnotationBrowser.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include "ObjectState.h"
#include "WindowTexts.h"
#include "ZRKSampleAnnotatedPart.h"

namespace zrkframe::window {

namespace {

enum Column { kName, kKind, kState, kColumns };

QString KindText(const std::string& kind) {
  if (kind == "part") return WindowText("Kind.part", "part");
  if (kind == "set") return WindowText("Kind.set", "annotation set");
  if (kind == "capture") return WindowText("Kind.capture", "capture");
  if (kind == "view") return WindowText("Kind.view", "view");
  if (kind == "annotation") return WindowText("Kind.annotation", "annotation");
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
    // Relies on that order: for part P, set S1, capture C1, set S2, the capture lands under S1
    // because setItem still holds it, and S2 goes back under P.
    QTreeWidgetItem* parentItem = kind == "part" ? nullptr : kind == "set" ? partItem : setItem;
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(this);
    item->setText(kName, FromUtf8(name));
    item->setData(kName, Qt::UserRole, FromUtf8(name));
    item->setText(kKind, KindText(kind));
    if (kind == "part") partItem = item;
    if (kind == "set") setItem = item;
  }
  expandAll();
  Refresh();
  header()->setSectionResizeMode(kName, QHeaderView::ResizeToContents);
  header()->setSectionResizeMode(kKind, QHeaderView::ResizeToContents);
  header()->setSectionResizeMode(kState, QHeaderView::ResizeToContents);

  connect(this, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { emit objectSelected(item->data(kName, Qt::UserRole).toString()); });
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
    // A right click on empty space has no item and asks for no menu. The position is in viewport
    // coordinates, hence the mapping through viewport().
    if (QTreeWidgetItem* item = itemAt(position))
      emit contextMenuAsked(item->data(kName, Qt::UserRole).toString(), viewport()->mapToGlobal(position));
  });
}

void AnnotationBrowser::Refresh() {
  // Otherwise setCurrentItem below would emit the tree's selection signals as if the user had
  // picked the object.
  const QSignalBlocker blocker(this);
  const ZRKBaseUnknown* current = host::CurrentObject();
  for (const auto& [name, kind] : part_.Objects()) {
    QTreeWidgetItem* item = ItemOf(name);
    ZRKBaseUnknown* object = part_.Find(name);
    if (!item || !object) continue;
    item->setText(kState, ObjectStateText(host::ObjectState(*object)));
    // Compared by address. With no current object no row is bold, and the tree's own selection
    // stays where it was.
    const bool isCurrent = object == current;
    for (int column = 0; column < kColumns; ++column) {
      QFont font = item->font(column);
      font.setBold(isCurrent);
      item->setFont(column, font);
    }
    if (isCurrent) setCurrentItem(item);
  }
}

QTreeWidgetItem* AnnotationBrowser::ItemOf(const std::string& name) const {
  const QString wanted = FromUtf8(name);
  // The iterator takes a non-const tree, so the cast is needed; nothing is modified. With
  // duplicate names the first in tree order is found.
  for (QTreeWidgetItemIterator it(const_cast<AnnotationBrowser*>(this)); *it; ++it)
    if ((*it)->data(kName, Qt::UserRole).toString() == wanted) return *it;
  return nullptr;
}

}  // namespace zrkframe::window
