// The annotation browser's road to the header services: load the module by name, create the
// services object by name, and use it only through its interface. This program is not linked to
// the module.
#include "FrameFixture.h"
#include "ZRKAnnotationSession.h"
#include "ZRKCmdContainer.h"
#include "ZRKDictionary.h"
#include "ZRKITPSBrowserHeaderServices.h"
#include "ZRKModuleLoader.h"
#include "ZRKObjectAllocator.h"
#include "ZRKSampleAnnotatedPart.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RoadCounts {
  ULONG objectReferencesWithTie = 0;
  ULONG objectReferencesHeldByTie = 0;
  long liveObjectsBeforeLastRelease = 0;
  long liveObjectsAfterLastRelease = 0;
  bool menuFilled = false;
};

// Every step the browser takes, from creation to the last release.
RoadCounts TravelTheRoad(ZRKBaseUnknown* clicked) {
  RoadCounts counts;
  ZRKBaseUnknown* object = ZRKCreateObjectFromName("ZRKTPSBrowserHeaderServices");
  EXPECT_NE(object, nullptr);
  if (!object) return counts;
  void* raw = nullptr;
  EXPECT_EQ(object->QueryInterface(IID_ZRKITPSBrowserHeaderServices, &raw), S_OK);
  auto* services = static_cast<ZRKITPSBrowserHeaderServices*>(raw);
  EXPECT_NE(services, nullptr);
  if (!services) {
    object->Release();
    return counts;
  }
  counts.objectReferencesWithTie = object->GetReferenceCount();

  EXPECT_EQ(services->CreateBasicHeaders(), S_OK);
  ZRKCheckHeader* clippingPlaneHeader = nullptr;
  EXPECT_EQ(services->CreateClippingPlaneHeader(&clippingPlaneHeader), S_OK);
  auto* menu = new ZRKCmdContainer("ZRKTestContextMenu", 2);
  EXPECT_EQ(services->FillContextualMenu(menu, clicked), S_OK);
  counts.menuFilled = menu->GetChild() != nullptr;
  menu->Release();

  object->Release();
  counts.objectReferencesHeldByTie = object->GetReferenceCount();
  counts.liveObjectsBeforeLastRelease = ZRKObjectAllocator::LiveObjects();
  EXPECT_EQ(services->Release(), 0u);
  counts.liveObjectsAfterLastRelease = ZRKObjectAllocator::LiveObjects();
  return counts;
}

// The module is not linked: it is loaded by name once for the program, as the browser's
// application loads it.
class LoadedModule : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string error;
    ASSERT_EQ(ZRKModuleLoader::Load("ZRKTolvane", &error), S_OK) << error;
  }
};

[[maybe_unused]] ::testing::Environment* const loadedModule =
    ::testing::AddGlobalTestEnvironment(new LoadedModule);

class BrowserRoadTest : public zrktest::FrameFixture {};

TEST_F(BrowserRoadTest, ReferencesBalanceAndTheObjectIsDestroyedOnce) {
  ZRKAnnotationSession::SetReviewMode(true);
  ZRKSampleAnnotatedPart part;
  const RoadCounts counts = TravelTheRoad(part.Find("Front annotations"));

  EXPECT_EQ(counts.objectReferencesWithTie, 2u) << "the creator's and the tie's";
  EXPECT_EQ(counts.objectReferencesHeldByTie, 1u);
  EXPECT_EQ(counts.liveObjectsAfterLastRelease, counts.liveObjectsBeforeLastRelease - 1);
  EXPECT_TRUE(counts.menuFilled);
  EXPECT_EQ(HeaderIds().size(), 8u);
  EXPECT_TRUE(ZRKSysLog::Entries().empty());
}

}  // namespace
