#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the address and undefined-behaviour sanitizers,
# in a build folder of their own (build-fuzz/), and prints the list of targets. A configuration
# or build that fails shows its output and ends the script with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build-fuzz
log=build-fuzz/build.log
built() {
  "$@" >"$log" 2>&1 || { cat "$log" >&2; echo "fuzz-build: falha em: $*" >&2; exit 1; }
}
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  built env CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
targets=(ini_file report_template cheque_data_files amount_texts app_exception_text)
built cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"
printf '%s\n' "${targets[@]}"
