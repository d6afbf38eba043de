/*
 * Runs the module's seven header classes through one set of identity checks: name, meta-class,
 * parent, framework, null literal and resource file. A table pairs each class's static functions
 * with a callable that constructs an instance, so static and instance answers can be compared.
 * Further tests cover a Clone whose allocation fails and the place of the keep-display header in
 * the class hierarchy.
 */
#include "FrameFixture.h"
#include "ZRKCheckHeader.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKObjectAllocator.h"
#include "ZRKTPSBasicBrowserHeaders.h"
#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTPSClippingPlaneHeader.h"
#include "ZRKTPSHeader.h"
#include "ZRKTPSKeepDisplayCheckHeader.h"
#include "ZRKTPSNavAddinCheckHeader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using zrktest::FrameFixture;

// What a header class answers without an instance.
struct ClassStatics {
  const GUID& (*classId)();
  const char* (*className)();
  ZRKMetaClass* (*metaObject)();
  ZRKBaseUnknown* (*createItself)();
};

template <class Header>
ClassStatics StaticsOf() {
  return {&Header::ClassId, &Header::ClassName, &Header::MetaObject, &Header::CreateItself};
}

// metaBase is the parent named by the meta-class, and it also selects the plain frame header used
// for comparison. nullLiteral is compared with case, and the table holds both ZRKnull and ZRKNull.
struct IdentityCase {
  const char* className;
  ClassStatics statics;
  const char* metaBase;
  const char* nullLiteral;
  const char* resourceFile;
  std::function<ZRKCommandHeader*()> construct;
};

// Every header class of the module, with one way to construct it.
std::vector<IdentityCase> EveryHeaderClass() {
  return {
      {"ZRKDfuHeaderCheckPreference", StaticsOf<ZRKDfuHeaderCheckPreference>(), "ZRKCommandHeader", "ZRKnull",
       "ZRKDfuHeaderCheckPreference",
       [] { return new ZRKDfuHeaderCheckPreference("ZRKTestPrefHdr", "ZRKTestPrefs", "Key", 1, 0, 0); }},
      {"ZRKTPSBasicBrowserHeaders", StaticsOf<ZRKTPSBasicBrowserHeaders>(), "ZRKCommandHeader", "ZRKNull",
       "ZRKTPSBasicBrowserHeaders",
       [] {
         return new ZRKTPSBasicBrowserHeaders("ZRKTestBasicHdr", "ZRKDfcBase", "ZRKTestNoCmd", nullptr, 0);
       }},
      {"ZRKTPSBrowserCheckHeader", StaticsOf<ZRKTPSBrowserCheckHeader>(), "ZRKCheckHeader", "ZRKNull",
       "ZRKTPSHeader", [] { return new ZRKTPSBrowserCheckHeader("ZRKTestCheckHdr", "Key", 0, 0); }},
      {"ZRKTPSKeepDisplayCheckHeader", StaticsOf<ZRKTPSKeepDisplayCheckHeader>(), "ZRKCheckHeader", "ZRKNull",
       "ZRKTPSHeader", [] { return new ZRKTPSKeepDisplayCheckHeader("ZRKTestKeepHdr", "Key", 0, 0); }},
      {"ZRKTPSClippingPlaneHeader", StaticsOf<ZRKTPSClippingPlaneHeader>(), "ZRKCheckHeader", "ZRKnull",
       "ZRKTPSHeader", [] { return new ZRKTPSClippingPlaneHeader("ZRKTestClipHdr", 0); }},
      {"ZRKTPSHeader", StaticsOf<ZRKTPSHeader>(), "ZRKCommandHeader", "ZRKNull", "ZRKTPSHeader",
       [] { return new ZRKTPSHeader("ZRKTestTPSHdr", "ZRKTolvaneTests", "ZRKTestNoCmd", nullptr, 0); }},
      {"ZRKTPSNavAddinCheckHeader", StaticsOf<ZRKTPSNavAddinCheckHeader>(), "ZRKCheckHeader", "ZRKNull",
       "ZRKTPSHeader", [] { return new ZRKTPSNavAddinCheckHeader("ZRKTestNavHdr", "ZRKTestNoCmd", 0); }},
  };
}

class HeaderIdentityTest : public FrameFixture {
 protected:
  // The frame's own answers, which levels above 0 defer to.
  ZRKCommandHeader* PlainBase(const std::string& metaBase) {
    if (metaBase == "ZRKCheckHeader") return new ZRKCheckHeader("ZRKTestPlainCheckHdr", "");
    return new ZRKCommandHeader("ZRKTestPlainHdr", "ZRKTolvaneTests", "ZRKTestNoCmd", nullptr, 1);
  }
};

