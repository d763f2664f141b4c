#!/usr/bin/env bash
# Times the rendering of the three RIP newsletter styles in an optimised
# build (the 50 ms budget of one scene).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j8 --target rip_bench >/dev/null
build-bench/tests/rip/rip_bench
