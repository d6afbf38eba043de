/*
 * Builds a fresh sample part in each fixture test and checks what can be reached from it by name.
 * One test compares the part's full listing; another walks that listing, looks up each object with
 * Find and queries it against a table that says which interfaces its kind must answer. The
 * remaining tests reach captures, displays and sets through handles and exercise their operations.
 * References gained on the way must be dropped before a test ends, because the fixture compares
 * the live object count with its starting figure.
 */
#include "AnnotationTest.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMCaptureDisplay.h"
#include "ZRKIGWMSet.h"
#include "ZRKITPS.h"
#include "ZRKITPSView.h"
#include "ZRKSampleAnnotatedPart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using zrktest::AnnotationTest;
using zrktest::ReleaseUnknown;

using SamplePartTest = AnnotationTest;

// The comparison is sensitive to order: the part comes first, then each set followed directly by
// its own captures, view and annotation.
TEST_F(SamplePartTest, HoldsThePartItsSetsAndTheirObjects) {
  ZRKSampleAnnotatedPart part;
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Bracket", "part"},          {"Front annotations", "set"},
      {"Front capture", "capture"}, {"Section capture", "capture"},
      {"Front view", "view"},       {"Flatness 0.05", "annotation"},
      {"Rear annotations", "set"},  {"Rear capture", "capture"},
      {"Rear view", "view"},        {"Hole 12H7", "annotation"},
  };
  EXPECT_EQ(part.Objects(), expected);
  EXPECT_EQ(part.Find("Nothing of the kind"), nullptr);
}

struct KindCase {
  const char* kind;
  const char* className;
  // Matched by address, not by GUID value, so entries must point at the same IID objects as
  // kAnnotationInterfaces.
  std::vector<const IID*> answered;
};

// Every object is asked for all of these; an interface listed in a kKinds row but missing here
// would go unchecked.
const std::vector<const IID*> kAnnotationInterfaces = {
    &IID_ZRKIGWMSet, &IID_ZRKIGWMCapture, &IID_ZRKIGWMCaptureDisplay, &IID_ZRKITPSView, &IID_ZRKITPS};

const KindCase kKinds[] = {
    {"part", "AnnotatedPart", {}},
    {"set", "AnnotationSet", {&IID_ZRKIGWMSet}},
    {"capture", "AnnotationCapture", {&IID_ZRKIGWMCapture, &IID_ZRKIGWMCaptureDisplay}},
    {"view", "AnnotationView", {&IID_ZRKITPSView}},
    {"annotation", "Annotation", {&IID_ZRKITPS}},
};

TEST(AnnotationInterfaceTest, IdentifiersAreTheAnnotationServicesOwn) {
  const std::pair<const IID*, const char*> identifiers[] = {
      {&IID_ZRKIGWMSet, "{4AAD053D-6478-4A49-B58C-D1CA77769EDB}"},
      {&IID_ZRKIGWMCapture, "{FDD59F65-8985-4FFB-9123-8FED03F4EE4F}"},
      {&IID_ZRKIGWMCaptureDisplay, "{C0074552-099B-11D6-BE99-0003479EC69D}"},
      {&IID_ZRKITPSView, "{83AC740F-1500-11D4-949B-0004AC96129F}"},
      {&IID_ZRKITPS, "{F4A2D390-3DDC-11D3-A929-006094B99C4B}"},
  };
  for (const auto& [iid, text] : identifiers) EXPECT_EQ(ZRKGuidToString(*iid), text);
}

TEST_F(SamplePartTest, EachObjectAnswersTheInterfacesOfItsKindAndNoOthers) {
  ZRKSampleAnnotatedPart part;
  for (const auto& [name, kind] : part.Objects()) {
    const auto kindCase =
        std::find_if(std::begin(kKinds), std::end(kKinds),
                     [&objectKind = kind](const KindCase& k) { return objectKind == k.kind; });
    // Stops at a kind without a row, since the code below dereferences kindCase.
    ASSERT_NE(kindCase, std::end(kKinds)) << kind;
    ZRKBaseUnknown* object = part.Find(name);
    EXPECT_STREQ(object->IsA(), kindCase->className) << name;
    EXPECT_TRUE(object->IsAKindOf("ZRKBaseUnknown")) << name;

    for (const IID* iid : kAnnotationInterfaces) {
      // For "Front view" this is true for IID_ZRKITPSView alone; the other four queries must fail
      // and leave out null.
      const bool expected =
          std::find(kindCase->answered.begin(), kindCase->answered.end(), iid) != kindCase->answered.end();
      void* out = nullptr;
      const HRESULT result = object->QueryInterface(*iid, &out);
      EXPECT_EQ(SUCCEEDED(result), expected) << name << " " << ZRKGuidToString(*iid);
      EXPECT_EQ(out != nullptr, expected) << name;
      if (!out) continue;
      // Whatever interface was obtained leads back to the same object.
      void* base = nullptr;
      ASSERT_EQ(static_cast<IUnknown*>(out)->QueryInterface(CLSID_ZRKBaseUnknown, &base), S_OK);
      EXPECT_EQ(base, object) << name;
      // Each successful query gave one reference, so both are dropped here; one kept would let the
      // object outlive the part.
      ReleaseUnknown(base);
      ReleaseUnknown(out);
    }
  }
}

TEST_F(SamplePartTest, CapturesCarryTheirNamesAndClippingFlags) {
  ZRKSampleAnnotatedPart part;
  const std::pair<const char*, unsigned char> captures[] = {
      {"Front capture", 1}, {"Section capture", 0}, {"Rear capture", 0}};
  for (const auto& [name, clipping] : captures) {
    ZRKIGWMCapture_var capture(part.Find(name));
    ASSERT_TRUE(capture) << name;
    EXPECT_EQ(capture->GetCaptureName(), ZRKString(name));
    // Starts at 9, a value no capture is expected to report, so a getter that wrote nothing would
    // fail the check.
    unsigned char active = 9;
    EXPECT_EQ(capture->GetClippingActive(active), S_OK);
    EXPECT_EQ(active, clipping) << name;
  }
}

TEST_F(SamplePartTest, ACaptureKeepsTheClippingFlagItIsGiven) {
  ZRKSampleAnnotatedPart part;
  ZRKIGWMCapture_var capture(part.Find("Section capture"));
  // 1 goes first because this capture starts at 0: setting 0 first would pass even if the setter
  // did nothing.
  for (const unsigned char flag : std::initializer_list<unsigned char>{1, 0}) {
    EXPECT_EQ(capture->SetClippingActive(flag), S_OK);
    unsigned char active = 9;
    capture->GetClippingActive(active);
    EXPECT_EQ(active, flag);
  }
}

TEST_F(SamplePartTest, ACaptureDisplayIsShownOnceDisplayed) {
  ZRKSampleAnnotatedPart part;
  // Declared after the part, so the handle drops its reference before the part is destroyed.
  auto display = ZRKInterfaceHandle<ZRKIGWMCaptureDisplay>(part.Find("Rear capture"));
  ASSERT_TRUE(display);
  EXPECT_EQ(display->IsDisplayed(), 0);
  EXPECT_EQ(display->DisplayCapture(), S_OK);
  EXPECT_EQ(display->IsDisplayed(), 1);
}

TEST_F(SamplePartTest, SetsAreNamed) {
  ZRKSampleAnnotatedPart part;
  for (const char* name : {"Front annotations", "Rear annotations"}) {
    ZRKIGWMSet_var set(part.Find(name));
    ASSERT_TRUE(set) << name;
    EXPECT_EQ(set->GetSetName(), ZRKString(name));
  }
}

}  // namespace
