#!/usr/bin/env bash
# Times `plochar-cli area` and `plochar-cli perimeter` on the 1,000,000-vertex benchmark file beside
# a Python script (numpy + shapely) that computes the same polygon's area and length, and beside a
# plain `cat` of the file: medians of RUNS runs each, in one table. Uses hyperfine when it is
# installed (TIMER=loop asks for the loop anyway), otherwise a timing loop. Installs python3-numpy and python3-shapely with apt when they
# are missing (as root, or through sudo).
#
#   scripts/compare-cli.sh                 RUNS=7, build in build-bench (Release, -O2)
#   RUNS=15 BENCH_DIR=/tmp/b scripts/compare-cli.sh
#   PERF_STAT=1 scripts/compare-cli.sh     also `perf stat` of the two plochar-cli commands: CPU time,
#                                          page faults, context switches (where perf is installed)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-7}
build=${BENCH_DIR:-build-bench}
python=/usr/bin/python3   # Debian's, where python3-numpy and python3-shapely install
file=$build/inputs/random-1000000.txt
cli=$build/src/cli/plochar-cli

bash scripts/install-missing.sh python3-numpy python3-shapely

# The same Release build as `make bench`.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DPLOCHAR_BUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build" --target plochar-cli -j "$(nproc)" >/dev/null
[ -f "$file" ] || python3 scripts/make-bench-inputs.py "$build/inputs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The polygon plochar-cli measures: shifted out of the negatives, ordered in the four groups around
# the box centre (ties in file order), then shapely's area and length of that outline.
cat >"$work/shapely_area.py" <<'EOF'
import sys
import numpy as np
from shapely.geometry import Polygon

data = open(sys.argv[1], "rb").read().translate(bytes.maketrans(b"[;]\r\n", b"     "))
xy = np.fromstring(data.decode("ascii"), dtype=np.int64, sep=" ").reshape(-1, 2)
x, y = xy[:, 0], xy[:, 1]
x = x - min(x.min(), 0)
y = y - min(y.min(), 0)


def centre(v):
    lo, hi = v.min(), max(v.max(), 0)
    return (hi - lo) // 2 + lo


right, up = x > centre(x), y > centre(y)
group = np.select([right & ~up, right & up, ~right & up], [0, 1, 2], 3)
first = np.where((group == 0) | (group == 3), x, -x)
second = np.where(group <= 1, y, -y)
order = np.lexsort((np.arange(len(x)), second, first, group))
polygon = Polygon(np.column_stack((x[order], y[order])).astype(float))
print(f"area {polygon.area:.15g} length {polygon.length:.15g}")
EOF

names=("plochar-cli area" "plochar-cli perimeter" "python3 numpy+shapely (area, length)" "cat FILE > /dev/null")
q() { printf '%q ' "$@"; }
commands=("$(q "$cli" area "$file")" "$(q "$cli" perimeter "$file")" "$(q "$python" "$work/shapely_area.py" "$file")"
  "$(q cat "$file")")

echo "Input: $file ($(wc -l <"$file") lines, $(du -h "$file" | cut -f1))"
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo
echo "Answers:"
usable=()
for i in "${!commands[@]}"; do
  if output=$(eval "${commands[$i]}" 2>&1 >"$work/out"); then
    [ "$i" -lt 3 ] && printf '  %-40s %s\n' "${names[$i]}" "$(head -c 200 "$work/out")"
    usable+=("$i")
  else
    printf '  %-40s FAILED (exit %s): %s\n' "${names[$i]}" "$?" "$(head -c 200 <<<"$output$(cat "$work/out")")"
  fi
done
echo

median_ms() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m }'; }

if [ "${TIMER:-}" != loop ] && command -v hyperfine >/dev/null; then
  timer=hyperfine
  hyperfine_commands=()
  for i in "${usable[@]}"; do hyperfine_commands+=("${commands[$i]}"); done
  hyperfine --style none --shell=none --warmup 1 --runs "$runs" --export-json "$work/times.json" \
    "${hyperfine_commands[@]}" >/dev/null 2>"$work/hyperfine.log" || { cat "$work/hyperfine.log"; exit 1; }
  for j in "${!usable[@]}"; do
    "$python" -c 'import json, sys; [print(t * 1000) for t in json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]["times"]]' \
      "$work/times.json" "$j" >"$work/times-${usable[$j]}"
  done
else
  timer="timing loop"
  for i in "${usable[@]}"; do
    eval "${commands[$i]}" >/dev/null 2>&1  # warm-up: the file in the page cache
    : >"$work/times-$i"
    for _ in $(seq "$runs"); do
      start=$(date +%s%N)
      eval "${commands[$i]}" >/dev/null 2>&1
      end=$(date +%s%N)
      echo "$(((end - start) / 1000))" | awk '{ print $1 / 1000 }' >>"$work/times-$i"
    done
  done
fi

echo "Wall time, median of $runs runs ($timer), warm page cache:"
printf '| %-40s | %10s | %10s | %10s |\n' command "median ms" "min ms" "max ms"
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..42})" "------------" "------------" "------------"
for i in "${usable[@]}"; do
  printf '| %-40s | %10s | %10s | %10s |\n' "${names[$i]}" "$(median_ms <"$work/times-$i")" \
    "$(sort -n "$work/times-$i" | head -1 | xargs printf '%.1f')" "$(sort -n "$work/times-$i" | tail -1 | xargs printf '%.1f')"
done

if [ "${PERF_STAT:-}" = 1 ] && command -v perf >/dev/null; then
  echo
  echo "perf stat, $runs runs each:"
  for i in 0 1; do
    [[ " ${usable[*]} " == *" $i "* ]] || continue
    echo "  ${names[$i]}:"
    eval "perf stat -r $runs -e task-clock,page-faults,context-switches,cpu-migrations ${commands[$i]}" 2>&1 >/dev/null |
      grep -E 'task-clock|page-faults|context-switches|cpu-migrations|elapsed' | sed 's/^ */    /'
  done
fi
