"""The program in a real terminal: start, screen, exit, redirected output,
saving the settings, resizing, a tiny terminal, a terminal that cannot
address the cursor."""

import os
import pwd
import re
import subprocess
import sys

from tmux_driver import Terminal, check, run_scenarios, scratch_directory

BREVIUM = sys.argv[1]
DEFAULT_SETTINGS = (bytes([7, 0, 15, 0, 11, 0, 1, 0, 3, 0, 1, 0, 1, 0, 0]))


def start(cwd, width=80, height=25, command=None):
    term = Terminal(command or BREVIUM, cwd, width, height)
    term.wait_for("Newsletter")
    return term


def test_start_screen_and_exit():
    cwd = scratch_directory()
    with start(cwd) as term:
        lines = term.lines()
        check(lines[0].startswith("  Newsletter  Options  Utilities"), "menu bar: %r" % lines[0])
        # The clock fills the last nine columns: the time, then a blank.
        check(re.fullmatch(r"\d\d:\d\d:\d\d *", lines[0][71:80]) is not None, "clock: %r" % lines[0])
        status = lines[24]
        for item in ["F1 Help", "F5 Done", "Alt-X Exit", "Alt-I Information", "F10 Menu"]:
            check(item in status, "status line lacks %r: %r" % (item, status))
        term.keys("M-x")
        status_code = term.exit_status()
        check(status_code == 0, "exit code %d" % status_code)
        # tmux may still be reading the last bytes the program wrote.
        term.wait_until(lambda: term.lines()[0] == "Thank you for using Brevium! v3.90 -> v4", "the farewell line")
        lines = term.lines()
        check(all(not l.strip() for l in lines[1:]), "screen not cleared:\n" + term.screen())
        coloured = term.screen(colours=True).split("\n")[0]
        check(re.search(r"\x1b\[(97|1;37|37;1)m", coloured) or re.search(r"\x1b\[[0-9;]*97", coloured),
              "farewell is not white: %r" % coloured)
    check(not os.path.exists(os.path.join(cwd, "BREVIUM.CFG")), "a settings file was written")


def test_loading_goes_to_standard_output():
    cwd = scratch_directory()
    with Terminal("%s > out.txt" % BREVIUM, cwd) as term:
        term.wait_for("Newsletter")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")
    with open(os.path.join(cwd, "out.txt"), "rb") as f:
        data = f.read()
    check(data == b"Loading....", "standard output: %r" % data)


def test_save_configuration_writes_the_settings_file():
    cwd = scratch_directory()
    with start(cwd) as term:
        term.keys("M-o")
        term.wait_for("Save Configuration")
        term.keys("s")
        path = os.path.join(cwd, "BREVIUM.CFG")
        term.wait_until(lambda: os.path.exists(path) and os.path.getsize(path) == 182,
                        "BREVIUM.CFG of 182 bytes")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")
    with open(path, "rb") as f:
        data = f.read()
    check(data[:15] == DEFAULT_SETTINGS, "settings head: %r" % data[:15])
    check(data[148] == 9 and data[149:158] == b"The Sysop", "FromName: %r" % data[148:158])


def test_resize_relays_out_the_screen():
    cwd = scratch_directory()
    with start(cwd) as term:
        term.resize(100, 30)
        term.wait_until(lambda: "F10 Menu" in term.lines()[29], "status line on row 30")
        lines = term.lines()
        check(re.fullmatch(r"\d\d:\d\d:\d\d *", lines[0][91:100]) is not None, "clock: %r" % lines[0])
        term.resize(60, 20)
        term.wait_until(lambda: "Alt-X Exit" in term.lines()[19], "status line on row 20")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")


def test_tiny_terminal_does_not_crash():
    cwd = scratch_directory()
    with Terminal(BREVIUM, cwd, 20, 5) as term:
        term.wait_until(lambda: term.screen().strip() != "" and "Loading" not in term.lines()[0],
                        "the interface")
        term.keys("F10", "Down", "Escape", "Escape")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")


def sent_to_a_dumb_terminal(cwd, record):
    """The program run by script(1) on a terminal of type dumb: its exit
    status and every byte it sent to the terminal."""
    env = dict(os.environ, TERM="dumb")
    result = subprocess.run(["script", "-q", "-e", "-c", BREVIUM, record], cwd=cwd, env=env,
                            stdin=subprocess.DEVNULL, capture_output=True, timeout=30)
    with open(record, "rb") as f:
        return result.returncode, f.read()


