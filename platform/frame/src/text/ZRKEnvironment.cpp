#include "ZRKEnvironment.h"

#include <atomic>
#include <cstdlib>

namespace {

constexpr int kNoOverride = -1;
std::atomic<int> stageOverride{kNoOverride};

// Unset, empty or a number equal to zero means off; any other value means on.
int StageFromEnvironment() {
  const char* value = std::getenv("ZRK_DEVELOPMENT_STAGE");
  if (!value || !*value) return 0;
  char* end = nullptr;
  long number = std::strtol(value, &end, 10);
  if (end != value && *end == '\0') return number != 0 ? 1 : 0;
  return 1;
}

}  // namespace

const char* ZRKGetEnv(const char* name) {
  if (!name) return nullptr;
  return std::getenv(name);
}

int ZRKDevelopmentStage(int /*reserved*/) {
  int stage = stageOverride.load();
  if (stage != kNoOverride) return stage;
  return StageFromEnvironment();
}

void ZRKSetDevelopmentStage(int stage) {
  stageOverride.store(stage == kNoOverride ? kNoOverride : (stage != 0 ? 1 : 0));
}
