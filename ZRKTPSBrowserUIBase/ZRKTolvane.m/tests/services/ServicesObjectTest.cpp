/*
 * Checks the services object from the outside: its identity, the tie that carries its interface,
 * the order of the virtual table and the moment the review mode is read. The Tie_Construct defined
 * here records each call and passes it on, so a test can read the arguments back. Some tests read
 * the tie as raw memory, so a changed order of fields or methods fails here even where everything
 * still compiles. References are counted by hand: an interface pointer obtained from a query has
 * to be released by the test.
 */
#include "ServicesFixture.h"
#include "ZRKAnnotationComponents.h"
#include "ZRKAnnotationSession.h"
#include "ZRKCheckHeader.h"
#include "ZRKCmdContainer.h"
#include "ZRKMetaClass.h"
#include "ZRKObjectAllocator.h"
#include "ZRKOmxSmartReference.h"
#include "ZRKSampleAnnotatedPart.h"
#include "ZRKTie.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// What the module handed to Tie_Construct. The program defines Tie_Construct itself, so the
// module's calls arrive here first and go on to the frame's.
struct TieConstructCall {
  IUnknown* tie;
  ZRKMetaClass* interfaceMeta;
  ZRKBaseUnknown** implementationField;
  int option;
  ZRKBaseUnknown* implementation;
  // Held by value, while Tie_Construct receives a reference, so the record does not depend on how
  // long the caller's identifier lives.
  CLSID classId;
  int typeOfClass;
  void* tieCache;
  ZRKTieCreationFunction creation;
  ZRKBaseUnknown* second;
  ZRKBaseUnknown** link;
};

// Grows with each tie constructed anywhere in the program, so a test has to clear it before
// counting.
std::vector<TieConstructCall> tieConstructCalls;
// Answered as the tie cache, so that a test can see the module keep it for the next tie.
char tieCacheToken;

}  // namespace

// Stands outside the unnamed namespace because it needs external linkage for the module's calls to
// bind to it.
void* Tie_Construct(IUnknown* tie, ZRKMetaClass* interfaceMeta, ZRKBaseUnknown** implementationField,
                    int option, ZRKBaseUnknown* implementation, const CLSID& classId, int typeOfClass,
                    void* tieCache, ZRKTieCreationFunction creation, ZRKBaseUnknown* second,
                    ZRKBaseUnknown** link) {
  tieConstructCalls.push_back({tie, interfaceMeta, implementationField, option, implementation, classId,
                               typeOfClass, tieCache, creation, second, link});
  // RTLD_NEXT skips this definition and finds the following one in the search order; a plain
  // lookup could return this function and recurse without end. dlsym knows only symbol names, so
  // the mangled string has to match the parameter list exactly. The static keeps the result after
  // the first call.
  static const auto frameTieConstruct = reinterpret_cast<decltype(&Tie_Construct)>(dlsym(
      RTLD_NEXT, "_Z13Tie_ConstructP8IUnknownP12ZRKMetaClassPP14ZRKBaseUnknowniS4_RK4GUIDiPvPFS0_vES4_S5_"));
  frameTieConstruct(tie, interfaceMeta, implementationField, option, implementation, classId, typeOfClass,
                    tieCache, creation, second, link);
  return &tieCacheToken;
}

namespace {

using zrktest::Services_var;

// The tie's fields as a client built elsewhere lays them out.
struct TieLayout {
  void* table;
  ZRKBaseUnknown* implementation;
  // With 8-byte pointers the table is at offset 0, the implementation at 8 and the count at 16;
  // four bytes of padding then put the link at 24.
  std::int32_t count;
  ZRKBaseUnknown* link;
};

// Copies the bytes instead of reading through a cast pointer, which the aliasing rules would not
// allow. The result is a snapshot, so it must be taken again after each call that changes the
// count.
TieLayout LayoutOf(const void* tie) {
  TieLayout layout;
  std::memcpy(&layout, tie, sizeof layout);
  return layout;
}

// Header services of another module's, carried by the SDK's tie template as any interface is.
class OtherServices : public ZRKBaseUnknown {
 public:
  static ZRKMetaClass* MetaObject() {
    return fct_RetrieveMetaObject("ZRKTestOtherServices", ZRKTypeOfClassImplementation,
                                  ZRKBaseUnknown::MetaObject(), nullptr, "ZRKTolvaneServicesTests");
  }
  ZRKMetaClass* GetMetaObject() const override { return MetaObject(); }
};

class OtherServicesTie final : public ZRKTie<OtherServicesTie, ZRKITPSBrowserHeaderServices, OtherServices> {
 public:
  // S_FALSE tells this class's answer from the module's own object, which gives S_OK for the same
  // call.
  HRESULT CreateBasicHeaders() override { return S_FALSE; }
  HRESULT CreateClippingPlaneHeader(ZRKCheckHeader**) override { return S_FALSE; }
  HRESULT FillContextualMenu(ZRKCmdContainer*, ZRKBaseUnknown_var) override { return S_FALSE; }
};

class ServicesObjectTest : public zrktest::ServicesFixture {
 protected:
  // The caller owns the returned reference and must release it or let a smart reference adopt it.
  static ZRKBaseUnknown* MakeObject() { return ZRKCreateObjectFromName("ZRKTPSBrowserHeaderServices"); }

