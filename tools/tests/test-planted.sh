#!/usr/bin/env bash
# CI's formatting and clang-tidy checks on a small tree of their own: each passes a clean file
# and fails, naming the file, on one planted fault.
#   test-planted.sh format|lint
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/host"

clean='#include <string>

std::string Greeting(const std::string& name) { return "hello " + name; }
'
# Expects the check to answer 1 and name the planted file but not the clean one.
expect_planted_named() {
  local status=$1 output=$2
  ((status == 1)) || { echo "the check answered $status on a planted fault:"; echo "$output"; exit 1; }
  grep -q "host/planted.cpp" <<< "$output" || { echo "the check did not name host/planted.cpp:"; echo "$output"; exit 1; }
  if grep -q "host/clean.cpp:" <<< "$output"; then echo "the check named the clean file:"; echo "$output"; exit 1; fi
}

case $1 in
format)
  cp "$root/.clang-format" "$tree/"
  printf '%s' "$clean" > "$tree/host/clean.cpp"
  git -C "$tree" init -q && git -C "$tree" add .
  "$root/tools/check-format.sh" "$tree" || { echo "a clean file fails the formatting check"; exit 1; }
  printf 'int  Twice(int value) {return value*2;}\n' > "$tree/host/planted.cpp"
  git -C "$tree" add host/planted.cpp
  status=0
  output=$("$root/tools/check-format.sh" "$tree" 2>&1) || status=$?
  expect_planted_named "$status" "$output"
  ;;
lint)
  cp "$root/.clang-tidy" "$tree/"
  printf '%s' "$clean" > "$tree/host/clean.cpp"
  # A const local returned: the copy clang-tidy's performance checks name.
  printf '#include <string>\n\nstd::string Copied(const char* text) {\n  const std::string copy = text;\n  return copy;\n}\n' \
    > "$tree/host/planted.cpp"
  mkdir "$tree/build"
  commands() {
    local first=1 file
    printf '['
    for file in "$@"; do
      ((first)) || printf ','
      first=0
      printf '{"directory":"%s","file":"%s/host/%s","command":"c++ -std=c++20 -c %s/host/%s"}' \
        "$tree" "$tree" "$file" "$tree" "$file"
    done
    printf ']\n'
  }
  commands clean.cpp > "$tree/build/compile_commands.json"
  ZRK_LINT_JOBS=1 "$root/tools/lint.sh" build "$tree" > /dev/null 2>&1 || { echo "a clean file fails clang-tidy"; exit 1; }
  commands clean.cpp planted.cpp > "$tree/build/compile_commands.json"
  status=0
  output=$(ZRK_LINT_JOBS=1 "$root/tools/lint.sh" build "$tree" 2>&1) || status=$?
  expect_planted_named "$status" "$output"
  ;;
*)
  echo "usage: test-planted.sh format|lint" >&2
  exit 2
  ;;
esac
echo "the $1 check passes the clean file and fails on the planted one"
