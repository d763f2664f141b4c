"""The HTML page of brevium-view --html in a real browser: headless
Chromium opens each page, and every cell it shows (the character, its
computed colour and background) is compared with the screen the Wildcat!
decoder lays out (view_screen_dump). Also: one <pre> per page with a
divider between, no script, and the text a reader copies is the
newsletter's text.

Usage: html_in_browser.py BREVIUM_VIEW VIEW_SCREEN_DUMP GOLDEN_DIR
Exits 77 (skipped) when no Chromium is found: BREVIUM_CHROMIUM names one,
else chromium or chromium-browser on PATH."""

import base64
import glob
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request

SKIPPED = 77

# The VGA text screen's 16 colours, in PC order.
VGA = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170),
       (170, 85, 0), (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85),
       (85, 255, 255), (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255)]

# The glyphs of the PC screen for the bytes that are controls elsewhere;
# Python's cp437 codec gives the rest.
CONTROL_GLYPHS = " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


def glyph(byte):
    if byte < 0x20:
        return CONTROL_GLYPHS[byte]
    if byte == 0x7F:
        return "⌂"
    return bytes([byte]).decode("cp437")


def css_rgb(colour):
    return "rgb(%d, %d, %d)" % VGA[colour]


class DevTools:
    """A client of Chromium's DevTools protocol over a WebSocket."""

    def __init__(self, url):
        host_port, path = url[len("ws://"):].split("/", 1)
        host, port = host_port.split(":")
        self.sock = socket.create_connection((host, int(port)), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(("GET /%s HTTP/1.1\r\nHost: %s\r\nUpgrade: websocket\r\n"
                           "Connection: Upgrade\r\nSec-WebSocket-Key: %s\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n" % (path, host_port, key)).encode())
        answer = b""
        while b"\r\n\r\n" not in answer:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise RuntimeError("DevTools closed the connection")
            answer += chunk
        head, self.pending = answer.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise RuntimeError("no WebSocket: %r" % head)
        self.next_id = 0

    def _read(self, n):
        while len(self.pending) < n:
            chunk = self.sock.recv(1 << 16)
            if not chunk:
                raise RuntimeError("DevTools closed the connection")
            self.pending += chunk
        data, self.pending = self.pending[:n], self.pending[n:]
        return data

    def _send_frame(self, opcode, payload):
        mask = os.urandom(4)
        header = bytes([0x80 | opcode])
        if len(payload) < 126:
            header += bytes([0x80 | len(payload)])
        elif len(payload) < 1 << 16:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(payload))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(payload))
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(header + mask + masked)

    def _message(self):
        message = b""
        while True:
            first, second = self._read(2)
            size = second & 0x7F
            if size == 126:
                size = struct.unpack(">H", self._read(2))[0]
            elif size == 127:
                size = struct.unpack(">Q", self._read(8))[0]
            payload = self._read(size)
            opcode = first & 0x0F
            if opcode == 9:
                self._send_frame(10, payload)
                continue
            if opcode == 8:
                raise RuntimeError("DevTools closed the WebSocket")
            message += payload
            if first & 0x80:
                return json.loads(message)

    def call(self, method, **params):
        self.next_id += 1
        self._send_frame(1, json.dumps({"id": self.next_id, "method": method,
                                        "params": params}).encode())
        while True:
            message = self._message()
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message["result"]

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError("page script failed: %s" % result["exceptionDetails"])
        return result["result"].get("value")


def find_chromium():
    named = os.environ.get("BREVIUM_CHROMIUM")
    if named:
        return shutil.which(named)
    return shutil.which("chromium") or shutil.which("chromium-browser")


class Chromium:
    """Headless Chromium with a profile of its own, for the length of a `with`."""

    def __init__(self, program):
        self.profile = tempfile.mkdtemp(prefix="brevium-chromium-")
        arguments = [program, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--user-data-dir=" + self.profile,
                     "--remote-debugging-port=0", "about:blank"]
        if os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def __enter__(self):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 60
        while not os.path.exists(port_file) or len(open(port_file).read().split()) < 2:
            if self.process.poll() is not None or time.time() > deadline:
                raise RuntimeError("Chromium did not start its DevTools")
            time.sleep(0.1)
        port = int(open(port_file).read().split()[0])
        with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port, timeout=30) as r:
            pages = [t for t in json.load(r) if t["type"] == "page"]
        self.tools = DevTools(pages[0]["webSocketDebuggerUrl"])
        return self

    def __exit__(self, *_):
        self.process.terminate()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, path):
        url = "file://" + path
        self.tools.call("Page.navigate", url=url)
        deadline = time.time() + 30
        while self.tools.evaluate("document.readyState + ' ' + location.href") != "complete " + url:
            if time.time() > deadline:
                raise RuntimeError("%s did not load" % path)
            time.sleep(0.05)


