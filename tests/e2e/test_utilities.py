"""The utility commands in a real terminal: change directory through the
dialog and save the settings there, the DOS shell with a real shell, a
command interpreter that cannot be started, the terminal sane afterwards."""

import os
import re
import shlex
import subprocess
import sys
import time

from tmux_driver import (Terminal, check, descendants, gone, process_name, process_state,
                         run_scenarios, scratch_directory)

BREVIUM = sys.argv[1]


def start(cwd, env=None, after="", program=BREVIUM):
    """The program in a terminal; `after` runs in the pane once it ended."""
    rc = os.path.join(cwd, "rc.txt")
    command = "%s; echo $? > %s" % (program, rc)
    if after:
        command += "; " + after
    term = Terminal(command, cwd, env=env)
    term.rc = rc
    term.wait_for("Newsletter")
    return term


def exit_code(term):
    term.keys("M-x")
    term.wait_until(lambda: os.path.exists(term.rc) and open(term.rc).read().strip() != "",
                    "the program to end")
    return int(open(term.rc).read())


def flag(term, name):
    return term._tmux("display-message", "-p", "-t", "0", "#{%s}" % name).strip()


def check_terminal_given_back(term, stty_file):
    for name in ("alternate_on", "mouse_any_flag", "mouse_button_flag", "mouse_sgr_flag",
                 "mouse_standard_flag", "cursor_flag"):
        expected = "1" if name == "cursor_flag" else "0"
        check(flag(term, name) == expected, "%s is %s after exit" % (name, flag(term, name)))
    term.wait_until(lambda: os.path.exists(stty_file) and os.path.getsize(stty_file) > 0,
                    "stty's report")
    modes = open(stty_file).read().split()
    for mode in ("icanon", "echo", "isig", "icrnl", "opost"):
        check(mode in modes, "terminal mode %s is off: %s" % (mode, " ".join(modes)))


def sgr_before(coloured_line, text):
    at = coloured_line.find(text)
    check(at >= 0, "%r not in %r" % (text, coloured_line))
    start = coloured_line.rfind("\x1b[", 0, at)
    check(start >= 0, "no colour before %r in %r" % (text, coloured_line))
    return coloured_line[start:coloured_line.find("m", start) + 1]


def sgr_params_before(coloured_line, text):
    """The parameters of the colour sequences just before text, as numbers."""
    at = coloured_line.find(text)
    check(at >= 0, "%r not in %r" % (text, coloured_line))
    run = re.search(r"((?:\x1b\[[0-9;]*m)+)$", coloured_line[:at])
    check(run is not None, "no colour before %r in %r" % (text, coloured_line))
    return [int(p) for p in re.findall(r"\d+", run.group(1))]


def program_pid(term):
    pane = term.pid()
    out = subprocess.run(["ps", "-o", "pid=,comm=", "--ppid", str(pane)], capture_output=True,
                         text=True).stdout
    for line in out.splitlines():
        pid, name = line.split(None, 1)
        if "brevium" in name:
            return int(pid)
    raise AssertionError("no brevium under the pane: %r" % out)


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def open_shell(term, awaited):
    """Utilities > DOS Shell; the banner's four lines checked, all lines returned."""
    term.keys("M-u")
    term.wait_for("DOS Shell")
    term.keys("d")
    term.wait_for(awaited)
    lines = term.lines()
    expected = ["Brevium! v3.90 -> v4 - DOS Shell", "-" * 32, "", 'Type "EXIT" to return to Brevium!']
    check(lines[:4] == expected, "banner: %r" % lines[:4])
    return lines


def test_change_directory_through_the_tree_then_save_configuration():
    cwd = scratch_directory()
    os.mkdir(os.path.join(cwd, "sub"))
    with start(cwd) as term:
        term.keys("M-u")
        term.wait_for("Change Directory")
        term.keys("c")
        term.wait_for("Directory tree")
        # Into the tree, down to the only subdirectory, Chdir, then OK.
        term.keys("Tab", "End", "Enter")
        term.wait_until(lambda: re.search(r"\\SUB\s", term.lines()[6]) is not None,
                        "the line showing SUB")
        check("└──" not in term.screen() or "SUB" in term.screen(), "tree:\n" + term.screen())
        term.keys("M-k")
        term.wait_until(lambda: "Directory tree" not in term.screen(), "the dialog to close")
        term.keys("M-o")
        term.wait_for("Save Configuration")
        term.keys("s")
        saved = os.path.join(cwd, "sub", "BREVIUM.CFG")
        term.wait_until(lambda: os.path.exists(saved) and os.path.getsize(saved) == 182,
                        "BREVIUM.CFG in the new directory")
        check(not os.path.exists(os.path.join(cwd, "BREVIUM.CFG")), "saved in the old directory")
        check(exit_code(term) == 0, "exit code")


