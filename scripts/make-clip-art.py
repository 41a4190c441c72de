#!/usr/bin/env python3
"""Writes the sample clip art (.zua) into a folder, by default
data/Resources/Clip Art: a star, an arrow and a heart.

A clip-art file is a run of records, each a 32-bit little-endian tag and its
value: texts as a length L (the text's bytes plus one) and L - 1 bytes,
numbers as one, two or four 32-bit integers. Drawing coordinates are twips
(1/20 pixel), y pointing up, around the object's position."""
import math
import os
import struct
import sys

NAME, TEXT, POINT_SIZE, FONT_NAME, IGNORED_PAIR = 9000, 9010, 9011, 9012, 9013
FILL_RED, FILL_GREEN, FILL_BLUE, FILL_OPACITY = 9020, 9021, 9022, 9023
LINE_RED, LINE_GREEN, LINE_BLUE, LINE_OPACITY, LINE_WIDTH = 9030, 9031, 9032, 9033, 9040
CHAR_SET, BOLD, ITALIC, UNDERLINE = 9050, 9060, 9061, 9062
SET_ORIGIN, START_FILL, LINE_TO, CURVE_TO, LINE_TO_IF_MOVED, END = 9070, 9072, 9074, 9075, 9076, 9077

TWIPS = 20


def ints(tag, *values):
    return struct.pack("<i", tag) + b"".join(struct.pack("<i", int(v)) for v in values)


def text(tag, value):
    data = value.encode("cp1252")
    return struct.pack("<ii", tag, len(data) + 1) + data


def twips(point):
    return round(point[0] * TWIPS), round(point[1] * TWIPS)


def clip_art(name, fill, line, width, outline):
    """outline: the start point, then ("line", p) and ("curve", control, anchor)
    steps in pixels, clockwise; the figure closes back at its start."""
    out = [text(NAME, name), text(TEXT, ""), ints(POINT_SIZE, 12), text(FONT_NAME, "Arial"),
           ints(IGNORED_PAIR, 0, 0)]
    out += [ints(FILL_RED, fill[0]), ints(FILL_GREEN, fill[1]), ints(FILL_BLUE, fill[2]),
            ints(FILL_OPACITY, 100)]
    out += [ints(LINE_RED, line[0]), ints(LINE_GREEN, line[1]), ints(LINE_BLUE, line[2]),
            ints(LINE_OPACITY, 100), ints(LINE_WIDTH, width)]
    out += [ints(CHAR_SET, 0), ints(BOLD, 0), ints(ITALIC, 0), ints(UNDERLINE, 0),
            ints(SET_ORIGIN, 0, 0)]
    start, steps = outline[0], outline[1:]
    out.append(ints(START_FILL, *twips(start)))
    for step in steps:
        if step[0] == "line":
            out.append(ints(LINE_TO, *twips(step[1])))
        else:
            out.append(ints(CURVE_TO, *twips(step[1]), *twips(step[2])))
    out.append(ints(LINE_TO_IF_MOVED, *twips(start)))
    out.append(ints(END, 0))
    return b"".join(out)


def star():
    points = []
    for i in range(10):
        radius = 60 if i % 2 == 0 else 24
        angle = math.pi / 2 - i * math.pi / 5  # clockwise: the fill lies on the right
        points.append((radius * math.cos(angle), radius * math.sin(angle)))
    return [points[0]] + [("line", p) for p in points[1:]]


def arrow():
    points = [(-55, 12), (5, 12), (5, 34), (60, 0), (5, -34), (5, -12), (-55, -12)]
    return [points[0]] + [("line", p) for p in points[1:]]


def heart():
    return [(0, -55),
            ("curve", (-58, -12), (-52, 18)),
            ("curve", (-46, 48), (-24, 48)),
            ("curve", (-4, 48), (0, 24)),
            ("curve", (4, 48), (24, 48)),
            ("curve", (46, 48), (52, 18)),
            ("curve", (58, -12), (0, -55))]


SHAPES = {
    "star.zua": ("star", (250, 200, 40), (150, 90, 0), 2, star()),
    "arrow.zua": ("arrow", (40, 120, 220), (10, 40, 100), 2, arrow()),
    "heart.zua": ("heart", (220, 30, 60), (120, 0, 20), 2, heart()),
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join("data", "Resources", "Clip Art")
    os.makedirs(folder, exist_ok=True)
    for file_name, (name, fill, line, width, outline) in SHAPES.items():
        with open(os.path.join(folder, file_name), "wb") as out:
            out.write(clip_art(name, fill, line, width, outline))


if __name__ == "__main__":
    main()
