#!/usr/bin/env bash
# Builds the program (Release) and starts it in the current directory.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/packages.sh" cmake g++ make pkg-config libncurses-dev libansilove-dev \
  libpng-dev libsixel-dev console-data hershey-fonts-data
echo "Building Brevium in $here/build ..." >&2
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DBREVIUM_TESTS=OFF >/dev/null
# The build's progress lines ("[ 42%] Building ..."), so that a first build
# does not look like a hung terminal; the whole output goes to build.log.
log="$here/build/build.log"
set +e
cmake --build "$here/build" -j "$(nproc)" 2>&1 | tee "$log" | grep --line-buffered -E '^\[ *[0-9]+%\] Building' >&2
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log" >&2
  echo "The build failed (all of it in $log)." >&2
  exit "$status"
fi
exec "$here/build/app/brevium"
