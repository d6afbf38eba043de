// The annotation browser: the sample part as a tree (part, sets, and each set's captures, views
// and annotations), with each object's state and the editor's current object in bold. Moving the
// highlight to an object (a click, the arrow keys) asks for it to become current; a right click
// asks for its contextual menu.
#pragma once

#include <QTreeWidget>
#include <string>
#include <unordered_map>
#include <vector>

class ZRKBaseUnknown;
class ZRKSampleAnnotatedPart;

namespace zrkframe::window {

class AnnotationBrowser : public QTreeWidget {
  Q_OBJECT

 public:
  AnnotationBrowser(const ZRKSampleAnnotatedPart& part, QWidget* parent);

  // Shows each object's state and the current object as they are now, touching only the rows
  // that differ from what they show.
  void Refresh();
  // Null for an unknown name.
  QTreeWidgetItem* ItemOf(const std::string& name) const;

 signals:
  void objectSelected(const QString& name);
  void contextMenuAsked(const QString& name, const QPoint& globalPosition);

 private:
  struct Row {
    ZRKBaseUnknown* object;
    QTreeWidgetItem* item;
  };
  void ShowCurrent(QTreeWidgetItem* item, bool current);
  // An object's state in the window's words, looked up in the catalogue once.
  const QString& StateText(const std::string& state);

  const ZRKSampleAnnotatedPart& part_;
  std::vector<Row> rows_;
  std::unordered_map<std::string, QTreeWidgetItem*> itemOf_;
  QTreeWidgetItem* shownCurrent_ = nullptr;
  std::unordered_map<std::string, QString> stateTexts_;
};

}  // namespace zrkframe::window
