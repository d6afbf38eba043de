// The console dock: takes every console command, as zrkframe does, and shows what each wrote.
// Its input line has zrkframe's history, in the same file, and its completion of names.
#pragma once

#include <QDockWidget>

#include "Completion.h"

class QPlainTextEdit;

namespace zrkframe::window {

class ConsoleInput;
struct CommandOutput;

class ConsoleDock : public QDockWidget {
  Q_OBJECT

 public:
  ConsoleDock(host::NameSource names, QWidget* parent);

  // Shows a line as typed, with what the console wrote for it.
  void Show(const QString& line, const CommandOutput& output);
  // Everything shown, prompts included.
  QString Transcript() const;
  ConsoleInput* Input() const { return input_; }

 signals:
  void lineEntered(const QString& line);

 private:
  QPlainTextEdit* output_;
  ConsoleInput* input_;
};

}  // namespace zrkframe::window