  // The tie comes with one count that the caller must release. A failed query only records a test
  // failure and does not stop the test, so callers that go on to use the pointer check it first.
  static IUnknown* QueryServices(ZRKBaseUnknown* object) {
    void* tie = nullptr;
    EXPECT_EQ(object->QueryInterface(IID_ZRKITPSBrowserHeaderServices, &tie), S_OK);
    return static_cast<IUnknown*>(tie);
  }

  // Whether the object's menus get the submenu: its review-mode flag.
  static bool FillsMenus(const Services_var& services, ZRKBaseUnknown* clicked) {
    auto* menu = new ZRKCmdContainer("ZRKTestContextMenu", 2);
    ZRKOmxSmartReference holder(menu, ZRKOmxAdopt);
    EXPECT_EQ(services->FillContextualMenu(menu, clicked), S_OK);
    // Outside review mode the call also answers S_OK, so only the presence of a child tells the
    // two modes apart.
    return menu->GetChild() != nullptr;
  }
};

TEST_F(ServicesObjectTest, ObjectAnswersItsIdentity) {
  ZRKBaseUnknown* object = MakeObject();
  ASSERT_NE(object, nullptr);
  ZRKOmxSmartReference holder(object, ZRKOmxAdopt);
  EXPECT_STREQ(object->IsA(), "ZRKTPSBrowserHeaderServices");
  EXPECT_EQ(object->IsAKindOf("ZRKTPSBrowserHeaderServices"), 1);
  EXPECT_EQ(object->IsAKindOf("ZRKBaseUnknown"), 1);
  ZRKMetaClass* meta = object->GetMetaObject();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetTypeOfClass(), ZRKTypeOfClassImplementation);
  EXPECT_EQ(meta->GetParent(), ZRKBaseUnknown::MetaObject());
  EXPECT_STREQ(meta->GetNullLiteral(), "ZRKnull");
  EXPECT_STREQ(meta->GetFWname(), "ZRKTPSBrowserUIBase");
}

TEST_F(ServicesObjectTest, TheSdkTieTemplateCarriesTheInterfaceForAnotherImplementation) {
  ZRKMetaClass* meta = OtherServicesTie::InterfaceMeta();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetClassId(), IID_ZRKITPSBrowserHeaderServices);
  EXPECT_STREQ(meta->GetClassName(), "ZRKITPSBrowserHeaderServices");
  auto* object = new OtherServices;
  IUnknown* tie = OtherServicesTie::Create(object, nullptr);
  ASSERT_NE(tie, nullptr);
  EXPECT_EQ(static_cast<ZRKITPSBrowserHeaderServices*>(tie)->CreateBasicHeaders(), S_FALSE);
  tie->Release();
  object->Release();
}

TEST_F(ServicesObjectTest, NoObjectWhenItCannotBeAllocated) {
  ZRKObjectAllocator::FailNextAllocations(1);
  EXPECT_EQ(MakeObject(), nullptr);
  ZRKObjectAllocator::FailNextAllocations(0);
}

