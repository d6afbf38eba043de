#include "LogDock.h"

#include "CommandRunner.h"
#include "WindowTexts.h"

#include "ZRKSysLog.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

namespace zrkframe::window {

LogDock::LogDock(QWidget* parent) : QDockWidget(WindowText("Log.Title", "Log"), parent), text_(new QPlainTextEdit) {
  setObjectName(QStringLiteral("LogDock"));
  text_->setReadOnly(true);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWidget(text_);
  logEntriesShown_ = ZRKSysLog::Entries().size();
}

void LogDock::Add(const QString& text) {
  QString shown = text;
  if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  if (!shown.isEmpty()) text_->appendPlainText(shown);
}

void LogDock::AddReport(const CommandOutput& output) { Add(FromUtf8(output.out) + FromUtf8(output.err)); }

void LogDock::AddNewFrameLog() {
  const std::vector<ZRKLogEntry> entries = ZRKSysLog::Entries();
  // A cleared log starts again from its first entry.
  if (entries.size() < logEntriesShown_) logEntriesShown_ = 0;
  for (std::size_t i = logEntriesShown_; i < entries.size(); ++i) {
    const QString message = FromUtf8(entries[i].message);
    Add(entries[i].kind == ZRKLogKind::Abend ? WindowText("Log.Abend", "abend: /p1", message)
                                             : WindowText("Log.Error", "error: /p1", message));
  }
  logEntriesShown_ = entries.size();
}

QString LogDock::Text() const { return text_->toPlainText(); }

}  // namespace zrkframe::window
