/*
 * Checks what FillContextualMenu adds to a menu by turning the result into one line of text and
 * comparing it with a literal. Fill sets the review mode before it makes the services object,
 * because the object takes the mode when it is made, then fills a fresh menu and returns its text.
 * The tests cover the entries for each clicked object, the separator before the submenu, the
 * submenu title and the calls that must leave the menu empty. Clicked objects are found by name in
 * a sample part that lives for one test.
 */
#include "AssertionText.h"
#include "RowName.h"
#include "ServicesFixture.h"
#include "ZRKAnnotationSession.h"
#include "ZRKCmdContainer.h"
#include "ZRKCmdSeparator.h"
#include "ZRKCmdStarter.h"
#include "ZRKObjectAllocator.h"
#include "ZRKOmxSmartReference.h"
#include "ZRKSampleAnnotatedPart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using zrktest::Services_var;

// A menu as text: separators as "-name", containers as "name[children]", starters by name.
// Items whose access persistence is not 2 are marked "!".
std::string Tree(const ZRKCmdAccess* item) {
  std::string text;
  if (item->IsAKindOf("ZRKCmdSeparator")) text += "-";
  text += item->GetName().str();
  // The tests make their own items with persistence 2, so an entry that the services make with
  // another value shows as "!" and breaks the text comparison.
  if (item->GetAccessPersistence() != 2) text += "!";
  if (item->IsAKindOf("ZRKCmdContainer")) {
    text += "[";
    // Children form a linked list. The blank follows a child only when another comes after it, so
    // two entries give "[A B]", and an empty container gives "[]", which tells it from a starter.
    for (const ZRKCmdAccess* child = static_cast<const ZRKCmdContainer*>(item)->GetChild(); child;
         child = child->GetNext())
      text += Tree(child) + (child->GetNext() ? " " : "");
    text += "]";
  }
  return text;
}

// Null for an empty menu or one whose last item is not a container, so the caller must test the
// answer before reading the title.
const ZRKCmdContainer* LastSubmenu(const ZRKCmdContainer* menu) {
  const ZRKCmdAccess* last = nullptr;
  for (const ZRKCmdAccess* item = menu->GetChild(); item; item = item->GetNext()) last = item;
  return last && last->IsAKindOf("ZRKCmdContainer") ? static_cast<const ZRKCmdContainer*>(last) : nullptr;
}

// A contextual menu under construction; released, it takes its items with it.
class Menu {
 public:
  // The holder adopts the reference that came from new and gives it back on destruction; no other
  // release is needed.
  Menu() : menu_(new ZRKCmdContainer("ZRKTestContextMenu", 2)), holder_(menu_, ZRKOmxAdopt) {}
  ZRKCmdContainer* Get() const { return menu_; }
  std::string Tree() const { return ::Tree(menu_); }

 private:
  // Must stay declared before holder_, which is initialised from it: members are set up in order
  // of declaration.
  ZRKCmdContainer* menu_;
  ZRKOmxSmartReference holder_;
};

class ContextualMenuTest : public zrktest::ServicesFixture {
 protected:
  void SetUp() override { part_.emplace(); }
  // The locale variable belongs to the whole process, so it is cleared after each test; otherwise
  // the last locale of the title test would reach later ones.
  void TearDown() override {
    part_.reset();
    unsetenv("LC_ALL");
  }

  ZRKBaseUnknown* Find(const char* name) const { return part_->Find(name); }

  // Fills a fresh menu for the object with a services object made in the given review mode.
  std::string Fill(const char* objectName, bool review, HRESULT expected = S_OK) {
    ZRKAnnotationSession::SetReviewMode(review);
    Services_var services = MakeServices();
    Menu menu;
    // EXPECT and not ASSERT, which needs a function returning void; after a wrong result the menu
    // text is still returned and compared.
    EXPECT_EQ(services->FillContextualMenu(menu.Get(), Find(objectName)), expected);
    return menu.Tree();
  }

 private:
  std::optional<ZRKSampleAnnotatedPart> part_;
};

constexpr const char* kSeparator = "-AnnotSetDisplaySep";

// An empty menu once filled with the submenu of these entries.
std::string Submenu(const std::string& entries) {
  // Submenu("A") gives "ZRKTestContextMenu[-AnnotSetDisplaySep AnnotSetDisplay[A]]". No "!"
  // appears, so the separator, the submenu and its entries must all have persistence 2.
  return std::string("ZRKTestContextMenu[") + kSeparator + " AnnotSetDisplay[" + entries + "]]";
}

struct ReviewMenuRow {
  const char* name;
  const char* object;
  bool refinement;
  std::string menu;
};

