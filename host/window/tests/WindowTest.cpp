// zrkframe-window as a user drives it: its buttons, contextual menus, mode menus and console dock
// in this process, on the offscreen platform; the program itself as a child process for its
// screenshots and its start without a display.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <filesystem>
#include <memory>
#include <optional>

#include "AnnotationBrowser.h"
#include "ConsoleDock.h"
#include "ConsoleInput.h"
#include "FrameMenus.h"
#include "HeaderToolbar.h"
#include "HostSession.h"
#include "LogDock.h"
#include "MainWindow.h"
#include "ObjectState.h"
#include "TemporaryFolder.h"
#include "WindowTestBase.h"
#include "ZRKCommandHeader.h"
#include "ZRKFrame.h"
#include "ZRKSampleAnnotatedPart.h"
#include "ZRKSettingRepository.h"
#include "ZRKTPSHeader.h"

using namespace zrkframe;
using window::AnnotationBrowser;
using window::MainWindow;

namespace {

// Compares what the window does on clicks, right clicks, arrow keys and console lines with the
// buttons, menus, log text and stored settings that should result. The fixture opens a window on a
// fresh settings folder before each case and closes it before the folder is removed; a case that
// hands the folder to the window program closes the window first. The helpers turn a menu into
// lines of text that can be compared at once, and run a program to its end with its status and
// output. Cases with a _data slot run once for each of its rows.
QString Settings(const zrksupport::TemporaryFolder& folder) { return QString::fromStdString(folder.Path()); }

// What a menu shows, one line per item: "separator NAME", "submenu NAME TITLE", then the
// submenu's items indented, and "entry ID" for a header's entry.
QStringList Items(const QMenu& menu, const QString& indent = {}) {
  QStringList items;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      items << indent + "separator " + action->objectName();
    } else if (QMenu* submenu = action->menu()) {
      items << indent + "submenu " + submenu->objectName() + " " + submenu->title();
      // Each level adds two spaces, so an entry of a submenu in the top menu reads "  entry ID".
      items << Items(*submenu, indent + "  ");
    } else {
      items << indent + "entry " + action->objectName();
    }
  }
  return items;
}

// Gives the first submenu, or null if the menu has none, which callers check before they use it.
QMenu* Submenu(const QMenu& menu) {
  for (QAction* action : menu.actions())
    if (action->menu()) return action->menu();
  return nullptr;
}

// exitCode is -1 when the program crashed or did not finish, so it cannot be taken for one of the
// statuses 0, 1 and 2 that the tests expect.
struct Run {
  int exitCode;
  QString out;
  QString err;
};

