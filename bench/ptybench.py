#!/usr/bin/env python3
"""Measures a full-screen program in a pseudo-terminal: the first frame, idle
CPU, wake-ups and output, and the output and latency of keystrokes.

    ptybench.py [--idle S] [--keys-group NAME=SEQ*N ...] -- program args...

Prints one JSON object. Keys are given as Python string escapes, e.g.
"arrows=\\x1b[B*20"; each group is sent after the previous one, one key every
--interval ms."""

import argparse
import fcntl
import json
import os
import pty
import select
import signal
import statistics
import struct
import sys
import termios
import time

CLK_TCK = os.sysconf("SC_CLK_TCK")


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def switches(pid):
    total = 0
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                total += int(line.split()[1])
    return total


def read_for(fd, seconds, quiet_ms=None):
    """Reads output for `seconds` (or until quiet for quiet_ms after the first
    byte). Returns (bytes, bursts, time of first byte)."""
    data = b""
    bursts = 0
    first = None
    last = None
    start = time.monotonic()
    while True:
        now = time.monotonic()
        if now - start >= seconds:
            break
        if quiet_ms is not None and last is not None and (now - last) * 1000 >= quiet_ms:
            break
        ready, _, _ = select.select([fd], [], [], 0.01)
        if ready:
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            if last is None or (time.monotonic() - last) > 0.05:
                bursts += 1
            last = time.monotonic()
            if first is None:
                first = last - start
            data += chunk
    return data, bursts, first


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--idle", type=float, default=10.0)
    parser.add_argument("--size", default="80x25")
    parser.add_argument("--setup", default="", help="keys sent before the groups")
    parser.add_argument("--group", action="append", default=[])
    parser.add_argument("--interval", type=float, default=50.0)
    parser.add_argument("--quit", default="")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command and args.command[0] == "--" else args.command
    cols, rows = (int(v) for v in args.size.split("x"))

    started = time.monotonic()
    pid, fd = pty.fork()
    if pid == 0:
        os.environ.setdefault("TERM", "xterm-256color")
        os.execvp(command[0], command)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
    result = {"command": " ".join(command)}

    data, _, first = read_for(fd, 5.0, quiet_ms=300)
    result["first_frame_bytes"] = len(data)
    result["first_byte_ms"] = round((first or 0) * 1000, 1)
    if args.setup:
        os.write(fd, args.setup.encode().decode("unicode_escape").encode("latin-1"))
        read_for(fd, 1.0)

    ticks0, sw0 = cpu_ticks(pid), switches(pid)
    data, bursts, _ = read_for(fd, args.idle)
    ticks1, sw1 = cpu_ticks(pid), switches(pid)
    result["idle_cpu_percent"] = round(100.0 * (ticks1 - ticks0) / CLK_TCK / args.idle, 3)
    result["idle_wakeups_per_s"] = round((sw1 - sw0) / args.idle, 2)
    result["idle_bytes_per_s"] = round(len(data) / args.idle, 1)
    result["idle_redraws_per_s"] = round(bursts / args.idle, 2)

    for group in args.group:
        name, keys = group.split("=", 1)
        seq, _, count = keys.rpartition("*")
        key = seq.encode().decode("unicode_escape").encode("latin-1")
        sizes, latencies = [], []
        for _ in range(int(count)):
            sent = time.monotonic()
            os.write(fd, key)
            out, _, first_out = read_for(fd, args.interval / 1000.0)
            sizes.append(len(out))
            if first_out is not None:
                latencies.append((first_out) * 1000)
        result[name] = {
            "keys": len(sizes),
            "bytes_median": statistics.median(sizes),
            "bytes_max": max(sizes),
            "latency_ms_median": round(statistics.median(latencies), 3) if latencies else None,
            "latency_ms_p95": round(sorted(latencies)[int(0.95 * (len(latencies) - 1))], 3) if latencies else None,
        }
    if args.quit:
        os.write(fd, args.quit.encode().decode("unicode_escape").encode("latin-1"))
        read_for(fd, 1.0)
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        os.waitpid(pid, 0)
    except ChildProcessError:
        pass
    result["elapsed_s"] = round(time.monotonic() - started, 2)
    print(json.dumps(result, indent=2))


if __name__ == "__main__":
    main()
