#include "FrameMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenuBar>

#include "CommandLine.h"
#include "FieldsDialog.h"
#include "ModuleCatalogue.h"
#include "WindowTexts.h"
#include "ZRKAnnotationSession.h"
#include "ZRKDfuFacetServices.h"
#include "ZRKFrmContext.h"
#include "ZRKRecord.h"

namespace zrkframe::window {

namespace {

constexpr const char* kWorkshops[] = {"PrtWks", "TPSCapture"};

std::string Words(const QString& text) { return host::QuoteWord(text.toStdString()); }

}  // namespace

FrameMenus::FrameMenus(QMainWindow& window, RunCommand run)
    : QObject(&window), window_(window), run_(std::move(run)) {
  AddModesMenu();
  AddRecordMenu();
  AddWorkbenchMenu();
  AddHeadersMenu();
  Refresh();
}

QAction* FrameMenus::AddCommand(QMenu& menu, const QString& name, const QString& text,
                                const std::string& line) {
  QAction* action = menu.addAction(text);
  action->setObjectName(name);
  connect(action, &QAction::triggered, this, [this, line] { run_(line); });
  return action;
}

void FrameMenus::AddModesMenu() {
  QMenu* menu = window_.menuBar()->addMenu(WindowText("Menu.Modes", "&Modes"));
  const struct {
    const char* mode;
    const char* key;
    const char* english;
  } modes[] = {{"review", "Mode.Review", "&Review mode"},
               {"navaddin", "Mode.NavAddin", "&Navigation add-in mode"},
               {"refinement", "Mode.Refinement", "Refinement &development"}};
  for (const auto& mode : modes) {
    QAction* action = menu->addAction(WindowText(mode.key, mode.english));
    action->setObjectName(QStringLiteral("Mode.") + QString::fromLatin1(mode.mode));
    action->setCheckable(true);
    const std::string name = mode.mode;
    connect(action, &QAction::triggered, this,
            [this, name](bool on) { run_("mode " + name + (on ? " on" : " off")); });
  }
}

void FrameMenus::AddRecordMenu() {
  QMenu* menu = window_.menuBar()->addMenu(WindowText("Menu.Record", "&Record"));
  auto* group = new QActionGroup(menu);
  const struct {
    const char* state;
    const char* key;
    const char* english;
  } states[] = {{"off", "Record.Off", "&Off"},
                {"capture", "Record.Capture", "&Capture"},
                {"replay", "Record.Replay", "&Replay"}};
  for (const auto& state : states) {
    QAction* action = AddCommand(*menu, QStringLiteral("Record.") + QString::fromLatin1(state.state),
                                 WindowText(state.key, state.english), std::string("record ") + state.state);
    action->setCheckable(true);
    group->addAction(action);
  }
}

void FrameMenus::AddWorkbenchMenu() {
  QMenu* menu = window_.menuBar()->addMenu(WindowText("Menu.Workbench", "&Workbench"));
  QAction* workbench = menu->addAction(WindowText("Workbench.Set", "Set the &workbench..."));
  workbench->setObjectName(QStringLiteral("Workbench.Set"));
  connect(workbench, &QAction::triggered, this, [this] {
    const ZRKFrmContext* context = ZRKFrmContext::GetContext();
    bool ok = false;
    const QString name = QInputDialog::getText(
        &window_, WindowText("Workbench.Title", "Workbench"), WindowText("Workbench.Name", "Workbench name:"),
        QLineEdit::Normal, context ? FromUtf8(context->GetWorkbenchName().str()) : QString(), &ok);
    if (ok && !name.isEmpty()) run_("workbench " + Words(name));
  });
  AddModuleWorkbenches(*menu);
  menu->addSeparator();
  auto* group = new QActionGroup(menu);
  // Another workshop leaves none of these checked.
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const char* workshop : kWorkshops) {
    QAction* action = AddCommand(*menu, QStringLiteral("Workshop.") + QString::fromLatin1(workshop),
                                 WindowText("Workshop.Item", "Workshop /p1", QString::fromLatin1(workshop)),
                                 std::string("workshop ") + workshop);
    action->setCheckable(true);
    group->addAction(action);
  }
  QAction* other = menu->addAction(WindowText("Workshop.Other", "Other &workshop..."));
  other->setObjectName(QStringLiteral("Workshop.Other"));
  connect(other, &QAction::triggered, this, [this] {
    bool ok = false;
    const QString name = QInputDialog::getText(&window_, WindowText("Workshop.Title", "Workshop"),
                                               WindowText("Workshop.Name", "Workshop name:"),
                                               QLineEdit::Normal, QString(), &ok);
    if (ok && !name.isEmpty()) run_("workshop " + Words(name));
  });
}

void FrameMenus::AskAndRun(const QString& title, const std::string& command,
                           const std::vector<Field>& fields) {
  const std::optional<std::vector<QString>> answers = AskFields(&window_, title, fields);
  if (!answers) return;
  std::string line = command;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const QString& answer = (*answers)[i];
    if (fields[i].flag) {
      if (!answer.isEmpty()) line += " pref";
    } else {
      line += ' ' + Words(answer);
    }
  }
  run_(line);
}