// Blocks until the program ends, without running this process's event loop: what the child changed
// reaches an open window later. With merged set, the error text arrives in out and err stays
// empty.
Run RunProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               bool merged = false) {
  QProcess process;
  process.setProcessEnvironment(environment);
  if (merged) process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  // A program that could not be started ends up here too, since there is then nothing to wait for.
  if (!process.waitForFinished(60000)) return {-1, {}, QStringLiteral("did not finish")};
  // After a crash the process's exit code means nothing, so it is replaced.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

// Open, Close, Window, settings_ and session_ come from WindowTestBase; this class adds the ways
// to press, right-click and read back.
class WindowTest : public WindowTestBase {
  Q_OBJECT

 private:
  // Null while the header has no action, which is also the case for an entry of the overflow menu
  // that has not been opened.
  QAction* Button(const char* id) { return Window().Toolbar().ActionOf(id); }
  // What a frame started after the window closed reads of key in "ZRKTPSCheckHdr"; -1 for none.
  int SavedAfterClosing(const char* key) {
    // Closed first, so that the value read below comes from what was saved and not from the
    // window's memory.
    Close();
    ZRKFrame fresh(settings_->Path());
    int stored = -1;
    ZRKSettingRepository::GetRepository("ZRKTPSCheckHdr", 0, ZRKSettingReadWrite, nullptr)
        ->ReadSetting(key, &stored, 1);
    return stored;
  }
  // Clicks the widget as a mouse would, so it works for headers that have a tool button in the
  // toolbar, not for entries of its menu. A failed check leaves Press but not the calling test.
  void Press(const char* id) {
    QAction* action = Button(id);
    QVERIFY2(action, id);
    auto* button = qobject_cast<QToolButton*>(Window().Toolbar().widgetForAction(action));
    QVERIFY2(button, id);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Returns the menu the click opened, or null if the object has no row in the browser.
  QMenu* RightClick(const char* object) {
    AnnotationBrowser& browser = Window().Browser();
    QTreeWidgetItem* item = browser.ItemOf(object);
    if (!item) return nullptr;
    // The centre of the row in the viewport's coordinates; the event carries the same point in
    // screen coordinates as well.
    const QPoint at = browser.visualItemRect(item).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, browser.viewport()->mapToGlobal(at));
    // sendEvent delivers at once and returns after the handler, so the menu can be asked for
    // without waiting.
    QApplication::sendEvent(browser.viewport(), &event);
    return Window().OpenMenu();
  }

 private slots:
  void init() {
    settings_ = std::make_unique<zrksupport::TemporaryFolder>("zrkframe-window-test");
    // An empty path means the folder could not be made, and Failure says why.
    QVERIFY2(!settings_->Path().empty(), settings_->Failure().c_str());
    Open();
  }
  void cleanup() {
    // The window still works in the folder while it closes, so the folder is removed after it.
    Close();
    settings_.reset();
  }

  void aCheckButtonWritesAndSavesItsKeyAndTheOtherBoundButtonFollows() {
    QVERIFY(Window().RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    // A second header of another class on the same key, so that one stored value has two buttons
    // to keep in step.
    QVERIFY(Window().RunConsoleLine("keepdisplay ZRKTPSKeepNamesHdr ShowNames 0"));
    QAction* clicked = Button("ZRKTPSShowNamesHdr");
    QAction* follower = Button("ZRKTPSKeepNamesHdr");
    QVERIFY(clicked && follower);
    QVERIFY(clicked->isCheckable() && follower->isCheckable());
    QVERIFY(!clicked->isChecked() && !follower->isChecked());
    // A header without texts shows its ID; one with texts its title and icon.
    QCOMPARE(clicked->text(), QStringLiteral("ZRKTPSShowNamesHdr"));
    QCOMPARE(Button("ZRKTPSCmdHideAllHdr")->text(), QStringLiteral("Hide all"));
    QVERIFY(!Button("ZRKTPSCmdHideAllHdr")->icon().isNull());
    QVERIFY(!Button("ZRKTPSCmdHideAllHdr")->isCheckable());

    Press("ZRKTPSShowNamesHdr");
    QVERIFY(clicked->isChecked());
    QVERIFY(follower->isChecked());
    // The default 0 of the check command is not stored by constructing the header, so the first
    // click finds the key unset.
    QVERIFY(Window().Log().Text().contains("setting written: ZRKTPSCheckHdr ShowNames = 1 (was unset)"));

    // A write no window action made reaches both buttons through the header state event.
    const int off = 0;
    // Writes to the repository directly, past the toolbar and the console.
    ZRKSettingRepository::GetRepository("ZRKTPSCheckHdr", 0, ZRKSettingReadWrite, nullptr)
        ->WriteSetting("ShowNames", &off, 1, 0);
    QVERIFY(!clicked->isChecked());
    QVERIFY(!follower->isChecked());
    // Pressed from the other side this time: the button that followed before now leads.
    Press("ZRKTPSKeepNamesHdr");
    QVERIFY(clicked->isChecked() && follower->isChecked());

    QCOMPARE(SavedAfterClosing("ShowNames"), 1);
  }

  void theToolbarAddsTheButtonsOfNewHeadersAndShowsTheNewestUnderEachId() {
    // The window starts with buttons of its own, so the counts below are relative to them.
    const qsizetype before = Window().Toolbar().actions().size();
    QVERIFY(Window().RunConsoleLine("check ZRKTPSFirstHdr First 0"));
    QAction* first = Button("ZRKTPSFirstHdr");
    QVERIFY(first);
    QAction* kept = Window().Toolbar().actions().front();
    QVERIFY(Window().RunConsoleLine("check ZRKTPSSecondHdr Second 1"));
    QList<QAction*> actions = Window().Toolbar().actions();
    QCOMPARE(actions.size(), before + 2);
    QCOMPARE(actions.back(), Button("ZRKTPSSecondHdr"));
    // Its default is 1, so the button is checked although nothing has been stored for Second.
    QVERIFY(Button("ZRKTPSSecondHdr")->isChecked());
    // Adding a header leaves the other buttons as they were.
    QCOMPARE(Button("ZRKTPSFirstHdr"), first);
    QCOMPARE(actions.front(), kept);

    // A header under an ID that has a button takes the button over.
    QVERIFY(Window().RunConsoleLine("check ZRKTPSFirstHdr Third 1"));
    actions = Window().Toolbar().actions();
    QCOMPARE(actions.size(), before + 2);
    QAction* shadowing = Button("ZRKTPSFirstHdr");
    QVERIFY(shadowing);
    // Looking the ID up gives the newest header under it, and the button must belong to that one.
    QCOMPARE(Window().Toolbar().HeaderOf(shadowing),
             ZRKCommandHeader::GetHeaderFromList("ZRKTPSFirstHdr", 0));
    QVERIFY(shadowing->isChecked());
    // Counts the actions by name: were the older header's button still there beside the new one,
    // this would give 2.
    int named = 0;
    for (const QAction* action : actions) named += action->objectName() == "ZRKTPSFirstHdr" ? 1 : 0;
    QCOMPARE(named, 1);
    // The key in the log tells which header was clicked: the new one goes from its default 1 to
    // Third = 0, the old one would have written First.
    Press("ZRKTPSFirstHdr");
    QVERIFY(Window().Log().Text().contains("setting written: ZRKTPSCheckHdr Third = 0"));
  }

  // Beyond the first 200 buttons the headers are entries of a menu, made only when it opens.
  void theButtonsBeyondARowAreAMenuMadeWhenItOpens() {
    const qsizetype before = Window().Toolbar().actions().size();
    // Both %1 are replaced by the same number, which gives ZRKTPSManyHdr0 with Many0 up to
    // ZRKTPSManyHdr209 with Many209.
    for (int i = 0; i < 210; ++i)
      QVERIFY(Window().RunConsoleLine(QString("check ZRKTPSManyHdr%1 Many%1 0").arg(i)));
    QMenu* more = Window().Toolbar().findChild<QMenu*>("HeaderToolbar.More");
    QVERIFY(more);
    // The 200 buttons of the row and one more for the menu.
    QCOMPARE(Window().Toolbar().actions().size(), 201);
    // What does not fit: if the window started with 10 buttons, 190 of the new ones would still
    // find a place and 210 - 190 = 20 would go to the menu.
    const int beyond = 210 - (200 - static_cast<int>(before));
    QVERIFY(!Button("ZRKTPSManyHdr209"));
    // popup returns at once, unlike exec, so the test can go on and look at the open menu.
    more->popup(QPoint(0, 0));
    QTRY_COMPARE(more->actions().size(), beyond);
    QAction* last = Button("ZRKTPSManyHdr209");
    QVERIFY(last);
    // Triggered as an action, because an entry of the menu has no tool button for Press to click.
    last->trigger();
    QVERIFY(Window().Log().Text().contains("click ZRKTPSManyHdr209 (ZRKTPSBrowserCheckHeader)"));
    QVERIFY(last->isChecked());
    more->close();
  }

  void aClickSavedByAnotherProcessReachesTheButtons() {
    // Both processes construct the same header: the other one needs it in order to click it, this
    // one in order to show the change.
    const char* construct = "check ZRKTPSShowNamesHdr ShowNames 0";
    QVERIFY(Window().RunConsoleLine(construct));
    QAction* button = Button("ZRKTPSShowNamesHdr");
    QVERIFY(button && !button->isChecked());
    // The header starts at 0 in both, so the other process's click saves 1 to the shared folder.
    const Run other = RunProgram(
        ZRKFRAME_PATH,
        {"--settings", Settings(*settings_), "-c", QString(construct) + "; click ZRKTPSShowNamesHdr"},
        QProcessEnvironment::systemEnvironment());
    QVERIFY2(other.exitCode == 0, qPrintable(other.err));
    // The change arrives through the frame's change descriptor, whenever the event loop runs.
    QTRY_VERIFY(button->isChecked());
    QVERIFY(Window().Log().Text().contains("saved by another process: ZRKTPSCheckHdr"));
  }

  // Each row gives the dialog's contents and the line the console would report for the same
  // header; the ticked box or the default decides between checked and unchecked.
  void theHeadersMenuConstructsWhatTheConsoleConstructs_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("texts");  // the dialog's text fields, in order
    QTest::addColumn<QList<bool>>("boxes");  // its check boxes, in order
    QTest::addColumn<QString>("constructed");
    QTest::newRow("check") << "Construct.Check" << QStringList{"ZRKTPSDialogHdr", "Dialog key"}
                           << QList<bool>{true}
                           << "constructed ZRKTPSBrowserCheckHeader ZRKTPSDialogHdr: checked";
    QTest::newRow("keepdisplay") << "Construct.KeepDisplay" << QStringList{"ZRKTPSDialogHdr", "Keep"}
                                 << QList<bool>{false}
                                 << "constructed ZRKTPSKeepDisplayCheckHeader ZRKTPSDialogHdr: unchecked";
    // The first of the two boxes is ticked and the header still starts unchecked, so a change in
    // the order of the boxes would show here.
    QTest::newRow("prefcheck") << "Construct.PrefCheck"
                               << QStringList{"ZRKTPSDialogHdr", "ZRKTPSPrefs", "Glow"}
                               << QList<bool>{true, false}
                               << "constructed ZRKDfuHeaderCheckPreference ZRKTPSDialogHdr: unchecked";
    QTest::newRow("navaddin") << "Construct.NavAddin" << QStringList{"ZRKTPSDialogHdr"} << QList<bool>{}
                              << "constructed ZRKTPSNavAddinCheckHeader ZRKTPSDialogHdr: unchecked";
    QTest::newRow("header") << "Construct.Header"
                            << QStringList{"ZRKTPSDialogHdr", "ZRKDfcBase", "ZRKTPSCmdShow"} << QList<bool>{}
                            << "constructed ZRKTPSHeader ZRKTPSDialogHdr: command ready";
  }

  void theHeadersMenuConstructsWhatTheConsoleConstructs() {
    QFETCH(QString, action);
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, boxes);
    QFETCH(QString, constructed);
    bool filled = false;
    // Queued before the action is triggered, because the trigger does not return until the dialog
    // closes: the timer fires inside the dialog's own event loop. The locals captured by reference
    // are still alive then.
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // With no dialog open, filled stays false and the test fails after the trigger returns.
      if (!dialog) return;
      const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
      const QList<QCheckBox*> checks = dialog->findChildren<QCheckBox*>();
      // A dialog with other fields than expected is closed as well, since leaving it open would
      // keep the trigger below from returning.
      if (fields.size() != texts.size() || checks.size() != boxes.size()) return dialog->reject();
      for (qsizetype i = 0; i < fields.size(); ++i) fields[i]->setText(texts[i]);
      for (qsizetype i = 0; i < checks.size(); ++i) checks[i]->setChecked(boxes[i]);
      // Set just before accepting, so it proves that the dialog appeared and had the expected
      // fields.
      filled = true;
      dialog->accept();
    });
    Window().Menus().Action(action)->trigger();
    QVERIFY(filled);
    QVERIFY2(Window().Log().Text().contains(constructed), qPrintable(Window().Log().Text()));
    QVERIFY(Button("ZRKTPSDialogHdr"));
  }

  void aRightClickShowsTheFilledMenuAndAnEntryClicksItsHeader_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("refinement");
    QTest::addColumn<QStringList>("entries");
    const QString sep = "separator AnnotSetDisplaySep";
    const QString sub = "submenu AnnotSetDisplay Annotation Set Display";
    // Builds the expected lines in the form Items gives them: the separator, the submenu with its
    // title, then the IDs indented by two spaces.
    const auto entries = [&](std::initializer_list<const char*> ids) {
      QStringList items{sep, sub};
      for (const char* id : ids) items << QStringLiteral("  entry ") + id;
      return items;
    };
    // The first ID depends on the object's set: Disable where its display is on, Enable where it
    // is off. Refinement mode takes away the hide all, show all and show entries and keeps the
    // rest.
    QTest::newRow("set") << "Front annotations" << false
                         << entries({"ZRKTPSDisableDisplayHdr", "ZRKTPSCmdHideAllHdr", "ZRKTPSCmdShowAllHdr",
                                     "ZRKTPSCmdShowHdr", "ZRKTPSSetVisuHdr"});
    QTest::newRow("set, refinement") << "Front annotations" << true
                                     << entries({"ZRKTPSDisableDisplayHdr", "ZRKTPSSetVisuHdr"});
    // A capture has an entry of its own, ZRKTPSDisplayCaptureHdr, which stays in refinement mode.
    QTest::newRow("capture") << "Rear capture" << false
                             << entries({"ZRKTPSEnableDisplayHdr", "ZRKTPSCmdHideAllHdr",
                                         "ZRKTPSCmdShowAllHdr", "ZRKTPSCmdShowHdr", "ZRKTPSDisplayCaptureHdr",
                                         "ZRKTPSSetVisuHdr"});
    QTest::newRow("capture, refinement")
        << "Rear capture" << true
        << entries({"ZRKTPSEnableDisplayHdr", "ZRKTPSDisplayCaptureHdr", "ZRKTPSSetVisuHdr"});
    // A view likewise has ZRKTPSDisplayLightViewHdr; the sets and annotations have neither.
    QTest::newRow("view") << "Front view" << false
                          << entries({"ZRKTPSDisableDisplayHdr", "ZRKTPSCmdHideAllHdr", "ZRKTPSCmdShowAllHdr",
                                      "ZRKTPSCmdShowHdr", "ZRKTPSDisplayLightViewHdr", "ZRKTPSSetVisuHdr"});
    QTest::newRow("view, refinement")
        << "Front view" << true
        << entries({"ZRKTPSDisableDisplayHdr", "ZRKTPSDisplayLightViewHdr", "ZRKTPSSetVisuHdr"});
    QTest::newRow("annotation") << "Hole 12H7" << false
                                << entries({"ZRKTPSEnableDisplayHdr", "ZRKTPSCmdHideAllHdr",
                                            "ZRKTPSCmdShowAllHdr", "ZRKTPSCmdShowHdr", "ZRKTPSSetVisuHdr"});
    QTest::newRow("annotation, refinement")
        << "Hole 12H7" << true << entries({"ZRKTPSEnableDisplayHdr", "ZRKTPSSetVisuHdr"});
  }

  void aRightClickShowsTheFilledMenuAndAnEntryClicksItsHeader() {
    QFETCH(QString, object);
    QFETCH(bool, refinement);
    QFETCH(QStringList, entries);
    // Outside review mode the module adds nothing, and the menu says so.
    QMenu* empty = RightClick(object.toUtf8().constData());
    QVERIFY(empty);
    QCOMPARE(Items(*empty), QStringList{"entry Menu.Empty"});

    // The menu is filled when it is opened, so the mode has to be switched before the next right
    // click.
    Window().Menus().Action("Mode.review")->trigger();
    if (refinement) QVERIFY(Window().RunConsoleLine("mode refinement on"));
    // The user picks the object first: the display commands act on the current object's set.
    AnnotationBrowser& browser = Window().Browser();
    QTreeWidgetItem* item = browser.ItemOf(object.toStdString());
    QVERIFY(item);
    // A left click at the middle of the row, the same point RightClick uses.
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.visualItemRect(item).center());
    QVERIFY(Window().Log().Text().contains("current object: " + object));
    QMenu* menu = RightClick(object.toUtf8().constData());
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    QCOMPARE(Items(*menu), entries);

    // The first entry is the set's display toggle: choosing it clicks that header.
    QMenu* submenu = Submenu(*menu);
    QVERIFY(submenu);
    QAction* toggle = submenu->actions().first();
    // The state is read from the entry offered: a menu that offers to disable the display belongs
    // to a set whose display is on.
    const bool wasEnabled = toggle->objectName() == "ZRKTPSDisableDisplayHdr";
    QVERIFY(toggle->isEnabled());
    toggle->trigger();
    QVERIFY(Window().Log().Text().contains("click " + toggle->objectName() + " (ZRKTPSBasicBrowserHeaders)"));
    QVERIFY(Window().Log().Text().contains("command started: ZRKTPSCmd" +
                                           QString(wasEnabled ? "Disable" : "Enable") + "Display"));
    // The browser shows the set's new state at once, and the next menu offers the opposite.
    QMenu* again = RightClick(object.toUtf8().constData());
    QVERIFY(again && Submenu(*again));
    QCOMPARE(Submenu(*again)->actions().first()->objectName(),
             QString(wasEnabled ? "ZRKTPSEnableDisplayHdr" : "ZRKTPSDisableDisplayHdr"));
  }

  // The entry chosen acts on the row right-clicked, not on the object that was current before.
  void aRightClickedRowsEntryActsOnThatRow() {
    Window().Menus().Action("Mode.review")->trigger();
    const ZRKSampleAnnotatedPart& part = session_->Part();
    // The starting state matters: with the display already enabled, the entry below would be the
    // opposite one and the test would show nothing.
    QCOMPARE(QString::fromStdString(host::ObjectState(*part.Find("Rear annotations"))),
             QString("display disabled"));
    QMenu* menu = RightClick("Rear annotations");
    QVERIFY(menu && Submenu(*menu));
    // The right click alone has made the row's object current, before an entry is chosen.
    QCOMPARE(host::CurrentObject(), part.Find("Rear annotations"));
    QAction* enable = Submenu(*menu)->findChild<QAction*>("ZRKTPSEnableDisplayHdr");
    QVERIFY(enable);
    enable->trigger();
    // This is the deciding check. Front annotations was enabled already, so an entry acting on the
    // former object would have left both sets as they were.
    QCOMPARE(QString::fromStdString(host::ObjectState(*part.Find("Rear annotations"))),
             QString("display enabled"));
    QCOMPARE(QString::fromStdString(host::ObjectState(*part.Find("Front annotations"))),
             QString("display enabled"));
    // Column 2 of the browser shows the same text that ObjectState gives.
    QCOMPARE(Window().Browser().ItemOf("Rear annotations")->text(2), QString("display enabled"));
    const QString log = Window().Log().Text();
    // The order of the lines is part of the check: the object clicked on is reported before the
    // command that acts on it.
    QVERIFY2(
        log.contains(
            "click ZRKTPSEnableDisplayHdr (ZRKTPSBasicBrowserHeaders)\n  current object: Rear annotations\n"
            "  command started: ZRKTPSCmdEnableDisplay"),
        qPrintable(log));
  }

  // The highlight the arrow keys move is the editor's current object, and stays where it went.
  void theArrowKeysMakeTheHighlightedObjectCurrent() {
    AnnotationBrowser& browser = Window().Browser();
    const ZRKSampleAnnotatedPart& part = session_->Part();
    browser.setFocus();
    QCOMPARE(browser.currentItem(), browser.ItemOf("Front capture"));
    QTest::keyClick(browser.viewport(), Qt::Key_Down);
    QTreeWidgetItem* below = browser.currentItem();
    QVERIFY(below && below != browser.ItemOf("Front capture"));
    // The name is taken from the item's data and not from its text, and it is the key under which
    // the part finds the object.
    const std::string name = below->data(0, Qt::UserRole).toString().toStdString();
    QCOMPARE(host::CurrentObject(), part.Find(name));
    // One step down and one up must lead back to the object the window started with.
    QTest::keyClick(browser.viewport(), Qt::Key_Up);
    QCOMPARE(host::CurrentObject(), part.Find("Front capture"));
    // A later action leaves the highlight on the current object.
    Press("ZRKTPSCmdShowHdr");
    QCOMPARE(browser.currentItem(), browser.ItemOf("Front capture"));
    // Bold marks the current object, apart from the highlight that the line above checks.
    QVERIFY(browser.currentItem()->font(0).bold());
  }

  // While a click's save waits for the lock another process holds, timers still fire and the
  // window paints; the save lands once the lock is free.
  void aClickWaitingForAHeldLockLeavesTheEventLoopRunning() {
    QVERIFY(Window().RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    const std::string folder = settings_->Path() + "/settings";
    // Nothing has been saved yet, so the folder may not exist and the lock file could not be
    // created in it.
    std::filesystem::create_directories(folder);
    const std::string lock = folder + "/ZRKTPSCheckHdr.zrkset.lock";
    int held = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
    QVERIFY(held >= 0);
    // An flock lock belongs to the open file description, so it also holds off another open of the
    // same file within this process: no second process is needed.
    QCOMPARE(::flock(held, LOCK_EX), 0);
    bool firedWhileBusy = false;
    // The timer can fire during Press only if the event loop runs while the save waits. It notes
    // that the window was busy and then frees the lock by closing the descriptor, which lets the
    // save go on.
    QTimer::singleShot(200, this, [&] {
      firedWhileBusy = Window().Busy();
      ::close(held);
      // Marks the descriptor as closed, so that it is not closed a second time after Press.
      held = -1;
    });
    Press("ZRKTPSShowNamesHdr");
    if (held >= 0) ::close(held);
    QVERIFY(firedWhileBusy);
    // By the time the click returns the wait is over and the save has been made, which the log
    // confirms.
    QVERIFY(!Window().Busy());
    QVERIFY2(Window().Log().Text().contains("saved: ZRKTPSCheckHdr"), qPrintable(Window().Log().Text()));
    QVERIFY(Button("ZRKTPSShowNamesHdr")->isChecked());
  }

  // A save that failed is made at quit once the path is fixed; one that still fails is named.
  void aFailedSaveIsSavedAtQuitOnceItCanBe() {
    QVERIFY(Window().RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    const std::string folder = settings_->Path() + "/settings";
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/ZRKTPSCheckHdr.zrkset";
    // A FIFO stands where the lock file belongs, so the save cannot take its lock and fails.
    QCOMPARE(::mkfifo((file + ".lock").c_str(), 0644), 0);
    Press("ZRKTPSShowNamesHdr");
    QVERIFY2(Window().Log().Text().contains("kept in memory, saved again at quit"),
             qPrintable(Window().Log().Text()));
    // The failed save has written nothing; the clicked value exists in the window's memory alone.
    QVERIFY(!std::filesystem::exists(file));
    // Tries the pending save again and returns one text for each file that still fails, beginning
    // with the file's path.
    const QStringList stillFailing = Window().SaveBeforeQuitting();
    QCOMPARE(stillFailing.size(), 1);
    QVERIFY2(stillFailing.front().startsWith(QString::fromStdString(file + ": ")),
             qPrintable(stillFailing.front()));

    std::filesystem::remove(file + ".lock");
    // With the FIFO gone the same call succeeds, and its empty list means nothing is left unsaved.
    QCOMPARE(Window().SaveBeforeQuitting(), QStringList());
    QCOMPARE(SavedAfterClosing("ShowNames"), 1);
  }

  // The flags change where the header is available: 0x004 takes it away in review mode, 0x100
  // takes it away outside it, and neither 0 nor 0x080 has an effect in these two states.
  void switchingReviewModeEnablesTheButtonsTheHeadersAvailabilitySays_data() {
    QTest::addColumn<uint>("flags");
    QTest::addColumn<bool>("outsideReview");
    QTest::addColumn<bool>("inReview");
    QTest::newRow("no flag") << 0u << true << true;
    QTest::newRow("without modes 8 and 16") << 0x004u << true << false;
    QTest::newRow("without mode 32") << 0x100u << false << true;
    QTest::newRow("with mode 4") << 0x080u << true << true;
  }

  void switchingReviewModeEnablesTheButtonsTheHeadersAvailabilitySays() {
    QFETCH(uint, flags);
    QFETCH(bool, outsideReview);
    QFETCH(bool, inReview);
    // Made directly with the row's flags; the console line after it gives the toolbar the occasion
    // to take up the new header.
    new ZRKTPSHeader("ZRKTPSMeasureHdr", "ZRKDfcBase", "ZRKTPSCmdShow", nullptr, flags);
    QVERIFY(Window().RunConsoleLine("headers"));
    QAction* button = Button("ZRKTPSMeasureHdr");
    QVERIFY(button);
    QCOMPARE(button->isEnabled(), outsideReview);

    QAction* review = Window().Menus().Action("Mode.review");
    review->trigger();
    QVERIFY(review->isChecked());
    QCOMPARE(button->isEnabled(), inReview);
    // The window's own button stays enabled in review mode, so the switch affects the headers by
    // their flags and not the toolbar as a whole.
    QVERIFY(Button("ZRKTPSCmdHideAllHdr")->isEnabled());

    // The console switches it back, and the menu shows it.
    QVERIFY(Window().RunConsoleLine("mode review off"));
    QVERIFY(!review->isChecked());
    QCOMPARE(button->isEnabled(), outsideReview);
  }

  void theNavigationAddInButtonMakesTheAddInsHeadersAvailableAndThenNot() {
    // Unavailable where the window works outside the annotation modes until the add-in says.
    new ZRKTPSHeader("ZRKTPSNavAddinMeasureHdr", "ZRKDfcBase", "ZRKTPSCmdShow", nullptr, 0x104);
    QVERIFY(Window().RunConsoleLine("navaddin NavAddinCheck"));
    QAction* addIn = Button("NavAddinCheck");
    QAction* measure = Button("ZRKTPSNavAddinMeasureHdr");
    QVERIFY(addIn && measure);
    // Constructing the add-in's header is not enough: its button starts unchecked and the other
    // header stays unavailable until it is pressed.
    QVERIFY(!measure->isEnabled());

    Press("NavAddinCheck");
    QVERIFY(addIn->isChecked());
    QVERIFY(measure->isEnabled());
    QVERIFY(Window().Log().Text().contains("navigation add-in: headers made available"));
    // The second press must undo the first, or the header would stay available with the add-in
    // switched off.
    Press("NavAddinCheck");
    QVERIFY(!addIn->isChecked());
    QVERIFY(!measure->isEnabled());
  }

  void theLogDockShowsEachClicksReportAndTheFramesErrors() {
    // The command class does not exist, yet the header can be constructed: the error appears when
    // the click looks for the class.
    QVERIFY(Window().RunConsoleLine("header ZRKTPSBrokenHdr ZRKDfcBase ZRKTPSCmdNoSuch"));
    Press("ZRKTPSBrokenHdr");
    const QString log = Window().Log().Text();
    QVERIFY2(log.contains("click ZRKTPSBrokenHdr (ZRKTPSHeader)\n  no command started"), qPrintable(log));
    QVERIFY2(log.contains(
                 "error: ZRKCommandHeader: header \"ZRKTPSBrokenHdr\": no command class \"ZRKTPSCmdNoSuch\""),
             qPrintable(log));
    // An error is shown once, however many actions follow.
    Press("ZRKTPSCmdShowHdr");
    QCOMPARE(Window().Log().Text().count("no command class"), 1);
  }

  // The Workbench menu offers the workbenches of the modules on the module path, from their
  // metadata; choosing one loads its module and shows the buttons it built, choosing another
  // takes them away again.
  void theWorkbenchMenuMakesAModulesWorkbenchCurrentAndAnotherRetiresIt() {
    // The entry is there before the module has been loaded, as its name and title come from the
    // metadata.
    QAction* workbench = Window().Menus().Action("Workbench.ZRKHostTestWorkbench");
    QVERIFY(workbench);
    QVERIFY2(workbench->text().contains("Counting module"), qPrintable(workbench->text()));
    workbench->trigger();
    QVERIFY(workbench->isChecked());
    QVERIFY(Button("ZRKHostTestCountHdr"));
    // Switched from the console, so the menu's check mark has to follow a change it did not make.
    QVERIFY(Window().RunConsoleLine("workbench ZRKTPSWorkbench"));
    QVERIFY(!workbench->isChecked());
    QVERIFY(!Button("ZRKHostTestCountHdr"));
    // Unloaded last, when its workbench is no longer current and its button is gone.
    QVERIFY(Window().RunConsoleLine("unload ZRKHostTestModule"));
  }

  void aCommandTypedInTheConsoleDockGivesZrkframesOutput() {
    // A session that touches the object list, a mode, a menu, clicks and settings, and ends with
    // two commands that fail: an unknown header and an unknown command.
    const QStringList commands{"objects",
                               "mode review on",
                               "menu Rear capture",
                               "select Rear capture",
                               "click ZRKTPSCmdHideAllHdr",
                               "check ZRKTPSShowNamesHdr ShowNames 0",
                               "click ZRKTPSShowNamesHdr",
                               "settings ZRKTPSCheckHdr",
                               "click NoSuchHdr",
                               "frobnicate"};
    QLineEdit* input = Window().Console().Input();
    QString shown;
    for (const QString& command : commands) {
      QTest::keyClicks(input, command);
      QTest::keyClick(input, Qt::Key_Return);
    }
    // The transcript also holds the prompt with each typed command; those lines are dropped, since
    // zrkframe run with -c has no such echo.
    for (const QString& line : Window().Console().Transcript().split('\n'))
      if (!line.startsWith("zrkframe> ")) shown += line + '\n';

    // The console's error lines come last: zrkframe's standard error holds them apart.
    QStringList errors;
    for (const QString& line : QString(shown).split('\n'))
      if (line.startsWith("zrkframe: ")) errors << line;
    // The multiline option lets ^ match at the start of each line, so the error lines just
    // collected are taken out wherever they stand.
    shown.remove(QRegularExpression("^zrkframe: [^\n]*\n", QRegularExpression::MultilineOption));

    // A folder of its own, so that zrkframe also starts with nothing stored and does not see the
    // ShowNames the window has just saved.
    const zrksupport::TemporaryFolder otherSettings("zrkframe-window-test-console");
    const Run console =
        RunProgram(ZRKFRAME_PATH, {"--settings", Settings(otherSettings), "-c", commands.join("; ")},
                   QProcessEnvironment::systemEnvironment());
    // The two failing commands at the end make the status 1, though the others succeed.
    QCOMPARE(console.exitCode, 1);
    QString expected = console.out;
    // The two runs differ in their settings folder, so its path is replaced before the texts are
    // compared.
    expected.replace(Settings(otherSettings), Settings(*settings_));
    // What the commands of ZRKDfcBase print themselves goes to the window's standard output, which
    // the window leaves alone: the dock shows what the console wrote.
    expected.remove(QRegularExpression("^  ZRKTPSCmd\\w+: [^\n]*\n", QRegularExpression::MultilineOption));
    // Compared as lists of lines, so that a failure points to the line that differs.
    QCOMPARE(shown.split('\n'), expected.split('\n'));
    // The dock's lines have no place; -c names each command's.
    QStringList expectedErrors;
    // Removes the place from the message: "zrkframe: -c:9: text" becomes "zrkframe: text".
    for (QString line : console.err.split('\n'))
      if (line.startsWith("zrkframe: "))
        expectedErrors << line.replace(QRegularExpression("^zrkframe: -c:\\d+: "), "zrkframe: ");
    QCOMPARE(errors, expectedErrors);
    QCOMPARE(errors.size(), 2);
  }

  void theWindowsTextsAreFrenchWithAFrenchLanguage() {
    // The language is taken when the window opens, so the variable has to be set between closing
    // and opening.
    Close();
    qputenv("LANG", "fr_FR.UTF-8");
    Open();
    // Removed as soon as the window is made, before a check can fail and leave French texts to the
    // cases that follow.
    qunsetenv("LANG");
    QCOMPARE(Window().Menus().Action("Mode.review")->text(), QStringLiteral("Mode &revue"));
    QCOMPARE(Button("ZRKTPSCmdHideAllHdr")->text(), QStringLiteral("Tout masquer"));
    QVERIFY(Button("ZRKTPSCmdHideAllHdr")->toolTip().contains(QStringLiteral("Désactiver l'affichage")));
    QCOMPARE(Window().Browser().headerItem()->text(2), QStringLiteral("État"));
  }

  void theScreenshotIsWrittenAtTheWindowsSizeAndShowsSomething_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("options");
    // The script also has a comment and an empty line, which must not count as failed commands.
    QTest::newRow("after a click") << "# a comment\ncheck ZRKTPSShowNamesHdr ShowNames 0\n\n"
                                   << QStringList{"--press", "ZRKTPSShowNamesHdr"};
    QTest::newRow("contextual menu open") << "mode review on\n" << QStringList{"--menu", "Front annotations"};
  }

  void theScreenshotIsWrittenAtTheWindowsSizeAndShowsSomething() {
    QFETCH(QString, script);
    QFETCH(QStringList, options);
    // Closed so that the child process has the settings folder to itself.
    Close();
    const QString scriptPath = Settings(*settings_) + "/session.zrk";
    const QString picture = Settings(*settings_) + "/window.png";
    {
      // The inner block ends the file's life, which closes it and writes out its contents before
      // the child reads it.
      QFile file(scriptPath);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(script.toUtf8());
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The option alone chooses the offscreen platform.
    environment.remove("QT_QPA_PLATFORM");
    const Run shot = RunProgram(
        ZRKFRAME_WINDOW_PATH,
        QStringList{"--settings", Settings(*settings_), "--script", scriptPath, "--screenshot", picture} +
            options,
        environment);
    QVERIFY2(shot.exitCode == 0, qPrintable(shot.err));
    QImage image(picture);
    QVERIFY(!image.isNull());
    // The picture has the window's default size, whatever the script and the options did.
    QCOMPARE(image.size(), MainWindow::DefaultSize());
    QSet<QRgb> colours;
    // Looks at every fourth pixel in both directions, one in sixteen. More than 100 different
    // colours among them tell a painted window from a blank or half-drawn one.
    for (int y = 0; y < image.height(); y += 4)
      for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 100, qPrintable(QString::number(colours.size())));
  }

  void aScriptThatQuitsEndsTheWindowWithTheScriptsStatus_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    // The click after quit would fail if it ran, so status 0 also shows that the script stops at
    // quit.
    QTest::newRow("all done") << "check ZRKTPSShowNamesHdr ShowNames 0\nquit\nclick NoSuchHdr\n" << 0;
    // A failed command does not stop the script: quit is still reached, and the failure is kept in
    // the status.
    QTest::newRow("a command failed") << "click NoSuchHdr\nquit\n" << 1;
  }

  void aScriptThatQuitsEndsTheWindowWithTheScriptsStatus() {
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    Close();
    const QString scriptPath = Settings(*settings_) + "/quits.zrk";
    {
      QFile file(scriptPath);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(script.toUtf8());
    }
    // No screenshot is asked for, so the script's quit has to end the program; if it did not,
    // RunProgram would give up after its time limit and return -1.
    const Run run =
        RunProgram(ZRKFRAME_WINDOW_PATH, {"--settings", Settings(*settings_), "--script", scriptPath},
                   QProcessEnvironment::systemEnvironment());
    QCOMPARE(run.exitCode, exitCode);
  }

  // At its end the window saves what a click could not, once more, and a script's run fails with
  // the name of each file it still could not save.
  void aScriptWhoseSaveStillFailsAtQuitEndsWithStatusOne() {
    Close();
    const std::string folder = settings_->Path() + "/settings";
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/ZRKTPSCheckHdr.zrkset";
    // The same obstacle as for a failed save in the open window: a FIFO in the place of the lock
    // file.
    QCOMPARE(::mkfifo((file + ".lock").c_str(), 0644), 0);
    const QString scriptPath = Settings(*settings_) + "/unsaved.zrk";
    {
      QFile script(scriptPath);
      QVERIFY(script.open(QIODevice::WriteOnly));
      // All three commands are carried out; what fails is the save of the click, and that alone
      // has to make the status 1.
      script.write("check ZRKTPSShowNamesHdr ShowNames 0\nclick ZRKTPSShowNamesHdr\nquit\n");
    }
    const Run run =
        RunProgram(ZRKFRAME_WINDOW_PATH, {"--settings", Settings(*settings_), "--script", scriptPath},
                   QProcessEnvironment::systemEnvironment());
    QCOMPARE(run.exitCode, 1);
    // The message names the settings file that was not saved, not the lock file that stood in the
    // way.
    QVERIFY2(run.err.contains(QString::fromStdString("zrkframe-window: not saved at quit: " + file + ": ")),
             qPrintable(run.err));
    // The save at the end has not left a partial file behind either.
    QVERIFY(!std::filesystem::exists(file));
  }

  // Status 2 stands for a start that was refused, for want of a display or because of options that
  // do not go together; status 1 for a window that started and could not do what was asked. An @
  // in an argument stands for the settings folder.
  void aFailedStartOrScreenshotSaysWhyAndFails_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");  // NAME=VALUE, or NAME alone to unset it
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Names without '=', so all three variables are removed and the program has neither a display
    // nor a platform to fall back on.
    const QStringList noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    QTest::newRow("no display") << QStringList{} << noDisplay << 2 << "QT_QPA_PLATFORM=offscreen";
    // Here a platform and a display are named, but the display is one that is expected not to
    // exist, so the failure comes from opening it.
    QTest::newRow("display that cannot be opened")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb", "DISPLAY=:97"} << 2
        << "QT_QPA_PLATFORM=offscreen";
    QTest::newRow("menu without screenshot")
        << QStringList{"--menu", "Rear capture"} << QStringList{} << 2 << "'--menu' goes with '--screenshot'";
    QTest::newRow("press without screenshot") << QStringList{"--press", "ZRKTPSCmdShowHdr"} << QStringList{}
                                              << 2 << "'--press' goes with '--screenshot'";
    QTest::newRow("palette without screenshot")
        << QStringList{"--palette", "show"} << QStringList{} << 2 << "'--palette' goes with '--screenshot'";
    QTest::newRow("unknown button") << QStringList{"--screenshot", "@/x.png", "--press", "NoSuchHdr"}
                                    << QStringList{} << 1 << "no toolbar button for header 'NoSuchHdr'";
    QTest::newRow("unknown object") << QStringList{"--screenshot", "@/x.png", "--menu", "Nothing"}
                                    << QStringList{} << 1 << "no object 'Nothing'";
    // The folder in the path is not created, so the picture cannot be written there.
    QTest::newRow("unwritable picture") << QStringList{"--screenshot", "@/no/such/folder/x.png"}
                                        << QStringList{} << 1 << "cannot write the screenshot";
    // The @ alone gives the settings folder itself as the script, which exists but cannot be read
    // as a file.
    QTest::newRow("script is a folder")
        << QStringList{"--script", "@", "--screenshot", "@/x.png"} << QStringList{} << 1 << "it is a folder";
  }

  void aFailedStartOrScreenshotSaysWhyAndFails() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    Close();
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment) {
      // The first '=' divides name and value: in "DISPLAY=:97" it is at 7, which gives DISPLAY and
      // ":97".
      const qsizetype equals = variable.indexOf('=');
      if (equals < 0)
        variables.remove(variable);
      else
        variables.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QStringList given{"--settings", Settings(*settings_)};
    // replace changes the string it is called on, so it works on a copy of the constant argument.
    for (const QString& argument : arguments) given << QString(argument).replace("@", Settings(*settings_));
    const Run run = RunProgram(ZRKFRAME_WINDOW_PATH, given, variables);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // The program's own message must come first, ahead of what a library may print.
    QVERIFY2(run.err.startsWith("zrkframe-window: "), qPrintable(run.err));
    // contains compares whole list entries, so this holds for the "no display" row and not for
    // "DISPLAY=:97". In that row the message must be the one line printed.
    if (exitCode == 2 && environment.contains("DISPLAY")) QCOMPARE(run.err.count('\n'), 1);
  }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
