// The Settings dock as a user drives it, in this process on the offscreen platform: it follows
// clicks and other processes' saves, narrows to a search, flashes the button of a bound header,
// and shows what a reset or an import changes before it asks and does it.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include <sys/stat.h>

#include "HeaderToolbar.h"
#include "HostSession.h"
#include "LogDock.h"
#include "MainWindow.h"
#include "SettingsDock.h"
#include "SettingsTree.h"
#include "TemporaryFolder.h"

using namespace zrkframe;
using window::MainWindow;
using window::SettingsDock;
using window::SettingsTree;

// Each case drives a real MainWindow with mouse clicks and console lines, then reads the result
// back from the tree's rows, the toolbar's buttons, the log and the last confirmation. Qt Test
// calls init before and cleanup after each test slot and data row, so a case starts from an empty
// temporary folder with its own session and window. Open installs a confirmation callback that
// records what the dock asked and returns answer_, which lets a case refuse first, check that
// nothing changed, and then accept the same action. State is built through the window's own
// console, because a header must be constructed before its key has a bound row or a button to
// press.
class SettingsDockTest : public QObject {
  Q_OBJECT

 private:
  // The order is one of dependence: the session is opened on the folder's path and the window is
  // built on the session, so they are released from the last to the first.
  std::unique_ptr<zrksupport::TemporaryFolder> settings_;
  std::unique_ptr<host::HostSession> session_;
  std::unique_ptr<MainWindow> window_;
  // What the dock asked last, and what the test answers.
  QString question_;
  // One line per change the action would make, compared as a whole text, so an extra or a missing
  // line fails the case.
  QString details_;
  // Read when the dock asks, not when the callback is installed, so a test can switch it between
  // two clicks.
  bool answer_ = true;