def test_shell_deletes_the_newsletter_files_and_the_screen_comes_back():
    cwd = scratch_directory()
    for name in ("NEWSLTR.BBS", "NEWSLTR.RIP"):
        with open(os.path.join(cwd, name), "wb") as f:
            f.write(b"old\r\n")
    stty_file = os.path.join(cwd, "stty.txt")
    env = {"SHELL": "/bin/sh", "COMSPEC": "", "PS1": "shell$ "}
    raw = os.path.join(cwd, "raw.bin")
    with start(cwd, env=env, after="stty -a > %s" % stty_file) as term:
        # Every byte the program sends, to find the cursor shapes in.
        term._tmux("pipe-pane", "-t", "0", "-o", "cat >> %s" % raw)
        lines = open_shell(term, "shell$")
        check(lines[4].startswith("shell$"), "line 5: %r" % lines[4])
        check(flag(term, "alternate_on") == "0", "the shell runs on the normal screen")
        check(flag(term, "cursor_flag") == "1", "the cursor is hidden in the shell")
        check(flag(term, "mouse_any_flag") == "0" and flag(term, "mouse_sgr_flag") == "0",
              "mouse reports still on in the shell")
        coloured = term.screen(colours=True).split("\n")
        check(97 in sgr_params_before(coloured[0], "Brevium!"), "banner not white: %r" % coloured[0])
        check(94 in sgr_params_before(coloured[1], "---"), "rule not light blue: %r" % coloured[1])
        check(36 in sgr_params_before(coloured[3], "Type"), "hint not cyan: %r" % coloured[3])
        # While the shell runs the program waits without using the processor.
        pid = program_pid(term)
        before = cpu_ticks(pid)
        time.sleep(1.0)
        check(cpu_ticks(pid) - before <= 1, "the program used the processor during the shell")
        term.type("rm NEWSLTR.BBS NEWSLTR.RIP")
        term.keys("Enter")
        term.wait_until(lambda: not os.path.exists(os.path.join(cwd, "NEWSLTR.RIP")),
                        "the shell to delete the files")
        # A resize while the shell runs is picked up on return.
        term.resize(100, 30)
        term.type("exit")
        term.keys("Enter")
        term.wait_until(lambda: term.lines()[0].startswith("  Newsletter  Options  Utilities"),
                        "the menu bar back")
        term.wait_until(lambda: "F10 Menu" in term.lines()[29], "the status line on row 30")
        check(flag(term, "alternate_on") == "1", "the program's screen is back")
        # tmux's terminal description sets the shape with DECSCUSR: the
        # underline (3) before the banner, the user's own (0) after the shell.
        with open(raw, "rb") as f:
            sent = f.read()
        banner = sent.find(b"Brevium! v3.90 -> v4 - DOS Shell")
        back = sent.find(b"\x1b[0 q", banner)
        check(0 <= sent.rfind(b"\x1b[3 q", 0, banner), "no underline cursor before the banner")
        check(back > sent.find(b"Type \"EXIT\""), "the cursor shape is not put back")
        term.keys("M-n")
        term.wait_for("Delete NEWSLTR.(BBS/RIP)")
        rows = term.screen(colours=True).split("\n")
        create_row = next(r for r in rows if "reate a newsletter" in r)
        delete_row = next(r for r in rows if "elete NEWSLTR" in r)
        check(sgr_before(delete_row, "elete NEWSLTR") != sgr_before(create_row, "reate a newsletter"),
              "the delete item is not greyed: %r" % delete_row)
        term.keys("Escape")
        check(exit_code(term) == 0, "exit code")
        check_terminal_given_back(term, stty_file)


def delete_item_greyed(term):
    rows = term.screen(colours=True).split("\n")
    create_row = next(r for r in rows if "reate a newsletter" in r)
    delete_row = next(r for r in rows if "elete NEWSLTR" in r)
    return sgr_before(delete_row, "elete NEWSLTR") != sgr_before(create_row, "reate a newsletter")


def test_delete_item_follows_another_process_within_a_second():
    cwd = scratch_directory()
    newsletter = os.path.join(cwd, "NEWSLTR.BBS")
    with start(cwd) as term:
        term.keys("M-n")
        term.wait_for("Delete NEWSLTR.(BBS/RIP)")
        check(delete_item_greyed(term), "the delete item is available without a newsletter")
        # Made and removed by another process while the menu is open.
        with open(newsletter, "wb") as f:
            f.write(b"news\r\n")
        term.wait_until(lambda: not delete_item_greyed(term), "the delete item available",
                        timeout=1.0)
        os.remove(newsletter)
        term.wait_until(lambda: delete_item_greyed(term), "the delete item greyed", timeout=1.0)
        term.keys("Escape")
        check(exit_code(term) == 0, "exit code")


