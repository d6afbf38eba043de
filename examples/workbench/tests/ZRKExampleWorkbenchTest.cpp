// Loads the example module into a frame by name, makes its workbench current, uses what it
// built (its headers, their texts, its contextual-menu entry on an annotation set), makes another
// workbench current, which retires them, and unloads the module while the frame goes on. Then it
// does it all again in a new frame on the same settings folder: the second round finds what the
// first one saved, and the module's declarations made again by its second load.
#include "ZRKCheckHeader.h"
#include "ZRKCmdContainer.h"
#include "ZRKCommandHeader.h"
#include "ZRKContextMenuContribution.h"
#include "ZRKDictionary.h"
#include "ZRKExampleNames.h"
#include "ZRKFrame.h"
#include "ZRKModuleLoader.h"
#include "ZRKMsgCatalog.h"
#include "ZRKSampleAnnotatedPart.h"
#include "ZRKSettingRepository.h"
#include "ZRKSysLog.h"
#include "ZRKWorkbench.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

int passed = 0;
int failed = 0;

// A failed check is counted and the round goes on; main turns the count into the exit status.
void Check(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
  ++(ok ? passed : failed);
}

void CheckEqual(const std::string& actual, const std::string& expected, const std::string& what) {
  Check(actual == expected,
        what + (actual == expected ? "" : " (\"" + actual + "\", not \"" + expected + "\")"));
}

void CheckEqual(int actual, int expected, const std::string& what) {
  CheckEqual(std::to_string(actual), std::to_string(expected), what);
}

// Returns -1 when there is no repository, which keeps a value that was never stored apart from a
// stored 0.
int Stored(const char* repository, const std::string& key) {
  int value = -1;
  ZRKSettingRepository* settings =
      ZRKSettingRepository::GetRepository(repository, 0, ZRKSettingReadWrite, nullptr);
  if (settings) settings->ReadSetting(key.c_str(), &value, 1);
  return value;
}

// A check header's state, or a command header's with check behaviour (its command state).
int CheckState(const char* id) {
  // The list may hold no header of that id: the cast of a null pointer gives null, and the last
  // line then returns -1, which is neither state.
  ZRKCommandHeader* header = ZRKCommandHeader::GetHeaderFromList(id, 0);
  if (auto* check = dynamic_cast<ZRKCheckHeader*>(header)) return check->IsChecked();
  return header ? (header->GetCmdState() == ZRKAfrCommandChecked ? 1 : 0) : -1;
}

std::string Text(const char* catalogue, const std::string& key) {
  return ZRKMsgCatalog::BuildMessage(catalogue, key.c_str(), nullptr, 0, ZRKUnicodeString("(none)"))
      .ConvertToUTF8();
}

