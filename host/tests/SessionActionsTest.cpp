// The session's actions against the effects they answer, read as values: what each action was
// about, what it wrote and saved or failed to save, which headers it listed or changed, what the
// frame logged meanwhile. A fresh session in a temporary settings folder for each row.
#include "Actions.h"
#include "HostSession.h"
#include "ObjectState.h"
#include "SessionError.h"
#include "TemporaryFolder.h"

#include "RowName.h"
#include "ZRKFrame.h"
#include "ZRKSampleAnnotatedPart.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zrkframe::host {
namespace {

// One row in three steps on the same session: before sets the scene, act answers the effect under
// test, and expect reads that effect and may look at the session or act on it further.
struct ActionCase {
  const char* name;
  std::function<void(HostSession&)> before;  // what stands before the action
  std::function<Effect(HostSession&)> act;
  std::function<void(const Effect&, HostSession&)> expect;
};

std::ostream& operator<<(std::ostream& out, const ActionCase& c) { return out << c.name; }

// A complete state to compare with. Only the check value varies, so a comparison also fails when
// one of the flags is not as expected.
HeaderState Checked(int value) { return {true, false, false, value}; }

// Constructs the header unchecked, so the first click takes it from 0 to 1.
void ConstructShowNames(HostSession& session) {
  ConstructCheckHeader(session, BoundCheckKind::Browser, "ZRKTPSShowNamesHdr", "ShowNames", false);
}

// The file the check headers' repository is saved to. The lock file used in saving has the same
// path with ".lock" added.
std::string CheckFile(HostSession& session) {
  return session.Frame().SettingsFolder() + "/settings/ZRKTPSCheckHdr.zrkset";
}

// The folder is declared before the session, so the session is destroyed first, while its settings
// folder still exists.
class SessionActionsTest : public ::testing::TestWithParam<ActionCase> {
 protected:
  // The session is made here and not in a member initialiser, so that a folder that could not be
  // made stops the test with its reason before a session is opened on it.
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty()) << folder_.Failure();
    session_ = std::make_unique<HostSession>(folder_.Path(), false);
  }

  zrksupport::TemporaryFolder folder_{"zrkframe-session-test"};
  std::unique_ptr<HostSession> session_;
};

