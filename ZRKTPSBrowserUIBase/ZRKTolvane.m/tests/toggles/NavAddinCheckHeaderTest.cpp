// The navigation add-in check header: the show/hide preference and the navigation add-in
// command it holds while checked.
#include "ToggleFixture.h"

#include "ZRKAnnotationSession.h"
#include "ZRKEventSubscriber.h"
#include "ZRKGWMSetVisuStateMngtSingl.h"
#include "ZRKObjectAllocator.h"
#include "ZRKSysLog.h"
#include "ZRKSysPreferenceRepository.h"
#include "ZRKTPSNavAddinCheckHeader.h"

#include <ostream>
#include <string>
#include <vector>

namespace zrktest {
namespace {

// Written before every step, so that a step that writes nothing leaves it.
constexpr int kUnwritten = 7;

// The helpers reach the preference straight through the repository, past the header, so a test can
// plant a value beforehand and then see what the header left there.
class NavAddinTest : public ToggleTest {
 protected:
  static ZRKTPSNavAddinCheckHeader* NewHeader() {
    return new ZRKTPSNavAddinCheckHeader("NavAddinHdr", "", 0);
  }

  static ZRKSysPreferenceRepository& Preferences() {
    ZRKSysPreferenceRepository* repository =
        ZRKSysPreferenceRepository::GetPreferenceRepository("ZRKGWMSetVisu");
    EXPECT_NE(repository, nullptr);
    return *repository;
  }
  static void StoreShowHide(int value) { Preferences().WritePreference("ShowHide", &value, 1); }
  static int StoredShowHide() {
    // Starts at -1, which no test here stores, so a read that leaves the variable alone cannot
    // pass for 0, 1 or kUnwritten.
    int value = -1;
    Preferences().ReadPreference("ShowHide", &value, 1);
    return value;
  }
};

// Notes, at each change of the show/hide preference, the value written and how far the add-in
// command had come.
class ShowHideWatcher final : public ZRKEventSubscriber {
 public:
  // Registers on construction, so only later changes are noted. The destructor is private, which
  // keeps the watcher on the heap and has it given up through Release.
  explicit ShowHideWatcher(ZRKSysPreferenceRepository* repository) : repository_(repository) {
    AddCallback(repository, ZRKSysPreferenceRepository::Repository_Modified(),
                static_cast<ZRKSubscriberMethod>(&ShowHideWatcher::OnModified), nullptr);
  }
  const std::vector<std::string>& Seen() const { return seen_; }

 private:
  ~ShowHideWatcher() override = default;
  // The counters are read at the moment of the callback, so each entry fixes how far the check or
  // uncheck had come; reading them after the header returns could not show that order.
  void OnModified(ZRKCallbackEvent, void*, ZRKNotification*, ZRKSubscriberData, ZRKCallback) {
    int value = -1;
    repository_->ReadPreference("ShowHide", &value, 1);
    seen_.push_back(std::to_string(value) + ": live " +
                    std::to_string(ZRKAnnotationSession::LiveNavAddinCommands()) + ", available " +
                    std::to_string(ZRKAnnotationSession::PutHeadersAvailableCalls()) + ", unavailable " +
                    std::to_string(ZRKAnnotationSession::PutHeadersUnavailableCalls()));
  }

