"""Drives a program in a real terminal: a private tmux server per test."""

import atexit
import os
import shlex
import shutil
import signal
import subprocess
import tempfile
import time


class Terminal:
    """One tmux window running one command, kept after the command exits."""

    def __init__(self, command, cwd, width=80, height=25, env=None):
        self.socket = "brevium-e2e-%d-%d" % (os.getpid(), int(time.time() * 1000) % 100000)
        self.cwd = cwd
        environment = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
        environment.update(env or {})
        exports = " ".join("%s=%s" % (k, shlex.quote(v)) for k, v in environment.items())
        self._tmux("-f", "/dev/null", "new-session", "-d", "-x", str(width), "-y", str(height),
                   "-c", cwd, "sh")
        self._tmux("set-option", "-g", "remain-on-exit", "on")
        self._tmux("set-option", "-g", "window-size", "manual")
        self._tmux("set-option", "-g", "escape-time", "0")
        self._tmux("set-option", "-g", "status", "off")
        # The exit status goes to a file of its own: tmux does not always
        # report a dead pane's status.
        self.status_file = os.path.join(scratch_directory("brevium-status-"), "status")
        # The pause keeps the terminal open until tmux has read the last of
        # the program's output; a pane that dies at once can lose it.
        script = "%s; echo $? > %s; sleep 2" % (command, shlex.quote(self.status_file))
        self._tmux("respawn-pane", "-k", "-c", cwd,
                   "exec env %s sh -c %s" % (exports, shlex.quote(script)))

    def _tmux(self, *args, check=True):
        result = subprocess.run(["tmux", "-L", self.socket] + list(args),
                                capture_output=True, text=True)
        if check and result.returncode != 0:
            raise RuntimeError("tmux %s: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def keys(self, *keys):
        """Named tmux keys: "F5", "Enter", "Escape", "M-x", "Down", ..."""
        for key in keys:
            self._tmux("send-keys", "-t", "0", key)
            time.sleep(0.05)

    def type(self, text):
        self._tmux("send-keys", "-t", "0", "-l", text)
        time.sleep(0.05)

    def raw(self, data):
        """Sends bytes given as a hex string, e.g. raw("1b5b41")."""
        args = ["send-keys", "-t", "0", "-H"] + [data[i:i + 2] for i in range(0, len(data), 2)]
        self._tmux(*args)
        time.sleep(0.05)

    def open_editor(self):
        """Newsletter > Create a newsletter, past the note, to the edit window."""
        self.keys("M-n")
        self.wait_for("Create a newsletter")
        self.keys("c")
        self.wait_for("DO NOT go beyond 255 characters!")
        self.keys("Enter")
        self.wait_for("Brevium! - Newsletter Creation / Edit Window")

    def screen(self, colours=False):
        args = ["capture-pane", "-p", "-t", "0"]
        if colours:
            args.append("-e")
        return self._tmux(*args)

    def lines(self):
        return self.screen().split("\n")

    def wait_for(self, text, timeout=5.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if text in self.screen():
                return True
            time.sleep(0.05)
        raise AssertionError("timed out waiting for %r; screen:\n%s" % (text, self.screen()))

    def wait_until(self, predicate, what, timeout=5.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if predicate():
                return
            time.sleep(0.05)
        raise AssertionError("timed out waiting for %s; screen:\n%s" % (what, self.screen()))

    def resize(self, width, height):
        self._tmux("resize-window", "-t", "0", "-x", str(width), "-y", str(height))
        time.sleep(0.2)

    def dead(self):
        return self._tmux("display-message", "-p", "-t", "0", "#{pane_dead}").strip() == "1"

    def exited(self):
        try:
            with open(self.status_file) as f:
                return f.read().strip() != ""
        except FileNotFoundError:
            return False

    def exit_status(self, timeout=5.0):
        self.wait_until(self.exited, "the program to exit", timeout)
        with open(self.status_file) as f:
            return int(f.read().strip())

    def hang_up(self):
        """Sends SIGHUP to the program, as a dropped connection does."""
        subprocess.run(["pkill", "-HUP", "-P", str(self.pid())], check=False)

    def send_signal(self, name):
        """Sends SIG<name> ("HUP", "RTMIN") to the program (the pane's shell's child)."""
        number = int(getattr(signal, "SIG" + name))
        children = subprocess.run(["pgrep", "-P", str(self.pid())], capture_output=True,
                                  text=True).stdout.split()
        for child in children:
            os.kill(int(child), number)

    def pid(self):
        return int(self._tmux("display-message", "-p", "-t", "0", "#{pane_pid}").strip())

    def close(self):
        self._tmux("kill-server", check=False)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def process_state(pid):
    """The state letter of a process ("S", "T" stopped, "Z" ended but not
    reaped), or "" once it has gone."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except FileNotFoundError:
        return ""


def gone(pid):
    """A process that has ended, reaped or not."""
    return process_state(pid) in ("", "Z")


def process_name(pid):
    """The command a process runs ("sleep"), or "" once it has gone."""
    try:
        with open("/proc/%d/comm" % pid) as f:
            return f.read().strip()
    except FileNotFoundError:
        return ""


def descendants(pid):
    """The processes under pid, at any depth."""
    children = {}
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/stat" % entry) as f:
                parent = int(f.read().rsplit(")", 1)[1].split()[1])
        except (FileNotFoundError, ProcessLookupError):
            continue
        children.setdefault(parent, []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def scratch_directory(prefix="brevium-e2e-"):
    """A fresh directory under /tmp, removed when the scenario run ends."""
    directory = tempfile.mkdtemp(prefix=prefix)
    atexit.register(shutil.rmtree, directory, ignore_errors=True)
    return directory


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def run_scenarios(namespace, only=None):
    """Runs the test_* functions of a scenario file, or only the one named."""
    tests = [v for k, v in sorted(namespace.items()) if k.startswith("test_") and (not only or k == only)]
    if not tests:
        raise SystemExit("no scenario named %r" % only)
    for test in tests:
        test()
        print("ok", test.__name__)
