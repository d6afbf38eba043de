// The console's commands are told in three places: the table `help` prints and runs them from,
// the manual page and the reference page. These tests read the two documents and name each command
// that one place has and another lacks, so that a command added, renamed or removed in one place
// cannot leave the others behind unnoticed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ConsoleCommand.h"
#include "Files.h"
#include "RowName.h"

namespace zrkframe::host {
namespace {

// name -> usage as the document writes it; an empty usage when the document does not give one.
using DocumentedCommands = std::map<std::string, std::string>;

std::string SectionOf(const std::string& text, const std::string& heading, const std::string& nextHeading) {
  const std::size_t start = text.find(heading);
  if (start == std::string::npos) return {};
  const std::size_t end = text.find(nextHeading, start + heading.size());
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

// Each command of the manual page is a tagged paragraph (.TP) whose tag line opens with its name
// in bold, as `.B quit`, `.BI "click " ID` or `.BR headers " [\fIID\fR]"`.
DocumentedCommands ManPageCommands(const std::string& page) {
  const std::string section = SectionOf(page, "\n.SH COMMANDS\n", "\n.SH ");
  DocumentedCommands commands;
  for (std::size_t tag = section.find("\n.TP\n"); tag != std::string::npos;
       tag = section.find("\n.TP\n", tag + 1)) {
    const std::size_t lineStart = tag + 5;
    std::string line = section.substr(lineStart, section.find('\n', lineStart) - lineStart);
    line = line.substr(line.find(' ') + 1);  // the font macro
    if (!line.empty() && line.front() == '"') line.erase(0, 1);
    commands[FirstWord(line.substr(0, line.find('"')))] = "";
  }
  return commands;
}

// Each command of the reference page is a table row whose first cell is its usage in backticks,
// with the table's bars escaped: | `mode [review\|navaddin\|refinement on\|off]` | ...
DocumentedCommands ReferencePageCommands(const std::string& page) {
  const std::string section = SectionOf(page, "\n## Commands\n", "\n## ");
  DocumentedCommands commands;
  for (std::size_t row = section.find("\n| `"); row != std::string::npos;
       row = section.find("\n| `", row + 1)) {
    const std::size_t usageStart = row + 4;
    std::string usage = section.substr(usageStart, section.find('`', usageStart) - usageStart);
    for (std::size_t bar = usage.find("\\|"); bar != std::string::npos; bar = usage.find("\\|", bar)) {
      usage.erase(bar, 1);
    }
    commands[FirstWord(usage)] = usage;
  }
  return commands;
}

struct Document {
  std::string name;
  std::string path;  // from the source folder
  DocumentedCommands (*read)(const std::string& text);
};

class CommandReference : public testing::TestWithParam<Document> {
 protected:
  DocumentedCommands Documented() const {
    const std::string text = zrksupport::ReadFileBytes(std::string(ZRK_SOURCE_DIR "/") + GetParam().path);
    EXPECT_FALSE(text.empty()) << "cannot read " << GetParam().path;
    return GetParam().read(text);
  }
};

TEST_P(CommandReference, NamesEveryCommandHelpLists) {
  const DocumentedCommands documented = Documented();
  for (const ConsoleCommand& command : AllCommands()) {
    EXPECT_TRUE(documented.contains(command.name))
        << "'" << command.name << "' is in help but not in " << GetParam().path;
  }
}

TEST_P(CommandReference, NamesNoCommandHelpLacks) {
  for (const auto& [name, usage] : Documented()) {
    EXPECT_NE(FindCommand(name), nullptr)
        << "'" << name << "' is in " << GetParam().path << " but not in help";
  }
}

TEST_P(CommandReference, GivesEachCommandTheUsageHelpGives) {
  for (const auto& [name, usage] : Documented()) {
    const ConsoleCommand* command = FindCommand(name);
    if (command == nullptr || usage.empty()) continue;
    EXPECT_EQ(usage, command->usage) << "the usage of '" << name << "' in " << GetParam().path;
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, CommandReference,
                         testing::Values(Document{"ManPage", "host/console/man/zrkframe.1", ManPageCommands},
                                         Document{"ReferencePage", "docs/reference.md",
                                                  ReferencePageCommands}),
                         zrktest::RowName());

}  // namespace
}  // namespace zrkframe::host