# Run in the page: each <pre>'s text, cell by cell, with the colours the
# browser computed; the order of the body's elements; what a reader copies.
READ_PAGE = r"""(() => {
  const shown = (element) => {
    for (let e = element; e; e = e.parentElement) {
      const colour = getComputedStyle(e).backgroundColor;
      if (colour !== 'rgba(0, 0, 0, 0)' && colour !== 'transparent') return colour;
    }
    return 'none';
  };
  const pres = [...document.querySelectorAll('pre')];
  const pages = pres.map((pre) => {
    const rows = [[]];
    const walker = document.createTreeWalker(pre, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const colour = getComputedStyle(node.parentElement).color;
      const background = shown(node.parentElement);
      for (const ch of node.data) {
        if (ch === '\n') rows.push([]);
        else rows[rows.length - 1].push([ch, colour, background]);
      }
    }
    return rows;
  });
  const copied = pres.map((pre) => {
    const range = document.createRange();
    range.selectNodeContents(pre);
    const selection = getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    return selection.toString();
  });
  const order = [...document.body.children].map((e) => e.tagName);
  return JSON.stringify({pages, copied, order, scripts: document.scripts.length});
})()"""


class Tally:
    def __init__(self):
        self.files = self.pages = self.cells = self.differences = 0
        self.problems = []

    def problem(self, text):
        self.problems.append(text)


def compare(name, expected_pages, shown, tally):
    tally.files += 1
    if shown["scripts"] != 0:
        tally.problem("%s: the page holds a script" % name)
    wanted_order = ["PRE"] + ["HR", "PRE"] * (len(expected_pages) - 1)
    if shown["order"] != wanted_order:
        tally.problem("%s: body holds %s, not %s" % (name, shown["order"], wanted_order))
        return
    for p, (expected, page, copied) in enumerate(zip(expected_pages, shown["pages"],
                                                     shown["copied"])):
        tally.pages += 1
        rows = []
        for r, flat in enumerate(expected):
            cells = [(glyph(flat[i]), css_rgb(flat[i + 1] & 15), css_rgb(flat[i + 1] >> 4))
                     for i in range(0, len(flat), 2)]
            rows.append("".join(c[0] for c in cells))
            got = [tuple(c) for c in page[r]] if r < len(page) else []
            tally.cells += len(cells)
            for c in range(max(len(cells), len(got))):
                want = cells[c] if c < len(cells) else None
                have = got[c] if c < len(got) else None
                if want != have:
                    tally.differences += 1
                    if len(tally.problems) < 20:
                        tally.problem("%s page %d row %d column %d: wanted %r, shown %r" % (
                            name, p + 1, r + 1, c + 1, want, have))
        if len(page) != len(expected) and not (len(expected) == 0 and page == [[]]):
            tally.problem("%s page %d: %d rows shown, %d wanted" % (name, p + 1, len(page),
                                                                    len(expected)))
        if copied != "\n".join(rows):
            tally.problem("%s page %d: copied text differs:\n%r\n%r" % (name, p + 1, copied,
                                                                       "\n".join(rows)))


def colour_sheet():
    """Every colour pair, every character, markup characters, and the
    screen's moves: clear to the line's end, a carriage return that writes
    over, a wrap, pauses and a clear that start new pages."""
    text = b"@CLS@\r\n"
    for background in range(16):
        for foreground in range(16):
            text += b"@%X%X@\xdb%c" % (background, foreground, 0x41 + foreground)
        text += b"\r\n"
    text += b"@07@" + bytes(b for b in range(1, 256) if b not in b"@\r\n\t\x1a") + b"\r\n"
    text += b"<b>&amp;</b> \"quoted\" 'too'\r\n"
    text += b"@1E@cleared to the end@CLREOL@\r\n@07@overwritten\rOVER\r\n"
    text += b"tab\there@POS:40@there\r\n" + b"w" * 85 + b"\r\n"
    text += b"@PAUSE@\r\n@0C@second page\r\n@CLS@@0A@third page, after a clear\r\n@PAUSE@\r\n"
    return text


def main():
    view, dump, golden = (os.path.abspath(a) for a in sys.argv[1:4])
    chromium = find_chromium()
    if not chromium:
        print("SKIPPED: no Chromium found (install Debian's chromium, or set BREVIUM_CHROMIUM)")
        return SKIPPED
    work = tempfile.mkdtemp(prefix="brevium-html-")
    try:
        inputs = sorted(glob.glob(os.path.join(golden, "bbs_*.txt")))
        sheet = os.path.join(work, "SHEET.BBS")
        with open(sheet, "wb") as f:
            f.write(colour_sheet())
        runs = [(path, []) for path in inputs] + [(sheet, []), (sheet, ["--raw"])]
        tally = Tally()
        with Chromium(chromium) as browser:
            for n, (path, options) in enumerate(runs):
                html = os.path.join(work, "page%d.html" % n)
                subprocess.run([view] + options + ["--html", html, path], check=True)
                expected = json.loads(subprocess.run([dump] + options + [path], check=True,
                                                     capture_output=True).stdout)
                browser.open(html)
                shown = json.loads(browser.tools.evaluate(READ_PAGE))
                name = os.path.basename(path) + (" " + " ".join(options) if options else "")
                compare(name, expected, shown, tally)
        print("HTML in Chromium: %d files, %d pages, %d cells compared, %d differences"
              % (tally.files, tally.pages, tally.cells, tally.differences))
        for problem in tally.problems:
            print(problem)
        return 1 if tally.problems or tally.differences or tally.cells == 0 else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
