#!/bin/sh
# Usage: CheckExportedSymbols.sh LIBRARY EXPECTED
# Compares the dynamic symbols that LIBRARY defines (demangled) with EXPECTED, one symbol a line;
# '#' starts a comment line, and a line "? symbol" names a symbol that may be missing, as vague-
# linkage code and data are only emitted where the optimiser keeps them. Not the library's own,
# and left out: the sanitizers' runtime support and coverage sections, instances of the standard library's templates
# and the typeinfo of function types that some compilers emit for their checks.
set -eu
library=$1
expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

nm -D --defined-only "$library" | sed -E 's/^[0-9a-fA-F]+ [A-Za-z] //' \
  | grep -Ev '^(__(asan|odr_asan|ubsan|sanitizer|lsan)|__(start|stop)___sancov|_Z(N|NK)?S[tabsiod]|_ZT[IS]F)' \
  | c++filt | LC_ALL=C sort -u >"$work/actual"
grep -Ev '^(#|\?|$)' "$expected" | LC_ALL=C sort -u >"$work/required"
{ cat "$work/required"; sed -n 's/^? //p' "$expected"; } | LC_ALL=C sort -u >"$work/allowed"

LC_ALL=C comm -23 "$work/required" "$work/actual" >"$work/missing"
LC_ALL=C comm -13 "$work/allowed" "$work/actual" >"$work/unexpected"
if [ -s "$work/missing" ] || [ -s "$work/unexpected" ]; then
  echo "$library: the exported symbols differ from $expected" >&2
  sed 's/^/  missing:    /' "$work/missing" >&2
  sed 's/^/  unexpected: /' "$work/unexpected" >&2
  exit 1
fi
