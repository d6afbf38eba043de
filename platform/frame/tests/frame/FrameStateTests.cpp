// The frame state that hosts and tests set and the module reads: context, record, editor,
// layout, window and viewer; which frame is current; where settings go.
#include "FrameTestFixture.h"
#include "RowName.h"
#include "ZRKFrmContext.h"
#include "ZRKFrmLayout.h"
#include "ZRKRecord.h"
#include "ZRKSettingRepository.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace zrktest {
namespace {

using FrameStateTest = FrameTest;

// The tests set state on a frame and read it back through the static accessors, which answer for
// the current frame and give null where nothing was set. Further on, a second frame is constructed
// beside the fixture's to fix which one is current, during a shutdown as well as after it.
// Shutdown has an order to keep: headers are destroyed while their frame is current and their
// setting repositories are alive. The last tests save repositories to disk and derive the settings
// folder from the argument and the environment.
TEST_F(FrameStateTest, ThereIsNoContextUntilAWorkbenchOrWorkshopIsSet) {
  EXPECT_EQ(ZRKFrmContext::GetContext(), nullptr);
  Frame().SetWorkshop("PrtWks");
  ZRKFrmContext* context = ZRKFrmContext::GetContext();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->GetWorkshopName(), ZRKString("PrtWks"));
  EXPECT_EQ(context->GetWorkbenchName(), ZRKString(""));
  Frame().SetWorkbench("Annotation");
  EXPECT_EQ(ZRKFrmContext::GetContext()->GetWorkbenchName(), ZRKString("Annotation"));

  // One empty name does not end the context, since the workbench is still set; it ends when both
  // are empty.
  Frame().SetWorkshop("");
  ASSERT_NE(ZRKFrmContext::GetContext(), nullptr);
  Frame().SetWorkbench("");
  EXPECT_EQ(ZRKFrmContext::GetContext(), nullptr);
  // Gives ClearContext something to clear.
  Frame().SetWorkbench("Annotation");
  Frame().ClearContext();
  EXPECT_EQ(ZRKFrmContext::GetContext(), nullptr);
}

TEST_F(FrameStateTest, TheRecordFacilityIsThereOnlyWhileCapturingOrReplaying) {
  EXPECT_EQ(ZRKRecord::GetMain(), nullptr);
  Frame().SetRecordCapture(true);
  ASSERT_NE(ZRKRecord::GetMain(), nullptr);
  EXPECT_EQ(ZRKRecord::GetMain()->IsCapture(), 1);
  EXPECT_EQ(ZRKRecord::GetMain()->IsReplay(), 0);
  // Replay goes on before capture goes off, so one of the two is set throughout and the facility
  // stays available.
  Frame().SetRecordReplay(true);
  Frame().SetRecordCapture(false);
  ASSERT_NE(ZRKRecord::GetMain(), nullptr);
  EXPECT_EQ(ZRKRecord::GetMain()->IsReplay(), 1);
  Frame().SetRecordOff();
  EXPECT_EQ(ZRKRecord::GetMain(), nullptr);
}

TEST_F(FrameStateTest, TheLayoutComesWithTheFirstWindowAndHoldsItsViewer) {
  EXPECT_EQ(ZRKFrmLayout::GetCurrentLayout(), nullptr);
  auto* viewer = new ZRK3DViewer;
  auto* window = new ZRKFrmWindow("Window1", viewer);
  // The window keeps the viewer and the frame keeps its current window. The test can therefore
  // give back its own references and still use both pointers while the window is set.
  viewer->Release();
  Frame().SetCurrentWindow(window);
  window->Release();

  ZRKFrmLayout* layout = ZRKFrmLayout::GetCurrentLayout();
  ASSERT_NE(layout, nullptr);
  ASSERT_EQ(layout->GetCurrentWindow(), window);
  ZRKViewer* current = window->GetViewer();
  ASSERT_EQ(current, viewer);
  EXPECT_TRUE(current->IsAKindOf("ZRK3DViewer"));
  // Shown first, so that the removal below has something to undo.
  viewer->SetClippingPlaneShown(true);
  viewer->RemoveClippingPlane();
  current->Draw();
  EXPECT_FALSE(viewer->IsClippingPlaneShown());
  EXPECT_EQ(viewer->GetRemoveClippingPlaneCount(), 1);
  EXPECT_EQ(viewer->GetDrawCount(), 1);

  // The test holds no reference to the window or the viewer, so neither pointer is used after
  // this. The layout stays, only without a window.
  Frame().SetCurrentWindow(nullptr);
  EXPECT_EQ(ZRKFrmLayout::GetCurrentLayout(), layout);
  EXPECT_EQ(layout->GetCurrentWindow(), nullptr);
}

TEST_F(FrameStateTest, APlainViewerIsNotA3DViewer) {
  auto* viewer = new ZRKViewer;
  EXPECT_TRUE(viewer->IsAKindOf("ZRKViewer"));
  EXPECT_FALSE(viewer->IsAKindOf("ZRK3DViewer"));
  viewer->Release();
}

