// The command is driven through plain command headers whose arguments are built by hand, so that
// every order, gap and repetition can be given to it.
#include "CheckTestFixture.h"
#include "RowName.h"
#include "ZRKAfrCommandHeaderArgs.h"
#include "ZRKBoxingOfZRKString.h"
#include "ZRKBoxingOfint.h"
#include "ZRKCommand.h"
#include "ZRKCommandHeader.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKDictionary.h"
#include "ZRKObjectAllocator.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysLog.h"
#include "ZRKSysPreferenceRepository.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zrktest {
namespace {

// These ids must match the ones the command looks for letter for letter; an argument under another
// id is ignored, and the wanted one then counts as missing.
constexpr const char* kUseArg = "ZRKDfuHeaderCheckPreference_UsePrefRep";
constexpr const char* kRepoArg = "ZRKDfuHeaderCheckPreference_Repository";
constexpr const char* kKeyArg = "ZRKDfuHeaderCheckPreference_Key";
constexpr const char* kStateArg = "ZRKAfrCheckState";

constexpr const char* kTests = "ZRKTestChecks";
// Settings in this repository are kept per workbench: the key "Tree" is written as "Tree_Assembly"
// when the workbench is kWorkbench. Its preferences keep the bare key.
constexpr const char* kBrowsers = "ZRKDbrBrowsers";
constexpr const char* kWorkbench = "Assembly";

using Strings = std::vector<std::string>;

// The type held in value decides the box the command receives, so a row can pass an int where a
// string is wanted, as KeyOfTheWrongBoxIsMissing does.
struct Argument {
  const char* id;
  std::variant<int, const char*> value;
};

enum class Written { Nothing, Setting, Preference };

// One click with hand-made arguments and its whole expected effect: the assertions raised and at
// most one value written.
struct CommandCase {
  const char* name;
  // A header with check behaviour has the frame add "ZRKAfrCheckState": 1, as a click checks it.
  ZRKAfrHeaderBehavior behavior;
  // Set in this order, so a row can also test reversed, missing and repeated ids.
  std::vector<Argument> arguments;
  // Whether a workbench is current at the click; only a browsers setting needs one, for its key.
  bool withContext;
  Strings assertions;
  Written written;
  const char* repository;
  const char* key;
  int value;
};

// For rows that must succeed: the list of expected assertions is left empty, so an assertion
// raised along the way fails the case too.
CommandCase Writes(const char* name, ZRKAfrHeaderBehavior behavior, std::vector<Argument> arguments,
                   Written written, const char* repository, const char* key, int value,
                   bool withContext = true) {
  return {name, behavior, std::move(arguments), withContext, {}, written, repository, key, value};
}

// Repository and key may be null here because ExpectOnlyWritten reads them only when something is
// to be written.
CommandCase WritesNothing(const char* name, ZRKAfrHeaderBehavior behavior, std::vector<Argument> arguments,
                          const char* assertion, bool withContext = true) {
  return {name,    behavior, std::move(arguments), withContext, {assertion}, Written::Nothing, nullptr,
          nullptr, 0};
}

const ZRKAfrHeaderBehavior kCheck = ZRKAfrHeaderCheck;
const ZRKAfrHeaderBehavior kPlain = ZRKAfrHeaderPlain;
const Written kSetting = Written::Setting;
const Written kPreference = Written::Preference;

// The flag 0 selects settings, 1 and 2 both select preferences. A check state is written as
// supplied, 4 as 4, except -1, which counts as missing. Arguments that are missing, empty or
// wrongly boxed raise a "condition" assertion; a needed workbench that is absent, or a repository
// name that cannot be opened, raises a "pointer" one.
const CommandCase kCommandCases[] = {
    Writes("AllFourInHeaderOrder", kCheck, {{kUseArg, 0}, {kRepoArg, kTests}, {kKeyArg, "Key"}}, kSetting,
           kTests, "Key", 1),
    Writes("CheckStateFirstAndTheRestReversed", kPlain,
           {{kStateArg, 1}, {kKeyArg, "Key"}, {kRepoArg, kTests}, {kUseArg, 0}}, kSetting, kTests, "Key", 1),
    Writes("UnknownArgumentsIgnored", kCheck,
           {{"Other", 9}, {kUseArg, 0}, {kRepoArg, kTests}, {"More", "text"}, {kKeyArg, "Key"}}, kSetting,
           kTests, "Key", 1),
    Writes("RepeatedIdKeepsTheLastValue", kCheck,
           {{kUseArg, 1}, {kKeyArg, "First"}, {kRepoArg, kTests}, {kUseArg, 0}, {kKeyArg, "Last"}}, kSetting,
           kTests, "Last", 1),
    Writes("CheckStateWrittenAsSupplied", kPlain,
           {{kUseArg, 0}, {kRepoArg, kTests}, {kKeyArg, "Key"}, {kStateArg, 4}}, kSetting, kTests, "Key", 4),
    Writes("UseFlagOneMeansPreferences", kCheck, {{kUseArg, 1}, {kRepoArg, kTests}, {kKeyArg, "Key"}},
           kPreference, kTests, "Key", 1),
    Writes("UseFlagTwoMeansPreferences", kCheck, {{kUseArg, 2}, {kRepoArg, kTests}, {kKeyArg, "Key"}},
           kPreference, kTests, "Key", 1),
    Writes("BrowsersSettingPerWorkbench", kCheck, {{kUseArg, 0}, {kRepoArg, kBrowsers}, {kKeyArg, "Tree"}},
           kSetting, kBrowsers, "Tree_Assembly", 1),
    Writes("BrowsersPreferenceUnsuffixed", kCheck, {{kUseArg, 1}, {kRepoArg, kBrowsers}, {kKeyArg, "Tree"}},
           kPreference, kBrowsers, "Tree", 1),
    Writes("BrowsersPreferenceNeedsNoContext", kCheck,
           {{kUseArg, 1}, {kRepoArg, kBrowsers}, {kKeyArg, "Tree"}}, kPreference, kBrowsers, "Tree", 1,
           false),
    WritesNothing("CheckStateMinusOneIsMissing", kPlain,
                  {{kUseArg, 0}, {kRepoArg, kTests}, {kKeyArg, "Key"}, {kStateArg, -1}}, "condition"),
    WritesNothing("MissingCheckState", kPlain, {{kUseArg, 0}, {kRepoArg, kTests}, {kKeyArg, "Key"}},
                  "condition"),
    WritesNothing("MissingUseFlag", kCheck, {{kRepoArg, kTests}, {kKeyArg, "Key"}}, "condition"),
    WritesNothing("MissingRepository", kCheck, {{kUseArg, 0}, {kKeyArg, "Key"}}, "condition"),
    WritesNothing("MissingKey", kCheck, {{kUseArg, 0}, {kRepoArg, kTests}}, "condition"),
    WritesNothing("NoArgumentsAtAll", kCheck, {}, "condition"),
    WritesNothing("EmptyRepository", kCheck, {{kUseArg, 0}, {kRepoArg, ""}, {kKeyArg, "Key"}}, "condition"),
    WritesNothing("EmptyKey", kCheck, {{kUseArg, 1}, {kRepoArg, kTests}, {kKeyArg, ""}}, "condition"),
    WritesNothing("KeyOfTheWrongBoxIsMissing", kCheck, {{kUseArg, 0}, {kRepoArg, kTests}, {kKeyArg, 5}},
                  "condition"),
    WritesNothing("BrowsersSettingWithoutContext", kCheck,
                  {{kUseArg, 0}, {kRepoArg, kBrowsers}, {kKeyArg, "Tree"}}, "pointer", false),
    WritesNothing("UnknownPreferenceRepository", kCheck,
                  {{kUseArg, 1}, {kRepoArg, "bad/name"}, {kKeyArg, "Key"}}, "pointer"),
    WritesNothing("UnknownSettingsRepository", kCheck,
                  {{kUseArg, 0}, {kRepoArg, "bad/name"}, {kKeyArg, "Key"}}, "pointer"),
};

void PrintTo(const CommandCase& c, std::ostream* out) { *out << c.name; }

void SetArgument(ZRKAfrCommandHeaderArgs& arguments, const Argument& argument) {
  ZRKBaseUnknown* boxed = nullptr;
  if (const int* number = std::get_if<int>(&argument.value)) {
    boxed = new ZRKBoxingOfint(*number);
  } else {
    boxed = new ZRKBoxingOfZRKString(std::get<const char*>(argument.value));
  }
  arguments.Set(argument.id, boxed, ZRKAfrArgumentReplace);
  // Gives back the reference from the creation, so that the box lives on only through the
  // arguments.
  boxed->Release();
}

class CheckPreferenceCmdTest : public CheckHeaderTest, public ::testing::WithParamInterface<CommandCase> {
 protected:
  ZRKCommandHeader* HeaderWith(const CommandCase& c) {
    auto* header = new ZRKCommandHeader("Hdr", "ZRKTolvane", "ZRKDfuCheckPreferenceCmd", nullptr, 1);
    header->SetBehavior(c.behavior);
    // The arguments are reached through a counted reference, which the handle releases when the
    // method returns.
    auto arguments = Owned<ZRKAfrCommandHeaderArgs>::Adopt(header->GetArgs());
    for (const Argument& argument : c.arguments) SetArgument(*arguments.Get(), argument);
    return header;
  }

