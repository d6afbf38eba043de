// Modules with faults, loaded by zrkframe as a user loads them: each fault gets a message that
// names the module (and the header or the other module involved), the host goes on with the next
// command, and what the application had listed stays as it was.
#include "RowName.h"
#include "ZrkframeProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace zrkframe::host::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

// Puts the built module NAME into folder as lib<as>.so.
void CopyModule(const std::string& name, const fs::path& folder, const std::string& as = {}) {
  // An empty as keeps the built name; otherwise the copy is renamed, so ZRKBrokenThrowsAtLoad as
  // ZRKBrokenWrongAbi lands at libZRKBrokenWrongAbi.so. This overload of copy_file throws when the
  // source is missing or the target exists, so a row cannot run on without its module.
  fs::copy_file(fs::path(ZRK_BROKEN_MODULE_DIR) / ("lib" + name + ".so"),
                folder / ("lib" + (as.empty() ? name : as) + ".so"));
}

// Writes lib<id>.json. The file name and the ID inside both come from id, so a row that wants them
// to differ renames the file afterwards. The values go into the JSON unescaped: a quote or
// backslash in one would make the file malformed.
void WriteMetadata(const fs::path& folder, const std::string& id, const std::string& abi,
                   const std::string& workbench = {}) {
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // zrkframe is started. An empty workbench gives an empty list, a name gives a list of one.
  std::ofstream(folder / ("lib" + id + ".json"))
      << "{\"id\": \"" << id << "\", \"version\": \"2.0\", \"sdk_abi\": \"" << abi
      << "\", \"title\": {\"\": \"Broken\", \"fr\": \"Cassé\"}, \"description\": \"A module with a fault\","
      << " \"workbenches\": [" << (workbench.empty() ? "" : "\"" + workbench + "\"")
      << "], \"dependencies\": []}";
}

// One row: layOut fills the module folder, commands run in one zrkframe process, and said and
// exitStatus are what must come of it.
struct FaultCase {
  const char* name;
  // Gets a folder that is empty at the start, since the fixture makes a new one for each row.
  std::function<void(const fs::path& modules)> layOut;
  const char* commands;
  // Each text is searched for behind the end of the one before it, so the order of the list
  // matters and a text given twice has to appear twice.
  std::vector<std::string> said;  // in the output, each in this order
  // 1 when the console reports the failure as an error too, as it does whenever the frame logged
  // an error during the command.
  int exitStatus = 1;
};

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

// GoogleTest builds a new fixture object for each row, so settings and modules left by one fault
// do not reach the next.
class ModuleFaultTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  // Runs the host as a process of its own, so a module that ends its process does not end the
  // tests. Both output streams are captured as one text, which lets a test check the order of
  // messages whichever stream they went to.
  ProcessResult Run(const std::string& commands) const {
    return RunZrkframe({"--settings", settings_.Path(), "-c", commands}, "",
                       {{{"ZRK_MODULE_PATH", modules_.Path()}}, {}}, Streams::Together);
  }

  TemporaryFolder settings_{"zrkframe-fault-settings"};
  TemporaryFolder modules_{"zrkframe-fault-modules"};
};

// After the faulty command, the host still answers, and the headers the application listed are
// all there.
constexpr const char* kStillAlive = "; headers";

