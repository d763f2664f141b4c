"""What a new user meets first, in a real terminal: "Create a newsletter"
again while the edit window is still open goes back to it, undo and redo
go through the edit step by step, and brevium-gen reads a text piped into
it."""

import os
import re
import sys
import time

from tmux_driver import Terminal, check, run_scenarios, scratch_directory

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "generate"))
import make_golden  # noqa: E402  (the expected files, built from the format descriptions)

BREVIUM = sys.argv[1]
BREVIUM_GEN = sys.argv[2]
DEFAULT_COLOURS = (7, 15, 11, 1, 3)


def read(cwd, name):
    with open(os.path.join(cwd, name), "rb") as f:
        return f.read()


def expected_bbs(data, lines):
    """The default-settings newsletter of `lines`, at the date and time in `data`."""
    match = re.search(rb"(\d\d/\d\d/\d\d) - (\d\d:\d\d:\d\d)", data)
    check(match is not None, "no date and time in %r" % data[:200])
    make_golden.DATE, make_golden.TIME = match.group(1), match.group(2)
    return make_golden.join(make_golden.bbs(1, lines, cls=1, nostop=0, name=b"The Sysop",
                                            colours=DEFAULT_COLOURS))


def check_newsletter(cwd, lines):
    data = read(cwd, "NEWSLTR.BBS")
    want = expected_bbs(data, lines)
    check(data == want, "NEWSLTR.BBS:\n%r\nexpected:\n%r" % (data, want))


def create(term):
    term.keys("M-n")
    term.wait_for("Create a newsletter")
    term.keys("c")


def open_the_editor(term):
    term.wait_for("Newsletter")
    create(term)
    term.wait_for("DO NOT go beyond 255 characters!")
    term.keys("Enter")
    term.wait_for("Brevium! - Newsletter Creation / Edit Window")


def save_and_exit(term, cwd):
    """F5, Yes, the newsletter written; then Alt+X and a clean exit."""
    term.keys("F5")
    term.wait_for("Would you like to Save")
    term.keys("y")
    path = os.path.join(cwd, "NEWSLTR.BBS")
    term.wait_until(lambda: os.path.exists(path) and not os.path.exists(os.path.join(cwd, "BREVIUM")),
                    "NEWSLTR.BBS written and BREVIUM gone")
    term.keys("M-x")
    check(term.exit_status() == 0, "exit code")


def test_create_again_goes_back_to_the_open_window():
    cwd = scratch_directory()
    with Terminal(BREVIUM, cwd) as term:
        open_the_editor(term)
        term.type("First words")
        term.wait_for("First words")
        term.keys("F5")
        term.wait_for("Would you like to Save")
        term.keys("Escape")
        term.wait_until(lambda: "Would you like to Save" not in term.screen(), "the question gone")
        # The commands are back: the menu offers "Create a newsletter" again.
        create(term)
        time.sleep(0.5)
        screen = term.screen()
        check("DO NOT go beyond" not in screen, "the warning came again:\n" + screen)
        check(screen.count("Newsletter Creation / Edit Window") == 1, "not one window:\n" + screen)
        check("First words" in screen, "the text is gone:\n" + screen)
        # Typing goes on where it was.
        term.type(", and more")
        term.wait_for("First words, and more")
        save_and_exit(term, cwd)
    check_newsletter(cwd, [b"First words, and more"])


def test_undo_goes_back_step_by_step_and_redo_forward():
    cwd = scratch_directory()
    with Terminal(BREVIUM, cwd) as term:
        open_the_editor(term)
        term.type("Dear callers")
        term.keys("Home")
        term.type("Hello ")
        term.keys("End")
        term.type("!")
        term.wait_for("Hello Dear callers!")
        # Three steps back, one at a time, to the empty page.
        for shown in ("Hello Dear callers ", "Dear callers ", None):
            term.keys("C-z")
            if shown:
                term.wait_until(lambda: "\u2551%s" % shown in term.screen(), shown)
        term.wait_until(lambda: "callers" not in term.screen(), "the empty page")
        # Forward again two of them.
        term.keys("C-r")
        term.wait_for("\u2551Dear callers ")
        term.keys("C-r")
        term.wait_for("\u2551Hello Dear callers ")
        save_and_exit(term, cwd)
    check_newsletter(cwd, [b"Hello Dear callers"])


def test_gen_reads_the_text_from_standard_input():
    cwd = scratch_directory()
    with Terminal("printf 'Hi\\r\\n' | %s -" % BREVIUM_GEN, cwd) as term:
        check(term.exit_status() == 0, "exit code; screen:\n" + term.screen())
        term.wait_for("Wrote ")
        check("NEWSLTR.BBS" in term.screen(), "no report of the file:\n" + term.screen())
    check_newsletter(cwd, [b"Hi"])
    check(sorted(os.listdir(cwd)) == ["NEWSLTR.BBS"], "other files: %r" % os.listdir(cwd))


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[3] if len(sys.argv) > 3 else None)
