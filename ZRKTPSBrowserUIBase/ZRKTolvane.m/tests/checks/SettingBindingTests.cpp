// What the frame learns from the module's check headers about the values they show: the
// repository, the key, the default and whether they follow, declared once they are bound; and
// why a reset stores that default rather than removing the key.
#include "CheckTestFixture.h"
#include "RowName.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKSettingBinding.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysPreferenceRepository.h"
#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTPSKeepDisplayCheckHeader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zrktest {
namespace {

struct BindingCase {
  const char* name;
  std::function<ZRKCommandHeader*()> construct;
  ZRKSettingBinding expected;
  const char* effectiveKey;  // in the workbench "Assembly"
};

// The check state a header shows, whichever kind of check it is.
bool ShowsChecked(ZRKCommandHeader& header) {
  if (auto* check = ZRKSysDynamicCast<ZRKCheckHeader>(&header)) return check->IsChecked() != 0;
  return header.GetCmdState() == 3;
}

const BindingCase kCases[] = {
    {"BrowserCheckHeader",
     [] { return new ZRKTPSBrowserCheckHeader("Hdr", "ShowNames", 1, 0); },
     {"ZRKTPSCheckHdr", false, "ShowNames", false, 1, true},
     "ShowNames"},
    {"BrowserCheckHeaderFoldsItsDefault",
     [] { return new ZRKTPSBrowserCheckHeader("Hdr", "ShowNames", 7, 0); },
     {"ZRKTPSCheckHdr", false, "ShowNames", false, 1, true},
     "ShowNames"},
    {"KeepDisplayCheckHeader",
     [] { return new ZRKTPSKeepDisplayCheckHeader("Hdr", "Keep", 0, 0); },
     {"ZRKTPSCheckHdr", false, "Keep", false, 0, true},
     "Keep"},
    {"PreferenceHeaderOnSettings",
     [] { return new ZRKDfuHeaderCheckPreference("Hdr", "ZRKTestChecks", "Key", 0, 5, 0); },
     {"ZRKTestChecks", false, "Key", false, 5, true},
     "Key"},
    {"PreferenceHeaderPerWorkbench",
     [] { return new ZRKDfuHeaderCheckPreference("Hdr", "ZRKDbrBrowsers", "Tree", 0, 1, 0); },
     {"ZRKDbrBrowsers", false, "Tree", true, 1, true},
     "Tree_Assembly"},
    {"PreferenceHeaderOnPreferences",
     [] { return new ZRKDfuHeaderCheckPreference("Hdr", "ZRKDbrBrowsers", "Tree", 1, 1, 0); },
     {"ZRKDbrBrowsers", true, "Tree", false, 1, false},
     "Tree"},
};

class SettingBindingTest : public CheckHeaderTest, public testing::WithParamInterface<BindingCase> {
 protected:
  SettingBindingTest() { Frame().SetWorkbench("Assembly"); }

  // Another key of the header's repository changes, as when another header is clicked.
  void ModifyAnotherKey(const ZRKSettingBinding& binding) {
    const int one = 1;
    if (binding.preferences) {
      Preferences(binding.repository.c_str()).WritePreference("Unrelated", &one, 1);
    } else {
      Settings(binding.repository.c_str()).WriteSetting("Unrelated", &one, 1, 0);
    }
  }
};

TEST_P(SettingBindingTest, TheHeaderDeclaresWhatItReadsAndTheFrameListsIt) {
  ZRKCommandHeader* header = GetParam().construct();
  const std::vector<ZRKBoundHeader> bound = ZRKSettingBindings::List();
  ASSERT_EQ(bound.size(), 1u);
  EXPECT_EQ(bound.front().header, header);
  const ZRKSettingBinding& binding = *bound.front().binding;
  const ZRKSettingBinding& expected = GetParam().expected;
  EXPECT_EQ(binding.repository, expected.repository);
  EXPECT_EQ(binding.preferences, expected.preferences);
  EXPECT_EQ(binding.key, expected.key);
  EXPECT_EQ(binding.perWorkbench, expected.perWorkbench);
  EXPECT_EQ(binding.defaultValue, expected.defaultValue);
  EXPECT_EQ(binding.followsChanges, expected.followsChanges);
  EXPECT_EQ(binding.EffectiveKey(), std::optional<std::string>(GetParam().effectiveKey));
  EXPECT_TRUE(binding.Covers(GetParam().effectiveKey));
  EXPECT_EQ(ShowsChecked(*header), expected.defaultValue != 0) << "nothing stored: the default shows";

  // The header list keeps the binding by repository and key as well.
  const ZRKRepositoryBindings* indexed = ZRKSettingBindings::Of(expected.preferences, expected.repository);
  ASSERT_NE(indexed, nullptr);
  const std::vector<ZRKBoundHeader>* byKey = indexed->BoundTo(expected.key);
  const std::vector<ZRKBoundHeader>& found = expected.perWorkbench ? indexed->PerWorkbench() : *byKey;
  if (expected.perWorkbench) {
    EXPECT_EQ(byKey, nullptr);
  } else {
    ASSERT_NE(byKey, nullptr);
  }
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().header, header);
  EXPECT_EQ(indexed->KeyCount(), expected.perWorkbench ? 0u : 1u);
  ASSERT_EQ(ZRKSettingBindings::Repositories().size(), 1u);
  EXPECT_EQ(ZRKSettingBindings::Repositories().front().name, expected.repository);