TEST_F(ServicesObjectTest, TieHoldsItsFieldsInOrderAndItsImplementationForLife) {
  ZRKBaseUnknown* object = MakeObject();
  IUnknown* tie = QueryServices(object);
  ASSERT_NE(tie, nullptr);
  EXPECT_EQ(LayoutOf(tie).implementation, object);
  EXPECT_EQ(LayoutOf(tie).count, 1);
  EXPECT_EQ(LayoutOf(tie).link, object) << "the object is also the second argument";
  // One reference from the creation and one held by the tie.
  EXPECT_EQ(object->GetReferenceCount(), 2u);

  // The tie's count goes from 1 to 2 here and to 4 after two queries that answer the tie itself.
  // The third query answers the object, so its reference falls on the object and the tie stays at
  // 4.
  EXPECT_EQ(tie->AddRef(), 2u);
  EXPECT_EQ(LayoutOf(tie).count, 2);
  void* answer = nullptr;
  EXPECT_EQ(tie->QueryInterface(IID_ZRKITPSBrowserHeaderServices, &answer), S_OK);
  EXPECT_EQ(answer, tie);
  EXPECT_EQ(tie->QueryInterface(IID_IUnknown, &answer), S_OK);
  EXPECT_EQ(answer, tie);
  EXPECT_EQ(LayoutOf(tie).count, 4);
  EXPECT_EQ(tie->QueryInterface(CLSID_ZRKBaseUnknown, &answer), S_OK);
  EXPECT_EQ(answer, object) << "other interfaces are the implementation's";
  // Gives back the reference that came with the last answer; the release after it gives up the one
  // from the creation.
  object->Release();

  object->Release();
  EXPECT_EQ(object->GetReferenceCount(), 1u) << "the tie keeps the object";
  const long live = ZRKObjectAllocator::LiveObjects();
  for (ULONG left : {3u, 2u, 1u}) EXPECT_EQ(tie->Release(), left);
  EXPECT_EQ(ZRKObjectAllocator::LiveObjects(), live);
  EXPECT_EQ(tie->Release(), 0u);
  EXPECT_EQ(ZRKObjectAllocator::LiveObjects(), live - 1) << "the last release destroys the object";
  EXPECT_TRUE(zrktest::LogMessages(ZRKLogKind::Abend).empty());
}

TEST_F(ServicesObjectTest, TieConstructGetsTheFactoryArguments) {
  ZRKBaseUnknown* object = MakeObject();
  ZRKOmxSmartReference holder(object, ZRKOmxAdopt);
  // Leaves only the constructions of the two queries below in the record.
  tieConstructCalls.clear();
  IUnknown* first = QueryServices(object);
  IUnknown* second = QueryServices(object);
  // Two queries, two constructions: the object makes a new tie each time and does not hand out the
  // first again.
  ASSERT_EQ(tieConstructCalls.size(), 2u);

  // Points into the vector, so it holds only while no further tie is constructed; a push_back may
  // move the elements.
  const TieConstructCall& call = tieConstructCalls[0];
  auto* tieBytes = reinterpret_cast<char*>(first);
  EXPECT_EQ(call.tie, first);
  ASSERT_NE(call.interfaceMeta, nullptr);
  EXPECT_STREQ(call.interfaceMeta->GetClassName(), "ZRKITPSBrowserHeaderServices");
  EXPECT_EQ(reinterpret_cast<char*>(call.implementationField),
            tieBytes + offsetof(TieLayout, implementation));
  EXPECT_EQ(call.option, 0);
  EXPECT_EQ(call.implementation, object);
  EXPECT_EQ(call.classId, object->GetMetaObject()->GetClassId());
  EXPECT_EQ(call.typeOfClass, ZRKTypeOfClassImplementation);
  ASSERT_NE(call.creation, nullptr);
  EXPECT_EQ(call.creation(), nullptr);
  EXPECT_EQ(call.second, object);
  EXPECT_EQ(reinterpret_cast<char*>(call.link), tieBytes + offsetof(TieLayout, link));
  EXPECT_EQ(tieConstructCalls[1].tieCache, &tieCacheToken) << "the cache of the first tie goes to the next";
  first->Release();
  second->Release();
}

