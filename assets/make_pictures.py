#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws every picture of the bundled campaign into ../data/.

One palette (PAL below) and one light: the sun stands to the upper left, so
every raised thing is lit on its top and left faces and throws its shadow
down and to the right. Ground squares, buildings and the highlight are 33 x 33
pixels (one board square); toolbox pictures and tools are 25 x 25 so that three
sit side by side at the toolbox's 27-pixel pitch; the briefing background is
352 x 390 and keeps its text bands dark.

Each facility has one silhouette and one main colour that no other facility
shares, so a player can tell them apart without the tooltip; the state
pictures (busy, idle, short of supplies) change details, never the shape.

Needs Debian's python3-pil. Deterministic: the same run draws the same bytes.
"""
import os
import random

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")

PAL = {
    "ink": (24, 22, 30),
    "night": (16, 22, 40),
    "asphalt": (58, 60, 66),
    "asphalt_hi": (72, 74, 80),
    "tarmac": (96, 98, 102),
    "tarmac_hi": (112, 114, 118),
    "concrete": (176, 172, 160),
    "concrete_lo": (150, 146, 136),
    "plot": (138, 128, 106),
    "plot_lo": (118, 108, 88),
    "earth": (150, 118, 80),
    "earth_lo": (126, 96, 62),
    "grass": (84, 140, 62),
    "grass_lo": (64, 114, 48),
    "grass_hi": (112, 168, 80),
    "meadow": (118, 168, 74),
    "meadow_lo": (96, 146, 60),
    "scrub": (150, 136, 88),
    "scrub_lo": (124, 112, 70),
    "bush": (82, 104, 52),
    "bush_hi": (112, 134, 68),
    "water": (58, 112, 168),
    "water_lo": (44, 90, 142),
    "water_hi": (120, 170, 214),
    "white": (236, 234, 226),
    "lane": (226, 224, 214),
    "yellow": (236, 196, 52),
    "red": (196, 52, 44),
    "red_hi": (232, 96, 80),
    "orange": (228, 132, 40),
    "teal": (48, 150, 150),
    "teal_hi": (96, 196, 190),
    "blue": (56, 92, 170),
    "blue_hi": (104, 140, 212),
    "purple": (128, 70, 150),
    "pink": (226, 110, 170),
    "brown": (120, 80, 48),
    "brown_hi": (156, 110, 70),
    "wood": (92, 58, 36),
    "steel": (150, 158, 166),
    "steel_hi": (196, 202, 208),
    "glass": (120, 160, 190),
    "lit": (255, 222, 120),
    "dark_window": (40, 44, 56),
    "soil": (102, 70, 44),
    "leaf": (60, 130, 50),
    "fruit": (222, 86, 48),
    "skin": (232, 190, 150),
    "neon_pink": (255, 96, 196),
    "neon_blue": (96, 210, 255),
}

SQ = 33
TOOL = 25


def shade(c, k):
    """Lighter (k > 1) or darker (k < 1) of a palette colour."""
    return tuple(max(0, min(255, int(v * k))) for v in c)


def new(colour, size=SQ):
    img = Image.new("RGB", (size, size), colour)
    return img, ImageDraw.Draw(img)


def speckle(img, colours, count, seed, box=None):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box or (0, 0, img.width - 1, img.height - 1)
    for _ in range(count):
        img.putpixel((rnd.randint(x0, x1), rnd.randint(y0, y1)),
                     rnd.choice(colours))


def block(d, x0, y0, x1, y1, colour, shadow=True, edge=True):
    """A raised box lit from the upper left, with its shadow to the lower right."""
    if shadow:
        d.rectangle((x0 + 2, y0 + 2, x1 + 2, y1 + 2), fill=shade(PAL["plot"], 0.6))
    d.rectangle((x0, y0, x1, y1), fill=colour)
    if edge:
        d.line((x0, y0, x1, y0), fill=shade(colour, 1.3))
        d.line((x0, y0, x0, y1), fill=shade(colour, 1.2))
        d.line((x0, y1, x1, y1), fill=shade(colour, 0.65))
        d.line((x1, y0, x1, y1), fill=shade(colour, 0.7))


def windows(d, xs, y, w, h, colour):
    for x in xs:
        d.rectangle((x, y, x + w - 1, y + h - 1), fill=colour)


def car(d, x, y, colour, vertical=False):
    """A small car seen from above, 6 x 4 (or 4 x 6 upright)."""
    if vertical:
        d.rectangle((x + 1, y + 1, x + 4, y + 6), fill=shade(PAL["ink"], 1.5))
        d.rectangle((x, y, x + 3, y + 5), fill=colour)
        d.line((x, y + 2, x + 3, y + 2), fill=PAL["glass"])
    else:
        d.rectangle((x + 1, y + 1, x + 6, y + 4), fill=shade(PAL["ink"], 1.5))
        d.rectangle((x, y, x + 5, y + 3), fill=colour)
        d.line((x + 3, y, x + 3, y + 3), fill=PAL["glass"])


def person(d, x, y, colour):
    d.point((x, y), fill=PAL["skin"])
    d.line((x, y + 1, x, y + 2), fill=colour)


def plot(seed):
    """The trodden ground every building stands on."""
    img, d = new(PAL["plot"])
    speckle(img, [PAL["plot_lo"], shade(PAL["plot"], 1.1)], 60, seed)
    d.rectangle((0, 0, SQ - 1, SQ - 1), outline=PAL["plot_lo"])
    return img, d


# ---------------------------------------------------------------- ground

def ground_lot():
    img, d = new(PAL["tarmac"])
    speckle(img, [PAL["tarmac_hi"], shade(PAL["tarmac"], 0.9)], 90, 11)
    d.line((0, 0, 32, 0), fill=PAL["tarmac_hi"])
    d.line((0, 0, 0, 32), fill=PAL["tarmac_hi"])
    return img


def ground_highway(top_lane):
    img, d = new(PAL["asphalt"])
    speckle(img, [PAL["asphalt_hi"], shade(PAL["asphalt"], 0.85)], 80,
            12 if top_lane else 13)
    # White edge line on the outside, double yellow on the middle of the road,
    # and a dashed lane mark down the middle of each lane.
    edge_y, centre_y = (2, 31) if top_lane else (30, 0)
    d.line((0, edge_y, 32, edge_y), fill=PAL["lane"])
    d.line((0, centre_y, 32, centre_y), fill=PAL["yellow"])
    d.line((8, 16, 24, 16), fill=shade(PAL["lane"], 0.85))
    return img


def ground_verge():
    img, d = new(PAL["grass"])
    rnd = random.Random(14)
    for _ in range(40):
        x, y = rnd.randint(0, 32), rnd.randint(0, 31)
        d.line((x, y, x, y + 1), fill=rnd.choice([PAL["grass_lo"], PAL["grass_hi"]]))
    # Kerb stones along both edges: the verge always lies beside the road.
    d.line((0, 0, 32, 0), fill=PAL["concrete"])
    d.line((0, 32, 32, 32), fill=PAL["concrete_lo"])
    for x in range(0, 33, 8):
        d.point((x, 0), fill=PAL["concrete_lo"])
    return img


def ground_meadow():
    img, d = new(PAL["meadow"])
    rnd = random.Random(15)
    for _ in range(60):
        x, y = rnd.randint(0, 32), rnd.randint(0, 32)
        img.putpixel((x, y), rnd.choice([PAL["meadow_lo"], PAL["grass_hi"]]))
    for _ in range(7):
        x, y = rnd.randint(1, 31), rnd.randint(1, 31)
        img.putpixel((x, y), rnd.choice([PAL["white"], PAL["yellow"], PAL["pink"]]))
    return img


def ground_scrub():
    img, d = new(PAL["scrub"])
    speckle(img, [PAL["scrub_lo"], shade(PAL["scrub"], 1.12)], 90, 16)
    rnd = random.Random(17)
    for _ in range(4):
        x, y = rnd.randint(3, 27), rnd.randint(3, 27)
        d.ellipse((x + 1, y + 1, x + 5, y + 4), fill=PAL["scrub_lo"])
        d.ellipse((x, y, x + 4, y + 3), fill=PAL["bush"])
        d.point((x + 1, y + 1), fill=PAL["bush_hi"])
    for _ in range(5):
        x, y = rnd.randint(1, 31), rnd.randint(1, 31)
        img.putpixel((x, y), PAL["concrete"])
    return img


def ground_forecourt():
    img, d = new(PAL["concrete"])
    speckle(img, [PAL["concrete_lo"], shade(PAL["concrete"], 1.05)], 50, 18)
    for k in (0, 16):
        d.line((0, k, 32, k), fill=PAL["concrete_lo"])
        d.line((k, 0, k, 32), fill=PAL["concrete_lo"])
    d.ellipse((20, 21, 26, 25), fill=shade(PAL["concrete"], 0.8))
    return img


def ground_pond():
    img, d = new(PAL["water"])
    rnd = random.Random(19)
    for _ in range(6):
        x, y = rnd.randint(2, 24), rnd.randint(3, 29)
        d.line((x, y, x + 5, y), fill=PAL["water_hi"])
        d.line((x + 1, y + 1, x + 6, y + 1), fill=PAL["water_lo"])
    return img


def ground_bare():
    img, d = new(PAL["earth"])
    speckle(img, [PAL["earth_lo"], shade(PAL["earth"], 1.1)], 110, 20)
    rnd = random.Random(21)
    for _ in range(6):
        x, y = rnd.randint(1, 30), rnd.randint(1, 30)
        d.rectangle((x, y, x + 1, y + 1), fill=PAL["concrete_lo"])
        d.point((x, y), fill=PAL["concrete"])
    return img


# ------------------------------------------------------------- facilities

def snack(state):
    img, d = plot(101)
    # A cart with a red and white striped awning and two wheels.
    block(d, 8, 14, 24, 23, PAL["white"])
    for i, x in enumerate(range(6, 27, 3)):
        d.rectangle((x, 9, x + 2, 13), fill=PAL["red"] if i % 2 == 0 else PAL["white"])
    d.line((6, 9, 28, 9), fill=PAL["red_hi"])
    d.rectangle((11, 16, 21, 18), fill=PAL["dark_window"])
    d.ellipse((9, 23, 13, 27), fill=PAL["ink"])
    d.ellipse((19, 23, 23, 27), fill=PAL["ink"])
    d.point((10, 24), fill=PAL["steel"])
    d.point((20, 24), fill=PAL["steel"])
    if state == "busy":
        d.rectangle((11, 16, 21, 18), fill=PAL["lit"])
        for x, c in ((3, PAL["blue"]), (27, PAL["orange"]), (14, PAL["purple"]), (6, PAL["teal"])):
            person(d, x, 27 if x in (14,) else 22, c)
        person(d, 29, 28, PAL["red"])
    return img


def pumps(state):
    img, d = new(PAL["concrete"])
    speckle(img, [PAL["concrete_lo"]], 40, 102)
    # Two pump islands under a white canopy with a red band.
    d.rectangle((5, 10, 29, 26), fill=shade(PAL["concrete"], 0.8))  # canopy shadow
    for x in (8, 20):
        block(d, x, 14, x + 4, 22, PAL["red"], shadow=False)
        d.rectangle((x + 1, 15, x + 3, 17), fill=PAL["lit"])
    if state == "busy":
        car(d, 13, 15, PAL["blue"], vertical=True)
        car(d, 25, 17, PAL["yellow"], vertical=True)
    block(d, 3, 4, 27, 9, PAL["white"])
    d.line((3, 8, 27, 8), fill=PAL["red"])
    d.line((3, 9, 27, 9), fill=PAL["red"])
    d.rectangle((14, 5, 16, 7), fill=PAL["red"])
    return img


def diner(state):
    img, d = plot(103)
    # A long teal diner with a chrome band and a big coffee-cup sign.
    block(d, 3, 11, 29, 25, PAL["teal"])
    d.line((3, 16, 29, 16), fill=PAL["steel_hi"])
    glass = {"busy": PAL["lit"], "idle": PAL["glass"], "closed": PAL["dark_window"]}[state]
    windows(d, range(5, 27, 5), 18, 3, 3, glass)
    d.rectangle((15, 21, 17, 25), fill=PAL["wood"])
    # Sign on a post: a white cup on red.
    d.line((25, 2, 25, 10), fill=PAL["steel"])
    sign = PAL["red"] if state != "closed" else shade(PAL["red"], 0.5)
    block(d, 20, 1, 30, 7, sign)
    d.rectangle((23, 3, 26, 5), fill=PAL["white"] if state != "closed" else PAL["steel"])
    d.point((27, 4), fill=PAL["white"] if state != "closed" else PAL["steel"])
    if state == "busy":
        car(d, 4, 27, PAL["yellow"])
        car(d, 12, 27, PAL["blue"])
        car(d, 21, 27, PAL["purple"])
    if state == "closed":
        d.line((6, 12, 26, 24), fill=PAL["wood"], width=2)
        d.line((6, 24, 26, 12), fill=PAL["wood"], width=2)
    return img


def garden(state):
    img, d = new(PAL["soil"])
    speckle(img, [shade(PAL["soil"], 0.85)], 60, 104)
    # Rows of crops with a little gate shed in the corner.
    for y in range(4, 31, 6):
        d.line((2, y + 2, 24, y + 2), fill=shade(PAL["soil"], 0.7))
        if state != "bare":
            for x in range(3, 24, 4):
                d.ellipse((x, y - 1, x + 3, y + 2), fill=PAL["leaf"])
                d.point((x + 1, y), fill=PAL["grass_hi"])
                if state == "full":
                    d.point((x + 2, y + 1), fill=PAL["fruit"])
                    d.point((x, y + 1), fill=PAL["orange"])
    block(d, 26, 2, 31, 9, PAL["brown_hi"])
    d.line((26, 2, 31, 2), fill=PAL["red"])
    d.rectangle((26, 12, 31, 14), fill=PAL["wood"])
    return img


def green(state):
    img, d = new(PAL["grass_hi"])
    speckle(img, [PAL["grass"], PAL["meadow"]], 70, 105)
    # A big round tree and a picnic table.
    d.ellipse((6, 6, 22, 22), fill=shade(PAL["grass_lo"], 0.7))
    d.ellipse((3, 3, 19, 19), fill=PAL["leaf"])
    d.ellipse((5, 5, 12, 11), fill=PAL["grass_hi"])
    block(d, 18, 21, 28, 24, PAL["brown_hi"])
    d.line((18, 19, 28, 19), fill=PAL["wood"])
    d.line((18, 26, 28, 26), fill=PAL["wood"])
    if state == "busy":
        person(d, 20, 16, PAL["red"])
        person(d, 26, 16, PAL["blue"])
        person(d, 9, 25, PAL["yellow"])
        person(d, 13, 28, PAL["orange"])
        d.rectangle((4, 27, 9, 30), fill=PAL["red_hi"])  # a blanket
    return img


def motel(state):
    img, d = plot(106)
    # Two storeys of rooms under a blue roof, and a tall sign.
    block(d, 2, 8, 24, 28, PAL["concrete"])
    d.rectangle((2, 8, 24, 12), fill=PAL["blue"])
    d.line((2, 8, 24, 8), fill=PAL["blue_hi"])
    d.line((2, 20, 24, 20), fill=PAL["steel"])
    lights = {"full": PAL["lit"], "idle": PAL["glass"], "restless": PAL["dark_window"]}[state]
    for row, y in enumerate((14, 22)):
        for i, x in enumerate(range(4, 23, 4)):
            lit = lights if state != "idle" or (i + row) % 2 == 0 else PAL["dark_window"]
            d.rectangle((x, y, x + 2, y + 3), fill=lit)
    d.line((28, 4, 28, 28), fill=PAL["steel"])
    block(d, 25, 2, 31, 9, PAL["yellow"])
    d.rectangle((27, 4, 29, 7), fill=PAL["blue"])
    if state == "full":
        d.rectangle((25, 10, 31, 12), fill=PAL["red_hi"])
    if state == "restless":
        d.rectangle((25, 10, 31, 12), fill=PAL["dark_window"])
        for x in (5, 13, 21):
            d.point((x, 15), fill=PAL["red_hi"])
    return img


def wash(state):
    img, d = new(PAL["concrete_lo"])
    speckle(img, [PAL["concrete"]], 40, 107)
    # A long bay with a blue arch, water on the floor.
    block(d, 4, 6, 28, 27, PAL["steel"])
    d.rectangle((8, 9, 24, 27), fill=PAL["dark_window"])
    d.arc((6, 4, 26, 16), 180, 360, fill=PAL["blue_hi"], width=2)
    d.rectangle((4, 6, 28, 8), fill=PAL["blue"])
    if state == "busy":
        d.rectangle((10, 12, 22, 27), fill=PAL["orange"])
        d.rectangle((10, 12, 22, 15), fill=PAL["glass"])
        rnd = random.Random(108)
        for _ in range(14):
            d.point((rnd.randint(8, 24), rnd.randint(9, 27)), fill=PAL["water_hi"])
    d.rectangle((6, 29, 26, 31), fill=PAL["water"])
    d.line((8, 30, 14, 30), fill=PAL["water_hi"])
    return img


def carpark(state):
    img, d = new(PAL["tarmac"])
    speckle(img, [PAL["tarmac_hi"]], 50, 109)
    # Bays marked in white with a blue P post.
    for x in range(2, 32, 7):
        d.line((x, 2, x, 12), fill=PAL["lane"])
        d.line((x, 20, x, 30), fill=PAL["lane"])
    if state == "full":
        colours = [PAL["red"], PAL["blue"], PAL["yellow"], PAL["white"], PAL["teal"],
                   PAL["purple"], PAL["orange"], PAL["steel"]]
        for i, x in enumerate(range(4, 30, 7)):
            car(d, x, 4, colours[i], vertical=True)
            car(d, x, 22, colours[i + 4], vertical=True)
    else:
        car(d, 11, 4, PAL["red"], vertical=True)
    block(d, 13, 14, 19, 19, PAL["blue"])
    d.line((15, 15, 15, 18), fill=PAL["white"])
    d.line((15, 15, 17, 15), fill=PAL["white"])
    d.line((17, 15, 17, 16), fill=PAL["white"])
    d.line((15, 16, 17, 16), fill=PAL["white"])
    return img


def repair(state):
    img, d = plot(110)
    # A corrugated shed with a wide roller door and an orange spanner sign.
    block(d, 3, 6, 29, 27, PAL["steel"])
    for x in range(5, 29, 3):
        d.line((x, 7, x, 12), fill=shade(PAL["steel"], 0.8))
    door = {"busy": PAL["dark_window"], "idle": PAL["steel_hi"], "empty": PAL["steel_hi"]}[state]
    d.rectangle((8, 14, 24, 27), fill=door)
    if state != "busy":
        for y in range(15, 27, 2):
            d.line((8, y, 24, y), fill=PAL["steel"])
    else:
        d.rectangle((10, 17, 22, 27), fill=PAL["red"])
        d.rectangle((10, 17, 22, 19), fill=PAL["glass"])
        for x, y in ((12, 23), (20, 22), (16, 25)):
            d.point((x, y), fill=PAL["lit"])
    block(d, 11, 1, 21, 5, PAL["orange"])
    d.line((13, 3, 19, 3), fill=PAL["ink"])
    d.point((13, 2), fill=PAL["ink"])
    d.point((19, 4), fill=PAL["ink"])
    if state == "empty":
        d.line((9, 15, 23, 26), fill=PAL["red"], width=2)
        d.line((9, 26, 23, 15), fill=PAL["red"], width=2)
    return img


def depot(state):
    img, d = plot(111)
    # A brown warehouse with a loading dock; crates stacked in the yard.
    block(d, 2, 3, 22, 22, PAL["brown"])
    d.rectangle((2, 3, 22, 7), fill=PAL["brown_hi"])
    d.rectangle((7, 13, 17, 22), fill=PAL["wood"])
    d.line((7, 13, 17, 13), fill=PAL["ink"])
    crates = {"full": 6, "idle": 3, "empty": 0}[state]
    spots = [(24, 4), (27, 4), (24, 9), (27, 9), (24, 14), (27, 14)]
    for x, y in spots[:crates]:
        block(d, x, y, x + 3, y + 3, PAL["orange"])
        d.line((x, y + 2, x + 3, y + 2), fill=PAL["brown"])
    if state == "full":
        d.rectangle((5, 25, 21, 30), fill=PAL["white"])   # a lorry at the dock
        d.rectangle((22, 26, 26, 30), fill=PAL["red"])
    return img


def gift(state):
    img, d = plot(112)
    # A pink shop with a purple roof, a striped awning and a star sign.
    block(d, 4, 10, 28, 27, PAL["pink"])
    d.rectangle((4, 8, 28, 11), fill=PAL["purple"])
    d.line((4, 8, 28, 8), fill=shade(PAL["purple"], 1.3))
    for i, x in enumerate(range(4, 28, 3)):
        d.rectangle((x, 12, x + 2, 14), fill=PAL["white"] if i % 2 else PAL["purple"])
    shelf = {"busy": PAL["lit"], "idle": PAL["glass"], "empty": PAL["dark_window"]}[state]
    d.rectangle((7, 17, 13, 23), fill=shelf)
    d.rectangle((19, 17, 25, 23), fill=shelf)
    d.rectangle((15, 19, 17, 27), fill=PAL["wood"])
    star = PAL["yellow"] if state != "empty" else PAL["steel"]
    d.polygon([(16, 0), (18, 4), (22, 4), (19, 6), (20, 9), (16, 7), (12, 9), (13, 6),
               (10, 4), (14, 4)], fill=star)
    if state == "busy":
        for x, c in ((5, PAL["blue"]), (9, PAL["teal"]), (24, PAL["orange"]), (28, PAL["red"])):
            person(d, x, 29, c)
    return img


def billboard(state):
    img, d = new(PAL["grass"])
    speckle(img, [PAL["grass_lo"], PAL["grass_hi"]], 60, 113)
    night = state == "night"
    if night:
        d.rectangle((0, 0, 32, 32), fill=shade(PAL["grass"], 0.5))
        d.polygon([(4, 22), (28, 22), (32, 32), (0, 32)], fill=shade(PAL["lit"], 0.75))
    # A wide board on two legs.
    d.line((9, 18, 9, 28), fill=PAL["wood"], width=2)
    d.line((23, 18, 23, 28), fill=PAL["wood"], width=2)
    block(d, 2, 4, 30, 18, PAL["white"])
    panel = shade(PAL["blue"], 1.2 if night else 1.0)
    d.rectangle((4, 6, 28, 16), fill=panel)
    d.ellipse((6, 8, 13, 15), fill=PAL["yellow"])
    d.rectangle((16, 8, 26, 9), fill=PAL["white"])
    d.rectangle((16, 12, 24, 13), fill=PAL["white"])
    if night:
        for x in (6, 16, 26):
            d.point((x, 3), fill=PAL["lit"])
    return img


def bar(state):
    img, d = plot(114)
    # A dark timber roadhouse with a neon sign on its roof.
    block(d, 2, 10, 30, 28, PAL["wood"])
    for y in range(13, 28, 3):
        d.line((3, y, 29, y), fill=shade(PAL["wood"], 0.8))
    d.rectangle((2, 8, 30, 11), fill=shade(PAL["wood"], 0.6))
    lit = {"rowdy": PAL["lit"], "busy": PAL["lit"], "quiet": PAL["dark_window"]}[state]
    windows(d, (5, 11, 21, 25), 17, 3, 4, lit)
    d.rectangle((15, 20, 18, 28), fill=shade(PAL["ink"], 1.2))
    neon = {"rowdy": PAL["neon_pink"], "busy": PAL["neon_pink"],
            "quiet": shade(PAL["neon_pink"], 0.45)}[state]
    d.rectangle((6, 2, 26, 7), fill=PAL["ink"])
    d.line((8, 4, 24, 4), fill=neon)
    d.line((8, 5, 12, 5), fill=PAL["neon_blue"] if state != "quiet" else PAL["dark_window"])
    if state in ("busy", "rowdy"):
        car(d, 3, 29, PAL["red"])
        car(d, 21, 29, PAL["steel"])
    if state == "rowdy":
        for x, y in ((1, 14), (31, 15), (28, 2), (3, 2)):
            d.point((x, y), fill=PAL["red_hi"])
        d.line((29, 4, 29, 8), fill=PAL["neon_blue"])   # music notes
        d.point((28, 8), fill=PAL["neon_blue"])
        d.line((2, 4, 2, 7), fill=PAL["neon_blue"])
        d.point((1, 7), fill=PAL["neon_blue"])
    return img


def watch(state):
    img, d = plot(115)
    night = state == "night"
    if night:
        d.rectangle((0, 0, 32, 32), fill=shade(PAL["plot"], 0.55))
        d.polygon([(22, 6), (32, 20), (32, 32), (16, 32)], fill=shade(PAL["lit"], 0.8))
    # A little green hut with a lamp mast.
    block(d, 4, 14, 18, 28, PAL["grass_lo"])
    d.polygon([(3, 14), (11, 8), (19, 14)], fill=PAL["red"])
    d.line((11, 8, 19, 14), fill=shade(PAL["red"], 0.7))
    d.rectangle((8, 18, 13, 22), fill=PAL["lit"] if night else PAL["glass"])
    d.line((22, 6, 22, 30), fill=PAL["steel"], width=2)
    d.rectangle((20, 3, 25, 6), fill=PAL["lit"] if night else PAL["steel_hi"])
    return img


FACILITIES = {
    "snack": (snack, {"": "idle", "b": "busy"}),
    "pumps": (pumps, {"": "idle", "b": "busy"}),
    "diner": (diner, {"": "idle", "b": "busy", "x": "closed"}),
    "garden": (garden, {"": "growing", "f": "full", "e": "bare"}),
    "green": (green, {"": "idle", "b": "busy"}),
    "motel": (motel, {"": "idle", "b": "full", "x": "restless"}),
    "wash": (wash, {"": "idle", "b": "busy"}),
    "carpark": (carpark, {"": "idle", "b": "full"}),
    "repair": (repair, {"": "idle", "b": "busy", "x": "empty"}),
    "depot": (depot, {"": "idle", "f": "full", "e": "empty"}),
    "gift": (gift, {"": "idle", "b": "busy", "x": "empty"}),
    "sign": (billboard, {"": "day", "n": "night"}),
    "bar": (bar, {"": "quiet", "b": "busy", "r": "rowdy"}),
    "watch": (watch, {"": "day", "n": "night"}),
}

# The toolbox shows each facility in the look a player knows best.
TOOLBOX_STATE = {"garden": "full", "depot": "full", "carpark": "full",
                 "sign": "day", "watch": "day", "bar": "busy", "motel": "full"}


def toolbox(img):
    return img.resize((TOOL, TOOL), Image.LANCZOS)


# ------------------------------------------------------------------ tools

def tool_frame():
    img, d = new(PAL["night"], TOOL)
    d.rectangle((0, 0, 24, 24), outline=PAL["steel"])
    d.line((0, 0, 24, 0), fill=PAL["steel_hi"])
    d.line((0, 0, 0, 24), fill=PAL["steel_hi"])
    return img, d


def tool_erase():
    img, d = tool_frame()
    # A wrecking ball on its chain.
    d.line((5, 3, 19, 3), fill=PAL["yellow"], width=2)
    d.line((16, 4, 13, 12), fill=PAL["steel"])
    d.ellipse((8, 11, 18, 21), fill=PAL["ink"])
    d.ellipse((7, 10, 17, 20), fill=PAL["steel"])
    d.ellipse((9, 12, 12, 15), fill=PAL["steel_hi"])
    return img


def tool_info():
    img, d = tool_frame()
    d.ellipse((4, 4, 20, 20), fill=PAL["blue"])
    d.ellipse((4, 4, 20, 20), outline=PAL["blue_hi"])
    d.rectangle((11, 7, 13, 9), fill=PAL["white"])
    d.rectangle((11, 11, 13, 17), fill=PAL["white"])
    d.line((10, 11, 11, 11), fill=PAL["white"])
    d.line((10, 17, 14, 17), fill=PAL["white"])
    return img


def tool_pause():
    img, d = tool_frame()
    d.rectangle((7, 6, 10, 18), fill=PAL["yellow"])
    d.rectangle((14, 6, 17, 18), fill=PAL["yellow"])
    d.line((7, 6, 10, 6), fill=PAL["white"])
    d.line((14, 6, 17, 6), fill=PAL["white"])
    return img


def tool_sound():
    img, d = tool_frame()
    d.rectangle((4, 9, 8, 15), fill=PAL["white"])
    d.polygon([(8, 9), (13, 5), (13, 19), (8, 15)], fill=PAL["white"])
    d.arc((11, 7, 18, 17), 300, 60, fill=PAL["teal_hi"])
    d.arc((12, 4, 22, 20), 300, 60, fill=PAL["teal_hi"])
    return img


def highlight():
    """The square highlight: bright corner brackets, clear in the middle."""
    img = Image.new("RGBA", (SQ, SQ), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    colour = PAL["yellow"] + (255,)
    for x0, y0, sx, sy in ((0, 0, 1, 1), (32, 0, -1, 1), (0, 32, 1, -1), (32, 32, -1, -1)):
        for t in range(2):
            d.line((x0, y0 + sy * t, x0 + sx * 9, y0 + sy * t), fill=colour)
            d.line((x0 + sx * t, y0, x0 + sx * t, y0 + sy * 9), fill=colour)
    d.rectangle((2, 2, 30, 30), outline=PAL["white"] + (90,))
    return img


def mission():
    """The briefing's background: dark, calm bands for green text."""
    w, h = 352, 390
    img = Image.new("RGB", (w, h), PAL["night"])
    d = ImageDraw.Draw(img)
    for y in range(h):
        k = 0.85 + 0.3 * (y / h)
        d.line((0, y, w - 1, y), fill=shade(PAL["night"], k))
    # Frame lit from the upper left.
    d.rectangle((0, 0, w - 1, h - 1), outline=shade(PAL["night"], 2.2))
    d.line((0, 0, w - 1, 0), fill=shade(PAL["night"], 3.2))
    d.line((0, 0, 0, h - 1), fill=shade(PAL["night"], 3.0))
    # Panels behind the title (16-48), the briefing (56-264) and the goals
    # (272-344), a shade darker than the ground so the text sits on them.
    for y0, y1 in ((14, 50), (54, 266), (270, 346)):
        d.rectangle((8, y0, w - 9, y1), fill=shade(PAL["night"], 0.7))
        d.line((8, y0, w - 9, y0), fill=shade(PAL["night"], 0.45))
        d.line((8, y1, w - 9, y1), fill=shade(PAL["night"], 1.6))
    # A strip of highway at the very top, with the lights of a service area.
    d.rectangle((8, 3, w - 9, 10), fill=PAL["asphalt"])
    for x in range(12, w - 12, 14):
        d.line((x, 6, x + 6, 6), fill=shade(PAL["lane"], 0.7))
    for x in range(20, w - 20, 48):
        d.point((x, 1), fill=PAL["lit"])
        d.point((x + 1, 1), fill=PAL["lit"])
    # A quiet band for the Ok button and a line of lamps under it.
    d.rectangle((8, 350, w - 9, 379), fill=shade(PAL["night"], 0.8))
    for x in range(16, w - 16, 24):
        d.point((x, 384), fill=shade(PAL["lit"], 0.8))
    return img.convert("P", palette=Image.ADAPTIVE, colors=64)


