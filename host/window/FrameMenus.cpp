/*
 * Builds the Modes, Record, Workbench and Headers menus and turns their entries into host
 * operations. An entry does not call the host itself: it wraps the call in a function and passes
 * it to act_, or passes a command line to console_. Object names such as "Mode.review" link the
 * two halves of the class, since Refresh finds the entries by them to set their check marks from
 * the host's current state. The check marks therefore mirror the host and are not a state of their
 * own.
 */
#include "FrameMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenuBar>

#include "Actions.h"
#include "FieldsDialog.h"
#include "ModuleCatalogue.h"
#include "SessionError.h"
#include "WindowTexts.h"
#include "ZRKFrmContext.h"

namespace zrkframe::window {

namespace {

// Each name serves as the end of the entry's object name, as the argument to SelectWorkshop, and
// as the value Refresh compares with the current workshop.
constexpr const char* kWorkshops[] = {"PrtWks", "TPSCapture"};

std::string Utf8(const QString& text) { return text.toStdString(); }

// A default state or value typed in a dialog, as the console reads one.
int Integer(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  // The constructions call this inside the function given to act_, so the error is thrown there
  // and not in the dialog. Blanks around the number are accepted: " 1 " gives 1.
  if (!ok) throw host::SessionError("DEFAULT must be an integer, not '" + Utf8(text) + "'");
  return value;
}

}  // namespace

// The order of the calls is the order of the menus in the bar. Refresh comes last because it looks
// for entries that must already exist.
FrameMenus::FrameMenus(QMainWindow& window, host::HostSession& session, Act act, ConsoleLine console)
    : QObject(&window),
      window_(window),
      session_(session),
      act_(std::move(act)),
      console_(std::move(console)) {
  AddModesMenu();
  AddRecordMenu();
  AddWorkbenchMenu();
  AddHeadersMenu();
  Refresh();
}

// Makes an entry that hands its operation to act_ unexecuted, so that act_ decides how it runs and
// what becomes of its result or error. The name is what Action and Refresh search for, so it
// should be unique in the menu bar.
QAction* FrameMenus::AddAction(QMenu& menu, const QString& name, const QString& text,
                               std::function<host::Effect()> action) {
  QAction* added = menu.addAction(text);
  added->setObjectName(name);
  connect(added, &QAction::triggered, this, [this, action = std::move(action)] { act_(action); });
  return added;
}

void FrameMenus::AddModesMenu() {
  QMenu* menu = window_.menuBar()->addMenu(WindowText("Menu.Modes", "&Modes"));
  // The mode word makes the object name and the key finds the text: "Mode.review" and
  // "Mode.Review" differ in case and are not interchangeable.
  const struct {
    const char* mode;
    const char* key;
    const char* english;
    host::Mode value;
  } modes[] = {{"review", "Mode.Review", "&Review mode", host::Mode::Review},
               {"navaddin", "Mode.NavAddin", "&Navigation add-in mode", host::Mode::NavAddin},
               {"refinement", "Mode.Refinement", "Refinement &development", host::Mode::Refinement}};
  for (const auto& mode : modes) {
    // Not made through AddAction, because the operation needs the new check state that the
    // triggered signal carries. The entries are in no group, so several modes can be on together.
    QAction* action = menu->addAction(WindowText(mode.key, mode.english));
    action->setObjectName(QStringLiteral("Mode.") + QString::fromLatin1(mode.mode));
    action->setCheckable(true);
    const host::Mode value = mode.value;
    connect(action, &QAction::triggered, this, [this, value](bool on) {
      act_([this, value, on] { return host::SetMode(session_, value, on); });
    });
  }
}

void FrameMenus::AddRecordMenu() {
  QMenu* menu = window_.menuBar()->addMenu(WindowText("Menu.Record", "&Record"));
  // An action group is exclusive unless told otherwise, so choosing one state unchecks the other.
  // The menu owns the group.
  auto* group = new QActionGroup(menu);
  const struct {
    const char* state;
    const char* key;
    const char* english;
    host::RecordState value;
  } states[] = {{"off", "Record.Off", "&Off", host::RecordState::Off},
                {"capture", "Record.Capture", "&Capture", host::RecordState::Capture},
                {"replay", "Record.Replay", "&Replay", host::RecordState::Replay}};
  for (const auto& state : states) {
    const host::RecordState value = state.value;
    QAction* action = AddAction(*menu, QStringLiteral("Record.") + QString::fromLatin1(state.state),
                                WindowText(state.key, state.english),
                                [this, value] { return host::SetRecord(session_, value); });
    action->setCheckable(true);
    group->addAction(action);
  }
}

void FrameMenus::AddWorkbenchMenu() {
  QMenu* menu = window_.menuBar()->addMenu(WindowText("Menu.Workbench", "&Workbench"));
  QAction* workbench = menu->addAction(WindowText("Workbench.Set", "Set the &workbench..."));
  workbench->setObjectName(QStringLiteral("Workbench.Set"));
  connect(workbench, &QAction::triggered, this, [this] {
    // Read when the entry is chosen, so the dialog starts with the workbench current at that
    // moment, or blank without a context. Cancelling or leaving the name empty changes nothing.
    const ZRKFrmContext* context = ZRKFrmContext::GetContext();
    bool ok = false;
    const QString name = QInputDialog::getText(
        &window_, WindowText("Workbench.Title", "Workbench"), WindowText("Workbench.Name", "Workbench name:"),
        QLineEdit::Normal, context ? FromUtf8(context->GetWorkbenchName().str()) : QString(), &ok);
    if (ok && !name.isEmpty()) act_([this, name] { return host::SelectWorkbench(session_, Utf8(name)); });
  });
  AddModuleWorkbenches(*menu);
  menu->addSeparator();
  auto* group = new QActionGroup(menu);
  // Another workshop leaves none of these checked.
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const char* workshop : kWorkshops) {
    // The lambda keeps only the pointer, which stays valid because it points to a string literal.
    QAction* action = AddAction(*menu, QStringLiteral("Workshop.") + QString::fromLatin1(workshop),
                                WindowText("Workshop.Item", "Workshop /p1", QString::fromLatin1(workshop)),
                                [this, workshop] { return host::SelectWorkshop(session_, workshop); });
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
    if (ok && !name.isEmpty()) act_([this, name] { return host::SelectWorkshop(session_, Utf8(name)); });
  });
}

