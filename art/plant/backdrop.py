"""The flower house: a glasshouse with a tiled floor and shelves of pots, and the garden beyond."""

import random

import numpy as np

from lib import nature
from lib.scenery import Scenery
from lib.shapes import ball, box, capsule, cylinder, extrude, lathe, ring, tube
from lib.space import vec
from plant.stage import CAMERA, LEAF, leaf

WALL = -1.5
FRAME = "FFFDF4"
BLOOMS = ("FF6F91", "FFFFFF", "FFC933", "B98AF5", "FF8A4A", "6EC3FF")


def garden(s):
    s.add(ball((0, -1.66, -2.4), (9, 1.62, 3.4)), "B4EA86")
    s.add(ball((2.6, -1.35, -7), (3.2, 1.35, 1.5)), "C4F09A")
    s.add(ball((-2.9, -1.7, -7.5), (3.4, 1.5, 1.5)), "AEE8A0")
    nature.tree(s, (1.22, -0.1, -3.6), 1.05, "FFA6CF")
    nature.tree(s, (-1.4, -0.15, -3.8), 1.1, fruit="FF5A4E")
    for at, size in (((0.9, 1.55, -8), 0.8), ((-1, 1.3, -9), 0.65), ((-0.3, 2.1, -9), 0.6)):
        nature.cloud(s, at, size)


def floor(s, luck):
    s.add(box((0, -0.06, 0.6), (5, 0.1, 4.4)), "E9C9A0")
    size = 0.34
    for column in range(-6, 7):
        for row in range(-9, 10):
            x, z = (column + row % 2 / 2) * size * 2**0.5, row * size / 2**0.5 + 0.45
            if z > WALL - 0.1 and abs(x) < 1.7:
                tile = box((x, -0.02, z), (size - 0.014, 0.04, size - 0.014),
                           0.014).turned((0, 45, 0))
                s.add(tile, luck.choice((("FFEBC8", "FFE6BE"), ("BFE8CF", "B4E3C8"))[row % 2]),
                      gloss=0.3)


def glasshouse(s, luck):
    for row in range(3):
        for column in range(-7, 8):
            at = ((column + row % 2 / 2) * 0.24, 0.055 + row * 0.11, WALL)
            s.add(box(at, (0.232, 0.104, 0.14), 0.02), luck.choice(("C9DDFF", "DCD4FA", "BFD3FA")))
    s.add(box((0, 0.17, WALL), (4, 0.34, 0.11), 0.01), FRAME)
    s.add(box((0, 0.355, WALL), (4, 0.05, 0.24), 0.02), FRAME)
    for x in (-0.9, 0, 0.9):
        arch = [(x + 0.45 * np.cos(a), 1.2 + 0.45 * np.sin(a), WALL) for a in np.linspace(0, np.pi,
                                                                                          9)]
        s.add([tube(arch, 0.032), capsule((x - 0.45, 0.36, WALL), (x - 0.45, 2.4, WALL), 0.036)],
              FRAME)
        s.add([capsule((x, 1.2, WALL), arch[index], 0.012) for index in (2, 4, 6)]
              + [capsule((x, 0.36, WALL), (x, 1.2, WALL), 0.012)], FRAME)
    s.add([capsule((-2, y, WALL), (2, y, WALL), r) for y, r in ((1.2, 0.018), (1.72, 0.036))],
          FRAME)

    vine = [vec((x, 1.75 + 0.05 * np.sin(x * 7), WALL + 0.06)) for x in np.linspace(-1.5, 1.5, 46)]
    vine += [vec((side * 0.45 + 0.04 * np.sin(y * 14), y, WALL + 0.06))
             for side in (-1, 1) for y in np.arange(1.3, 2.2, 0.07)]
    for index, at in enumerate(vine):
        s.add(leaf(0.13, luck.uniform(0, 360), at, 0.65), luck.choice((LEAF, "6BD45C", "3DB557")))
        if index % 4 == 0:
            nature.flower(s, at + (0, -0.12, 0.05), 0.17, luck.choice(BLOOMS[:4]))
    cord = [(x, 1.5 + 0.16 * (abs(x) / 0.65 - 1) ** 2, WALL + 0.14) for x in np.linspace(-1.3, 1.3,
                                                                                         21)]
    s.add(tube(cord, 0.006), "F0834A")
    for index, at in enumerate(cord):
        s.add(extrude([(-0.05, 0), (0.05, 0), (0, -0.11)], 0.012, at), BLOOMS[index % 6])


