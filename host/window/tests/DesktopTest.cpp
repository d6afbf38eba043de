// zrkframe-window as a desktop user drives it from the keyboard: the command palette and its
// ranking, shortcuts, what the window remembers between runs, its names for assistive tools, its
// dialogs, menus, status bar, console history and translations; in this process on the offscreen
// platform, and the program itself as a child process for its command line.
#include <sys/stat.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <memory>

#include "AnnotationBrowser.h"
#include "AppIdentity.h"
#include "BrowserPane.h"
#include "CommandPalette.h"
#include "ConsoleDock.h"
#include "ConsoleInput.h"
#include "DesktopShell.h"
#include "FrameMenus.h"
#include "HeaderIcon.h"
#include "HeaderSearch.h"
#include "HeaderToolbar.h"
#include "HelpMenu.h"
#include "HostSession.h"
#include "LogDock.h"
#include "MainWindow.h"
#include "ShortcutStore.h"
#include "StatusField.h"
#include "TemporaryFolder.h"
#include "ToolbarMenu.h"
#include "WindowState.h"
#include "WindowTestBase.h"
#include "ZRKMsgCatalog.h"
#include "ZRKSettingRepository.h"
#include "ZRKTPSHeader.h"
#include "ZRKWorkbench.h"

using namespace zrkframe;
using window::AnnotationBrowser;
using window::MainWindow;

namespace {

// Receives the URLs the desktop is asked to open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Filled by open() in the order the calls arrive, so a test can check how many URLs were asked
  // for as well as which.
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

// Runs act on the modal dialog that opens next, once it is open.
void OnNextDialog(QObject* context, const std::function<void(QDialog&)>& act) {
  // Call this before the step that opens the dialog: a modal dialog blocks its opener, and the
  // zero timer then fires from the dialog's own event loop. The lambda copies act, because the
  // caller's function may be a temporary that is gone by the time the timer fires.
  QTimer::singleShot(0, context, [act] {
    // With no modal dialog open at that moment act does not run, so a test has to check something
    // that act alone sets.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) act(*dialog);
  });
}

// A workbench of this program's own beside the test module's.
void BuildSketch() { new ZRKTPSHeader("ZRKDesktopTestSketchHdr", "ZRKDfcBase", "ZRKTPSCmdShow", nullptr, 0); }
// Constructed at namespace scope, before main, so the entry exists by the time a test opens a
// window and asks for ZRKDesktopTestWorkbench by name.
const ZRKWorkbenchEntry sketch("ZRKDesktopTestWorkbench", "Sketch", "", &BuildSketch, nullptr);

// Walks an accessibility tree depth first and returns the paths of the widgets whose name is
// blank. An invisible node ends its branch, so whatever is to be checked must be showing when this
// runs. An empty result also comes from a null node, which is why the caller checks its root
// first.
QStringList Unnamed(QAccessibleInterface* node, const QString& path) {
  QStringList unnamed;
  if (!node || node->state().invisible) return unnamed;
  const QString name = node->text(QAccessible::Name);
  // Class and object name of the nodes down from the root, as in /Outer(name)/Inner(), so a
  // failure tells where the unnamed widget sits.
  const QString here = path + QLatin1Char('/') +
                       (node->object() ? node->object()->metaObject()->className() : "?") + QLatin1Char('(') +
                       (node->object() ? node->object()->objectName() : QString()) + QLatin1Char(')');
  // Items without a widget of their own, such as rows or cells, are walked through but not
  // reported; a node without an object fails the cast and is passed over too.
  if (name.trimmed().isEmpty() && qobject_cast<QWidget*>(node->object())) unnamed << here;
  for (int i = 0; i < node->childCount(); ++i) unnamed << Unnamed(node->child(i), here);
  return unnamed;
}

}  // namespace

// Qt Test runs init() and cleanup() around each test slot, and around each row of a slot that has
// a _data table, so a test starts with a new window on an empty settings folder. A test that needs
// a restart closes and opens the window itself, on the same folder.
class DesktopTest : public WindowTestBase {
  Q_OBJECT

 private:
  // Looked up through the window on each call, since a test that closes and reopens the window
  // would be left with a dangling reference to the old shell.
  window::DesktopShell& Desktop() { return Window().Desktop(); }
  QString Folder() const { return QString::fromStdString(settings_->Path()); }
  // What the palette shows of the header listed under id; empty when it finds none.
  QString PaletteRowOf(const char* id) {
    window::CommandPalette& palette = Desktop().Palette();
    // Opening the palette through its action, rather than showing it directly, makes it take up
    // the headers as they stand now.
    Desktop().FindHeader()->trigger();
    palette.Query()->setText(id);
    const std::vector<std::string> found = palette.ResultIds();
    // The first result has to be the very ID asked for: a query may match other headers as well,
    // and the row of one of those must not pass for this one's.
    QString row = !found.empty() && found.front() == id
                      ? palette.Results()->model()->index(0, 0).data().toString()
                      : "";
    // Closed again so that the next call opens it anew and sees headers built or dropped in
    // between.
    palette.reject();
    return row;
  }

 private slots:
  void init() {
    settings_ = std::make_unique<zrksupport::TemporaryFolder>("zrkframe-desktop-test");
    // A failure here returns from init() before a window is opened, and Qt Test then skips the
    // test itself.
    QVERIFY2(!settings_->Path().empty(), settings_->Failure().c_str());
    // Must come before Open(): files that belong under the XDG state folder then go to the
    // temporary folder instead of the home of whoever runs the test.
    qputenv("XDG_STATE_HOME", settings_->Path().c_str());
    Open();
  }
  // The window goes first, while the folder it writes to still exists; the folder is removed last.
  // LANG is unset because a test may have changed it for the whole process, and the next window
  // would open in that language.
  void cleanup() {
    Close();
    qunsetenv("LANG");
    settings_.reset();
  }

