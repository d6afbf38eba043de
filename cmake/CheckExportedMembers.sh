#!/bin/sh
# Usage: CheckExportedMembers.sh CLANGXX LIBRARY HEADER_DIR [INCLUDE_DIR ...]
# Every member that a subclass or a caller of one of LIBRARY's exported classes may name (public
# and protected functions, constructors, destructors and static data declared in HEADER_DIR and
# defined out of line) must be in LIBRARY's dynamic symbol table: one that the export macro of the
# class is overridden for is a link error in every module that uses it. The members are read from
# the compiler's own syntax tree, so that no declaration form escapes a pattern.
set -eu
clangxx=$1
library=$2
headers=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

includes="-I$headers"
for directory in "$@"; do includes="$includes -I$directory"; done
for header in "$headers"/*.h; do printf '#include "%s"\n' "$(basename "$header")"; done >"$work/all.cpp"

# Only the declarations of the project's own names, each its own JSON document.
# shellcheck disable=SC2086
"$clangxx" -std=c++20 $includes -fsyntax-only -Xclang -ast-dump=json -Xclang -ast-dump-filter -Xclang ZRK \
  "$work/all.cpp" >"$work/ast.json"

# A class is exported when it carries a visibility attribute of its own and is declared in
# HEADER_DIR; its members' access follows the access specifiers in order, private first.
jq -r --arg headers "$headers/" '
  select(.kind == "CXXRecordDecl" and .completeDefinition == true and (.tagUsed == "class" or .tagUsed == "struct"))
  | select(([.inner[]? | select(.kind == "VisibilityAttr")] | length) > 0)
  | select((.loc.file // .loc.expansionLoc.file // "") | startswith($headers))
  | .name as $class
  | reduce .inner[] as $member ({access: (if .tagUsed == "struct" then "public" else "private" end), out: []};
      if $member.kind == "AccessSpecDecl" then .access = $member.access
      elif (.access != "private")
           and ($member.kind | IN("CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl", "VarDecl"))
           and ($member.isImplicit | not) and ($member.inline | not) and ($member.pure | not)
           and ($member.explicitlyDefaulted == null) and ($member.explicitlyDeleted | not)
           and ([$member.inner[]? | select(.kind == "CompoundStmt")] | length) == 0
      then .out += ["\($member.mangledName) \($class)::\($member.name) (\(.access))"]
      else . end)
  | .out[]' "$work/ast.json" | LC_ALL=C sort -u >"$work/members"

nm -D --defined-only "$library" | sed -E 's/^[0-9a-fA-F]+ [A-Za-z] //' | LC_ALL=C sort -u >"$work/symbols"

if [ ! -s "$work/members" ]; then
  echo "$library: no exported class found in $headers" >&2
  exit 1
fi
missing=$(cut -d' ' -f1 "$work/members" | LC_ALL=C comm -23 - "$work/symbols")
if [ -n "$missing" ]; then
  echo "$library: members of exported classes that a subclass or caller may use are not exported:" >&2
  for symbol in $missing; do grep "^$symbol " "$work/members" | cut -d' ' -f2- | sed 's/^/  /' >&2; done
  exit 1
fi
echo "$library: all $(wc -l <"$work/members") public and protected members of its exported classes are exported"