// A capture or a view adds one display entry of its own just before ZRKTPSSetVisuHdr. Refinement
// development drops the three ZRKTPSCmd entries and keeps the rest, so Rear capture goes from six
// entries to three.
const ReviewMenuRow kReviewMenuRows[] = {
    {"Front annotations", "Front annotations", false,
     Submenu("ZRKTPSDisableDisplayHdr ZRKTPSCmdHideAllHdr ZRKTPSCmdShowAllHdr ZRKTPSCmdShowHdr "
             "ZRKTPSSetVisuHdr")},
    {"Rear annotations", "Rear annotations", false,
     Submenu("ZRKTPSEnableDisplayHdr ZRKTPSCmdHideAllHdr ZRKTPSCmdShowAllHdr ZRKTPSCmdShowHdr "
             "ZRKTPSSetVisuHdr")},
    {"Front capture", "Front capture", false,
     Submenu("ZRKTPSDisableDisplayHdr ZRKTPSCmdHideAllHdr ZRKTPSCmdShowAllHdr ZRKTPSCmdShowHdr "
             "ZRKTPSDisplayCaptureHdr ZRKTPSSetVisuHdr")},
    {"Rear capture", "Rear capture", false,
     Submenu("ZRKTPSEnableDisplayHdr ZRKTPSCmdHideAllHdr ZRKTPSCmdShowAllHdr ZRKTPSCmdShowHdr "
             "ZRKTPSDisplayCaptureHdr ZRKTPSSetVisuHdr")},
    {"Front view", "Front view", false,
     Submenu("ZRKTPSDisableDisplayHdr ZRKTPSCmdHideAllHdr ZRKTPSCmdShowAllHdr ZRKTPSCmdShowHdr "
             "ZRKTPSDisplayLightViewHdr ZRKTPSSetVisuHdr")},
    {"Rear view", "Rear view", false,
     Submenu("ZRKTPSEnableDisplayHdr ZRKTPSCmdHideAllHdr ZRKTPSCmdShowAllHdr ZRKTPSCmdShowHdr "
             "ZRKTPSDisplayLightViewHdr ZRKTPSSetVisuHdr")},
    {"Flatness 0.05", "Flatness 0.05", false,
     Submenu("ZRKTPSDisableDisplayHdr ZRKTPSCmdHideAllHdr ZRKTPSCmdShowAllHdr ZRKTPSCmdShowHdr "
             "ZRKTPSSetVisuHdr")},
    {"Hole 12H7", "Hole 12H7", false,
     Submenu("ZRKTPSEnableDisplayHdr ZRKTPSCmdHideAllHdr ZRKTPSCmdShowAllHdr ZRKTPSCmdShowHdr "
             "ZRKTPSSetVisuHdr")},
    {"Front annotations in refinement development", "Front annotations", true,
     Submenu("ZRKTPSDisableDisplayHdr ZRKTPSSetVisuHdr")},
    {"Rear capture in refinement development", "Rear capture", true,
     Submenu("ZRKTPSEnableDisplayHdr ZRKTPSDisplayCaptureHdr ZRKTPSSetVisuHdr")},
    {"Front view in refinement development", "Front view", true,
     Submenu("ZRKTPSDisableDisplayHdr ZRKTPSDisplayLightViewHdr ZRKTPSSetVisuHdr")},
    {"Hole 12H7 in refinement development", "Hole 12H7", true,
     Submenu("ZRKTPSEnableDisplayHdr ZRKTPSSetVisuHdr")},
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ReviewMenuTest : public ContextualMenuTest, public ::testing::WithParamInterface<ReviewMenuRow> {};

TEST_P(ReviewMenuTest, ReviewModeMenusFollowTheClickedObject) {
  const ReviewMenuRow& row = GetParam();
  // Set before Fill, which both makes the object and fills the menu, so the value is in force
  // whichever step reads it.
  ZRKAnnotationSession::SetRefinementDevActive(row.refinement);
  EXPECT_EQ(Fill(row.object, true), row.menu);
  EXPECT_TRUE(ZRKSysLog::Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, ReviewMenuTest, ::testing::ValuesIn(kReviewMenuRows), zrktest::RowName());

TEST_F(ContextualMenuTest, ObjectWithoutASetGetsNoDisplayToggle) {
  for (bool refinement : {false, true}) {
    SCOPED_TRACE(refinement ? "refinement development" : "plain");
    // Without this the second pass would also count the error of the first and find two.
    ZRKSysLog::Clear();
    ZRKAnnotationSession::SetRefinementDevActive(refinement);
    EXPECT_EQ(
        Fill("Bracket", true),
        Submenu(refinement ? "ZRKTPSSetVisuHdr"
                           : "ZRKTPSCmdHideAllHdr ZRKTPSCmdShowAllHdr ZRKTPSCmdShowHdr ZRKTPSSetVisuHdr"));
    const auto errors = zrktest::LogMessages(ZRKLogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(
        zrktest::IsAssertionMessage(errors[0], zrktest::kConditionKind, "", zrktest::kServicesSource));
  }
}

TEST_F(ContextualMenuTest, OutsideReviewModeTheMenuIsLeftAlone) {
  for (bool refinement : {false, true}) {
    ZRKAnnotationSession::SetRefinementDevActive(refinement);
    for (const char* object : {"Front annotations", "Rear capture", "Front view", "Hole 12H7", "Bracket"}) {
      SCOPED_TRACE(object);
      // Fill expects S_OK here too: having nothing to add is no failure. Bracket also leaves the
      // log empty, so the assertion it causes in review mode does not occur.
      EXPECT_EQ(Fill(object, false), "ZRKTestContextMenu[]");
    }
  }
  EXPECT_TRUE(ZRKSysLog::Entries().empty());
}

TEST_F(ContextualMenuTest, NullMenuOrObjectFails) {
  for (bool review : {false, true}) {
    SCOPED_TRACE(review ? "review mode" : "plain");
    ZRKAnnotationSession::SetReviewMode(review);
    Services_var services = MakeServices();
    Menu menu;
    // Null arguments fail in both modes, while good ones give S_OK even outside review mode, so
    // the mode must not decide before the arguments are checked.
    EXPECT_EQ(services->FillContextualMenu(nullptr, Find("Front annotations")), E_FAIL);
    EXPECT_EQ(services->FillContextualMenu(menu.Get(), ZRKBaseUnknown_var()), E_FAIL);
    EXPECT_EQ(menu.Tree(), "ZRKTestContextMenu[]");
  }
  EXPECT_TRUE(ZRKSysLog::Entries().empty());
}

TEST_F(ContextualMenuTest, SeparatorOnlyWhereTheMenuDoesNotEndWithOne) {
  const std::string submenu =
      "AnnotSetDisplay[ZRKTPSDisableDisplayHdr ZRKTPSCmdHideAllHdr ZRKTPSCmdShowAllHdr ZRKTPSCmdShowHdr "
      "ZRKTPSSetVisuHdr]";
  const struct {
    const char* start;
    // Functions that make the items, not the items themselves, because a menu takes its items with
    // it when it is released.
    std::vector<ZRKCmdAccess* (*)()> items;
    std::string menu;
  } cases[] = {
      {"empty", {}, "ZRKTestContextMenu[-AnnotSetDisplaySep " + submenu + "]"},
      {"ending with a separator",
       {[]() -> ZRKCmdAccess* { return new ZRKCmdStarter("Open", 2); },
        []() -> ZRKCmdAccess* { return new ZRKCmdSeparator("Sep", 2); }},
       "ZRKTestContextMenu[Open -Sep " + submenu + "]"},
      {"ending with a starter",
       {[]() -> ZRKCmdAccess* { return new ZRKCmdSeparator("Sep", 2); },
        []() -> ZRKCmdAccess* { return new ZRKCmdStarter("Open", 2); }},
       "ZRKTestContextMenu[-Sep Open -AnnotSetDisplaySep " + submenu + "]"},
      {"ending with a container",
       {[]() -> ZRKCmdAccess* { return new ZRKCmdContainer("More", 2); }},
       "ZRKTestContextMenu[More[] -AnnotSetDisplaySep " + submenu + "]"},
  };
  ZRKAnnotationSession::SetReviewMode(true);
  Services_var services = MakeServices();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    Menu menu;
    // The order of the expected text shows that a null second argument appends: Open, then Sep,
    // reads "Open -Sep".
    for (auto make : c.items) menu.Get()->AddChild(make(), nullptr);
    EXPECT_EQ(services->FillContextualMenu(menu.Get(), Find("Front annotations")), S_OK);
    EXPECT_EQ(menu.Tree(), c.menu);
  }
}

TEST_F(ContextualMenuTest, SubmenuTitleComesFromTheCatalogue) {
  const struct {
    const char* locale;
    const char* title;
  } cases[] = {{"C", "Annotation Set Display"}, {"fr_FR.UTF-8", "Affichage du jeu d'annotations"}};
  ZRKAnnotationSession::SetReviewMode(true);
  Services_var services = MakeServices();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // The locale changes while the same services object stays in use, so the title has to be
    // looked up at each filling and not kept from the first.
    setenv("LC_ALL", c.locale, 1);
    Menu menu;
    ASSERT_EQ(services->FillContextualMenu(menu.Get(), Find("Front annotations")), S_OK);
    const ZRKCmdContainer* submenu = LastSubmenu(menu.Get());
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->GetTitle().ConvertToUTF8(), c.title);
  }
  EXPECT_TRUE(ZRKSysLog::Entries().empty());
}

TEST_F(ContextualMenuTest, ItemThatCannotBeAllocatedEndsTheFilling) {
  ZRKAnnotationSession::SetReviewMode(true);
  Services_var services = MakeServices();
  Menu menu;
  // Called once the services object and the menu exist, so that neither of them takes the refused
  // allocation.
  ZRKObjectAllocator::FailNextAllocations(1);
  EXPECT_EQ(services->FillContextualMenu(menu.Get(), Find("Front annotations")), E_FAIL);
  ZRKObjectAllocator::FailNextAllocations(0);
  // No separator is left behind on its own, although it comes before the submenu in a filled menu.
  EXPECT_EQ(menu.Tree(), "ZRKTestContextMenu[]");
}

}  // namespace
