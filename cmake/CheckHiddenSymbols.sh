#!/bin/sh
# Usage: CheckHiddenSymbols.sh LIBRARY NAMESPACE EXPORTED
# Fails when LIBRARY's dynamic symbol table holds anything of its internal NAMESPACE, or lacks
# EXPORTED, a symbol its export macro marks (so that a library read wrongly cannot pass).
set -eu
library=$1
namespace=$2
exported=$3

symbols=$(nm -D --defined-only "$library" | sed -E 's/^[0-9a-fA-F]+ [A-Za-z] //' | c++filt)
leaked=$(printf '%s\n' "$symbols" | grep -E "(^|[^A-Za-z0-9_])$namespace::" || true)
if [ -n "$leaked" ]; then
  echo "$library exports symbols of $namespace::, which its export macro does not mark:" >&2
  printf '%s\n' "$leaked" | sed 's/^/  /' >&2
  exit 1
fi
if ! printf '%s\n' "$symbols" | grep -Fq "$exported"; then
  echo "$library does not export $exported" >&2
  exit 1
fi
echo "$library: $(printf '%s\n' "$symbols" | wc -l) exported symbols, none of $namespace::"
