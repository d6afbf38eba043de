// The process-wide state behind ZRKAnnotationSession, as the services read and change it.
#pragma once

#include "ZRKAnnotationSession.h"
#include "ZRKMathTransformation.h"

#include <optional>
#include <string>
#include <set>
#include <vector>

namespace zrkannotation {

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
  std::vector<ZRKClippingPlaneCall> calls;
};

struct SessionState {
  bool navAddinMode = false;
  bool reviewMode = false;
  bool refinementDevActive = false;
  int refinementDevQueries = 0;
  std::vector<std::string> modeQueries;
  std::set<int> unavailableComponents;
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
