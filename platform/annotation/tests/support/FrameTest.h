// A fixture with a frame of its own on a settings folder made for the test and removed after it.
#pragma once

#include "ZRKCheckHeader.h"
#include "ZRKFrame.h"
#include "ZRKGWMSetVisuStateMngtSingl.h"
#include "ZRKTPSActiveViewHeader.h"
#include "ZRKTPSNavAddinCmd.h"
#include "support/AnnotationTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace annotation_test {

inline std::string MakeSettingsFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zrkannotation-XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  EXPECT_NE(made, nullptr) << "cannot make a settings folder";
  return made ? made : std::string();
}

class SettingsFolder {
 public:
  SettingsFolder() : path_(MakeSettingsFolder()) {}
  SettingsFolder(const SettingsFolder&) = delete;
  SettingsFolder& operator=(const SettingsFolder&) = delete;
  ~SettingsFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A frame with every kind of object these tests make, once, so that the meta-classes exist.
inline void RunFrameOnce(const std::string& folder) {
  ZRKFrame frame(folder);
  (new ZRKTPSActiveViewHeader("ZRKTPSNavAddinOnceHdr"))->IsAKindOf("ZRKBaseUnknown");
  (new ZRKCommandHeader("ZRKTPSOnceHdr", "ZRKDfcBase", "ZRKTPSCmdOnce", nullptr, 1))
      ->IsAKindOf("ZRKBaseUnknown");
  auto* command = new ZRKTPSNavAddinCmd;
  command->IsAKindOf("ZRKBaseUnknown");
  command->PutHeadersAvailable();
  command->Release();
  ZRKGWMSetVisuStateMngtSingl::GetSetCacheMngt()->WriteShowHidePreference(0);
}

class FrameTest : public AnnotationTest {
 protected:
  static void SetUpTestSuite() {
    AnnotationTest::SetUpTestSuite();
    SettingsFolder folder;
    RunFrameOnce(folder.Path());
  }

  // The frame shuts down before the object balance of AnnotationTest is checked.
  SettingsFolder settings_;
  std::unique_ptr<ZRKFrame> frame_ = std::make_unique<ZRKFrame>(settings_.Path());
};

}  // namespace annotation_test