  // The reference ends with the window: after window_ is reset and Open has run again it has to be
  // fetched anew.
  SettingsDock& Dock() { return window_->Settings(); }
  QAction* Button(const char* id) { return window_->Toolbar().ActionOf(id); }
  // Clicks and style sheets belong to the widget the toolbar made for the action, not to the
  // action itself.
  QWidget* ButtonWidget(const char* id) { return window_->Toolbar().widgetForAction(Button(id)); }
  // A QVERIFY2 that fails in here returns from Press alone: the failure is recorded, but the
  // calling test goes on with its next line.
  void Press(const char* id) {
    auto* button = qobject_cast<QToolButton*>(ButtonWidget(id));
    QVERIFY2(button, id);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // The key's row in the tree: its value, and the state shown for each bound header under it.
  QString ValueOf(const char* repository, const char* key) {
    // A missing row gets a text of its own, so a key that is gone can be told from one that has a
    // row and shows "(not stored)".
    QTreeWidgetItem* item = Dock().Tree().KeyItem(repository, key);
    return item ? item->text(SettingsTree::ValueColumn) : QStringLiteral("(no row)");
  }
  QStringList ShownKeys() {
    QStringList keys;
    // Without flags the iterator visits hidden and folded items too, so a key leaves this list
    // when its row leaves the tree, not when it is merely out of sight.
    for (QTreeWidgetItemIterator it(&Dock().Tree()); *it; ++it) {
      const std::optional<window::SettingsItem> what = SettingsTree::ItemOf(*it);
      // Repositories and bound headers have rows as well; they are passed over here.
      if (what->kind == window::SettingsItem::Kind::Key)
        keys << QString::fromStdString(what->repository.name + " " + what->key);
    }
    return keys;
  }
  // Also called in the middle of a test to start again on the same folder. The old window must be
  // reset first, because assigning session_ destroys the session that window was built on.
  void Open() {
    session_ = std::make_unique<host::HostSession>(settings_->Path());
    window_ = std::make_unique<MainWindow>(*session_);
    window_->show();
    // The dock shares its place with the Log's tab, and a dock behind another tab does not show
    // changes until it is chosen.
    Dock().raise();
    Dock().SetConfirmation([this](const QString& question, const QString& details) {
      question_ = question;
      details_ = details;
      return answer_;
    });
    // One test object serves all the cases, so an answer or a text left by the case before would
    // carry over without these lines.
    answer_ = true;
    question_.clear();
    details_.clear();
  }

 private slots:
  void init() {
    settings_ = std::make_unique<zrksupport::TemporaryFolder>("zrkframe-settings-dock");
    // An empty path is how the folder reports that it could not be made; Failure then holds the
    // reason.
    QVERIFY2(!settings_->Path().empty(), settings_->Failure().c_str());
    Open();
  }
  // The window goes first because it was built on the session, and the folder last because both
  // work in it.
  void cleanup() {
    window_.reset();
    session_.reset();
    settings_.reset();
  }

  // Behind the Log's tab the dock is not on screen: what changed meanwhile shows once its tab is
  // chosen.
  void aDockBehindAnotherTabShowsWhatChangedOnceItsTabIsChosen() {
    window_->Log().raise();
    // Raising the other tab takes effect through the event loop, so the test waits until the dock
    // is really covered before it changes anything.
    QTRY_VERIFY(Dock().visibleRegion().isEmpty());
    QVERIFY(window_->RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    Press("ZRKTPSShowNamesHdr");
    // Made before the raise, so that a signal sent during the raise itself is counted too.
    const QSignalSpy shown(&Dock(), &QDockWidget::visibilityChanged);
    Dock().raise();
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(ValueOf("ZRKTPSCheckHdr", "ShowNames"), QStringLiteral("1"));
  }

  void aRestoreOfACopyKeptAsideAsksFirstAndTheBoundButtonFollows() {
    // init has already opened a window on this folder; it is closed so that the damaged file is in
    // place before a session reads the repository.
    window_.reset();
    session_.reset();
    const std::string file = settings_->Path() + "/settings/ZRKTPSCheckHdr.zrkset";
    QVERIFY(QDir().mkpath(QString::fromStdString(settings_->Path() + "/settings")));
    QFile damaged(QString::fromStdString(file));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("ZRKSettings 1\n\"ShowNames\" = 1\n\"Broken = 1\n");
    damaged.close();
    // A FIFO takes the name of a second copy, to show that an entry which is not a regular file is
    // listed but cannot be chosen.
    QCOMPARE(::mkfifo((file + ".corrupt-2").c_str(), 0600), 0);
    Open();
    QVERIFY(window_->RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    // The store keeps the damaged file aside as FILE.corrupt-1 at the first save of a change, and
    // the line reports it as an error.
    QVERIFY(!window_->RunConsoleLine("set ZRKTPSCheckHdr Other 2"));
    QTreeWidget& copies = Dock().Copies();
    // The two rows are the damaged file just kept as .corrupt-1 and the FIFO .corrupt-2, in that
    // order.
    QCOMPARE(copies.topLevelItemCount(), 2);
    QVERIFY(copies.topLevelItem(1)->isDisabled());
    QVERIFY(copies.topLevelItem(1)->text(3).startsWith("unusable: a FIFO"));

    copies.setCurrentItem(copies.topLevelItem(0));
    answer_ = false;
    QVERIFY(!Dock().RestoreSelectedCopy());
    // The live state holds Other = 2 and no ShowNames, the copy holds ShowNames = 1 and no Other:
    // restoring removes the one and sets the other.
    QCOMPARE(details_, QStringLiteral("settings ZRKTPSCheckHdr Other: 2 -> removed\n"
                                      "settings ZRKTPSCheckHdr ShowNames: unset -> 1\n"
                                      "left out, line 3: key not closed by '\"'\n"));
    QVERIFY(!Button("ZRKTPSShowNamesHdr")->isChecked());
    answer_ = true;
    QVERIFY(Dock().RestoreSelectedCopy());
    QVERIFY(Button("ZRKTPSShowNamesHdr")->isChecked());
    // The restore itself keeps the state it replaced, which adds a third row to the two counted
    // before.
    QCOMPARE(copies.topLevelItemCount(), 3);
    QVERIFY(copies.topLevelItem(2)->text(0).endsWith(".replaced-1"));
    QVERIFY(window_->Log().Text().contains("the state it replaced is kept in"));
  }

  void theDockShowsAClicksNewValueAndTheBoundHeaderBesideIt() {
    QVERIFY(window_->RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    // The bound header gives the key a row before a value is stored for it.
    QCOMPARE(ValueOf("ZRKTPSCheckHdr", "ShowNames"), QStringLiteral("(not stored)"));
    Press("ZRKTPSShowNamesHdr");
    QCOMPARE(ValueOf("ZRKTPSCheckHdr", "ShowNames"), QStringLiteral("1"));
    QTreeWidgetItem* key = Dock().Tree().KeyItem("ZRKTPSCheckHdr", "ShowNames");
    // The default is the last word of the check command, 0; the stored 1 differs from it, hence
    // "changed" and the bold key.
    QCOMPARE(key->text(SettingsTree::DefaultColumn), QStringLiteral("0"));
    QCOMPARE(key->text(SettingsTree::ChangedColumn), QStringLiteral("changed"));
    QVERIFY(key->font(SettingsTree::KeyColumn).bold());
    QCOMPARE(key->childCount(), 1);
    QCOMPARE(key->child(0)->text(SettingsTree::KeyColumn), QStringLiteral("ZRKTPSShowNamesHdr"));
    QCOMPARE(key->child(0)->text(SettingsTree::ValueColumn), QStringLiteral("checked"));
  }

  // The rows of what changed are updated where they stand: the clicked key's row and its header's
  // are the same items, showing the new value, and what the user made of the tree stays, searched
  // or not.
  void aClicksNewValueIsShownInPlaceKeepingSelectionFoldsScrollAndSearch() {
    QVERIFY(window_->RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    QVERIFY(window_->RunConsoleLine("set ZRKTPSDisplay Wide 1"));
    // The field width of 2 filled with '0' gives Key00 to Key59, enough rows to make the tree
    // scroll, with Key30 near the middle.
    for (int key = 0; key < 60; ++key)
      QVERIFY(
          window_->RunConsoleLine(QStringLiteral("set ZRKTPSCheckHdr Key%1 1").arg(key, 2, 10, QChar('0'))));
    SettingsTree& tree = Dock().Tree();
    QTreeWidgetItem* display = tree.KeyItem("ZRKTPSDisplay", "Wide")->parent();
    display->setExpanded(false);
    QTreeWidgetItem* selected = tree.KeyItem("ZRKTPSCheckHdr", "Key30");
    tree.setCurrentItem(selected);
    // The pointers are kept to compare identity later: a tree rebuilt with the same texts would
    // show the right values and still fail.
    QTreeWidgetItem* key = tree.KeyItem("ZRKTPSCheckHdr", "ShowNames");
    QTreeWidgetItem* header = key->child(0);
    QScrollBar* scroll = tree.verticalScrollBar();
    // With nothing to scroll, the comparison of scroll positions below would hold whatever the
    // tree did.
    QVERIFY2(scroll->maximum() > 0, "the tree is to be taller than the dock");
    // Halfway, so that a jump to the top or to the end would both be noticed.
    scroll->setValue(scroll->maximum() / 2);
    const int scrolled = scroll->value();

    Press("ZRKTPSShowNamesHdr");
    QCOMPARE(tree.KeyItem("ZRKTPSCheckHdr", "ShowNames"), key);
    QCOMPARE(key->child(0), header);
    QCOMPARE(key->text(SettingsTree::ValueColumn), QStringLiteral("1"));
    QCOMPARE(header->text(SettingsTree::ValueColumn), QStringLiteral("checked"));
    QCOMPARE(tree.currentItem(), selected);
    QVERIFY(selected->isSelected());
    QVERIFY(!display->isExpanded());
    QVERIFY(key->isExpanded());
    QCOMPARE(scroll->value(), scrolled);

    // Lower case on purpose: the search finds ShowNames without regard to case.
    Dock().Search().setText("shownames");
    QCOMPARE(ShownKeys(), QStringList{"ZRKTPSCheckHdr ShowNames"});
    // Narrowing the tree may have replaced its rows, so the pointer from before the search is not
    // used again.
    key = tree.KeyItem("ZRKTPSCheckHdr", "ShowNames");
    tree.setCurrentItem(key);
    Press("ZRKTPSShowNamesHdr");
    QCOMPARE(Dock().Search().text(), QStringLiteral("shownames"));
    QCOMPARE(ShownKeys(), QStringList{"ZRKTPSCheckHdr ShowNames"});
    QCOMPARE(tree.KeyItem("ZRKTPSCheckHdr", "ShowNames"), key);
    QCOMPARE(key->text(SettingsTree::ValueColumn), QStringLiteral("0"));
    QCOMPARE(key->child(0)->text(SettingsTree::ValueColumn), QStringLiteral("unchecked"));
    QCOMPARE(tree.currentItem(), key);
    // The search over, what the user folded is folded again.
    Dock().Search().clear();
    QVERIFY(!tree.KeyItem("ZRKTPSDisplay", "Wide")->parent()->isExpanded());
    QVERIFY(tree.KeyItem("ZRKTPSCheckHdr", "Key30")->parent()->isExpanded());
  }

  void selectingABoundHeaderFlashesItsButton() {
    QVERIFY(window_->RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    QVERIFY(ButtonWidget("ZRKTPSShowNamesHdr")->styleSheet().isEmpty());
    QTreeWidgetItem* key = Dock().Tree().KeyItem("ZRKTPSCheckHdr", "ShowNames");
    QVERIFY(key);
    // The key has one bound header, so child 0 is the row of ZRKTPSShowNamesHdr.
    Dock().Tree().setCurrentItem(key->child(0));
    // Checked without waiting, as the flash starts during the selection; its end comes from the
    // event loop, so the next check retries.
    QVERIFY(ButtonWidget("ZRKTPSShowNamesHdr")->styleSheet().contains("background"));
    QTRY_VERIFY(ButtonWidget("ZRKTPSShowNamesHdr")->styleSheet().isEmpty());
  }

  // Each of the dock's resets, of the selected key, of its repository and of everything, shows
  // what it would change and asks; confirmed, it unchecks the bound button, and changes no more
  // than it showed.
  void aResetFromTheDockAsksFirstAndUnchecksTheBoundButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("changes");
    // A key with a bound header goes back to that header's default, 0 here. Loose and Wide have no
    // header and so no default to return to: they are removed.
    const QString key = QStringLiteral("settings ZRKTPSCheckHdr ShowNames: 1 -> 0\n");
    const QString loose = QStringLiteral("settings ZRKTPSCheckHdr Loose: 4 -> removed\n");
    const QString elsewhere = QStringLiteral("settings ZRKTPSDisplay Wide: 1 -> removed\n");
    QTest::newRow("key") << "ResetKey" << key;
    // The changes are listed by key name, Loose before ShowNames, and with everything reset the
    // repositories follow one another in the same way.
    QTest::newRow("repository") << "ResetRepository" << loose + key;
    QTest::newRow("everything") << "ResetAll" << loose + key + elsewhere;
  }
  void aResetFromTheDockAsksFirstAndUnchecksTheBoundButton() {
    QFETCH(QString, button);
    QFETCH(QString, changes);
    QVERIFY(window_->RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    QVERIFY(window_->RunConsoleLine("set ZRKTPSCheckHdr Loose 4"));
    QVERIFY(window_->RunConsoleLine("set ZRKTPSDisplay Wide 1"));
    Press("ZRKTPSShowNamesHdr");
    QVERIFY(Button("ZRKTPSShowNamesHdr")->isChecked());
    Dock().Tree().setCurrentItem(Dock().Tree().KeyItem("ZRKTPSCheckHdr", "ShowNames"));
    // The data row names the button by its object name, so a renamed button fails at the next
    // line.
    auto* reset = Dock().findChild<QPushButton*>(button);
    QVERIFY(reset);

    answer_ = false;
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(details_, changes);
    QVERIFY(Button("ZRKTPSShowNamesHdr")->isChecked());
    // After the refusal Loose still has its value, in the rows that would have removed it as well.
    QCOMPARE(ValueOf("ZRKTPSCheckHdr", "Loose"), QStringLiteral("4"));

    answer_ = true;
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY(!Button("ZRKTPSShowNamesHdr")->isChecked());
    QCOMPARE(ValueOf("ZRKTPSCheckHdr", "ShowNames"), QStringLiteral("0"));
    // The expected value follows from the row's own list: the "key" row does not mention Loose, so
    // it stays 4, while the other two rows remove it.
    QCOMPARE(ValueOf("ZRKTPSCheckHdr", "Loose"),
             changes.contains("Loose") ? QStringLiteral("(no row)") : QStringLiteral("4"));
    QCOMPARE(ValueOf("ZRKTPSDisplay", "Wide"),
             changes.contains("Wide") ? QStringLiteral("(no row)") : QStringLiteral("1"));
    QVERIFY(window_->Log().Text().contains("setting written: ZRKTPSCheckHdr ShowNames = 0 (was 1)"));
    QVERIFY(window_->Log().Text().contains("header ZRKTPSShowNamesHdr: checked -> unchecked"));
  }

  // A button bound to a preference reads it once: a reset leaves it as it is, and says so first.
  void aResetOfAPreferenceSaysItsButtonShowsTheDefaultFromTheNextStart() {
    QVERIFY(window_->RunConsoleLine("prefcheck ZRKTPSGlowHdr ZRKTPSPrefs Glow pref 1"));
    // The header starts checked from its default 1, so this click stores 0 and gives the reset
    // something to change.
    Press("ZRKTPSGlowHdr");
    QVERIFY(!Button("ZRKTPSGlowHdr")->isChecked());
    Dock().Tree().setCurrentItem(Dock().Tree().KeyItem("ZRKTPSPrefs", "Glow"));
    QVERIFY(Dock().ResetSelectedKey());
    QCOMPARE(details_, QStringLiteral("preferences ZRKTPSPrefs Glow: 0 -> 1\n"
                                      "note: ZRKTPSGlowHdr reads Glow once, when it is made: it shows "
                                      "unchecked until the next start, checked after it\n"));
    QCOMPARE(ValueOf("ZRKTPSPrefs", "Glow"), QStringLiteral("1"));
    // The stored value is 1 again while the button still shows 0, which is the difference the note
    // announced.
    QVERIFY(!Button("ZRKTPSGlowHdr")->isChecked());
    QVERIFY(window_->Log().Text().contains("ZRKTPSGlowHdr reads Glow once"));
  }

  void aSearchNarrowsTheTree() {
    QVERIFY(window_->RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    QVERIFY(window_->RunConsoleLine("set ZRKTPSCheckHdr Other 1"));
    // Without the word pref the key gets the workbench's name added: Tree is stored as
    // Tree_ZRKTPSWorkbench, the name expected below.
    QVERIFY(window_->RunConsoleLine("prefcheck ZRKTPSTreeHdr ZRKDbrBrowsers Tree 1"));
    QVERIFY(ShownKeys().contains("ZRKTPSCheckHdr Other"));
    QTest::keyClicks(&Dock().Search(), "names");
    QCOMPARE(ShownKeys(), QStringList{"ZRKTPSCheckHdr ShowNames"});
    // A bound header's ID finds its key too.
    Dock().Search().setText("TreeHdr");
    QCOMPARE(ShownKeys(), QStringList{"ZRKDbrBrowsers Tree_ZRKTPSWorkbench"});
    Dock().Search().clear();
    QVERIFY(ShownKeys().size() >= 3);
  }

  void anImportShowsTheDifferenceBeforeItChangesAnything() {
    QVERIFY(window_->RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    Press("ZRKTPSShowNamesHdr");
    QString profile = QString::fromStdString(settings_->Path()) + "/profile.zrkprofile";
    // The argument is ignored, so the export and the import both get the same path.
    Dock().SetFileChooser([&](bool) { return profile; });
    Dock().Export();
    QCOMPARE(window_->statusBar()->currentMessage(), "exported 1 key of 1 repository to " + profile);
    // The profile holds ShowNames = 1; this click puts the live value back to 0, so that the
    // import has a difference to show.
    Press("ZRKTPSShowNamesHdr");
    QVERIFY(!Button("ZRKTPSShowNamesHdr")->isChecked());

    answer_ = false;
    QVERIFY(!Dock().Import());
    QCOMPARE(details_, QStringLiteral("settings ZRKTPSCheckHdr ShowNames: 0 -> 1\n"));
    QVERIFY(!Button("ZRKTPSShowNamesHdr")->isChecked());
    answer_ = true;
    QVERIFY(Dock().Import());
    QVERIFY(Button("ZRKTPSShowNamesHdr")->isChecked());
    QCOMPARE(ValueOf("ZRKTPSCheckHdr", "ShowNames"), QStringLiteral("1"));
  }

  void theOpenDockFollowsWhatAnotherProcessSaves() {
    QVERIFY(window_->RunConsoleLine("check ZRKTPSShowNamesHdr ShowNames 0"));
    QProcess other;
    other.start(ZRKFRAME_PATH, {"--settings", QString::fromStdString(settings_->Path()), "-c",
                                "set ZRKTPSCheckHdr ShowNames 1; set ZRKTPSCheckHdr Elsewhere 2"});
    QVERIFY(other.waitForFinished(60000));
    QCOMPARE(other.exitCode(), 0);
    // The other process sets Elsewhere last, so once it has arrived ShowNames, set before it, can
    // be compared without waiting.
    QTRY_COMPARE(ValueOf("ZRKTPSCheckHdr", "Elsewhere"), QStringLiteral("2"));
    QCOMPARE(ValueOf("ZRKTPSCheckHdr", "ShowNames"), QStringLiteral("1"));
    QVERIFY(Button("ZRKTPSShowNamesHdr")->isChecked());
  }
};

// The macro's main creates the QApplication the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(SettingsDockTest)
#include "SettingsDockTest.moc"
