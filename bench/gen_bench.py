#!/usr/bin/env python3
"""Generation benchmark (not a test): brevium-gen on a 65,520-byte text in
every style, and appending onto a large old newsletter, with wall time and
peak memory beside a plain copy of the same bytes with cat.

    gen_bench.py BREVIUM_GEN [--old-mb 50]
"""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import time


def settings(bbs_style=1, rip_style=1, rip=0, append=0):
    def string(text, capacity):
        data = text.encode("cp437")
        return bytes([len(data)]) + data.ljust(capacity, b"\0")
    return (struct.pack("<7HB", 7, 15, 11, 1, 3, bbs_style, rip_style, rip) +
            string("", 64) + string("", 64) + bytes([append, 0, 1]) +
            string("The Sysop", 32) + b"\0")


def text_of(size):
    # Lines of up to 75 characters with the characters RIP escapes and
    # code page 437 bytes above 127, cut to exactly `size` bytes.
    line = (b"News! of the month | C:\\BBS \x82\x81\xe1 " * 3)[:73] + b"\r\n"
    return (line * (size // len(line) + 1))[:size]


def old_newsletter(size):
    line = b"@01@\xb3 @03@" + b"Earlier issue text " * 3 + b"\xb0\xb1\xb2" + b"@01@\xb3\r\n"
    return line, size // len(line)


GNU_TIME = "/usr/bin/time"


def run(command, cwd):
    """Wall seconds and peak resident kilobytes of one child. A child of
    this script would count the script's own memory as its peak, so GNU
    time, a small process, measures it where it is installed."""
    measured = os.path.exists(GNU_TIME)
    if measured:
        command = [GNU_TIME, "-f", "%M"] + command
    start = time.perf_counter()
    child = subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    wall = time.perf_counter() - start
    if child.returncode != 0:
        sys.exit("%s failed (%d): %s" % (command, child.returncode, child.stderr.decode()))
    peak = int(child.stderr.decode().split()[-1]) if measured else -1
    return wall, peak


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def write_old(path, megabytes):
    line, count = old_newsletter(megabytes * 1000 * 1000)
    with open(path, "wb") as f:
        for _ in range(count):
            f.write(line)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tool")
    parser.add_argument("--old-mb", type=int, default=50)
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)
    with tempfile.TemporaryDirectory(prefix="gen-bench-") as work:
        text = os.path.join(work, "news.txt")
        write(text, text_of(65520))
        print("Generating from a 65,520-byte text (%d lines), best of 5:" %
              text_of(65520).count(b"\n"))
        print("  %-14s %9s %10s %12s" % ("style", "seconds", "peak KiB", "output bytes"))
        cases = [("BBS %d" % s, settings(bbs_style=s)) for s in range(1, 8)]
        cases += [("RIP %d" % s, settings(rip_style=s, rip=1)) for s in range(1, 4)]
        for name, config in cases:
            write(os.path.join(work, "BREVIUM.CFG"), config)
            best = min(run([tool, text], work) for _ in range(5))
            out = "NEWSLTR.RIP" if name.startswith("RIP") else "NEWSLTR.BBS"
            size = os.path.getsize(os.path.join(work, out))
            print("  %-14s %9.4f %10d %12d" % (name, best[0], best[1], size))
            for f in ("NEWSLTR.BBS", "NEWSLTR.RIP"):
                if os.path.exists(os.path.join(work, f)):
                    os.remove(os.path.join(work, f))

        print()
        print("Appending onto an old NEWSLTR.BBS (BBS style 1), best of 3:")
        print("  %-24s %9s %10s" % ("", "seconds", "peak KiB"))
        write(os.path.join(work, "BREVIUM.CFG"), settings(append=1))
        sizes = sorted({max(1, args.old_mb // 10), args.old_mb})
        for mb in sizes:
            old = os.path.join(work, "NEWSLTR.BBS")
            gen_runs, cat_runs = [], []
            for _ in range(3):
                write_old(old, mb)
                gen_runs.append(run([tool, text], work))
                # the same bytes, copied plainly
                copy = os.path.join(work, "copy.bin")
                cat_runs.append(run(["sh", "-c", 'cat "$1" > "$2"', "sh", old, copy], work))
                os.remove(copy)
            gen, cat = min(gen_runs), min(cat_runs)
            print("  %-24s %9.4f %10d" % ("brevium-gen, %d MB old" % mb, gen[0], gen[1]))
            print("  %-24s %9.4f %10d   ratio %.2f" %
                  ("cat of the same bytes", cat[0], cat[1], gen[0] / cat[0] if cat[0] else 0))
        print()
        print("Targets: appending within 2x the plain copy; peak memory the same for every old size.")
        print("The append includes forcing the finished file to the disk before the old one is")
        print("deleted; cat neither syncs nor leaves user space (it copies in the kernel).")
        if not os.path.exists(GNU_TIME):
            print("Peak memory not measured: install the Debian package 'time'.")


if __name__ == "__main__":
    main()
