"""The installed program runs and has its manual pages; an altered executable
refuses to run."""

import gzip
import os
import shutil
import subprocess
import sys

from tmux_driver import Terminal, check, run_scenarios, scratch_directory

BREVIUM = sys.argv[1]
BUILD_DIR = sys.argv[2]
ALTERED = "Brevium! has been altered and will not run."


def test_installed_program_starts_and_exits():
    prefix = scratch_directory("brevium-install-")
    subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", prefix], check=True,
                   capture_output=True)
    installed = os.path.join(prefix, "bin", "brevium")
    check(os.path.exists(installed), "nothing installed at %s" % installed)
    check(os.path.exists(os.path.join(prefix, "bin", "brevium-gen")), "no brevium-gen installed")
    for page, title in [("brevium.1.gz", "brevium \\- newsletter editor"),
                        ("brevium-gen.1.gz", "brevium-gen \\- write the Wildcat! newsletter files")]:
        path = os.path.join(prefix, "share", "man", "man1", page)
        check(os.path.exists(path), "no manual page %s" % path)
        with gzip.open(path, "rt") as f:
            check(title in f.read(), "%s lacks its NAME line" % page)
    with Terminal(installed, scratch_directory()) as term:
        term.wait_for("Newsletter")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")


def test_installed_viewer_and_its_manual():
    prefix = scratch_directory("brevium-install-")
    subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", prefix], check=True,
                   capture_output=True)
    viewer = os.path.join(prefix, "bin", "brevium-view")
    result = subprocess.run([viewer, "--help"], capture_output=True, text=True)
    check(result.returncode == 0 and result.stdout.startswith("Usage: brevium-view"),
          "installed brevium-view --help: %r" % result.stdout[:80])
    manual = os.path.join(prefix, "share", "man", "man1", "brevium-view.1.gz")
    check(os.path.exists(manual), "no manual page at %s" % manual)


def test_installed_program_finds_its_help():
    prefix = scratch_directory("brevium-install-")
    subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", prefix], check=True,
                   capture_output=True)
    check(os.path.exists(os.path.join(prefix, "share", "brevium", "BREVIUM.HLP")),
          "no BREVIUM.HLP in share/brevium")
    programs = sorted(os.listdir(os.path.join(prefix, "bin")))
    check(programs == ["brevium", "brevium-gen", "brevium-hlpc", "brevium-view"],
          "bin/ holds %r" % programs)
    page = os.path.join(prefix, "share", "man", "man1", "brevium-hlpc.1.gz")
    with gzip.open(page, "rt") as f:
        check("brevium-hlpc \\- compile a help source" in f.read(), "brevium-hlpc.1 lacks its NAME line")
    # Started in a directory without a help file of its own.
    with Terminal(os.path.join(prefix, "bin", "brevium"), scratch_directory()) as term:
        term.wait_for("Newsletter")
        term.keys("M-u")
        term.wait_for("Change Directory")
        term.keys("F1")
        term.wait_for("The Utilities menu")
        term.keys("Escape", "Escape", "Escape")
        term.wait_until(lambda: "Online Help" not in term.screen(), "the help window to close")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")


def has_symbol_table(executable):
    sections = subprocess.run(["readelf", "--section-headers", "--wide", executable], check=True,
                              capture_output=True, text=True).stdout
    return " .symtab " in sections


def test_stripped_install_is_sealed_anew_and_runs():
    prefix = scratch_directory("brevium-install-")
    subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", prefix, "--strip"], check=True,
                   capture_output=True)
    installed = os.path.join(prefix, "bin", "brevium")
    check(has_symbol_table(BREVIUM), "the build's brevium has no symbols to strip")
    check(not has_symbol_table(installed), "the installed brevium is not stripped")
    with Terminal(installed, scratch_directory()) as term:
        term.wait_for("Newsletter")
        check(ALTERED not in term.screen(), "the stripped brevium refused to run")
        term.keys("M-x")
        check(term.exit_status() == 0, "exit code")


def altered_copies():
    with open(BREVIUM, "rb") as f:
        data = f.read()
    farewell = b"Thank you for using Brevium! v"
    at = data.find(farewell)
    check(at >= 0, "farewell text not found in the executable")
    yield "a changed text", data[:at] + b"Thanks  for using Brevium! v" + b"\x20\x20" + data[at + len(farewell):]
    yield "a byte appended", data + b"\0"


def test_altered_executable_refuses_to_run():
    for what, data in altered_copies():
        directory = scratch_directory("brevium-altered-")
        copy = os.path.join(directory, "brevium")
        with open(copy, "wb") as f:
            f.write(data)
        shutil.copymode(BREVIUM, copy)
        with Terminal(copy, scratch_directory()) as term:
            status = term.exit_status()
            term.wait_until(lambda: ALTERED in term.screen(), "the refusal (%s)" % what)
            check(status == 1, "exit code %d (%s)" % (status, what))
            check("Loading" not in term.screen(), "it went on loading (%s)" % what)


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[3] if len(sys.argv) > 3 else None)
