"""Signals in a real terminal: each signal that ends the program leaves the
terminal as the shell had it (modes, screen, mouse, cursor); the ones that
ask it to end also keep the typed text in BREVIUM; and the shell sees the
signal in the exit status. A hang-up or TERM while the DOS shell runs ends
the shell and its command, and then the program, at once."""

import os
import shlex
import signal
import subprocess
import sys
import time

from tmux_driver import (Terminal, check, descendants, gone, process_name, run_scenarios,
                         scratch_directory)

BREVIUM = sys.argv[1]

# SIGXFSZ is ignored: past the file size limit a write fails instead.
TERMINATING = ["HUP", "INT", "QUIT", "TERM", "USR1", "USR2", "ALRM", "PIPE", "VTALRM", "PROF",
               "XCPU", "STKFLT", "IO", "PWR", "RTMIN"]
CRASHES = ["SEGV", "BUS", "FPE", "ILL", "ABRT", "TRAP", "SYS"]

TYPED = "Saved by the signal"

# The sanitizers of the test build would report these signals themselves;
# here they must reach the program's own handlers as in a release build.
SANITIZER_QUIET = {"ASAN_OPTIONS": "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
                                   "handle_abort=0:detect_leaks=0"}

PANE_FLAGS = ["alternate_on", "mouse_any_flag", "mouse_button_flag", "mouse_all_flag",
              "mouse_standard_flag", "mouse_sgr_flag", "keypad_flag", "cursor_flag", "insert_flag"]
SANE_FLAGS = {"alternate_on": "0", "mouse_any_flag": "0", "mouse_button_flag": "0",
              "mouse_all_flag": "0", "mouse_standard_flag": "0", "mouse_sgr_flag": "0",
              "keypad_flag": "0", "cursor_flag": "1", "insert_flag": "0"}


def pane_flags(term):
    text = term._tmux("display-message", "-p", "-t", "0",
                      " ".join("#{%s}" % flag for flag in PANE_FLAGS)).split()
    return dict(zip(PANE_FLAGS, text))


def end_by_signal(name, cwd, prepare, env=None):
    """The program in a terminal, brought by prepare(term) to where SIG<name>
    is sent; prepare returns the processes that must end with it. What the
    shell and the terminal show afterwards, and how many seconds those
    processes outlived the signal."""
    modes = scratch_directory("brevium-stty-")
    before, after = os.path.join(modes, "before"), os.path.join(modes, "after")
    # The terminal's modes as the shell had them, and again once the
    # program has ended; no core files in the scratch directory.
    command = "ulimit -c 0; stty -g > %s; %s; status=$?; stty -g > %s; (exit $status)" % (
        shlex.quote(before), shlex.quote(BREVIUM), shlex.quote(after))
    with Terminal(command, cwd, env=dict(SANITIZER_QUIET, **(env or {}))) as term:
        term.wait_for("Newsletter")
        watched = prepare(term)
        sent = time.time()
        term.send_signal(name)
        while not all(gone(pid) for pid in watched) and time.time() < sent + 10:
            time.sleep(0.01)
        outlived = time.time() - sent
        status = term.exit_status(timeout=10)
        term.wait_until(lambda: os.path.exists(after) and os.path.getsize(after) > 0,
                        "the modes after the end")
        flags = pane_flags(term)
        screen = term.screen()
    expected = 128 + getattr(signal, "SIG" + name)
    check(status == expected, "SIG%s: exit status %d, expected %d" % (name, status, expected))
    with open(before) as f, open(after) as g:
        check(f.read() == g.read(), "SIG%s: terminal modes changed" % name)
    wrong = {k: v for k, v in flags.items() if SANE_FLAGS[k] != v}
    check(not wrong, "SIG%s: pane modes left on: %r" % (name, wrong))
    return screen, outlived


