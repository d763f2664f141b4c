"""The option dialogs in a real terminal: colours, styles and setup chosen
from the menu, the output directory created on request, the settings saved
and used by the next newsletter; and dialogs left without saving, which
change nothing."""

import os
import sys

from tmux_driver import Terminal, check, run_scenarios, scratch_directory
from test_editing import STORED, read, type_newsletter, save, use_date_and_time_of

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "generate"))
import make_golden  # noqa: E402

BREVIUM = sys.argv[1]


def record(colours=(7, 15, 11, 1, 3), bbs_style=1, rip_style=1, rip=0, output=b"",
           append=0, nostop=0, cls=1, name=b"The Sysop"):
    """The 182 bytes of the settings file, every unused byte zero."""
    data = bytearray(182)
    for i, value in enumerate(colours + (bbs_style, rip_style)):
        data[2 * i:2 * i + 2] = value.to_bytes(2, "little")
    data[14] = rip
    data[15] = len(output)
    data[16:16 + len(output)] = output
    data[145], data[146], data[147] = append, nostop, cls
    data[148] = len(name)
    data[149:149 + len(name)] = name
    return bytes(data)


def open_menu_item(term, *letters, shows):
    term.keys("M-o")
    term.wait_for("Newsletter options")
    for letter in letters:
        term.keys(letter)
    term.wait_for(shows)


def save_configuration(term):
    term.keys("M-o")
    term.wait_for("Newsletter options")
    term.keys("s")
    term.wait_until(lambda: "Newsletter options" not in term.screen(), "the menu to close")


def choose(term, hot, downs):
    """Moves the mark of a dialog's list from its first entry and saves."""
    term.keys(hot)
    for _ in range(downs):
        term.keys("Down")
    term.keys("Enter")


def test_chosen_settings_are_saved_and_used():
    cwd = scratch_directory()
    env = {"BREVIUM_DRIVE_C": cwd}
    with Terminal(BREVIUM, cwd, env=env) as term:
        term.wait_for("Newsletter")
        # Setup: append and RIP on, an output directory that is not there yet.
        open_menu_item(term, "b", shows="Brevium! Setup")
        term.keys("M-t", "Space", "Down", "Down", "Down", "Space", "M-o")
        term.type("c:\\newsout")
        term.keys("Enter")
        term.wait_for("The path you entered doesn't exist!")
        term.keys("y")
        term.wait_until(lambda: os.path.isdir(os.path.join(cwd, "NEWSOUT")), "NEWSOUT made")
        # The RIP style, available now that RIP is on.
        open_menu_item(term, "n", "r", shows="RIP! Newsletter Style")
        choose(term, "M-t", 1)  # Windows Clone
        open_menu_item(term, "n", "n", "b", shows="Border Color")
        choose(term, "M-c", 12)  # Blue to Light Magenta
        open_menu_item(term, "n", "n", "t", shows="Non-RIP! Newsletter Style")
        choose(term, "M-t", 6)  # Computer Paper Look-alike
        term.wait_until(lambda: "Style" not in term.screen(), "the dialog to close")
        save_configuration(term)
        term.wait_until(lambda: os.path.exists(os.path.join(cwd, "BREVIUM.CFG")), "BREVIUM.CFG")
        type_newsletter(term)
        save(term)
        out = os.path.join(cwd, "NEWSOUT")
        term.wait_until(lambda: os.path.exists(os.path.join(out, "NEWSLTR.RIP")) and
                        not os.path.exists(os.path.join(cwd, "BREVIUM")), "the newsletter files")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")
    expected = record(colours=(7, 15, 11, 13, 3), bbs_style=7, rip_style=2, rip=1,
                      output=b"C:\\NEWSOUT", append=1)
    cfg = read(cwd, "BREVIUM.CFG")
    check(cfg == expected, "BREVIUM.CFG:\n%r\nexpected:\n%r" % (cfg, expected))
    bbs = read(out, "NEWSLTR.BBS")
    use_date_and_time_of(bbs)
    expected_bbs = make_golden.join(make_golden.bbs(7, STORED, cls=1, nostop=0, name=b"The Sysop",
                                                    colours=(7, 15, 11, 13, 3)))
    check(bbs == expected_bbs, "NEWSLTR.BBS:\n%r\nexpected:\n%r" % (bbs, expected_bbs))
    rip = read(out, "NEWSLTR.RIP")
    use_date_and_time_of(rip)
    expected_rip = make_golden.join(make_golden.rip(2, STORED, name=b"The Sysop"))
    check(rip == expected_rip, "NEWSLTR.RIP:\n%r\nexpected:\n%r" % (rip, expected_rip))
    check(not os.path.exists(os.path.join(cwd, "NEWSLTR.BBS")), "a newsletter in the old place")


