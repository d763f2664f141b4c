"""The preview in a real terminal: F9 shows the newsletter as callers will
see it and scrolls, Esc goes back to the text as it was, nothing is written
by looking; Ctrl+F9 puts a preview under the editor that follows the
typing."""

import os
import sys

from tmux_driver import Terminal, check, open_editor, run_scenarios, scratch_directory
from test_editing import expected_lines_bbs, read, save, settings, use_date_and_time_of

BREVIUM = sys.argv[1]

LINES = ["Line %d of the news" % n for n in range(1, 31)]
CTRL_F9 = "1b5b32303b357e"  # ESC [ 20 ; 5 ~, as xterm and tmux send it


def bottom_line(term):
    return term.lines()[23]


def test_f9_shows_the_newsletter_scrolls_and_esc_keeps_the_text():
    cwd = scratch_directory()
    with open(os.path.join(cwd, "BREVIUM.CFG"), "wb") as f:
        f.write(settings())
    with Terminal(BREVIUM, cwd) as term:
        open_editor(term)
        for i, line in enumerate(LINES):
            term.type(line)
            if i < len(LINES) - 1:
                term.keys("Enter")
        term.wait_for(LINES[-1])
        # All but the menu bar, whose clock goes on.
        before = term.lines()[1:]
        term.keys("F9")
        term.wait_for("NEWSLTR.BBS, style 1: Single-Line (Bordered)")
        screen = term.screen()
        check(" From: The Sysop" in screen and "\u2502 Line 1 of the news" in screen,
              "the newsletter is not shown:\n%s" % screen)
        # 30 lines make 36 rows: the @CLS@ line, From:, the frame, the
        # footer and the pause; 21 are in view.
        check(bottom_line(term).startswith("\u255a\u2550 1-21 of 36 "), bottom_line(term))
        term.keys("Down")
        term.wait_until(lambda: bottom_line(term).startswith("\u255a\u2550 2-22 of 36 "), "a row down")
        term.keys("End")
        term.wait_until(lambda: bottom_line(term).startswith("\u255a\u2550 16-36 of 36 "), "the end")
        check("pause: the caller presses a key" in term.screen(), "no pause at the end")
        term.keys("PageUp")
        term.wait_until(lambda: bottom_line(term).startswith("\u255a\u2550 1-21 of 36 "), "a page up")
        term.keys("Escape")
        term.wait_until(lambda: term.lines()[1:] == before, "the editor as it was")
        check(sorted(os.listdir(cwd)) == ["BREVIUM.CFG"],
              "looking wrote files: %r" % sorted(os.listdir(cwd)))
        save(term)
        path = os.path.join(cwd, "NEWSLTR.BBS")
        term.wait_until(lambda: os.path.exists(path) and not os.path.exists(os.path.join(cwd, "BREVIUM")),
                        "NEWSLTR.BBS written")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")
    data = read(cwd, "NEWSLTR.BBS")
    use_date_and_time_of(data)
    expected = expected_lines_bbs([line.encode() for line in LINES])
    check(data == expected, "the text changed on the way:\n%r\nexpected:\n%r" % (data, expected))


def test_ctrl_f9_puts_a_preview_under_the_editor_that_follows_the_typing():
    cwd = scratch_directory()
    with Terminal(BREVIUM, cwd) as term:
        open_editor(term)
        term.type("First words")
        term.raw(CTRL_F9)
        term.wait_for("\u2502 First words ")
        term.type(" and more")
        term.wait_for("\u2502 First words and more ", timeout=2.0)
        term.raw(CTRL_F9)
        term.wait_until(lambda: "\u2502 First words" not in term.screen(), "the preview gone")
        check("NEWSLTR.BBS, style 1" not in term.screen(), "the preview's title is left")
        check(os.listdir(cwd) == [], "looking wrote files: %r" % os.listdir(cwd))


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[2] if len(sys.argv) > 2 else None)
