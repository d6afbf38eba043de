// The console dock: takes every console command, as zrkframe does, and shows what each wrote.
// It is the window's one place that speaks the console's text: its own console runs the lines
// against the window's session. Its input line has zrkframe's history, in the same file, and its
// completion of names.
#pragma once

#include <QDockWidget>
#include <sstream>

#include "Console.h"

class QPlainTextEdit;

namespace zrkframe::host {
class HostSession;
struct Effect;
}  // namespace zrkframe::host

namespace zrkframe::window {

class ConsoleInput;

class ConsoleDock : public QDockWidget {
  Q_OBJECT

 public:
  ConsoleDock(host::HostSession& session, QWidget* parent);

  // Runs a line as typed and shows it with what the console wrote for it; false when it gave an
  // error.
  bool Run(const QString& line);
  // Everything shown, prompts included.
  QString Transcript();
  ConsoleInput* Input() const { return input_; }

 signals:
  void lineEntered(const QString& line);
  // What an action of a line did, as the console showed it.
  void effectShown(const host::Effect& effect);

 private:
  void ShowWaitingLines();
  // Shows text of the dock's own (a completion's candidates, a history problem) after what waits.
  void ShowNow(const QString& text);

  std::ostringstream out_;
  std::ostringstream err_;
  host::Console console_;
  QPlainTextEdit* output_;
  ConsoleInput* input_;
  QString unshown_;  // lines run and not shown yet, each ending in a line end
};

}  // namespace zrkframe::window
