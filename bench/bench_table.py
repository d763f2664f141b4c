#!/usr/bin/env python3
"""Prints the tables of one benchmark folder: from its ptymeter JSON files a
row per scenario and program with the median over the runs of bytes per
key (mean of the run), CPU ms per key (scheduler time) and key-to-output
latency (median, p95); the first frame (bytes, ms) of each program; and
from its strace -c summaries (strace.PROGRAM.KEYS.txt, KEYS typed keys) the
system calls per typed key.

    bench_table.py FOLDER"""

import glob
import json
import os
import re
import statistics
import sys

ORDER = ["typing", "typing_60k", "arrows", "pgdn_60k", "pulldown", "radio"]


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else float("nan")


def key_rows(outputs):
    rows = {}
    for out in outputs:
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
    return rows


def print_keys(rows):
    print("| scenario | program | runs | bytes/key | CPU ms/key | latency ms median | p95 |")
    print("|---|---|---|---|---|---|---|")
    def place(k):
        return (ORDER.index(k[0]) if k[0] in ORDER else 99, k[1])
    for (scenario, program) in sorted(rows, key=place):
        runs = rows[(scenario, program)]
        silent = sum(r[4] for r in runs)
        note = " (%d keys without output)" % silent if silent else ""
        print("| %s | %s | %d | %.1f | %.3f | %.3f | %.3f |%s" % (
            scenario, program, len(runs), median([r[0] for r in runs]),
            median([r[1] for r in runs]), median([r[2] for r in runs]),
            median([r[3] for r in runs]), note))


def print_first_frames(outputs):
    # Every run starts the program afresh; the plain starts (no file given)
    # are those of the typing and menu scenarios.
    frames = {}
    for out in outputs:
        scenario, program = out["label"].split("|")
        if scenario not in ("typing", "pulldown"):
            continue
        for run in out["runs"]:
            start = run.get("start", {})
            if "first_frame_bytes" in start:
                frames.setdefault(program, []).append(
                    (start["first_frame_bytes"], start["first_frame_ms"]))
    print("| program | starts | first frame bytes | first frame ms |")
    print("|---|---|---|---|")
    for program in sorted(frames):
        runs = frames[program]
        print("| %s | %d | %d | %.1f |" % (program, len(runs), median([r[0] for r in runs]),
                                           median([r[1] for r in runs])))


def strace_total(path):
    with open(path) as f:
        for line in f:
            fields = line.split()
            if fields and fields[-1] == "total":
                return int(fields[3])
    return None


def print_syscalls(folder):
    counts = {}
    for path in glob.glob(os.path.join(folder, "strace.*.txt")):
        m = re.fullmatch(r"strace\.(.+)\.(\d+)\.txt", os.path.basename(path))
        if m:
            counts.setdefault(m.group(1), {})[int(m.group(2))] = strace_total(path)
    print("| program | calls, no keys | calls, typing | system calls per typed key |")
    print("|---|---|---|---|")
    for program in sorted(counts):
        c = counts[program]
        typed = max(c)
        if 0 not in c or typed == 0 or c[0] is None or c[typed] is None:
            continue
        print("| %s | %d | %d | %.2f |" % (program, c[0], c[typed], (c[typed] - c[0]) / typed))


def main(folder):
    outputs = []
    for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
        with open(path) as f:
            outputs.append(json.load(f))
    print_keys(key_rows(outputs))
    print()
    print_first_frames(outputs)
    print()
    print_syscalls(folder)


if __name__ == "__main__":
    main(sys.argv[1])
