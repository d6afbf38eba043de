// The Settings dock: every setting in a tree (SettingsTree) with a search field, the copies of
// damaged files kept aside, and what a user does with them: reset a key, a repository or
// everything, export and import a profile, restore a copy. Whatever changes something is shown
// first and asked for: the keys a reset, an import or a restore would change, each old -> new.
// Selecting a bound header flashes its toolbar button. While the dock is open it follows every
// change: the window refreshes it after each action and after what other processes save.
#pragma once

#include <QDockWidget>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "SettingsChanges.h"
#include "SettingsReset.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace zrkframe::host {
class HostSession;
}

namespace zrkframe::window {

class HeaderToolbar;
class SettingsTree;
struct CommandOutput;

class SettingsDock : public QDockWidget {
  Q_OBJECT

 public:
  SettingsDock(host::HostSession& session, HeaderToolbar& toolbar, QWidget* parent);

  // Reads every repository again; nothing while the dock is closed.
  void Refresh();

  // What the user is asked before anything changes: answers whether to go on. A dialog by
  // default; tests answer it themselves.
  using Confirmation = std::function<bool(const QString& question, const QString& details)>;
  void SetConfirmation(Confirmation confirm) { confirm_ = std::move(confirm); }
  // The file a user picks to export to (save) or import from; empty: none picked.
  using FileChooser = std::function<QString(bool save)>;
  void SetFileChooser(FileChooser choose) { choose_ = std::move(choose); }

  // The actions of the dock's buttons; each answers whether it changed something.
  bool ResetSelectedKey();
  bool ResetSelectedRepository();
  bool ResetEverything();
  bool Export();
  bool Import();
  bool RestoreSelectedCopy();

  SettingsTree& Tree() const { return *tree_; }
  QLineEdit& Search() const { return *search_; }
  QTreeWidget& Copies() const { return *copies_; }

 signals:
  // What an action did, for the log; changed: the repositories were changed.
  void reported(const CommandOutput& output, bool changed);

 private:
  bool Reset(const host::ResetScope& scope);
  // Shows plan and, confirmed, makes it under headline.
  bool ApplyConfirmed(std::vector<host::RepositoryChanges> plan, const QString& question, const std::string& headline);
  // What error stopped an action, after report, what it did before.
  void ReportFailure(const std::exception& error, const std::string& report, bool changed);
  void FlashSelectedHeader();
  void ShowCopies();

  host::HostSession& session_;
  HeaderToolbar& toolbar_;
  QLineEdit* search_;
  QTabWidget* tabs_;
  SettingsTree* tree_;
  QTreeWidget* copies_;
  Confirmation confirm_;
  FileChooser choose_;
};

}  // namespace zrkframe::window