// Shared by the header constructions: asks first and does nothing on cancel. The function passed
// on refers to the local answers, so act_ has to run it before returning.
void FrameMenus::AskAndConstruct(const QString& title, const std::vector<Field>& fields,
                                 const Construct& construct) {
  const std::optional<std::vector<QString>> answers = AskFields(&window_, title, fields);
  if (answers) act_([&] { return construct(*answers); });
}

// The workbenches the modules on the module path declare, read from their metadata when the
// window opens, none loaded for it; choosing one loads its module when needed.
void FrameMenus::AddModuleWorkbenches(QMenu& menu) {
  menu.addSeparator();
  for (const host::ListedModule& listed : host::ModulesOnPath()) {
    // Modules without metadata have no workbenches to offer, and shadowed ones are left out.
    if (!listed.metadata || listed.shadowed) continue;
    for (const std::string& workbench : listed.metadata->workbenches) {
      const QString name = FromUtf8(workbench);
      // The module's title, in its own words and language.
      const QString title = FromUtf8(host::InMessageLanguage(listed.metadata->title));
      // The text is the workbench name followed by the module's title in brackets, while the
      // object name holds the workbench name alone, which is the part Refresh compares.
      QAction* action = AddAction(menu, QStringLiteral("Workbench.") + name,
                                  name + QStringLiteral(" (") + title + QStringLiteral(")"),
                                  [this, workbench] { return host::SelectWorkbench(session_, workbench); });
      // No group is needed, since Refresh sets the mark of each of these entries separately.
      action->setCheckable(true);
    }
  }
  // The listing is the console's text.
  QAction* modules = menu.addAction(WindowText("Workbench.Modules", "List the &modules"));
  modules->setObjectName(QStringLiteral("Workbench.Modules"));
  connect(modules, &QAction::triggered, this, [this] { console_(QStringLiteral("modules")); });
}

