// Loads the example workbench into a frame by name, has it construct its headers, clicks each
// one, shuts the frame down, which unloads the module, and does it all again in a new frame on
// the same settings folder: the second round finds what the first one saved, and the module's
// registrations made again by its second load.
#include "ZRKCheckHeader.h"
#include "ZRKCommandHeader.h"
#include "ZRKDictionary.h"
#include "ZRKExampleNames.h"
#include "ZRKFrame.h"
#include "ZRKIExampleAddin.h"
#include "ZRKModuleLoader.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysLog.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int passed = 0;
int failed = 0;

void Check(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
  ++(ok ? passed : failed);
}

void CheckEqual(int actual, int expected, const std::string& what) {
  Check(actual == expected,
        what + (actual == expected ? "" : " (" + std::to_string(actual) + ", not " + std::to_string(expected) + ")"));
}

std::string FileText(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

int Stored(const char* repository, const char* key) {
  int value = -1;
  ZRKSettingRepository* settings = ZRKSettingRepository::GetRepository(repository, 0, ZRKSettingReadWrite, nullptr);
  if (settings) settings->ReadSetting(key, &value, 1);
  return value;
}

int CheckState(const char* id) {
  auto* header = dynamic_cast<ZRKCheckHeader*>(ZRKCommandHeader::GetHeaderFromList(id, 0));
  return header ? header->IsChecked() : -1;
}

bool ModuleInProcess(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

void Round(int round, const std::string& folder) {
  const std::string prefix = "round " + std::to_string(round) + ": ";
  ZRKFrame frame(folder);
  Check(SUCCEEDED(frame.LoadModule(example::kModule)), prefix + "the frame loads the module by name");
  const std::string path = ZRKModuleLoader::PathOf(example::kModule);
  Check(ZRKDictionary::FindCommandFactory(example::kGreetCommand) != nullptr, prefix + "its command is registered");

  ZRKBaseUnknown* addin = ZRKCreateObjectFromName(example::kAddin);
  void* out = nullptr;
  const bool tied = addin && addin->QueryInterface(ZRKIExampleAddin::ClassId(), &out) == S_OK && out;
  Check(tied, prefix + "the add-in answers its interface through the tie");
  if (tied) {
    auto* commands = static_cast<ZRKIExampleAddin*>(out);
    Check(commands->CreateCommands() == S_OK, prefix + "the add-in constructs the headers");
    commands->Release();
  }
  if (addin) addin->Release();
  Check(frame.Headers().size() == 4, prefix + "four headers listed");

  // What the previous round saved is what the new headers show.
  const int shown = round == 1 ? 0 : 1;
  CheckEqual(CheckState(example::kShowHeader), shown, prefix + "the browser check header shows the stored state");
  CheckEqual(CheckState(example::kKeepHeader), round == 1 ? 1 : 0,
             prefix + "the keep-display header shows the stored state");

  // The keep-display header first: a write of another key of its repository makes a bound header
  // read its own again, and a key never stored reads as unchecked whatever its default.
  for (const char* id : {example::kGreetHeader, example::kKeepHeader, example::kShowHeader,
                         example::kPreferenceHeader})
    frame.Click(ZRKCommandHeader::GetHeaderFromList(id, 0));
  frame.RunDeferredWork();
  CheckEqual(Stored(example::kRepository, example::kGreetingsKey), round, prefix + "the command counted its greeting");
  CheckEqual(Stored("ZRKTPSCheckHdr", example::kShowKey), 1 - shown, prefix + "the check header wrote its key");
  CheckEqual(Stored("ZRKTPSCheckHdr", example::kKeepKey), round == 1 ? 0 : 1,
             prefix + "the keep-display header wrote its key");
  CheckEqual(Stored(example::kRepository, example::kPreferenceKey), round == 1 ? 1 : 0,
             prefix + "the preference check header wrote its key in the workbench's repository");

  // A header of its own class is listed: the module cannot go yet.
  ZRKSysLog::SetEcho(false);
  std::string refusal;
  Check(ZRKModuleLoader::Unload(example::kModule, &refusal) == E_FAIL &&
            refusal.find(example::kGreetHeader) != std::string::npos,
        prefix + "unloading it while its headers are listed is refused");
  ZRKSysLog::SetEcho(true);

  frame.Shutdown();
  Check(!ZRKModuleLoader::IsLoaded(example::kModule) && !ModuleInProcess(path),
        prefix + "shutting the frame down unloads the module");
  Check(ZRKDictionary::FindCommandFactory(example::kGreetCommand) == nullptr, prefix + "its registrations are withdrawn");

  const std::string saved = FileText(folder + "/settings/" + example::kRepository + ".zrkset");
  Check(saved.find("\"Greetings\" = " + std::to_string(round)) != std::string::npos,
        prefix + "the workbench's repository file holds the greetings");
}

}  // namespace

int main() {
  char pattern[] = "/tmp/zrk-example-XXXXXX";
  const char* folder = mkdtemp(pattern);
  if (!folder) {
    std::perror("mkdtemp");
    return 1;
  }
  for (int round = 1; round <= 2; ++round) Round(round, folder);
  std::filesystem::remove_all(folder);
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
