#include "ConsoleDock.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "Effect.h"
#include "WindowTexts.h"

namespace zrkframe::window {

namespace {

constexpr const char* kPrompt = "zrkframe> ";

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
  console_.Observe([this](const host::Effect& effect) { emit effectShown(effect); });
  connect(input_, &QLineEdit::returnPressed, this, [this] {
    const QString line = input_->text();
    input_->clear();
    emit lineEntered(line);
  });
}

bool ConsoleDock::Run(const QString& line) {
  const bool ok = console_.Execute(line.toStdString());
  output_->appendPlainText(QString::fromLatin1(kPrompt) + line);
  const QString shown = Taken(out_, err_);
  if (!shown.isEmpty()) output_->appendPlainText(shown);
  return ok;
}

QString ConsoleDock::Transcript() const { return output_->toPlainText(); }

}  // namespace zrkframe::window