// The workbenches the modules on the module path declare, read from their metadata when the
// window opens, none loaded for it; choosing one loads its module when needed.
void FrameMenus::AddModuleWorkbenches(QMenu& menu) {
  menu.addSeparator();
  for (const host::ListedModule& listed : host::ModulesOnPath()) {
    if (!listed.metadata || listed.shadowed) continue;
    for (const std::string& workbench : listed.metadata->workbenches) {
      const QString name = FromUtf8(workbench);
      // The module's title, in its own words and language.
      const QString title = FromUtf8(host::InMessageLanguage(listed.metadata->title));
      QAction* action = AddCommand(menu, QStringLiteral("Workbench.") + name,
                                   name + QStringLiteral(" (") + title + QStringLiteral(")"),
                                   "workbench " + host::QuoteWord(workbench));
      action->setCheckable(true);
    }
  }
  AddCommand(menu, QStringLiteral("Workbench.Modules"), WindowText("Workbench.Modules", "List the &modules"),
             "modules");
}

void FrameMenus::AddHeadersMenu() {
  QMenu* menu = window_.menuBar()->addMenu(WindowText("Menu.Headers", "&Headers"));
  const Field id{WindowText("Field.Id", "Header ID"), {}};
  const Field key{WindowText("Field.Key", "Setting key"), {}};
  const Field initial{WindowText("Field.Default", "Default state"), QStringLiteral("0")};
  const struct {
    const char* command;
    const char* key;
    const char* english;
    std::vector<Field> fields;
  } constructions[] = {
      {"check", "Construct.Check", "&Browser check header...", {id, key, initial}},
      {"keepdisplay", "Construct.KeepDisplay", "&Keep-display check header...", {id, key, initial}},
      {"prefcheck",
       "Construct.PrefCheck",
       "&Preference check header...",
       {id,
        {WindowText("Field.Repository", "Repository"), {}},
        key,
        {WindowText("Field.Preference", "In a preference repository"), {}, true},
        initial}},
      {"navaddin", "Construct.NavAddin", "&Navigation add-in check header...", {id}},
      {"header",
       "Construct.Header",
       "P&lain header...",
       {id,
        {WindowText("Field.Module", "Module"), QStringLiteral("ZRKDfcBase")},
        {WindowText("Field.Command", "Command class"), {}}}},
  };
  for (const auto& construction : constructions) {
    const QString title = WindowText(construction.key, construction.english);
    QAction* action = menu->addAction(title);
    action->setObjectName(QString::fromLatin1(construction.key));
    const std::string command = construction.command;
    const std::vector<Field> fields = construction.fields;
    QString plainTitle = title;
    plainTitle.remove(QLatin1Char('&')).remove(QStringLiteral("..."));
    connect(action, &QAction::triggered, this,
            [this, plainTitle, command, fields] { AskAndRun(plainTitle, command, fields); });
  }
  menu->addSeparator();
  AddCommand(*menu, QStringLiteral("Headers.ClippingHeader"),
             WindowText("Headers.ClippingHeader", "&Clipping-plane header for these modes"),
             "clippingheader");
  AddCommand(*menu, QStringLiteral("Headers.Table"), WindowText("Headers.Table", "Header &table"), "headers");
}

void FrameMenus::Refresh() {
  const auto check = [this](const QString& name, bool on) {
    if (QAction* action = Action(name)) action->setChecked(on);
  };
  check(QStringLiteral("Mode.review"), ZRKAnnotationSession::IsReviewMode());
  check(QStringLiteral("Mode.navaddin"), ZRKAnnotationSession::IsNavAddinMode());
  check(QStringLiteral("Mode.refinement"), ZRKDfuFacetServices::IsRefinementDevActive() != 0);
  const ZRKRecord* record = ZRKRecord::GetMain();
  check(QStringLiteral("Record.off"), !record);
  check(QStringLiteral("Record.capture"), record && record->IsCapture());
  check(QStringLiteral("Record.replay"), record && !record->IsCapture() && record->IsReplay());
  const ZRKFrmContext* context = ZRKFrmContext::GetContext();
  const std::string workshop = context ? context->GetWorkshopName().str() : std::string();
  for (const char* known : kWorkshops)
    check(QStringLiteral("Workshop.") + QString::fromLatin1(known), workshop == known);
  const QString workbench = context ? FromUtf8(context->GetWorkbenchName().str()) : QString();
  for (QAction* action : window_.findChildren<QAction*>())
    if (action->isCheckable() && action->objectName().startsWith(QStringLiteral("Workbench.")))
      action->setChecked(action->objectName() == QStringLiteral("Workbench.") + workbench);
}

QAction* FrameMenus::Action(const QString& name) const {
  return window_.menuBar()->findChild<QAction*>(name);
}

}  // namespace zrkframe::window