def test_missing_comspec_shows_the_reason_and_comes_back():
    cwd = scratch_directory()
    stty_file = os.path.join(cwd, "stty.txt")
    env = {"COMSPEC": "/nonexistent/command.com"}
    with start(cwd, env=env, after="stty -a > %s" % stty_file) as term:
        lines = open_shell(term, "Cannot run /nonexistent/command.com")
        check(lines[4] == "Cannot run /nonexistent/command.com: No such file or directory",
              "line 5: %r" % lines[4])
        time.sleep(0.3)
        check("Cannot run" in term.screen(), "the reason went away without a key")
        term.keys("Space")
        term.wait_until(lambda: term.lines()[0].startswith("  Newsletter  Options  Utilities"),
                        "the interface back")
        check("Cannot run" not in term.screen(), "the shell screen stayed:\n" + term.screen())
        # The key only ended the wait: the interface still answers.
        term.keys("M-i")
        term.wait_for("Brevium! v3.90 -> v4")
        term.keys("Enter")
        term.wait_until(lambda: "Information" not in term.lines()[4], "the box to close")
        check(exit_code(term) == 0, "exit code")
        check_terminal_given_back(term, stty_file)


def test_interpreter_that_keeps_the_terminal_for_itself():
    # A command interpreter that moves the terminal to a process group of
    # its own and ends without giving it back.
    cwd = scratch_directory()
    grab = os.path.join(cwd, "grab.py")
    with open(grab, "w") as f:
        f.write("#!/usr/bin/env python3\n"
                "import os, signal\n"
                "signal.signal(signal.SIGTTOU, signal.SIG_IGN)\n"
                "os.setpgid(0, 0)\n"
                "tty = os.open('/dev/tty', os.O_RDWR)\n"
                "os.tcsetpgrp(tty, os.getpgrp())\n"
                "open('grabbed', 'w').close()\n")
    os.chmod(grab, 0o755)
    # Started by an interactive shell, as a sysop does: a job of its own,
    # which would be stopped or cut off reading from a terminal it lost.
    program = "bash --norc -ic %s" % shlex.quote(BREVIUM + "; true")
    with start(cwd, env={"COMSPEC": grab}, program=program) as term:
        term.keys("M-u")
        term.wait_for("DOS Shell")
        term.keys("d")
        term.wait_until(lambda: os.path.exists(os.path.join(cwd, "grabbed")), "the grab")
        term.wait_until(lambda: term.lines()[0].startswith("  Newsletter  Options  Utilities"),
                        "the interface back")
        term.keys("M-i")
        term.wait_for("Brevium! v3.90 -> v4")
        term.keys("Enter")
        check(exit_code(term) == 0, "exit code")


def running_sleep(program):
    """The shell's `sleep` under the program, once there is one."""
    for pid in descendants(program):
        if process_name(pid) == "sleep" and not gone(pid):
            return pid
    return None


def await_sleep(term, program):
    term.wait_until(lambda: running_sleep(program) is not None, "the shell's command")
    return running_sleep(program)


def test_ctrl_c_and_ctrl_z_in_an_interactive_shell_reach_its_command_only():
    cwd = scratch_directory()
    env = {"SHELL": "/bin/sh", "COMSPEC": "", "PS1": "shell$ "}
    with start(cwd, env=env) as term:
        open_shell(term, "shell$")
        program = program_pid(term)
        term.type("sleep 300")
        term.keys("Enter")
        sleeper = await_sleep(term, program)
        term.keys("C-c")
        term.wait_until(lambda: gone(sleeper), "Ctrl+C to end the command")
        term.wait_until(lambda: term.screen().count("shell$") == 2, "the next prompt")
        # The shell's job control: Ctrl+Z stops the command, fg brings it back.
        term.type("sleep 301")
        term.keys("Enter")
        sleeper = await_sleep(term, program)
        term.keys("C-z")
        term.wait_until(lambda: process_state(sleeper) == "T", "Ctrl+Z to stop the command")
        term.wait_until(lambda: term.screen().count("shell$") == 3, "the prompt after the stop")
        term.type("fg")
        term.keys("Enter")
        term.wait_until(lambda: process_state(sleeper) == "S", "fg to continue the command")
        term.keys("C-c")
        term.wait_until(lambda: gone(sleeper), "Ctrl+C to end the command in front again")
        check(not gone(program), "the program ended with the shell's command")
        term.type("exit")
        term.keys("Enter")
        term.wait_until(lambda: term.lines()[0].startswith("  Newsletter  Options  Utilities"),
                        "the interface back")
        check(exit_code(term) == 0, "exit code")


def test_ctrl_z_in_an_interpreter_without_job_control_is_undone_and_ctrl_c_ends_it():
    # The interpreter and its command stop together; nobody but the program
    # can continue them, and Ctrl+C then still reaches both.
    cwd = scratch_directory()
    script = os.path.join(cwd, "command.sh")
    with open(script, "w") as f:
        f.write("#!/bin/sh\nsleep 300\n")
    os.chmod(script, 0o755)
    with start(cwd, env={"COMSPEC": script}) as term:
        open_shell(term, 'Type "EXIT"')
        program = program_pid(term)
        sleeper = await_sleep(term, program)
        term.keys("C-z")
        time.sleep(0.3)
        term.wait_until(lambda: process_state(sleeper) == "S", "the command to run on")
        term.keys("C-c")
        term.wait_until(lambda: term.lines()[0].startswith("  Newsletter  Options  Utilities"),
                        "the interface back")
        check(gone(sleeper), "the command outlived Ctrl+C")
        check(exit_code(term) == 0, "exit code")


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[2] if len(sys.argv) > 2 else None)
