/*
 * Adds a shared history and name completion to a line edit. Up and Down go to Walk, which moves
 * position_ through history_, and Tab goes to CompleteWord, which rewrites the word before the
 * cursor. Remember must be called for each line entered: it stores the line, saves the file and
 * ends the walk.
 */
#include "ConsoleInput.h"

#include <QKeyEvent>

#include "HistoryFile.h"
#include "WindowTexts.h"

namespace zrkframe::window {

ConsoleInput::ConsoleInput(host::NameSource names, std::string historyPath, QWidget* parent)
    : QLineEdit(parent), names_(std::move(names)), historyPath_(std::move(historyPath)) {
  if (!historyPath_.empty()) {
    std::string problem;
    history_ = host::LoadHistory(historyPath_, &problem);
    historyProblem_ = FromUtf8(problem);
  }
  position_ = history_.size();
}

QString ConsoleInput::Remember(const QString& line) {
  const std::string text = line.toStdString();
  // A line equal to the last one stored is not added again, but the walk is still reset and the
  // file still saved.
  if (host::IsHistoryLine(text) && (history_.empty() || history_.back() != text)) {
    history_.push_back(text);
    if (history_.size() > host::kHistoryLines) history_.erase(history_.begin());
  }
  position_ = history_.size();
  typed_.clear();
  std::string problem;
  if (historyPath_.empty() || host::SaveHistory(historyPath_, history_, &problem)) return {};
  return FromUtf8(problem);
}

void ConsoleInput::Walk(int step) {
  if (history_.empty()) return;
  // The unfinished line is saved only on leaving the end of the history; changes made to a
  // recalled line are lost at the next step.
  if (position_ == history_.size()) typed_ = text();
  // Signed arithmetic makes a step up from 0 give -1, which is refused, where the unsigned
  // position would wrap. With 3 lines, position 3 is the typed line and a step to 4 is refused
  // too.
  const long long next = static_cast<long long>(position_) + step;
  if (next < 0 || next > static_cast<long long>(history_.size())) return;
  position_ = static_cast<std::size_t>(next);
  setText(position_ == history_.size() ? typed_ : FromUtf8(history_[position_]));
}

bool ConsoleInput::CompleteWord() {
  const QString before = text().left(cursorPosition());
  const std::string beforeBytes = before.toStdString();
  const host::Completion completion = host::Complete(beforeBytes, names_);
  if (completion.candidates.empty()) return false;
  // completion.start counts UTF-8 bytes, not QString characters, so the cuts are made on the bytes
  // and converted afterwards.
  const std::string typed = beforeBytes.substr(completion.start);
  // A sole candidate is complete and gets a space after it; several give only the part they share.
  std::string replacement = completion.candidates.size() == 1 ? completion.candidates.front() + ' '
                                                              : host::CommonPrefix(completion.candidates);
  // Names matched ignoring case may share less than what is typed.
  if (replacement.size() < typed.size()) replacement = typed;
  const QString head = FromUtf8(beforeBytes.substr(0, completion.start));
  const QString after = text().mid(cursorPosition());
  setText(head + FromUtf8(replacement) + after);
  setCursorPosition(int((head + FromUtf8(replacement)).size()));
  candidates_.clear();
  if (completion.candidates.size() > 1) {
    for (const std::string& candidate : completion.candidates) candidates_ << FromUtf8(candidate);
    emit candidatesShown(candidates_);
  }
  return true;
}

// Tab is the focus's key before it reaches keyPressEvent.
bool ConsoleInput::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // CompleteWord changes the text, so it comes last, after the tests that leave Tab to the
    // focus.
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && !text().isEmpty() &&
        CompleteWord())
      return true;
  }
  return QLineEdit::event(event);
}

void ConsoleInput::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up) return Walk(-1);
  if (event->key() == Qt::Key_Down) return Walk(1);
  QLineEdit::keyPressEvent(event);
}

}  // namespace zrkframe::window
