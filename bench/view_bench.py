#!/usr/bin/env python3
"""Viewer benchmark (not a test): brevium-view showing and exporting a 1 MB
NEWSLTR.BBS, beside iconv -f CP437 -t UTF-8 of the same file. Best wall
time of several runs each; prints figures and judges nothing.

    view_bench.py BREVIUM_VIEW [--mb 1] [--runs 7]
"""
import argparse
import os
import subprocess
import tempfile
import time


def newsletter(size):
    """Framed lines of a style 1 newsletter: colour codes, box bytes, CR LF."""
    head = b"@CLS@\r\n@07@ From: @0F@The Sysop" + b" " * 43 + b"@0B@03/07/24 - 09:05:04\r\n"
    top = b"@01@\xda" + b"\xc4" * 77 + b"\xbf\r\n"
    body = b"@01@\xb3 @03@" + (b"News of the month \x82\x81\xe1 \xb0\xb1\xb2 " * 3)[:75] + b" @01@\xb3\r\n"
    bottom = b"@01@\xc0" + b"\xc4" * 77 + b"\xd9\r\n"
    foot = b" " * 24 + b"@0F@Created by BREVIUM! v3.90 -> v4\r\n@PAUSE@\r\n"
    lines = (size - len(head) - len(top) - len(bottom) - len(foot)) // len(body)
    return head + top + body * lines + bottom + foot


def best_of(command, cwd, runs, stdout=subprocess.DEVNULL):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, cwd=cwd, stdout=stdout, stderr=subprocess.DEVNULL, check=True)
        wall = time.perf_counter() - start
        best = wall if best is None else min(best, wall)
    return best


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("viewer")
    parser.add_argument("--mb", type=float, default=1.0)
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    cwd = tempfile.mkdtemp(prefix="brevium-view-bench-")
    data = newsletter(int(args.mb * 1024 * 1024))
    with open(os.path.join(cwd, "NEWSLTR.BBS"), "wb") as f:
        f.write(data)
    viewer = os.path.abspath(args.viewer)
    rows = [
        ("iconv -f CP437 -t UTF-8", ["iconv", "-f", "CP437", "-t", "UTF-8", "NEWSLTR.BBS"]),
        ("brevium-view (to a pipe)", [viewer, "NEWSLTR.BBS"]),
        ("brevium-view --ansi", [viewer, "--ansi", "out.ans", "NEWSLTR.BBS"]),
        ("brevium-view --png", [viewer, "--png", "out.png", "NEWSLTR.BBS"]),
    ]
    print("%d bytes, best of %d runs" % (len(data), args.runs))
    baseline = None
    for name, command in rows:
        wall = best_of(command, cwd, args.runs)
        baseline = baseline or wall
        print("  %-28s %8.1f ms  %5.2fx iconv" % (name, wall * 1000, wall / baseline))


if __name__ == "__main__":
    main()
