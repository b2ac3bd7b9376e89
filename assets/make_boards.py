#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the campaign's board files from the little maps below.

Each map is 15 rows of 15 letters, one letter a square:
  L lot, W highway (top lane), H highway (bottom lane), V verge, M meadow,
  S scrub, F forecourt, P pond, . bare packed earth (holds nothing).
Every board lists the same ground types in the same order, so a letter is
always the same number in every file. Run from anywhere; writes into
../data/boards/.
"""
import os

GROUND = [  # (letter, square file)
    ("L", r"squares\lot.sq"),
    ("W", r"squares\highwayw.sq"),
    ("H", r"squares\highway.sq"),
    ("V", r"squares\verge.sq"),
    ("M", r"squares\meadow.sq"),
    ("S", r"squares\scrub.sq"),
    ("F", r"squares\forecourt.sq"),
    ("P", r"squares\pond.sq"),
]

BOARDS = {
    "layby": ("The Lay-By", """
MMMMMMMPPMMMMMM
VVVVVVVVVVVVVVV
WWWWWWWWWWWWWWW
HHHHHHHHHHHHHHH
VVVVVVVVVVVVVVV
MFFFFLLLLMMMMMM
MFFFFLLLLMMMMMM
MMMMMMMMMMMMMSS
MMMPPMMMMMMMSSS
MMPPPPMMMMMSSSS
MMMPPMMMMMSSSSS
MMMMMMMMMSSSSS.
MMMMMMMMSSSSS..
MMMMMMMSSSSSS..
MMMMMMSSSSSSS..
"""),
    "crossroads": ("Miller's Crossing", """
VVVVVVVVVVVVVVV
WWWWWWWWWWWWWWW
HHHHHHHHHHHHHHH
VVVVVVVVVVVVVVV
FFFFLLLLLMMMMMM
FFFFLLLLLMMMMMM
SSSLLLLLLMMMMMM
SSSLLLLLMMMPPMM
SSSSMMMMMMPPPPM
SSSSMMMMMMMPPMM
SSSMMMMMMMMMMMM
SSMMMMMMMMMMMMM
.SSMMMMMMMMMMMM
..SSMMMMMMMMMMM
...SSMMMMMMMMMM
"""),
    "truckstop": ("The Long Haul Stop", """
SSSSSSSSSSSSSSS
VVVVVVVVVVVVVVV
WWWWWWWWWWWWWWW
HHHHHHHHHHHHHHH
VVVVVVVVVVVVVVV
FFFFFFFLLLLLSSS
FFFFFFFLLLLLSSS
SSSLLLLLLLLLSSS
SSSLLLLLLLLLSS.
SSSSSSLLLMMMSS.
SSSSSSMMMMMMS..
.SSSSMMMMMPPMS.
..SSSMMMMPPPMS.
...SSSMMMMMMSS.
....SSSSSSSSS..
"""),
    "servicearea": ("Korvane Services", """
MMMMMMPPMMMSSSS
MMMMMPPPMMMSSSS
MMMMMMMMMMLLSSS
LLLLLLLLLLLLLSS
FFFFFLLLLLLLLLL
VVVVVVVVVVVVVVV
WWWWWWWWWWWWWWW
HHHHHHHHHHHHHHH
VVVVVVVVVVVVVVV
FFFFFLLLLLLLLLL
LLLLLLLLLLSSSSS
MMMMMMLLLSSSSSS
MMMMMMMMMSSSSS.
MMMPPMMMMSSSS..
MMPPPMMMMMSSS..
"""),
}


def write_board(key, title, layout):
    rows = [r for r in layout.split("\n") if r]
    assert len(rows) == 15, key
    number = {letter: i + 1 for i, (letter, _) in enumerate(GROUND)}
    number["."] = 0
    lines = ['"%s"' % title, "Squares", str(len(GROUND))]
    for i, (_, sq) in enumerate(GROUND):
        lines.append("%d, %s" % (i + 1, sq))
    for row in rows:
        assert len(row) == 15, (key, row)
        lines.append(",".join(str(number[c]) for c in row))
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "data", "boards", key + ".brd")
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


for key, (title, layout) in BOARDS.items():
    write_board(key, title, layout)
