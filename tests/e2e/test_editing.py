"""The main job in a real terminal: create a newsletter, type, F5, Yes, and
the newsletter files that follow; a hang-up while editing keeps the text,
and so does a save killed part of the way; a file size limit is told as a
disk write error."""

import os
import re
import shlex
import sys

from tmux_driver import Terminal, check, run_scenarios, scratch_directory

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "generate"))
import make_golden  # noqa: E402  (the expected files, built from the format descriptions)

BREVIUM = sys.argv[1]

# Typed as UTF-8; the files hold code page 437.
TYPED = ["Caf\u00e9 costs \u00bd", "a|b pipe", "box \u2550 here"]
STORED = [b"Caf\x82 costs \xab", b"a|b pipe", b"box \xcd here"]
DEFAULT_COLOURS = (7, 15, 11, 1, 3)


def settings(rip_enabled=0, rip_style=1, append=0):
    record = bytearray(182)
    for i, value in enumerate(DEFAULT_COLOURS + (1, rip_style)):
        record[2 * i] = value
    record[14] = rip_enabled
    record[145] = append
    record[146] = 0  # no @NOSTOP@
    record[147] = 1  # @CLS@
    record[148] = 9
    record[149:158] = b"The Sysop"
    return bytes(record)


def read(cwd, name):
    with open(os.path.join(cwd, name), "rb") as f:
        return f.read()


def use_date_and_time_of(data):
    match = re.search(rb"(\d\d/\d\d/\d\d) - (\d\d:\d\d:\d\d)", data)
    check(match is not None, "no date and time in %r" % data[:200])
    make_golden.DATE, make_golden.TIME = match.group(1), match.group(2)


def expected_lines_bbs(lines):
    return make_golden.join(make_golden.bbs(1, lines, cls=1, nostop=0, name=b"The Sysop",
                                            colours=DEFAULT_COLOURS))


def expected_bbs():
    return expected_lines_bbs(STORED)


def type_newsletter(term):
    term.open_editor()
    for i, line in enumerate(TYPED):
        term.type(line)
        if i < len(TYPED) - 1:
            term.keys("Enter")
    term.wait_for("box \u2550 here")


def save(term):
    term.keys("F5")
    term.wait_for("Would you like to Save")
    term.keys("y")


def sgr_before(coloured_line, text):
    at = coloured_line.find(text)
    check(at >= 0, "%r not in %r" % (text, coloured_line))
    start = coloured_line.rfind("\x1b[", 0, at)
    return coloured_line[start:coloured_line.find("m", start) + 1]


def test_create_type_save_generates_the_newsletter():
    cwd = scratch_directory()
    with Terminal(BREVIUM, cwd) as term:
        term.wait_for("Newsletter")
        type_newsletter(term)
        save(term)
        path = os.path.join(cwd, "NEWSLTR.BBS")
        term.wait_until(lambda: os.path.exists(path) and not os.path.exists(os.path.join(cwd, "BREVIUM")),
                        "NEWSLTR.BBS written and BREVIUM gone")
        # The delete item is now drawn like the other available items.
        term.keys("M-n")
        term.wait_for("Delete NEWSLTR.(BBS/RIP)")
        rows = term.screen(colours=True).split("\n")
        create_row = next(r for r in rows if "reate a newsletter" in r)
        delete_row = next(r for r in rows if "elete NEWSLTR" in r)
        check(sgr_before(delete_row, "elete NEWSLTR") == sgr_before(create_row, "reate a newsletter"),
              "the delete item looks greyed: %r" % delete_row)
        term.keys("Escape")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")
    data = read(cwd, "NEWSLTR.BBS")
    use_date_and_time_of(data)
    check(data == expected_bbs(), "NEWSLTR.BBS:\n%r\nexpected:\n%r" % (data, expected_bbs()))
    check(not os.path.exists(os.path.join(cwd, "NEWSLTR.RIP")), "a RIP file was written")


def test_rip_and_append_mode():
    cwd = scratch_directory()
    with open(os.path.join(cwd, "BREVIUM.CFG"), "wb") as f:
        f.write(settings(rip_enabled=1, rip_style=2, append=1))
    with open(os.path.join(cwd, "NEWSLTR.BBS"), "wb") as f:
        f.write(b"older bbs\r\n")
    with open(os.path.join(cwd, "NEWSLTR.RIP"), "wb") as f:
        f.write(b"older rip\r\n")
    with Terminal(BREVIUM, cwd) as term:
        term.wait_for("Newsletter")
        type_newsletter(term)
        save(term)
        term.wait_until(lambda: not os.path.exists(os.path.join(cwd, "BREVIUM")), "BREVIUM gone")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")
    bbs = read(cwd, "NEWSLTR.BBS")
    use_date_and_time_of(bbs)
    check(bbs == expected_bbs() + b"older bbs\r\n", "NEWSLTR.BBS:\n%r" % bbs)
    rip = read(cwd, "NEWSLTR.RIP")
    use_date_and_time_of(rip)  # the second may have turned between the passes
    expected_rip = make_golden.join(make_golden.rip(2, STORED, name=b"The Sysop")) + b"older rip\r\n"
    check(rip == expected_rip, "NEWSLTR.RIP:\n%r\nexpected:\n%r" % (rip, expected_rip))
    check(not os.path.exists(os.path.join(cwd, "4759318.$$$")), "the temporary file is left")