void FrameMenus::AddHeadersMenu() {
  using host::BoundCheckKind;
  QMenu* menu = window_.menuBar()->addMenu(WindowText("Menu.Headers", "&Headers"));
  // Makes a text field that must be filled in. One label serves both uses: "Setting &key:" is
  // shown as it is, and its plain form gives the message "Setting key is needed."
  const auto text = [](const char* key, const char* english, const QString& initial = {}) {
    const QString label = WindowText(key, english);
    return Field{label, initial, FieldKind::Text, Needed(PlainLabel(label))};
  };
  // The first field of each construction, so a[0] is the new header's ID throughout. Its check
  // refuses an ID that is already listed before anything is constructed.
  const Field id{WindowText("Field.Id", "Header &ID:"), {}, FieldKind::Text, CheckNewHeaderId};
  const Field key = text("Field.Key", "Setting &key:");
  const Field initial{WindowText("Field.Default", "&Checked at first"), {}, FieldKind::State, {}};
  // Gives the construction shared by the browser and keep-display headers, which differ only in
  // kind. It expects the ID, the key and the state, in that order.
  const auto check = [this](BoundCheckKind kind) {
    return [this, kind](const std::vector<QString>& a) {
      return host::ConstructCheckHeader(session_, kind, Utf8(a[0]), Utf8(a[1]), Integer(a[2]) != 0);
    };
  };
  // Each row pairs the fields to ask for with the function that reads the answers by position.
  // Adding, removing or moving a field means changing the indexes in the same row.
  const struct {
    const char* key;
    const char* english;
    std::vector<Field> fields;
    Construct construct;
  } constructions[] = {
      {"Construct.Check", "&Browser check header...", {id, key, initial}, check(BoundCheckKind::Browser)},
      {"Construct.KeepDisplay",
       "&Keep-display check header...",
       {id, key, initial},
       check(BoundCheckKind::KeepDisplay)},
      {"Construct.PrefCheck",
       "&Preference check header...",
       {id,
        text("Field.Repository", "&Repository:"),
        key,
        {WindowText("Field.Preference", "In a &preference repository"), {}, FieldKind::Flag, {}},
        initial},
       [this](const std::vector<QString>& a) {
         // The answers follow the five fields above: a[3] is a Flag, so not empty means checked,
         // while a[4] is a State and arrives as "0" or "1", which Integer can read.
         return host::ConstructPreferenceCheckHeader(session_, Utf8(a[0]), Utf8(a[1]), Utf8(a[2]),
                                                     !a[3].isEmpty(), Integer(a[4]));
       }},
      {"Construct.NavAddin",
       "&Navigation add-in check header...",
       {id},
       [this](const std::vector<QString>& a) { return host::ConstructNavAddinHeader(session_, Utf8(a[0])); }},
      {"Construct.Header",
       "P&lain header...",
       {id, text("Field.Module", "&Module:", QStringLiteral("ZRKDfcBase")),
        text("Field.Command", "Command &class:")},
       [this](const std::vector<QString>& a) {
         return host::ConstructPlainHeader(session_, Utf8(a[0]), Utf8(a[1]), Utf8(a[2]));
       }},
  };
  for (const auto& construction : constructions) {
    const QString title = WindowText(construction.key, construction.english);
    QAction* action = menu->addAction(title);
    action->setObjectName(QString::fromLatin1(construction.key));
    // The dialog's title is the entry's text without its marks: "P&lain header..." becomes "Plain
    // header".
    QString plainTitle = title;
    plainTitle.remove(QLatin1Char('&')).remove(QStringLiteral("..."));
    // The fields and the function are copied into the connection, because the table is a local
    // that ends with this method.
    connect(action, &QAction::triggered, this,
            [this, plainTitle, fields = construction.fields, construct = construction.construct] {
              AskAndConstruct(plainTitle, fields, construct);
            });
  }
  menu->addSeparator();
  AddAction(*menu, QStringLiteral("Headers.ClippingHeader"),
            WindowText("Headers.ClippingHeader", "&Clipping-plane header for these modes"),
            [this] { return host::CreateClippingHeader(session_); });
  QAction* table = menu->addAction(WindowText("Headers.Table", "Header &table"));
  table->setObjectName(QStringLiteral("Headers.Table"));
  connect(table, &QAction::triggered, this, [this] { console_(QStringLiteral("headers")); });
}

// Qt flips the mark of a checkable entry on the click itself, before the operation has run.
// Setting the marks from the host's state puts a mark back when the operation failed or changed
// nothing.
void FrameMenus::Refresh() {
  const auto check = [this](const QString& name, bool on) {
    // setChecked does not emit triggered, so updating the marks does not run the entries'
    // operations again. A name without an entry is passed over.
    if (QAction* action = Action(name)) action->setChecked(on);
  };
  const host::Modes modes = host::CurrentModes();
  check(QStringLiteral("Mode.review"), modes.review);
  check(QStringLiteral("Mode.navaddin"), modes.navAddin);
  check(QStringLiteral("Mode.refinement"), modes.refinement);
  const std::string record = host::CurrentRecordState();
  check(QStringLiteral("Record.off"), record == "off");
  check(QStringLiteral("Record.capture"), record == "capture");
  check(QStringLiteral("Record.replay"), record == "replay");
  const ZRKFrmContext* context = ZRKFrmContext::GetContext();
  // Without a context the workshop is empty and matches neither known name, so both entries end up
  // unchecked.
  const std::string workshop = context ? context->GetWorkshopName().str() : std::string();
  for (const char* known : kWorkshops)
    check(QStringLiteral("Workshop.") + QString::fromLatin1(known), workshop == known);
  const QString workbench = context ? FromUtf8(context->GetWorkbenchName().str()) : QString();
  // The workbench names come from the modules and are not known here, so the entries are found by
  // prefix. Asking for checkable ones leaves out the dialog and listing entries, which share the
  // prefix.
  for (QAction* action : window_.findChildren<QAction*>())
    if (action->isCheckable() && action->objectName().startsWith(QStringLiteral("Workbench.")))
      action->setChecked(action->objectName() == QStringLiteral("Workbench.") + workbench);
}

QAction* FrameMenus::Action(const QString& name) const {
  // Refresh asks after every action: each is looked for once.
  QPointer<QAction>& found = actions_[name];
  // The QPointer turns null when its action is deleted, so the next request searches again instead
  // of using a dead pointer. A name that was not found is also searched for again each time, and
  // gives null until such an entry exists.
  if (!found) found = window_.menuBar()->findChild<QAction*>(name);
  return found;
}

}  // namespace zrkframe::window