bool ModuleInProcess(const std::string& path) {
  // RTLD_NOLOAD only finds a module that is already loaded. A handle it returns counts as one more
  // reference, so it is closed again; otherwise this probe would itself keep the module in the
  // process.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// The set's contextual menu as the host fills it once the services have: the example's entry is
// the last one.
void MarkFrontSet(ZRKFrame& frame, const ZRKSampleAnnotatedPart& part, const std::string& prefix) {
  auto* menu = new ZRKCmdContainer("ContextMenu", 2);
  const auto added = ZRKContextMenuExtension::Fill(menu, part.Find("Front annotations"));
  // An empty menu leaves last null, which the check below reports as a failure; the size is tested
  // there before added[0] is read.
  const ZRKCmdAccess* last = menu->GetChild();
  while (last && last->GetNext()) last = last->GetNext();
  Check(added.size() == 1 && added[0].module == example::kModule && last &&
            last->GetName().str() == example::kMarkSetHeader,
        prefix + "the set's contextual menu ends with the workbench's entry, named as its module's");
  // The mark command takes its set from ZRKContextMenuExtension::MenuObject(), so the click is
  // made while the menu filled for the front set is still held and before the capture's menu is
  // filled.
  frame.Click(ZRKCommandHeader::GetHeaderFromList(example::kMarkSetHeader, 0));
  frame.RunDeferredWork();
  menu->Release();

  auto* captureMenu = new ZRKCmdContainer("ContextMenu", 2);
  Check(ZRKContextMenuExtension::Fill(captureMenu, part.Find("Front capture")).empty(),
        prefix + "a capture's contextual menu gets no entry for sets");
  captureMenu->Release();
}

// One full life of the module in a frame. The round number is also the expected count of greetings
// and marks, as each round adds one to what the folder holds. The two check keys toggle instead:
// round 1 finds 0 and leaves 1, round 2 finds 1 and leaves 0. The expectations fit two rounds
// only, since a third would find 0 where they say 1.
void Round(int round, const std::string& folder) {
  const std::string prefix = "round " + std::to_string(round) + ": ";
  ZRKSampleAnnotatedPart part;
  ZRKFrame frame(folder);
  Check(SUCCEEDED(frame.LoadModule(example::kModule)), prefix + "the frame loads the module by name");
  // Kept for the check after unloading, which asks whether this very file is still in the process.
  const std::string path = ZRKModuleLoader::PathOf(example::kModule);
  Check(ZRKWorkbenches::IsDeclared(example::kWorkbench) && frame.Headers().empty(),
        prefix + "loading declares the workbench and builds nothing yet");

  frame.SetWorkbench(example::kWorkbench);
  CheckEqual(static_cast<int>(frame.WorkbenchHeaders().size()), 5,
             prefix + "made current, it builds five headers");
  CheckEqual(Text(example::kModule, std::string(example::kGreetHeader) + ".Title"), "Greet",
             prefix + "its own catalogue gives its header's title");
  Check(!ZRKMsgCatalog::FindResourceFile("icons", "ExampleGreet.svg").empty(), prefix + "its icon is found");
  CheckEqual(Text("ZRKTPSHeader", std::string(example::kShowHeader) + ".Title"), "Show example marks",
             prefix + "its keys in a shipped catalogue's name are found");
  CheckEqual(Text("ZRKTPSHeader", "TPSClippingPlane.Title"), "Clipping plane",
             prefix + "and the shipped keys of that catalogue stay as they were");

  const int shown = round == 1 ? 0 : 1;
  CheckEqual(CheckState(example::kShowHeader), shown,
             prefix + "the browser check header shows the stored state");
  CheckEqual(CheckState(example::kPreferenceHeader), round == 1 ? 0 : 1,
             prefix + "the preference check header shows its key of this workbench");
  // The mark header is left out: its command does nothing without a clicked set, so MarkFrontSet
  // clicks it once a menu is filled.
  for (const char* id :
       {example::kGreetHeader, example::kKeepHeader, example::kShowHeader, example::kPreferenceHeader})
    frame.Click(ZRKCommandHeader::GetHeaderFromList(id, 0));
  frame.RunDeferredWork();
  // The command adds one to the stored value and saves it, so round 2 reads the 1 of round 1 and
  // stores 2.
  CheckEqual(Stored(example::kRepository, example::kGreetingsKey), round,
             prefix + "the command counted its greeting");
  CheckEqual(Stored("ZRKTPSCheckHdr", example::kShowKey), 1 - shown,
             prefix + "the check header wrote its key");
  CheckEqual(
      Stored(example::kBrowserRepository, std::string(example::kPreferenceKey) + "_" + example::kWorkbench),
      round == 1 ? 1 : 0, prefix + "the preference check header wrote the key of this workbench");
  // The -1 is the starting value in Stored, left as it was because this key was never written.
  CheckEqual(Stored(example::kBrowserRepository, example::kPreferenceKey), -1,
             prefix + "and not the key without workbench");

  // Built again after another workbench was current, the preference check header reads the key
  // of this workbench again, not the other's.
  frame.SetWorkbench("ZRKTPSWorkbench");
  // The switch away destroyed the headers and this builds new ones, so a pointer from before would
  // dangle; the test looks each header up by id at every use.
  frame.SetWorkbench(example::kWorkbench);
  CheckEqual(CheckState(example::kPreferenceHeader), round == 1 ? 1 : 0,
             prefix + "built again after a switch, the preference check header shows what it wrote");

  // This has to come while the workbench is current, because the mark header it clicks is listed
  // only then.
  MarkFrontSet(frame, part, prefix);
  // MarksKey replaces every character other than a letter or digit by an underscore, so "Front
  // annotations" is counted under "Marks.Front_annotations".
  CheckEqual(Stored(example::kRepository, std::string(example::kMarksKeyPrefix) + "Front_annotations"), round,
             prefix + "the entry's command marked the clicked set");

  // The echo is off only around the refusal that is expected here.
  ZRKSysLog::SetEcho(false);
  std::string refusal;
  Check(ZRKModuleLoader::Unload(example::kModule, &refusal) == E_FAIL &&
            refusal.find(example::kWorkbench) != std::string::npos,
        prefix + "unloading it while its workbench is current is refused, naming the workbench");
  ZRKSysLog::SetEcho(true);

  // Leaving the workbench has to precede the unload below, which was refused while it was current.
  frame.SetWorkbench("ZRKTPSWorkbench");
  Check(frame.Headers().empty() && !ZRKCommandHeader::GetHeaderFromList(example::kGreetHeader, 0),
        prefix + "another workbench made current, its headers are gone");
  // The process is probed only after Unload reports success, to see that the library has really
  // left it and is not merely forgotten by the loader.
  Check(ZRKModuleLoader::Unload(example::kModule) == S_OK && !ModuleInProcess(path),
        prefix + "and the module unloads while the frame goes on");
  Check(!ZRKWorkbenches::IsDeclared(example::kWorkbench) &&
            ZRKDictionary::FindCommandFactory(example::kGreetCommand) == nullptr &&
            ZRKContextMenuExtension::All().empty(),
        prefix + "its workbench, command and contribution are withdrawn");
  frame.Shutdown();
}

}  // namespace

int main() {
  char pattern[] = "/tmp/zrk-example-XXXXXX";
  // mkdtemp fills in the X's in place and returns the same array, so pattern must be writable and
  // outlive folder. A new folder for each run lets round 1 start with nothing stored.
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
