#include "ModuleEntries.h"
#include "ZRKBaseUnknown.h"
#include "ZRKDictionary.h"
#include "ZRKIGWMCapture.h"
#include "ZRKIGWMSet.h"
#include "ZRKITPS.h"
#include "ZRKITPSView.h"
#include "ZRKMetaClass.h"
#include "ZRKTPSAnnotationInterfaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// iid refers to the global identifier and is not a copy, so the entries of the table stay bound to
// the declared constants.
struct DeclaredInterface {
  const char* name;
  const IID& iid;
  ZRKMetaClass* (*accessor)();
  const char* framework;
};

// Matches on name alone, whatever the kind of entry, so a declaration and an interface entry for
// one name count as 2.
long CountEntriesNamed(const std::string& name) {
  const auto& entries = ZRKDictionary::Entries();
  return std::count_if(entries.begin(), entries.end(),
                       [&](const ZRKDictionaryEntry& e) { return e.name == name; });
}

// What the module does when it loads, done here by the test: each interface is declared, then
// entered, once; its accessor answers the same meta-class ever after and declares nothing more.
TEST(InterfaceDeclarationTest, EnteringDeclaresEachInterfaceOnceAndItsAccessorAnswersIt) {
  zrktolvane::EnterAnnotationInterfaces();
  const DeclaredInterface interfaces[] = {
      {"ZRKITPSView", IID_ZRKITPSView, &zrktolvane::ZRKITPSViewMetaObject, "ZRKTPSBaseUseItf"},
      {"ZRKITPS", IID_ZRKITPS, &zrktolvane::ZRKITPSMetaObject, "ZRKTPSBaseUseItf"},
      {"ZRKIGWMSet", IID_ZRKIGWMSet, &zrktolvane::ZRKIGWMSetMetaObject, "ZRKTPSInterfacesBase"},
      {"ZRKIGWMCapture", IID_ZRKIGWMCapture, &zrktolvane::ZRKIGWMCaptureMetaObject, "ZRKTPSInterfacesBase"},
  };
  for (const DeclaredInterface& declared : interfaces) {
    SCOPED_TRACE(declared.name);
    // Taken before the first accessor call in the loop, so an entry added by either of the two
    // calls would show.
    const std::size_t entriesBefore = ZRKDictionary::Entries().size();
    ZRKMetaClass* meta = declared.accessor();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(declared.accessor(), meta);
    EXPECT_EQ(ZRKDictionary::Entries().size(), entriesBefore) << "a later call declares nothing";
    EXPECT_EQ(CountEntriesNamed(declared.name), 2) << "one declaration, one interface entry";

    EXPECT_EQ(meta->GetClassId(), declared.iid);
    EXPECT_STREQ(meta->GetClassName(), declared.name);
    EXPECT_EQ(meta->GetParent(), ZRKBaseUnknown::MetaObject());
    EXPECT_EQ(meta->GetImplementation(), nullptr);
    EXPECT_EQ(meta->GetTypeOfClass(), ZRKTypeOfClassInterface);
    EXPECT_STREQ(meta->GetFWname(), declared.framework);
    // Closes the circle: looking up by identifier must reach the same object as the accessor, not
    // an equal second meta-class.
    EXPECT_EQ(ZRKDictionary::FindInterfaceMeta(declared.iid), meta);
  }
}

}  // namespace
