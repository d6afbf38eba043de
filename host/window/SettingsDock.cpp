/*
 * Builds the settings panel with its two tabs and turns button clicks into changes of the session.
 * A change runs in a fixed order: work out a plan through Planned, show it through confirm_, then
 * hand the work to act_; stopping at any of these leaves the session as it was. Refresh fills both
 * tabs from the session, but just while onScreen_ is set, which the visibility signal maintains.
 * The session and the toolbar are held by reference and must outlive the dock.
 */
#include "SettingsDock.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "HeaderToolbar.h"
#include "HostSession.h"
#include "SessionError.h"
#include "SettingsActions.h"
#include "SettingsCatalog.h"
#include "SettingsProfileTransfer.h"
#include "SettingsRecovery.h"
#include "SettingsTree.h"
#include "TreeRows.h"
#include "WindowTexts.h"

namespace zrkframe::window {

namespace {

constexpr int kFlashMilliseconds = 900;
// Roles on column 0 of a copy's row. ShowCopies writes them and RestoreSelectedCopy reads them
// back, so the copy is found by repository and label, not by the shown text.
constexpr int kCopyRepositoryRole = Qt::UserRole;
constexpr int kCopyLabelRole = Qt::UserRole + 1;

// One line per key change, then the notes of the same repository: two changes and one note give
// three lines, the last starting with "note: ". An empty plan gives an empty text.
QString PlanText(const std::vector<host::RepositoryChanges>& plan) {
  QString text;
  for (const host::RepositoryChanges& repository : plan) {
    for (const host::KeyChange& change : repository.changes)
      text += FromUtf8(host::ChangeText(repository.name, change)) + '\n';
    for (const std::string& note : repository.notes) text += FromUtf8("note: " + note) + '\n';
  }
  return text;
}

bool AskWithDialog(QWidget* parent, const QString& question, const QString& details) {
  QMessageBox box(QMessageBox::Question, WindowText("Settings.Title", "Settings"), question,
                  QMessageBox::Ok | QMessageBox::Cancel, parent);
  box.setDetailedText(details);
  // Cancel is the default button, so pressing Enter without reading changes nothing. Closing the
  // box also counts as a refusal.
  box.setDefaultButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Ok;
}

// Answers an empty string when the user cancels, which Export and Import take as the signal to
// stop.
QString ChooseWithDialog(QWidget* parent, bool save) {
  const QString filter =
      WindowText("Settings.ProfileFilter", "Settings profiles (*.zrkprofile);;All files (*)");
  return save ? QFileDialog::getSaveFileName(parent, WindowText("Settings.Export", "Export settings"), {},
                                             filter)
              : QFileDialog::getOpenFileName(parent, WindowText("Settings.Import", "Import settings"), {},
                                             filter);
}

// The button has no parent yet; it gets one when the row becomes part of a page's layout. The
// object name is fixed and untranslated, so a lookup by name does not depend on the language.
QPushButton* AddButton(QHBoxLayout* row, const QString& text, const char* name) {
  auto* button = new QPushButton(text);
  button->setObjectName(QString::fromLatin1(name));
  row->addWidget(button);
  return button;
}

// A tab's page: what it shows above its row of buttons.
QWidget* Page(QWidget* content, QHBoxLayout* buttons) {
  // Setting the layout on the page makes the page the owner of the content and, through the nested
  // row, of the buttons.
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
  layout->addLayout(buttons);
  return page;
}

}  // namespace

// The widgets are created without a parent and are adopted when they are placed in the layouts,
// the tabs and finally setWidget. The signals are connected last, after the widgets are in place.
// Nothing is read from the session here: the first fill comes with the first visibilityChanged
// that reports the dock visible.
SettingsDock::SettingsDock(host::HostSession& session, HeaderToolbar& toolbar, Act act, Say inform, Say fail,
                           QWidget* parent)
    : QDockWidget(WindowText("Settings.Title", "Settings"), parent),
      session_(session),
      toolbar_(toolbar),
      act_(std::move(act)),
      inform_(std::move(inform)),
      fail_(std::move(fail)),
      search_(new QLineEdit),
      tabs_(new QTabWidget),
      tree_(new SettingsTree(nullptr)),
      copies_(new QTreeWidget),
      confirm_([this](const QString& question, const QString& details) {
        return AskWithDialog(this, question, details);
      }),
      choose_([this](bool save) { return ChooseWithDialog(this, save); }) {
  setObjectName(QStringLiteral("SettingsDock"));
  search_->setObjectName(QStringLiteral("SettingsSearch"));
  search_->setPlaceholderText(WindowText("Settings.Search", "Search repositories, keys and headers"));
  search_->setClearButtonEnabled(true);
  copies_->setObjectName(QStringLiteral("KeptAsideCopies"));
  copies_->setHeaderLabels({WindowText("Settings.Copy", "Copy"), WindowText("Settings.When", "When"),
                            WindowText("Settings.Bytes", "Bytes"), WindowText("Settings.State", "State")});
  copies_->setRootIsDecorated(false);

  auto* resets = new QHBoxLayout;
  QPushButton* resetKey = AddButton(resets, WindowText("Settings.ResetKey", "Reset key"), "ResetKey");
  QPushButton* resetRepository =
      AddButton(resets, WindowText("Settings.ResetRepository", "Reset repository"), "ResetRepository");
  QPushButton* resetAll = AddButton(resets, WindowText("Settings.ResetAll", "Reset all"), "ResetAll");
  resets->addStretch();
  // The profile's buttons on a row of their own: the dock stays as narrow as the log beside it.
  auto* profile = new QHBoxLayout;
  profile->addStretch();
  QPushButton* exportProfile = AddButton(profile, WindowText("Settings.ExportButton", "Export..."), "Export");
  QPushButton* importProfile = AddButton(profile, WindowText("Settings.ImportButton", "Import..."), "Import");
  auto* restoreRow = new QHBoxLayout;
  restoreRow->addStretch();
  QPushButton* restore = AddButton(restoreRow, WindowText("Settings.Restore", "Restore..."), "Restore");
  QWidget* keys = Page(tree_, resets);
  // The cast holds because Page gives its widget a QVBoxLayout; a change of layout there must be
  // followed here.
  static_cast<QVBoxLayout*>(keys->layout())->addLayout(profile);
  QWidget* kept = Page(copies_, restoreRow);
  keys->setAccessibleName(WindowText("Settings.Keys", "Keys"));
  kept->setAccessibleName(WindowText("Settings.KeptAside", "Kept aside"));
  tree_->setAccessibleName(WindowText("Settings.TreeName", "Settings and the headers bound to them"));
  copies_->setAccessibleName(WindowText("Settings.CopiesName", "Copies kept aside"));
  search_->setAccessibleName(WindowText("Settings.SearchName", "Search the settings"));

  tabs_->setAccessibleName(WindowText("Settings.TabsName", "Keys and copies kept aside"));
  // Qt's own name for the stack of pages inside a QTabWidget. The check covers a Qt that names it
  // otherwise: the pages then just go without an accessible name.
  if (auto* pages = tabs_->findChild<QWidget*>(QStringLiteral("qt_tabwidget_stackedwidget")))
    pages->setAccessibleName(WindowText("Settings.PagesName", "Settings pages"));
  tabs_->addTab(keys, WindowText("Settings.Keys", "Keys"));
  tabs_->addTab(kept, WindowText("Settings.KeptAside", "Kept aside"));
  auto* content = new QWidget;
  content->setAccessibleName(WindowText("Settings.Title", "Settings"));
  auto* layout = new QVBoxLayout(content);
  layout->addWidget(search_);
  layout->addWidget(tabs_);
  setWidget(content);

  // The signal's text is dropped: Refresh reads the search field itself, so each edit filters a
  // freshly read catalog.
  connect(search_, &QLineEdit::textChanged, this, &SettingsDock::Refresh);
  // Fires for keyboard moves as well as clicks, and also when an update of the tree changes the
  // current item.
  connect(tree_, &QTreeWidget::currentItemChanged, this, &SettingsDock::FlashSelectedHeader);
  connect(resetKey, &QPushButton::clicked, this, &SettingsDock::ResetSelectedKey);
  connect(resetRepository, &QPushButton::clicked, this, &SettingsDock::ResetSelectedRepository);
  connect(resetAll, &QPushButton::clicked, this, &SettingsDock::ResetEverything);
  connect(exportProfile, &QPushButton::clicked, this, &SettingsDock::Export);
  connect(importProfile, &QPushButton::clicked, this, &SettingsDock::Import);
  connect(restore, &QPushButton::clicked, this, &SettingsDock::RestoreSelectedCopy);
  // A dock behind another one's tab is visible to Qt but not on screen: its thousands of rows
  // are made when its tab is chosen, not after every action.
  connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    // Must be set before Refresh, which returns at once while it is false.
    onScreen_ = visible;
    if (visible) Refresh();
  });
}

