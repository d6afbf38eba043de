#!/bin/sh
# Usage: CheckExportedSymbols.sh LIBRARY EXPECTED
# Compares the dynamic symbols that LIBRARY defines (demangled) with EXPECTED, one symbol a line;
# '#' starts a comment line. What the sanitizers' runtime support adds is not the library's own.
set -eu
library=$1
expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

nm -D --defined-only -C "$library" | sed -E 's/^[0-9a-fA-F]+ [A-Za-z] //' \
  | grep -Ev '^(__asan|__odr_asan|__ubsan|__sanitizer|__lsan)' | LC_ALL=C sort -u >"$work/actual"
grep -Ev '^(#|$)' "$expected" | LC_ALL=C sort -u >"$work/expected"

if ! diff -u "$work/expected" "$work/actual"; then
  echo "$library: the exported symbols differ from $expected ('-' missing, '+' unexpected)" >&2
  exit 1
fi
