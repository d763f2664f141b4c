"""brevium-view on a RIP newsletter: in tmux, which draws no sixels, a
message naming --png and a sane terminal; on a terminal that answers that
it draws sixels (a pseudo-terminal played by this script), the screens as
sixel images, a key going on from each pause. libsixel is loaded only to
draw: the viewer starts without it, and where it cannot be loaded says
which Debian package brings it."""

import os
import pty
import select
import shutil
import subprocess
import sys
import time

from tmux_driver import Terminal, check, run_scenarios, scratch_directory

VIEW = os.path.abspath(sys.argv[1])
SCENE = os.path.abspath(sys.argv[2])
DEVICE_ATTRIBUTES = b"\x1b[c"
MORE = b"-- More --"


def rip_directory():
    cwd = scratch_directory()
    shutil.copy(SCENE, os.path.join(cwd, "NEWSLTR.RIP"))
    return cwd


def test_terminal_without_sixels_names_png():
    cwd = rip_directory()
    command = "%s NEWSLTR.RIP; s=$?; stty -a > stty.txt; printf 'AFTER %%s' $s" % VIEW
    with Terminal(command, cwd) as term:
        term.wait_for("AFTER 1")
        screen = term.screen()
        check("NEWSLTR.RIP: this terminal does not show sixel graphics" in screen, screen)
        check("--png OUT" in screen, "no word of --png:\n%s" % screen)
        with open(os.path.join(cwd, "stty.txt")) as f:
            modes = f.read().split()
        for mode in ("icanon", "echo", "isig"):
            check(mode in modes and "-" + mode not in modes, "terminal left without %s" % mode)


def run_on_pseudo_terminal(cwd, reply, key=b" "):
    """Runs the viewer on a pseudo-terminal that answers the device
    attributes request with `reply` (None: never answers) and each prompt
    at a pause with `key`; returns the exit status and everything the
    viewer wrote."""
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(cwd)
        os.environ["TERM"] = "xterm"
        os.execv(VIEW, [VIEW, "NEWSLTR.RIP"])
    output = b""
    answered = False
    deadline = time.time() + 20
    while time.time() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.2)
        if not ready:
            continue
        try:
            data = os.read(fd, 65536)
        except OSError:
            break
        if not data:
            break
        output += data
        if reply is not None and not answered and DEVICE_ATTRIBUTES in output:
            os.write(fd, reply)
            answered = True
        if output.endswith(MORE + b"  any key, Q to stop \x1b[0m"):
            os.write(fd, key)
    _, status = os.waitpid(pid, 0)
    os.close(fd)
    return os.waitstatus_to_exitcode(status), output


def check_image(image):
    check(image.startswith(b"\x1bP"), "no sixel image: %r" % image[:40])
    check(b'"1;1;640;350' in image[:40], "not 640x350: %r" % image[:40])
    check(image.endswith(b"\x1b\\\r\n"), "image not ended: %r" % image[-20:])


def test_sixel_terminal_shows_the_screen():
    # The newsletter pauses once, after its last line: two screens, the
    # first followed by a prompt that the key takes away.
    cwd = rip_directory()
    status, output = run_on_pseudo_terminal(cwd, b"\x1b[?62;4;22c")
    check(status == 0, "exit status %d: %r" % (status, output[-200:]))
    check(output.startswith(DEVICE_ATTRIBUTES), "no question first: %r" % output[:20])
    pages = output[len(DEVICE_ATTRIBUTES):].split(b"\x1b[0;7m -- More --  any key, Q to stop \x1b[0m\r\x1b[2K")
    check(len(pages) == 2, "%d screens, not 2" % len(pages))
    for image in pages:
        check_image(image)


def test_sixel_terminal_stops_at_q():
    cwd = rip_directory()
    status, output = run_on_pseudo_terminal(cwd, b"\x1b[?62;4;22c", b"q")
    check(status == 0, "exit status %d: %r" % (status, output[-200:]))
    pages = output[len(DEVICE_ATTRIBUTES):].split(b"\x1b[0;7m -- More --  any key, Q to stop \x1b[0m\r\x1b[2K")
    check(len(pages) == 2 and pages[1] == b"", "not stopped at the first pause: %d" % len(pages))
    check_image(pages[0])


def test_silent_terminal_is_given_up_and_told():
    cwd = rip_directory()
    started = time.time()
    status, output = run_on_pseudo_terminal(cwd, None)
    check(status == 1, "exit status %d" % status)
    check(b"--png OUT" in output, "no message: %r" % output)
    check(time.time() - started < 5, "waited too long for an answer")


def needed_libraries(executable):
    dynamic = subprocess.run(["readelf", "--dynamic", "--wide", executable], check=True,
                             capture_output=True, text=True).stdout
    return [line.split("[", 1)[1].rstrip("]") for line in dynamic.splitlines()
            if "(NEEDED)" in line]


def test_viewer_needs_no_picture_library_to_start():
    needed = needed_libraries(VIEW)
    check(any(name.startswith("libc.so") for name in needed), "no NEEDED list read: %r" % needed)
    for library in ("libsixel", "libansilove"):
        check(not any(name.startswith(library) for name in needed),
              "brevium-view links %s at start: %r" % (library, needed))


def test_sixel_terminal_without_libsixel_is_told_the_package():
    # An unloadable libsixel.so.1 found first stands for a missing one.
    shadow = scratch_directory("brevium-nolib-")
    open(os.path.join(shadow, "libsixel.so.1"), "wb").close()
    os.environ["LD_LIBRARY_PATH"] = shadow
    status, output = run_on_pseudo_terminal(rip_directory(), b"\x1b[?62;4;22c")
    check(status == 1, "exit status %d: %r" % (status, output[-200:]))
    text = output.decode("utf-8", "replace")
    check("brevium-view: cannot load libsixel.so.1 (Debian package libsixel1): " in text,
          "no word of the package: %r" % text)
    check("\x1bP" not in text, "an image was drawn: %r" % text[:80])


if __name__ == "__main__":
    run_scenarios(globals(), sys.argv[3] if len(sys.argv) > 3 else None)
