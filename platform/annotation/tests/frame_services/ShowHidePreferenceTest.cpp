#include "AnnotationTest.h"
#include "ZRKAnnotationSession.h"
#include "ZRKFrame.h"
#include "ZRKGWMSetVisuStateMngtSingl.h"
#include "ZRKSysPreferenceRepository.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using zrktest::AnnotationTest;

// Gives -1 when there is no repository or the read does not return 1, so a failure cannot pass for
// a stored 0 or 1.
int ReadShowHide() {
  auto* repository = ZRKSysPreferenceRepository::GetPreferenceRepository("ZRKGWMSetVisu");
  if (!repository) return -1;
  int value = -1;
  return repository->ReadPreference("ShowHide", &value, 1) == 1 ? value : -1;
}

using ShowHidePreferenceTest = AnnotationTest;

TEST_F(ShowHidePreferenceTest, IsWrittenAndSavedForTheNextFrame) {
  auto* manager = ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt();
  ASSERT_NE(manager, nullptr);
  // Ending on 1 matters: it is the value expected after the restart below.
  for (const unsigned int value : {1u, 0u, 1u}) {
    EXPECT_EQ(manager->WriteShowHidePreference(value), S_OK);
    EXPECT_EQ(ReadShowHide(), static_cast<int>(value));
  }
  const std::string file =
      ZRKSysPreferenceRepository::GetPreferenceRepository("ZRKGWMSetVisu")->GetFilePath();
  EXPECT_TRUE(std::filesystem::exists(file)) << file;

  RestartFrame();
  EXPECT_EQ(ReadShowHide(), 1);
}

TEST_F(ShowHidePreferenceTest, FailsWithoutAPreferenceRepository) {
  ShutDownFrame();
  EXPECT_EQ(ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt()->WriteShowHidePreference(1), E_FAIL);
}

}  // namespace
