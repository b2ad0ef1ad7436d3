"""Small shapes and colours that the costumes, the toys and the backdrops all use."""

import numpy as np

from lib.shapes import (ball, capsule, cylinder, extrude, fuse, heart_outline, lathe, pair,
                        star_outline, stripes, tube)
from lib.space import arc, euler, length, matrix

WHITE, RED, GOLD, PINK, ROSE = "FFFFFF", "F0403C", "FFC83D", "FF8FB8", "FFC4D8"
BLUE, MINT, LILAC, ORANGE, LEAF = "4FB8F0", "6FDDB8", "B48CF2", "FF8A2B", "46B84F"
CANDY = (PINK, GOLD, BLUE, MINT, LILAC, ORANGE)
RAINBOW = ("FF6B6B", "FFA94D", "FFE066", "7FDB7A", "66C2FF", "B48CF2")

STAR = extrude(star_outline(0.82, inner=0.46), 0.5, rounding=0.2)
HEART = extrude(heart_outline(0.8), 0.6, rounding=0.28)
PUFF = fuse(ball((0, 0.1, 0), (0.5, 0.46, 0.4)), ball((0.52, -0.08, 0), 0.34),
            ball((-0.52, -0.08, 0), 0.33), ball((0, -0.16, 0.05), (0.72, 0.28, 0.42)), melt=0.08)
RIBBON_BOW = [
    *pair(capsule((0.12, 0, 0), (0.68, 0.12, 0), 0.14, 0.36).scaled((1, 1, 0.6))),
    ball((0, 0, 0.05), 0.23)
]
BALLOON = lathe([(0, -1.22), (0.42, -0.92), (0.92, -0.2), (0.95, 0.3), (0.58, 0.86), (0, 1.03)],
                smooth=True)
_CARROT = lathe([(0, -0.5), (0.055, -0.42), (0.14, -0.02), (0.175, 0.2), (0.11, 0.31), (0, 0.33)],
                smooth=True)
_CARROT_TOP = [
    capsule((0, 0.3, 0), (x, y, 0), 0.025, 0.065)
    for x, y in ((-0.15, 0.52), (0, 0.6), (0.15, 0.52))
]


def placed(shapes, at, size=1, turn=(0, 0, 0)):
    """A shape (or a list of them) made about the origin, scaled, turned and moved."""
    if isinstance(shapes, list):
        return [placed(shape, at, size, turn) for shape in shapes]
    return shapes.transformed(matrix(at, euler(turn).as_quat(), size))


def circle(radius, count, y=0, start=0):
    """Points round the Y axis, the first at the front."""
    angles = 2 * np.pi * (np.arange(count) + start) / count
    return np.stack([np.sin(angles) * radius, np.full(count, y), np.cos(angles) * radius], 1)


def arch(at, radius, thickness):
    angles = np.linspace(0, np.pi, 9)
    return tube(np.stack([np.cos(angles), np.sin(angles), 0 * angles], 1) * radius + at, thickness)


def banded(model, start, end, radii, colours, bands, node=None):
    """A stick or cone in alternating colours: far fewer triangles than painted stripes."""
    points, widths = np.linspace(start, end, bands + 1), np.linspace(*radii, bands + 1)
    along = arc((0, 1, 0), points[1] - points[0]).as_quat()
    for index in range(bands):
        band = cylinder(0, widths[index],
                        length(points[1] - points[0]) * 1.04, widths[index + 1], 1e-3)
        model.add(band.transformed(matrix(points[index], along)), colours[index % 2], node)


def rainbow(model, at, radius, band, node=None, **finish):
    for index, colour in enumerate(RAINBOW):
        model.add(arch(at, radius - index * band, band * 0.62), colour, node, **finish)


def carrot(model, at, size, turn=(0, 0, 0), node=None, rings=True):
    root = model.add(placed(_CARROT, at, size, turn), ORANGE, node, 1.5)
    if rings:
        root.blush(placed(stripes(0.09), at, size, turn), "F5761A", size * 0.02)
    model.add(placed(_CARROT_TOP, at, size, turn), LEAF, node)


def balloon(model, at, radius, colour, node=None):
    """With its knot, which is 1.3 radii below `at`."""
    model.add(placed([BALLOON, ball((0, -1.28, 0), (0.16, 0.1, 0.16))], at, radius), colour, node,
              2, gloss=0.85)