// Skipping the work while off screen loses nothing, because becoming visible runs a full refresh
// with the current search text.
void SettingsDock::Refresh() {
  if (!onScreen_) return;
  tree_->Show(host::CatalogSettings(session_), search_->text());
  ShowCopies();
}

void SettingsDock::ShowCopies() {
  // Pairs a copy with the repository it came from, by pointers into listed. They stay valid
  // because listed is not touched again and outlives the UpdateRows call below.
  struct Shown {
    const host::RepositoryName* repository;
    const ZRKKeptAsideCopy* copy;
  };
  const std::vector<host::RepositoryCopies> listed = host::ListKeptAside(session_);
  std::vector<Shown> shown;
  // The path serves as a row's identity, so a copy keeps its row, and with it the selection, from
  // one refresh to the next. paths and shown are filled together and share their indexes.
  std::vector<QString> paths;
  for (const host::RepositoryCopies& repository : listed) {
    for (const ZRKKeptAsideCopy& copy : repository.copies) {
      shown.push_back({&repository.name, &copy});
      paths.push_back(FromUtf8(copy.path));
    }
  }
  UpdateRows(*copies_->invisibleRootItem(), paths, [&](QTreeWidgetItem& item, std::size_t index, bool) {
    const ZRKKeptAsideCopy& copy = *shown[index].copy;
    item.setText(0, FromUtf8(session_.ShownPath(copy.path)));
    item.setText(1, FromUtf8(host::ModifiedText(copy)));
    item.setText(2, QString::number(copy.size));
    // Three outcomes: usable and parsing, usable but damaged, and unusable, the last two with the
    // problem's text. A damaged copy can still be restored; an unusable one is greyed out below.
    item.setText(3, copy.usable ? (copy.parses ? WindowText("Settings.Parses", "parses")
                                               : WindowText("Settings.Damaged", "damaged, /p1",
                                                            FromUtf8(copy.problem)))
                                : WindowText("Settings.Unusable", "unusable: /p1", FromUtf8(copy.problem)));
    // Written on every update, not just for new rows, so the keys used for a restore match what
    // the row shows.
    item.setData(0, kCopyRepositoryRole, FromUtf8(shown[index].repository->name));
    item.setData(0, kCopyLabelRole, FromUtf8(host::CopyLabel(copy)));
    item.setDisabled(!copy.usable);
  });
  // Column 0, the path, is left out so that long paths do not push the other columns out of sight.
  for (int column = 1; column < copies_->columnCount(); ++column) copies_->resizeColumnToContents(column);
}