TEST_P(SessionActionsTest, AnswersWhatItDid) {
  const ActionCase& c = GetParam();
  // Rows without preparation leave this empty, and calling an empty std::function throws. act and
  // expect are called unchecked, so each row must supply both.
  if (c.before) c.before(*session_);
  const Effect effect = c.act(*session_);
  c.expect(effect, *session_);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, SessionActionsTest,
    ::testing::Values(
        ActionCase{"ConstructingListsTheHeaderWithItsBinding",
                   {},
                   [](HostSession& session) {
                     // The last argument makes the header start checked, which is the state of 1
                     // expected below.
                     return ConstructCheckHeader(session, BoundCheckKind::Browser, "ZRKTPSShowNamesHdr",
                                                 "ShowNames", true);
                   },
                   [](const Effect& effect, HostSession&) {
                     EXPECT_EQ(effect.action, Action::Construct);
                     // Asserted and not just expected, because the lines after it dereference the
                     // value.
                     ASSERT_TRUE(effect.constructed);
                     EXPECT_EQ(effect.constructed->id, "ZRKTPSShowNamesHdr");
                     EXPECT_EQ(effect.constructed->className, "ZRKTPSBrowserCheckHeader");
                     EXPECT_EQ(effect.constructed->state, Checked(1));
                     ASSERT_TRUE(effect.binding && effect.binding->repository);
                     EXPECT_EQ(effect.binding->repository->name, "ZRKTPSCheckHdr");
                     EXPECT_EQ(effect.binding->key, "ShowNames");
                     ASSERT_EQ(effect.headersListed.size(), 1u);
                     EXPECT_EQ(effect.headersListed[0].id, "ZRKTPSShowNamesHdr");
                     EXPECT_TRUE(effect.headersChanged.empty());
                     // Constructing a header, even a checked one, writes no setting; the value is
                     // first written by a click.
                     EXPECT_TRUE(effect.repositories.empty());
                   }},
        ActionCase{"AClickWritesSavesAndChangesItsHeader", ConstructShowNames,
                   [](HostSession& session) { return Click(session, "ZRKTPSShowNamesHdr"); },
                   [](const Effect& effect, HostSession& session) {
                     EXPECT_EQ(effect.subject, "ZRKTPSShowNamesHdr");
                     EXPECT_EQ(effect.subjectClass, "ZRKTPSBrowserCheckHeader");
                     EXPECT_FALSE(effect.commandStarted);
                     ASSERT_EQ(effect.repositories.size(), 1u);
                     const RepositoryEffect& written = effect.repositories[0];
                     EXPECT_EQ(written.repository.name, "ZRKTPSCheckHdr");
                     ASSERT_EQ(written.keys.size(), 1u);
                     EXPECT_EQ(written.keys[0].key, "ShowNames");
                     // The key held nothing before the click, although the header already stood
                     // unchecked: an absent value is told apart from a stored 0.
                     EXPECT_FALSE(written.keys[0].before);
                     // A setting holds a list of integers, so a single value is compared as a list
                     // of one.
                     EXPECT_EQ(written.keys[0].now, std::vector<int>{1});
                     EXPECT_TRUE(written.saved);
                     EXPECT_EQ(written.filePath, CheckFile(session));
                     EXPECT_FALSE(written.saveFailure);
                     ASSERT_EQ(effect.headersChanged.size(), 1u);
                     // Before and now are both full states, so the row also shows that the click
                     // changed nothing but the check value.
                     EXPECT_EQ(effect.headersChanged[0].before, Checked(0));
                     EXPECT_EQ(effect.headersChanged[0].now, Checked(1));
                     EXPECT_TRUE(effect.Unsaved().empty());
                   }},
        ActionCase{"ASaveThatFailsSaysWhyAndKeepsTheValue",
                   [](HostSession& session) {
                     ConstructShowNames(session);
                     // mkfifo does not create parent folders, and this one may not exist before
                     // the first save.
                     std::filesystem::create_directories(session.Frame().SettingsFolder() + "/settings");
                     // A FIFO in place of the lock file makes the save fail whoever runs the
                     // tests, where permission bits would not hold back root.
                     ASSERT_EQ(::mkfifo((CheckFile(session) + ".lock").c_str(), 0644), 0);
                   },
                   [](HostSession& session) { return Click(session, "ZRKTPSShowNamesHdr"); },
                   [](const Effect& effect, HostSession& session) {
                     ASSERT_EQ(effect.repositories.size(), 1u);
                     EXPECT_FALSE(effect.repositories[0].saved);
                     // The reason is present only when a save failed, so it is asserted before it
                     // is searched.
                     ASSERT_TRUE(effect.repositories[0].saveFailure);
                     EXPECT_NE(effect.repositories[0].saveFailure->find("is a FIFO"), std::string::npos);
                     // The repository is named as unsaved, while the new value stays in memory for
                     // a later attempt.
                     EXPECT_EQ(effect.Unsaved(), std::vector<std::string>{"ZRKTPSCheckHdr"});
                     // At quit, with the path fixed, it is saved.
                     std::filesystem::remove(CheckFile(session) + ".lock");
                     // No new click is needed: the value kept from the failed save is written now
                     // that the FIFO is gone.
                     const Effect saved = SaveUnsaved(session);
                     ASSERT_EQ(saved.repositories.size(), 1u);
                     EXPECT_TRUE(saved.repositories[0].saved);
                     EXPECT_TRUE(std::filesystem::exists(CheckFile(session)));
                   }},
        ActionCase{"ABasicHeaderStartsItsCommand",
                   {},
                   [](HostSession& session) { return Click(session, "ZRKTPSCmdHideAllHdr"); },
                   [](const Effect& effect, HostSession& session) {
                     EXPECT_EQ(effect.commandStarted, "ZRKTPSCmdHideAll");
                     // The effect tells only that the command started; the object's state shows
                     // that it did its work.
                     EXPECT_EQ(ObjectState(*session.Part().Find("Front annotations")), "display disabled");
                   }},
        ActionCase{"AHeaderWithoutItsCommandClassLogsWhy",
                   [](HostSession& session) {
                     // The missing command class does not hinder constructing the header. It comes
                     // to light when the header is clicked.
                     ConstructPlainHeader(session, "ZRKTPSBrokenHdr", "ZRKDfcBase", "ZRKTPSCmdNoSuch");
                   },
                   [](HostSession& session) { return Click(session, "ZRKTPSBrokenHdr"); },
                   [](const Effect& effect, HostSession&) {
                     EXPECT_FALSE(effect.commandStarted);
                     // The click returns an effect and does not throw, so the log is the place
                     // where the reason is found. It must hold an entry before back() may be
                     // called.
                     ASSERT_FALSE(effect.log.empty());
                     EXPECT_NE(effect.log.back().message.find("no command class \"ZRKTPSCmdNoSuch\""),
                               std::string::npos);
                     EXPECT_FALSE(effect.log.back().abend);
                   }},
        ActionCase{"AMenuEntryActsOnTheObjectItWasChosenOn",
                   [](HostSession& session) { SetMode(session, Mode::Review, true); },
                   [](HostSession& session) {
                     // The entry is run directly, with no OpenMenu before it, and the object is
                     // passed along with the header ID.
                     return RunMenuEntry(session, "Rear annotations", "ZRKTPSEnableDisplayHdr");
                   },
                   [](const Effect& effect, HostSession& session) {
                     EXPECT_EQ(effect.madeCurrent, "Rear annotations");
                     EXPECT_EQ(effect.commandStarted, "ZRKTPSCmdEnableDisplay");
                     // Compares pointers: the current object must be the part's own object, not
                     // another one of the same name.
                     EXPECT_EQ(CurrentObject(), session.Part().Find("Rear annotations"));
                     EXPECT_EQ(ObjectState(*session.Part().Find("Rear annotations")), "display enabled");
                   }},
        ActionCase{"AFilledMenuIsATreeOfItems",
                   [](HostSession& session) { SetMode(session, Mode::Review, true); },
                   [](HostSession& session) { return OpenMenu(session, "Rear capture"); },
                   [](const Effect& effect, HostSession&) {
                     EXPECT_EQ(effect.result, S_OK);
                     // Guards the indexes 0 to 3 used below. Further items may follow, so the
                     // exact size is left open.
                     ASSERT_GE(effect.menu.size(), 4u);
                     EXPECT_EQ(effect.menu[0].kind, "menu");
                     EXPECT_EQ(effect.menu[0].depth, 0);
                     EXPECT_EQ(effect.menu[1].kind, "separator");
                     EXPECT_EQ(effect.menu[2].kind, "submenu");
                     EXPECT_EQ(effect.menu[3].kind, "starter");
                     // The tree is a flat list in display order, with depth giving the nesting:
                     // the menu is at 0 and this starter at 2, inside the submenu listed just
                     // before it.
                     EXPECT_EQ(effect.menu[3].depth, 2);
                     EXPECT_EQ(effect.menu[3].name, "ZRKTPSEnableDisplayHdr");
                     EXPECT_TRUE(effect.menu[3].headerListed);
                   }},
        ActionCase{"SelectingMakesTheObjectCurrent",
                   {},
                   [](HostSession& session) { return Select(session, "Rear capture"); },
                   [](const Effect& effect, HostSession& session) {
                     // The effect gives the object's name, and the next line checks that the
                     // frame's current object really is that one.
                     EXPECT_EQ(effect.madeCurrent, "Rear capture");
                     EXPECT_EQ(CurrentObject(), session.Part().Find("Rear capture"));
                   }},
        ActionCase{"AModeSwitchAnswersTheModes",
                   {},
                   [](HostSession& session) { return SetMode(session, Mode::NavAddin, true); },
                   [](const Effect& effect, HostSession&) {
                     ASSERT_TRUE(effect.modes);
                     EXPECT_TRUE(effect.modes->navAddin);
                     // Only the one mode was switched on, so the other must still be off.
                     EXPECT_FALSE(effect.modes->review);
                   }},
        ActionCase{"LoadingALoadedModuleSaysSo",
                   {},
                   [](HostSession& session) { return LoadModule(session, "ZRKDfcBase"); },
                   [](const Effect& effect, HostSession&) {
                     EXPECT_TRUE(effect.alreadyLoaded);
                     // The path is given even though nothing was loaded by this call, and only its
                     // file name is checked because the folder depends on the build.
                     EXPECT_NE(effect.modulePath.find("libZRKDfcBase.so"), std::string::npos);
                     EXPECT_TRUE(effect.modulesLoaded.empty());
                   }}),
    zrktest::RowName());

