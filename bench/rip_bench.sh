#!/usr/bin/env bash
# Times the rendering of the three RIP newsletter styles in an optimised
# build (the budget is 50 ms a scene), then the whole viewer writing the
# PNG of a RIP newsletter beside the same viewer writing the PNG of the BBS
# newsletter through libansilove, in the same run. Not a test.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-bench-rip"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 8 --target rip_bench brevium-view >/dev/null
"$build/tests/rip/rip_bench"
python3 - "$build/tools/brevium-view" "$here/tests/generate/golden" <<'PY'
import os, shutil, statistics, subprocess, sys, tempfile, time
view, golden = sys.argv[1], sys.argv[2]
work = tempfile.mkdtemp()
shutil.copy(os.path.join(golden, "rip_style1.txt"), os.path.join(work, "NEWSLTR.RIP"))
shutil.copy(os.path.join(golden, "bbs_style1.txt"), os.path.join(work, "NEWSLTR.BBS"))
for name, label in (("NEWSLTR.RIP", "RIP screen (ours)"), ("NEWSLTR.BBS", "BBS text (libansilove)")):
    times = []
    for _ in range(20):
        start = time.perf_counter()
        subprocess.run([view, "--png", "out.png", name], cwd=work, check=True)
        times.append((time.perf_counter() - start) * 1000)
    print("brevium-view --png %s, %s: median %.1f ms" % (name, label, statistics.median(times)))
shutil.rmtree(work)
PY