  delete header;
  EXPECT_TRUE(ZRKSettingBindings::List().empty()) << "the binding goes with its header";
  EXPECT_EQ(ZRKSettingBindings::Of(expected.preferences, expected.repository), nullptr);
}

// With nothing stored, a header that follows its repository reads it again at every
// modification with nothing counting as unchecked; after a restart it shows its default. Stored,
// the default shows alike before and after a restart: that is what a reset stores.
TEST_P(SettingBindingTest, TheDeclaredDefaultStoredShowsNowWhatARestartShows) {
  ZRKCommandHeader* header = GetParam().construct();
  const ZRKSettingBinding binding = *header->GetSettingBinding();
  ModifyAnotherKey(binding);
  const bool shownWithNothingStored = ShowsChecked(*header);
  if (binding.followsChanges) {
    EXPECT_FALSE(shownWithNothingStored);
  }

  const int declared = binding.defaultValue;
  const std::string key = *binding.EffectiveKey();
  if (binding.preferences) {
    Preferences(binding.repository.c_str()).WritePreference(key.c_str(), &declared, 1);
    Preferences(binding.repository.c_str()).SaveRepository(nullptr);
  } else {
    Settings(binding.repository.c_str()).WriteSetting(key.c_str(), &declared, 1, 0);
    Settings(binding.repository.c_str()).SaveRepository(nullptr);
  }
  const bool shownNow = ShowsChecked(*header);
  if (binding.followsChanges) {
    EXPECT_EQ(shownNow, declared != 0);
  }

  RestartFrame();
  Frame().SetWorkbench("Assembly");
  EXPECT_EQ(ShowsChecked(*GetParam().construct()), declared != 0);
}

INSTANTIATE_TEST_SUITE_P(Headers, SettingBindingTest, testing::ValuesIn(kCases), zrktest::RowName());

using DeclaredBindingTest = CheckHeaderTest;

TEST_F(DeclaredBindingTest, AHeaderLeftUnboundDeclaresNothingAndClonesDeclareWhatTheyRead) {
  // No workbench: the per-workbench header ends its construction unbound.
  new ZRKDfuHeaderCheckPreference("NoWorkbench", "ZRKDbrBrowsers", "Tree", 0, 1, 0);
  auto* keepDisplay = new ZRKTPSKeepDisplayCheckHeader("Keep", "Keep", 1, 0);
  const auto keepDisplayClone = Owned<ZRKCommandHeader>::Adopt(keepDisplay->Clone());
  ASSERT_NE(keepDisplayClone->GetSettingBinding(), nullptr);
  EXPECT_EQ(keepDisplayClone->GetSettingBinding()->key, "Keep");
  EXPECT_EQ(keepDisplayClone->GetSettingBinding()->defaultValue, 0)
      << "a clone shows unchecked when nothing is stored";

  auto* preference = new ZRKDfuHeaderCheckPreference("Pref", "ZRKTestChecks", "Key", 1, 3, 0);
  const auto preferenceClone = Owned<ZRKCommandHeader>::Adopt(preference->Clone());
  ASSERT_NE(preferenceClone->GetSettingBinding(), nullptr);
  EXPECT_EQ(preferenceClone->GetSettingBinding()->defaultValue, 3);
  EXPECT_TRUE(preferenceClone->GetSettingBinding()->preferences);

  auto* browser = new ZRKTPSBrowserCheckHeader("Browser", "Names", 1, 0);
  const auto browserClone = Owned<ZRKCommandHeader>::Adopt(browser->Clone());
  ASSERT_NE(browserClone->GetSettingBinding(), nullptr);
  EXPECT_EQ(browserClone->GetSettingBinding()->defaultValue, 0);

  // Clones are not listed: the frame lists the headers of its list only.
  std::vector<std::string> listed;
  for (const ZRKBoundHeader& bound : ZRKSettingBindings::List())
    listed.push_back(bound.header->GetID().str());
  EXPECT_EQ(listed, (std::vector<std::string>{"Keep", "Pref", "Browser"}));
  const std::vector<ZRKBoundHeader>* names =
      ZRKSettingBindings::Of(false, "ZRKTPSCheckHdr")->BoundTo("Names");
  ASSERT_NE(names, nullptr);
  ASSERT_EQ(names->size(), 1u);
  EXPECT_EQ(names->front().header, browser);

  // A second header on the same key stands after the first; a header that goes leaves the other.
  auto* second = new ZRKTPSBrowserCheckHeader("Second", "Names", 0, 0);
  ASSERT_EQ(names->size(), 2u);
  EXPECT_EQ((*names)[1].header, second);
  delete browser;
  ASSERT_EQ(ZRKSettingBindings::Of(false, "ZRKTPSCheckHdr")->BoundTo("Names")->size(), 1u);
  EXPECT_EQ(ZRKSettingBindings::Of(false, "ZRKTPSCheckHdr")->BoundTo("Names")->front().header, second);
}

}  // namespace
}  // namespace zrktest
