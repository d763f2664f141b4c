#!/usr/bin/env python3
"""Writes the expected newsletter files for the golden tests.

Kept apart from the C++ writers on purpose: every line here is built from
the description of the newsletter formats, so a fault in the writers shows
up as a difference instead of being copied into the expectation.

    make_golden.py            write golden/ next to this script
    make_golden.py --check    exit 1 when golden/ differs from what it would write
"""
import os
import sys

CRLF = b"\r\n"

# The fixed clock of the tests: 7 March 2024, 09:05:04.
DATE = b"03/07/24"
TIME = b"09:05:04"

# Settings of the golden cases: every colour different, so a field mixed up
# with another shows.
FROM_LABEL, SYSOP_NAME, DATE_TIME, BORDER, NEWSLETTER = 12, 14, 10, 9, 13
FROM_NAME = b"Sysop \x8e\x81ber"  # CP437 bytes above 127 in the name
RIP_BBS_STYLE = 4  # the BBS style inside RIP style 1

# The text of the golden cases, as CP437 bytes.
FIXTURE_LINES = [
    b"Welcome to this month's newsletter!",
    b"",
    b"0123456789" * 7 + b"ABCDE",  # 75 characters
    b"abcdefghij" * 8,  # 80 characters
    b"Bang! Pipe| Slash\\ done",
    b"Caf\x82 \x81ber \xe1 \xb0\xb1\xb2\xdb \xc9\xcd\xbb",
    b"!!",
    b"y" * 70 + b"|abcd",  # 75: the break would split the pair
    b"x" * 71 + b"!",  # 72, one "!": 73 after escaping
    b"The end",
]


# A text with TABs: each stands for the blanks up to the next column that
# is a multiple of 8, counted from the first character of the line; the
# line is then read, cut and padded as if it had been typed with blanks.
TAB_LINES = [
    b"\tOne TAB in front",
    b"Name:\tBrevium\tend",
    b"12345678\tafter a full stop of eight",
    b"a\t\tb",
    b"x\t" * 10 + b"past the cut",  # 80 columns before the text
    b"The end\t",
]


def expand_tabs(line):
    out = b""
    for c in line:
        out += b" " * (8 - len(out) % 8) if c == 9 else bytes([c])
    return out


def fixture_bytes():
    # CR LF ends, one line with LF alone, the last line without an end.
    out = b""
    for i, line in enumerate(FIXTURE_LINES):
        out += line
        if i == len(FIXTURE_LINES) - 1:
            break
        out += b"\n" if i == 4 else CRLF
    return out


def read_lines(keep=75, lines=FIXTURE_LINES):
    return [expand_tabs(line)[:keep] for line in lines]


def colour(n):
    return b"@0" + b"0123456789ABCDEF"[n:n + 1] + b"@"


def blanks(n):
    return b" " * max(n, 0)


# ---------------------------------------------------------------- BBS

BOXES = {
    # style: top-left, horizontal, top-right, vertical, bottom-left, bottom-right
    1: (0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9),
    2: (0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC),
    3: (0xD5, 0xCD, 0xB8, 0xB3, 0xD4, 0xBE),
    4: (0xD6, 0xC4, 0xB7, 0xBA, 0xD3, 0xBD),
}
OPEN_RULES = {5: 0xC4, 6: 0xCD}
PAPER_RULE = b"| o | " + b"- " * 34 + b"| o |"


def footer():
    text = b"    @0F@Created by BREVIUM! v3.90 -> v4"
    lead = 39 - len(text) // 2
    return [blanks(lead) + text, b"@PAUSE@"]


