#!/usr/bin/env bash
# Fails, naming each, when a C++ source of the tree, or a public header of a library's include/,
# is named by no CMakeLists.txt of its folder or a folder above: the build lists its files, so a
# file added without a line there would silently not be built or not be installed.
#   CheckSourcesListed.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"

status=0
while IFS= read -r -d '' file; do
  file=${file#./}
  folder=$(dirname "$file")
  listed=false
  while :; do
    if [[ -f $folder/CMakeLists.txt ]]; then
      relative=${file#"$folder"/}
      [[ $folder == . ]] && relative=$file
      pattern=$(printf '%s' "$relative" | sed 's/[].[*^$()+?{}|\]/\\&/g')
      if grep -qE "(^|[[:space:](\"])$pattern([[:space:])\"]|$)" "$folder/CMakeLists.txt"; then
        listed=true
        break
      fi
    fi
    [[ $folder == . ]] && break
    folder=$(dirname "$folder")
  done
  if ! $listed; then
    echo "not in the build: $file (name it in the CMakeLists.txt of its target)"
    status=1
  fi
done < <(find . \( -path ./build -o -path './.*' \) -prune -o -type f \
  \( -name '*.cpp' -o -path './platform/*/include/*.h' -o -path './ZRKTPSBrowserUIBase/include/*.h' \) -print0)
exit $status