TEST_F(HeaderIdentityTest, EveryHeaderClassAnswersItsIdentity) {
  for (const IdentityCase& c : EveryHeaderClass()) {
    SCOPED_TRACE(c.className);
    ZRKCommandHeader* header = c.construct();
    ASSERT_NE(header, nullptr);
    ZRKMetaClass* meta = c.statics.metaObject();
    ASSERT_NE(meta, nullptr);

    EXPECT_STREQ(c.statics.className(), c.className);
    EXPECT_STREQ(header->IsA(), c.className);
    EXPECT_EQ(header->GetMetaObject(), meta);
    EXPECT_EQ(c.statics.metaObject(), meta) << "the meta-class is made once";
    // Compares addresses, not values: ClassId must return the very object the meta-class holds, so
    // an equal copy would fail.
    EXPECT_EQ(&c.statics.classId(), &meta->GetClassId());
    // These classes cannot be created without arguments through the generic entry, which answers
    // null.
    EXPECT_EQ(c.statics.createItself(), nullptr);
    EXPECT_STREQ(header->GetFW(), "ZRKTPSBrowserUIBase");

    EXPECT_EQ(meta->GetTypeOfClass(), ZRKTypeOfClassImplementation);
    ASSERT_NE(meta->GetParent(), nullptr);
    EXPECT_STREQ(meta->GetParent()->GetClassName(), c.metaBase);
    EXPECT_STREQ(meta->GetNullLiteral(), c.nullLiteral);
    EXPECT_STREQ(meta->GetFWname(), "ZRKTPSBrowserUIBase");
    EXPECT_EQ(header->IsAKindOf(c.className), 1);
    EXPECT_EQ(header->IsAKindOf(c.metaBase), 1);

    ZRKCommandHeader* base = PlainBase(c.metaBase);
    // Levels of 0 and below answer the class's own file. Each level above goes to the parent with
    // one subtracted, so level 2 here must equal level 1 of the plain base.
    EXPECT_EQ(header->GetResourceFile(-3).str(), c.resourceFile);
    EXPECT_EQ(header->GetResourceFile(0).str(), c.resourceFile);
    EXPECT_EQ(header->GetResourceFile(1).str(), base->GetResourceFile(0).str());
    EXPECT_EQ(header->GetResourceFile(2).str(), base->GetResourceFile(1).str());
  }
}

TEST_F(HeaderIdentityTest, CloneIsNullWhenItCannotBeAllocated) {
  for (const IdentityCase& c : EveryHeaderClass()) {
    SCOPED_TRACE(c.className);
    ZRKCommandHeader* header = c.construct();
    ASSERT_NE(header, nullptr);
    // Taken once the original exists, so the later comparison covers what Clone alone leaves
    // behind.
    const long live = ZRKObjectAllocator::LiveObjects();
    // Armed after the construction, because an earlier call would make the original fail instead
    // of the clone.
    ZRKObjectAllocator::FailNextAllocations(1);
    EXPECT_EQ(header->Clone(), nullptr);
    EXPECT_EQ(ZRKObjectAllocator::LiveObjects(), live);
  }
}

// Both classes name ZRKCheckHeader as their parent and share a resource file, so this pins that
// they are siblings: the cast to the browser check header fails, while casts to the common parent
// and to the class itself return the same object.
TEST_F(HeaderIdentityTest, KeepDisplayHeaderIsNoKindOfBrowserCheckHeader) {
  auto* keep = new ZRKTPSKeepDisplayCheckHeader("ZRKTestKeepHdr", "Key", 0, 0);
  EXPECT_STREQ(keep->IsA(), "ZRKTPSKeepDisplayCheckHeader");
  EXPECT_EQ(keep->IsAKindOf("ZRKTPSBrowserCheckHeader"), 0);
  EXPECT_EQ(ZRKSysDynamicCast(keep, ZRKTPSBrowserCheckHeader::MetaObject()), nullptr);
  EXPECT_EQ(ZRKSysDynamicCast(keep, ZRKCheckHeader::MetaObject()), keep);
  EXPECT_EQ(ZRKSysDynamicCast<ZRKTPSKeepDisplayCheckHeader>(keep), keep);
  // Level 1 is the parent's answer. ZRKTPSHeader here would mean that a class of this module, such
  // as the browser check header, stood in between.
  EXPECT_NE(keep->GetResourceFile(1).str(), "ZRKTPSHeader");
}

}  // namespace
