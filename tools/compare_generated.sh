#!/usr/bin/env bash
# Compares what two builds generated: every file under each build's data folder (the
# pictures, the sounds, the credits, whatever a generator writes there), byte for byte.
# Usage: tools/compare_generated.sh BUILD_A BUILD_B
# Prints each file that differs or is in one build only, and exits 1 if there is any.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BUILD_A BUILD_B" >&2; exit 2; }
a="$1/data"
b="$2/data"
for d in "$a" "$b"; do
  [ -d "$d" ] || { echo "compare_generated: no generated data in $d" >&2; exit 2; }
done
count=$(find "$a" -type f | wc -l)
if diff -rq --no-dereference "$a" "$b"; then
  echo "compare_generated: the $count files under $a and $b are the same"
else
  echo "compare_generated: the generated data differs" >&2
  exit 1
fi
