#!/usr/bin/env bash
# Viewer benchmark: builds brevium-view in Release and runs view_bench.py.
# Not a test. Usage: bench/view_bench.sh [--mb N] [--runs N]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-bench"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBREVIUM_TESTS=OFF >/dev/null
cmake --build "$build" -j 8 --target brevium-view >/dev/null
python3 "$here/bench/view_bench.py" "$build/tools/brevium-view" "$@"
