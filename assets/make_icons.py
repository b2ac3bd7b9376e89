#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Korvane 5 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the game's application icon: a green roadside service sign on a
post, with a road running into the distance on it, in the hicolor sizes.

Run from anywhere with /usr/bin/python3 (needs python3-pil); writes
assets/icons/hicolor/<size>x<size>/apps/io.github.korvane.Korvane5.png.
The output is committed; run again only to change the art.
"""
import os

from PIL import Image, ImageDraw

APP_ID = "io.github.korvane.Korvane5"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
CANVAS = 1024  # drawn large, then scaled down smoothly

GREEN = (30, 118, 64, 255)
WHITE = (248, 248, 240, 255)
ASPHALT = (58, 62, 70, 255)
YELLOW = (250, 204, 40, 255)
POST = (150, 156, 164, 255)
POST_SHADE = (110, 116, 124, 255)


def draw_sign(small):
    """The sign at CANVAS size. `small` drops the detail that would only
    blur at 16 to 24 pixels."""
    img = Image.new("RGBA", (CANVAS, CANVAS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = CANVAS

    # The post, below the board.
    post_w = c * 0.11
    d.rectangle([c / 2 - post_w / 2, c * 0.70, c / 2 + post_w / 2, c * 0.98],
                fill=POST)
    d.rectangle([c / 2, c * 0.70, c / 2 + post_w / 2, c * 0.98],
                fill=POST_SHADE)

    # The board: white rim, green face.
    top, bottom = c * 0.04, c * 0.76
    left, right = c * 0.04, c * 0.96
    radius = c * 0.10
    d.rounded_rectangle([left, top, right, bottom], radius, fill=WHITE)
    rim = c * (0.05 if small else 0.035)
    d.rounded_rectangle([left + rim, top + rim, right - rim, bottom - rim],
                        radius - rim, fill=GREEN)

    # The road: wide at the foot of the face, narrowing to the horizon.
    foot = bottom - rim
    horizon = top + c * (0.20 if small else 0.17)
    d.polygon([(c * 0.20, foot), (c * 0.80, foot), (c * 0.53, horizon),
               (c * 0.47, horizon)], fill=ASPHALT)
    if not small:
        # White edge lines.
        for side in (-1, 1):
            d.line([(c / 2 + side * c * 0.27, foot),
                    (c / 2 + side * c * 0.025, horizon)],
                   fill=WHITE, width=int(c * 0.018))
    # Yellow centre dashes, shorter towards the horizon.
    dashes = 2 if small else 4
    y = foot
    length = (foot - horizon) * (0.30 if small else 0.20)
    for _ in range(dashes):
        depth = (foot - y) / (foot - horizon)
        half = c * 0.022 * (1 - depth * 0.7) * (1.6 if small else 1)
        d.polygon([(c / 2 - half, y - length * 0.15),
                   (c / 2 + half, y - length * 0.15),
                   (c / 2 + half * 0.8, y - length * 0.75),
                   (c / 2 - half * 0.8, y - length * 0.75)], fill=YELLOW)
        y -= length
        length *= 0.62
    return img


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons",
                        "hicolor")
    art = {False: draw_sign(False), True: draw_sign(True)}
    for size in SIZES:
        img = art[size <= 24].resize((size, size), Image.LANCZOS)
        folder = os.path.join(root, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        img.save(os.path.join(folder, APP_ID + ".png"), optimize=True)


if __name__ == "__main__":
    main()
