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

// As sqlite3 and psql take a script: a name after the options, "-" for standard input, "--"
// before a name that looks like an option, and the bail and echo switches.
TEST(OptionsTest, TakesAScriptAsShellsDo) {
  const struct {
    std::vector<std::string> arguments;
    std::string script;
    bool bail;
    bool echo;
  } cases[] = {
      {{"run.zrk"}, "run.zrk", false, false},
      {{"--script", "-"}, "-", false, false},
      {{"-"}, "-", false, false},
      {{"--bail", "--echo", "--", "-odd.zrk"}, "-odd.zrk", true, true},
      {{"--", "demo"}, "demo", false, false},
      {{"--script=run.zrk", "--bail"}, "run.zrk", true, false},
  };
  for (const auto& c : cases) {
    const Options options = ParseOptions(c.arguments);
    EXPECT_EQ(options.input, InputKind::Script) << c.script;
    EXPECT_EQ(options.script, c.script);
    EXPECT_EQ(options.bail, c.bail) << c.script;
    EXPECT_EQ(options.echo, c.echo) << c.script;
  }
  EXPECT_TRUE(ParseOptions({"-c", "--bail", "--bail"}).bail) << "-c takes the next word whatever it is";
  EXPECT_EQ(ParseOptions({"-c", "--bail"}).commands, "--bail");
}

TEST(OptionsTest, NamesWhatIsWrong) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--z"}, "unknown option '--z'"},
      {{"-x"}, "unknown option '-x'"},
      {{"play.zrk", "again.zrk"}, "only one of --script, -c and demo can be given (again.zrk)"},
      {{"--bail=yes"}, "option '--bail' takes no value"},
      {{"demo", "--echo"}, "options '--bail' and '--echo' are for scripts, -c and piped input, not for demo"},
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
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const ConsoleError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace zrkframe::host