  ZRKSysPreferenceRepository* repository_;
  std::vector<std::string> seen_;
};

enum class Action { Check, Uncheck };

// One action and the state expected after it. The two call counts run on through the whole
// sequence, while liveCommands is what exists at that moment: after a replacement it is still 1,
// but availableCalls has gone from 1 to 2.
struct Step {
  Action action;
  int liveCommands;
  int availableCalls;    // PutHeadersAvailable calls so far
  int unavailableCalls;  // PutHeadersUnavailable calls so far
  int showHide;
};

struct SequenceCase {
  const char* name;
  friend void PrintTo(const SequenceCase& row, std::ostream* out) { *out << row.name; }
  bool stateManager;
  unsigned int headerMode;
  std::vector<Step> steps;
};

class NavAddinSequenceTest : public NavAddinTest, public ::testing::WithParamInterface<SequenceCase> {};

// One header goes through all the steps, so each step starts from the command and check state that
// the step before it left.
TEST_P(NavAddinSequenceTest, WritesThePreferenceAndHoldsOneCommandWhileChecked) {
  const SequenceCase& row = GetParam();
  ZRKAnnotationSession::SetStateManagerAvailable(row.stateManager);
  ZRKAnnotationSession::SetHeaderMode(row.headerMode);
  ZRKTPSNavAddinCheckHeader* header = NewHeader();

  for (std::size_t i = 0; i < row.steps.size(); ++i) {
    const Step& step = row.steps[i];
    SCOPED_TRACE("step " + std::to_string(i + 1));
    // Planted anew each round, so a repeated action must write again to pass: the second Check in
    // a row has to turn 7 back into 1.
    StoreShowHide(kUnwritten);
    if (step.action == Action::Check) {
      header->SetChecked();
    } else {
      header->SetUnChecked();
    }
    EXPECT_EQ(header->IsChecked(), step.action == Action::Check ? 1 : 0);
    EXPECT_EQ(ZRKAnnotationSession::LiveNavAddinCommands(), step.liveCommands);
    EXPECT_EQ(ZRKAnnotationSession::PutHeadersAvailableCalls(), step.availableCalls);
    EXPECT_EQ(ZRKAnnotationSession::PutHeadersUnavailableCalls(), step.unavailableCalls);
    EXPECT_EQ(StoredShowHide(), step.showHide);
  }
}

// In header mode 1 a second check keeps the command, so the available count stays at 1; in mode 0
// it makes a new one and the count reaches 2. A second uncheck finds no command and leaves the
// unavailable count at 1. Without the state manager the preference stays at 7, and a second check
// keeps the command even though the header mode is 0.
INSTANTIATE_TEST_SUITE_P(
    Toggles, NavAddinSequenceTest,
    ::testing::Values(
        SequenceCase{"HeaderModeOneKeepsTheFirstCommand",
                     true,
                     1,
                     {{Action::Check, 1, 1, 0, 1},
                      {Action::Check, 1, 1, 0, 1},
                      {Action::Uncheck, 0, 1, 1, 0},
                      {Action::Uncheck, 0, 1, 1, 0}}},
        SequenceCase{
            "HeaderModeZeroReplacesTheCommand",
            true,
            0,
            {{Action::Check, 1, 1, 0, 1}, {Action::Check, 1, 2, 0, 1}, {Action::Uncheck, 0, 2, 1, 0}}},
        SequenceCase{"UncheckedFirst", true, 1, {{Action::Uncheck, 0, 0, 0, 0}, {Action::Check, 1, 1, 0, 1}}},
        SequenceCase{"WithoutStateManager",
                     false,
                     0,
                     {{Action::Check, 1, 1, 0, kUnwritten},
                      {Action::Check, 1, 1, 0, kUnwritten},
                      {Action::Uncheck, 0, 1, 1, kUnwritten}}}),
    RowName<SequenceCase>);

TEST_F(NavAddinTest, WritesThePreferenceBeforeItTouchesTheCommand) {
  ZRKAnnotationSession::SetHeaderMode(0);
  ZRKTPSNavAddinCheckHeader* header = NewHeader();
  auto* watcher = new ShowHideWatcher(&Preferences());

  header->SetChecked();
  header->SetChecked();  // header mode 0: the held command goes after the write
  header->SetUnChecked();

  // The second entry shows the first command still alive while the preference is written, and the
  // third shows the replacement alive with no unavailable call yet. Touching the command before
  // the write would change these numbers.
  const std::vector<std::string> expected = {"1: live 0, available 0, unavailable 0",
                                             "1: live 1, available 1, unavailable 0",
                                             "0: live 1, available 2, unavailable 0"};
  EXPECT_EQ(watcher->Seen(), expected);
  watcher->Release();
}

// Passes a command class and a mode other than 0, unlike NewHeader, so the getters have something
// to show. Construction alone must neither check the header nor create a command.
TEST_F(NavAddinTest, ConstructorPassesItsStringAndAppliesTheModeFlags) {
  auto* header = new ZRKTPSNavAddinCheckHeader("NavAddinHdr", "ZRKTPSNavAddinCmd", 0x181);

  EXPECT_EQ(ZRKCommandHeader::GetHeaderFromList("NavAddinHdr", 0), header);
  EXPECT_EQ(header->GetCommandClass(), ZRKString("ZRKTPSNavAddinCmd"));
  EXPECT_EQ(header->GetVisibility(), 0);
  EXPECT_EQ(header->GetRepeatability(), 1);
  EXPECT_EQ(header->GetAvailability(ZRKFrmAvailabilityMode4), ZRKFrmAvailable);
  EXPECT_EQ(header->GetAvailability(ZRKFrmAvailabilityMode32), ZRKFrmUnavailable);
  EXPECT_EQ(header->IsChecked(), 0);
  EXPECT_EQ(ZRKAnnotationSession::LiveNavAddinCommands(), 0);
}

TEST_F(NavAddinTest, DestructionReleasesTheHeldCommandWithoutMakingHeadersUnavailable) {
  ZRKTPSNavAddinCheckHeader* header = NewHeader();
  header->SetChecked();
  ASSERT_EQ(ZRKAnnotationSession::LiveNavAddinCommands(), 1);

  // Destroys the header inside the test so that the counts can be read afterwards; TearDown calls
  // this again, so a second call has to be harmless.
  ShutDownFrame();

  EXPECT_EQ(ZRKAnnotationSession::LiveNavAddinCommands(), 0);
  EXPECT_EQ(ZRKAnnotationSession::PutHeadersUnavailableCalls(), 0);
}

TEST_F(NavAddinTest, ACommandThatCannotBeAllocatedLeavesTheHeaderCheckedAndIsLogged) {
  // Without a state manager nothing but the command is allocated while checking.
  ZRKAnnotationSession::SetStateManagerAvailable(false);
  ZRKTPSNavAddinCheckHeader* header = NewHeader();

  // Armed only once the header exists, so the one failing allocation falls on the command and not
  // on the header itself.
  ZRKObjectAllocator::FailNextAllocations(1);
  header->SetChecked();

  EXPECT_EQ(header->IsChecked(), 1);
  EXPECT_EQ(ZRKAnnotationSession::LiveNavAddinCommands(), 0);
  EXPECT_EQ(ZRKAnnotationSession::PutHeadersAvailableCalls(), 0);
  const std::vector<ZRKLogEntry> entries = ZRKSysLog::Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, ZRKLogKind::Error);
  EXPECT_NE(entries[0].message.find("navigation add-in command could not be allocated"), std::string::npos);

