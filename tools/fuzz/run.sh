#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer + ASan + UBSan) in build-fuzz/,
# writes the first corpus from a new game and the packaged tables, and runs each
# target for SECONDS (default 600). Usage: tools/fuzz/run.sh [target ...]
# Findings (crash-*, leak-*, timeout-*) land in build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir="${BUILD_DIR:-build-fuzz}"
seconds="${SECONDS_EACH:-600}"
jobs="${JOBS:-4}"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(json save_check settings import skill_tables)
command -v clang++ >/dev/null || { echo "clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2; exit 2; }
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_FUZZ=ON >/dev/null
cmake --build "$dir" -j "$jobs" --target fuzz_make_seeds $(printf 'fuzz_%s ' "${targets[@]}")
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
"$dir/tools/fuzz/fuzz_make_seeds" "$dir/corpus"
for t in "${targets[@]}"; do
  mkdir -p "$dir/corpus/$t" "$dir/findings/$t"
  echo "== $t: ${seconds} s"
  "$dir/tools/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=1048576 -rss_limit_mb=4096 -timeout=20 \
    -artifact_prefix="$dir/findings/$t/" -print_final_stats=1 "$dir/corpus/$t" 2>&1 | tee "$dir/findings/$t.log" |
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)' || true
done
