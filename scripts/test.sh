#!/usr/bin/env bash
# Sets everything up, builds, and runs every test; ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
# A short fuzzing pass over the readers of outside input (scripts/fuzz-long.sh runs them long).
scripts/fuzz.sh
export QT_QPA_PLATFORM=offscreen
# The server tests reach a private Firebird server, and the printing tests a private print
# system, both living as long as CTest.
scripts/test-server.sh run scripts/test-printers.sh run ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
