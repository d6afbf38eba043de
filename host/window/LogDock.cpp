#include "LogDock.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <algorithm>

#include "CommandRunner.h"
#include "WindowTexts.h"
#include "ZRKSysLog.h"

namespace zrkframe::window {

LogDock::LogDock(QWidget* parent)
    : QDockWidget(WindowText("Log.Title", "Log"), parent), text_(new QPlainTextEdit) {
  setObjectName(QStringLiteral("LogDock"));
  text_->setReadOnly(true);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWidget(text_);
  logEntriesShown_ = ZRKSysLog::DroppedEntries() + ZRKSysLog::Entries().size();
}

void LogDock::Add(const QString& text) {
  QString shown = text;
  if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  if (!shown.isEmpty()) text_->appendPlainText(shown);
}

void LogDock::AddReport(const CommandOutput& output) { Add(FromUtf8(output.out) + FromUtf8(output.err)); }

void LogDock::AddNewFrameLog() {
  const std::vector<ZRKLogEntry> entries = ZRKSysLog::Entries();
  // The log keeps only its last entries, and counts the ones it dropped: the entries made since
  // the last call are the newest ones beyond what was counted then.
  const unsigned long long logged = ZRKSysLog::DroppedEntries() + entries.size();
  // A cleared log starts counting again.
  if (logged < logEntriesShown_) logEntriesShown_ = 0;
  const std::size_t fresh =
      static_cast<std::size_t>(std::min<unsigned long long>(logged - logEntriesShown_, entries.size()));
  for (std::size_t i = entries.size() - fresh; i < entries.size(); ++i) {
    const QString message = FromUtf8(entries[i].message);
    Add(entries[i].kind == ZRKLogKind::Abend ? WindowText("Log.Abend", "abend: /p1", message)
                                             : WindowText("Log.Error", "error: /p1", message));
  }
  logEntriesShown_ = logged;
}

QString LogDock::Text() const { return text_->toPlainText(); }

}  // namespace zrkframe::window
