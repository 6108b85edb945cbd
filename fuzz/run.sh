#!/usr/bin/env bash
# Runs fuzz targets one after another, each for a bounded time, from its seed corpus
# (fuzz/corpus/NAME) and the corpus it grew on earlier runs (BUILD/corpus/NAME). A crashing input is
# kept in BUILD/artifacts/NAME/ and its report shown; the exit status is 1 when any target found one.
#
#   fuzz/run.sh BUILD_DIR SECONDS NAME...     (NAME: vertex_file, line_readers, geometry, canvas, convexity)
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1 seconds=$2
shift 2

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for name in "$@"; do
  corpus=$build/corpus/$name artifacts=$build/artifacts/$name log=$build/fuzz-$name.log
  mkdir -p "$corpus" "$artifacts"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/")
  [ -f "fuzz/dict/$name.dict" ] && options+=(-dict="fuzz/dict/$name.dict")
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  echo "== fuzz_$name, $seconds s (log: $log)"
  if "$build/fuzz/fuzz_$name" "${options[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$log" | tr '\n' ' '
    echo "corpus: $(find "$corpus" -type f | wc -l) inputs"
  else
    status=1
    echo "FINDING in fuzz_$name:"
    grep -E -A40 'ERROR|property broken|runtime error' "$log" | head -60
    ls -l "$artifacts"
  fi
done
exit $status
