/*
 * Checks what the three check header classes say about themselves: class name, parent, framework
 * and resource file, both through an instance and through the meta object. One table holds the
 * expected answers, with plain headers of the parent classes supplying those that are inherited. A
 * second test checks that type queries and dynamic casts keep the two sibling classes apart.
 */
#include "CheckTestFixture.h"
#include "ZRKCheckHeader.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKMetaClass.h"
#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTPSKeepDisplayCheckHeader.h"

#include <gtest/gtest.h>

#include <string>

namespace checks {
namespace {

using CheckHeaderIdentityTest = CheckHeaderTest;

TEST_F(CheckHeaderIdentityTest, EachClassAnswersItsOwnIdentityAndResourceFile) {
  ZRKCommandHeader* plainCommand = new ZRKCommandHeader("Plain", "ZRKTolvane", "None", nullptr, 1);
  ZRKCheckHeader* plainCheck = new ZRKCheckHeader("PlainCheck", ZRKString());
  struct Case {
    ZRKCommandHeader* header;
    ZRKMetaClass* meta;
    const char* name;
    const char* parent;
    // Compared exactly, case included: two classes answer ZRKNull and the preference header
    // answers ZRKnull.
    const char* nullLiteral;
    const char* resource;
    // Taken from a plain header of the parent class at index 0, because index 1 on the derived
    // header must give what the parent gives for itself.
    std::string higherResource;
  };
  const Case cases[] = {
      {new ZRKTPSBrowserCheckHeader("Browser", "Key", 0, 0), ZRKTPSBrowserCheckHeader::MetaObject(),
       "ZRKTPSBrowserCheckHeader", "ZRKCheckHeader", "ZRKNull", "ZRKTPSHeader",
       plainCheck->GetResourceFile(0).str()},
      {new ZRKTPSKeepDisplayCheckHeader("KeepDisplay", "Key", 0, 0),
       ZRKTPSKeepDisplayCheckHeader::MetaObject(), "ZRKTPSKeepDisplayCheckHeader", "ZRKCheckHeader",
       "ZRKNull", "ZRKTPSHeader", plainCheck->GetResourceFile(0).str()},
      {new ZRKDfuHeaderCheckPreference("Preference", "ZRKTestChecks", "Key", 0, 0, 0),
       ZRKDfuHeaderCheckPreference::MetaObject(), "ZRKDfuHeaderCheckPreference", "ZRKCommandHeader",
       "ZRKnull", "ZRKDfuHeaderCheckPreference", plainCommand->GetResourceFile(0).str()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.header->GetMetaObject(), c.meta) << c.name;
    EXPECT_STREQ(c.header->IsA(), c.name);
    EXPECT_STREQ(c.meta->GetParent()->GetClassName(), c.parent) << c.name;
    EXPECT_STREQ(c.meta->GetNullLiteral(), c.nullLiteral) << c.name;
    EXPECT_STREQ(c.meta->GetFWname(), "ZRKTPSBrowserUIBase") << c.name;
    EXPECT_STREQ(c.header->GetFW(), "ZRKTPSBrowserUIBase") << c.name;
    EXPECT_EQ(c.header->GetResourceFile(0).str(), c.resource) << c.name;
    // Indexes below zero are treated like 0 and give the class's own file.
    EXPECT_EQ(c.header->GetResourceFile(-3).str(), c.resource) << c.name;
    EXPECT_EQ(c.header->GetResourceFile(1).str(), c.higherResource) << c.name;
  }
  // These classes can't be created by name alone, so the generic creation answers null for each of
  // them.
  EXPECT_EQ(ZRKTPSBrowserCheckHeader::CreateItself(), nullptr);
  EXPECT_EQ(ZRKTPSKeepDisplayCheckHeader::CreateItself(), nullptr);
  EXPECT_EQ(ZRKDfuHeaderCheckPreference::CreateItself(), nullptr);
}

TEST_F(CheckHeaderIdentityTest, KeepDisplayHeaderIsNoKindOfBrowserCheckHeader) {
  auto* keepDisplay = new ZRKTPSKeepDisplayCheckHeader("KeepDisplay", "Key", 0, 0);
  EXPECT_EQ(keepDisplay->IsAKindOf("ZRKTPSBrowserCheckHeader"), 0);
  EXPECT_EQ(keepDisplay->IsAKindOf("ZRKCheckHeader"), 1);
  // The cast must fail between siblings although both derive from ZRKCheckHeader; the next line
  // shows that it still succeeds for the object's own class.
  EXPECT_EQ(ZRKSysDynamicCast<ZRKTPSBrowserCheckHeader>(keepDisplay), nullptr);
  EXPECT_EQ(ZRKSysDynamicCast<ZRKTPSKeepDisplayCheckHeader>(keepDisplay), keepDisplay);
}

}  // namespace
}  // namespace checks