def test_terminal_without_cursor_addressing_is_refused():
    cwd = scratch_directory()
    with Terminal(BREVIUM, cwd, env={"TERM": "dumb"}) as term:
        check(term.exit_status() == 1, "exit code")
        term.wait_for("Brevium! needs a terminal with cursor addressing (TERM=dumb)")
        check("Newsletter" not in term.screen(), "a screen was drawn:\n" + term.screen())
        alternate = term._tmux("display-message", "-p", "-t", "0", "#{alternate_on}").strip()
        check(alternate == "0", "left on the program's screen")
    check(not os.path.exists(os.path.join(cwd, "BREVIUM")), "a working file was made")
    # What reaches such a terminal, byte for byte: text, no escape sequence.
    status, sent = sent_to_a_dumb_terminal(cwd, os.path.join(cwd, "typescript"))
    check(status == 1, "exit code under script: %d" % status)
    check(b"needs a terminal with cursor addressing (TERM=dumb)" in sent, "message: %r" % sent)
    check(b"\x1b" not in sent, "escape sequences sent: %r" % sent)


def test_missing_drive_directory_is_told_at_start():
    cwd = scratch_directory()
    missing = os.path.join(cwd, "gone")
    env = dict(os.environ, BREVIUM_DRIVE_D=missing)
    result = subprocess.run([BREVIUM], cwd=cwd, env=env, capture_output=True, text=True,
                            stdin=subprocess.DEVNULL, timeout=20)
    check(result.returncode == 1, "exit status %d" % result.returncode)
    expected = "Brevium! cannot use drive D: BREVIUM_DRIVE_D=%s is not a directory\n" % missing
    check(result.stderr == expected, "standard error: %r" % result.stderr)
    check(os.listdir(cwd) == [], "files written: %r" % os.listdir(cwd))


def test_drive_variable_is_told_with_its_controls_as_glyphs():
    cwd = scratch_directory()
    missing = os.path.join(cwd, "gone\x1b]0;owned\x07")
    env = dict(os.environ, BREVIUM_DRIVE_D=missing)
    result = subprocess.run([BREVIUM], cwd=cwd, env=env, capture_output=True,
                            stdin=subprocess.DEVNULL, timeout=20)
    check(result.returncode == 1, "exit status %d" % result.returncode)
    expected = ("Brevium! cannot use drive D: BREVIUM_DRIVE_D=%s/gone\u2190]0;owned\u2022 is not a "
                "directory\n" % cwd).encode("utf-8")
    check(result.stderr == expected, "standard error: %r" % result.stderr)


def test_planted_settings_link_is_told_once_with_the_fix():
    """Another user's link as BREVIUM.CFG, in a directory whose name would
    set the window title and fill the clipboard: the start stops with one
    line that names the file and the fix, its control characters shown as
    glyphs."""
    try:
        nobody = pwd.getpwnam("nobody")
    except KeyError:
        nobody = None
    if os.geteuid() != 0 or nobody is None or nobody.pw_uid == 0:
        print("skipped: needs root and the account nobody")
        return
    parent = scratch_directory()
    cwd = os.path.join(parent, "x\x1b]0;title\x07\x1b]52;c;aGVsbG8=\x07")
    os.mkdir(cwd)
    target = os.path.join(parent, "precious")
    with open(target, "wb") as f:
        f.write(b"not for the callers")
    link = os.path.join(cwd, "BREVIUM.CFG")
    os.symlink(target, link)
    os.lchown(link, nobody.pw_uid, -1)
    status, sent = sent_to_a_dumb_terminal(cwd, os.path.join(parent, "typescript"))
    check(status == 5, "exit code under script: %d" % status)
    # The DOS name is in capitals; ESC shows as the arrow, BEL as the bullet.
    dos_dir = ("C:" + parent.upper().replace("/", "\\") +
               "\\X\u2190]0;TITLE\u2022\u2190]52;C;AGVSBG8=\u2022")
    told = (dos_dir + "\\BREVIUM.CFG is a link that belongs to another user; "
            "remove the link to go on.\r\n").encode("utf-8")
    check(b"Loading...." + told in sent, "message: %r" % sent)
    check(sent.count(b"belongs to another user") == 1, "told more than once: %r" % sent)
    check(b"Runtime error" not in sent, "told as a run-time error: %r" % sent)
    check(b"\x1b" not in sent and b"\x07" not in sent, "control characters sent: %r" % sent)
    with open(target, "rb") as f:
        check(f.read() == b"not for the callers", "the link's target changed")


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[2] if len(sys.argv) > 2 else None)
