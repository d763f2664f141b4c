#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test, unit and end-to-end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/packages.sh cmake g++ make pkg-config libncurses-dev libgtest-dev tmux python3 procps libansilove-dev libpng-dev
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DBREVIUM_SANITIZE=ON >/dev/null
cmake --build build-test -j "$(nproc)"
ctest --test-dir build-test --output-on-failure --no-tests=error -j "$(nproc)"
