// The log dock: what each action of the window did (the console's report of a click, a
// construction or a mode switch) and the frame's error log as it grows.
#pragma once

#include <QDockWidget>
#include <string>

class QPlainTextEdit;

namespace zrkframe::window {

struct CommandOutput;

class LogDock : public QDockWidget {
  Q_OBJECT

 public:
  explicit LogDock(QWidget* parent);

  void AddReport(const CommandOutput& output);
  // The frame's log entries made since the last call.
  void AddNewFrameLog();
  QString Text() const;

 private:
  void Add(const QString& text);

  QPlainTextEdit* text_;
  unsigned long long logEntriesShown_ = 0;  // dropped and kept entries, when last shown
};

}  // namespace zrkframe::window
