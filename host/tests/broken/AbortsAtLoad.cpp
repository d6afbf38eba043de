// A module whose static initialiser ends the process: only a host that never runs its code
// (listing it from its metadata) or runs it apart survives it.
#include <cstdlib>

namespace {

struct AbortingRegistration {
  AbortingRegistration() { std::abort(); }
};

const AbortingRegistration registration;

}  // namespace
