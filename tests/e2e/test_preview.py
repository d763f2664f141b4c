"""The preview in a real terminal: F9 shows the newsletter as callers will
see it and scrolls, Esc goes back to the text as it was, nothing is written
by looking; Ctrl+F9 puts a preview under the editor that follows the
typing."""

import fcntl
import os
import pty
import select
import signal
import struct
import sys
import termios
import time

from tmux_driver import Terminal, check, run_scenarios, scratch_directory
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
        term.wait_for("Newsletter")
        term.open_editor()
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
        term.wait_for("Newsletter")
        term.open_editor()
        term.type("First words")
        term.raw(CTRL_F9)
        term.wait_for("\u2502 First words ")
        term.type(" and more")
        term.wait_for("\u2502 First words and more ", timeout=2.0)
        term.raw(CTRL_F9)
        term.wait_until(lambda: "\u2502 First words" not in term.screen(), "the preview gone")
        check("NEWSLTR.BBS, style 1" not in term.screen(), "the preview's title is left")
        check(os.listdir(cwd) == [], "looking wrote files: %r" % os.listdir(cwd))


class PseudoTerminal:
    """The program on a pseudo-terminal played by this script, which says
    it draws sixels when the program asks."""

    def __init__(self, cwd):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(cwd)
            os.environ["TERM"] = "xterm-256color"
            os.execv(BREVIUM, [BREVIUM])
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.output = b""
        self.asked = False

    def wait_for(self, data, timeout=10.0):
        deadline = time.time() + timeout
        while data not in self.output and time.time() < deadline:
            ready, _, _ = select.select([self.fd], [], [], 0.1)
            if ready:
                self.output += os.read(self.fd, 65536)
            if not self.asked and b"\x1b[c" in self.output:
                os.write(self.fd, b"\x1b[?62;4;22c")
                self.asked = True
        check(data in self.output, "no %r in %r" % (data, self.output[-300:]))

    def send(self, data):
        self.output = b""
        os.write(self.fd, data)
        time.sleep(0.1)

    def close(self):
        os.kill(self.pid, signal.SIGTERM)
        os.waitpid(self.pid, 0)
        os.close(self.fd)


def test_tab_shows_the_rip_picture_on_a_terminal_that_draws_sixels():
    cwd = scratch_directory()
    with open(os.path.join(cwd, "BREVIUM.CFG"), "wb") as f:
        f.write(settings(rip_enabled=1, rip_style=2))
    term = PseudoTerminal(cwd)
    try:
        term.wait_for(b"ewsletter")
        term.send(b"\x1bn")
        term.wait_for(b"reate a newsletter")
        term.send(b"c")
        term.wait_for(b"DO NOT go beyond")
        term.send(b"\r")
        term.wait_for(b"Newsletter Creation / Edit Window")
        term.send(b"Hi")
        term.send(b"\x1b[20~")  # F9: the terminal is asked what it draws
        term.wait_for(b"NEWSLTR.BBS, style 1")
        check(term.asked, "the terminal was not asked")
        term.send(b"\t")
        term.wait_for(b"Continue")  # the RIP text's button
        term.send(b"\t")
        term.wait_for(b"\x1b\\\x1b8")
        check(b"picture" in term.output, "no title: %r" % term.output[:300])
        picture = term.output[term.output.find(b"\x1bP"):]
        check(b'"1;1;640;350' in picture[:40], "not the 640x350 RIP screen: %r" % picture[:40])
        # Tab again: the text comes back over the picture, every cell sent.
        term.send(b"\t")
        term.wait_for(b"Created by BREVIUM!")
        check(b"\x1bP" not in term.output, "the picture is sent again")
    finally:
        term.close()


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[2] if len(sys.argv) > 2 else None)
