#!/usr/bin/env bash
# Runs each ```sh block of a document and compares what it writes with the ```json block that
# follows it: the examples of the docs run as written.
# Usage: RunDocExamples.sh DOCUMENT FOLDER_OF_ZRKFRAME
set -euo pipefail
document=$1
export PATH="$2:$PATH"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v work="$work" '
  /^```sh$/ { file = work "/example" ++n ".sh"; next }
  /^```json$/ { file = work "/example" n ".expected"; next }
  /^```$/ { file = ""; next }
  file != "" { print > file }
' "$document"

examples=0
for example in "$work"/example*.sh; do
  expected=${example%.sh}.expected
  [[ -f $expected ]] || { echo "no output given after $(basename "$example")"; exit 1; }
  # An example may show a failing command: what it writes is compared, not its status.
  actual=$(cd "$work" && bash "$example") || true
  if [[ $actual != "$(cat "$expected")" ]]; then
    echo "example $(basename "$example") of $document writes:"
    echo "$actual"
    echo "and the document says:"
    cat "$expected"
    exit 1
  fi
  examples=$((examples + 1))
done
((examples > 0)) || { echo "no example in $document"; exit 1; }
echo "$examples examples of $document run as written"