// Lays out the modules, runs the faulty commands with the header listing behind them, then walks
// once through the output from front to back.
TEST_P(ModuleFaultTest, NamesTheFaultAndGoesOn) {
  const FaultCase& fault = GetParam();
  fault.layOut(modules_.Path());
  // The commands become one line, such as "load ZRKBrokenFifo; headers", so the listing comes from
  // the same process that met the fault.
  const ProcessResult result = Run(std::string(fault.commands) + kStillAlive);
  EXPECT_EQ(result.exitStatus, fault.exitStatus) << result.out;
  std::string rest = result.out;
  for (const std::string& said : fault.said) {
    // This has to stop the test: npos + said.size() wraps round to said.size() - 1, and the next
    // search would go on from a meaningless place.
    const std::size_t at = rest.find(said);
    ASSERT_NE(at, std::string::npos) << "no \"" << said << "\" after what came before in:\n" << result.out;
    // Drops everything up to the end of the match, so later texts can only be found behind it.
    rest = rest.substr(at + said.size());
  }
  // Looks in what is left, not in the whole output: the header must be listed after the last fault
  // message, which shows that the listing ran after the fault.
  EXPECT_THAT(rest, HasSubstr("ZRKTPSCmdShowHdr")) << result.out;
  EXPECT_THAT(result.out, Not(HasSubstr("internal error"))) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ModuleFaultTest,
    ::testing::Values(
        FaultCase{"ThrowsAtLoad",
                  [](const fs::path& modules) { CopyModule("ZRKBrokenThrowsAtLoad", modules); },
                  "load ZRKBrokenThrowsAtLoad",
                  {"module \"ZRKBrokenThrowsAtLoad\" not loaded",
                   "its initialisers threw: the module's registration cannot be made"}},
        FaultCase{"AbortsAtLoad",
                  [](const fs::path& modules) { CopyModule("ZRKBrokenAbortsAtLoad", modules); },
                  "load ZRKBrokenAbortsAtLoad",
                  {"module \"ZRKBrokenAbortsAtLoad\" not loaded",
                   "its initialisers ended the process with signal"}},
        FaultCase{
            "ThrowsInCommand",
            [](const fs::path& modules) { CopyModule("ZRKBrokenThrowsInCommand", modules); },
            "load ZRKBrokenThrowsInCommand; workbench ZRKBrokenThrowWorkbench; click ZRKBrokenThrowHdr",
            {"header \"ZRKBrokenThrowHdr\" of module \"ZRKBrokenThrowsInCommand\": command \"ZRKBrokenThrowCmd\" "
             "of module \"ZRKBrokenThrowsInCommand\" threw while starting and was not started: the command's "
             "document is gone",
             "no command started"}},
        FaultCase{
            "ThrowsInClick",
            [](const fs::path& modules) { CopyModule("ZRKBrokenThrowsInCommand", modules); },
            "load ZRKBrokenThrowsInCommand; workbench ZRKBrokenThrowWorkbench; click ZRKBrokenClickHdr",
            {"header \"ZRKBrokenClickHdr\" of module \"ZRKBrokenThrowsInCommand\" threw when clicked, and "
             "started nothing: the header lost its document",
             "no command started"}},
        FaultCase{
            "DuplicateCommand",
            [](const fs::path& modules) {
              // Both modules are there before the host starts. Which of them gets the shared name
              // depends on the load commands: A is loaded first, so the messages name B as the
              // refused one.
              CopyModule("ZRKBrokenDuplicateA", modules);
              CopyModule("ZRKBrokenDuplicateB", modules);
            },
            "load ZRKBrokenDuplicateA; load ZRKBrokenDuplicateB; workbench ZRKBrokenDuplicateWorkbench; "
            "click ZRKBrokenSharedHdr",
            {"refused command \"ZRKBrokenSharedCmd\": module \"ZRKBrokenDuplicateB\" binds the name, which "
             "module \"ZRKBrokenDuplicateA\" bound already",
             "header \"ZRKBrokenSharedHdr\" of module \"ZRKBrokenDuplicateB\" not started: its command class "
             "\"ZRKBrokenSharedCmd\" is bound by module \"ZRKBrokenDuplicateA\"",
             "no command started"}},
        FaultCase{
            "DuplicateHeaderId",
            [](const fs::path& modules) { CopyModule("ZRKBrokenDuplicateB", modules); },
            "header ZRKBrokenSharedHdr ZRKDfcBase ZRKTPSCmdShow; load ZRKBrokenDuplicateB; "
            "workbench ZRKBrokenDuplicateWorkbench",
            {"header ID \"ZRKBrokenSharedHdr\" of module \"ZRKBrokenDuplicateB\" shadows the header of module "
             "\"ZRKDfcBase\""}},
        FaultCase{
            "MissingDependency",
            [](const fs::path& modules) { CopyModule("ZRKBrokenNeedsMissing", modules); },
            "load ZRKBrokenNeedsMissing",
            {"libZRKBrokenNeedsMissing.so was found, but it needs libzrk_broken_dependency.so, which is in none "
             "of the folders"}},
        FaultCase{
            "UndefinedSymbol",
            [](const fs::path& modules) { CopyModule("ZRKBrokenUsesUndefined", modules); },
            "load ZRKBrokenUsesUndefined",
            {"libZRKBrokenUsesUndefined.so was found, but it uses ZRKBrokenNowhere(int), which none of the "
             "libraries it is linked with defines"}},
        // The file holds a module whose initialiser throws: the refusal comes before any of its code
        // runs, in the probe or in the host.
        FaultCase{
            "WrongAbi",
            [](const fs::path& modules) {
              CopyModule("ZRKBrokenThrowsAtLoad", modules, "ZRKBrokenWrongAbi");
              // The ABI given here must differ from the one of the build. The expected message
              // joins ZRK_SDK_ABI_OF_BUILD to its text as adjacent literals, so that macro has to
              // stay a string literal.
              WriteMetadata(modules, "ZRKBrokenWrongAbi", "9.9");
            },
            "load ZRKBrokenWrongAbi",
            {"module \"ZRKBrokenWrongAbi\" not loaded",
             "is refused: it was built for SDK ABI 9.9, and this frame has SDK ABI " ZRK_SDK_ABI_OF_BUILD}},
        FaultCase{"MetadataOfAnotherModule",
                  [](const fs::path& modules) {
                    CopyModule("ZRKBrokenThrowsAtLoad", modules, "ZRKBrokenMislabelled");
                    // The ABI matches the frame's, which leaves the ID as the reason for the
                    // refusal.
                    WriteMetadata(modules, "ZRKBrokenOther", ZRK_SDK_ABI_OF_BUILD);
                    // After the rename the file belongs by its name to ZRKBrokenMislabelled while
                    // its content still says ZRKBrokenOther.
                    fs::rename(modules / "libZRKBrokenOther.json", modules / "libZRKBrokenMislabelled.json");
                  },
                  "load ZRKBrokenMislabelled",
                  {"is refused: ",
                   "libZRKBrokenMislabelled.json describes module \"ZRKBrokenOther\", not "
                   "\"ZRKBrokenMislabelled\""}},
        FaultCase{"UnreadableMetadata",
                  [](const fs::path& modules) {
                    CopyModule("ZRKBrokenThrowsAtLoad", modules, "ZRKBrokenUnreadable");
                    // The closing brace is left out on purpose. The expected text stops after the
                    // file name and colon, so the wording of the parser's own error is left open.
                    std::ofstream(modules / "libZRKBrokenUnreadable.json")
                        << "{\"id\": \"ZRKBrokenUnreadable\"";
                  },
                  "load ZRKBrokenUnreadable",
                  {"is refused: ", "libZRKBrokenUnreadable.json: "}},
        FaultCase{"FifoAtTheLibraryPath",
                  [](const fs::path& modules) {
                    // Opening a FIFO to read waits for a writer, and there is none here, so the
                    // host has to look at the kind of file before it opens it. A failed ASSERT
                    // leaves only this lambda, and the test goes on to record its other failures.
                    ASSERT_EQ(mkfifo((modules / "libZRKBrokenFifo.so").c_str(), 0600), 0);
                  },
                  "load ZRKBrokenFifo",
                  {"libZRKBrokenFifo.so is a FIFO, not a library"}},
        FaultCase{"FolderAtTheLibraryPath",
                  [](const fs::path& modules) { fs::create_directory(modules / "libZRKBrokenFolder.so"); },
                  "load ZRKBrokenFolder",
                  {"libZRKBrokenFolder.so is a folder, not a library"}}),
    zrktest::RowName());

