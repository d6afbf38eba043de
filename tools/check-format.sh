#!/usr/bin/env bash
# Fails, naming each place, when a tracked C++ source or header differs from what .clang-format
# makes of it. tools/format-tree.sh applies the format.
#   tools/check-format.sh [ROOT]   (ROOT: a git work tree with its .clang-format; default this one)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
clang_format=${CLANG_FORMAT:-clang-format-14}
if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r -n 50 -P "$(nproc)" "$clang_format" --dry-run --Werror; then
  echo "check-format: the places above differ from .clang-format; run tools/format-tree.sh" >&2
  exit 1
fi
