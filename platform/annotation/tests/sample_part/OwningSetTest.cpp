#include "AnnotationTest.h"
#include "ZRKDfuFacetServices.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKITPS.h"
#include "ZRKITPSView.h"
#include "ZRKSampleAnnotatedPart.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using zrktest::AnnotationTest;

// The owning set of any object of the part, as its own interface hands it out: a capture gives a
// ZRKBaseUnknown, a view and an annotation an IUnknown. Null when the object has no owning set.
ZRKBaseUnknown_var OwningSetOf(ZRKBaseUnknown* object) {
  IUnknown* owner = nullptr;
  // The handle is empty when the object does not answer the interface, so the chain falls through
  // to the next kind.
  if (ZRKIGWMCapture_var capture(object); capture) {
    ZRKBaseUnknown* set = nullptr;
    EXPECT_EQ(capture->GetOwningSet(&set), S_OK);
    // The reference moves to owner along with the pointer; it is released once, further down, for
    // all three branches.
    owner = set;
  } else if (ZRKITPSView_var view(object); view) {
    EXPECT_EQ(view->GetOwningSet(&owner), S_OK);
  } else if (ZRKITPS_var annotation(object); annotation) {
    EXPECT_EQ(annotation->GetOwningSet(&owner), S_OK);
  }
  if (!owner) return {};
  void* base = nullptr;
  // Converts the owner to its base object, since pointers to different interfaces of one object
  // need not be equal. If the query fails, base stays null and the result is empty.
  owner->QueryInterface(CLSID_ZRKBaseUnknown, &base);
  owner->Release();
  ZRKBaseUnknown_var result(static_cast<ZRKBaseUnknown*>(base));
  // The handle holds a reference of its own, so the one from the query is given back here.
  if (base) static_cast<ZRKBaseUnknown*>(base)->Release();
  return result;
}

struct OwnerCase {
  const char* object;
  const char* set;
};

const OwnerCase kOwners[] = {
    {"Front capture", "Front annotations"}, {"Section capture", "Front annotations"},
    {"Front view", "Front annotations"},    {"Flatness 0.05", "Front annotations"},
    {"Rear capture", "Rear annotations"},   {"Rear view", "Rear annotations"},
    {"Hole 12H7", "Rear annotations"},
};

class OwningSetTest : public AnnotationTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(OwningSetTest, ResolvesToTheSetThatHoldsTheObject) {
  ZRKSampleAnnotatedPart part;
  const ZRKBaseUnknown_var owner = OwningSetOf(part.Find(GetParam().object));
  ASSERT_TRUE(owner);
  // Compares addresses, so a different set with the same name would not pass.
  EXPECT_EQ(owner.Get(), part.Find(GetParam().set));
  EXPECT_TRUE(ZRKIGWMSet_var(owner)) << "the owner answers the set interface";
}

INSTANTIATE_TEST_SUITE_P(Objects, OwningSetTest, ::testing::ValuesIn(kOwners), [](const auto& row) {
  std::string name = row.param.object;
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
});

using OwningSetLifetimeTest = AnnotationTest;

TEST_F(OwningSetLifetimeTest, AnObjectKeepsItsSetAliveBeyondThePart) {
  ZRKIGWMCapture_var capture;
  {
    ZRKSampleAnnotatedPart part;
    // Only this handle still holds the capture once the part goes out of scope.
    capture = ZRKIGWMCapture_var(part.Find("Rear capture"));
  }
  ZRKBaseUnknown* set = nullptr;
  ASSERT_EQ(capture->GetOwningSet(&set), S_OK);
  ZRKIGWMSet_var asSet(set);
  // asSet has taken its own reference, so the one handed out by GetOwningSet can go before the
  // name is read.
  set->Release();
  ASSERT_TRUE(asSet);
  EXPECT_EQ(asSet->GetSetName(), ZRKString("Rear annotations"));
}

