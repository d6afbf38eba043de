// For test programs linked to the module: every class identity exists before the first test
// counts its objects.
#include "FrameFixture.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKTPSBasicBrowserHeaders.h"
#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTPSClippingPlaneHeader.h"
#include "ZRKTPSHeader.h"
#include "ZRKTPSKeepDisplayCheckHeader.h"
#include "ZRKTPSNavAddinCheckHeader.h"

#include <gtest/gtest.h>

namespace {

// Holds no state: the work is the side effect of the MetaObject calls, whose results are dropped.
class ClassIdentities : public ::testing::Environment {
 public:
  void SetUp() override {
    zrktest::MakeClassIdentitiesExist();
    for (ZRKMetaClass* (*meta)() :
         {&ZRKDfuHeaderCheckPreference::MetaObject, &ZRKTPSBasicBrowserHeaders::MetaObject,
          &ZRKTPSBrowserCheckHeader::MetaObject, &ZRKTPSKeepDisplayCheckHeader::MetaObject,
          &ZRKTPSClippingPlaneHeader::MetaObject, &ZRKTPSHeader::MetaObject,
          &ZRKTPSNavAddinCheckHeader::MetaObject})
      meta();
  }
};

// Registration happens during static initialization, so a test program gets it by linking this
// code, with no call from its main. Google Test takes ownership of the object, so nothing here
// deletes it.
[[maybe_unused]] ::testing::Environment* const classIdentities =
    ::testing::AddGlobalTestEnvironment(new ClassIdentities);

}  // namespace