  void headersAreRankedPrefixFirstThenWordStarts_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("ranked");
    const QStringList titles{"Rashow",           "Display capture", "Show all",
                             "ZRKTPSCmdShowHdr", "Hide all",        "Shadow"};
    // For "sho": Show all begins with it, ZRKTPSCmdShowHdr has it at the start of the part Show,
    // and Rashow has it inside a word. Shadow holds s, h and o in order, but its o does not start
    // a word, so it is left out.
    QTest::newRow("prefix, word start, inside")
        << titles << "sho" << QStringList{"Show all", "ZRKTPSCmdShowHdr", "Rashow"};
    // Show all matches "shal" as sh from Show and al from all, both at the start of a word. In
    // Mashed salt the runs sh and al lie inside words, and Shadow has no l.
    QTest::newRow("letters in order in runs that start words")
        << QStringList{"Mashed salt", "Shadow", "Show all"} << "shal" << QStringList{"Show all"};
    // Shallow begins with "shal", so it passes Show all although it is listed after it. Show all
    // needs two runs, sh and al, and Set headers all needs three, s, h and al.
    QTest::newRow("in order after the better matches")
        << QStringList{"Show all", "Shallow", "Set headers all"} << "shal"
        << QStringList{"Shallow", "Show all", "Set headers all"};
    // The words of the query may come in another order than in the title: Hide all has both all
    // and hi, while Show all has nothing for hi.
    QTest::newRow("every word must match") << titles << "all hi" << QStringList{"Hide all"};
    // Show equals the query and moves from last to first; the two titles that merely begin with it
    // keep the order they were given in.
    QTest::newRow("the whole text first") << QStringList{"Show all", "Show names", "Show"} << "show"
                                          << QStringList{"Show", "Show all", "Show names"};
    QTest::newRow("case and accents aside")
        << QStringList{"Désactiver", "Activer"} << "DESACT" << QStringList{"Désactiver"};
    // Hide and All are neighbouring parts of the first ID, so "hideall" runs across both; the
    // second ID has no Hide.
    QTest::newRow("camel-case parts of an ID are words")
        << QStringList{"ZRKTPSCmdHideAllHdr", "ZRKTPSCmdShowAllHdr"} << "hideall"
        << QStringList{"ZRKTPSCmdHideAllHdr"};
    QTest::newRow("nothing") << titles << "xyz" << QStringList{};
    // The titles are given as b, a so that a ranking which sorted by name would show.
    QTest::newRow("a blank query lists all in order")
        << QStringList{"b", "a"} << "  " << QStringList{"b", "a"};
  }

  void headersAreRankedPrefixFirstThenWordStarts() {
    QFETCH(QStringList, titles);
    QFETCH(QString, query);
    QFETCH(QStringList, ranked);
    std::vector<window::SearchEntry> entries;
    for (const QString& title : titles)
      entries.push_back({{window::PrepareSearchText(title), window::TextWeight::Title}});
    QStringList found;
    // RankEntries answers positions in entries, which was filled in the order of titles, so the
    // same index leads back to the title.
    for (const std::size_t index : window::RankEntries(query, entries)) found << titles[qsizetype(index)];
    QCOMPARE(found, ranked);
  }

  void aTitleOutranksAnIdAndAnIdAHelpText() {
    const auto entry = [](const char* text, window::TextWeight weight) {
      return window::SearchEntry{{window::PrepareSearchText(text), weight}};
    };
    // Listed from the weakest kind of text to the strongest, so the expected order 2, 1, 0 cannot
    // come from leaving the entries as they were.
    const std::vector<window::SearchEntry> entries{entry("Show names", window::TextWeight::Help),
                                                   entry("ShowNamesHdr", window::TextWeight::Id),
                                                   entry("Show names", window::TextWeight::Title)};
    QCOMPARE(window::RankEntries("show", entries), (std::vector<std::size_t>{2, 1, 0}));
  }

  void thePaletteFindsAHeaderInTheUsersLanguageInEnglishAndByIdAndRunsIt_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("query");
    QTest::newRow("a French title word") << QByteArray("fr_FR.UTF-8") << "masquer";
    QTest::newRow("an English title under French") << QByteArray("fr_FR.UTF-8") << "hide all";
    QTest::newRow("French help, accents aside") << QByteArray("fr_FR.UTF-8") << "desactiver tous";
    QTest::newRow("an ID fragment") << QByteArray("C") << "cmdhideall";
    QTest::newRow("an English title") << QByteArray("C") << "Hide";
  }

  void thePaletteFindsAHeaderInTheUsersLanguageInEnglishAndByIdAndRunsIt() {
    QFETCH(QByteArray, language);
    QFETCH(QString, query);
    // init() has already opened a window, and the language must be in place before one is opened,
    // so this one is closed and LANG set in between.
    Close();
    qputenv("LANG", language);
    Open();
    // Return runs the header further down, and the palette refuses a header that the current mode
    // cannot use.
    QVERIFY(Window().RunConsoleLine("mode review on"));
    QTest::keyClick(&Window(), Qt::Key_K, Qt::ControlModifier);
    window::CommandPalette& palette = Desktop().Palette();
    // The palette may appear after the key event has returned, so this waits for it before typing
    // into its query field.
    QTRY_VERIFY(palette.isVisible());
    QTest::keyClicks(palette.Query(), query);
    const std::vector<std::string> found = palette.ResultIds();
    QVERIFY2(!found.empty(), qPrintable(palette.Note()));
    QCOMPARE(found.front(), std::string("ZRKTPSCmdHideAllHdr"));
    const QString shown = palette.Results()->model()->index(0, 0).data().toString();
    // The row must tell the header's ID and also where its button is found, here the toolbar's
    // title.
    QVERIFY2(shown.contains("ZRKTPSCmdHideAllHdr") && shown.contains(Window().Toolbar().windowTitle()),
             qPrintable(shown));
    QVERIFY(!qvariant_cast<QIcon>(palette.Results()->model()->index(0, 0).data(Qt::DecorationRole)).isNull());
    QTest::keyClick(palette.Query(), Qt::Key_Return);
    QVERIFY(!palette.isVisible());
    // The log speaks the window's language; the header's ID and class are the same in both.
    QVERIFY2(Window().Log().Text().contains("ZRKTPSCmdHideAllHdr (ZRKTPSBasicBrowserHeaders)"),
             qPrintable(Window().Log().Text()));
    // Its button blinks, and ends as it was.
    auto* button = qobject_cast<QToolButton*>(
        Window().Toolbar().widgetForAction(Window().Toolbar().ActionOf("ZRKTPSCmdHideAllHdr")));
    QVERIFY(button && button->isDown());
    // The button is released later, from the event loop, so this check waits, while the one above
    // must hold as soon as Return has been handled.
    QTRY_VERIFY(!button->isDown());
  }

  void thePaletteSaysWhatEachHeaderIsAndRefusesOneNotUsableNow() {
    QVERIFY(Window().RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 1"));
    // Not usable outside the review mode.
    new ZRKTPSHeader("ZRKTPSReviewOnlyHdr", "ZRKDfcBase", "ZRKTPSCmdShow", nullptr, 0x100);
    // Assign answers an empty text when the keys are taken and the reason when they are refused;
    // the other tests rely on this too.
    QVERIFY(Shortcuts().Assign("ZRKTPSShowNamesHdr", QKeySequence("Ctrl+Alt+N")).isEmpty());
    Desktop().FindHeader()->trigger();
    window::CommandPalette& palette = Desktop().Palette();
    QTest::keyClicks(palette.Query(), "ZRKTPSShowNamesHdr");
    const QString shown = palette.Results()->model()->index(0, 0).data().toString();
    // The parts are looked for one by one, so a failure names the one the row lacks. The shortcut
    // is compared in its native form, which differs from one platform to another.
    for (const QString& part :
         {QString("ZRKTPSShowNamesHdr"), QString("checked"), QString("available"), QString("no workbench"),
          QKeySequence("Ctrl+Alt+N").toString(QKeySequence::NativeText),
          QString("toolbar Annotation browser, menu Toolbar > ZRKTPSShowNamesHdr")})
      QVERIFY2(shown.contains(part), qPrintable(shown + " lacks " + part));

    palette.Query()->setText("ZRKTPSReviewOnlyHdr");
    // A header that cannot be used now is still found, with its state in the row, so the user
    // learns that it exists.
    QVERIFY(palette.Results()->model()->index(0, 0).data().toString().contains("not available in this mode"));
    // A refusal has to leave three traces: the palette stays open, its note gives the reason, and
    // the log shows no click, so nothing was run.
    QTest::keyClick(palette.Query(), Qt::Key_Return);
    QVERIFY(palette.isVisible());
    QVERIFY2(palette.Note().contains("cannot be used"), qPrintable(palette.Note()));
    QVERIFY(!Window().Log().Text().contains("click ZRKTPSReviewOnlyHdr"));
    palette.reject();
  }

  void thePaletteListsHeadersConstructedSinceItLastOpenedAndTheNewestUnderEachId() {
    window::CommandPalette& palette = Desktop().Palette();
    // Reopens the palette for each query, since the point of the test is what it lists when it
    // opens after the set of headers has changed.
    const auto idsFor = [&](const char* query) {
      Desktop().FindHeader()->trigger();
      palette.Query()->setText(query);
      std::vector<std::string> ids = palette.ResultIds();
      palette.reject();
      return ids;
    };
    // Checked before the header exists, so the match found afterwards can come from nowhere but
    // the construction in between.
    QVERIFY(idsFor("ZRKTPSLater").empty());
    QVERIFY(Window().RunConsoleLine("check ZRKTPSLaterHdr Later 0"));
    QCOMPARE(idsFor("ZRKTPSLater"), std::vector<std::string>{"ZRKTPSLaterHdr"});
    // A header under the same ID shadows the first: one result, and it runs the newest.
    QVERIFY(Window().RunConsoleLine("check ZRKTPSLaterHdr Again 0"));
    QCOMPARE(idsFor("ZRKTPSLater"), std::vector<std::string>{"ZRKTPSLaterHdr"});
    Desktop().FindHeader()->trigger();
    palette.Query()->setText("ZRKTPSLaterHdr");
    QTest::keyClick(palette.Query(), Qt::Key_Return);
    // The two headers share an ID but write different setting keys, so the key Again in the log
    // proves that the newer one ran. It was built with 0, and the click turns that into 1.
    QVERIFY2(Window().Log().Text().contains("setting written: ZRKTPSCheckHdr Again = 1"),
             qPrintable(Window().Log().Text()));
  }

  // Each header names the workbench whose build step listed it, whichever is current when the
  // palette opens; one listed otherwise names none.
  void thePaletteNamesEachHeadersOwnWorkbench() {
    Window().Menus().Action("Workbench.ZRKHostTestWorkbench")->trigger();
    // Built while the module's workbench is current but by a console command, not by that
    // workbench's build step, so it must not be counted as the workbench's own.
    QVERIFY(Window().RunConsoleLine("check ZRKTPSLaterHdr Later 0"));
    const QString counting = PaletteRowOf("ZRKHostTestCountHdr");
    QVERIFY2(counting.contains("workbench ZRKHostTestWorkbench"), qPrintable(counting));
    for (const char* outside : {"ZRKTPSLaterHdr", "ZRKTPSCmdShowHdr"}) {
      const QString row = PaletteRowOf(outside);
      QVERIFY2(row.contains("no workbench") && !row.contains("ZRKHostTestWorkbench"), qPrintable(row));
    }

    QVERIFY(Window().RunConsoleLine("workbench ZRKDesktopTestWorkbench"));
    // With another workbench current, the header that the module's workbench listed is not found
    // at all, which PaletteRowOf answers as an empty row.
    QVERIFY(PaletteRowOf("ZRKHostTestCountHdr").isEmpty());
    const QString sketched = PaletteRowOf("ZRKDesktopTestSketchHdr");
    QVERIFY2(sketched.contains("workbench ZRKDesktopTestWorkbench"), qPrintable(sketched));
    const QString later = PaletteRowOf("ZRKTPSLaterHdr");
    QVERIFY2(later.contains("no workbench") && !later.contains("ZRKDesktopTestWorkbench"), qPrintable(later));
    // The tests share one process, so this one switches to ZRKTPSWorkbench and then unloads the
    // test module instead of leaving both changes to the tests that follow.
    QVERIFY(Window().RunConsoleLine("workbench ZRKTPSWorkbench"));
    QVERIFY(Window().RunConsoleLine("unload ZRKHostTestModule"));
  }

  void aShortcutGivenToAHeaderRunsItAndAClashIsRefusedNamingTheOther() {
    QVERIFY(Window().RunConsoleLine("mode review on"));
    const QKeySequence keys("Ctrl+Alt+1");
    QCOMPARE(Shortcuts().Assign("ZRKTPSCmdHideAllHdr", keys), QString());
    // The button's tooltip has to follow the assignment at once, with the keys written as the
    // platform writes them.
    QVERIFY(Window()
                .Toolbar()
                .ActionOf("ZRKTPSCmdHideAllHdr")
                ->toolTip()
                .contains(keys.toString(QKeySequence::NativeText)));
    Window().activateWindow();
    // Qt delivers a shortcut to the active window, so without this wait the key press could be
    // lost.
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    QTest::keyClick(&Window(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY2(Window().Log().Text().contains("click ZRKTPSCmdHideAllHdr"), qPrintable(Window().Log().Text()));

    const QString clash = Shortcuts().Assign("ZRKTPSCmdShowAllHdr", keys);
    // The refusal names the holder by title and by ID, so the user can find the header that has
    // the keys.
    QVERIFY2(clash.contains("Hide all") && clash.contains("ZRKTPSCmdHideAllHdr"), qPrintable(clash));
    // A refused assignment must leave the second header without keys, not with a pair that two
    // headers share.
    QVERIFY(Shortcuts().Of("ZRKTPSCmdShowAllHdr").isEmpty());
    // Ctrl+K belongs to the window's own Find a header command, so a clash with a menu action is
    // refused just like one with another header.
    const QString windows = Shortcuts().Assign("ZRKTPSCmdShowAllHdr", QKeySequence("Ctrl+K"));
    QVERIFY2(windows.contains("Find a header"), qPrintable(windows));

    // Kept in the user's settings: a window opened later has it.
    Close();
    // init() does not run in between, so the new window reads the same settings folder.
    Open();
    QCOMPARE(Shortcuts().Of("ZRKTPSCmdHideAllHdr"), keys);
  }

  void theShortcutDialogSaysARefusalAndStaysOpen() {
    // Takes the keys for Hide all first, so that the dialog's first attempt for Show all is bound
    // to clash.
    QVERIFY(Shortcuts().Assign("ZRKTPSCmdHideAllHdr", QKeySequence("Ctrl+Alt+2")).isEmpty());
    Desktop().FindHeader()->trigger();
    window::CommandPalette& palette = Desktop().Palette();
    palette.Query()->setText("ZRKTPSCmdShowAllHdr");
    QString refusal;
    // Starts as false, so the test fails if no dialog opens and the function below is not run.
    bool stayedOpen = false;
    // Queued before the button is clicked, because that click does not return until the dialog
    // closes. This is also why the function may safely refer to local variables of the test.
    OnNextDialog(this, [&](QDialog& shortcut) {
      auto* keys = shortcut.findChild<QKeySequenceEdit*>();
      keys->setKeySequence(QKeySequence("Ctrl+Alt+2"));
      shortcut.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      stayedOpen = shortcut.isVisible();
      refusal = shortcut.findChild<QLabel*>("ShortcutProblem")->text();
      // The second attempt uses free keys; accepting them closes the dialog and lets the click
      // that opened it return.
      keys->setKeySequence(QKeySequence("Ctrl+Alt+3"));
      shortcut.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    palette.findChild<QPushButton*>("PaletteShortcut")->click();
    QVERIFY(stayedOpen);
    QVERIFY2(refusal.contains("Hide all"), qPrintable(refusal));
    QCOMPARE(Shortcuts().Of("ZRKTPSCmdShowAllHdr"), QKeySequence("Ctrl+Alt+3"));
    palette.reject();
  }

  void geometryDockAndToolbarStateSurviveARestart() {
    Close();
    // The two windows of this test are opened with the argument true, unlike the one from init();
    // size, docks and toolbar area are carried from the first to the second.
    Open(true);
    // The first time, the window fits its screen.
    const QRect available = Window().screen()->availableGeometry();
    QVERIFY(Window().width() <= available.width() && Window().height() <= available.height());
    Window().resize(700, 500);
    Window().Log().hide();
    // Adding a toolbar the window already has moves it, here to the bottom area.
    Window().addToolBar(Qt::BottomToolBarArea, &Window().Toolbar());
    Close();
    Open(true);
    QCOMPARE(Window().size(), QSize(700, 500));
    // isHidden tells whether the dock itself was hidden, whatever the state of the window around
    // it, so it is the right question for a dock's remembered state.
    QVERIFY(Window().Log().isHidden());
    QVERIFY(!Window().Console().isHidden());
    QCOMPARE(Window().toolBarArea(&Window().Toolbar()), Qt::BottomToolBarArea);
    QVERIFY(QFileInfo(Folder() + "/zrkframe-window.ini").isFile());
  }

  void aSettingsFileThatIsNoneOfOursIsNeitherReadNorWritten_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("FIFO") << "fifo"
                          << "is not a regular file";
    QTest::newRow("link out of the folder") << "link"
                                            << "is not a regular file";
    // The file made for this row has 2 << 20, or 2097152, bytes: twice the limit named in the
    // message.
    QTest::newRow("huge file") << "huge"
                               << "is larger than 1048576 bytes";
  }

  void aSettingsFileThatIsNoneOfOursIsNeitherReadNorWritten() {
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    // The window must be closed while the odd file is put in place, because the next one looks at
    // it when it opens.
    Close();
    const std::string path = settings_->Path() + "/zrkframe-window.ini";
    const zrksupport::TemporaryFolder outside("zrkframe-desktop-outside");
    const std::string target = outside.Path() + "/elsewhere.ini";
    // Opening a FIFO to read waits until somebody writes to it, so a window that opened the file
    // before looking at its type would hang here.
    if (kind == "fifo") QCOMPARE(mkfifo(path.c_str(), 0600), 0);
    if (kind == "link") {
      // The link's target is made as an empty file, so that its size at the end shows whether
      // something was written through the link.
      QFile empty(QString::fromStdString(target));
      QVERIFY(empty.open(QIODevice::WriteOnly));
      std::filesystem::create_symlink(target, path);
    }
    if (kind == "huge") {
      QFile huge(QString::fromStdString(path));
      // resize gives the file its length without writing two megabytes of data.
      QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(2 << 20));
    }
    Open(true);
    QVERIFY2(Desktop().SettingsProblem().contains(problem), qPrintable(Desktop().SettingsProblem()));
    QVERIFY(Window().statusBar()->currentMessage().contains(problem));
    // With the settings file refused a shortcut could not be kept, so Assign reports a problem and
    // the header stays without keys, rather than having some that vanish with the window.
    QVERIFY(!Shortcuts().Assign("ZRKTPSCmdHideAllHdr", QKeySequence("Ctrl+Alt+5")).isEmpty());
    QVERIFY(Shortcuts().Of("ZRKTPSCmdHideAllHdr").isEmpty());
    // Closed before the files are examined, so that whatever the window writes as it closes is
    // covered as well: the FIFO must still be a FIFO, the link's target still empty and the huge
    // file still its full size.
    Close();
    if (kind == "fifo") QVERIFY(std::filesystem::is_fifo(path));
    if (kind == "link") QCOMPARE(std::filesystem::file_size(target), std::uintmax_t{0});
    if (kind == "huge") QCOMPARE(std::filesystem::file_size(path), std::uintmax_t{2 << 20});
  }

  void theFirstSizeFitsTheAvailableAreaAtAnyScale_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("first");
    // Nine tenths of this area would be 2304 by 1260, more than the default size of 1440 by 900,
    // so the default stands.
    QTest::newRow("large screen") << QRect(0, 0, 2560, 1400) << QSize(1440, 900);
    // At 125% the 1600 pixels are 1280 units wide. Nine tenths of 1280 by 770 is 1152 by 693, less
    // than the default both ways.
    QTest::newRow("1600x1000 at 125%") << QRect(0, 0, 1280, 770) << QSize(1152, 693);
    // At 200% the width is 800 units, and nine tenths of 800 by 470 gives 720 by 423.
    QTest::newRow("1600x1000 at 200%") << QRect(0, 0, 800, 470) << QSize(720, 423);
  }

  void theFirstSizeFitsTheAvailableAreaAtAnyScale() {
    QFETCH(QRect, available);
    QFETCH(QSize, first);
    QCOMPARE(window::FirstSize(MainWindow::DefaultSize(), available), first);
  }

  void everyWidgetInTheAccessibilityTreeHasAName() {
    QVERIFY(Window().RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    // Forty more headers overfill the toolbar, so the button for those that do not fit is part of
    // the tree as well.
    for (int i = 0; i < 40; ++i)
      QVERIFY(Window().RunConsoleLine(QString("check ZRKTPSMany%1Hdr Many%1 0").arg(i)));
    QApplication::processEvents();
    // The palette has to be open while its tree is walked, since Unnamed passes over what is
    // invisible.
    Desktop().FindHeader()->trigger();
    QStringList unnamed;
    for (QWidget* top : {static_cast<QWidget*>(&Window()), static_cast<QWidget*>(&Desktop().Palette())}) {
      QAccessibleInterface* root = QAccessible::queryAccessibleInterface(top);
      // Without a root the walk would report nothing and the test would pass without having
      // looked.
      QVERIFY(root);
      unnamed << Unnamed(root, {});
    }
    Desktop().Palette().reject();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
    // The button of the buttons that do not fit, whether it shows now or not.
    auto* more = Window().Toolbar().findChild<QToolButton*>("qt_toolbar_ext_button");
    QVERIFY(more);
    QCOMPARE(more->accessibleName(), QString("More headers"));
    QVERIFY(!Window().Browser().accessibleDescription().isEmpty());
  }

  void aDialogRefusesAnEmptyOrTakenIdWithoutClosing() {
    QStringList refusals;
    // Both flags start as true and are combined with &&, so one failure along the way stays
    // recorded to the end.
    bool stayedOpen = true;
    bool buddies = true;
    OnNextDialog(this, [&](QDialog& dialog) {
      // A label with a buddy gives its field an access key and a name. The label that shows the
      // refusal belongs to no field, so it is left out.
      for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->objectName() != "FieldsProblem")
          buddies = buddies && label->buddy();
      // The fields are told apart by their order in the dialog: the header ID first, the setting
      // key second. A field inserted before them would shift both indices.
      const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
      QAbstractButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      auto* problem = dialog.findChild<QLabel*>("FieldsProblem");
      // The key is filled in both rounds, so the refusal can concern nothing but the ID: first an
      // empty one, then one already listed.
      for (const char* id : {"", "ZRKTPSCmdHideAllHdr"}) {
        fields[0]->setText(id);
        fields[1]->setText("Key");
        ok->click();
        stayedOpen = stayedOpen && dialog.isVisible();
        refusals << problem->text();
      }
      // The other way round: the ID is free and the key is missing.
      fields[0]->setText("ZRKTPSNewHdr");
      fields[1]->setText("");
      ok->click();
      stayedOpen = stayedOpen && dialog.isVisible();
      refusals << problem->text();
      fields[1]->setText("NewKey");
      dialog.findChild<QCheckBox*>()->setChecked(true);
      // Every field is valid now, so this click closes the dialog; until it does, the menu action
      // that opened it does not return.
      ok->click();
    });
    Window().Menus().Action("Construct.Check")->trigger();
    QVERIFY(stayedOpen);
    QVERIFY(buddies);
    QCOMPARE(refusals,
             (QStringList{"A header ID is needed.", "A header is already listed under ZRKTPSCmdHideAllHdr.",
                          "Setting key is needed."}));
    QVERIFY2(Window().Log().Text().contains("constructed ZRKTPSBrowserCheckHeader ZRKTPSNewHdr: checked"),
             qPrintable(Window().Log().Text()));
  }

  void theHelpMenuOpensTheGuideWithF1AndAboutTellsWhereSettingsLive() {
    QStringList menus;
    QSet<QChar> accessKeys;
    for (QAction* action : Window().menuBar()->actions()) {
      menus << action->menu()->objectName();
      // The access key is the letter after the ampersand, lower-cased so that &Help and &hide
      // would count as the same key.
      const QChar key = action->text().at(action->text().indexOf('&') + 1).toLower();
      QVERIFY2(!accessKeys.contains(key), qPrintable(action->text() + " shares its access key"));
      accessKeys.insert(key);
    }
    QCOMPARE(menus.last(), QString("Menu.Help"));
    UrlCatcher catcher;
    // File URLs now go to the catcher's slot instead of the desktop, so the test starts no viewer
    // and can read what would have been opened.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    QAction* guide = Window().findChild<QAction*>("Help.Guide");
    QVERIFY(guide);
    QCOMPARE(guide->shortcut(), QKeySequence(QKeySequence::HelpContents));
    guide->trigger();
    // Unset before the checks: a failed check returns at once, and the handler would otherwise
    // still point at a catcher that has been destroyed.
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(catcher.opened.size(), 1);
    QVERIFY(catcher.opened.front().toLocalFile().endsWith("doc/zrktolvane/window.md"));
    // The guide must exist where the menu entry points, not just have the expected name.
    QVERIFY(QFileInfo(catcher.opened.front().toLocalFile()).isFile());

    const QString about = window::AboutText({Folder(), Desktop().Settings().fileName()});
    for (const QString& part : {QString(ZRKFRAME_VERSION), QString(qVersion()), Folder()})
      QVERIFY2(about.contains(part), qPrintable(about));
  }

  void everyMenuEntryHasAStatusTipAndButtonsSayTheirIdApart() {
    QStringList bare;
    // Held in a std::function because a lambda has no name to call itself by. A separator needs no
    // tip, and an entry that opens a submenu is judged by the entries inside it.
    std::function<void(const QMenu&)> walk = [&](const QMenu& menu) {
      for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        if (action->menu())
          walk(*action->menu());
        else if (action->statusTip().isEmpty())
          bare << action->text();
      }
    };
    for (QAction* action : Window().menuBar()->actions()) walk(*action->menu());
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(", ")));

    QAction* button = Window().Toolbar().ActionOf("ZRKTPSCmdHideAllHdr");
    QVERIFY(button->toolTip().startsWith("<b>Hide all</b>"));
    QVERIFY(button->toolTip().contains("<small>Header ID: ZRKTPSCmdHideAllHdr</small>"));
    QCOMPARE(button->statusTip(), QString("Disable the display of every annotation set"));
    // Tab reaches the button, while a mouse click on it leaves the focus where it was.
    QCOMPARE(Window().Toolbar().widgetForAction(button)->focusPolicy(), Qt::TabFocus);
  }

  void aToolbarButtonTakesTheFocusAndShowsIt() {
    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    window::HeaderToolbar& toolbar = Window().Toolbar();
    QWidget* button = toolbar.widgetForAction(toolbar.ActionOf("ZRKTPSCmdHideAllHdr"));
    // The part of the toolbar under the button is grabbed, so a focus mark drawn by either of them
    // counts. The later grabs use the same rectangle and can be compared pixel by pixel.
    const QImage unfocused = toolbar.grab(button->geometry()).toImage();
    button->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), button);
    QVERIFY(toolbar.grab(button->geometry()).toImage() != unfocused);
    Window().Browser().setFocus();
    // Getting the first picture back once the focus has left shows that the difference came from
    // the focus and not from some other change.
    QCOMPARE(toolbar.grab(button->geometry()).toImage(), unfocused);
  }

  void theMoreButtonOpensThePaletteWhenManyButtonsDoNotFit_data() {
    QTest::addColumn<int>("headers");
    QTest::addColumn<bool>("palette");
    // Five headers are enough to overflow the toolbar at the width the test sets, yet few enough
    // for it to unfold; the next row goes 20 past the limit of the toolbar menu.
    QTest::newRow("a few do not fit: the toolbar unfolds") << 5 << false;
    QTest::newRow("many do not fit: the palette opens") << window::kToolbarMenuEntries + 20 << true;
  }

  void theMoreButtonOpensThePaletteWhenManyButtonsDoNotFit() {
    QFETCH(int, headers);
    QFETCH(bool, palette);
    // A fixed width makes the overflow independent of the size the window opened with.
    Window().resize(900, 600);
    for (int i = 0; i < headers; ++i)
      QVERIFY(Window().RunConsoleLine(QString("check ZRKTPSMore%1Hdr More%1 0").arg(i)));
    QApplication::processEvents();
    auto* more = Window().Toolbar().findChild<QToolButton*>("qt_toolbar_ext_button");
    QVERIFY(more && more->isVisible());
    QTest::mouseClick(more, Qt::LeftButton);
    QCOMPARE(Desktop().Palette().isVisible(), palette);
    // The extension button stays checked while the toolbar is unfolded, so exactly one of the two
    // answers may be seen: a checked button or an open palette.
    QCOMPARE(more->isChecked(), !palette);
    Desktop().Palette().reject();
  }

  void aHeaderRunFromThePaletteBlinksTheMoreButtonWhenItsOwnDoesNotFit() {
    Window().resize(900, 600);
    for (int i = 0; i < 5; ++i)
      QVERIFY(Window().RunConsoleLine(QString("check ZRKTPSMore%1Hdr More%1 0").arg(i)));
    QApplication::processEvents();
    // The last of the added headers has no visible button, so a blink on its own button could not
    // be seen.
    QVERIFY(!Window().Toolbar().widgetForAction(Window().Toolbar().ActionOf("ZRKTPSMore4Hdr"))->isVisible());
    auto* more = Window().Toolbar().findChild<QToolButton*>("qt_toolbar_ext_button");
    // The button must be up beforehand, or finding it down after the run would prove nothing.
    QVERIFY(more && more->isVisible() && !more->isDown());
    Desktop().FindHeader()->trigger();
    QTest::keyClicks(Desktop().Palette().Query(), "ZRKTPSMore4Hdr");
    QTest::keyClick(Desktop().Palette().Query(), Qt::Key_Return);
    QVERIFY2(Window().Log().Text().contains("click ZRKTPSMore4Hdr"), qPrintable(Window().Log().Text()));
    QVERIFY(more->isDown());
    QTRY_VERIFY(!more->isDown());
  }

  void theToolbarMenuListsTheToolbarsHeaders() {
    QVERIFY(Window().RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 1"));
    QVERIFY(Shortcuts().Assign("ZRKTPSShowNamesHdr", QKeySequence("Ctrl+Alt+4")).isEmpty());
    window::ToolbarMenu& menu = Desktop().HeadersMenu();
    // Filled by hand, as the menu is not popped up here, and filled once more below after the
    // toolbar has grown.
    menu.Fill();
    QAction* entry = menu.findChild<QAction*>("ZRKTPSShowNamesHdr");
    QVERIFY(entry);
    QVERIFY(entry->isCheckable() && entry->isChecked());
    // The keys are part of the entry's text here, at its end and in their native form.
    QVERIFY(entry->text().endsWith(QKeySequence("Ctrl+Alt+4").toString(QKeySequence::NativeText)));
    entry->trigger();
    QVERIFY(Window().Log().Text().contains("click ZRKTPSShowNamesHdr"));
    // A long toolbar ends with the palette, not with ten thousand entries.
    for (int i = 0; i < window::kToolbarMenuEntries + 5; ++i)
      QVERIFY(Window().RunConsoleLine(QString("check ZRKTPSLong%1Hdr Long%1 0").arg(i)));
    menu.Fill();
    // The added headers alone exceed the limit by five, so the last entry has to be the action
    // that opens the palette, the very same object as the window's own.
    QCOMPARE(menu.actions().last(), Desktop().FindHeader());
  }

  void theWindowStartsInTheBrowserAndTabGoesToTheConsoleInputNotItsOutput() {
    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&Window().Browser()));
    Window().Browser().setFocus();
    QTest::keyClick(&Window().Browser(), Qt::Key_Tab);
    // The console's output lies between the two for the eye, but Tab has to skip it and land in
    // the input.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Window().Console().Input()));
  }

  void theEmptyContextMenuSaysSoAndShiftF10OpensTheCurrentObjectsMenu() {
    AnnotationBrowser& browser = Window().Browser();
    browser.setCurrentItem(browser.ItemOf("Front annotations"));
    browser.setFocus();
    // Shift+F10 is the keyboard's way to a context menu, so it must open the one of the current
    // item without a mouse position.
    QTest::keyClick(&browser, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = Window().OpenMenu();
    QVERIFY(menu);
    // An object without commands gets one disabled entry that says so, instead of a key press that
    // seems to do nothing.
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().front()->objectName(), QString("Menu.Empty"));
    QVERIFY(!menu->actions().front()->isEnabled());
    // A QMenu does not show the tooltips of its actions unless told to.
    QVERIFY(menu->toolTipsVisible());
    menu->close();
  }

  void theBrowserSearchShowsTheMatchingObjectsAndTheirParents() {
    window::BrowserPane* pane = Window().findChild<window::BrowserPane*>();
    QVERIFY(pane);
    // Both words are met by Rear capture. Rear annotations has no word for capt and stays visible
    // as the parent, without which the match could not be seen in the tree.
    pane->Search()->setText("rear capt");
    AnnotationBrowser& browser = Window().Browser();
    QVERIFY(!browser.ItemOf("Rear capture")->isHidden());
    QVERIFY(!browser.ItemOf("Rear annotations")->isHidden());
    QVERIFY(browser.ItemOf("Front annotations")->isHidden());
    pane->Search()->clear();
    QVERIFY(!browser.ItemOf("Front annotations")->isHidden());
  }

  void theStatusFieldTellsSavedUnsavedAndAFailedSave() {
    window::StatusField& field = Desktop().Status();
    QCOMPARE(field.Shown(), window::StatusField::State::Saved);
    QVERIFY(field.text().contains(Folder()));
    // Written directly through the repository, past the window's own commands, to get a setting
    // that is changed but not yet saved.
    ZRKSettingRepository* repository =
        ZRKSettingRepository::GetRepository("ZRKTPSStatusRep", 0, ZRKSettingReadWrite, nullptr);
    const int one = 1;
    repository->WriteSetting("Key", &one, 1, 0);
    // The write went past the window, so a command that just lists objects gives the status field
    // an occasion to catch up before it is read.
    QVERIFY(Window().RunConsoleLine("objects"));
    QCOMPARE(field.Shown(), window::StatusField::State::Unsaved);
    // A folder where the file goes makes the save fail.
    QVERIFY(QDir().mkpath(QString::fromStdString(repository->GetFilePath())));
    // A negative result means the save failed; without that the state checked next would have no
    // cause.
    QVERIFY(repository->SaveRepository(nullptr) < 0);
    QVERIFY(Window().RunConsoleLine("objects"));
    QCOMPARE(field.Shown(), window::StatusField::State::SaveFailed);
    QVERIFY2(field.Details().contains(QString::fromStdString(repository->GetFilePath())),
             qPrintable(field.Details()));
    QVERIFY(!field.statusTip().isEmpty());
  }

  void theConsoleDockRecallsEarlierLinesAndCompletesNames() {
    window::ConsoleInput* input = Window().Console().Input();
    QTest::keyClicks(input, "mode review on");
    QTest::keyClick(input, Qt::Key_Return);
    QTest::keyClicks(input, "objects");
    QTest::keyClick(input, Qt::Key_Return);
    QTest::keyClick(input, Qt::Key_Up);
    QCOMPARE(input->text(), QString("objects"));
    QTest::keyClick(input, Qt::Key_Up);
    QCOMPARE(input->text(), QString("mode review on"));
    // Two steps down from the older line: the first returns to "objects", the second passes the
    // newest entry and leaves the line empty, as it was before.
    QTest::keyClick(input, Qt::Key_Down);
    QTest::keyClick(input, Qt::Key_Down);
    QCOMPARE(input->text(), QString());

    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    input->setFocus();
    QTest::keyClicks(input, "click ZRKTPSCmdHid");
    QTest::keyClick(input, Qt::Key_Tab);
    // A single candidate is completed in full, with a space after it so that the next word can be
    // typed at once. The focus must stay in the input, although Tab would normally move it.
    QCOMPARE(input->text(), QString("click ZRKTPSCmdHideAllHdr "));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(input));
    // Several candidates: what they share, and the list in the console's output.
    input->setText("click ZRKTPSCmdSho");
    QTest::keyClick(input, Qt::Key_Tab);
    // ZRKTPSCmdShowAllHdr and ZRKTPSCmdShowHdr agree up to Show, so the line grows by the one
    // letter w and gets no space, since the name is not finished.
    QCOMPARE(input->text(), QString("click ZRKTPSCmdShow"));
    QCOMPARE(input->Candidates(), (QStringList{"ZRKTPSCmdShowAllHdr", "ZRKTPSCmdShowHdr"}));
    QVERIFY(Window().Console().Transcript().endsWith("ZRKTPSCmdShowAllHdr  ZRKTPSCmdShowHdr"));
    input->clear();
    // Nothing typed: Tab moves on.
    QTest::keyClick(input, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != input);

    // The history is the terminal console's file: a window opened later recalls it.
    Close();
    Open();
    QTest::keyClick(Window().Console().Input(), Qt::Key_Up);
    // The lines typed for completion were not entered with Return, so "objects" is still the
    // newest line in the history.
    QCOMPARE(Window().Console().Input()->text(), QString("objects"));
  }

  void qtsOwnTextsFollowTheLanguage() {
    QVERIFY(window::InstallQtTranslations(QLocale(QLocale::French)));
    QDialogButtonBox french(QDialogButtonBox::Cancel);
    // Read while French is installed. English is installed again before anything is compared, so a
    // failed comparison does not leave the later tests in French.
    const QString cancel = french.button(QDialogButtonBox::Cancel)->text();
    QVERIFY(window::InstallQtTranslations(QLocale(QLocale::English)));
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    // The ampersand marks the access key, whose place depends on style and translation, so it is
    // taken out before comparing.
    QCOMPARE(QString(cancel).remove('&'), QString("Annuler"));
    QCOMPARE(english.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Cancel"));
  }

  void aDarkPaletteGivesLightStrokesAndADarkViewer() {
    QImage stroke(1, 1, QImage::Format_ARGB32);
    // A dark blue with a lightness of about 0.30, since (43 + 111) / 2 / 255 is 0.302. The variant
    // must rise above 0.6 and keep the hue, so the icon's colours stay recognisable.
    stroke.setPixelColor(0, 0, QColor(0x2b, 0x4a, 0x6f));
    const QColor light = window::LightVariant(stroke).pixelColor(0, 0);
    QVERIFY(light.lightnessF() > 0.6);
    QCOMPARE(light.hslHue(), QColor(0x2b, 0x4a, 0x6f).hslHue());

    QPalette dark;
    // Window is the one role changed, so both the icon and the viewer have to judge darkness by
    // the window's background.
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    // A header's icon drawn under the application's dark palette has light strokes.
    const std::string hideAll = ZRKMsgCatalog::FindResourceFile("icons", "HideAll.svg");
    QVERIFY(!hideAll.empty());
    // Where the strokes are dark under a light palette, they are light under a dark one.
    const auto drawn = [&] { return window::IconFromSvg(hideAll).pixmap(48, 48).toImage(); };
    const QImage underLight = drawn();
    const QPalette before = QApplication::palette();
    // This palette holds for the whole application, so it is put back right after the second
    // drawing and before the checks, which may return early.
    QApplication::setPalette(dark);
    const QImage underDark = drawn();
    QApplication::setPalette(before);
    int strokes = 0;
    int lightStrokes = 0;
    for (int y = 0; y < underLight.height(); ++y)
      for (int x = 0; x < underLight.width(); ++x) {
        const QColor ink = underLight.pixelColor(x, y);
        // Faint pixels at the edges and strokes that are light to begin with are skipped; what
        // remains is solid and dark under the light palette.
        if (ink.alpha() < 200 || ink.lightnessF() > 0.35) continue;
        ++strokes;
        lightStrokes += underDark.pixelColor(x, y).lightnessF() > 0.6 ? 1 : 0;
      }
    // Guards the next comparison, which would also hold with no strokes found, as 0 equals 0.
    QVERIFY(strokes > 50);
    QCOMPARE(lightStrokes, strokes);
    QWidget* viewer = Window().findChild<QWidget*>("ViewerPanel");
    const auto meanLightness = [viewer] {
      const QImage shot = viewer->grab().toImage();
      double sum = 0;
      int samples = 0;
      // Samples one pixel in every eighth row of column 4, near the left edge; a picture 100
      // pixels high gives 13 samples, at rows 0 to 96.
      for (int y = 0; y < shot.height(); y += 8, ++samples) sum += shot.pixelColor(4, y).lightnessF();
      return sum / samples;
    };
    QVERIFY(meanLightness() > 0.5);
    // Set on the viewer alone, which has to follow a palette change while it is open.
    viewer->setPalette(dark);
    QVERIFY(meanLightness() < 0.3);
  }

  void theApplicationNamesItselfToTheDesktop() {
    // Called here because the test's own main does not do what the program's main does at its
    // start.
    window::SetApplicationIdentity();
    QCOMPARE(QCoreApplication::applicationName(), QString("zrkframe-window"));
    QCOMPARE(QCoreApplication::organizationName(), QString("ZRKTolvane"));
    QCOMPARE(QCoreApplication::applicationVersion(), QString(ZRKFRAME_VERSION));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("org.zrktolvane.ZrkframeWindow"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(!Window().windowIcon().isNull());
  }

  void theProgramTellsItsVersionAndTakesQtsOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::newRow("--version") << QStringList{"--version"}
                               << QString("zrkframe-window " ZRKFRAME_VERSION "\nQt ");
    // Qt has to take -reverse and -style fusion out of the arguments before the program parses its
    // own, which would otherwise have to know them. The @ stands for the test's folder, which a
    // table row should not have to spell out.
    QTest::newRow("-reverse and -style")
        << QStringList{"-reverse", "-style", "fusion", "--screenshot", "@/x.png"} << QString();
  }

  void theProgramTellsItsVersionAndTakesQtsOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    for (QString& argument : arguments) argument.replace("@", Folder());
    QProcess program;
    // The settings folder goes in front, so the child process keeps away from the user's own
    // settings. It does not hide --version, which main looks for anywhere among the arguments.
    program.start(ZRKFRAME_WINDOW_PATH, QStringList{"--settings", Folder()} + arguments);
    // Waits up to a minute, so a child that hangs fails the test instead of stopping the whole
    // run.
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(QString::fromUtf8(program.readAllStandardOutput()).startsWith(out),
             qPrintable(program.readAllStandardError()));
  }

 private:
  // Goes through Desktop() on each call for the same reason: after a restart it reaches the new
  // window's store.
  window::ShortcutStore& Shortcuts() { return Desktop().Shortcuts(); }
};

// Makes the application object and runs the private slots as tests. The moc file below is included
// because the classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
