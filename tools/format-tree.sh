#!/usr/bin/env bash
# Formats every tracked C++ source and header in place with the repository's .clang-format.
# Meant to be run once over the whole tree, in a commit of its own; afterwards CI keeps it so
# (tools/check-format.sh) and an editor's clang-format integration does the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format-14}
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -n 50 -P "$(nproc)" "$clang_format" -i
