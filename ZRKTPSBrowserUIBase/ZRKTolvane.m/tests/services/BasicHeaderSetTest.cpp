#include "AssertionText.h"
#include "RowName.h"
#include "ServicesFixture.h"
#include "ZRKAnnotationComponents.h"
#include "ZRKAnnotationSession.h"
#include "ZRKCommandHeader.h"
#include "ZRKObjectAllocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using zrktest::Services_var;

// A header as the browser sees it: ID, class, command and the settings its flags gave.
std::string Describe(ZRKCommandHeader* header) {
  std::string text = header->GetID().str() + " " + header->IsA();
  // Other classes, here the clipping plane header, are described by ID and class alone, so their
  // command and settings are not covered by these tests.
  if (std::string(header->IsA()) != "ZRKTPSBasicBrowserHeaders") return text;
  text += " " + header->GetModule().str() + "/" + header->GetCommandClass().str();
  if (header->GetArgument()) text += " with argument";
  // Recognises the settings that a flags word of 0 gives. It reads the result and not the word, so
  // a word whose bits change no setting, such as 0x008, would also be described as flags 0.
  const bool flagsZero = header->GetVisibility() == 1 && header->GetRepeatability() == 1 &&
                         header->GetAvailability(8) == 1 && header->GetAvailability(16) == 1 &&
                         header->GetAvailability(4) == 0 && header->GetAvailability(32) == 1;
  return text + (flagsZero ? " flags 0" : " other flags");
}

// Must build exactly the text Describe gives for a basic header without an argument. An argument
// or a different setting makes the strings differ.
std::string Basic(const std::string& id, const std::string& commandClass) {
  return id + " ZRKTPSBasicBrowserHeaders ZRKDfcBase/" + commandClass + " flags 0";
}

const std::string kDisplayCapture = Basic("ZRKTPSDisplayCaptureHdr", "ZRKTPSCmdCaptureDisplay");
const std::string kDisplayAndSetCurrent =
    Basic("ZRKTPSDisplayAndSetCurrentCaptureHdr", "ZRKTPSCmdDisplayAndSetCurrentCapture");
const std::string kClippingPlane = "TPSClippingPlane ZRKTPSClippingPlaneHeader";
const std::string kRemoveClipPlane = Basic("TPSRemoveClipPlane", "ZRKTPSCmdRemoveClipPlane");
const std::string kEnableDisplay = Basic("ZRKTPSEnableDisplayHdr", "ZRKTPSCmdEnableDisplay");
const std::string kDisableDisplay = Basic("ZRKTPSDisableDisplayHdr", "ZRKTPSCmdDisableDisplay");
const std::string kHideAll = Basic("ZRKTPSCmdHideAllHdr", "ZRKTPSCmdHideAll");
const std::string kShowAll = Basic("ZRKTPSCmdShowAllHdr", "ZRKTPSCmdShowAll");
const std::string kShow = Basic("ZRKTPSCmdShowHdr", "ZRKTPSCmdShow");

class BasicHeaderSetTest : public zrktest::ServicesFixture {
 protected:
  void TearDown() override { unsetenv("ZRK_VCUI_LA"); }

  std::vector<std::string> DescribeHeaders() {
    std::vector<std::string> headers;
    for (ZRKCommandHeader* header : Frame().Headers()) headers.push_back(Describe(header));
    return headers;
  }
};

struct SituationRow {
  const char* name;
  const char* variable;  // null: ZRK_VCUI_LA undefined
  bool refinement;
  std::vector<std::string> headers;
};

const SituationRow kSituationRows[] = {
    {"plain",
     nullptr,
     false,
     {kDisplayCapture, kClippingPlane, kRemoveClipPlane, kEnableDisplay, kDisableDisplay, kHideAll, kShowAll,
      kShow}},
    {"variable set",
     "1",
     false,
     {kDisplayCapture, kDisplayAndSetCurrent, kClippingPlane, kRemoveClipPlane, kEnableDisplay,
      kDisableDisplay, kHideAll, kShowAll, kShow}},
    {"variable set but empty",
     "",
     false,
     {kDisplayCapture, kDisplayAndSetCurrent, kClippingPlane, kRemoveClipPlane, kEnableDisplay,
      kDisableDisplay, kHideAll, kShowAll, kShow}},
    {"refinement development",
     nullptr,
     true,
     {kDisplayCapture, kClippingPlane, kRemoveClipPlane, kEnableDisplay, kDisableDisplay}},
    {"refinement development, variable set",
     "0",
     true,
     {kDisplayCapture, kDisplayAndSetCurrent, kClippingPlane, kRemoveClipPlane, kEnableDisplay,
      kDisableDisplay}},
};

