#!/usr/bin/env bash
# The include-layer check on a copy of the tree: it passes as the tree stands, and fails, naming
# each, when a session header includes the console's and a repository source includes the frame's
# own state.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/platform"
cp -r "$root/host" "$copy/host"
cp -r "$root/platform/frame" "$copy/platform/frame"
rm -rf "$copy/platform/frame/tests"

"$here/check.sh" "$copy" > /dev/null || { echo "the tree as it stands fails the check"; exit 1; }

printf '#include "Console.h"\n' >> "$copy/host/session/include/Effect.h"
printf '#include "frame/FrameImpl.h"\n' >> "$copy/platform/frame/src/settings/RepositoryCore.cpp"
status=0
output=$("$here/check.sh" "$copy") || status=$?
expected=("host/session/include/Effect.h:" "includes Console.h of host/console/include, which host/session may not include"
          "platform/frame/src/settings/RepositoryCore.cpp:"
          "includes frame/FrameImpl.h of platform/frame/src/frame, which platform/frame/src/settings may not include")
((status == 1)) || { echo "the check answered $status for planted upward includes:"; echo "$output"; exit 1; }
for part in "${expected[@]}"; do
  grep -qF -- "$part" <<< "$output" || { echo "the check did not say '$part':"; echo "$output"; exit 1; }
done
echo "the check fails on each planted upward include"
