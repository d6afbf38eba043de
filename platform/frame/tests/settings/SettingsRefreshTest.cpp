// A store following its file as another process replaces it. Only the lines that differ from
// the text the store keeps are read, so every case here is checked against what a read of the
// whole file gives: the same values, the same keys kept for this process, the same reports.
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "RowName.h"
#include "StoreTestFixture.h"
#include "settings/store/ChangedLines.h"

namespace zrkframe {
namespace {

using namespace std::string_literals;
using zrktest::ReadFileBytes;

const std::string kFirst(SettingsFirstLine());

struct ChangedLinesCase {
  const char* name;
  std::string before;
  std::string after;
  std::optional<std::pair<std::string, std::string>> changed;
};

// count lines "key N" = N, that of key changed to replacement unless replacement is empty.
std::string ManyLines(int count, int changed, const std::string& replacement) {
  std::string text = kFirst;
  for (int key = 0; key < count; ++key) {
    if (key == changed && !replacement.empty()) {
      text += replacement;
    } else {
      text += "\"key " + std::to_string(key) + "\" = " + std::to_string(key) + "\n";
    }
  }
  return text;
}

std::vector<ChangedLinesCase> ChangedLinesCases() {
  const std::string abc = kFirst + "\"a\" = 1\n\"b\" = 2\n\"c\" = 3\n";
  return {
      {"Identical", abc, abc, {{"", ""}}},
      {"OneValueInTheMiddle",
       abc,
       kFirst + "\"a\" = 1\n\"b\" = 5\n\"c\" = 3\n",
       {{"\"b\" = 2\n", "\"b\" = 5\n"}}},
      // The two share bytes past the start of the difference and before its end.
      {"ALineThatGrows",
       abc,
       kFirst + "\"a\" = 1\n\"b\" = 22 2\n\"c\" = 3\n",
       {{"\"b\" = 2\n", "\"b\" = 22 2\n"}}},
      {"AKeyThatGrowsInside",
       kFirst + "\"ab\" = 1\n",
       kFirst + "\"abc\" = 1\n",
       {{"\"ab\" = 1\n", "\"abc\" = 1\n"}}},
      {"ALineAddedAtTheEnd", abc, abc + "\"d\" = 4\n", {{"", "\"d\" = 4\n"}}},
      {"TheFirstLineRemoved", abc, kFirst + "\"b\" = 2\n\"c\" = 3\n", {{"\"a\" = 1\n", ""}}},
      {"ALineGivenTwice", kFirst + "\"a\" = 1\n", kFirst + "\"a\" = 1\n\"a\" = 1\n", {{"", "\"a\" = 1\n"}}},
      {"TheLastNewlineCut", abc, abc.substr(0, abc.size() - 1), {{"\"c\" = 3\n", "\"c\" = 3"}}},
      // Beyond the blocks the texts are compared by, on either side of the change.
      {"ALargeTextChangedInTheMiddle",
       ManyLines(3000, 1500, ""),
       ManyLines(3000, 1500, "\"new\" = 1\n"),
       {{"\"key 1500\" = 1500\n", "\"new\" = 1\n"}}},
      {"ALargeTextChangedNearItsEnd",
       ManyLines(3000, 2999, ""),
       ManyLines(3000, 2999, "\"key 2999\" = 1\n"),
       {{"\"key 2999\" = 2999\n", "\"key 2999\" = 1\n"}}},
      {"AnotherVersion", abc, "ZRKSettings 2\n\"a\" = 1\n", std::nullopt},
      {"AnEmptyFile", abc, "", std::nullopt},
  };
}

class ChangedLinesTest : public testing::TestWithParam<ChangedLinesCase> {};

TEST_P(ChangedLinesTest, AreTheWholeLinesBetweenWhatBothTextsShare) {
  const ChangedLinesCase& test = GetParam();
  const std::optional<ChangedLines> found = FindChangedLines(test.before, test.after);
  ASSERT_EQ(found.has_value(), test.changed.has_value());
  if (!found) return;
  EXPECT_EQ(found->before, test.changed->first);
  EXPECT_EQ(found->after, test.changed->second);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedLinesTest, testing::ValuesIn(ChangedLinesCases()), zrktest::RowName());

// The file replaced as another process replaces it: a new file renamed over the old.
void ReplaceFile(const std::string& path, const std::string& bytes) {
  const std::string staged = path + ".staged";
  zrktest::WriteFileBytes(staged, bytes);
  ASSERT_EQ(std::rename(staged.c_str(), path.c_str()), 0) << path;
}

// A local change: a value, or nullopt for a removal.
using LocalChange = std::pair<std::string, std::optional<int>>;

struct RefreshCase {
  const char* name;
  std::vector<LocalChange> local;
  // What the other process leaves in the file.
  std::string file;
  bool changed;
  SettingValues expected;
  // The file cannot be read whole: reported and left byte for byte until this process saves a
  // change, which keeps a damaged file aside and fails on another version's.
  enum Unread { No, Damaged, OtherVersion } unread = No;
};

const std::string kABC = kFirst + "\"a\" = 1\n\"b\" = 2\n\"c\" = 3\n";
const SettingValues kABCValues = {{"a", {1}}, {"b", {2}}, {"c", {3}}};

std::vector<RefreshCase> RefreshCases() {
  return {
      {"AValueChanged",
       {},
       kFirst + "\"a\" = 1\n\"b\" = 5\n\"c\" = 3\n",
       true,
       {{"a", {1}}, {"b", {5}}, {"c", {3}}}},
      {"AKeyAdded",
       {},
       kFirst + "\"a\" = 1\n\"b\" = 2\n\"bb\" = 7\n\"c\" = 3\n",
       true,
       {{"a", {1}}, {"b", {2}}, {"bb", {7}}, {"c", {3}}}},
      {"AKeyRemoved", {}, kFirst + "\"a\" = 1\n\"c\" = 3\n", true, {{"a", {1}}, {"c", {3}}}},
      {"EveryKeyRemoved", {}, kFirst, true, {}},
      {"ALineThatOnlyMoved", {}, kFirst + "\"c\" = 3\n\"a\" = 1\n\"b\" = 2\n", false, kABCValues},
      {"CommentsBlanksAndSpacing",
       {},
       kFirst + "# mine\n\"a\" = 1\n\n  \"b\"=   2\n\"c\" = 3\n",
       false,
       kABCValues},
      {"AMovedLineThatChanged",
       {},
       kFirst + "\"c\" = 30\n\"a\" = 1\n\"b\" = 2\n",
       true,
       {{"a", {1}}, {"b", {2}}, {"c", {30}}}},
      {"AnotherVersion", {}, "ZRKSettings 2\n\"a\" = 9\n", false, kABCValues, RefreshCase::OtherVersion},
      {"AKeyGivenTwice", {}, kABC + "\"a\" = 9\n", false, kABCValues, RefreshCase::Damaged},
      {"ALineCutShort",
       {},
       kFirst + "\"a\" = 1\n\"b\" = 2\n\"c\" = 3",
       false,
       kABCValues,
       RefreshCase::Damaged},
      {"AKeyWrittenHereKeepsItsValue",
       {{"b", 9}},
       kFirst + "\"a\" = 1\n\"b\" = 5\n\"c\" = 4\n",
       true,
       {{"a", {1}}, {"b", {9}}, {"c", {4}}}},
      {"AKeyRemovedHereStaysRemoved",
       {{"a", std::nullopt}},
       kFirst + "\"a\" = 7\n\"b\" = 2\n\"c\" = 4\n",
       true,
       {{"b", {2}}, {"c", {4}}}},
      {"AKeyAddedHereAndByTheOther",
       {{"ab", 1}},
       kFirst + "\"a\" = 1\n\"ab\" = 2\n\"b\" = 2\n\"c\" = 3\n",
       false,
       {{"a", {1}}, {"ab", {1}}, {"b", {2}}, {"c", {3}}}},
      {"OnlyTheKeyWrittenHereChanged",
       {{"c", 8}},
       kFirst + "\"a\" = 1\n\"b\" = 2\n\"c\" = 5\n",
       false,
       {{"a", {1}}, {"b", {2}}, {"c", {8}}}},
      {"TheOtherSavedWhatWasWrittenHere",
       {{"b", 6}},
       kFirst + "\"a\" = 0\n\"b\" = 6\n\"c\" = 3\n",
       true,
       {{"a", {0}}, {"b", {6}}, {"c", {3}}}},
  };
}

class RefreshTest : public StoreTest, public testing::WithParamInterface<RefreshCase> {};

// Every case also saves afterwards: the keys changed here reach the file, the other process's
// keys stay in it.
TEST_P(RefreshTest, TakesWhatTheOtherProcessSavedAndKeepsWhatThisOneChanged) {
  const RefreshCase& test = GetParam();
  zrktest::MakeFolders(folder_ / "settings");
  zrktest::WriteFileBytes(path_, kABC);
  auto store = OpenStore();
  std::vector<std::pair<std::string, const ZRKResolvedSettingKey*>> resolved;
  for (const char* key : {"a", "ab", "b", "bb", "c"}) resolved.emplace_back(key, store->Resolve(key));
  for (const auto& [key, value] : test.local) {
    if (value) {
      WriteInt(*store, key, *value);
    } else {
      store->Remove(key);
    }
  }
  ReplaceFile(path_, test.file);

  EXPECT_EQ(store->Refresh(), test.changed);
  EXPECT_EQ(store->Values(), test.expected);
  for (const auto& [key, entry] : resolved) {
    const auto expected = test.expected.find(key);
    EXPECT_EQ(ResolvedInt(entry),
              expected == test.expected.end() ? std::nullopt : StoredInt(test.expected, key))
        << key;
  }
  EXPECT_EQ(reports_.size(), test.unread != RefreshCase::No ? 1u : 0u) << testing::PrintToString(reports_);
  EXPECT_FALSE(store->Refresh()) << "the same file again";
  EXPECT_EQ(ReadFileBytes(path_), test.file) << "a follower never writes";
  EXPECT_FALSE(zrktest::FileExists(path_ + ".corrupt-1"));

  if (test.unread == RefreshCase::No) {
    ASSERT_TRUE(store->Save().saved);
    EXPECT_EQ(FileValues(), test.expected);
    return;
  }
  // A change of this process's own: a damaged file goes aside, another version's stays.
  WriteInt(*store, "a", 1);
  const SettingsStore::SaveResult saved = store->Save();
  if (test.unread == RefreshCase::Damaged) {
    ASSERT_TRUE(saved.saved) << saved.failure;
    EXPECT_EQ(ReadFileBytes(path_ + ".corrupt-1"), test.file);
    EXPECT_EQ(FileValues(), test.expected);
  } else {
    EXPECT_FALSE(saved.saved);
    EXPECT_NE(saved.failure.find("another version of the format"), std::string::npos) << saved.failure;
    EXPECT_EQ(ReadFileBytes(path_), test.file);
    EXPECT_TRUE(store->HasUnsavedChanges());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefreshTest, testing::ValuesIn(RefreshCases()), zrktest::RowName());

using StoreRefreshTest = StoreTest;

TEST_F(StoreRefreshTest, AFileThatAppearsIsTakenWhole) {
  auto store = OpenStore();
  WriteInt(*store, "mine", 1);
  zrktest::MakeFolders(folder_ / "settings");
  ReplaceFile(path_, kABC + "\"mine\" = 2\n");
  EXPECT_TRUE(store->Refresh());
  EXPECT_EQ(store->Values(), (SettingValues{{"a", {1}}, {"b", {2}}, {"c", {3}}, {"mine", {1}}}));
}

// A damaged file that a follower found stays until a save of a change keeps it aside; what the
// store last read of the file stands in for it, with the keys written here over it: for a key
// written here and saved by the other process too, what that process saved.
TEST_F(StoreRefreshTest, ADamagedFileFollowedStaysUntilASaveKeepsItAsideAndWritesWhatTheFileLastHeld) {
  zrktest::MakeFolders(folder_ / "settings");
  zrktest::WriteFileBytes(path_, kABC);
  auto store = OpenStore();
  WriteInt(*store, "b", 5);
  WriteInt(*store, "c", 6);
  ReplaceFile(path_, kFirst + "\"a\" = 1\n\"b\" = 5\n\"c\" = 4\n\"d\" = 7\n");
  EXPECT_TRUE(store->Refresh());
  const std::string damaged = kFirst + "not a line\n";
  ReplaceFile(path_, damaged);
  EXPECT_FALSE(store->Refresh());
  EXPECT_EQ(ReadFileBytes(path_), damaged);
  EXPECT_EQ(store->Values(), (SettingValues{{"a", {1}}, {"b", {5}}, {"c", {6}}, {"d", {7}}}));

  store->Remove("c");
  ASSERT_TRUE(store->Save().saved);
  EXPECT_EQ(ReadFileBytes(path_ + ".corrupt-1"), damaged);
  EXPECT_EQ(FileValues(), (SettingValues{{"a", {1}}, {"b", {5}}, {"d", {7}}}));
}

// Many rounds of another process's saves and hand edits against this process's own unsaved
// writes and saves: after every refresh the store holds the whole file's values with this
// process's unsaved changes over them.
TEST_F(StoreRefreshTest, FollowsRandomSavesAsAWholeReadWould) {
  std::mt19937 random(16);
  const auto anyKey = [&] { return "key " + std::to_string(random() % 60); };
  std::map<std::string, std::optional<int>> unsaved;
  auto store = OpenStore();
  auto other = OpenStore();
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    for (int change = static_cast<int>(random() % 3); change > 0; --change) {
      const std::string key = anyKey();
      if (random() % 4 == 0) {
        store->Remove(key);
        unsaved[key] = std::nullopt;
      } else {
        const int value = static_cast<int>(random() % 1000) - 500;
        WriteInt(*store, key, value);
        unsaved[key] = value;
      }
    }
    for (int change = static_cast<int>(random() % 4); change > 0; --change) {
      const std::string key = anyKey();
      if (random() % 3 == 0) {
        other->Remove(key);
      } else {
        WriteInt(*other, key, static_cast<int>(random() % 100000));
      }
    }
    ASSERT_TRUE(other->Save().saved);
    if (random() % 10 == 0) {
      // Edited by hand: the lines in reverse order, a comment among them.
      std::string text = kFirst + "# by hand\n";
      const SettingValues values = FileValues();
      for (auto entry = values.rbegin(); entry != values.rend(); ++entry) {
        AppendSettingLine(entry->first, entry->second, &text);
      }
      ReplaceFile(path_, text);
    }

    store->Refresh();
    SettingValues expected = FileValues();
    for (const auto& [key, value] : unsaved) {
      if (value) {
        expected[key] = {*value};
      } else {
        expected.erase(key);
      }
    }
    ASSERT_EQ(store->Values(), expected);
    if (random() % 5 == 0) {
      ASSERT_TRUE(store->Save().saved);
      unsaved.clear();
      ASSERT_EQ(FileValues(), expected);
    }
  }
  EXPECT_TRUE(reports_.empty()) << reports_.front();
}

}  // namespace
}  // namespace zrkframe