TEST_F(FrameStateTest, TheCurrentEditorIsTheOneSetLast) {
  EXPECT_EQ(ZRKFrmEditor::GetCurrentEditor(), nullptr);
  auto* first = new ZRKFrmEditor("Part1");
  auto* second = new ZRKFrmEditor("Part2");
  Frame().SetCurrentEditor(first);
  Frame().SetCurrentEditor(second);
  EXPECT_EQ(ZRKFrmEditor::GetCurrentEditor(), second);
  // Just the test's reference: the frame gave its own back when the second editor replaced this
  // one. The second has two, the test's and the frame's.
  EXPECT_EQ(first->GetReferenceCount(), 1u);
  EXPECT_EQ(second->GetReferenceCount(), 2u);
  first->Release();
  second->Release();
  // The test's reference is gone by now, so the name can be read only because the frame still
  // holds the editor.
  EXPECT_EQ(ZRKFrmEditor::GetCurrentEditor()->GetDocumentName(), ZRKString("Part2"));
  Frame().SetCurrentEditor(nullptr);
  EXPECT_EQ(ZRKFrmEditor::GetCurrentEditor(), nullptr);
}

TEST_F(FrameStateTest, TheFrameConstructedLastIsCurrentUntilItShutsDown) {
  EXPECT_EQ(ZRKFrame::Current(), &Frame());
  {
    // Declared before the frame so that it is destroyed after it.
    TemporaryFolder folder;
    ZRKFrame inner(folder.Path());
    EXPECT_EQ(ZRKFrame::Current(), &inner);
    inner.SetWorkbench("Inner");
    EXPECT_NE(ZRKFrmContext::GetContext(), nullptr);
  }
  EXPECT_EQ(ZRKFrame::Current(), &Frame());
  // The workbench was set on the inner frame and went with it; the outer frame never had a
  // context.
  EXPECT_EQ(ZRKFrmContext::GetContext(), nullptr);
  Frame().Shutdown();
  EXPECT_EQ(ZRKFrame::Current(), nullptr);
  // A frame that is already shut down must accept the call again.
  Frame().Shutdown();
}

// Notes which frame is current when it is destroyed.
class CurrentFrameWitness : public ZRKCommandHeader {
 public:
  // Takes the caller's pointer by reference, because the result is written when the header is
  // destroyed and nobody can ask it any more. The variable must outlive the header.
  CurrentFrameWitness(ZRKFrame*& current)
      : ZRKCommandHeader("Witness", "", "", nullptr, 1), current_(current) {}

 protected:
  ~CurrentFrameWitness() override { current_ = ZRKFrame::Current(); }

 private:
  ZRKFrame*& current_;
};

TEST_F(FrameStateTest, AFrameShuttingDownIsCurrentWhileItsHeadersGoEvenUnderALaterFrame) {
  ZRKFrame* currentAtDestruction = nullptr;
  new CurrentFrameWitness(currentAtDestruction);
  TemporaryFolder folder;
  // Constructed last and therefore current. The shutdown below has to make the first frame current
  // while its headers go, and then leave this one current again.
  ZRKFrame later(folder.Path());
  Frame().Shutdown();
  EXPECT_EQ(currentAtDestruction, &Frame());
  EXPECT_EQ(ZRKFrame::Current(), &later);
}

constexpr const char* kBoundRepository = "ZRKTestShutdownRep";

// Bound to a repository as a module's setting-bound header is: it reads the repository and
// withdraws its callback there while it is destroyed, which needs the repository to be alive.
class BoundHeader : public ZRKCommandHeader {
 public:
  BoundHeader(ZRKSettingRepository* repository, std::vector<std::string>& log)
      : ZRKCommandHeader("Bound", "", "", nullptr, 1), repository_(repository), log_(log) {
    // Subscribes at construction, so the first write to the repository puts "notified" in the log.
    AddCallback(repository_, ZRKSettingRepository::Repository_Modified(),
                static_cast<ZRKSubscriberMethod>(&BoundHeader::OnChanged), nullptr);
  }

  void OnChanged(ZRKCallbackEvent, void*, ZRKNotification*, ZRKSubscriberData, ZRKCallback) {
    log_.push_back("notified");
  }

 protected:
  ~BoundHeader() override {
    // Asks for the repository by name again. Had the frame already dropped it, the answer would be
    // another object or null, and the comparison would show it.
    const bool same =
        ZRKSettingRepository::GetRepository(kBoundRepository, 0, ZRKSettingReadWrite, nullptr) == repository_;
    log_.push_back(same ? "repository still listed" : "repository replaced or gone");
    // Starts at 0, so that a read that delivers nothing is logged as "read 0" and not as the
    // stored 7.
    int value = 0;
    repository_->ReadSetting("Key", &value, 1);
    log_.push_back("read " + std::to_string(value));
    // Withdrawn before the count is taken, so the count of 0 shows that the repository still did
    // its work at this point.
    RemoveSubscriberCallbacks(repository_);
    log_.push_back("callbacks left " + std::to_string(repository_->CountCallbacks()));
  }

