// The names the workbench declares and reads: its module, workbench, commands, headers,
// contribution and repository.
#pragma once

namespace example {

constexpr const char* kModule = "ZRKExampleWorkbench";
constexpr const char* kWorkbench = "ZRKExampleWorkbench";
constexpr const char* kGreetCommand = "ZRKExampleGreetCmd";
constexpr const char* kMarkSetCommand = "ZRKExampleMarkSetCmd";
// The workbench's own settings repository: the greetings the greet command counts, and the
// marks the contextual-menu entry puts on annotation sets.
constexpr const char* kRepository = "ZRKExampleWorkbench";
constexpr const char* kGreetingsKey = "Greetings";
constexpr const char* kMarksKeyPrefix = "Marks.";

constexpr const char* kGreetHeader = "ZRKExampleGreetHdr";
constexpr const char* kMarkSetHeader = "ZRKExampleMarkSetHdr";
constexpr const char* kShowHeader = "ZRKExampleShowHdr";
constexpr const char* kShowKey = "ExampleShow";
constexpr const char* kKeepHeader = "ZRKExampleKeepHdr";
constexpr const char* kKeepKey = "ExampleKeep";
// Bound to the browser repository, whose keys are kept per workbench: this header reads and
// writes "ExamplePref_ZRKExampleWorkbench".
constexpr const char* kPreferenceHeader = "ZRKExamplePrefHdr";
constexpr const char* kBrowserRepository = "ZRKDbrBrowsers";
constexpr const char* kPreferenceKey = "ExamplePref";

// The contribution to the contextual menu of annotation sets.
constexpr const char* kMarkSetContribution = "MarkSet";

}  // namespace example
