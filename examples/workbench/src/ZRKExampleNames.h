// The names the workbench registers and reads: its module, command, headers and repository.
#pragma once

namespace example {

constexpr const char* kModule = "ZRKExampleWorkbench";
constexpr const char* kAddin = "ZRKExampleAddin";
constexpr const char* kGreetCommand = "ZRKExampleGreetCmd";
// The workbench's own settings repository, and the greetings the command counts in it.
constexpr const char* kRepository = "ZRKExampleWorkbench";
constexpr const char* kGreetingsKey = "Greetings";

constexpr const char* kGreetHeader = "ZRKExampleGreetHdr";
constexpr const char* kShowHeader = "ZRKExampleShowHdr";
constexpr const char* kShowKey = "ExampleShow";
constexpr const char* kKeepHeader = "ZRKExampleKeepHdr";
constexpr const char* kKeepKey = "ExampleKeep";
constexpr const char* kPreferenceHeader = "ZRKExamplePrefHdr";
constexpr const char* kPreferenceKey = "ExamplePref";

}  // namespace example
