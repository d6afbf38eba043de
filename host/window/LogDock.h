// The log dock: what each action of the window did (a click, a construction, a mode switch, a
// save another process made), in the window's words, with the lines the frame logged meanwhile
// and the errors of what could not be done.
#pragma once

#include <QDockWidget>
#include <QString>

class QPlainTextEdit;

namespace zrkframe::host {
struct Effect;
}

namespace zrkframe::window {

class LogDock : public QDockWidget {
  Q_OBJECT

 public:
  explicit LogDock(QWidget* parent);

  void AddEffect(const host::Effect& effect);
  // What could not be done, as the action said it.
  void AddError(const QString& message);
  QString Text() const;

 private:
  void Add(const QString& text);

  QPlainTextEdit* text_;
};

}  // namespace zrkframe::window
