#!/usr/bin/env bash
# Long fuzzing: each target in turn, at the lowest priority, until it has run the given number
# of inputs or the time limit per target is over. The corpus grown by each target is kept in
# build-fuzz/corpus-long/<target>/ for the next run; findings go to build-fuzz/findings/.
#   scripts/fuzz-long.sh [runs per target, default 10000000] [seconds per target, 0: no limit] [target ...]
# Prints the inputs run per target and stops at the first finding.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10000000}"
seconds="${2:-0}"
shift $(( $# < 2 ? $# : 2 ))
mapfile -t all < <(scripts/fuzz-build.sh)
if [ $# -gt 0 ]; then targets=("$@"); else targets=("${all[@]}"); fi
findings="$(pwd)/build-fuzz/findings"
mkdir -p "$findings"

for target in "${targets[@]}"; do
  corpus="build-fuzz/corpus-long/$target"
  log="build-fuzz/fuzz-long-$target.log"
  mkdir -p "$corpus"
  start=$(date +%s)
  status=0
  nice -n 19 "build-fuzz/fuzz/fuzz_$target" -runs="$runs" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
    "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  executed="$(grep -h 'stat::number_of_executed_units' "$log" | awk '{print $2}')"
  echo "$target: ${executed:-?} inputs in $(( $(date +%s) - start )) s"
  if [ "$status" -ne 0 ]; then
    echo "$target: finding, see $log" >&2
    exit 1
  fi
done
