/*
 * Works out the changes that turn one list of settings into another: a key without a value is a
 * removal, and a key equal in both yields nothing.
 */
#include "ZRKSettingChange.h"

std::vector<ZRKSettingChange> ZRKSettingChangesBetween(const ZRKSettingEntries& from,
                                                       const ZRKSettingEntries& to) {
  std::vector<ZRKSettingChange> changes;
  auto old = from.begin();
  auto now = to.begin();
  // A merge of two sorted lists: each key is looked at once.
  while (old != from.end() || now != to.end()) {
    // Both lists must be in key order. From a=1, b=2 to b=3, c=4 this gives the removal of a, then
    // b=3, then c=4.
    if (now == to.end() || (old != from.end() && old->first < now->first)) {
      changes.push_back({old->first, std::nullopt});
      ++old;
    } else if (old == from.end() || now->first < old->first) {
      changes.push_back({now->first, now->second});
      ++now;
    } else {
      if (old->second != now->second) changes.push_back({now->first, now->second});
      ++old;
      ++now;
    }
  }
  return changes;
}
