// The annotation browser with its search field above it: the tree shows the objects whose name,
// kind or state match what is typed (as the command palette matches headers), with the sets and
// the part they belong to. Shift+F10 opens the current object's contextual menu, as the Menu key
// and a right click do.
#pragma once

#include <QWidget>

class QLineEdit;

namespace zrkframe::window {

class AnnotationBrowser;

class BrowserPane : public QWidget {
  Q_OBJECT

 public:
  BrowserPane(AnnotationBrowser* browser, QWidget* parent = nullptr);

  QLineEdit* Search() const { return search_; }
  void Filter(const QString& query);

 private:
  AnnotationBrowser* browser_;
  QLineEdit* search_;
};

}  // namespace zrkframe::window
