// The console dock's input line with the terminal console's history and completion: Up and Down
// walk the lines entered before, in this window and in zrkframe, kept in the same history file;
// Tab completes the word under the cursor as the terminal does, and shows the candidates when
// there are several. Tab still moves the focus on when there is nothing to complete.
#pragma once

#include <QLineEdit>
#include <string>
#include <vector>

#include "Completion.h"

namespace zrkframe::window {

class ConsoleInput : public QLineEdit {
  Q_OBJECT

 public:
  // historyPath empty: no history is read or kept.
  ConsoleInput(host::NameSource names, std::string historyPath, QWidget* parent = nullptr);

  // Keeps line in the history and its file; what went wrong with the file, empty when nothing.
  QString Remember(const QString& line);
  const std::vector<std::string>& History() const { return history_; }
  // What the last Tab offered, when it could not choose.
  const QStringList& Candidates() const { return candidates_; }
  // Why the history file was not read, empty when it was (or there was none).
  const QString& HistoryProblem() const { return historyProblem_; }

 signals:
  void candidatesShown(const QStringList& candidates);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool CompleteWord();
  void Walk(int step);

  host::NameSource names_;
  std::string historyPath_;
  std::vector<std::string> history_;
  std::size_t position_ = 0;  // in history_; its size for the line being typed
  QString typed_;             // the line being typed, kept while the history is walked
  QStringList candidates_;
  QString historyProblem_;
};

}  // namespace zrkframe::window
