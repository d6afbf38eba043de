#include "objects/LoadedCode.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace zrkframe {

namespace {

std::string_view BaseName(const char* path) {
  std::string_view text(path ? path : "");
  const std::size_t slash = text.rfind('/');
  return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

// The dynamic linker relocates the address entries of a library's dynamic section in place on
// most systems but not on all; an entry below the load address is still relative to it.
const char* StringTable(const link_map* object) {
  for (const ElfW(Dyn)* entry = object->l_ld; entry && entry->d_tag != DT_NULL; ++entry) {
    if (entry->d_tag != DT_STRTAB) continue;
    const ElfW(Addr) address = entry->d_un.d_ptr;
    return reinterpret_cast<const char*>(address < object->l_addr ? object->l_addr + address : address);
  }
  return nullptr;
}

// The name by which others list the object among the libraries they need.
std::string_view NeededName(const link_map* object) {
  if (const char* strings = StringTable(object))
    for (const ElfW(Dyn)* entry = object->l_ld; entry && entry->d_tag != DT_NULL; ++entry)
      if (entry->d_tag == DT_SONAME) return strings + entry->d_un.d_val;
  return BaseName(object->l_name);
}

}  // namespace

const link_map* ObjectHolding(const void* address) {
  if (!address) return nullptr;
#ifdef DLFO_STRUCT_HAS_EH_DBASE
  // A search of the mapped address ranges. dladdr would also walk the whole symbol table of the
  // object for the nearest symbol, on every dictionary entry a module makes while it loads.
  dl_find_object found;
  if (_dl_find_object(const_cast<void*>(address), &found) != 0) return nullptr;
  return found.dlfo_link_map;
#else
  Dl_info info;
  link_map* object = nullptr;
  if (!dladdr1(address, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP)) return nullptr;
  return object;
#endif
}

const link_map* ObjectOfHandle(void* handle) {
  link_map* object = nullptr;
  if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &object) != 0) return nullptr;
  return object;
}

std::vector<const link_map*> MappedObjects() {
  std::vector<const link_map*> objects;
  // The dynamic linker's list runs through every object; the frame's own is one of them.
  const link_map* first = ObjectHolding(reinterpret_cast<const void*>(&MappedObjects));
  if (!first) return objects;
  while (first->l_prev) first = first->l_prev;
  for (const link_map* object = first; object; object = object->l_next) objects.push_back(object);
  return objects;
}

std::string DescribeObject(const link_map* object) {
  if (!object) return "an unknown object";
  const std::string_view name = BaseName(object->l_name);
  return name.empty() ? std::string("the program") : std::string(name);
}

std::string ModuleNameOfObject(const link_map* object) {
  if (!object) return {};
  const std::string_view file = BaseName(object->l_name);
  // libNAME.so, or a versioned file of it (libNAME.so.1, libNAME.so.1.2.3).
  constexpr std::string_view prefix = "lib";
  constexpr std::string_view suffix = ".so";
  const std::size_t end = file.rfind(suffix);
  if (file.substr(0, prefix.size()) != prefix || end == std::string_view::npos || end <= prefix.size())
    return {};
  const std::string_view version = file.substr(end + suffix.size());
  if (!version.empty() &&
      (version[0] != '.' || version.find_first_not_of(".0123456789") != std::string_view::npos))
    return {};
  const std::string name(file.substr(prefix.size(), end - prefix.size()));
  return IsValidModuleName(name) ? name : std::string();
}

bool Needs(const link_map* object, const link_map* needed) {
  if (!object || !needed || object == needed) return false;
  const std::string_view name = NeededName(needed);
  const char* strings = StringTable(object);
  if (!strings || name.empty()) return false;
  for (const ElfW(Dyn)* entry = object->l_ld; entry && entry->d_tag != DT_NULL; ++entry)
    if (entry->d_tag == DT_NEEDED && name == strings + entry->d_un.d_val) return true;
  return false;
}

bool IsValidModuleName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
  });
}

}  // namespace zrkframe
