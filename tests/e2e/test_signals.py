"""Signals in a real terminal: each signal that ends the program leaves the
terminal as the shell had it (modes, screen, mouse, cursor); the ones that
ask it to end also keep the typed text in BREVIUM; and the shell sees the
signal in the exit status."""

import os
import shlex
import signal
import sys
import tempfile

from tmux_driver import Terminal, check, open_editor, run_scenarios, scratch_directory

BREVIUM = sys.argv[1]

TERMINATING = ["HUP", "INT", "QUIT", "TERM", "USR1", "USR2", "ALRM", "PIPE", "VTALRM", "PROF",
               "XCPU", "XFSZ", "STKFLT", "IO", "PWR", "RTMIN"]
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


def run_until_signal(name, rescue):
    cwd = scratch_directory()
    modes = tempfile.mkdtemp(prefix="brevium-stty-")
    before, after = os.path.join(modes, "before"), os.path.join(modes, "after")
    # The terminal's modes as the shell had them, and again once the
    # program has ended; no core files in the scratch directory.
    command = "ulimit -c 0; stty -g > %s; %s; status=$?; stty -g > %s; (exit $status)" % (
        shlex.quote(before), shlex.quote(BREVIUM), shlex.quote(after))
    with Terminal(command, cwd, env=SANITIZER_QUIET) as term:
        term.wait_for("Newsletter")
        if rescue:
            open_editor(term)
            term.type(TYPED)
            term.wait_for(TYPED)
        else:
            term.keys("M-n")  # an open menu: mouse and screen modes in use
            term.wait_for("Create a newsletter")
        term.send_signal(name)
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
    check("Brevium! - Newsletter" not in screen and "Create a newsletter" not in screen,
          "SIG%s: the program's screen is still shown:\n%s" % (name, screen))
    if rescue:
        with open(os.path.join(cwd, "BREVIUM"), "rb") as f:
            data = f.read()
        check(data == TYPED.encode(), "SIG%s: BREVIUM holds %r" % (name, data))
        check(not os.path.exists(os.path.join(cwd, "NEWSLTR.BBS")), "a newsletter was generated")
    leftovers = [n for n in os.listdir(cwd) if n != "BREVIUM"]
    check(not leftovers, "SIG%s: files left: %r" % (name, leftovers))


def scenario(name, rescue):
    def run():
        run_until_signal(name, rescue)
    return run


for _name in TERMINATING:
    globals()["test_sig%s_keeps_the_text_and_ends_by_it" % _name.lower()] = scenario(_name, True)
for _name in CRASHES:
    globals()["test_sig%s_restores_the_terminal" % _name.lower()] = scenario(_name, False)


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[2] if len(sys.argv) > 2 else None)