TEST_F(ServicesObjectTest, OperationsSitInTheirSlots) {
  ZRKAnnotationSession::SetReviewMode(true);
  ZRKSampleAnnotatedPart part;
  Services_var services = MakeServices();
  ASSERT_TRUE(services);
  IUnknown* tie = services.Get();
  // The first word of the tie points to its virtual table. Each entry is called as a plain
  // function with the tie as first argument, which is how the Itanium C++ ABI passes the object.
  // Slots 0 to 2 belong to IUnknown and 3 to 5 to the interface's operations, so inserting or
  // reordering a virtual method makes these casts call the wrong function.
  void* const* table = *reinterpret_cast<void* const* const*>(tie);
  const auto query = reinterpret_cast<HRESULT (*)(IUnknown*, const IID&, void**)>(table[0]);
  const auto addRef = reinterpret_cast<ULONG (*)(IUnknown*)>(table[1]);
  const auto release = reinterpret_cast<ULONG (*)(IUnknown*)>(table[2]);
  const auto createBasicHeaders = reinterpret_cast<HRESULT (*)(IUnknown*)>(table[3]);
  const auto createClippingPlaneHeader = reinterpret_cast<HRESULT (*)(IUnknown*, ZRKCheckHeader**)>(table[4]);
  // The handle parameter has to be by value, as in the interface, because the calling convention
  // depends on it.
  const auto fillContextualMenu =
      reinterpret_cast<HRESULT (*)(IUnknown*, ZRKCmdContainer*, ZRKBaseUnknown_var)>(table[5]);
  // Slots 6 and 7 are the destructor's two entries.
  const auto metaObject = reinterpret_cast<ZRKMetaClass* (*)(const IUnknown*)>(table[8]);

  void* answer = nullptr;
  EXPECT_EQ(query(tie, IID_IUnknown, &answer), S_OK);
  EXPECT_EQ(answer, tie);
  // One count belongs to the handle and one to the answer of the query, so this makes 3. The two
  // releases below leave the handle's own, which its destructor gives back.
  EXPECT_EQ(addRef(tie), 3u);
  EXPECT_EQ(release(tie), 2u);
  EXPECT_EQ(release(tie), 1u);

  EXPECT_EQ(createBasicHeaders(tie), S_OK);
  EXPECT_EQ(HeaderIds().size(), 8u);

  // A null out pointer is an error, while a header that exists already is not: that gives S_OK
  // with a null result. The basic headers must therefore be created before these calls.
  EXPECT_EQ(createClippingPlaneHeader(tie, nullptr), E_UNEXPECTED);
  ZRKCheckHeader* out = nullptr;
  EXPECT_EQ(createClippingPlaneHeader(tie, &out), S_OK);
  EXPECT_EQ(out, nullptr) << "the basic set made it already";

  auto* menu = new ZRKCmdContainer("ZRKTestContextMenu", 2);
  ZRKOmxSmartReference holder(menu, ZRKOmxAdopt);
  EXPECT_EQ(fillContextualMenu(tie, nullptr, part.Find("Front annotations")), E_FAIL);
  EXPECT_EQ(fillContextualMenu(tie, menu, part.Find("Front annotations")), S_OK);
  EXPECT_NE(menu->GetChild(), nullptr);

  ZRKMetaClass* meta = metaObject(tie);
  ASSERT_NE(meta, nullptr);
  EXPECT_STREQ(meta->GetClassName(), "ZRKITPSBrowserHeaderServices");
  EXPECT_EQ(meta->GetClassId(), IID_ZRKITPSBrowserHeaderServices);
  EXPECT_EQ(meta->GetTypeOfClass(), ZRKTypeOfClassTie);
  EXPECT_EQ(meta->GetParent(), nullptr);
  ASSERT_NE(meta->GetImplementation(), nullptr);
  EXPECT_STREQ(meta->GetImplementation()->GetClassName(), "ZRKTPSBrowserHeaderServices");
}

TEST_F(ServicesObjectTest, ReviewModeIsTakenWhenTheObjectIsMade) {
  ZRKSampleAnnotatedPart part;
  ZRKBaseUnknown* set = part.Find("Front annotations");
  ZRKAnnotationSession::SetReviewMode(false);
  Services_var madeOutside = MakeServices();
  ZRKAnnotationSession::SetReviewMode(true);
  Services_var madeInReview = MakeServices();
  // One question for each object made, compared before a menu is filled, so the queries can only
  // come from the creations.
  EXPECT_EQ(ZRKAnnotationSession::ModeQueries(), (std::vector<std::string>{"IsReviewMode", "IsReviewMode"}));

  EXPECT_FALSE(FillsMenus(madeOutside, set));
  EXPECT_TRUE(FillsMenus(madeInReview, set));
  // The mode was on for the first pair of checks and is off for the second; both objects must
  // answer as before.
  ZRKAnnotationSession::SetReviewMode(false);
  EXPECT_FALSE(FillsMenus(madeOutside, set));
  EXPECT_TRUE(FillsMenus(madeInReview, set));
}

TEST_F(ServicesObjectTest, ReviewModeIsOffWithoutTheModeComponent) {
  ZRKSampleAnnotatedPart part;
  ZRKAnnotationSession::SetReviewMode(true);
  // The mode itself stays on, so an empty menu can only come from the missing component. The call
  // has to precede MakeServices, where the mode is read.
  ZRKAnnotationSession::SetComponentAvailable(ZRKGWMAnnotationModeComponent, false);
  Services_var services = MakeServices();
  ASSERT_TRUE(services);
  EXPECT_FALSE(FillsMenus(services, part.Find("Front annotations")));
  EXPECT_TRUE(ZRKSysLog::Entries().empty());
}

}  // namespace
