// The Settings dock: every setting in a tree (SettingsTree) with a search field, the copies of
// damaged files kept aside, and what a user does with them: reset a key, a repository or
// everything, export and import a profile, restore a copy. Whatever changes something is shown
// first and asked for: the keys a reset, an import or a restore would change, each old -> new.
// Selecting a bound header flashes its toolbar button. While the dock is open it follows every
// change: the window refreshes it after each action and after what other processes save, and
// each refresh touches only the rows that changed.
#pragma once

#include <QDockWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Effect.h"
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

class SettingsDock : public QDockWidget {
  Q_OBJECT

 public:
  // Runs an action as the window runs every action, and shows what it did; nullopt when it could
  // not be done (the window has shown why).
  using Act = std::function<std::optional<host::Effect>(const std::function<host::Effect()>& action)>;
  // Tells the user something that changed nothing; or what could not be done.
  using Say = std::function<void(const QString& message)>;

  SettingsDock(host::HostSession& session, HeaderToolbar& toolbar, Act act, Say inform, Say fail,
               QWidget* parent);

  // Reads every repository again and updates the rows of what changed; nothing while the dock is
  // not on screen (closed, or behind another dock's tab), which then refreshes when shown.
  void Refresh();

  // What the user is asked before anything changes: answers whether to go on. A dialog by
  // default; tests answer it themselves.
  using Confirmation = std::function<bool(const QString& question, const QString& details)>;
  void SetConfirmation(Confirmation confirm) { confirm_ = std::move(confirm); }
  // The file a user picks to export to (save) or import from; empty: none picked.
  using FileChooser = std::function<QString(bool save)>;
  void SetFileChooser(FileChooser choose) { choose_ = std::move(choose); }

  // The actions of the dock's buttons; each answers whether it changed something (an export
  // changes no repository).
  bool ResetSelectedKey();
  bool ResetSelectedRepository();
  bool ResetEverything();
  bool Export();
  bool Import();
  bool RestoreSelectedCopy();

  SettingsTree& Tree() const { return *tree_; }
  QLineEdit& Search() const { return *search_; }
  QTreeWidget& Copies() const { return *copies_; }

 private:
  bool Reset(const host::ResetScope& scope);
  // Shows plan and, confirmed, makes it as action.
  bool ApplyConfirmed(std::vector<host::RepositoryChanges> plan, const QString& question, host::Action action,
                      const std::string& subject = {});
  // Runs plan, which asks the session what an action would change; false when it could not tell.
  bool Planned(const std::function<void()>& plan);
  void FlashSelectedHeader();
  void ShowCopies();

  host::HostSession& session_;
  HeaderToolbar& toolbar_;
  Act act_;
  Say inform_;
  Say fail_;
  QLineEdit* search_;
  QTabWidget* tabs_;
  SettingsTree* tree_;
  QTreeWidget* copies_;
  Confirmation confirm_;
  FileChooser choose_;
  bool onScreen_ = false;
};

}  // namespace zrkframe::window
