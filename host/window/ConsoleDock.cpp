#include "ConsoleDock.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "ConsoleInput.h"
#include "Effect.h"
#include "HistoryFile.h"
#include "SessionNames.h"
#include "WindowTexts.h"

namespace zrkframe::window {

namespace {

constexpr const char* kPrompt = "zrkframe> ";
// What a terminal keeps to scroll back through; a long script's older lines go.
constexpr int kScrollbackLines = 10000;

// Both streams as a terminal shows them, and emptied: a text without its last line end, since
// each appended block is a line of its own.
QString Taken(std::ostringstream& out, std::ostringstream& err) {
  QString text = FromUtf8(out.str()) + FromUtf8(err.str());
  out.str({});
  err.str({});
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

}  // namespace

ConsoleDock::ConsoleDock(host::HostSession& session, QWidget* parent)
    : QDockWidget(WindowText("Console.Title", "Console"), parent),
      console_(session, out_, err_),
      output_(new QPlainTextEdit),
      input_(new ConsoleInput(host::SessionNameSource(session), host::HistoryPath())) {
  setObjectName(QStringLiteral("ConsoleDock"));
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  output_->setReadOnly(true);
  output_->setMaximumBlockCount(kScrollbackLines);
  output_->setFont(fixed);
  output_->setLineWrapMode(QPlainTextEdit::NoWrap);
  input_->setFont(fixed);
  input_->setPlaceholderText(WindowText("Console.Placeholder", "Type a command, 'help' lists them"));
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(output_);
  layout->addWidget(input_);
  setWidget(body);
  output_->setAccessibleName(WindowText("Console.OutputName", "Console output"));
  output_->setAccessibleDescription(
      WindowText("Console.OutputDescription", "What each console command wrote"));
  input_->setAccessibleName(WindowText("Console.InputName", "Console command"));
  input_->setAccessibleDescription(
      WindowText("Console.InputDescription", "Up and Down recall earlier commands, Tab completes a name"));
  // The output is read, not written: Tab reaches the input line first.
  setFocusProxy(input_);
  QWidget::setTabOrder(input_, output_);
  if (!input_->HistoryProblem().isEmpty())
    ShowNow(WindowText("Console.HistoryUnread", "history not read: /p1", input_->HistoryProblem()));
  connect(input_, &ConsoleInput::candidatesShown, this,
          [this](const QStringList& candidates) { ShowNow(candidates.join(QStringLiteral("  "))); });
  console_.Observe([this](const host::Effect& effect) { emit effectShown(effect); });
  connect(input_, &QLineEdit::returnPressed, this, [this] {
    const QString line = input_->text();
    input_->clear();
    if (const QString problem = input_->Remember(line); !problem.isEmpty())
      ShowNow(WindowText("Console.HistoryUnsaved", "history not saved: /p1", problem));
    emit lineEntered(line);
  });
}

bool ConsoleDock::Run(const QString& line) {
  const bool ok = console_.Execute(line.toStdString());
  const QString shown = Taken(out_, err_);
  // A script's lines go to the widget together, once the event loop runs: laying out each line
  // as it comes would cost a script most of its time.
  if (unshown_.isEmpty()) QTimer::singleShot(0, this, &ConsoleDock::ShowWaitingLines);
  unshown_ += QString::fromLatin1(kPrompt) + line + QLatin1Char('\n');
  if (!shown.isEmpty()) unshown_ += shown + QLatin1Char('\n');
  return ok;
}

void ConsoleDock::ShowWaitingLines() {
  if (unshown_.isEmpty()) return;
  unshown_.chop(1);
  // What would scroll out at once is not laid out at all.
  const qsizetype lines = unshown_.count(QLatin1Char('\n')) + 1;
  if (lines > kScrollbackLines) {
    qsizetype cut = -1;
    for (qsizetype dropped = 0; dropped < lines - kScrollbackLines; ++dropped)
      cut = unshown_.indexOf(QLatin1Char('\n'), cut + 1);
    unshown_.remove(0, cut + 1);
  }
  output_->appendPlainText(unshown_);
  unshown_.clear();
}

void ConsoleDock::ShowNow(const QString& text) {
  ShowWaitingLines();
  output_->appendPlainText(text);
}

QString ConsoleDock::Transcript() {
  ShowWaitingLines();
  return output_->toPlainText();
}

}  // namespace zrkframe::window
