#!/usr/bin/env bash
# Builds the program (Release) and starts it in the current directory.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/packages.sh" cmake g++ make pkg-config libncurses-dev libansilove-dev
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DBREVIUM_TESTS=OFF >/dev/null
cmake --build "$here/build" -j "$(nproc)" >/dev/null
exec "$here/build/app/brevium"