def run_until_signal(name, rescue):
    cwd = scratch_directory()

    def prepare(term):
        if rescue:
            term.open_editor()
            term.type(TYPED)
            term.wait_for(TYPED)
        else:
            term.keys("M-n")  # an open menu: mouse and screen modes in use
            term.wait_for("Create a newsletter")
        return []

    screen, _ = end_by_signal(name, cwd, prepare)
    check("Brevium! - Newsletter" not in screen and "Create a newsletter" not in screen,
          "SIG%s: the program's screen is still shown:\n%s" % (name, screen))
    if rescue:
        with open(os.path.join(cwd, "BREVIUM"), "rb") as f:
            data = f.read()
        check(data == TYPED.encode(), "SIG%s: BREVIUM holds %r" % (name, data))
        check(not os.path.exists(os.path.join(cwd, "NEWSLTR.BBS")), "a newsletter was generated")
    leftovers = [n for n in os.listdir(cwd) if n != "BREVIUM"]
    check(not leftovers, "SIG%s: files left: %r" % (name, leftovers))


# The DOS shell: a script whose command shares its process group, or an
# interactive shell whose command has a group of its own, in front.
SCRIPT_SHELL = "script"
JOB_CONTROL_SHELL = "job control"
EARLIER_TEXT = b"Written before the shell\r\n"


def start_shell_command(term, kind):
    """Utilities > DOS Shell with a long command running; the processes."""
    term.keys("M-u")
    term.wait_for("DOS Shell")
    term.keys("d")
    if kind == JOB_CONTROL_SHELL:
        term.wait_for("shell$")
        term.type("sleep 300")
        term.keys("Enter")
    program = int(subprocess.run(["pgrep", "-P", str(term.pid())], capture_output=True,
                                 text=True).stdout.split()[0])

    def sleeping():
        return "sleep" in [process_name(p) for p in descendants(program)]
    term.wait_until(sleeping, "the shell's command")
    return [program] + descendants(program)


def shell_ended_by_signal(name, kind):
    cwd = scratch_directory()
    # The working file of an earlier edit: the shell cannot run while the
    # editor is open, so there is nothing newer to keep.
    with open(os.path.join(cwd, "BREVIUM"), "wb") as f:
        f.write(EARLIER_TEXT)
    env = {"COMSPEC": "", "SHELL": "/bin/sh", "PS1": "shell$ "}
    if kind == SCRIPT_SHELL:
        script = os.path.join(scratch_directory("brevium-comspec-"), "command.sh")
        with open(script, "w") as f:
            f.write("#!/bin/sh\nsleep 300\n")
        os.chmod(script, 0o755)
        env["COMSPEC"] = script
    _, outlived = end_by_signal(name, cwd, lambda term: start_shell_command(term, kind), env)
    check(outlived < 2.0, "SIG%s, %s: the program or the shell lived on %.1f s" %
          (name, kind, outlived))
    with open(os.path.join(cwd, "BREVIUM"), "rb") as f:
        data = f.read()
    check(data == EARLIER_TEXT, "SIG%s, %s: BREVIUM holds %r" % (name, kind, data))
    leftovers = [n for n in os.listdir(cwd) if n != "BREVIUM"]
    check(not leftovers, "SIG%s, %s: files left: %r" % (name, kind, leftovers))


def scenario(name, rescue):
    def run():
        run_until_signal(name, rescue)
    return run


def shell_scenario(name, kind):
    def run():
        shell_ended_by_signal(name, kind)
    return run


for _name in TERMINATING:
    globals()["test_sig%s_keeps_the_text_and_ends_by_it" % _name.lower()] = scenario(_name, True)
for _name in CRASHES:
    globals()["test_sig%s_restores_the_terminal" % _name.lower()] = scenario(_name, False)
for _name in ["HUP", "TERM"]:
    for _kind in [SCRIPT_SHELL, JOB_CONTROL_SHELL]:
        globals()["test_sig%s_in_the_%s_shell_ends_it_and_the_program" % (
            _name.lower(), _kind.replace(" ", "_"))] = shell_scenario(_name, _kind)


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[2] if len(sys.argv) > 2 else None)
