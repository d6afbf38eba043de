#include "ModuleMetadata.h"

#include "ZRKModuleLoader.h"
#include "ZRKMsgCatalog.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace zrkframe::host {

namespace {

// A metadata file is a few hundred bytes; one far larger is no metadata file.
constexpr off_t kLargestMetadata = off_t{64} * 1024;

using Json = nlohmann::json;

std::string RequiredString(const Json& object, const char* key) {
  const auto value = object.find(key);
  if (value == object.end() || !value->is_string())
    throw std::runtime_error(std::string("\"") + key + "\" is missing or not a string");
  return value->get<std::string>();
}

// A text is a string, or an object of strings by language ("" for the text without language).
std::map<std::string, std::string> Translatable(const Json& object, const char* key) {
  const auto value = object.find(key);
  if (value == object.end()) throw std::runtime_error(std::string("\"") + key + "\" is missing");
  if (value->is_string()) return {{"", value->get<std::string>()}};
  if (!value->is_object())
    throw std::runtime_error(std::string("\"") + key + "\" is neither a string nor texts by language");
  std::map<std::string, std::string> texts;
  for (const auto& [language, text] : value->items()) {
    if (!text.is_string())
      throw std::runtime_error(std::string("\"") + key + "\" has a text that is not a string");
    texts[language] = text.get<std::string>();
  }
  return texts;
}

std::vector<std::string> Names(const Json& object, const char* key) {
  const auto value = object.find(key);
  if (value == object.end()) return {};
  if (!value->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not a list");
  std::vector<std::string> names;
  for (const Json& name : *value) {
    if (!name.is_string())
      throw std::runtime_error(std::string("\"") + key + "\" has an entry that is not a string");
    names.push_back(name.get<std::string>());
  }
  return names;
}

}  // namespace

std::string MetadataPathOf(const std::string& libraryPath) {
  const std::string suffix = ".so";
  if (libraryPath.size() >= suffix.size() &&
      libraryPath.compare(libraryPath.size() - suffix.size(), suffix.size(), suffix) == 0)
    return libraryPath.substr(0, libraryPath.size() - suffix.size()) + ".json";
  return libraryPath + ".json";
}

std::optional<ModuleMetadata> ReadModuleMetadata(const std::string& path, std::string& error) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    error = path + ": no such file";
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    error = path + ": not a regular file";
    return std::nullopt;
  }
  if (status.st_size > kLargestMetadata) {
    error = path + ": " + std::to_string(status.st_size) + " bytes, more than a metadata file has";
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!file.good() && !file.eof()) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  try {
    const Json json = Json::parse(text);
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    ModuleMetadata metadata;
    metadata.id = RequiredString(json, "id");
    metadata.version = RequiredString(json, "version");
    metadata.sdkAbi = RequiredString(json, "sdk_abi");
    metadata.title = Translatable(json, "title");
    metadata.description = Translatable(json, "description");
    metadata.workbenches = Names(json, "workbenches");
    metadata.dependencies = Names(json, "dependencies");
    return metadata;
  } catch (const std::exception& problem) {
    error = path + ": " + problem.what();
    return std::nullopt;
  }
}

std::string InMessageLanguage(const std::map<std::string, std::string>& text) {
  if (const std::string language = ZRKMsgCatalog::MessageLanguage(); !language.empty())
    if (const auto translated = text.find(language); translated != text.end()) return translated->second;
  const auto plain = text.find("");
  return plain == text.end() ? std::string() : plain->second;
}

bool AdmitModule(const char* name, const std::string& libraryPath, std::string& reason) {
  const std::string path = MetadataPathOf(libraryPath);
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return true;
  const std::optional<ModuleMetadata> metadata = ReadModuleMetadata(path, reason);
  if (!metadata) return false;
  if (metadata->id != name) {
    reason = path + " describes module \"" + metadata->id + "\", not \"" + name + "\"";
    return false;
  }
  if (metadata->sdkAbi != ZRKModuleLoader::SdkAbiVersion()) {
    reason = "it was built for SDK ABI " + metadata->sdkAbi + ", and this frame has SDK ABI " +
             ZRKModuleLoader::SdkAbiVersion() + " (" + path + ")";
    return false;
  }
  return true;
}

}  // namespace zrkframe::host