// Colours the toolbar button of the selected header for kFlashMilliseconds. Repository and key
// rows do nothing, nor does a header that has no action or no button in the toolbar.
void SettingsDock::FlashSelectedHeader() {
  const std::optional<SettingsItem> selected = tree_->Selected();
  if (!selected || selected->kind != SettingsItem::Kind::Header) return;
  QAction* action = toolbar_.ActionOf(selected->headerId);
  // The button may be destroyed before the timer fires, for example when the toolbar is rebuilt;
  // the QPointer then turns null instead of dangling.
  QPointer<QWidget> button = action ? toolbar_.widgetForAction(action) : nullptr;
  if (!button) return;
  button->setStyleSheet(QStringLiteral("background-color: #ffc94d;"));
  // Passing the button as the context also ties the callback to its life. An empty style sheet
  // gives it back its usual look.
  QTimer::singleShot(kFlashMilliseconds, button, [button] {
    if (button) button->setStyleSheet({});
  });
}

// Turns a SessionError into a message through fail_ and a false result. Other exceptions pass
// through. The callers let plan store its result in a local of theirs, which they use only after
// true.
bool SettingsDock::Planned(const std::function<void()>& plan) {
  try {
    plan();
    return true;
  } catch (const host::SessionError& error) {
    fail_(FromUtf8(error.what()));
    return false;
  }
}