  // Nothing dangles: unchecking has no command to touch, and the next check creates one.
  header->SetUnChecked();
  EXPECT_EQ(ZRKAnnotationSession::PutHeadersUnavailableCalls(), 0);
  header->SetChecked();
  EXPECT_EQ(ZRKAnnotationSession::LiveNavAddinCommands(), 1);
  EXPECT_EQ(ZRKAnnotationSession::PutHeadersAvailableCalls(), 1);
}

TEST_F(NavAddinTest, UnderHeaderModeZeroAReplacementThatCannotBeAllocatedLeavesNoCommand) {
  ZRKAnnotationSession::SetHeaderMode(0);
  ZRKTPSNavAddinCheckHeader* header = NewHeader();
  header->SetChecked();
  ASSERT_EQ(ZRKAnnotationSession::LiveNavAddinCommands(), 1);
  // Fail the allocation of the command, whatever writing the preference allocates before it.
  const long beforeWrite = ZRKObjectAllocator::TotalAllocations();
  // Makes the same write once by itself to count its allocations. The count is only right while
  // the write inside SetChecked allocates just as often as this one.
  ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt()->WriteShowHidePreference(1);
  const int writeAllocations = static_cast<int>(ZRKObjectAllocator::TotalAllocations() - beforeWrite);
  ZRKSysLog::Clear();

  // The second argument lets that many allocations succeed first: if the write took 3, the fourth
  // fails, and that is the command's.
  ZRKObjectAllocator::FailNextAllocations(1, writeAllocations);
  header->SetChecked();

  EXPECT_EQ(header->IsChecked(), 1);
  EXPECT_EQ(ZRKAnnotationSession::LiveNavAddinCommands(), 0);
  // The 1 comes from the first check. The failed replacement adds no call, and the command held
  // before is gone too, so the uncheck below has nothing to make unavailable.
  EXPECT_EQ(ZRKAnnotationSession::PutHeadersAvailableCalls(), 1);
  EXPECT_EQ(zrktest::LogMessages(ZRKLogKind::Error).size(), 1u);
  header->SetUnChecked();
  EXPECT_EQ(ZRKAnnotationSession::PutHeadersUnavailableCalls(), 0);
}

}  // namespace
}  // namespace zrktest
