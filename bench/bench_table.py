#!/usr/bin/env python3
"""Prints one table from ptymeter JSON files: a row per scenario and
program, the median over the runs of bytes per key (mean of the run), CPU
ms per key (scheduler time) and key-to-output latency (median, p95).

    bench_table.py FILE.json ..."""

import json
import statistics
import sys


def main(paths):
    rows = {}
    for path in paths:
        with open(path) as f:
            out = json.load(f)
        scenario, program = out["label"].split("|")
        for run in out["runs"]:
            keys = run.get("keys")
            if not keys:
                continue
            group = keys["groups"][scenario]
            lat = group["latency_ms"]
            rows.setdefault((scenario, program), []).append((
                group["bytes_per_key"].get("mean", 0.0),
                keys["sched_cpu_ms_per_key"],
                lat.get("median"),
                lat.get("p95"),
                group["keys_without_output"],
            ))
    print("| scenario | program | runs | bytes/key | CPU ms/key | latency ms median | p95 |")
    print("|---|---|---|---|---|---|---|")
    order = ["typing", "typing_60k", "arrows", "pgdn_60k", "pulldown", "radio"]
    for (scenario, program) in sorted(rows, key=lambda k: (order.index(k[0]) if k[0] in order else 99, k[1])):
        runs = rows[(scenario, program)]

        def med(i):
            values = [r[i] for r in runs if r[i] is not None]
            return statistics.median(values) if values else float("nan")
        silent = sum(r[4] for r in runs)
        note = " (%d keys without output)" % silent if silent else ""
        print("| %s | %s | %d | %.1f | %.3f | %.3f | %.3f |%s" % (
            scenario, program, len(runs), med(0), med(1), med(2), med(3), note))


if __name__ == "__main__":
    main(sys.argv[1:])
