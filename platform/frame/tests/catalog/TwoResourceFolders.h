// What the catalogue tests share: two resource folders to write catalogue files into, and the
// frame's log kept quiet and empty at the start, so that a test counts the errors it caused.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "FrameTestFixture.h"

namespace zrktest {

class TwoResourceFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    ZRKSysLog::Clear();
    ZRKSysLog::SetEcho(false);
    ASSERT_FALSE(first_.Path().empty());
    ASSERT_FALSE(second_.Path().empty());
  }
  void TearDown() override { ZRKSysLog::SetEcho(true); }

  static void Write(const TemporaryFolder& folder, const std::string& relative, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(folder.Path()) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }

  TemporaryFolder first_;
  TemporaryFolder second_;
};

}  // namespace zrktest
