"""The terminal backend in a real terminal (tmux): keys, mouse, paste,
resize, signals, and the terminal given back on every way out."""

import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "e2e"))
from tmux_driver import Terminal, check  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
# The programs' output files; removed when the run ends.
WORK = tempfile.TemporaryDirectory(prefix="brevium-smoke-")


def start(width=80, height=10, env=None, wrap="%s"):
    out = tempfile.mktemp(prefix="out-", dir=WORK.name)
    run = "%s > %s; echo rc=$? >> %s" % (PROGRAM, out, out)
    term = Terminal(wrap % run, tempfile.gettempdir(), width, height, env=env)
    term.out = out
    try:
        term.wait_for("Smoke %dx%d" % (width, height))
    except Exception:
        term.close()
        raise
    return term


def flag(term, name):
    return term._tmux("display-message", "-p", "-t", "0", "#{%s}" % name).strip()


def history(term):
    return term._tmux("capture-pane", "-p", "-t", "0", "-S", "-100")


def last(term, expected):
    term.wait_for("last: " + expected)


def program_pid(term):
    # The pane runs sh -c "program > file"; the program is its child or the pane itself.
    pane = term.pid()
    children = subprocess.run(["ps", "-o", "pid=", "--ppid", str(pane)], capture_output=True, text=True).stdout.split()
    return int(children[0]) if children else pane


def exit_status(term, timeout=5.0):
    # Read from the wrapper's note: tmux does not always keep a dead
    # pane's status.
    term.wait_until(lambda: "rc=" in output(term), "the program to exit", timeout)
    for line in output(term).splitlines():
        if line.startswith("rc="):
            return int(line[3:])
    raise AssertionError("no exit status in:\n" + output(term))


def modes_given_back(term):
    for name in ("alternate_on", "mouse_any_flag", "mouse_button_flag", "mouse_sgr_flag", "mouse_standard_flag"):
        check(flag(term, name) == "0", "%s still on after exit" % name)


def output(term):
    with open(term.out) as f:
        return f.read()


def test_screen_and_modes():
    with start() as term:
        screen = term.screen()
        check("┌────────────────────┐" in screen, "box drawing in UTF-8:\n" + screen)
        check("café █░" in screen, "CP437 text as Unicode:\n" + screen)
        check(flag(term, "alternate_on") == "1", "alternate screen")
        check(flag(term, "mouse_sgr_flag") == "1", "SGR mouse reports")
        check(flag(term, "mouse_button_flag") == "1", "drag reports")
        term.keys("M-x")
        check(exit_status(term) == 0, "exit status")
        modes_given_back(term)
        check("bye after 1 events" in output(term), output(term))


def test_raw_keys():
    cases = [
        ("C-c", "key 0003 char 03 shift 04"),
        ("C-s", "key 0013 char 13 shift 04"),
        ("C-q", "key 0011 char 11 shift 04"),
        ("C-z", "key 001A char 1A shift 04"),
        ("Escape", "key 0100 char 1B shift 00"),
        ("F10", "key 0149 char 00 shift 00"),
        ("S-F3", "key 0152 char 00 shift 01"),
        ("C-Left", "key 011B char 00 shift 04"),
        ("BTab", "key 0103 char 00 shift 01"),
        ("M-a", "key 0181 char 00 shift 08"),
        ("DC", "key 0108 char 00 shift 00"),
    ]
    with start() as term:
        for key, expected in cases:
            term.keys(key)
            last(term, expected)
        term.type("é")
        last(term, "key 0082 char 82 shift 00")
        term.keys("M-x")
        check(exit_status(term) == 0, "exit status")


def test_mouse_and_paste():
    with start() as term:
        term.raw("1b5b3c303b353b334d")  # SGR press at column 5, row 3
        last(term, "mouse 0001 at 4,2 buttons 1 flags 0")
        term._tmux("set-buffer", "-b", "smoke", "one\ntwo")
        term._tmux("paste-buffer", "-p", "-b", "smoke", "-t", "0")
        last(term, "paste [one")
        term.keys("M-x")
        check(exit_status(term) == 0, "exit status")


