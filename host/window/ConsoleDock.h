// The console dock: takes every console command, as zrkframe does, and shows what each wrote.
#pragma once

#include <QDockWidget>

class QLineEdit;
class QPlainTextEdit;

namespace zrkframe::window {

struct CommandOutput;

class ConsoleDock : public QDockWidget {
  Q_OBJECT

 public:
  explicit ConsoleDock(QWidget* parent);

  // Shows a line as typed, with what the console wrote for it.
  void Show(const QString& line, const CommandOutput& output);
  // Everything shown, prompts included.
  QString Transcript() const;
  QLineEdit* Input() const { return input_; }

 signals:
  void lineEntered(const QString& line);

 private:
  QPlainTextEdit* output_;
  QLineEdit* input_;
};

}  // namespace zrkframe::window
