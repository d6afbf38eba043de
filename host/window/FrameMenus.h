// The menus of the frame state the module reads (annotation modes, record facility, workbench
// and workshop) and of the workbench headers a user can construct. Each choice runs the session's
// action that does it; Refresh shows the state as it is, whoever changed it.
#pragma once

#include <QAction>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "Effect.h"
#include "FieldsDialog.h"

class QMainWindow;
class QMenu;

namespace zrkframe::host {
class HostSession;
}

namespace zrkframe::window {

class FrameMenus : public QObject {
  Q_OBJECT

 public:
  // Runs an action as the window runs every action, and shows what it did.
  using Act = std::function<void(const std::function<host::Effect()>& action)>;
  // Shows a console command's text in the console dock: the header table is the console's.
  using ConsoleLine = std::function<void(const QString& line)>;

  FrameMenus(QMainWindow& window, host::HostSession& session, Act act, ConsoleLine console);

  void Refresh();
  // For the tests: the action under its object name ("Mode.review", "Record.capture" ...).
  QAction* Action(const QString& name) const;

 private:
  void AddModesMenu();
  void AddRecordMenu();
  void AddWorkbenchMenu();
  void AddModuleWorkbenches(QMenu& menu);
  void AddHeadersMenu();
  QAction* AddAction(QMenu& menu, const QString& name, const QString& text,
                     std::function<host::Effect()> action);
  // Asks for what construct needs and constructs it with the answers.
  using Construct = std::function<host::Effect(const std::vector<QString>& answers)>;
  void AskAndConstruct(const QString& title, const std::vector<Field>& fields, const Construct& construct);

  QMainWindow& window_;
  host::HostSession& session_;
  Act act_;
  ConsoleLine console_;
  mutable QHash<QString, QPointer<QAction>> actions_;
};

}  // namespace zrkframe::window
