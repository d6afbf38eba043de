#!/usr/bin/env bash
# Fails when code includes a header of a layer above it, as the rules beside this script say:
# one line "FILE:LINE: includes HEADER of FOLDER, which FOLDER may not include" per fault.
# Usage: check.sh [ROOT] (default: the repository this script is in)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${1:-$(cd "$here/../.." && pwd)}
rules=$here/rules
cd "$root"

# Every header the checked folders hold, by its name and by its path below platform/frame/src,
# with the folder it belongs to.
declare -A folderOf
while IFS= read -r header; do
  folderOf[${header##*/}]=${header%/*}
  case $header in platform/frame/src/*) folderOf[${header#platform/frame/src/}]=${header%/*} ;; esac
done < <(find host platform/frame/src -name '*.h' | sort)
while IFS= read -r header; do
  name=${header##*/}
  source=$(find platform/frame/src -name "${name%.h}.cpp" | head -n 1)
  [[ -n $source ]] && folderOf[$name]=${source%/*}
done < <(find platform/frame/include -name '*.h' | sort)

declare -a denied allowed
while read -r kind first rest; do
  case $kind in
    deny) for forbidden in $rest; do denied+=("$first $forbidden"); done ;;
    allow) allowed+=("$first $rest") ;;
  esac
done < <(grep -v '^\s*\(#\|$\)' "$rules")

under() { [[ $1 == "$2" || $1 == "$2"/* ]]; }

faults=0
for rule in "${denied[@]}"; do
  read -r layer forbidden <<< "$rule"
  [[ -d $layer ]] || { echo "rules: no folder $layer"; exit 2; }
  while IFS= read -r file; do
    exempt=
    for exception in "${allowed[@]}"; do
      read -r allowedFile allowedFolder <<< "$exception"
      [[ $file == "$allowedFile" && $forbidden == "$allowedFolder" ]] && exempt=1
    done
    [[ -n $exempt ]] && continue
    while IFS=: read -r line header; do
      folder=${folderOf[$header]:-}
      if [[ -n $folder ]] && under "$folder" "$forbidden"; then
        echo "$file:$line: includes $header of $folder, which $layer may not include"
        faults=$((faults + 1))
      fi
    done < <(awk -F'"' '/^[[:space:]]*#[[:space:]]*include[[:space:]]*"/ { print FNR ":" $2 }' "$file")
  done < <(find "$layer" -name '*.h' -o -name '*.cpp' | sort)
done
((faults == 0)) || { echo "$faults includes go against the layers in $rules"; exit 1; }
echo "the include layers hold"