// An action that names what is not there does nothing and says what was wrong.
TEST(SessionActionErrorsTest, AnUnknownNameThrowsAndChangesNothing) {
  // All rows share this one session, which works because none of them may change it.
  zrksupport::TemporaryFolder folder("zrkframe-session-test");
  HostSession session(folder.Path(), false);
  const struct {
    const char* name;
    std::function<void()> act;
    const char* message;
  } cases[] = {
      {"click", [&] { Click(session, "ZRKTPSShowNameHdr"); }, "unknown header ID 'ZRKTPSShowNameHdr'"},
      {"select", [&] { Select(session, "Rear captur"); },
       "unknown object 'Rear captur' (did you mean 'Rear capture'?)"},
      {"menu entry", [&] { RunMenuEntry(session, "Rear capture", "NoSuchHdr"); },
       "unknown header ID 'NoSuchHdr'"},
      {"empty ID", [&] { ConstructNavAddinHeader(session, ""); }, "a header ID must not be empty"},
      {"unload", [&] { UnloadModule(session, "NoSuchModule"); }, "module 'NoSuchModule' is not loaded"},
  };
  // Taken once before the rows, so a change made by any of them shows in the comparison at the end
  // of its turn.
  const ZRKBaseUnknown* current = CurrentObject();
  for (const auto& c : cases) {
    // Adds the row's name to every failure reported in this turn of the loop.
    SCOPED_TRACE(c.name);
    try {
      c.act();
      ADD_FAILURE() << "no error";
    } catch (const SessionError& error) {
      // rfind from position 0 finds the message only at the very start, so the error may go on
      // after it, for example with a suggested name.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
    // Checked after the error as well, since an action could make an object current and only then
    // throw.
    EXPECT_EQ(CurrentObject(), current);
  }
}

}  // namespace
}  // namespace zrkframe::host
