// The menus of the frame state the module reads (annotation modes, record facility, workbench
// and workshop) and of the workbench headers a user can construct. Each choice runs the console
// command that does the same; Refresh shows the state as it is, whoever changed it.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "FieldsDialog.h"

class QAction;
class QMainWindow;
class QMenu;

namespace zrkframe::window {

class FrameMenus : public QObject {
  Q_OBJECT

 public:
  using RunCommand = std::function<void(const std::string& line)>;

  FrameMenus(QMainWindow& window, RunCommand run);

  void Refresh();
  // For the tests: the action under its object name ("Mode.review", "Record.capture" ...).
  QAction* Action(const QString& name) const;

 private:
  void AddModesMenu();
  void AddRecordMenu();
  void AddWorkbenchMenu();
  void AddModuleWorkbenches(QMenu& menu);
  void AddHeadersMenu();
  QAction* AddCommand(QMenu& menu, const QString& name, const QString& text, const std::string& line);
  void AskAndRun(const QString& title, const std::string& command, const std::vector<Field>& fields);

  QMainWindow& window_;
  RunCommand run_;
};

}  // namespace zrkframe::window