// The last step of a reset and an import. An empty plan is reported and ends here, so the user is
// not asked to confirm nothing. True means that act_ answered with an effect.
bool SettingsDock::ApplyConfirmed(std::vector<host::RepositoryChanges> plan, const QString& question,
                                  host::Action action, const std::string& subject) {
  if (plan.empty()) {
    inform_(WindowText("Settings.NothingToChange", "Nothing to change."));
    return false;
  }
  if (!confirm_(question, PlanText(plan))) return false;
  // The lambda refers to locals and moves plan away, so act_ must run it before returning and no
  // more than once.
  return act_([&] { return host::ApplySettings(session_, action, std::move(plan), subject); }).has_value();
}

// The scope narrows by what is filled in: repository and key for one key, a repository without a
// key for all of its keys, and an empty scope for everything.
bool SettingsDock::Reset(const host::ResetScope& scope) {
  std::vector<host::RepositoryChanges> plan;
  if (!Planned([&] { plan = host::PlanReset(session_, scope); })) return false;
  // Built before plan is moved into ApplyConfirmed; counting the keys afterwards would read an
  // emptied plan.
  const QString question = WindowText("Settings.ConfirmReset", "Reset /p1 to the default?",
                                      FromUtf8(host::Counted(host::KeyCount(plan), "key", "keys")));
  return ApplyConfirmed(std::move(plan), question, host::Action::ResetSettings);
}

bool SettingsDock::ResetSelectedKey() {
  const std::optional<SettingsItem> selected = tree_->Selected();
  // A header row passes: it carries the key it is bound to, so resetting from there resets that
  // key. A repository row has no key to reset.
  if (!selected || selected->kind == SettingsItem::Kind::Repository) return false;
  return Reset({selected->repository.name, selected->key});
}

bool SettingsDock::ResetSelectedRepository() {
  const std::optional<SettingsItem> selected = tree_->Selected();
  // Works from any row of the tree, since key and header rows also carry their repository.
  if (!selected) return false;
  return Reset({selected->repository.name, std::nullopt});
}

bool SettingsDock::ResetEverything() { return Reset({}); }

// Answers false even on success, because writing a profile changes no repository. The user learns
// the outcome from the summary, or from fail_ through Planned.
bool SettingsDock::Export() {
  const QString path = choose_(true);
  if (path.isEmpty()) return false;
  std::string summary;
  if (Planned([&] { summary = host::ExportProfile(session_, path.toStdString(), {}).summary; }))
    inform_(FromUtf8(summary));
  return false;
}

// The file is first turned into a plan, so one that cannot be read or understood is reported
// before the user is asked anything. The path goes along as the subject of the action.
bool SettingsDock::Import() {
  const QString path = choose_(false);
  if (path.isEmpty()) return false;
  std::vector<host::RepositoryChanges> plan;
  if (!Planned([&] { plan = host::PlanImport(session_, path.toStdString()); })) return false;
  const QString question =
      WindowText("Settings.ConfirmImport", "Importing /p1 changes these keys. Go on?", path);
  return ApplyConfirmed(std::move(plan), question, host::Action::ImportProfile, path.toStdString());
}

// Asks and acts by itself instead of using ApplyConfirmed: the session's own RestoreCopy does the
// work, and a copy without key differences is still offered.
bool SettingsDock::RestoreSelectedCopy() {
  const QTreeWidgetItem* item = copies_->currentItem();
  if (!item) return false;
  const std::string repository = item->data(0, kCopyRepositoryRole).toString().toStdString();
  const std::string label = item->data(0, kCopyLabelRole).toString().toStdString();
  // Optional so that it can be declared outside the lambda. It is set once Planned has answered
  // true, which makes the dereferences below valid.
  std::optional<host::CopyDifference> difference;
  if (!Planned([&] { difference = host::CompareKeptAside(session_, repository, label); })) return false;
  QString details = PlanText({{difference->name, difference->changes, difference->notes, false, {}}});
  // Lines of the copy that a restore would leave out are listed after the changes, so that the
  // user knows of the loss before agreeing.
  for (const std::string& skipped : difference->contents.skippedLines)
    details += FromUtf8("left out, " + skipped) + '\n';
  const QString question = WindowText("Settings.ConfirmRestore",
                                      "Restore /p1? The state it replaces is kept aside.", item->text(0));
  if (!confirm_(question, details)) return false;
  return act_([&] { return host::RestoreCopy(session_, repository, label); }).has_value();
}

}  // namespace zrkframe::window
