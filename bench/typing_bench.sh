#!/usr/bin/env bash
# Typing cost in the newsletter editor: 200 characters into an empty text
# and into a 60 KB text, then 20 arrow keys; bytes written to the terminal
# per key and the time from key to first output, beside nano doing the
# same. Release build; not a test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DBREVIUM_TESTS=OFF >/dev/null
cmake --build "$here/build" -j 2 >/dev/null
bench="$here/bench/ptybench.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# 60 KB of text in lines of 60 characters.
python3 - <<'PY'
line = b"The quick brown fox jumps over the lazy dog, again and again" + b"\r\n"
with open("big.txt", "wb") as f:
    f.write(line * (60 * 1024 // len(line)))
PY

groups=(--group 'type=a*200' --group 'arrow=\x1b[D*20')

echo "== brevium, empty text"
python3 "$bench" --idle 1 --setup '\x1bnc\r' "${groups[@]}" -- "$here/build/app/brevium"
echo "== brevium, 60 KB text"
cp big.txt BREVIUM
# The kept text is offered first: Yes, then the line-length warning;
# Ctrl+End types at the end of the text, as into the empty one.
python3 "$bench" --idle 1 --setup '\x1bncy\r\x1b[1;5F' "${groups[@]}" -- "$here/build/app/brevium"
rm -f BREVIUM BREVIUM.BAK

if ! command -v nano >/dev/null && [ "$(id -u)" -eq 0 ]; then
  apt-get install -y -qq nano >/dev/null 2>&1 || true
fi
if command -v nano >/dev/null; then
  echo "== nano, empty text"
  python3 "$bench" --idle 1 "${groups[@]}" -- nano --ignorercfiles empty.txt
  echo "== nano, 60 KB text"
  python3 "$bench" --idle 1 --setup '\x1b/' "${groups[@]}" -- nano --ignorercfiles big.txt
else
  echo "== nano: not installed and cannot be installed here; skipped"
fi
