#!/usr/bin/env python3
"""Profiles the per-key path of the newsletter editor under callgrind (not a
test): the program starts in a pseudo-terminal under valgrind, opens a kept
60 KB text, and only then are the counters zeroed; what follows is typing,
arrows and page down, one key every --interval ms, after which the profile
is dumped and the functions with the highest inclusive and self costs are
printed. The program should be a Release build with -g.

    profile_keys.py BREVIUM [--cols 80] [--rows 25] [--top 25]"""

import argparse
import fcntl
import glob
import os
import pty
import random
import re
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import termios
import time

def typed(count, every=50):
    """As the benchmark types: filler text, every 50th key an Enter."""
    filler = "the quick brown fox jumps over the lazy dog "
    keys, k = [], 0
    for i in range(1, count + 1):
        if i % every == 0:
            keys.append(b"\r")
        else:
            keys.append(filler[k % len(filler)].encode())
            k += 1
    return keys


KEYS = [("typing", typed(200)),
        ("arrows", [b"\x1b[D"] * 40),
        ("pgdn", [b"\x1b[6~"] * 20)]


def big_text(path):
    words = ("the quick brown fox jumps over lazy dog sysop board callers files "
             "message upload download door night modem bulletin").split()
    rng = random.Random(1994)
    with open(path, "wb") as f:
        for n in range(60 * 1024 // 62):
            text = " ".join(rng.choice(words) for _ in range(14))
            f.write(("%5d " % (n + 1) + text)[:60].ljust(60).encode() + b"\r\n")


LINE = re.compile(r"^\s*([\d,]+) \(\s*[\d.]+%\)\s+(.*)$")


def annotate(path, inclusive):
    args = ["callgrind_annotate", "--threshold=100", "--auto=no"]
    if inclusive:
        args.append("--inclusive=yes")
    return subprocess.run(args + [path], capture_output=True, text=True).stdout.splitlines()


def total(path):
    for line in annotate(path, False):
        if line.endswith("PROGRAM TOTALS"):
            return int(line.split()[0].replace(",", ""))
    return 1


def top(path, inclusive, count):
    """The costliest functions of the program, each counted once: the parts
    that callgrind books under the headers whose code was inlined are added
    to the function they were inlined into."""
    costs = {}
    for line in annotate(path, inclusive):
        m = LINE.match(line)
        # The program's own code: booked to its binary, or to a header
        # inlined into it (no binary named).
        if not m or (line.endswith("]") and "brevium]" not in line):
            continue
        name = m.group(2)
        name = name.split(":", 1)[1] if ":" in name else name
        name = re.sub(r" \[[^\]]*\]$", "", name)
        name = re.sub(r" \[clone [^\]]*\]", "", name)
        cost = int(m.group(1).replace(",", ""))
        # Inclusive costs of one function booked under several files are
        # not additive; the largest stands for it.
        costs[name] = max(costs.get(name, 0), cost) if inclusive else costs.get(name, 0) + cost
    all_ = total(path)
    skip = ("main", "(below main)", "tv::TProgram::Run()", "tv::TGroup::Execute()",
            "tv::TGroup::RunUntilEndModal()")
    ranked = sorted(((c, n) for n, c in costs.items() if n not in skip), reverse=True)
    return [(c, 100.0 * c / all_, n) for c, n in ranked[:count]]


def pump(fd, seconds):
    end = time.monotonic() + seconds
    while True:
        left = end - time.monotonic()
        if left <= 0:
            return
        r, _, _ = select.select([fd], [], [], left)
        if r:
            try:
                os.read(fd, 65536)
            except OSError:
                return


def main():
    p = argparse.ArgumentParser()
    p.add_argument("program")
    p.add_argument("--cols", type=int, default=80)
    p.add_argument("--rows", type=int, default=25)
    p.add_argument("--interval", type=float, default=60.0)
    p.add_argument("--top", type=int, default=15)
    o = p.parse_args()
    program = os.path.abspath(o.program)
    work = tempfile.mkdtemp()
    big_text(os.path.join(work, "BREVIUM"))
    out = os.path.join(work, "callgrind.out")
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(work)
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", o.rows, o.cols, 0, 0))
        env = dict(os.environ, TERM="xterm-256color")
        os.execvpe("valgrind", ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                                program], env)
    pump(fd, 4.0)
    # Create a newsletter, keep the earlier text, the warning, to the end.
    for key in (b"\x1bn", b"c", b"y", b"\r", b"\x1b[1;5F"):
        os.write(fd, key)
        pump(fd, 1.0)
    pump(fd, 2.0)
    subprocess.run(["callgrind_control", "-z", str(pid)], stdout=subprocess.DEVNULL, check=True)
    pump(fd, 0.5)
    for _, keys in KEYS:
        for key in keys:
            os.write(fd, key)
            pump(fd, o.interval / 1000.0)
    # F5 ends the edit, "n" declines the save, Alt+X leaves; the profile
    # is written at the exit.
    for key in (b"\x1b[15~", b"n", b"\x1bx"):
        pump(fd, 1.0)
        os.write(fd, key)
    end = time.monotonic() + 30
    while time.monotonic() < end and os.waitpid(pid, os.WNOHANG)[0] == 0:
        pump(fd, 0.2)
    dumps = sorted(glob.glob(out + "*"), key=os.path.getmtime)
    count = sum(len(k) for _, k in KEYS)
    print("%d keys; %s instructions a key" % (count, "{:,}".format(total(dumps[-1]) // count)))
    for inclusive in (True, False):
        print("== %s cost (instructions, share of all)" % ("inclusive" if inclusive else "self"))
        for cost, share, name in top(dumps[-1], inclusive, o.top + 1)[1:]:
            print("%14s %6.2f%%  %s" % ("{:,}".format(cost), share, name[:140]))
    shutil.copy(dumps[-1], os.environ.get("PROFILE_COPY", os.devnull)) if os.environ.get("PROFILE_COPY") else None
    shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main())
