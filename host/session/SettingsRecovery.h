// The copies of a repository's file kept aside (ZRKKeptAsideCopies.h): listed with what they
// hold against the repository's state, and restored as a new state of the repository.
#pragma once

#include "SettingsChanges.h"

#include "ZRKKeptAsideCopies.h"

#include <ostream>
#include <string>
#include <vector>

namespace zrkframe::host {

class HostSession;

struct RepositoryCopies {
  RepositoryName name;
  std::vector<ZRKKeptAsideCopy> copies;
};

// The repositories of the catalog (or those named name) that have copies kept aside.
std::vector<RepositoryCopies> ListKeptAside(HostSession& session, const std::optional<std::string>& name = {});

struct CopyDifference {
  RepositoryName name;
  ZRKKeptAsideCopy copy;
  ZRKKeptAsideContents contents;
  // What a restore would change: from the repository's state to the copy's keys.
  std::vector<KeyChange> changes;
};

// Copy number (as listed, 1 for .corrupt-1; "r1" for .replaced-1) of the repository name.
// Throws ConsoleError for a repository without such a copy, or a copy that cannot be read.
CopyDifference CompareKeptAside(HostSession& session, const std::string& name, const std::string& copy);

struct RestoreOutcome {
  CopyDifference restored;
  std::string keptAside;  // where the replaced state went
};

// Throws ConsoleError when nothing could be restored; a failed save is one too, after the
// state was kept aside and changed in memory.
RestoreOutcome RestoreKeptAside(HostSession& session, const std::string& name, const std::string& copy);
// RestoreKeptAside reported: where the replaced state went, the lines of the copy left out, and
// what changed as a click's report says it (values, saves, bound headers).
void RestoreReporting(HostSession& session, const std::string& name, const std::string& copy, std::ostream& out);

// "3" for .corrupt-3, "r2" for .replaced-2: how a user names a copy.
std::string CopyLabel(const ZRKKeptAsideCopy& copy);

}  // namespace zrkframe::host
