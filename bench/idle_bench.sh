#!/usr/bin/env bash
# Idle cost, first frame and arrow keys in an open pull-down, beside
# `watch -n 1 date` and mc. Release build; not a test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DBREVIUM_TESTS=OFF >/dev/null
cmake --build "$here/build" -j "$(nproc)" >/dev/null
bench="$here/bench/ptybench.py"
work="$(mktemp -d)"
cd "$work"
echo "== brevium"
python3 "$bench" --idle 10 --setup '\x1bn' --group 'pulldown_arrow=\x1b[B*20' --quit '\x1b\x1bx' -- "$here/build/app/brevium"
echo "== watch -n 1 date"
python3 "$bench" --idle 10 -- watch -n 1 date
if ! command -v mc >/dev/null && [ "$(id -u)" -eq 0 ]; then
  apt-get install -y -qq mc >/dev/null 2>&1 || true
fi
if command -v mc >/dev/null; then
  echo "== mc"
  # mc ignores keys while it starts, so its menu is opened after the idle
  # period: F9 lights the bar, Enter drops the menu; it runs with the
  # keypad in application mode, so the arrows are sent in that form.
  python3 "$bench" --idle 10 --group 'open=\x1b[20~*1' --group 'drop=\r*1' \
    --group 'pulldown_arrow=\x1bOB*20' -- mc -u
else
  echo "== mc: not installed and cannot be installed here; skipped"
fi
rm -rf "$work"
