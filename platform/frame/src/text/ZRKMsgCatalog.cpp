#include "ZRKMsgCatalog.h"

#include "ZRKSysLog.h"
#include "text/CatalogueFiles.h"
#include "text/MessageCatalogue.h"
#include "text/ResourcePath.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using zrkframe::MessageCatalogue;

// A catalogue name becomes a file name, so it may not carry a folder or start a hidden file.
bool IsCatalogueName(const std::string& name) {
  // Refusing a leading dot also rules out "..", and the characters allowed below leave out the
  // slash.
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
  });
}

// what may quote raw names: the log escapes control bytes itself and keeps the newline added here.
void LogMissing(const std::string& what) { ZRKSysLogError(("ZRKMsgCatalog: " + what + "\n").c_str()); }

// The catalogue files are installed with the program and its modules and seldom change while
// it runs: once a second at most is soon enough to see one that did.
constexpr std::chrono::seconds kRecheck{1};

// The language variants first, then the catalogues without language.
const std::vector<const MessageCatalogue*>& FindCatalogues(const std::string& name) {
  // Never destroyed: a module may look up a text during static destruction.
  static auto* files = new zrkframe::CatalogueFiles(kRecheck);
  files->SetFolders(zrkframe::ResourceFolders());
  return files->Find(name, zrkframe::MessageLanguage(), zrkframe::CatalogueFiles::Clock::now());
}

const std::string* FindText(const std::vector<const MessageCatalogue*>& catalogues, const std::string& key) {
  for (const MessageCatalogue* catalogue : catalogues) {
    auto text = catalogue->find(key);
    if (text != catalogue->end()) return &text->second;
  }
  return nullptr;
}

std::string FirstRegularFile(const std::vector<std::string>& folders, const std::string& relative) {
  for (const std::string& folder : folders) {
    std::string path = folder + "/" + relative;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return {};
}

}  // namespace

ZRKUnicodeString ZRKMsgCatalog::BuildMessage(const ZRKString& catalog, const ZRKString& key,
                                             const ZRKUnicodeString* parameters, int parameterCount,
                                             const ZRKUnicodeString& defaultText) {
  const std::string& name = catalog.str();
  if (!IsCatalogueName(name)) {
    LogMissing("invalid catalogue name \"" + name + "\"");
    return defaultText;
  }
  const std::vector<const MessageCatalogue*>& catalogues = FindCatalogues(name);
  if (catalogues.empty()) {
    LogMissing("no catalogue \"" + name + "\" on the resource path");
    return defaultText;
  }
  if (const std::string* text = FindText(catalogues, key.str()))
    return ZRKUnicodeString(zrkframe::ExpandMessageParameters(*text, parameters, parameterCount));
  LogMissing("no key \"" + key.str() + "\" in catalogue \"" + name + "\"");
  return defaultText;
}

bool ZRKMsgCatalog::FindMessage(const ZRKString& catalog, const ZRKString& key, ZRKUnicodeString& text) {
  if (!IsCatalogueName(catalog.str())) return false;
  // The vector of catalogues is gone after this statement, but the text belongs to the cache and
  // stays valid.
  const std::string* found = FindText(FindCatalogues(catalog.str()), key.str());
  if (!found) return false;
  // With no parameters given, /p1 to /p9 stay in the text as written.
  text = ZRKUnicodeString(zrkframe::ExpandMessageParameters(*found, nullptr, 0));
  return true;
}

std::string ZRKMsgCatalog::FindResourceFile(const std::string& folder, const std::string& name) {
  if (!IsCatalogueName(folder) || !IsCatalogueName(name)) return {};
  const std::vector<std::string>& folders = zrkframe::ResourceFolders();
  if (const std::string language = zrkframe::MessageLanguage(); !language.empty())
    if (std::string variant = FirstRegularFile(folders, folder + "/" + language + "/" + name);
        !variant.empty())
      return variant;
  return FirstRegularFile(folders, folder + "/" + name);
}

std::string ZRKMsgCatalog::MessageLanguage() { return zrkframe::MessageLanguage(); }
