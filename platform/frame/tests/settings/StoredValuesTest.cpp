// The store's values through their views: every resolved key must read what the ordered
// values hold, and the text must be the file format of those values, whatever happened before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/store/StoredValues.h"

namespace zrkframe {
namespace {

// Keys resolved before, during and after the steps, some never stored; every one must agree with
// Map() after every step.
const std::vector<std::string> kWatched = {
    "a", "plain key", "a \"quoted\" key\n", "\x01\x7F\xC3\xA9", "never stored", "late", "k500"};

struct Step {
  const char* label;
  std::function<void(StoredValues&)> apply;
};

void SetInt(StoredValues& values, const std::string& key, int value) { values.Set(key, {value}); }

const Step kSteps[] = {
    {"first keys",
     [](StoredValues& v) {
       SetInt(v, "a", 1);
       SetInt(v, "plain key", 2);
       v.Set("a \"quoted\" key\n", {-1, 0, 2147483647});
       v.Set("\x01\x7F\xC3\xA9", {});
     }},
    {"a value changed", [](StoredValues& v) { SetInt(v, "a", 7); }},
    {"a value changed twice and another grown",
     [](StoredValues& v) {
       SetInt(v, "plain key", 5);
       SetInt(v, "plain key", 6);
       SetInt(v, "a", -1000000);
     }},
    {"a value shrunk and another changed",
     [](StoredValues& v) {
       v.Set("a \"quoted\" key\n", {3});
       SetInt(v, "plain key", 4);
     }},
    // Enough new keys that a changed line is looked for among many.
    {"a thousand keys added",
     [](StoredValues& v) {
       for (int index = 0; index < 1000; ++index)
         SetInt(v, std::string("k").append(std::to_string(index)), index);
     }},
    {"keys removed",
     [](StoredValues& v) {
       v.Erase("a");
       v.Erase("k500");
       v.Erase("never stored");
     }},
    {"a removed key stored again", [](StoredValues& v) { SetInt(v, "k500", -5); }},
    {"values changed in place among a thousand keys, an escaped key's among them",
     [](StoredValues& v) {
       SetInt(v, "k250", 999);
       SetInt(v, "k999", 111);
       SetInt(v, "k0", 7);
       v.Set("a \"quoted\" key\n", {4});
     }},
    {"every value replaced",
     [](StoredValues& v) {
       v.Replace(SettingValues{{"a", {3}}, {"late", {4, 4}}, {"a \"quoted\" key\n", {1}}});
     }},
    {"a key added after the replacement", [](StoredValues& v) { SetInt(v, "plain key", 9); }},
    {"everything removed", [](StoredValues& v) { v.Replace({}); }},
};

void ExpectAgreement(const StoredValues& values, const std::vector<const ZRKResolvedSettingKey*>& resolved,
                     const char* after) {
  for (std::size_t index = 0; index < kWatched.size(); ++index) {
    const auto found = values.Map().find(kWatched[index]);
    const bool held = found != values.Map().end();
    ASSERT_EQ(resolved[index]->values != nullptr, held) << kWatched[index] << " after " << after;
    if (held) {
      EXPECT_EQ(*resolved[index]->values, found->second) << kWatched[index] << " after " << after;
    }
    EXPECT_EQ(values.Find(kWatched[index]), resolved[index]->values) << kWatched[index] << " after " << after;
  }
}

TEST(StoredValuesTest, ResolvedKeysFollowTheirKeysThroughRehashingRemovalAndReplacement) {
  StoredValues values;
  std::vector<const ZRKResolvedSettingKey*> resolved;
  for (const std::string& key : kWatched) resolved.push_back(values.Resolve(key));
  for (const Step& step : kSteps) {
    step.apply(values);
    ExpectAgreement(values, resolved, step.label);
    // Resolving again finds the same entry.
    for (std::size_t index = 0; index < kWatched.size(); ++index)
      EXPECT_EQ(values.Resolve(kWatched[index]), resolved[index])
          << kWatched[index] << " after " << step.label;
  }
}

TEST(StoredValuesTest, TheTextIsTheFileFormatOfTheValuesAfterEveryChange) {
  StoredValues values;
  EXPECT_EQ(values.Text(), FormatSettings(values.Map()));
  for (const Step& step : kSteps) {
    step.apply(values);
    EXPECT_EQ(values.Text(), FormatSettings(values.Map())) << "after " << step.label;
    // Asked twice with no change in between, it is the same text.
    EXPECT_EQ(values.Text(), FormatSettings(values.Map())) << "again after " << step.label;
  }
}

}  // namespace
}  // namespace zrkframe