def test_resize_and_tiny_sizes():
    with start(20, 5) as term:
        check("Smoke 20x5" in term.screen(), "starts at 20x5")
        term.resize(31, 7)
        last(term, "resize")
        term.wait_for("Smoke 31x7")
        term.resize(8, 3)
        term.wait_for("Smoke 8")
        term.resize(1, 1)
        time.sleep(0.3)
        term.resize(40, 10)
        term.wait_for("Smoke 40x10")
        check(not term.dead(), "still running")
        term.keys("M-x")
        check(exit_status(term) == 0, "exit status")


def test_terminating_signals():
    for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        with start() as term:
            os.kill(program_pid(term), sig)
            check(exit_status(term) == 0, "exit status after %s" % sig.name)
            modes_given_back(term)
            check("terminated by signal %d" % int(sig) in output(term), output(term))


def test_job_control():
    # A shell with job control runs the program as its own foreground job
    # (an orphaned process group would not stop) and brings it back.
    with start(wrap="set -m; %s; sleep 1; fg") as term:
        pid = program_pid(term)
        os.kill(pid, signal.SIGTSTP)
        term.wait_until(lambda: flag(term, "alternate_on") == "0", "the shell's screen while stopped")
        check(flag(term, "mouse_sgr_flag") == "0", "mouse off while stopped")
        last(term, "resize")
        check(flag(term, "alternate_on") == "1", "the program's screen again")
        check(flag(term, "mouse_sgr_flag") == "1", "mouse on again")
        term.keys("M-x")
        term.wait_until(lambda: "bye" in output(term), "the program to end")
        modes_given_back(term)


def test_suspend_and_resume_around_a_child():
    with start() as term:
        term.keys("F9")
        last(term, "resize")
        check(flag(term, "alternate_on") == "1", "the program's screen again")
        check(flag(term, "mouse_sgr_flag") == "1", "mouse on again")
        term.keys("M-x")
        check(exit_status(term) == 0, "exit status")
        check("suspended" in output(term), output(term))


def test_stopped_from_outside():
    with start() as term:
        pid = program_pid(term)
        os.kill(pid, signal.SIGSTOP)
        time.sleep(0.2)
        term.resize(60, 8)
        os.kill(pid, signal.SIGCONT)
        last(term, "resize")
        term.wait_for("Smoke 60x8")
        term.keys("M-x")
        check(exit_status(term) == 0, "exit status")


def test_fatal_signal_gives_the_terminal_back():
    with start() as term:
        os.kill(program_pid(term), signal.SIGSEGV)
        check(exit_status(term) != 0, "a crash is no success")
        modes_given_back(term)


def test_standard_error_waits_for_the_end():
    with start() as term:
        term.keys("F8")
        last(term, "key 0147")
        check("a note" not in term.screen(), "standard error on the screen:\n" + term.screen())
        term.keys("M-x")
        check(exit_status(term) == 0, "exit status")
        term.wait_until(lambda: "a note on stderr" in history(term), "the note after the end")


def test_abort_gives_the_terminal_back():
    with start() as term:
        term.keys("F7")
        check(exit_status(term) != 0, "an abort is no success")
        modes_given_back(term)
        term.wait_until(lambda: "about to abort" in history(term), "the message before the abort")


def test_without_a_terminal():
    result = subprocess.run(["setsid", "-w", PROGRAM], stdin=subprocess.DEVNULL, capture_output=True, text=True)
    check(result.returncode != 0, "exit status without a terminal")
    check("Smoke! needs a terminal: cannot open /dev/tty" in result.stderr, result.stderr)


def main():
    tests = [v for k, v in sorted(globals().items()) if k.startswith("test_")]
    failed = 0
    for test in tests:
        try:
            test()
            print("ok", test.__name__)
        except Exception as e:  # report every scenario, not only the first failure
            failed += 1
            print("FAILED", test.__name__, e)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
