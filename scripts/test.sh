#!/usr/bin/env bash
# Checks the formatting, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and again with clang (warnings are errors in
# both), and runs every test, unit and end-to-end; builds the Debian
# package and checks it with lintian (an error or a warning fails); then
# builds the fuzz targets with clang (libFuzzer) and runs each on its seed
# corpus for a while (BREVIUM_FUZZ_SECONDS, 20 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/packages.sh cmake g++ make pkg-config libncurses-dev libgtest-dev tmux python3 procps strace libansilove-dev libpng-dev clang clang-format libclang-rt-dev \
  libsixel-dev console-data hershey-fonts-data dpkg-dev lintian binutils bash-completion \
  chromium ansilove
scripts/check-format.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DBREVIUM_SANITIZE=ON -DBREVIUM_WERROR=ON >/dev/null
cmake --build build-test -j "$(nproc)"
# The same warnings under clang; its tests are the same as the ones run below.
cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DBREVIUM_WERROR=ON >/dev/null
cmake --build build-clang -j "$(nproc)"
ctest --test-dir build-test --output-on-failure --no-tests=error -j "$(nproc)"
scripts/package.sh
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBREVIUM_FUZZ=ON -DBREVIUM_TESTS=OFF -DBREVIUM_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_all
scripts/run_fuzzers.sh build-fuzz "${BREVIUM_FUZZ_SECONDS:-20}"
