// The console's two renderings of the same effects: the text scripts and macros compare byte for
// byte, and the JSON object that gives every field to a script.
#include "EffectJson.h"
#include "EffectText.h"
#include "HostSession.h"
#include "RowName.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zrkframe::host {
namespace {

using Json = nlohmann::ordered_json;

// The temporary folder's real name cannot be written into an expected text, so the session is told
// to show this in its place.
constexpr const char* kShown = "<settings>";

// One effect with what both renderings should make of it. The text is compared whole, whereas the
// JSON list names only the fields that matter to the case.
struct RenderingCase {
  const char* name;
  // File paths are given relative to the session's folder and start with a slash; the test puts
  // the folder in front before rendering.
  Effect effect;
  std::string text;
  // Fields of the JSON object by JSON pointer, and their values.
  std::vector<std::pair<std::string, Json>> json;
};

// GoogleTest uses this to describe the parameter of a failed test; without it, the message would
// hold a dump of the object's bytes.
std::ostream& operator<<(std::ostream& out, const RenderingCase& c) { return out << c.name; }

// All cases share one folder and one session. The session is passed to the renderers, which need
// it to turn real paths into the placeholder; the effects themselves are built by hand, so no
// header is clicked and no repository is written by these cases.
class EffectRenderingTest : public ::testing::TestWithParam<RenderingCase> {
 protected:
  static void SetUpTestSuite() {
    // The folder comes first because the session is constructed on its path.
    folder_ = new zrksupport::TemporaryFolder("zrkframe-rendering-test");
    session_ = new HostSession(folder_->Path(), false);
    session_->ShowSettingsFolderAs(kShown);
  }
  static void TearDownTestSuite() {
    // The reverse of the order of creation: the session goes while its folder still exists.
    delete session_;
    delete folder_;
  }
  // Plain concatenation with no separator added, which is why the paths in the effects begin with
  // a slash.
  static std::string InFolder(const std::string& path) { return folder_->Path() + path; }

