#include "text/ResourcePath.h"

#include "ZRKEnvironment.h"

#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zrkframe {

namespace {

// The running executable stays where it was started from: its folder is looked up once.
const std::string& InstalledResourceFolder() {
  static const std::string folder = [] {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::string();
    return (executable.parent_path() / ".." / "share" / "zrktolvane" / "resources")
        .lexically_normal()
        .string();
  }();
  return folder;
}

struct ModuleFolder {
  std::string module;
  std::string folder;
};

// Never destroyed: a module may be unloaded during static destruction.
std::vector<ModuleFolder>& ModuleFolders() {
  static auto* folders = new std::vector<ModuleFolder>;
  return *folders;
}

std::size_t& ModuleFolderChanges() {
  static std::size_t changes = 0;
  return changes;
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::vector<std::string> FoldersNow(std::string_view variable) {
  std::vector<std::string> folders;
  while (!variable.empty()) {
    const auto colon = variable.find(':');
    const std::string_view folder = variable.substr(0, colon);
    if (!folder.empty()) folders.emplace_back(folder);
    variable.remove_prefix(colon == std::string_view::npos ? variable.size() : colon + 1);
  }
  if (const std::string& installed = InstalledResourceFolder(); !installed.empty())
    folders.push_back(installed);
  for (const ModuleFolder& module : ModuleFolders()) folders.push_back(module.folder);
  return folders;
}

}  // namespace

// Every look-up of a text asks for the folders: they are made again only when the variable or a
// module's folder changed.
const std::vector<std::string>& ResourceFolders() {
  struct Made {
    std::string variable;
    std::size_t moduleChanges = std::size_t(-1);  // none made yet
    std::vector<std::string> folders;
  };
  static auto* made = new Made;
  const char* variable = ZRKGetEnv("ZRK_RESOURCE_PATH");
  const std::string_view value = variable ? variable : "";
  if (value != made->variable || ModuleFolderChanges() != made->moduleChanges) {
    made->variable = value;
    made->moduleChanges = ModuleFolderChanges();
    made->folders = FoldersNow(value);
  }
  return made->folders;
}

void SetModuleResourceFolder(const std::string& module, const std::string& folder) {
  auto& folders = ModuleFolders();
  std::erase_if(folders, [&](const ModuleFolder& known) { return known.module == module; });
  if (!folder.empty()) folders.push_back({module, folder});
  ++ModuleFolderChanges();
}

// Only two letters are taken from the environment, so a locale value can never name a folder
// outside the catalogue folders.
std::string MessageLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = ZRKGetEnv(variable);
    // A variable that is set but empty counts as unset, and the next one is asked.
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // "fr" and "fr_FR.UTF-8" pass; "C" is too short, and "POSIX" has a letter in third place. Such
    // a value ends the search, so LC_ALL=C hides LANG=fr_FR.
    const bool named = locale.size() >= 2 && IsLetter(locale[0]) && IsLetter(locale[1]) &&
                       (locale.size() == 2 || !IsLetter(locale[2]));
    if (!named) return {};
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
            static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])))};
  }
  return {};
}

}  // namespace zrkframe
