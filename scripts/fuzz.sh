#!/usr/bin/env bash
# The quick fuzzing pass of every test run: builds the fuzz targets, replays each committed
# corpus (fuzz/corpus/<target>/), then fuzzes each target for a short while.
#   scripts/fuzz.sh [seconds per target, default 25]
# Ends with a failure, and leaves the input in build-fuzz/findings/, at the first crash,
# hang, sanitizer report or broken check.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-25}"
# Not read through a process substitution, whose failure would be lost: a failed build ends here.
built_targets="$(scripts/fuzz-build.sh)"
mapfile -t targets <<<"$built_targets"
findings="$(pwd)/build-fuzz/findings"
mkdir -p "$findings"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for target in "${targets[@]}"; do
  binary="build-fuzz/fuzz/fuzz_$target"
  corpus="fuzz/corpus/$target"
  mkdir -p "$work/$target"
  echo "fuzz $target: corpus replay"
  "$binary" -runs=0 -timeout=10 -artifact_prefix="$findings/$target-" "$corpus" 2>"$work/$target.log" || {
    tail -n 40 "$work/$target.log" >&2
    exit 1
  }
  echo "fuzz $target: ${seconds} s"
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$target-" "$work/$target" "$corpus" 2>"$work/$target.log" || {
    tail -n 40 "$work/$target.log" >&2
    exit 1
  }
  grep -h 'stat::number_of_executed_units' "$work/$target.log" | sed "s/^/  /"
done
