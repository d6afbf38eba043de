#include "AssertionText.h"
#include "RowName.h"
#include "ServicesFixture.h"
#include "ZRKAnnotationComponents.h"
#include "ZRKAnnotationSession.h"
#include "ZRKCheckHeader.h"
#include "ZRKObjectAllocator.h"
#include "ZRKTPSBasicBrowserHeaders.h"
#include "ZRKTPSClippingPlaneHeader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using zrktest::kServicesSource;
using zrktest::Services_var;

constexpr const char* kPlainId = "TPSClippingPlane";
constexpr const char* kNavAddinId = "ZRKTPSClippingPlaneNavAddinHdr";
constexpr const char* kReviewId = "ZRKTPSClippingPlaneGWMReviewHdr";

// Stands for whatever the caller left in the out pointer; never dereferenced.
char callerToken;
// A non-null value lets a test tell an out pointer that was left alone from one that was set to
// null.
ZRKCheckHeader* const kCallerValue = reinterpret_cast<ZRKCheckHeader*>(&callerToken);

// Rows that stop after four values leave modeComponent at true: {true, "PrtWks", false, false}
// still has the component.
struct Modes {
  bool refinement = false;
  const char* workshop = nullptr;  // null: no frame context
  bool navAddin = false;
  bool review = false;
  bool modeComponent = true;  // the annotation mode component is available
};

class ClippingPlaneProvisioningTest : public zrktest::ServicesFixture {
 protected:
  // Writes all the modes on each call, so nothing from an earlier row or step carries over.
  void SetModes(const Modes& modes) {
    ZRKAnnotationSession::SetRefinementDevActive(modes.refinement);
    ZRKAnnotationSession::SetNavAddinMode(modes.navAddin);
    ZRKAnnotationSession::SetReviewMode(modes.review);
    ZRKAnnotationSession::SetComponentAvailable(ZRKGWMAnnotationModeComponent, modes.modeComponent);
    // The test is on the pointer, not the text: "" still gives a frame context, with an unnamed
    // workshop, while null clears the context.
    if (modes.workshop) {
      Frame().SetWorkbench("ZRKTestWorkbench");
      Frame().SetWorkshop(modes.workshop);
    } else {
      Frame().ClearContext();
    }
  }

  // Makes a new services object for each call, so a header reused between two calls must have been
  // found in the frame's list and not in the object's own state.
  static HRESULT Provide(ZRKCheckHeader** out) { return MakeServices()->CreateClippingPlaneHeader(out); }
};

struct ModeRow {
  const char* name;
  Modes modes;
  const char* id;
};

const ModeRow kModeRows[] = {
    ModeRow{"refinement in the part workshop", {true, "PrtWks", false, false}, kPlainId},
    ModeRow{"refinement in the capture workshop", {true, "TPSCapture", false, false}, kPlainId},
    ModeRow{"refinement in the part workshop, both modes on", {true, "PrtWks", true, true}, kPlainId},
    ModeRow{"refinement in the capture workshop, add-in on", {true, "TPSCapture", true, false}, kPlainId},
    ModeRow{"refinement in another workshop", {true, "ZRKTestWorkshop", false, false}, kReviewId},
    ModeRow{"refinement in an unnamed workshop", {true, "", false, false}, kReviewId},
    // Refinement development does not ask the annotation modes.
    ModeRow{
        "refinement in the part workshop, no mode component", {true, "PrtWks", true, true, false}, kPlainId},
    ModeRow{"refinement in another workshop, no mode component",
            {true, "ZRKTestWorkshop", false, false, false},
            kReviewId},
    ModeRow{"no mode on", {false, nullptr, false, false}, kPlainId},
    ModeRow{"navigation add-in mode", {false, "ZRKTestWorkshop", true, false}, kNavAddinId},
    ModeRow{"review mode", {false, nullptr, false, true}, kReviewId},
    ModeRow{"review mode wins over the add-in mode", {false, "PrtWks", true, true}, kReviewId},
};

class HeaderIdTest : public ClippingPlaneProvisioningTest, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(HeaderIdTest, ModeChoosesTheHeaderId) {
  const ModeRow& row = GetParam();
  SetModes(row.modes);
  ZRKSysLog::Clear();
  ZRKCheckHeader* out = kCallerValue;
  const Services_var services = MakeServices();
  const long long queriesBefore = ZRKAnnotationSession::ModeQueryCount();
  EXPECT_EQ(services->CreateClippingPlaneHeader(&out), S_OK);