def test_hang_up_while_editing_keeps_the_text():
    cwd = scratch_directory()
    with Terminal(BREVIUM, cwd) as term:
        term.wait_for("Newsletter")
        type_newsletter(term)
        term.hang_up()
        status = term.exit_status()
    # The shell sees the hang-up: 128 + SIGHUP.
    check(status == 129, "exit status %d after a hang-up" % status)
    data = read(cwd, "BREVIUM")
    check(data == b"\r\n".join(STORED), "BREVIUM: %r" % data)
    check(not os.path.exists(os.path.join(cwd, "NEWSLTR.BBS")), "a newsletter was generated")


def continue_the_kept_text(term):
    term.keys("M-n")
    term.wait_for("Create a newsletter")
    term.keys("c")
    term.wait_for("edit was kept. Continue editing it?")
    term.keys("y")
    term.wait_for("DO NOT go beyond 255 characters!")
    term.keys("Enter")
    term.wait_for("Brevium! - Newsletter Creation / Edit Window")


def killed_save_offers(syscalls, offered):
    """Types "New " in front of the kept text "Old text" and saves, with the
    program killed on entry to the first of `syscalls` (strace makes the
    kill; the call itself is never made). The next start must offer the
    text `offered` with the usual question."""
    cwd = scratch_directory()
    with open(os.path.join(cwd, "BREVIUM"), "wb") as f:
        f.write(b"Old text\r\n")
    command = "strace -f -qq -o /dev/null -e trace=%s -e inject=%s:signal=SIGKILL:when=1 %s" % (
        syscalls, syscalls, shlex.quote(BREVIUM))
    # The leak check cannot run under a tracer; the kill ends the run anyway.
    with Terminal(command, cwd, env={"ASAN_OPTIONS": "detect_leaks=0"}) as term:
        term.wait_for("Newsletter")
        continue_the_kept_text(term)
        term.wait_for("Old text")
        term.type("New ")
        save(term)
        status = term.exit_status()
    check(status == 128 + 9, "exit status %d, not a kill" % status)
    with Terminal(BREVIUM, cwd) as term:
        term.wait_for("Newsletter")
        continue_the_kept_text(term)
        term.wait_for(offered)
        check(("New Old text" in term.screen()) == (offered == "New Old text"),
              "the other text is offered:\n%s" % term.screen())
        term.keys("F5")
        term.wait_for("Would you like to Save")
        term.keys("n")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")


def test_a_save_killed_at_its_fsync_offers_the_earlier_text():
    killed_save_offers("fsync", "Old text")


def test_a_save_killed_at_its_backup_link_offers_the_earlier_text():
    killed_save_offers("link,linkat", "Old text")


def test_a_save_killed_at_its_rename_offers_the_earlier_text():
    # renameat2 is left out: it is the call of renames that never replace,
    # not of the one that puts the new text in place.
    killed_save_offers("rename,renameat", "Old text")


def test_a_save_killed_after_its_rename_offers_the_new_text():
    killed_save_offers("unlink,unlinkat", "New Old text")


def test_file_size_limit_is_a_disk_write_error_and_the_text_kept():
    # One block of 512 bytes: room for the text, not for the newsletter.
    cwd = scratch_directory()
    with open(os.path.join(cwd, "NEWSLTR.BBS"), "wb") as f:
        f.write(b"old issue\r\n")
    with Terminal("ulimit -f 1; " + BREVIUM, cwd) as term:
        term.wait_for("Newsletter")
        type_newsletter(term)
        term.keys("F5")
        term.wait_for("Would you like to Save")
        term.keys("Enter")
        term.wait_for("Disk write error (error 101).")
        term.wait_for("The newsletter text was kept.")
        term.keys("Enter")
        term.wait_until(lambda: "Disk write error" not in term.screen(), "the box to close")
        term.keys("M-x")
        status = term.exit_status()
    check(status == 0, "exit status %d" % status)
    check(read(cwd, "BREVIUM") == b"\r\n".join(STORED), "BREVIUM: %r" % read(cwd, "BREVIUM"))
    check(read(cwd, "NEWSLTR.BBS") == b"old issue\r\n", "the old newsletter changed")
    check(sorted(os.listdir(cwd)) == ["BREVIUM", "NEWSLTR.BBS"], "files: %r" % os.listdir(cwd))


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[2] if len(sys.argv) > 2 else None)
