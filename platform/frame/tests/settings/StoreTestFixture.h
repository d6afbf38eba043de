// A fresh temporary folder per test, with the path of one repository file in it and the reports
// of every store the test opens.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "settings/store/AtomicFile.h"
#include "settings/store/SettingsStore.h"

namespace zrkframe {

class StoreTest : public testing::Test {
 protected:
  std::unique_ptr<SettingsStore> OpenStore(SettingsStoreOptions options = {}) {
    return SettingsStore::Open(
        path_, [this](const std::string& message) { reports_.push_back(message); }, options);
  }

  static void WriteInt(SettingsStore& store, const std::string& key, int value) {
    store.Write(key, &value, 1);
  }

  static std::optional<int> StoredInt(const SettingValues& values, const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end() || found->second.size() != 1) return std::nullopt;
    return found->second.front();
  }

  // What a resolved key reads: its one int, or nothing.
  static std::optional<int> ResolvedInt(const ZRKResolvedSettingKey* key) {
    int value = 0;
    if (key->Read(&value, 1) != 1) return std::nullopt;
    return value;
  }

  // What the file holds, parsed; a failed parse fails the test.
  SettingValues FileValues() const {
    const SettingsParseResult parsed = ParseSettings(zrktest::ReadFileBytes(path_));
    EXPECT_TRUE(parsed.ok) << path_ << ":" << parsed.errorLine << ": " << parsed.error;
    return parsed.values;
  }

  // Temporary files (<name>.tmp.<pid>) in the folder of the repository file.
  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> found;
    for (const auto& name : zrktest::FolderEntries(folder_ / "settings")) {
      if (name.find(".tmp.") != std::string::npos) found.push_back(name);
    }
    return found;
  }

  zrktest::TemporaryFolder folder_;
  std::string path_ = folder_ / "settings/Test.zrkset";
  std::vector<std::string> reports_;
};

// Keeps a save-point hook for the life of a test body, whatever way it ends.
class SavePointHookScope {
 public:
  explicit SavePointHookScope(std::function<int(SavePoint)> hook) {
    SetSavePointHookForTesting(std::move(hook));
  }
  ~SavePointHookScope() { SetSavePointHookForTesting({}); }
  SavePointHookScope(const SavePointHookScope&) = delete;
  SavePointHookScope& operator=(const SavePointHookScope&) = delete;
};

}  // namespace zrkframe
