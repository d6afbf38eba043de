/*
 * Turns what an action did into lines of a read-only text pane. AddEffect takes one line naming
 * the action from Heading and the lines of what followed from Changes, then appends the heading,
 * the indented changes and the lines the frame logged. AddError takes a bare message instead of an
 * effect. Both write through Add, which drops empty texts, so an effect without a heading shows
 * just its details.
 */
#include "LogDock.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

#include "Effect.h"
#include "ResultCode.h"
#include "WindowTexts.h"

namespace zrkframe::window {

namespace {

// Keeps a missing value apart from an empty one: nullopt gives the word for unset, an empty vector
// gives an empty string, and the values 1, 0, 5 give "1 0 5".
QString Values(const std::optional<std::vector<int>>& values) {
  if (!values) return WindowText("Log.Unset", "unset");
  QStringList numbers;
  for (const int value : *values) numbers << QString::number(value);
  return numbers.join(QLatin1Char(' '));
}

// The switch has no default, so compilers that warn of unhandled enumerators can point at an
// action added later; without a case it would get the empty text at the end.
QString Heading(const host::Effect& effect) {
  using host::Action;
  const QString subject = FromUtf8(effect.subject);
  switch (effect.action) {
    case Action::Click:
    case Action::RunMenuEntry:
      return WindowText("Log.Click", "click /p1", subject + " (" + FromUtf8(effect.subjectClass) + ")");
    case Action::Construct:
      // constructed is read without a test, so a Construct effect must carry it.
      // CreateClippingHeader below does test it, and says so when no header came of the action.
      return WindowText("Log.Constructed", "constructed /p1",
                        FromUtf8(effect.constructed->className + ' ' + effect.constructed->id + ": " +
                                 host::DescribeState(effect.constructed->state)));
    case Action::Select: return WindowText("Log.Current", "current object: /p1", subject);
    case Action::OpenMenu:
      // An effect that carries no result reads as E_FAIL, not as a success.
      return WindowText("Log.MenuFilled", "contextual menu of /p1",
                        subject + ": " + FromUtf8(host::ResultName(effect.result.value_or(E_FAIL))));
    case Action::ClipCapture:
      return WindowText("Log.Clipped", "clipping plane applied to /p1",
                        subject + ": " + FromUtf8(host::ResultName(effect.result.value_or(E_FAIL))));
    case Action::CreateClippingHeader:
      return WindowText("Log.ClippingHeader", "clipping-plane header: /p1",
                        effect.constructed
                            ? FromUtf8(effect.constructed->className + ' ' + effect.constructed->id)
                            : WindowText("Log.NoneCreated", "none created"));
    case Action::SetMode: return WindowText("Log.Modes", "modes changed");
    case Action::SetRecord: return WindowText("Log.Record", "record: /p1", subject);
    case Action::SelectWorkbench: return WindowText("Log.Workbench", "workbench: /p1", subject);
    case Action::SelectWorkshop: return WindowText("Log.Workshop", "workshop: /p1", subject);
    case Action::LoadModule: return WindowText("Log.Loaded", "loaded: /p1", subject);
    case Action::UnloadModule: return WindowText("Log.Unloaded", "unloaded: /p1", subject);
    case Action::BuildToolbar: return WindowText("Log.Toolbar", "toolbar built");
    case Action::SaveUnsaved: return WindowText("Log.SavedAtQuit", "saved what was not saved");
    // Leaves the heading empty; the lines from Changes name the repositories another process
    // saved.
    case Action::FollowSaves: break;
    case Action::SetSetting: return WindowText("Log.Set", "set: /p1", subject);
    case Action::ResetSettings: return WindowText("Log.Reset", "reset to the default");
    case Action::ImportProfile: return WindowText("Log.Imported", "imported: /p1", subject);
    case Action::RestoreCopy:
      return WindowText("Log.Restored", "restored: /p1", subject) + "; " +
             WindowText("Log.KeptAside", "the state it replaced is kept in /p1",
                        FromUtf8(effect.keptAside.value_or("")));
  }
  return {};
}

// One line per change, indented below the heading.
QStringList Changes(const host::Effect& effect) {
  QStringList lines;
  // Limited to menu entries because a Select effect already says this in its heading.
  if (effect.madeCurrent && effect.action == host::Action::RunMenuEntry)
    lines << WindowText("Log.Current", "current object: /p1", FromUtf8(*effect.madeCurrent));
  if (effect.action == host::Action::Click || effect.action == host::Action::RunMenuEntry) {
    // A click or menu entry that started nothing gets a line too, so the log tells that case from
    // a started command.
    lines << (effect.commandStarted
                  ? WindowText("Log.Started", "command started: /p1", FromUtf8(*effect.commandStarted))
                  : WindowText("Log.NoCommand", "no command started"));
  }
  for (const std::string& note : effect.notes) lines << FromUtf8(note);
  for (const host::SavedElsewhere& saved : effect.savedElsewhere)
    lines << WindowText("Log.SavedElsewhere", "saved by another process: /p1",
                        FromUtf8(saved.repository.name));
  for (const host::RepositoryEffect& repository : effect.repositories) {
    const QString name = FromUtf8(repository.repository.name);
    // An empty now means the key was removed. Otherwise the new and the earlier values share a
    // line: a first write of 1 to key K of repository R reads "R K = 1 (was unset)".
    for (const host::KeyChange& change : repository.keys) {
      const QString key = name + ' ' + FromUtf8(change.key);
      lines << (change.now ? WindowText("Log.Written", "setting written: /p1",
                                        key + " = " + Values(change.now) + " (" +
                                            WindowText("Log.Was", "was /p1", Values(change.before)) + ")")
                           : WindowText("Log.Removed", "setting removed: /p1", key));
    }
    // A save and a failed save are tested separately from the keys, so a repository with neither
    // still lists its changed keys.
    if (repository.saved) lines << WindowText("Log.Saved", "saved: /p1", name);
    if (repository.saveFailure) {
      lines << WindowText("Log.SaveFailed", "not saved: /p1; kept in memory, saved again at quit",
                          name + " (" + FromUtf8(*repository.saveFailure) + ")");
    }
  }
  // The counts only decide whether the line appears: one header or twenty give the same text, and
  // both lines can appear for one effect.
  if (effect.navAddinMadeAvailable > 0)
    lines << WindowText("Log.NavAddinAvailable", "navigation add-in: headers made available");
  if (effect.navAddinMadeUnavailable > 0)
    lines << WindowText("Log.NavAddinUnavailable", "navigation add-in: headers made unavailable");
  for (const host::HeaderChange& change : effect.headersChanged) {
    lines << WindowText("Log.HeaderChanged", "header /p1",
                        FromUtf8(change.id + ": " + host::DescribeState(change.before) + " -> " +
                                 host::DescribeState(change.now)));
  }
  return lines;
}

}  // namespace

LogDock::LogDock(QWidget* parent)
    : QDockWidget(WindowText("Log.Title", "Log"), parent), text_(new QPlainTextEdit) {
  // QMainWindow::saveState and restoreState identify a dock by its object name, so renaming it
  // makes a layout stored earlier lose this dock's place.
  setObjectName(QStringLiteral("LogDock"));
  text_->setReadOnly(true);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The dock takes ownership of the pane here, so text_ is a plain pointer that needs no delete.
  setWidget(text_);
}

void LogDock::Add(const QString& text) {
  // appendPlainText would add a blank paragraph for an empty text. It also takes markup literally,
  // so a message containing < shows as it is.
  if (!text.isEmpty()) text_->appendPlainText(text);
}

void LogDock::AddEffect(const host::Effect& effect) {
  const QStringList changes = Changes(effect);
  Add(Heading(effect));
  for (const QString& line : changes) Add(QStringLiteral("  ") + line);
  // Logged lines follow the changes and stand unindented, whatever moment of the action they come
  // from; an abend is worded apart from an ordinary error.
  for (const host::LogLine& line : effect.log) {
    const QString message = FromUtf8(line.message);
    Add(line.abend ? WindowText("Log.Abend", "abend: /p1", message)
                   : WindowText("Log.Error", "error: /p1", message));
  }
}

void LogDock::AddError(const QString& message) { Add(WindowText("Log.Failed", "failed: /p1", message)); }

QString LogDock::Text() const { return text_->toPlainText(); }

}  // namespace zrkframe::window