TEST_F(OwningSetLifetimeTest, NullOutputsAreRefused) {
  ZRKSampleAnnotatedPart part;
  EXPECT_EQ(ZRKIGWMCapture_var(part.Find("Front capture"))->GetOwningSet(nullptr), E_INVALIDARG);
  EXPECT_EQ(ZRKITPSView_var(part.Find("Front view"))->GetOwningSet(nullptr), E_INVALIDARG);
  EXPECT_EQ(ZRKITPS_var(part.Find("Hole 12H7"))->GetOwningSet(nullptr), E_INVALIDARG);
}

// A set of some other provider: it answers the set interface but has no display state here.
class ForeignSet final : public ZRKBaseUnknown, public ZRKIGWMSet {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // Only the set interface is answered here; other identifiers are left to the base class.
    if (!(iid == IID_ZRKIGWMSet)) return ZRKBaseUnknown::QueryInterface(iid, out);
    // The reference belongs to the caller. The cast below matters as well: with two base classes,
    // the set interface may lie at another address than the object itself.
    AddRef();
    *out = static_cast<ZRKIGWMSet*>(this);
    return S_OK;
  }
  // Forwards to the base class so that calls through either base share one reference count.
  ULONG AddRef() override { return ZRKBaseUnknown::AddRef(); }
  ULONG Release() override { return ZRKBaseUnknown::Release(); }
  ZRKString GetSetName() override { return "Foreign"; }

 private:
  // Private so that the object cannot live on the stack or be deleted directly; it goes away
  // through Release.
  ~ForeignSet() override = default;
};

using DisplayEnabledTest = AnnotationTest;

TEST_F(DisplayEnabledTest, ReportsEachSetsDisplayState) {
  ZRKSampleAnnotatedPart part;
  EXPECT_EQ(ZRKDfuFacetServices::IsDisplayEnabled(ZRKIGWMSet_var(part.Find("Front annotations"))), S_OK);
  // S_FALSE is also a success code, so a SUCCEEDED check could not tell a hidden set from a shown
  // one.
  EXPECT_EQ(ZRKDfuFacetServices::IsDisplayEnabled(ZRKIGWMSet_var(part.Find("Rear annotations"))), S_FALSE);
}

TEST_F(DisplayEnabledTest, FollowsTheStateSetOnTheSet) {
  ZRKSampleAnnotatedPart part;
  ZRKBaseUnknown* front = part.Find("Front annotations");
  ZRKSampleAnnotatedPart::SetDisplayEnabled(front, false);
  EXPECT_EQ(ZRKDfuFacetServices::IsDisplayEnabled(ZRKIGWMSet_var(front)), S_FALSE);
  ZRKSampleAnnotatedPart::SetDisplayEnabled(front, true);
  EXPECT_EQ(ZRKDfuFacetServices::IsDisplayEnabled(ZRKIGWMSet_var(front)), S_OK);
  // Each part has sets of its own.
  EXPECT_EQ(ZRKDfuFacetServices::IsDisplayEnabled(
                ZRKIGWMSet_var(ZRKSampleAnnotatedPart().Find("Front annotations"))),
            S_OK);
}

TEST_F(DisplayEnabledTest, SettingTheStateOfWhatIsNoSetChangesNothing) {
  ZRKSampleAnnotatedPart part;
  // A capture is not a set and null is no object. Neither call may disturb the front set, which
  // starts out enabled.
  ZRKSampleAnnotatedPart::SetDisplayEnabled(part.Find("Front capture"), false);
  ZRKSampleAnnotatedPart::SetDisplayEnabled(nullptr, false);
  EXPECT_EQ(ZRKDfuFacetServices::IsDisplayEnabled(ZRKIGWMSet_var(part.Find("Front annotations"))), S_OK);
}

TEST_F(DisplayEnabledTest, FailsForANullOrForeignSet) {
  EXPECT_EQ(ZRKDfuFacetServices::IsDisplayEnabled(ZRKIGWMSet_var()), E_INVALIDARG);
  auto* foreign = new ForeignSet;
  // The handle is not empty, since the object answers the set interface. That is why this is
  // E_FAIL and not the E_INVALIDARG of the empty handle above.
  EXPECT_EQ(ZRKDfuFacetServices::IsDisplayEnabled(ZRKIGWMSet_var(static_cast<ZRKBaseUnknown*>(foreign))),
            E_FAIL);
  foreign->Release();
}

}  // namespace
