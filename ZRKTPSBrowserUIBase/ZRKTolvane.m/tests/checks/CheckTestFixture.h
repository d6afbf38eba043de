// The frame test fixture with the readers the check-header tests share: stored values through
// the frame's own repositories and the assertions the module reported.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameTest.h"
#include "ZRKBaseUnknown.h"
#include "ZRKBaseUnknown_var.h"
#include "ZRKFrame.h"

class ZRKCommandHeader;
class ZRKSettingRepository;
class ZRKSysPreferenceRepository;

namespace zrktest {

inline constexpr const char* kPreferenceSource =
    "ZRKTPSBrowserUIBase/ZRKTolvane.m/src/ZRKDfuHeaderCheckPreference";

// What a read answers for a key that holds nothing (the buffer is left as it was).
inline constexpr int kNothingStored = -1000;

// For what the test itself holds a reference on: clones, subscribers, commands it created
// (Owned<T>::Adopt(pointer)).
template <class T>
using Owned = ZRKInterfaceHandle<T>;

class CheckHeaderTest : public zrktest::FrameTest {
 protected:
  ZRKSettingRepository& Settings(const char* name);
  ZRKSysPreferenceRepository& Preferences(const char* name);
  void StoreSetting(const char* repository, const char* key, int value);
  void StorePreference(const char* repository, const char* key, int value);
  int StoredSetting(const char* repository, const char* key);
  int StoredPreference(const char* repository, const char* key);
};

// The header's arguments in their order, as ID=int:N or ID=string:TEXT.
std::vector<std::string> DescribeArguments(ZRKCommandHeader& header);
// The assertions reported from source, in order: "pointer" or "condition".
std::vector<std::string> Assertions(const char* source);

}  // namespace zrktest
