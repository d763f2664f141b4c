#!/usr/bin/env bash
# Cost of a keystroke in the newsletter editor, in an open pull-down and in
# a dialog's radio buttons, beside nano (editing) and mc (menus) in the same
# run: bytes written to the terminal per key, CPU per key and the time from
# key to first output (median, p95). Release build; not a test.
#   bench/typing_bench.sh [runs]      (default 3 fresh runs per scenario)
# The meter is /work/shared/tools/ptymeter.py unless PTYMETER names another.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
meter="${PTYMETER:-/work/shared/tools/ptymeter.py}"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DBREVIUM_TESTS=OFF >/dev/null
cmake --build "$here/build" -j 8 >/dev/null
brevium="$here/build/app/brevium"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 60 KB of text in numbered lines of 60 characters, words drawn at
# random (a fixed seed), so that no two pages look alike.
python3 - "$work/big.txt" <<'PY'
import random, sys
words = ("the quick brown fox jumps over lazy dog sysop board callers files "
         "message upload download door night modem bulletin").split()
rng = random.Random(1994)
with open(sys.argv[1], "wb") as f:
    for n in range(60 * 1024 // 62):
        text = " ".join(rng.choice(words) for _ in range(14))
        f.write(("%5d " % (n + 1) + text)[:60].ljust(60).encode() + b"\r\n")
PY

for peer in nano mc; do
  if ! command -v "$peer" >/dev/null && [ "$(id -u)" -eq 0 ]; then
    apt-get install -y -qq "$peer" >/dev/null 2>&1 || true
  fi
done

# Typing: 200 keys, every 50th an Enter, so that lines stay shorter than
# the editor's margin.
# measure NAME PROGRAM FILE SETUP-ITEMS... -- KEY-ITEMS... -- COMMAND...
# Every run starts in a fresh directory, with FILE (if not "-") as the
# program's text; the program is ended by a signal after the keys.
measure() {
  local name="$1" label="$2" file="$3"
  shift 3
  local setup=() keys=()
  while [ "$1" != "--" ]; do setup+=(--setup-keys "$1"); shift; done
  shift
  while [ "$1" != "--" ]; do keys+=(--keys "$1"); shift; done
  shift
  for i in $(seq "$runs"); do
    local dir="$work/$name.$label.$i"
    mkdir -p "$dir"
    [ "$file" = "-" ] || cp "$work/big.txt" "$dir/$file"
    python3 "$meter" --idle 0 --cwd "$dir" --setup-delay 0.5 "${setup[@]}" \
      --keys "group:$name" "${keys[@]}" --quit-timeout 0.2 --label "$name|$label" \
      -- "$@" >"$work/$name.$label.$i.json"
  done
}

open_new='key:\en' # Alt+N, "Create a newsletter"
measure typing brevium - "$open_new" 'text:c\r' -- 'chars:200/50' -- "$brevium"
measure typing nano - -- 'chars:200/50' -- nano --ignorercfiles empty.txt
# The kept text is offered first: Yes, then the line-length warning;
# Ctrl+End goes to the end of the text.
measure typing_60k brevium BREVIUM "$open_new" 'text:cy\r' 'key:\e[1;5F' -- 'chars:200/50' -- "$brevium"
measure typing_60k nano big.txt 'key:\e/' -- 'chars:200/50' -- nano --ignorercfiles big.txt
# The same with the window split (Ctrl+F9): a preview under the editor
# that follows the text once typing rests.
split='key:\e[20;5~'
measure typing brevium-split - "$open_new" 'text:c\r' "$split" -- 'chars:200/50' -- "$brevium"
measure typing_60k brevium-split BREVIUM "$open_new" 'text:cy\r' 'key:\e[1;5F' "$split" -- 'chars:200/50' -- "$brevium"
measure arrows brevium BREVIUM "$open_new" 'text:cy\r' 'key:\e[1;5F' -- '20*keys:LEFT' -- "$brevium"
measure arrows nano big.txt 'key:\e/' 'keys:UP' 'keys:END' -- '20*keys:LEFT' -- nano --ignorercfiles big.txt
measure pgdn_60k brevium BREVIUM "$open_new" 'text:cy\r' -- '20*keys:PGDN' -- "$brevium"
measure pgdn_60k nano big.txt -- '20*keys:PGDN' -- nano --ignorercfiles big.txt
measure pulldown brevium - "$open_new" -- '20*keys:DOWN' -- "$brevium"
# mc ignores keys while it starts: F9 lights the bar, Enter drops the menu.
measure pulldown mc - 'sleep:2000' 'keys:F9' 'keys:ENTER' -- '20*keys:DOWN' -- mc -u
# Options, Newsletter options, Normal setup, Style: Tab from Save to the styles.
measure radio brevium - 'key:\eo' 'text:nnt' 'keys:TAB' -- '20*keys:DOWN' -- "$brevium"

python3 "$here/bench/bench_table.py" "$work"/*.json
