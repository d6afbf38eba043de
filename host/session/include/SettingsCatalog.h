// Every setting a user may look at: each settings and preference repository that the folder
// holds, that the host knows of or that a header is bound to; each key stored in it or read by a
// bound header; the headers bound to the key and the default they show when nothing is stored;
// and whether the key differs from that default.
#pragma once

#include "KnownRepositories.h"

#include <optional>
#include <string>
#include <vector>

class ZRKCommandHeader;

namespace zrkframe::host {

class HostSession;

struct BoundHeaderEntry {
  ZRKCommandHeader* header;  // listed, borrowed
  int defaultValue = 0;
  bool followsChanges = true;
  bool perWorkbench = false;
};

struct SettingEntry {
  std::string key;
  std::optional<std::vector<int>> stored;  // nullopt: nothing stored
  std::vector<BoundHeaderEntry> headers;
  // What a reset stores so that the bound headers show what they show after a restart: their
  // default, when they agree on whether it is checked; nullopt (the key removed) when no header
  // declares one or they disagree.
  std::optional<int> defaultValue;
  bool defaultsDisagree = false;

  // What a restart would show differs from the default: a stored value other than the default,
  // or one that no bound header declares a default for.
  bool Changed() const;
  // What a reset leaves the key holding.
  std::optional<std::vector<int>> ResetValue() const;
};

struct RepositoryEntry {
  RepositoryName name;
  std::string filePath;
  bool opened = false;             // false: the frame could not open it
  std::vector<SettingEntry> keys;  // in key order
};

// Every repository, settings first, each kind by name; with only, the repositories of that name
// (of either kind). Each repository listed becomes known to the session.
std::vector<RepositoryEntry> CatalogSettings(HostSession& session,
                                             const std::optional<std::string>& only = {});

// The repositories of catalog whose keys or bound headers mention text (ignoring case), with
// only the keys that do.
std::vector<RepositoryEntry> FindSettings(const std::vector<RepositoryEntry>& catalog,
                                          const std::string& text);

}  // namespace zrkframe::host
