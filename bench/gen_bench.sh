#!/usr/bin/env bash
# Generation benchmark: builds brevium-gen in Release and runs gen_bench.py.
# Not a test. Usage: bench/gen_bench.sh [--old-mb N]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-bench"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBREVIUM_TESTS=OFF >/dev/null
cmake --build "$build" -j 2 --target brevium-gen >/dev/null
python3 "$here/bench/gen_bench.py" "$build/tools/brevium-gen" "$@"