// Listing reads metadata only: a module whose initialiser would end the process is listed, with
// its version and workbench, and nothing of it runs.
TEST_F(ModuleFaultTest, ModulesListsWithoutRunningAnyModulesCode) {
  CopyModule("ZRKBrokenAbortsAtLoad", modules_.Path());
  WriteMetadata(modules_.Path(), "ZRKBrokenAbortsAtLoad", ZRK_SDK_ABI_OF_BUILD, "ZRKBrokenAbortWorkbench");
  // Only the metadata is written, with no library beside it, and it breaks off after the colon.
  // The listing must still report it, under the library's name.
  std::ofstream(fs::path(modules_.Path()) / "libZRKBrokenUnreadable.json") << "{\"id\": ";
  // The command is given as a plain argument, not through -c, so Run is not used. LANG selects the
  // "fr" title, which is why "Cassé" and not "Broken" is expected below.
  const ProcessResult result =
      RunZrkframe({"modules"}, "", {{{"ZRK_MODULE_PATH", modules_.Path()}, {"LANG", "fr_FR.UTF-8"}}, {}},
                  Streams::Together);
  // One unreadable metadata file is reported in the list and does not make the listing fail.
  EXPECT_EQ(result.exitStatus, 0) << result.out;
  EXPECT_THAT(result.out,
              HasSubstr("ZRKBrokenAbortsAtLoad 2.0 workbenches: ZRKBrokenAbortWorkbench\tCassé\n"));
  EXPECT_THAT(result.out, HasSubstr("libZRKBrokenUnreadable.so: unreadable metadata: "));
  // This module was not laid out by the test, so the list has to cover more than the folder in
  // ZRK_MODULE_PATH.
  EXPECT_THAT(result.out, HasSubstr("ZRKTolvane 0.1.0 workbenches: none"));
}

}  // namespace
}  // namespace zrkframe::host::testing