class BasicHeaderOrderTest : public BasicHeaderSetTest, public ::testing::WithParamInterface<SituationRow> {};

TEST_P(BasicHeaderOrderTest, HeadersComeInOrderForEachSituation) {
  const SituationRow& row = GetParam();
  Frame().SetWorkshop("PrtWks");
  ZRKAnnotationSession::SetRefinementDevActive(row.refinement);
  if (row.variable)
    setenv("ZRK_VCUI_LA", row.variable, 1);
  else
    unsetenv("ZRK_VCUI_LA");

  EXPECT_EQ(MakeServices()->CreateBasicHeaders(), S_OK);
  EXPECT_EQ(DescribeHeaders(), row.headers);
  EXPECT_TRUE(ZRKSysLog::Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, BasicHeaderOrderTest, ::testing::ValuesIn(kSituationRows), zrktest::RowName());

TEST_F(BasicHeaderSetTest, SecondCallMakesEveryBasicHeaderAgain) {
  Services_var services = MakeServices();
  EXPECT_EQ(services->CreateBasicHeaders(), S_OK);
  // A copy of the list after the first call, needed below to tell the original clipping plane
  // header from a later one.
  const std::vector<ZRKCommandHeader*> first = Frame().Headers();
  EXPECT_EQ(services->CreateBasicHeaders(), S_OK);

  // Eight headers from the first call and seven from the second make fifteen. The clipping plane
  // header is the one not repeated.
  EXPECT_EQ(
      DescribeHeaders(),
      (std::vector<std::string>{kDisplayCapture, kClippingPlane, kRemoveClipPlane, kEnableDisplay,
                                kDisableDisplay, kHideAll, kShowAll, kShow, kDisplayCapture, kRemoveClipPlane,
                                kEnableDisplay, kDisableDisplay, kHideAll, kShowAll, kShow}));
  // The ID still leads to the clipping plane header of the first call, at index 1, while a
  // repeated ID such as ZRKTPSCmdShowHdr leads to the newest header.
  EXPECT_EQ(ZRKCommandHeader::GetHeaderFromList("TPSClippingPlane", 0), first[1]);
  EXPECT_EQ(ZRKCommandHeader::GetHeaderFromList("ZRKTPSCmdShowHdr", 0), Frame().Headers().back());
}

TEST_F(BasicHeaderSetTest, SetGoesOnWhenNoClippingPlaneHeaderIsProvided) {
  // Both situations lose the clipping plane header and log one error. The second also lacks the
  // last three headers, because refinement development is active.
  const struct {
    const char* situation;
    std::function<void()> arrange;
    std::vector<std::string> headers;
  } cases[] = {
      {"annotation mode component unavailable",
       [] { ZRKAnnotationSession::SetComponentAvailable(ZRKGWMAnnotationModeComponent, false); },
       {kDisplayCapture, kRemoveClipPlane, kEnableDisplay, kDisableDisplay, kHideAll, kShowAll, kShow}},
      {"refinement development without a frame context",
       [this] {
         ZRKAnnotationSession::SetRefinementDevActive(true);
         Frame().ClearContext();
       },
       {kDisplayCapture, kRemoveClipPlane, kEnableDisplay, kDisableDisplay}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.situation);
    StartSituation(c.arrange);
    EXPECT_EQ(MakeServices()->CreateBasicHeaders(), S_OK);
    EXPECT_EQ(DescribeHeaders(), c.headers);
    const auto errors = zrktest::LogMessages(ZRKLogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(zrktest::IsAssertionMessage(errors[0], zrktest::kPointerKind, "", zrktest::kServicesSource));
  }
}

TEST_F(BasicHeaderSetTest, HeaderThatCannotBeAllocatedIsSkipped) {
  Services_var services = MakeServices();
  // Set after the services object exists, so the failure falls on the first header made, the
  // display capture one, which is then the line absent from the expected list.
  ZRKObjectAllocator::FailNextAllocations(1);
  EXPECT_EQ(services->CreateBasicHeaders(), S_OK);
  // Drops any failure not yet used up, so that it cannot strike a later allocation.
  ZRKObjectAllocator::FailNextAllocations(0);

  EXPECT_EQ(DescribeHeaders(), (std::vector<std::string>{kClippingPlane, kRemoveClipPlane, kEnableDisplay,
                                                         kDisableDisplay, kHideAll, kShowAll, kShow}));
}

}  // namespace
