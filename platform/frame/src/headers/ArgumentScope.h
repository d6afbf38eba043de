// What ZRKAfrGetArguments answers: the arguments of the header whose StartCommand is creating
// its command. Scopes nest, so a command that starts another header's command while it is
// being created gets its own arguments back when the inner start returns.
#pragma once

class ZRKAfrCommandHeaderArgs;

namespace zrkframe {

class ArgumentScope {
 public:
  // Borrows arguments for the life of the scope.
  explicit ArgumentScope(ZRKAfrCommandHeaderArgs* arguments);
  ArgumentScope(const ArgumentScope&) = delete;
  ArgumentScope& operator=(const ArgumentScope&) = delete;
  ~ArgumentScope();
};

}  // namespace zrkframe
