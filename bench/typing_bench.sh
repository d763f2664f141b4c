#!/usr/bin/env bash
# Cost of a keystroke in the newsletter editor, in an open pull-down and in
# a dialog's radio buttons, beside nano (editing) and mc (menus) in the same
# run, at 80x25 and at 200x60: bytes written to the terminal per key, CPU
# per key and the time from key to first output (median, p95); the first
# frame's bytes and time; system calls per typed key (strace -c). Release
# build; not a test.
#   bench/typing_bench.sh [runs] [sizes...]   (default 3 runs; 80x25 200x60)
# The meter is /work/shared/tools/ptymeter.py unless PTYMETER names another;
# BREVIUM names a program to measure instead of a fresh Release build;
# ONLY names the scenarios to run ("pgdn_60k syscalls"), all by default.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
shift || true
sizes=("$@")
[ "${#sizes[@]}" -gt 0 ] || sizes=(80x25 200x60)
meter="${PTYMETER:-/work/shared/tools/ptymeter.py}"
if [ -n "${BREVIUM:-}" ]; then
  brevium="$BREVIUM"
else
  cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DBREVIUM_TESTS=OFF >/dev/null
  cmake --build "$here/build" -j 4 >/dev/null
  brevium="$here/build/app/brevium"
fi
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

for peer in nano mc strace; do
  if ! command -v "$peer" >/dev/null && [ "$(id -u)" -eq 0 ]; then
    apt-get install -y -qq "$peer" >/dev/null 2>&1 || true
  fi
done

# measure NAME PROGRAM FILE SETUP-ITEMS... -- KEY-ITEMS... -- COMMAND...
# Every run starts in a fresh directory, with FILE (if not "-") as the
# program's text; the program is ended by a signal after the keys.
wanted() { [ -z "${ONLY:-}" ] || [[ " $ONLY " == *" $1 "* ]]; }

measure() {
  local name="$1" label="$2" file="$3"
  shift 3
  wanted "$name" || return 0
  local setup=() keys=()
  while [ "$1" != "--" ]; do setup+=(--setup-keys "$1"); shift; done
  shift
  while [ "$1" != "--" ]; do keys+=(--keys "$1"); shift; done
  shift
  for i in $(seq "$runs"); do
    local dir="$out/$name.$label.$i"
    mkdir -p "$dir"
    [ "$file" = "-" ] || cp "$work/big.txt" "$dir/$file"
    python3 "$meter" --cols "$cols" --rows "$rows" --idle 0 --cwd "$dir" --setup-delay 0.5 \
      "${setup[@]}" --keys "group:$name" "${keys[@]}" --quit-timeout 0.2 \
      --label "$name|$label" -- "$@" >"$out/$name.$label.$i.json"
  done
}

# count PROGRAM KEYS SETUP-ITEMS... -- QUIT-ITEMS... -- COMMAND...
# The system calls of a whole run under strace -c, ended by its own keys
# so that strace writes its summary: once with 200 typed keys, once with
# none; the difference is the keys' share.
count() {
  local label="$1" typed="$2"
  shift 2
  wanted syscalls || return 0
  local setup=() quit=() keys=()
  while [ "$1" != "--" ]; do setup+=(--setup-keys "$1"); shift; done
  shift
  while [ "$1" != "--" ]; do quit+=(--quit "$1"); shift; done
  shift
  [ "$typed" -eq 0 ] || keys=(--keys "chars:$typed/50")
  local dir="$out/strace.$label.$typed"
  mkdir -p "$dir"
  python3 "$meter" --cols "$cols" --rows "$rows" --idle 0 --cwd "$dir" --setup-delay 0.5 \
    "${setup[@]}" "${keys[@]}" "${quit[@]}" --quit-timeout 2 \
    -- strace -f -c -o "$out/strace.$label.$typed.txt" -- "$@" >/dev/null
}

open_new='key:\en' # Alt+N, "Create a newsletter"
for size in "${sizes[@]}"; do
  cols="${size%x*}"
  rows="${size#*x}"
  out="$work/$size"
  mkdir -p "$out"
  # Typing: 200 keys, every 50th an Enter, so that lines stay shorter
  # than the editor's margin.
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
  measure typing_60k brevium-split BREVIUM "$open_new" 'text:cy\r' 'key:\e[1;5F' "$split" -- \
    'chars:200/50' -- "$brevium"
  measure arrows brevium BREVIUM "$open_new" 'text:cy\r' 'key:\e[1;5F' -- '20*keys:LEFT' -- "$brevium"
  measure arrows nano big.txt 'key:\e/' 'keys:UP' 'keys:END' -- '20*keys:LEFT' -- nano --ignorercfiles big.txt
  # 15 pages stay within the text at 60 rows too.
  measure pgdn_60k brevium BREVIUM "$open_new" 'text:cy\r' -- '15*keys:PGDN' -- "$brevium"
  measure pgdn_60k nano big.txt -- '15*keys:PGDN' -- nano --ignorercfiles big.txt
  measure pulldown brevium - "$open_new" -- '20*keys:DOWN' -- "$brevium"
  # mc ignores keys while it starts: F9 lights the bar, Enter drops the menu.
  measure pulldown mc - 'sleep:2000' 'keys:F9' 'keys:ENTER' -- '20*keys:DOWN' -- mc -u
  # Options, Newsletter options, Normal setup, Style: Tab from Save to the styles.
  measure radio brevium - 'key:\eo' 'text:nnt' 'keys:TAB' -- '20*keys:DOWN' -- "$brevium"
  # Options, Layout: the panel split's radio buttons have the focus.
  measure radio mc - 'sleep:2000' 'keys:F9' 'keys:RIGHT RIGHT RIGHT' 'keys:ENTER' 'text:l' -- \
    '20*keys:DOWN' -- mc -u
  for typed in 0 200; do
    # F5 ends the edit, "n" declines the save, Alt+X leaves.
    count brevium "$typed" "$open_new" 'text:c\r' -- 'keys:F5' 'text:n' 'key:\ex' -- "$brevium"
    count nano "$typed" -- 'keys:C-x' 'text:n' -- nano --ignorercfiles empty.txt
  done
  echo "## $size"
  python3 "$here/bench/bench_table.py" "$out"
  echo
done
