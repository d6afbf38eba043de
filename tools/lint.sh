#!/usr/bin/env bash
# clang-tidy, with the checks of .clang-tidy, over every source of ours that a build compiles
# (its compile_commands.json; by default build/default's). Every finding is an error.
#   tools/lint.sh [BUILD_FOLDER [ROOT]]
# ROOT is the tree whose sources are ours, with its .clang-tidy (default: this one); a relative
# BUILD_FOLDER is found in it. ZRK_LINT_JOBS sets how many run at once (default: every core).
set -euo pipefail
cd "${2:-$(dirname "$0")/..}"
build=${1:-build/default}
if [[ ! -f $build/compile_commands.json ]]; then
  echo "lint: no $build/compile_commands.json; configure first (cmake --preset default)" >&2
  exit 2
fi
# clang-tidy reads the compiler's commands with clang's driver, which refuses GCC's own flags.
commands=$(mktemp -d)
trap 'rm -rf "$commands"' EXIT
sed -e 's/ -fno-gnu-unique//g' "$build/compile_commands.json" >"$commands/compile_commands.json"
# Our sources only: not the build's generated files, not the peers' code.
run-clang-tidy-14 -p "$commands" -j "${ZRK_LINT_JOBS:-$(nproc)}" -quiet \
  "^$PWD/(platform|ZRKTPSBrowserUIBase|host|support|bench|examples)/"
