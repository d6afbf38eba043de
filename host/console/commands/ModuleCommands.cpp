// Commands on the modules a host can load: what they say of themselves, read without loading any.
#include "ConsoleCommand.h"
#include "ModuleCatalogue.h"
#include "ModuleListing.h"

#include "ZRKModuleLoader.h"

#include <string>
#include <string_view>

namespace zrkframe::host {

namespace {

// A metadata file is another's text: what it holds never moves the cursor or colours a terminal.
std::string Printable(std::string_view text) {
  std::string printable;
  for (const char c : text) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
    // escaped as controls, breaking UTF-8 text. A tab, 0x09, becomes the four characters \x09.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      constexpr const char* kHex = "0123456789abcdef";
      printable += "\\x";
      printable += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      printable += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      printable += c;
    }
  }
  return printable;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty()) joined += ", ";
    joined += Printable(name);
  }
  // Empty only when there are no names or all of them are empty; the word keeps the field from
  // looking cut off.
  return joined.empty() ? "none" : joined;
}

void Modules(CommandContext& context, const std::vector<std::string>&) { PrintModuleListing(context.out); }

}  // namespace

void PrintModuleListing(std::ostream& out) {
  const std::vector<ListedModule> modules = ModulesOnPath();
  if (modules.empty()) out << "no module with metadata in ZRK_MODULE_PATH or ../lib beside the executable\n";
  for (const ListedModule& listed : modules) {
    // Without metadata there is no id to show, so the library's path stands for the module, and
    // the listing goes on with the next one.
    if (!listed.metadata) {
      out << Printable(listed.libraryPath) << ": unreadable metadata: " << Printable(listed.problem) << '\n';
      continue;
    }
    const ModuleMetadata& metadata = *listed.metadata;
    out << Printable(metadata.id) << ' ' << Printable(metadata.version)
        << " workbenches: " << Joined(metadata.workbenches);
    // The loader is asked with the id as the metadata holds it, not with the escaped form printed
    // above.
    if (ZRKModuleLoader::IsLoaded(metadata.id.c_str())) out << " (loaded)";
    if (listed.shadowed) out << " (hidden by a module of that name found earlier)";
    // Tabs inside the fields are escaped, so this is the one tab of the line and a script can
    // split the title off at it.
    out << '\t' << Printable(InMessageLanguage(metadata.title)) << '\n';
  }
}

std::vector<ConsoleCommand> ModuleCommands() {
  return {
      {"modules", "modules", "the modules on the module path, from their metadata, none loaded for it",
       "modules", 0, 0, Modules},
  };
}

}  // namespace zrkframe::host
