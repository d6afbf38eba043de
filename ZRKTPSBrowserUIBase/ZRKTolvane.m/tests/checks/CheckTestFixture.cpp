#include "CheckTestFixture.h"
#include "ZRKAfrCommandHeaderArgs.h"
#include "ZRKBoxingOfZRKString.h"
#include "ZRKBoxingOfint.h"
#include "ZRKCommand.h"
#include "ZRKCommandHeader.h"
#include "ZRKDfuHeaderCheckPreference.h"
#include "ZRKEnvironment.h"
#include "ZRKObjectAllocator.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysLog.h"
#include "ZRKSysPreferenceRepository.h"
#include "ZRKTPSBrowserCheckHeader.h"
#include "ZRKTPSKeepDisplayCheckHeader.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace checks {
namespace {

std::string MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zrk-checks-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

// Meta-classes are made on first need and kept for the process, so they would count as live
// objects of whichever test came first. One run through everything the tests touch makes them
// all before any test counts.
class MetaClassWarmUp : public ::testing::Environment {
 public:
  void SetUp() override {
    const std::string folder = MakeTemporaryFolder();
    ZRKSysLog::SetEcho(false);
    {
      ZRKFrame frame(folder);
      const std::vector<ZRKCommandHeader*> headers = {
          new ZRKTPSBrowserCheckHeader("WarmUp", "Key", 0, 0),
          new ZRKTPSKeepDisplayCheckHeader("WarmUp", "Key", 0, 0),
          new ZRKDfuHeaderCheckPreference("WarmUp", "WarmUp", "Key", 0, 0, 0),
          new ZRKDfuHeaderCheckPreference("WarmUp", "WarmUp", "Key", 1, 0, 0),
      };
      for (ZRKCommandHeader* header : headers) {
        frame.Click(header);
        header->Clone()->Release();
        DescribeArguments(*header);
      }
      frame.RunDeferredWork();
      ZRKCommand::MetaObject();
    }
    ZRKSysLog::Clear();
    ZRKSysLog::SetEcho(true);
    std::filesystem::remove_all(folder);
  }
};

[[maybe_unused]] ::testing::Environment* const kWarmUp =
    ::testing::AddGlobalTestEnvironment(new MetaClassWarmUp);

}  // namespace

void CheckHeaderTest::SetUp() {
  folder_ = MakeTemporaryFolder();
  ASSERT_FALSE(folder_.empty());
  ZRKSetDevelopmentStage(0);
  ZRKSysLog::SetEcho(false);
  ZRKSysLog::Clear();
  liveAtStart_ = ZRKObjectAllocator::LiveObjects();
  StartFrame();
}

void CheckHeaderTest::TearDown() {
  ShutDownFrame();
  EXPECT_EQ(ZRKObjectAllocator::LiveObjects(), liveAtStart_) << "objects left behind";
  ZRKSetDevelopmentStage(-1);
  ZRKSysLog::SetEcho(true);
  std::filesystem::remove_all(folder_);
}

void CheckHeaderTest::ShutDownFrame() { frame_.reset(); }

void CheckHeaderTest::StartFrame() { frame_ = std::make_unique<ZRKFrame>(folder_); }

void CheckHeaderTest::RestartFrame() {
  ShutDownFrame();
  StartFrame();
}

ZRKSettingRepository& CheckHeaderTest::Settings(const char* name) {
  ZRKSettingRepository* repository =
      ZRKSettingRepository::GetRepository(name, 0, ZRKSettingReadWrite, nullptr);
  EXPECT_NE(repository, nullptr) << name;
  return *repository;
}

ZRKSysPreferenceRepository& CheckHeaderTest::Preferences(const char* name) {
  ZRKSysPreferenceRepository* repository = ZRKSysPreferenceRepository::GetPreferenceRepository(name);
  EXPECT_NE(repository, nullptr) << name;
  return *repository;
}

void CheckHeaderTest::StoreSetting(const char* repository, const char* key, int value) {
  Settings(repository).WriteSetting(key, &value, 1, 0);
}

void CheckHeaderTest::StorePreference(const char* repository, const char* key, int value) {
  Preferences(repository).WritePreference(key, &value, 1);
}

int CheckHeaderTest::StoredSetting(const char* repository, const char* key) {
  int value = kNothingStored;
  Settings(repository).ReadSetting(key, &value, 1);
  return value;
}

int CheckHeaderTest::StoredPreference(const char* repository, const char* key) {
  int value = kNothingStored;
  Preferences(repository).ReadPreference(key, &value, 1);
  return value;
}

std::vector<std::string> DescribeArguments(ZRKCommandHeader& header) {
  std::vector<std::string> described;
  Owned<ZRKAfrCommandHeaderArgs> arguments(header.GetArgs());
  if (!arguments) return described;
  Owned<ZRKAfrCommandHeaderArgsIterator> iterator(arguments->CreateIterator());
  for (HRESULT delivered = iterator->First(); delivered >= 0; delivered = iterator->Next()) {
    int number = 0;
    ZRKString text;
    std::string value = "unboxable";
    if (SUCCEEDED(ZRKBoxingOfint::Unbox(iterator->GetValue(), number)))
      value = "int:" + std::to_string(number);
    if (SUCCEEDED(ZRKBoxingOfZRKString::Unbox(iterator->GetValue(), text))) value = "string:" + text.str();
    described.push_back(iterator->GetID().str() + "=" + value);
  }
  return described;
}

std::vector<std::string> Assertions(const char* source) {
  const std::string origin = std::string("[File: ") + source + ":";
  std::vector<std::string> kinds;
  for (const ZRKLogEntry& entry : ZRKSysLog::Entries()) {
    if (entry.message.find(">> ASSERTION FAILED") != 0 || entry.message.find(origin) == std::string::npos)
      continue;
    kinds.push_back(entry.message.find("ON POINTER ") != std::string::npos ? "pointer" : "condition");
  }
  return kinds;
}

}  // namespace checks