  static zrksupport::TemporaryFolder* folder_;
  static HostSession* session_;
};

zrksupport::TemporaryFolder* EffectRenderingTest::folder_ = nullptr;
HostSession* EffectRenderingTest::session_ = nullptr;

// The two states differ only in the last number, the value: 0 is rendered as "unchecked" and 1 as
// "checked", and JSON also gives the number itself.
const HeaderState kUnchecked{true, false, false, 0};
const HeaderState kChecked{true, false, false, 1};
const RepositoryName kCheckRepository{RepositoryKind::Settings, "ZRKTPSCheckHdr"};

// The common start of the click cases; each builder adds only what its case is about. With
// commandStarted left unset, the text says "no command started" and JSON holds null. The class is
// the same for every subject, even TPSClippingPlane, since the heading prints what the effect
// carries.
Effect ClickOf(const char* id) {
  Effect effect;
  effect.action = Action::Click;
  effect.subject = id;
  effect.subjectClass = "ZRKTPSBrowserCheckHeader";
  return effect;
}

Effect WrittenAndSaved() {
  Effect effect = ClickOf("ZRKTPSShowNamesHdr");
  // The key had no value before, shown as "(was unset)" in the text and null in JSON, and now
  // holds 1. The true marks the save as done, which brings the "saved:" line with the file; the
  // last braces leave the failure unset.
  effect.repositories.push_back({kCheckRepository,
                                 "/settings/ZRKTPSCheckHdr.zrkset",
                                 {{"ShowNames", std::nullopt, std::vector<int>{1}}},
                                 true,
                                 {}});
  effect.headersChanged.push_back({"ZRKTPSShowNamesHdr", kUnchecked, kChecked});
  return effect;
}

// A write that reached memory but not the file: the setting line still appears, and "save failed:"
// with the reason takes the place of the "saved:" line. The key goes from one value to two, to
// show that lists are rendered too: "= 1 2 (was 0)" in the text, [1, 2] in JSON.
Effect SaveFailed() {
  Effect effect = ClickOf("ZRKTPSShowNamesHdr");
  effect.commandStarted = "ZRKDfuCheckPreferenceCmd";
  effect.repositories.push_back({kCheckRepository,
                                 "/settings/ZRKTPSCheckHdr.zrkset",
                                 {{"ShowNames", std::vector<int>{0}, std::vector<int>{1, 2}}},
                                 false,
                                 std::string("cannot save it: the lock is a FIFO")});
  return effect;
}

Effect RemovedPreferenceAndServicesCall() {
  Effect effect = ClickOf("TPSClippingPlane");
  // The reference stays valid because nothing else is added to the vector while it is in use. No
  // file path is set, so the test leaves it alone instead of prefixing the folder.
  RepositoryEffect& preference = effect.repositories.emplace_back();
  preference.repository = {RepositoryKind::Preferences, "ZRKGWMSetVisu"};
  // The key held 1 and now has no value. The text turns into "preference removed: ZRKGWMSetVisu
  // Shown" without the old value, and JSON gives null for now.
  preference.keys = {{"Shown", std::vector<int>{1}, {}}};
  // The arguments keep their order in the text: "on=1, fromCapture=0". The final true is the path,
  // shown as "a path"; the false before it adds nothing to the line.
  effect.servicesCalls.push_back({"SetClippingPlaneState",
                                  {{"on", 1}, {"fromCapture", 0}},
                                  "Front annotations",
                                  "Front capture",
                                  false,
                                  true});
  effect.clippingPlanesRemoved = 1;
  return effect;
}

// A construction has no clicked subject, so its heading comes from the constructed header and the
// line below from its binding. The state has its second flag set instead of the first: the text
// still reads "unchecked", but JSON gives the kind as check_behaviour.
Effect PreferenceHeaderConstructed() {
  Effect effect;
  effect.action = Action::Construct;
  effect.constructed =
      HeaderSummary{"ZRKTPSHighlightHdr", "ZRKDfuHeaderCheckPreference", {false, true, false, 0}};
  effect.binding =
      HeaderBinding{RepositoryName{RepositoryKind::Preferences, "ZRKTPSDisplayPrefs"}, "Highlight", {}, {}};
  // Must follow the assignment of constructed, which is dereferenced here. The same header is then
  // both constructed and listed: JSON shows it in both places, while the text names it once.
  effect.headersListed.push_back(*effect.constructed);
  return effect;
}

// With false, only the action is set, the case where following finds nothing new. With true, the
// same file appears twice: as saved by another process, and as a repository whose key changed
// here.
Effect TakenFromElsewhere(bool anything) {
  Effect effect;
  effect.action = Action::FollowSaves;
  if (!anything) return effect;
  effect.savedElsewhere.push_back({kCheckRepository, "/settings/ZRKTPSCheckHdr.zrkset"});
  // saved is false because this process did not write the file, and no failure is given either, so
  // the text has neither a "saved:" nor a "save failed:" line for it.
  effect.repositories.push_back({kCheckRepository,
                                 "/settings/ZRKTPSCheckHdr.zrkset",
                                 {{"ShowNames", std::nullopt, std::vector<int>{1}}},
                                 false,
                                 {}});
  return effect;
}

TEST_P(EffectRenderingTest, TextAndJsonTellTheSameEffect) {
  // A copy, because the parameter is const and the paths are about to be changed.
  RenderingCase c = GetParam();
  // The paths are in the session's folder, which the renderings show as the placeholder.
  for (RepositoryEffect& repository : c.effect.repositories)
    if (!repository.filePath.empty()) repository.filePath = InFolder(repository.filePath);
  for (SavedElsewhere& saved : c.effect.savedElsewhere) saved.filePath = InFolder(saved.filePath);

  std::ostringstream text;
  // Both parts go to one stream, as the expected text holds the heading followed by the indented
  // details.
  PrintStart(c.effect, text);
  PrintEffect(c.effect, *session_, text);
  EXPECT_EQ(text.str(), c.text);

  const Json json = EffectJson(c.effect, *session_);
  // at() throws for a missing field, so a renamed or dropped one fails the test instead of passing
  // as null. The ordered JSON type compares objects with their keys in order, so an expected
  // object must list its fields as the renderer writes them: key, before, now.
  for (const auto& [pointer, value] : c.json)
    EXPECT_EQ(json.at(Json::json_pointer(pointer)), value) << pointer;
  // Every list of what changed is there, empty or not, so that a script need not ask.
  for (const char* list : {"/modules_loaded", "/repositories", "/services_calls", "/headers_listed",
                           "/headers_gone", "/headers_changed", "/log", "/saved_elsewhere"})
    EXPECT_TRUE(json.at(Json::json_pointer(list)).is_array()) << list;
}

// The last argument names the tests. GoogleTest requires such names to be unique and made of
// letters, digits and underscores, so a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(
    Effects, EffectRenderingTest,
    ::testing::Values(
        RenderingCase{
            "WrittenAndSaved",
            WrittenAndSaved(),
            "click ZRKTPSShowNamesHdr (ZRKTPSBrowserCheckHeader)\n"
            "  no command started\n"
            "  setting written: ZRKTPSCheckHdr ShowNames = 1 (was unset)\n"
            "  saved: ZRKTPSCheckHdr -> <settings>/settings/ZRKTPSCheckHdr.zrkset\n"
            "  header ZRKTPSShowNamesHdr: unchecked -> checked\n",
            {{"/action", "click"},
             {"/command_started", nullptr},
             {"/repositories/0/kind", "settings"},
             {"/repositories/0/keys/0", Json{{"key", "ShowNames"}, {"before", nullptr}, {"now", {1}}}},
             {"/repositories/0/saved", true},
             {"/repositories/0/file", "<settings>/settings/ZRKTPSCheckHdr.zrkset"},
             {"/repositories/0/save_failure", nullptr},
             {"/headers_changed/0/before/text", "unchecked"},
             {"/headers_changed/0/now/value", 1}}},
        RenderingCase{"SaveFailed",
                      SaveFailed(),
                      "click ZRKTPSShowNamesHdr (ZRKTPSBrowserCheckHeader)\n"
                      "  command started: ZRKDfuCheckPreferenceCmd\n"
                      "  setting written: ZRKTPSCheckHdr ShowNames = 1 2 (was 0)\n"
                      "  save failed: cannot save it: the lock is a FIFO\n",
                      {{"/command_started", "ZRKDfuCheckPreferenceCmd"},
                       {"/repositories/0/keys/0/before", {0}},
                       {"/repositories/0/keys/0/now", {1, 2}},
                       {"/repositories/0/saved", false},
                       {"/repositories/0/save_failure", "cannot save it: the lock is a FIFO"}}},
        RenderingCase{"RemovedPreferenceAndServicesCall",
                      RemovedPreferenceAndServicesCall(),
                      "click TPSClippingPlane (ZRKTPSBrowserCheckHeader)\n"
                      "  no command started\n"
                      "  preference removed: ZRKGWMSetVisu Shown\n"
                      "  services called: SetClippingPlaneState(on=1, fromCapture=0)\n"
                      "    with set 'Front annotations', capture 'Front capture', a path\n"
                      "  viewer: clipping plane removed\n",
                      {{"/repositories/0/kind", "preferences"},
                       {"/repositories/0/keys/0/now", nullptr},
                       {"/services_calls/0/arguments", Json{{"on", 1}, {"fromCapture", 0}}},
                       {"/services_calls/0/capture", "Front capture"},
                       {"/services_calls/0/path", true},
                       {"/clipping_planes_removed", 1}}},
        RenderingCase{"PreferenceHeaderConstructed",
                      PreferenceHeaderConstructed(),
                      "constructed ZRKDfuHeaderCheckPreference ZRKTPSHighlightHdr: unchecked\n"
                      "  key Highlight in preferences ZRKTPSDisplayPrefs\n",
                      {{"/action", "construct"},
                       {"/constructed/state/kind", "check_behaviour"},
                       {"/binding/repository/kind", "preferences"},
                       {"/binding/key", "Highlight"},
                       {"/headers_listed/0/id", "ZRKTPSHighlightHdr"}}},
        RenderingCase{"NothingSavedElsewhere", TakenFromElsewhere(false), "", {{"/action", "follow"}}},
        RenderingCase{
            "SavedElsewhere",
            TakenFromElsewhere(true),
            "saved by another process: ZRKTPSCheckHdr -> <settings>/settings/ZRKTPSCheckHdr.zrkset\n"
            "  setting written: ZRKTPSCheckHdr ShowNames = 1 (was unset)\n",
            {{"/saved_elsewhere/0/name", "ZRKTPSCheckHdr"},
             {"/repositories/0/saved", false},
             {"/repositories/0/keys/0/key", "ShowNames"}}}),
    zrktest::RowName());

TEST(UnsavedMessageTest, NamesEveryRepositoryWhoseSaveFailed) {
  Effect effect = SaveFailed();
  EXPECT_EQ(UnsavedMessage(effect), "not saved: ZRKTPSCheckHdr; kept in memory, saved again at quit");
  // A second failure of the other repository kind, with no keys or file, shows that the message
  // goes by the failure and not by the kind.
  RepositoryEffect& unsaved = effect.repositories.emplace_back();
  unsaved.repository = {RepositoryKind::Preferences, "ZRKGWMSetVisu"};
  unsaved.saveFailure = "full";
  // Names are joined with a comma in the order of the effect's repositories. The reasons, such as
  // "full", stay out of the message.
  EXPECT_EQ(UnsavedMessage(effect),
            "not saved: ZRKTPSCheckHdr, ZRKGWMSetVisu; kept in memory, saved again at quit");
  EXPECT_EQ(UnsavedMessage(WrittenAndSaved()), "");
}

}  // namespace
}  // namespace zrkframe::host
