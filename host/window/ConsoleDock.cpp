/*
 * Pairs a read-only transcript with an input line in a dock. Return sends the typed text out
 * through lineEntered; the dock runs nothing itself, and whoever runs the line is to hand it back
 * to Show with its output, which appends both.
 */
#include "ConsoleDock.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "CommandRunner.h"
#include "WindowTexts.h"

namespace zrkframe::window {

namespace {

constexpr const char* kPrompt = "zrkframe> ";

// Both streams as a terminal shows them: a text without its last line end, since each
// appended block is a line of its own.
QString Shown(const CommandOutput& output) {
  QString text = FromUtf8(output.out) + FromUtf8(output.err);
  // Takes off one line end at most: 'a\n\n' still shows its empty line.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

}  // namespace

ConsoleDock::ConsoleDock(QWidget* parent)
    : QDockWidget(WindowText("Console.Title", "Console"), parent),
      output_(new QPlainTextEdit),
      input_(new QLineEdit) {
  setObjectName(QStringLiteral("ConsoleDock"));
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  output_->setReadOnly(true);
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
  connect(input_, &QLineEdit::returnPressed, this, [this] {
    const QString line = input_->text();
    // The text is read before the field is cleared, and the field is already empty when the slots
    // run.
    input_->clear();
    emit lineEntered(line);
  });
}

void ConsoleDock::Show(const QString& line, const CommandOutput& output) {
  output_->appendPlainText(QString::fromLatin1(kPrompt) + line);
  const QString shown = Shown(output);
  // A command that printed nothing adds just its prompt line, without a blank one below it.
  if (!shown.isEmpty()) output_->appendPlainText(shown);
}

QString ConsoleDock::Transcript() const { return output_->toPlainText(); }

}  // namespace zrkframe::window