def bbs(style, lines, cls=1, nostop=1, name=FROM_NAME,
        colours=(FROM_LABEL, SYSOP_NAME, DATE_TIME, BORDER, NEWSLETTER)):
    f, s, d, b, n = (colour(c) for c in colours)
    out = []
    if cls == 1:
        out.append(b"@CLS@")
    if nostop == 1:
        out.append(b"@NOSTOP@")
    if style == 7:
        out.append(b"@70@| o | From: " + name + blanks(42 - len(name)) + DATE + b" - " +
                   TIME + b" | o |")
        out.append(b"@30@" + PAPER_RULE)
        grey = True
        for t in lines:
            t = t[:68]
            out.append((b"@70@" if grey else b"@30@") + b"| o | " + t + blanks(68 - len(t)) +
                       b"| o |")
            grey = not grey
        out.append((b"@70@" if grey else b"@30@") + PAPER_RULE + b"@07@")
    else:
        out.append(f + b" From: " + s + name + blanks(52 - len(name)) + d + DATE + b" - " + TIME)
        if style in BOXES:
            tl, h, tr, v, bl, br = (bytes([c]) for c in BOXES[style])
            out.append(b + tl + h * 77 + tr)
            for t in lines:
                out.append(b + v + b" " + n + t + blanks(76 - len(t)) + b + v)
            out.append(b + bl + h * 77 + br)
        else:
            rule = b + bytes([OPEN_RULES[style]]) * 79
            out.append(rule)
            for t in lines:
                out.append(b"  " + n + t + blanks(76 - len(t)) + b" ")
            out.append(rule)
    return out + footer()


# ---------------------------------------------------------------- RIP

