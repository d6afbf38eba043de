// A module whose static initialiser throws: loading it in the host's own process would end it.
#include <stdexcept>

namespace {

struct ThrowingRegistration {
  ThrowingRegistration() { throw std::runtime_error("the module's registration cannot be made"); }
};

const ThrowingRegistration registration;

}  // namespace
