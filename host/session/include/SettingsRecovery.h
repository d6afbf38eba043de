// The copies of a repository's file kept aside (ZRKKeptAsideCopies.h): listed with what they
// hold against the repository's state, and restored as a new state of the repository.
#pragma once

#include "SettingsChanges.h"

#include "ZRKKeptAsideCopies.h"

#include <string>
#include <vector>

namespace zrkframe::host {

class HostSession;

struct RepositoryCopies {
  RepositoryName name;
  std::vector<ZRKKeptAsideCopy> copies;
};

// The repositories of the catalog (or those named name) that have copies kept aside.
std::vector<RepositoryCopies> ListKeptAside(HostSession& session,
                                            const std::optional<std::string>& name = {});

struct CopyDifference {
  RepositoryName name;
  ZRKKeptAsideCopy copy;
  ZRKKeptAsideContents contents;
  // What a restore would change: from the repository's state to the copy's keys.
  std::vector<KeyChange> changes;
};

// The copy labelled label (as listed: 1 for .corrupt-1, "r1" for .replaced-1) of the repository name.
// Throws SessionError for a repository without such a copy, or a copy that cannot be read.
CopyDifference CompareKeptAside(HostSession& session, const std::string& name, const std::string& label);

// "2026-12-31 18:04:38 UTC": when a copy was last modified, as hosts show it.
std::string ModifiedText(const ZRKKeptAsideCopy& copy);

// "3" for .corrupt-3, "r2" for .replaced-2: how a user names a copy.
std::string CopyLabel(const ZRKKeptAsideCopy& copy);

}  // namespace zrkframe::host