DIGITS36 = b"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def meganum2(n):
    return DIGITS36[n // 36:n // 36 + 1] + DIGITS36[n % 36:n % 36 + 1]


def rip_text(x, y, text):
    """The text command loop, run step by step as it is described: one
    position i walks the text, escapes go in as it passes, and the one
    break goes in once i passes 72. "|" and "\\" are escaped like "!", and
    the break moves one place earlier rather than part an escape from its
    character."""
    t = bytearray(text)
    i = 1  # 1-based, as in the description
    broken = False
    pair_at = set()  # 1-based positions of the "\" of each escape pair
    first = b""
    while i <= len(t):
        if i > 72 and not broken:
            at = 72
            if 71 in pair_at:
                at = 71
            t[at - 1:at - 1] = b"\\"
            first = bytes(t[:at])
            rest_from = at + 1
            broken = True
            i += 1
            # positions after the inserted break shift by one
            pair_at = {p + 1 if p >= at else p for p in pair_at}
        if t[i - 1:i] in (b"!", b"|", b"\\"):
            t[i - 1:i - 1] = b"\\"
            pair_at.add(i)
            i += 1
        i += 1
    head = b"!|@" + x + meganum2(y)
    if broken:
        return [head + first, bytes(t[rest_from - 1:])]
    return [head + bytes(t)]


RIP1 = [
    b"!|*|1K|S0107|B0K0GH87C|S010F|p040K7C0A7K0A080K0G|p040K0G0A08HI08H80G|S0108",
    b"!|p04HI08H80GH87CHI7K|p04HI7KH87C0K7C0A7K|S0100|B0U0OGY74|c08|LH80GGY0O",
    b"!|L0K0G0U0O|L0K7C0U74|LH87CGY74|LH87CHI7K|LH87CHI7K|c0F|LH87CHI7K",
    b"!|1B00000200LC0301000F080700000F07000000|Y01000200|1U0B7RHJ8N0000<>@BBS@ - New" + b"\\",
    b"sletter<>|c01|W0",
    b"!|Y02000500",
    b"!|w05042D0U11|#|#|#",
    b"",
]

WIN_FIRST = b"!|1K|*|@0000@NOPAUSE@|w0000000010|W00|=00000001|S0107|B00000L0E|c00|R05050G07"
WIN_NEXT = b"!|1K|*|w0000000010|W00|=00000001|S0107|B00000L0E|c00|R05050G07"
WIN_2_TO_7 = [
    b"!|c0F|R00000L00",
    b"!|R0000000E|R06060F06|c08|L0L010L0E|L010E0L0E|L0H060H08|L06080H08|S0101",
    b"!|B0N00GK0E|S0107|BGM00HR0E|c00|Y00000100|@GT04" + b"\x1f" + b"|@HE04" + b"\x1e" +
    b"|c0F|LGM00HR00|LGM00GM0E",
    b"!|LH700H70E|c08|LGN0EH60E|LH601H60E|LH90EHR0E|LHR01HR0E|c0F",
    b"!|@1904Created by Brevium\\! v3.00",
    b"!|B000GHR8W|1B00000200M00301070F080700000F07000000",
]
WIN_10_11 = [
    b"!|c09|R0A1VHH7X|R0G20HB7R|S0101|F0D3N09|c01|R0G20HB7R",
    b"!|1B00000201DU0301070F080700000F07000000|1UES86HF8O1V20<>Continue<>C^M",
]

PAPER_FIRST_1_2 = [
    b"!|1K|*|@0000@NOPAUSE@|w0000000010|S0107|B0000HR0J|1C0000HR0J0|1P0014000",
    b"!|1P0028000|1P003C000",
]
PAPER_NEXT = b"!|1K|*|w0000000010|S0107|B0000HR0J|1C0000HR0J0|1P0014000|1P0028000|1P003C000"
PAPER_3_TO_10 = [
    b"!|1P004G000|1P005K000|1P006O000|S0103|B000KHR13|1C000KHR130|1P001O000|1P002S000",
    b"!|1P003W000|1P0050000|1P0064000|1P0078000|c00|W00|=00000001|L0F000F7R|LHD00HD7R",
    b"!|L0F0KHD0K",
    b"!|Y00000100|@0406O|@040QO|@041AO|@041UO|@042EO|@042YO|@043IO|@0442O|@044MO",
    b"!|@0456O|@045QO|@046AO|@046UO|@047EO|1C00000C7R0|1PHE00000",
    b"!|1B00000201DU0300000F080700000F07000000",
    b"!|1UES82H88O1V20<>Continue<>C^M|c0F|@0L81Created by TORVELD\\! v3.00 |c0B",
    b"!|c00",
]

CLOSING = [b"!|@0008@PAUSE@", b"!|w0000270Z10|g010A|#|#|#", b"", b"@07@@CLS@", b""]


def rip(style, lines, name=FROM_NAME, bbs_style=RIP_BBS_STYLE):
    if style == 1:
        return RIP1 + bbs(bbs_style, lines, name=name)
    if style == 2:
        first = ([WIN_FIRST] + WIN_2_TO_7 +
                 [b"!|1U0S0X9V1J0000<>From: " + name + blanks(32 - len(name)) + b"<>",
                  b"!|1UBO0XGJ1J0000<>" + DATE + b" - " + TIME + b"<>"] + WIN_10_11)
        following = [WIN_NEXT] + WIN_2_TO_7 + WIN_10_11
        y0, step, page = 77, 11, 18
    elif style == 3:
        first = (PAPER_FIRST_1_2 + PAPER_3_TO_10 +
                 rip_text(b"0K", 6, b"From: " + name + blanks(50 - len(name)) + DATE + b" - " +
                          TIME))
        following = [PAPER_NEXT] + PAPER_3_TO_10
        y0, step, page = 26, 20, 13
    else:
        return []
    out = list(first)
    k = 0
    for t in lines:
        out += rip_text(b"0K", y0 + step * k, t)
        k += 1
        if k == page:
            out += [b"!|@0008@PAUSE@"] + following
            k = 0
    return out + CLOSING


def join(lines):
    return b"".join(line + CRLF for line in lines)


def golden_files():
    lines = read_lines()
    files = {"fixture.txt": fixture_bytes()}
    for style in range(1, 8):
        files["bbs_style%d.txt" % style] = join(bbs(style, lines))
    for style in range(1, 4):
        files["rip_style%d.txt" % style] = join(rip(style, lines))
    # Paging: texts of "Line 1" to "Line n", one page full and one line more.
    for style, count in ((2, 18), (2, 19), (3, 13), (3, 14)):
        numbered = [b"Line %d" % k for k in range(1, count + 1)]
        files["rip_style%d_lines%d.txt" % (style, count)] = join(rip(style, numbered))
    for style in (2, 3):
        files["rip_style%d_empty.txt" % style] = join(rip(style, []))
    tab_lines = read_lines(lines=TAB_LINES)
    files["tabs.txt"] = join(TAB_LINES)
    for style in range(1, 8):
        files["bbs_tabs_style%d.txt" % style] = join(bbs(style, tab_lines))
    for style in range(1, 4):
        files["rip_tabs_style%d.txt" % style] = join(rip(style, tab_lines))
    return files


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")
    check = "--check" in sys.argv[1:]
    differ = []
    if not check:
        os.makedirs(here, exist_ok=True)
    for name, data in sorted(golden_files().items()):
        path = os.path.join(here, name)
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        differ.append(name)
            except OSError:
                differ.append(name)
        else:
            with open(path, "wb") as f:
                f.write(data)
    if differ:
        print("out of date: " + ", ".join(differ))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