def planted_pot(s, luck, at, size, clay, bloom):
    at = vec(at)
    s.add([cylinder(at, size * 0.36, size * 0.7, size * 0.48),
           ring(at + (0, size * 0.68, 0), size * 0.46, size * 0.09)], clay)
    nature.bush(s, at + (0, size * 0.72, 0), size * 0.85, luck.choice(("4CC96B", "6BD45C")))
    for x, height in ((-0.42, 0.8), (0, 1.2), (0.42, 0.78)):
        nature.flower(s, at + vec((x, 0.65, 0.18)) * size, size * height, bloom)


def furniture(s, luck):
    for x, clay, bloom in ((-1.05, "6EC3FF", 2), (-0.72, "FFD873", 0), (0.72, "FF9FB8", 1),
                           (1.05, "F0834A", 3)):
        planted_pot(s, luck, (x, 0.38, WALL + 0.04), 0.19, clay, BLOOMS[bloom])
    for side in (-1, 1):
        x = side * 0.98
        s.add(box((x, 0.2, -0.85), (0.62, 0.04, 0.3), 0.015), "E0A564")
        s.add([capsule((x + dx, 0, -0.85 + dz), (x + dx, 0.19, -0.85 + dz), 0.022)
               for dx in (-0.25, 0.25) for dz in (-0.1, 0.1)], "C98A4B")
        planted_pot(s, luck, (side * 0.83, 0.22, -0.85), 0.2, ("B98AF5", "5CD0C0")[side > 0],
                    BLOOMS[3 + side])
        planted_pot(s, luck, (side * 1.1, 0.22, -0.85), 0.17, "F0834A", BLOOMS[1])
        basket = vec((side * 0.74, 1.22, -1.05))
        s.add(lathe([(0.03, -0.11), (0.11, -0.07), (0.135, 0)], basket, smooth=True), "D99A55")
        s.add([capsule(basket + (dx, 0, 0), basket + (0, 1.2, 0), 0.005) for dx in (-0.12, 0.12)],
              "B9803F")
        nature.bush(s, basket, 0.25, "55C860")
        for dx, dy in ((-0.1, -0.09), (0, -0.03), (0.1, -0.1)):
            nature.flower(s, basket + (dx, dy, 0.12), 0.16, BLOOMS[0 if side > 0 else 3])
    # The near corners, clear of the can's way.
    for x, z, size in ((0.55, 1.52, 0.36), (-0.42, 1.54, 0.38), (0.26, 1.68, 0.3), (-0.1, 1.7, 0.3),
                       (0.45, 1.92, 0.4), (-0.36, 1.9, 0.4), (0.05, 1.98, 0.36)):
        nature.bush(s, (x, -0.02, z), size * 0.62, "55C860")
        for dx in (-0.1, 0.02, 0.13):
            nature.flower(s, (x + dx, 0, z + 0.1), luck.uniform(0.12, 0.17), luck.choice(BLOOMS))


def bake(job):
    s, luck = Scenery(CAMERA, sky=("62BCFF", "C4ECFF", "E8F8FF", "E8F8FF"),
                      aspect=0.6), random.Random(3)
    garden(s)
    floor(s, luck)
    glasshouse(s, luck)
    furniture(s, luck)
    s.render(job, "plant/backdrop.jpg", height=1700)
