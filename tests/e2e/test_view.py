"""brevium-view in a real terminal: a generated newsletter shown with its
box characters and colours, waiting at @PAUSE@, the terminal sane after a
key, after Q and after Ctrl+C."""

import os
import re
import subprocess
import sys

from tmux_driver import Terminal, check, run_scenarios, scratch_directory

VIEW = os.path.abspath(sys.argv[1])
GEN = os.path.abspath(sys.argv[2])
MORE = "-- More --"
PROMPT = " -- More --  any key, Q to stop"


def generated_newsletter():
    cwd = scratch_directory()
    with open(os.path.join(cwd, "news.txt"), "wb") as f:
        f.write(b"Hello callers!\r\nCaf\x82 \xb0\xb1\xb2\r\n")
    subprocess.run([GEN, "news.txt"], cwd=cwd, check=True, capture_output=True)
    return cwd


def viewer(cwd, arguments=""):
    """The viewer, then the terminal's modes and a plain word, keeping its status."""
    command = "trap true INT; %s %s; s=$?; stty -a > stty.txt; printf AFTER; (exit $s)" % (
        VIEW, arguments)
    return Terminal(command, cwd)


def sgr_before(screen, text):
    """The colour sequences right in front of `text` (tmux writes one per attribute)."""
    at = screen.find(text)
    check(at >= 0, "%r not on the screen:\n%s" % (text, screen))
    match = re.search(r"(?:\x1b\[[0-9;]*m)+$", screen[:at])
    return match.group(0) if match else ""


def numbers(sgr):
    return set(re.findall(r"\d+", sgr))


def check_sane_afterwards(term, cwd):
    term.wait_for("AFTER")
    screen = term.screen(colours=True)
    check(MORE not in term.screen(), "the prompt stayed")
    check(numbers(sgr_before(screen, "AFTER")) <= {"0", "39", "49"},
          "colours not reset: %r" % sgr_before(screen, "AFTER"))
    with open(os.path.join(cwd, "stty.txt")) as f:
        modes = f.read().split()
    for mode in ("icanon", "echo", "isig"):
        check(mode in modes and "-" + mode not in modes, "terminal left without %s" % mode)


def test_view_shows_the_newsletter_and_waits_at_the_pause():
    cwd = generated_newsletter()
    with viewer(cwd) as term:
        term.wait_for(MORE)
        screen = term.screen()
        for text in ("\u250c" + "\u2500" * 77 + "\u2510", "\u2502 Hello callers!",
                     "\u2502 Caf\u00e9 \u2591\u2592\u2593", "\u2514" + "\u2500" * 77 + "\u2518",
                     "From: The Sysop", "Created by BREVIUM! v3.90 -> v4"):
            check(text in screen, "%r not shown:\n%s" % (text, screen))
        check("@" not in screen, "codes shown:\n%s" % screen)
        coloured = term.screen(colours=True)
        check("34" in numbers(sgr_before(coloured, "\u250c")), "border not blue")
        check("36" in numbers(sgr_before(coloured, "Hello callers!")), "text not cyan")
        name = numbers(sgr_before(coloured, "The Sysop"))
        check("97" in name or {"1", "37"} <= name, "name not bright white: %r" % name)
        check(not term.exited(), "it did not wait at the pause")
        term.keys("Enter")
        check(term.exit_status() == 0, "exit status")
        check_sane_afterwards(term, cwd)


def test_q_at_a_prompt_stops_the_file():
    cwd = scratch_directory()
    with open(os.path.join(cwd, "two.bbs"), "wb") as f:
        f.write(b"@0E@first\r\n@PAUSE@\r\nsecond\r\n@PAUSE@\r\nthird\r\n")
    with viewer(cwd, "two.bbs") as term:
        term.wait_for(MORE)
        check("first" in term.screen() and "second" not in term.screen(), "went past the pause")
        term.keys("Space")
        term.wait_for("second")
        term.wait_for(MORE)
        term.type("q")
        check(term.exit_status() == 0, "exit status")
        check("third" not in term.screen(), "went on after Q")
        check_sane_afterwards(term, cwd)


def test_ctrl_c_at_the_pause_resets_the_terminal():
    cwd = generated_newsletter()
    with viewer(cwd) as term:
        term.wait_for(MORE)
        term.keys("C-c")
        check(term.exit_status() == 130, "not ended by the interrupt")
        check_sane_afterwards(term, cwd)


def test_ctrl_z_at_the_pause_stops_and_fg_goes_on():
    cwd = generated_newsletter()
    with Terminal("bash --norc --noprofile -i", cwd, env={"PS1": "shell> "}) as term:
        term.type(VIEW)
        term.keys("Enter")
        term.wait_for(MORE)
        term.keys("C-z")
        term.wait_for("Stopped")
        term.type("fg")
        term.keys("Enter")
        # The prompt is shown again under the job's name.
        term.wait_until(lambda: term.screen().rstrip().split("\n")[-2:] ==
                        [VIEW, PROMPT], "the viewer back with its prompt")
        term.keys("Enter")
        term.wait_until(lambda: term.screen().rstrip().endswith("shell>"), "the shell's prompt")
        term.type("echo VIEWER=$?")
        term.keys("Enter")
        term.wait_for("VIEWER=0")
        term.type("exit")
        term.keys("Enter")
        check(term.exit_status() == 0, "the shell's exit status")


def long_file(cwd, lines=60):
    with open(os.path.join(cwd, "long.bbs"), "wb") as f:
        f.write(b"".join(b"line %02d\r\n" % n for n in range(1, lines + 1)))


def shown_lines(term):
    return [line for line in term.lines() if line.startswith("line ")]


def test_a_long_file_stops_after_each_full_screen():
    cwd = scratch_directory()
    long_file(cwd)
    with viewer(cwd, "long.bbs") as term:
        term.wait_for(MORE)
        check(shown_lines(term) == ["line %02d" % n for n in range(1, 25)],
              "first screen:\n%s" % term.screen())
        check(term.lines()[24].startswith(PROMPT), "prompt not on the last row")
        term.keys("Enter")
        term.wait_for("line 48")
        term.wait_for(MORE)
        check(shown_lines(term) == ["line %02d" % n for n in range(25, 49)],
              "second screen:\n%s" % term.screen())
        term.keys("Space")
        check(term.exit_status() == 0, "exit status")
        check("line 60" in term.screen(), "the end not shown")
        check_sane_afterwards(term, cwd)


def test_nopage_and_a_pipe_never_stop():
    cwd = scratch_directory()
    long_file(cwd)
    for arguments in ("--nopage long.bbs", "long.bbs | cat"):
        with viewer(cwd, arguments) as term:
            check(term.exit_status() == 0, "%s: exit status" % arguments)
            term.wait_for("AFTER")
            check(MORE not in term.screen(), "%s stopped:\n%s" % (arguments, term.screen()))
            check("line 60" in term.screen(), "%s: the end not shown" % arguments)


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[3] if len(sys.argv) > 3 else None)
