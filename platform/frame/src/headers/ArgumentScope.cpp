/*
 * Keeps a stack of borrowed argument pointers, of which ZRKAfrGetArguments answers the top. A
 * scope's destructor pops whatever is on top, so scopes must end in the reverse order of their
 * opening.
 */
#include "headers/ArgumentScope.h"

#include "ZRKAfrCommandHeaderArgs.h"

#include <vector>

namespace {

std::vector<ZRKAfrCommandHeaderArgs*>& OpenScopes() {
  static std::vector<ZRKAfrCommandHeaderArgs*> scopes;
  return scopes;
}

}  // namespace

namespace zrkframe {

ArgumentScope::ArgumentScope(ZRKAfrCommandHeaderArgs* arguments) { OpenScopes().push_back(arguments); }

ArgumentScope::~ArgumentScope() { OpenScopes().pop_back(); }

}  // namespace zrkframe

ZRKAfrCommandHeaderArgs* ZRKAfrGetArguments() {
  const auto& scopes = OpenScopes();
  return scopes.empty() ? nullptr : scopes.back();
}
