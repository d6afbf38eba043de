#include "ZRKMsgCatalog.h"

#include "ZRKSysLog.h"
#include "text/MessageCatalogue.h"
#include "text/ResourcePath.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using zrkframe::MessageCatalogue;

// A catalogue name becomes a file name, so it may not carry a folder or start a hidden file.
bool IsCatalogueName(const std::string& name) {
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
  });
}

void LogMissing(const std::string& what) { ZRKSysLogError(("ZRKMsgCatalog: " + what + "\n").c_str()); }

// A catalogue holds the texts of a module's buttons and menus; one this large is not one, and
// reading it would only take the memory of the process.
constexpr std::size_t kMaxCatalogueSize = 8u << 20;

// The bytes of the file at path, read to its end but never past the limit (a file may grow while
// it is read, or tell no size); false, logged, past the limit or when it cannot be read.
bool ReadCatalogueFile(const std::string& path, std::string* bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[65536];
  bool tooLarge = false;
  ssize_t count = 0;
  while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (count < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (bytes->size() + static_cast<std::size_t>(count) > kMaxCatalogueSize) {
      tooLarge = true;
      break;
    }
    bytes->append(buffer, static_cast<std::size_t>(count));
  }
  const int readError = count < 0 ? errno : 0;
  ::close(fd);
  if (readError != 0) LogMissing("cannot read " + path + ": " + std::strerror(readError));
  if (tooLarge) {
    LogMissing(path + " is larger than " + std::to_string(kMaxCatalogueSize) +
               " bytes, the limit for a message catalogue: its texts are not used");
  }
  return count == 0 && !tooLarge;
}

// Parsed catalogues by file path, for the life of the process.
const MessageCatalogue* LoadCatalogue(const std::string& path) {
  static auto* cache = new std::unordered_map<std::string, MessageCatalogue>;
  if (auto cached = cache->find(path); cached != cache->end()) return &cached->second;
  std::string bytes;
  if (!ReadCatalogueFile(path, &bytes)) return nullptr;
  return &cache->emplace(path, zrkframe::ParseMessageCatalogue(bytes)).first->second;
}

// Every file of that relative name in the resource folders, in their order: the files of one
// catalogue name in several folders are merged key by key, the first folder's text of a key
// standing, so that a module's file adds its keys and never takes away another's.
void AddCatalogues(const std::vector<std::string>& folders, const std::string& relative,
                   std::vector<const MessageCatalogue*>& catalogues) {
  for (const std::string& folder : folders) {
    const std::string path = folder + "/" + relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    if (const MessageCatalogue* catalogue = LoadCatalogue(path)) catalogues.push_back(catalogue);
  }
}

// The language variants first, then the catalogues without language.
std::vector<const MessageCatalogue*> FindCatalogues(const std::string& name) {
  const std::vector<std::string> folders = zrkframe::ResourceFolders();
  std::vector<const MessageCatalogue*> catalogues;
  if (const std::string language = zrkframe::MessageLanguage(); !language.empty())
    AddCatalogues(folders, "msg/" + language + "/" + name + ".msg", catalogues);
  AddCatalogues(folders, "msg/" + name + ".msg", catalogues);
  return catalogues;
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
  const std::vector<const MessageCatalogue*> catalogues = FindCatalogues(name);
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
  const std::string* found = FindText(FindCatalogues(catalog.str()), key.str());
  if (!found) return false;
  text = ZRKUnicodeString(zrkframe::ExpandMessageParameters(*found, nullptr, 0));
  return true;
}

std::string ZRKMsgCatalog::FindResourceFile(const std::string& folder, const std::string& name) {
  if (!IsCatalogueName(folder) || !IsCatalogueName(name)) return {};
  const std::vector<std::string> folders = zrkframe::ResourceFolders();
  if (const std::string language = zrkframe::MessageLanguage(); !language.empty())
    if (std::string variant = FirstRegularFile(folders, folder + "/" + language + "/" + name);
        !variant.empty())
      return variant;
  return FirstRegularFile(folders, folder + "/" + name);
}

std::string ZRKMsgCatalog::MessageLanguage() { return zrkframe::MessageLanguage(); }