  // Outside refinement development both modes are asked, in this order, whatever the first says;
  // the new header then asks the navigation add-in mode for itself.
  const std::vector<std::string>& queries = ZRKAnnotationSession::ModeQueries();
  const auto askedCount = static_cast<std::ptrdiff_t>(ZRKAnnotationSession::ModeQueryCount() - queriesBefore);
  const std::vector<std::string> asked(queries.end() - askedCount, queries.end());
  std::vector<std::string> expected;
  if (!row.modes.refinement && row.modes.modeComponent) expected = {"IsNavAddinMode", "IsReviewMode"};
  if (row.modes.modeComponent) expected.emplace_back("IsNavAddinMode");
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(HeaderIds(), std::vector<std::string>{row.id});
  ZRKCommandHeader* listed = ZRKCommandHeader::GetHeaderFromList(row.id, 0);
  ASSERT_NE(listed, nullptr);
  EXPECT_STREQ(listed->IsA(), "ZRKTPSClippingPlaneHeader");
  EXPECT_EQ(out, listed);
  EXPECT_EQ(listed->GetVisibility(), 1);
  EXPECT_EQ(listed->GetRepeatability(), 0) << "made with flags 2";
  // The new header reports a missing mode component of its own; the choice of the ID does not.
  for (const ZRKLogEntry& entry : ZRKSysLog::Entries())
    EXPECT_EQ(entry.message.find(kServicesSource), std::string::npos) << entry.message;
  if (row.modes.modeComponent) {
    EXPECT_TRUE(ZRKSysLog::Entries().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, HeaderIdTest, ::testing::ValuesIn(kModeRows), zrktest::RowName());

// S_OK with an untouched out pointer means the header was already listed. The check runs from null
// and from a caller's value, because starting from null alone would not show a call that writes
// null.
TEST_F(ClippingPlaneProvisioningTest, ListedHeaderIsReusedAndOutLeftAlone) {
  ZRKCheckHeader* first = nullptr;
  ASSERT_EQ(Provide(&first), S_OK);
  ASSERT_NE(first, nullptr);

  ZRKCheckHeader* out = nullptr;
  EXPECT_EQ(Provide(&out), S_OK);
  EXPECT_EQ(out, nullptr);
  out = kCallerValue;
  EXPECT_EQ(Provide(&out), S_OK);
  EXPECT_EQ(out, kCallerValue);
  EXPECT_EQ(HeaderIds(), std::vector<std::string>{kPlainId});
}

// The class is compared as well as the ID. Afterwards two headers share the ID, and the lookup by
// ID returns the new one.
TEST_F(ClippingPlaneProvisioningTest, HeaderOfAnotherClassUnderTheIdIsNotReused) {
  auto* other = new ZRKTPSBasicBrowserHeaders(kPlainId, "ZRKDfcBase", "ZRKTPSCmdOther", nullptr, 0);
  ZRKCheckHeader* out = nullptr;
  EXPECT_EQ(Provide(&out), S_OK);

  ASSERT_NE(out, nullptr);
  // The two classes are compared through their common base, because pointers to different header
  // classes do not compare directly.
  EXPECT_NE(static_cast<ZRKCommandHeader*>(out), other);
  EXPECT_STREQ(out->IsA(), "ZRKTPSClippingPlaneHeader");
  EXPECT_EQ(ZRKCommandHeader::GetHeaderFromList(kPlainId, 0), out);
  EXPECT_EQ(HeaderIds(), (std::vector<std::string>{kPlainId, kPlainId}));
}

// Just the missing out pointer changes the result. The other two situations answer S_OK, so a
// caller learns of them from the untouched out pointer and the single logged error.
TEST_F(ClippingPlaneProvisioningTest, MissingPiecesAreReportedAndNothingIsMade) {
  const struct {
    const char* situation;
    std::function<void()> arrange;
    bool nullOut;
    HRESULT result;
  } cases[] = {
      {"no out pointer", [] {}, true, E_UNEXPECTED},
      {"refinement development without a frame context",
       [this] {
         ZRKAnnotationSession::SetRefinementDevActive(true);
         Frame().ClearContext();
       },
       false, S_OK},
      {"annotation mode component unavailable",
       [] { ZRKAnnotationSession::SetComponentAvailable(ZRKGWMAnnotationModeComponent, false); }, false,
       S_OK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    StartSituation(c.arrange);
    ZRKCheckHeader* out = kCallerValue;
    EXPECT_EQ(Provide(c.nullOut ? nullptr : &out), c.result);

    EXPECT_EQ(out, kCallerValue);
    EXPECT_TRUE(HeaderIds().empty());
    const auto errors = zrktest::LogMessages(ZRKLogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(zrktest::IsAssertionMessage(errors[0], zrktest::kPointerKind, "", kServicesSource));
  }
}

// The six steps choose plain, add-in, review, plain, add-in, review, the last because review wins
// when both modes are on. Three headers remain, since the second half finds its IDs already
// listed.
TEST_F(ClippingPlaneProvisioningTest, EachModeGetsItsOwnHeaderOnce) {
  const Modes sequence[] = {
      {false, nullptr, false, false}, {false, nullptr, true, false}, {false, nullptr, false, true},
      {false, nullptr, false, false}, {false, nullptr, true, false}, {false, nullptr, true, true},
  };
  Services_var services = MakeServices();
  for (const Modes& modes : sequence) {
    SetModes(modes);
    ZRKCheckHeader* out = nullptr;
    EXPECT_EQ(services->CreateClippingPlaneHeader(&out), S_OK);
  }
  EXPECT_EQ(HeaderIds(), (std::vector<std::string>{kPlainId, kNavAddinId, kReviewId}));
}

TEST_F(ClippingPlaneProvisioningTest, HeaderThatCannotBeAllocatedGivesNull) {
  SetModes({true, "PrtWks", false, false});
  Services_var services = MakeServices();
  ZRKCheckHeader* out = kCallerValue;
  // Set after the services object exists, so that the failure falls on the header's allocation and
  // not on the object's.
  ZRKObjectAllocator::FailNextAllocations(1);
  EXPECT_EQ(services->CreateClippingPlaneHeader(&out), S_OK);
  ZRKObjectAllocator::FailNextAllocations(0);

  // A failed allocation overwrites the caller's value with null and still answers S_OK, unlike
  // reuse, which does not write to the pointer.
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE(HeaderIds().empty());
}

}  // namespace