  // Every repository a case may write to holds nothing, or just the one value the case names.
  void ExpectOnlyWritten(const CommandCase& c) {
    // Settings and preferences of both repositories are counted, so a value that lands in the
    // wrong place fails as well. For BrowsersPreferenceUnsuffixed, the preferences of kBrowsers
    // must hold one entry and the other three stores none.
    for (const char* name : {kTests, kBrowsers}) {
      // The kind is tested first because repository is null in rows that write nothing, and a
      // std::string must not be compared with a null pointer.
      const bool settingHere = c.written == Written::Setting && std::string(name) == c.repository;
      const bool preferenceHere = c.written == Written::Preference && std::string(name) == c.repository;
      EXPECT_EQ(Settings(name).Entries().size(), settingHere ? 1u : 0u) << name;
      EXPECT_EQ(Preferences(name).Entries().size(), preferenceHere ? 1u : 0u) << name;
    }
    if (c.written == Written::Setting) {
      EXPECT_EQ(StoredSetting(c.repository, c.key), c.value);
    } else if (c.written == Written::Preference) {
      EXPECT_EQ(StoredPreference(c.repository, c.key), c.value);
    }
  }
};

// The command requests its own destruction even when it writes nothing, and stays pending until
// the deferred work runs. The assertions are compared before the restart, the stored values after
// it.
TEST_P(CheckPreferenceCmdTest, WritesAndSavesWhatTheArgumentsName) {
  const CommandCase& c = GetParam();
  // Must come before the click, since the workbench name goes into the key of a browsers setting.
  if (c.withContext) Frame().SetWorkbench(kWorkbench);
  ZRKCommandHeader* header = HeaderWith(c);

  ZRKCommand* command = Frame().Click(header);
  ASSERT_NE(command, nullptr);
  EXPECT_STREQ(command->GetName().CastToCharPtr(), "ZRKDfuCheckPreferenceCmd");
  EXPECT_TRUE(command->IsDestructionRequested());
  EXPECT_EQ(Frame().PendingCommands(), 1);
  EXPECT_EQ(Frame().RunDeferredWork(), 1);
  EXPECT_EQ(Frame().PendingCommands(), 0);
  EXPECT_EQ(Assertions(kPreferenceSource), c.assertions);

  // Drops whatever was written but not saved, so the check below sees saved values only.
  RestartFrame();
  ExpectOnlyWritten(c);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckPreferenceCmdTest, ::testing::ValuesIn(kCommandCases),
                         zrktest::RowName());

using CheckPreferenceCmdEntryTest = CheckHeaderTest;

// Calls the factory found in the dictionary directly, without a header. The command is still
// created and asks for its destruction, but reports a "pointer" assertion, and its IsA() gives the
// frame's "ZRKCommand" and not a name of its own.
TEST_F(CheckPreferenceCmdEntryTest, DictionaryEntryCreatesAOneShotCommandWithTheFrameIdentity) {
  ZRKCommandFactory factory = ZRKDictionary::FindCommandFactory("ZRKDfuCheckPreferenceCmd");
  ASSERT_EQ(factory, &fctCreateZRKDfuCheckPreferenceCmd);

  // Outside a header's start there are no arguments to read.
  auto command = Owned<ZRKCommand>::Adopt(factory());
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetMode(), ZRKCommandOneShot);
  EXPECT_STREQ(command->IsA(), "ZRKCommand");
  EXPECT_TRUE(command->IsDestructionRequested());
  EXPECT_EQ(Assertions(kPreferenceSource), Strings{"pointer"});
}

TEST_F(CheckPreferenceCmdEntryTest, FactoryGivesNullWhenTheAllocationFails) {
  // Compared again after the failed creation, so that an object left behind by it would be
  // noticed.
  const long live = ZRKObjectAllocator::LiveObjects();
  ZRKObjectAllocator::FailNextAllocations(1);
  EXPECT_EQ(fctCreateZRKDfuCheckPreferenceCmd(), nullptr);
  EXPECT_EQ(ZRKObjectAllocator::LiveObjects(), live);
}

}  // namespace
}  // namespace zrktest
