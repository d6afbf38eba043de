// Which stored value a header shows. A header whose state mirrors a value of a settings or
// preference repository declares that binding to the frame once it is bound
// (ZRKCommandHeader::DeclareSettingBinding), so that a host can list, beside every key, the
// headers bound to it and the default each of them shows when nothing is stored, and reset a key
// to what a bound header shows after a restart. The binding lives as long as the header.
#pragma once

#include "ZRKFrameExport.h"

#include <optional>
#include <string>
#include <vector>

class ZRKCommandHeader;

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

// The query over the bindings of the current frame's headers.
class ZRK_FRAME_API ZRKSettingBindings {
 public:
  // The listed headers of the current frame that declared a binding, in the order they were
  // constructed.
  static std::vector<ZRKBoundHeader> List();
};