def save(img, rel):
    path = os.path.join(DATA, *rel.split("\\"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path)


def main():
    save(ground_bare(), r"base1.bmp")
    save(ground_lot(), r"squares\lot.bmp")
    save(ground_highway(True), r"squares\highwayw.bmp")
    save(ground_highway(False), r"squares\highway.bmp")
    save(ground_verge(), r"squares\verge.bmp")
    save(ground_meadow(), r"squares\meadow.bmp")
    save(ground_scrub(), r"squares\scrub.bmp")
    save(ground_forecourt(), r"squares\forecourt.bmp")
    save(ground_pond(), r"squares\pond.bmp")
    for name, (draw, states) in FACILITIES.items():
        for suffix, state in states.items():
            save(draw(state), "comps\\%s%s.bmp" % (name, suffix))
        best = TOOLBOX_STATE.get(name, "busy" if "b" in states else states[""])
        save(toolbox(draw(best)), "comps\\%st.bmp" % name)
    save(tool_erase(), r"comps\erase.bmp")
    save(tool_info(), r"comps\info.bmp")
    save(tool_pause(), r"comps\pause.bmp")
    save(tool_sound(), r"comps\sound.bmp")
    highlight().save(os.path.join(DATA, "select.ico"), sizes=[(SQ, SQ)])
    save(mission(), r"comps\mission.gif")


if __name__ == "__main__":
    main()
