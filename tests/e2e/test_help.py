"""Online help in a real terminal: F1 opens the topic of the place it is
pressed in, Tab and Enter follow a cross reference, Esc closes the window
and what was behind it carries on."""

import os
import sys

from tmux_driver import Terminal, check, run_scenarios, scratch_directory

BREVIUM = sys.argv[1]


def test_help_in_the_editor_follows_a_reference_and_the_edit_carries_on():
    cwd = scratch_directory()
    # No help file here: the copy beside the executable serves.
    check(not os.path.exists(os.path.join(cwd, "BREVIUM.HLP")), "a help file in the scratch directory")
    with Terminal(BREVIUM, cwd) as term:
        term.wait_for("Newsletter")
        term.open_editor()
        term.type("Hello")
        term.keys("F1")
        term.wait_for("Brevium! Online Help")
        term.wait_for("Writing the newsletter")
        # F1 again inside the window opens nothing more.
        term.keys("F1")
        check(term.screen().count("Brevium! Online Help") == 1, "a second help window")
        # The first reference is selected; Tab moves to the second, the
        # Newsletter menu, and Enter follows it.
        term.keys("Tab", "Enter")
        term.wait_for("The Newsletter menu")
        term.keys("Escape")
        term.wait_until(lambda: "Online Help" not in term.screen(), "the help window to close")
        term.type(" World")
        term.keys("F5")
        term.wait_for("Would you like to Save")
        term.keys("y")
        term.wait_until(lambda: os.path.exists(os.path.join(cwd, "NEWSLTR.BBS")), "NEWSLTR.BBS")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")
    with open(os.path.join(cwd, "NEWSLTR.BBS"), "rb") as f:
        check(b"Hello World" in f.read(), "the text typed around the help window")


def help_on_a_menu(term, key, item, topic):
    """The menu of `key` pulled down once it shows `item`, and F1 on it."""
    term.wait_for("Newsletter")
    term.keys(key)
    term.wait_for(item)
    term.keys("F1")
    term.wait_for(topic)


def test_help_on_a_menu_scrolls_with_the_keys():
    cwd = scratch_directory()
    with Terminal(BREVIUM, cwd) as term:
        help_on_a_menu(term, "M-o", "Newsletter options", "The Options menu")
        term.keys("PageDown")
        term.wait_until(lambda: "The Options menu" not in term.screen(), "the topic to scroll")
        term.keys("Home")
        term.wait_for("The Options menu")
        term.keys("Escape")
        term.wait_until(lambda: "Online Help" not in term.screen(), "the help window to close")
        # The menu was still open behind it.
        check("Newsletter options" in term.screen(), "the Options menu closed with the help")
        term.keys("Escape", "Escape")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")


def test_help_in_the_setup_dialog_and_save_still_stores():
    from test_options import record, save_configuration
    cwd = scratch_directory()
    with Terminal(BREVIUM, cwd) as term:
        term.wait_for("Newsletter")
        term.keys("M-o")
        term.wait_for("Newsletter options")
        term.keys("b")
        term.wait_for("Brevium! Setup")
        term.keys("M-t", "Space")  # Append Newsletter on
        term.keys("F1")
        term.wait_for("The general settings of the newsletter files.")
        # From the first reference (the RIP style dialog) to the second.
        term.keys("Tab", "Enter")
        term.wait_for("The Options menu")
        term.keys("Escape")
        term.wait_until(lambda: "Online Help" not in term.screen(), "the help window to close")
        check("Brevium! Setup" in term.screen(), "the setup dialog closed with the help")
        term.keys("M-s")  # Save
        term.wait_until(lambda: "Brevium! Setup" not in term.screen(), "the dialog to close")
        save_configuration(term)
        term.wait_until(lambda: os.path.exists(os.path.join(cwd, "BREVIUM.CFG")), "BREVIUM.CFG")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")
    with open(os.path.join(cwd, "BREVIUM.CFG"), "rb") as f:
        cfg = f.read()
    check(cfg == record(append=1), "BREVIUM.CFG:\n%r" % cfg)


def test_alt_f1_goes_back_through_the_topics_followed():
    cwd = scratch_directory()
    with Terminal(BREVIUM, cwd) as term:
        help_on_a_menu(term, "M-u", "Change Directory", "The Utilities menu")
        # The first reference: the Newsletter menu; there, the first is the
        # newsletter editor.
        term.keys("Enter")
        term.wait_for("The Newsletter menu")
        term.keys("Enter")
        term.wait_for("Writing the newsletter")
        term.keys("M-F1")
        term.wait_for("The Newsletter menu")
        term.keys("M-F1")
        term.wait_for("The Utilities menu")
        # Nothing before the first topic: it stays.
        term.keys("M-F1")
        term.wait_for("The Utilities menu")
        term.keys("Escape")
        term.wait_until(lambda: "Online Help" not in term.screen(), "the help window to close")
        term.keys("Escape")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[2] if len(sys.argv) > 2 else None)
