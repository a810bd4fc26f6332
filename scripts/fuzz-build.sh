#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the address and undefined-behaviour sanitizers,
# in a build folder of their own (build-fuzz/), and prints the list of targets.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=(ini_file report_template cheque_data_files amount_texts app_exception_text)
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}" >/dev/null
printf '%s\n' "${targets[@]}"