 private:
  ZRKSettingRepository* repository_;
  std::vector<std::string>& log_;
};

// The sanitizer build turns a repository destroyed before its headers into a failure here.
TEST_F(FrameStateTest, ShutdownDestroysTheHeadersWhileTheirRepositoriesStillStand) {
  ZRKSettingRepository* repository =
      ZRKSettingRepository::GetRepository(kBoundRepository, 0, ZRKSettingReadWrite, nullptr);
  ASSERT_NE(repository, nullptr);
  std::vector<std::string> log;
  new BoundHeader(repository, log);
  const int stored = 7;
  repository->WriteSetting("Key", &stored, 1, 0);

  Frame().Shutdown();
  EXPECT_EQ(log,
            (std::vector<std::string>{"notified", "repository still listed", "read 7", "callbacks left 0"}));
}

// A host's last save before it ends answers whether everything reached its file, naming what did
// not, so that a quit never reports lost values as saved.
TEST_F(FrameStateTest, SavingWhatIsUnsavedNamesEachRepositoryThatCannotBeSaved) {
  // Filled beforehand to show that the call empties the list and does not append to it.
  std::vector<std::string> failures{"left from before"};
  EXPECT_EQ(Frame().SaveUnsavedRepositories(failures), S_OK);
  EXPECT_TRUE(failures.empty());

  ZRKSettingRepository* repository =
      ZRKSettingRepository::GetRepository(kBoundRepository, 0, ZRKSettingReadWrite, nullptr);
  ASSERT_NE(repository, nullptr);
  const std::string folder = Frame().SettingsFolder() + "/settings";
  const std::string file = folder + "/" + kBoundRepository + ".zrkset";
  ::mkdir(folder.c_str(), 0755);
  // A folder with the name of the settings file stands in its way, so the save cannot write there.
  ASSERT_EQ(::mkdir(file.c_str(), 0755), 0);
  const int stored = 3;
  repository->WriteSetting("Key", &stored, 1, 0);

  EXPECT_EQ(Frame().SaveUnsavedRepositories(failures), E_FAIL);
  ASSERT_EQ(failures.size(), 1u);
  // rfind with position 0 matches only at the start: the message must begin with the path of the
  // file, a colon and a space.
  EXPECT_EQ(failures[0].rfind(file + ": ", 0), 0u) << failures[0];

  // With the way clear, the next call saves the repository, which a failed save must have left
  // marked as unsaved. The call after that has nothing left to write.
  ASSERT_EQ(::rmdir(file.c_str()), 0);
  EXPECT_EQ(Frame().SaveUnsavedRepositories(failures), S_OK);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(Frame().SaveUnsavedRepositories(failures), S_OK);
}

// One row of inputs and the folder they lead to. For the variables, null and an empty string both
// pass the choice on to the next source.
struct SettingsFolderRow {
  const char* name;
  const char* given;
  const char* settingsDir;
  const char* xdg;
  const char* home;
  const char* expected;
};

// Not built on FrameTest, because the frame has to be constructed inside the test, after the
// environment is set.
class FrameSettingsFolderTest : public ::testing::TestWithParam<SettingsFolderRow> {};

TEST_P(FrameSettingsFolderTest, AGivenFolderWinsThenTheEnvironmentDecides) {
  const SettingsFolderRow& row = GetParam();
  ScopedEnvironment settingsDir("ZRK_SETTINGS_DIR", row.settingsDir);
  ScopedEnvironment xdg("XDG_CONFIG_HOME", row.xdg);
  ScopedEnvironment home("HOME", row.home);
  // Comes after the three variables so that it sees them, and is destroyed before they are put
  // back.
  ZRKFrame frame(row.given);
  EXPECT_EQ(frame.SettingsFolder(), row.expected);
}

// Each row takes away the source that won before it. The given folder and ZRK_SETTINGS_DIR are
// used as they are, while the XDG and home folders get a subfolder appended. A relative
// XDG_CONFIG_HOME is passed over, as the XDG Base Directory rules ask.
INSTANTIATE_TEST_SUITE_P(
    Rows, FrameSettingsFolderTest,
    ::testing::Values(SettingsFolderRow{"Given", "/given", "/settings", "/xdg", "/home/u", "/given"},
                      SettingsFolderRow{"SettingsDir", "", "/settings", "/xdg", "/home/u", "/settings"},
                      SettingsFolderRow{"XdgConfigHome", "", nullptr, "/xdg", "/home/u", "/xdg/zrktolvane"},
                      SettingsFolderRow{"Home", "", "", "", "/home/u", "/home/u/.config/zrktolvane"},
                      SettingsFolderRow{"RelativeXdgConfigHomeIgnored", "", nullptr, "relative/xdg",
                                        "/home/u", "/home/u/.config/zrktolvane"}),
    RowName());

}  // namespace
}  // namespace zrktest
