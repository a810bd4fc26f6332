#!/usr/bin/env bash
# Long fuzzing: each target in turn, at the lowest priority, until it has run the given number
# of inputs or the time limit per target is over. The corpus grown by each target is kept in
# build-fuzz/corpus-long/<target>/ for the next run; findings go to build-fuzz/findings/.
#   scripts/fuzz-long.sh [runs per target, default 10000000] [seconds per target, 0: no limit] [target ...]
# Prints the inputs run per target and stops at the first finding. At the lowest priority a
# busy machine can hold a run back for longer than the time allowed for one input; such a
# timeout is replayed at normal priority, and only one that happens again is a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10000000}"
seconds="${2:-0}"
shift $(( $# < 2 ? $# : 2 ))
# Not read through a process substitution, whose failure would be lost: a failed build ends here.
built_targets="$(scripts/fuzz-build.sh)"
mapfile -t all <<<"$built_targets"
if [ $# -gt 0 ]; then targets=("$@"); else targets=("${all[@]}"); fi
findings="$(pwd)/build-fuzz/findings"
mkdir -p "$findings"

for target in "${targets[@]}"; do
  fuzzer="build-fuzz/fuzz/fuzz_$target"
  corpus="build-fuzz/corpus-long/$target"
  log="build-fuzz/fuzz-long-$target.log"
  mkdir -p "$corpus"
  start=$(date +%s)
  executed=0
  : >"$log"
  while [ "$executed" -lt "$runs" ]; do
    left=0
    if [ "$seconds" -gt 0 ]; then
      left=$(( seconds - ($(date +%s) - start) ))
      [ "$left" -gt 0 ] || break
    fi
    status=0
    # Allocation stacks are not recorded (a finding is replayed with them); that makes the
    # long runs half as fast again.
    ASAN_OPTIONS=malloc_context_size=0 nice -n 19 "$fuzzer" -runs=$(( runs - executed )) -max_total_time="$left" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$target-" \
      "$corpus" "fuzz/corpus/$target" >>"$log" 2>&1 || status=$?
    executed=$(( executed + $(grep -h 'stat::number_of_executed_units' "$log" | tail -1 | awk '{print $2}') ))
    [ "$status" -eq 0 ] && break
    stalled="$(grep -ho "Test unit written to .*timeout-[0-9a-f]*" "$log" | tail -1 | sed 's/.* to //')"
    if [ -n "$stalled" ] && "$fuzzer" -timeout=10 "$stalled" >>"$log" 2>&1; then
      echo "$target: a timeout that did not happen again ($(basename "$stalled")), going on" >>"$log"
      rm -f "$stalled"
      continue
    fi
    echo "$target: finding after $executed inputs, see $log" >&2
    exit 1
  done
  echo "$target: $executed inputs in $(( $(date +%s) - start )) s"
done
