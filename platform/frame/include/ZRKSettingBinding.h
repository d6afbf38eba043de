// Which stored value a header shows. A header whose state mirrors a value of a settings or
// preference repository declares that binding to the frame once it is bound
// (ZRKCommandHeader::DeclareSettingBinding), so that a host can list, beside every key, the
// headers bound to it and the default each of them shows when nothing is stored, and reset a key
// to what a bound header shows after a restart. The binding lives as long as the header.
#pragma once

#include "ZRKFrameExport.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZRKCommandHeader;

namespace zrkframe {
class BindingIndex;
}

// One header's binding, as the header declared it.
struct ZRK_FRAME_API ZRKSettingBinding {
  // The repository's name.
  std::string repository;
  // A preference repository, else a settings repository.
  bool preferences = false;
  // The key as the header names it; with perWorkbench, followed by "_" and the name of the
  // current workbench, taken anew at each use.
  std::string key;
  // The header reads KEY_WORKBENCH, the key of the current workbench.
  bool perWorkbench = false;
  // What the header shows when the key holds nothing, as it reads it at construction.
  int defaultValue = 0;
  // The header reads the key again at every modification of the repository; false: only once,
  // at construction.
  bool followsChanges = true;

  // The key the header reads now; nullopt for a per-workbench key while there is no workbench.
  std::optional<std::string> EffectiveKey() const;
  // Whether the header reads storedKey in some workbench: a per-workbench binding reads its own
  // key of each one.
  bool Covers(const std::string& storedKey) const;
};

// A listed header with its binding.
struct ZRKBoundHeader {
  // Listed, borrowed.
  ZRKCommandHeader* header;
  // The header's own.
  const ZRKSettingBinding* binding;
};

// The bindings of the listed headers to one repository, kept by the header list as headers
// declare them and go: a host lists many keys with their headers in one pass, looking none up.
class ZRK_FRAME_API ZRKRepositoryBindings {
 public:
  // Keys with the headers bound to each, in key order, the order of a repository's own keys.
  using ByKey = std::map<std::string, std::vector<ZRKBoundHeader>, std::less<>>;
  // The keys that headers are bound to (not per workbench), each with its headers in the order
  // they declared it: a host lists them beside a repository's own keys in one pass.
  const ByKey& Keys() const { return plain_; }
  // The headers bound to key (not per workbench), in the order they declared it; null when none.
  const std::vector<ZRKBoundHeader>* BoundTo(std::string_view key) const;
  // How many keys Keys gives.
  std::size_t KeyCount() const { return plain_.size(); }
  // The per-workbench bindings, in the order they were declared.
  const std::vector<ZRKBoundHeader>& PerWorkbench() const { return perWorkbench_; }

 private:
  friend class zrkframe::BindingIndex;
  ByKey plain_;
  std::vector<ZRKBoundHeader> perWorkbench_;
};

// A repository that listed headers are bound to.
struct ZRKBoundRepository {
  // The repository's name.
  std::string name;
  // A preference repository, else a settings repository.
  bool preferences = false;
};

// The query over the bindings of the current frame's headers.
class ZRK_FRAME_API ZRKSettingBindings {
 public:
  // The listed headers of the current frame that declared a binding, in the order they were
  // constructed.
  static std::vector<ZRKBoundHeader> List();
  // The repositories the listed headers are bound to, settings first, each kind by name.
  static std::vector<ZRKBoundRepository> Repositories();
  // The bindings to one repository; null when no listed header is bound to it. Valid until a
  // header declares a binding or goes.
  static const ZRKRepositoryBindings* Of(bool preferences, std::string_view repository);
};
