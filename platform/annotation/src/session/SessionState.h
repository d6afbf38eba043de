// The process-wide state behind ZRKAnnotationSession, as the services read and change it.
#pragma once

#include "ZRKAnnotationSession.h"
#include "ZRKMathTransformation.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zrkannotation {

// What is kept of calls made over and over: a long session makes them without end, and the record
// must not grow with it. Past twice kKept entries the older half goes at once, so that keeping
// the last calls costs no more per call than a plain append.
template <class Entry>
struct BoundedRecord {
  static constexpr std::size_t kKept = 256;
  std::vector<Entry> entries;
  // Every entry added since the last Clear, the dropped ones included.
  long long added = 0;

  void Add(Entry entry) {
    if (entries.size() == 2 * kKept) entries.erase(entries.begin(), entries.begin() + kKept);
    entries.push_back(std::move(entry));
    ++added;
  }
  void Clear() {
    entries.clear();
    added = 0;
  }
};

// The clipping plane that every clipping-plane services object works on. The set and capture
// are identities only: the services never hold a reference on them nor reach through them, so
// they may outlive what they name without harm.
struct ClippingPlaneState {
  bool on = false;
  ZRKIGWMSet* set = nullptr;
  ZRKIGWMCapture* capture = nullptr;
  std::optional<ZRKMathTransformation> transformation;
  unsigned char captureClippingState = 0;
  int displayUpdates = 0;
  bool setStateFails = false;
  bool applyToPathFails = false;
  BoundedRecord<ZRKClippingPlaneCall> calls;
};

struct SessionState {
  bool navAddinMode = false;
  bool reviewMode = false;
  bool refinementDevActive = false;
  int refinementDevQueries = 0;
  BoundedRecord<std::string> modeQueries;
  std::set<int> unavailableComponents;
  std::set<int> componentsFailingFilled;
  bool stateManagerAvailable = true;
  unsigned int headerMode = 0;
  ClippingPlaneState clipping;
  int putHeadersAvailableCalls = 0;
  int putHeadersUnavailableCalls = 0;
};

SessionState& Session();

// Counts the navigation add-in commands alive. Kept apart from SessionState because a reset
// must not make it lie about objects that still exist.
int& LiveNavAddinCommandCount();

}  // namespace zrkannotation
