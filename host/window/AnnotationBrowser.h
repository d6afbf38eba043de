// The annotation browser: the sample part as a tree (part, sets, and each set's captures, views
// and annotations), with each object's state and the editor's current object in bold. Selecting
// an object asks for it to become current; a right click asks for its contextual menu.
#pragma once

#include <QTreeWidget>
#include <string>

class ZRKSampleAnnotatedPart;

namespace zrkframe::window {

class AnnotationBrowser : public QTreeWidget {
  Q_OBJECT

 public:
  AnnotationBrowser(const ZRKSampleAnnotatedPart& part, QWidget* parent);

  // Shows each object's state and the current object as they are now.
  void Refresh();
  // Null for an unknown name.
  QTreeWidgetItem* ItemOf(const std::string& name) const;

 signals:
  void objectSelected(const QString& name);
  void contextMenuAsked(const QString& name, const QPoint& globalPosition);

 private:
  const ZRKSampleAnnotatedPart& part_;
};

}  // namespace zrkframe::window
