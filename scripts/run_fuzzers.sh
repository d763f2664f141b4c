#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while, all at once, each on
# its seed corpus (tests/fuzz/corpus/<name>/, kept in the repository and
# never written to). A finding fails the run and prints the reproducer's
# bytes.   Usage: scripts/run_fuzzers.sh BUILD_DIR [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=${2:-20}
work=$(mktemp -d /tmp/brevium-fuzz-run-XXXXXX)
trap 'rm -rf "$work"' EXIT

targets=()
for exe in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  targets+=("$(basename "$exe")")
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/tests/fuzz" >&2; exit 1; }

pids=()
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  mkdir -p "$work/$name/new" "$work/$name/found"
  seeds=tests/fuzz/corpus/$name
  [ -d "$seeds" ] || seeds=
  # New inputs go to a scratch folder first in the list; the seeds stay.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/$name/found/" \
    "$work/$name/new" $seeds >"$work/$name/log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  name=${target#fuzz_}
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name/log" | grep -o '[0-9]*$' || true)
  took=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$work/$name/log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || true)
  corpus=$(find "$work/$name/new" -type f | wc -l)
  findings=$(find "$work/$name/found" -type f | wc -l)
  echo "fuzz $name: ${runs:-?} inputs in ${took:-?} s, $corpus new corpus entries, $findings findings (exit $status)"
  if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    failed=1
    tail -n 60 "$work/$name/log"
    for artifact in "$work/$name/found"/*; do
      [ -f "$artifact" ] || continue
      echo "reproducer $(basename "$artifact") ($(stat -c %s "$artifact") bytes):"
      od -A d -t x1z -v "$artifact" | head -n 200
    done
  fi
done
exit $failed
