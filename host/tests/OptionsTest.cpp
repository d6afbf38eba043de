/*
 * Checks how ParseOptions turns a list of arguments into an Options value, without starting a
 * console. One test parses accepted lists and reads the fields back, and each call must answer a
 * fresh value with nothing left from the list before. The other passes refused lists and compares
 * the whole text of the ConsoleError, so a changed wording fails it.
 */
#include "ConsoleError.h"
#include "Options.h"

#include <gtest/gtest.h>

namespace zrkframe::host {
namespace {

TEST(OptionsTest, ReadsEachInputAndTheSettingsFolder) {
  Options options = ParseOptions({"--settings", "/tmp/s", "--script", "run.zrk"});
  EXPECT_EQ(options.input, InputKind::Script);
  EXPECT_EQ(options.script, "run.zrk");
  EXPECT_EQ(options.settingsFolder, "/tmp/s");

  // A value may be the next argument, as for -c here, or follow an equals sign, as for --settings.
  options = ParseOptions({"-c", "headers; quit", "--settings=/tmp/t"});
  EXPECT_EQ(options.input, InputKind::Commands);
  EXPECT_EQ(options.commands, "headers; quit");
  EXPECT_EQ(options.settingsFolder, "/tmp/t");

  options = ParseOptions({"demo"});
  EXPECT_EQ(options.input, InputKind::Demo);
  EXPECT_FALSE(options.settingsFolder.has_value());

  options = ParseOptions({});
  EXPECT_EQ(options.input, InputKind::StandardInput);
  EXPECT_TRUE(ParseOptions({"--help"}).help);
  EXPECT_TRUE(ParseOptions({"--version"}).version);
  EXPECT_TRUE(ParseOptions({"--json", "-c", "headers"}).json);
  EXPECT_FALSE(ParseOptions({"-c", "headers"}).json);
}

TEST(OptionsTest, NamesWhatIsWrong) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--z"}, "unknown option '--z'"},
      {{"-x"}, "unknown option '-x'"},
      {{"play"}, "unexpected argument 'play'"},
      {{"--settings"}, "option '--settings' needs a value"},
      {{"--settings="}, "option '--settings' needs a folder"},
      {{"-c"}, "option '-c' needs a value"},
      {{"--script="}, "option '--script' needs a file"},
      {{"--help=all"}, "option '--help' takes no value"},
      {{"--version=2"}, "option '--version' takes no value"},
      {{"demo", "-c", "headers"}, "only one of --script, -c and demo can be given (-c)"},
      {{"--json=1"}, "option '--json' takes no value"},
      {{"demo", "--json"}, "option '--json' does not go with demo"},
  };
  for (const auto& c : cases) {
    try {
      ParseOptions(c.arguments);
      // Reached only when ParseOptions returns normally; without it a row that raises no error
      // would pass.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const ConsoleError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace zrkframe::host