def test_discarded_dialogs_change_nothing():
    cwd = scratch_directory()
    os.mkdir(os.path.join(cwd, "OUT"))
    # Settings away from the defaults, with bytes after each text's length
    # that mean nothing but must come back as they were.
    original = bytearray(record(colours=(2, 4, 6, 8, 10), bbs_style=3, rip_style=2, rip=1,
                                output=b"OUT", append=1, nostop=1, cls=0, name=b"Ed"))
    original[15 + 1 + 3:15 + 1 + 10] = b"garbage"
    original[81:86] = b"spare"
    original[148 + 1 + 2:148 + 1 + 8] = b"rubble"
    original[181] = 9
    original = bytes(original)
    cfg_path = os.path.join(cwd, "BREVIUM.CFG")
    with open(cfg_path, "wb") as f:
        f.write(original)
    os.utime(cfg_path, (1, 1))  # so the save shows in the time stamp
    with Terminal(BREVIUM, cwd) as term:
        term.wait_for("Newsletter")
        for letter, title in (("f", "From Label Color"), ("s", "Sysop Name Color"),
                              ("d", "Date/Time Color"), ("b", "Border Color"),
                              ("n", "Newsletter Color")):
            open_menu_item(term, "n", "n", letter, shows=title)
            term.keys("M-c", "Down", "Down")
            if letter == "b":
                # A click on the close icon, column 24 of row 3 (SGR mouse
                # report: press, then release).
                term.raw("1b5b3c303b32343b334d")
                term.raw("1b5b3c303b32343b336d")
            else:
                term.keys("M-d")
            term.wait_until(lambda: title not in term.screen(), "the dialog to close")
        open_menu_item(term, "n", "n", "t", shows="Non-RIP! Newsletter Style")
        term.keys("M-t", "Up", "Escape")
        term.wait_until(lambda: "Non-RIP!" not in term.screen(), "the dialog to close")
        open_menu_item(term, "n", "r", shows="RIP! Newsletter Style")
        term.keys("M-t", "Down", "M-d")
        term.wait_until(lambda: "RIP! Newsletter" not in term.screen(), "the dialog to close")
        open_menu_item(term, "b", shows="Brevium! Setup")
        term.keys("M-t", "Space", "Down", "Space", "M-o")
        term.type("c:\\elsewhere")
        term.keys("M-f")
        term.type("Somebody Else")
        term.keys("Escape")
        term.wait_until(lambda: "Brevium! Setup" not in term.screen(), "the dialog to close")
        save_configuration(term)
        term.wait_until(lambda: os.stat(cfg_path).st_mtime > 1, "BREVIUM.CFG saved again")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")
    cfg = read(cwd, "BREVIUM.CFG")
    check(cfg == original, "BREVIUM.CFG:\n%r\nexpected:\n%r" % (cfg, original))
    check(sorted(os.listdir(cwd)) == ["BREVIUM.CFG", "OUT"], "files: %r" % os.listdir(cwd))


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[2] if len(sys.argv) > 2 else None)
