#!/usr/bin/env python3
"""Viewer benchmark (not a test): brevium-view showing (to /dev/null and to
a pseudo-terminal) and exporting a 1 MB NEWSLTR.BBS, beside iconv -f CP437
-t UTF-8 of the same file. Best wall time of several runs each; prints
figures and judges nothing.

    view_bench.py BREVIUM_VIEW [--mb 1] [--runs 7]
"""
import argparse
import os
import pty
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


def in_pty(command, cwd):
    """Wall time of a command whose output is a pseudo-terminal read as fast
    as it comes; a "More" prompt is answered with a key."""
    start = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(cwd)
        os.environ["TERM"] = "xterm-256color"
        os.execvp(command[0], command)
    tail = b""
    while True:
        try:
            data = os.read(fd, 65536)
        except OSError:
            break
        if not data:
            break
        tail = (tail + data)[-64:]
        if b"-- More --" in tail:
            os.write(fd, b" ")
            tail = b""
    os.waitpid(pid, 0)
    os.close(fd)
    return time.perf_counter() - start


def best_in_pty(command, cwd, runs):
    return min(in_pty(command, cwd) for _ in range(runs))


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
        ("brevium-view (to /dev/null)", [viewer, "NEWSLTR.BBS"]),
        ("brevium-view --ansi", [viewer, "--ansi", "out.ans", "NEWSLTR.BBS"]),
        ("brevium-view --png", [viewer, "--png", "out.png", "NEWSLTR.BBS"]),
    ]
    print("%d bytes, best of %d runs" % (len(data), args.runs))
    baseline = None
    for name, command in rows:
        wall = best_of(command, cwd, args.runs)
        baseline = baseline or wall
        print("  %-28s %8.1f ms  %5.2fx iconv" % (name, wall * 1000, wall / baseline))
    print("to a pseudo-terminal (read as fast as it comes):")
    baseline = best_in_pty(rows[0][1], cwd, args.runs)
    viewing = best_in_pty(rows[1][1], cwd, args.runs)
    print("  %-28s %8.1f ms  %5.2fx iconv" % (rows[0][0], baseline * 1000, 1.0))
    print("  %-28s %8.1f ms  %5.2fx iconv" % ("brevium-view", viewing * 1000, viewing / baseline))


if __name__ == "__main__":
    main()
