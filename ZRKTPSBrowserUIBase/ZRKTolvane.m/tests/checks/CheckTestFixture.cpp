/*
 * Turns what a check header works on into values a test can compare. Stored values are written and
 * read as single integers in a settings or preference repository opened by name, and a repository
 * that cannot be opened is recorded as a test failure. Header arguments and logged assertions
 * become plain strings, so one expectation covers a whole list, order included. The log is read
 * but not cleared here, so entries add up until a test clears it.
 */
#include "CheckTestFixture.h"
#include "ZRKAfrCommandHeaderArgs.h"
#include "ZRKBoxingOfZRKString.h"
#include "ZRKBoxingOfint.h"
#include "ZRKCommandHeader.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysLog.h"
#include "ZRKSysPreferenceRepository.h"

#include <vector>

namespace zrktest {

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
  auto arguments = Owned<ZRKAfrCommandHeaderArgs>::Adopt(header.GetArgs());
  if (!arguments) return described;
  auto iterator = Owned<ZRKAfrCommandHeaderArgsIterator>::Adopt(arguments->CreateIterator());
  // A negative result from First or Next ends the loop, so First failing gives an empty list.
  for (HRESULT delivered = iterator->First(); delivered >= 0; delivered = iterator->Next()) {
    int number = 0;
    ZRKString text;
    // Stays in the result when the value unboxes neither as an int nor as a string.
    std::string value = "unboxable";
    if (SUCCEEDED(ZRKBoxingOfint::Unbox(iterator->GetValue(), number)))
      value = "int:" + std::to_string(number);
    if (SUCCEEDED(ZRKBoxingOfZRKString::Unbox(iterator->GetValue(), text))) value = "string:" + text.str();
    described.push_back(iterator->GetID().str() + "=" + value);
  }
  return described;
}

std::vector<std::string> Assertions(const char* source) {
  // The closing colon ends the name: a source "src/A" matches "[File: src/A:" but not "[File:
  // src/AB:".
  const std::string origin = std::string("[File: ") + source + ":";
  std::vector<std::string> kinds;
  for (const ZRKLogEntry& entry : ZRKSysLog::Entries()) {
    if (entry.message.find(">> ASSERTION FAILED") != 0 || entry.message.find(origin) == std::string::npos)
      continue;
    kinds.push_back(entry.message.find("ON POINTER ") != std::string::npos ? "pointer" : "condition");
  }
  return kinds;
}

}  // namespace zrktest
