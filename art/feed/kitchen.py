"""The backdrop: Pello's kitchen, seen over the laid table. He stands on the rug at the origin."""

import numpy as np

from lib import nature
from lib.pictures import Camera, svg
from lib.scenery import Scenery
from lib.shapes import (above, around, ball, below, box, capsule, cylinder, extrude, fuse,
                        heart_outline, lathe, ring, star_outline, stripes, tube)

CAMERA = Camera((0, 0.92, 3.39), (13, 180, 0), fov=36)
WALL = -1.9
TABLE_TOP = 0.18
PLATE = np.array([0, TABLE_TOP, 1.63])
CREAM, WOOD, STEEL = "FFF8EA", "E8AE68", "C9D6E6"
CANDY = ("FF6B6B", "FFC83D", "4FB8F0", "FF9BC4", "7AD65C")
GINGHAM = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <pattern id="checks" width="8" height="8" patternUnits="userSpaceOnUse"
           patternTransform="rotate(45 50 50)">
    <path d="M0 0h8v8H0z" fill="#FFEFE6"/><path d="M0 0h4v8H0z" fill="#FF6F7D" opacity=".4"/>
    <path d="M0 0h8v4H0z" fill="#FF6F7D" opacity=".4"/></pattern>
  <circle cx="50" cy="50" r="50" fill="url(#checks)"/></svg>"""


def upright(shape, at):
    """A shape that was modelled lying flat at the origin, stood up to face the camera."""
    return shape.turned((90, 0, 0), 0).moved(at)


def room(s):
    s.add(box((0, -0.1, 0.5), (7, 0.19, 7), 0.01), "C98A4B")
    for index, x in enumerate(np.arange(-2.1, 2.2, 0.3)):
        s.add(box((x, -0.02, -0.3), (0.292, 0.04, 3.4), 0.008), ("F2C282", "EDB672")[index % 2],
              gloss=0.35)
    for radius, colour in zip((0.78, 0.69, 0.6, 0.51), ("FF8E8E", CREAM, "8FD8F5", "FFE9A8")):
        s.add(cylinder((0, 0, -0.12), radius, 0.02 - radius * 0.02), colour, gloss=0)

    opening = box((0, 1.02, WALL), (1.04, 0.62, 1), 0.02)
    for at, size in (((1.52, 1, 0), (2, 2, 0.1)), ((-1.52, 1, 0), (2, 2, 0.1)),
                     ((0, 0.36, 0), (1.1, 0.72, 0.1)), ((0, 1.66, 0), (1.1, 0.68, 0.1))):
        s.add(box(np.add(at, (0, 0, WALL - 0.05)), size, 0.002), "A6E8D4", gloss=0)
    for row, y in enumerate((0.53, 0.63)):
        for column, x in enumerate(np.arange(-1.5, 1.5, 0.1)):
            s.add(box((x, y, WALL), (0.096, 0.096, 0.03), 0.012),
                  (CREAM, "FFD66B")[(row + column) % 2], gloss=0.6)
    window(s, opening)


def window(s, opening):
    (left, bottom, _), (right, top, _) = opening.low, opening.high
    s.add([box((x, 1.02, WALL), (0.045, 0.64, 0.08)) for x in (left, right)], CREAM)
    s.add([
        box((0, top, WALL), (1.08, 0.045, 0.08)),
        box((0, bottom, WALL + 0.02), (1.16, 0.045, 0.16))], CREAM)
    for side in (-1, 1):
        folds = [
            tube([(side * (0.36 + i * 0.07), 1.36, 0), (side * (0.43 + i * 0.05), 1.12, 0),
                  (side * (0.55 + i * 0.015), 0.95, 0), (side * (0.5 + i * 0.035), 0.8, 0)],
                 [0.04, 0.036, 0.018, 0.03]) for i in range(4)]
        s.add([fold.moved((0, 0, WALL + 0.08)) for fold in folds], "FF8FA3")
        s.add(ball((side * 0.572, 0.95, WALL + 0.09), (0.052, 0.02, 0.03)), "FFD84D")
    s.add([ball((0.9, -0.25, -5), (2, 1.15, 0.6)),
           ball((-1.3, -0.2, -5.6), (2, 1.2, 0.6))], "8EDC5E", unlit=True)
    nature.tree(s, (-0.56, 0.66, -4.1), 0.56, fruit="FF5A4E")
    nature.cloud(s, (0.5, 1.3, -5), 0.3)
    nature.cloud(s, (-0.25, 1.46, -5), 0.22)


def counter(s):
    front = WALL + 0.4
    s.add(box((-0.3, 0.21, WALL + 0.2), (2.2, 0.42, 0.4), 0.02), CREAM)
    s.add(box((-0.3, 0.43, WALL + 0.21), (2.24, 0.05, 0.44)), WOOD, gloss=0.4)
    for x in (0.6, 0.24, -0.12, -1.18):
        s.add(box((x, 0.22, front), (0.32, 0.33, 0.04), 0.02), "6CC4F5", gloss=0.4)
        s.add(extrude(heart_outline(0.035), 0.03, (x, 0.3, front + 0.03)), CREAM)

    stove = -0.65
    s.add(box((stove, 0.235, WALL + 0.25), (0.6, 0.47, 0.46), 0.04), "FF6B6B", gloss=0.6)
    s.add(box((stove, 0.17, front + 0.08), (0.44, 0.22, 0.03), 0.014), CREAM)
    s.add(box((stove, 0.17, front + 0.09), (0.37, 0.16, 0.03), 0.014), "FFB44A", unlit=True)
    s.add(capsule((stove - 0.18, 0.31, front + 0.11), (stove + 0.18, 0.31, front + 0.11), 0.013),
          STEEL, gloss=0.8)
    s.add([ball((stove + x, 0.395, front + 0.08), 0.028) for x in (-0.18, -0.06, 0.06, 0.18)],
          CREAM, gloss=0.6)
    pot = np.array([stove - 0.02, 0.47, WALL + 0.3])
    s.add(cylinder(pot, 0.125, 0.15), "FFC83D",
          gloss=0.6).paint(stripes(0.03, offset=0.5) & below(0.57) & above(0.52), CREAM)
    s.add([ball(pot + (0, 0.15, 0), (0.13, 0.045, 0.13)),
           ball(pot + (0, 0.205, 0), 0.024)], "FF9A3D", gloss=0.6)
    s.add([ring(pot + (x, 0.11, 0), 0.03, 0.011) for x in (-0.14, 0.14)], "FF9A3D")

    bowl = np.array([0.6, 0.455, WALL + 0.28])
    s.add(lathe([(0.06, 0), (0.13, 0.05), (0.15, 0.1), (0.13, 0.09), (0.05, 0.03)], bowl), "B48CF2",
          gloss=0.6)
    for offset, colour in (((-0.07, 0.12, 0.03), "FF4F45"), ((0.06, 0.12, 0.04), "FF9F2E"),
                           ((0, 0.17, -0.02), "9BDD4A")):
        s.add(ball(bowl + offset, 0.056), colour, gloss=0.6)
        s.add(capsule(bowl + offset + (0, 0.05, 0), bowl + offset + (0.008, 0.075, 0), 0.006),
              "7A4A25")


def fridge(s):
    x, front = 1.1, WALL + 0.5
    s.add(box((x, 0.52, WALL + 0.25), (0.54, 1.04, 0.46), 0.08), "FFE27A", gloss=0.6)
    s.add([
        box((x, y, front), (0.52, height, 0.07), 0.035)
        for y, height in ((0.35, 0.62), (0.85, 0.34))], "FFEA96", gloss=0.6)
    s.add([
        capsule((x - 0.19, y, front + 0.06), (x - 0.19, y + 0.13, front + 0.06), 0.016)
        for y in (0.47, 0.73)], CREAM)
    s.add(extrude(star_outline(0.05), 0.02, (x - 0.02, 0.87, front + 0.04)), "4FB8F0")
    s.add(box((x + 0.02, 0.42, front + 0.036), (0.2, 0.24, 0.004)).turned((0, 0, 6)), "FFFFFF")
    nature.flower(s, (x + 0.015, 0.33, front + 0.05), 0.17, "FF6B9A")
    s.add(cylinder((x - 0.06, 1.04, WALL + 0.3), 0.055, 0.1, 0.075), "F08A5A")
    nature.bush(s, (x - 0.06, 1.14, WALL + 0.3), 0.2)


def shelf(s):
    s.add(box((-1.05, 0.98, WALL + 0.08), (0.7, 0.035, 0.18)), WOOD)
    for x, height, colour in zip((-0.8, -0.97, -1.14, -1.3), (0.13, 0.18, 0.11, 0.15), CANDY):
        s.add(cylinder((x, 1, WALL + 0.08), 0.062, height), colour, gloss=0.7)
        s.add([
            cylinder((x, 1 + height, WALL + 0.08), 0.052, 0.03),
            ball((x, 1 + height / 2, WALL + 0.135), (0.03, 0.03, 0.016))], CREAM)
    for x, size, colour in ((-0.92, 0.04, "FF6B6B"), (-1.05, 0.06, "4FB8F0"), (-1.19, 0.035,
                                                                               "B48CF2")):
        s.add([
            capsule((x, 0.95, WALL + 0.03), (x, 0.83, WALL + 0.03), 0.01),
            ball((x, 0.83 - size, WALL + 0.03), (size, size * 1.1, 0.018))], colour, gloss=0.6)


def table(s):
    centre = (0, 0, 1.92)
    s.add(cylinder(centre, 1.08, TABLE_TOP - 0.002, rounding=0.01), CREAM)
    s.card(svg(GINGHAM, width=2048), (0, TABLE_TOP, centre[2]), (2.15, 2.15), (-90, 0, 0),
           unlit=False)
    s.add(
        around(
            ball((0, TABLE_TOP - 0.012, 1.075), (0.034, 0.022, 0.03)).moved(centre), 104,
            about=centre), "F8606E")

    s.add(
        lathe([(0.17, 0), (0.285, 0.028), (0.28, 0.038), (0.2, 0.014), (0, 0.012)], PLATE,
              rounding=0.015), "3FAEEA", gloss=0.5, detail=4)
    s.add(cylinder(PLATE, 0.195, 0.0145), "8FD8F8", gloss=0.5, detail=4)
    s.add(around(ball(PLATE + (0, 0.027, 0.243), (0.012, 0.004, 0.012)), 22, about=PLATE), "FFFFFF")

    fork, spoon = PLATE + (0.335, 0.008, 0), PLATE + (-0.335, 0.008, 0)
    s.add(
        [capsule(at + (0, 0.004, 0), at + (0, 0.004, 0.15), 0.011, 0.016) for at in (fork, spoon)],
        "FF6B6B", gloss=0.6)
    prongs = [
        capsule(fork + (x, 0, -0.06), fork + (x, 0, -0.14), 0.006) for x in (-0.021, 0, 0.021)]
    s.add(
        fuse(prongs, ball(fork + (0, 0, -0.05), (0.028, 0.007, 0.03)),
             capsule(fork, fork + (0, 0, -0.05), 0.007)), STEEL, gloss=0.8)
    s.add([
        ball(spoon + (0, 0, -0.09), (0.034, 0.009, 0.055)),
        capsule(spoon, spoon + (0, 0, -0.05), 0.007)], STEEL, gloss=0.8)

    # These stay below the far edge of the table, behind which Pello runs in.
    cup = np.array([-0.41, TABLE_TOP, 1.36])
    s.add(lathe([(0.045, 0), (0.06, 0.13), (0.053, 0.13), (0.04, 0.02)], cup), "B48CF2", gloss=0.6)
    s.add(cylinder(cup + (0, 0.09, 0), 0.053, 0.03), "FFA52E")
    s.add(tube([cup + (0, 0.1, 0), cup + (-0.015, 0.165, 0), cup + (-0.05, 0.18, 0)], 0.007),
          "FF6B6B")
    s.add(upright(ring(0, 0.032, 0.009), cup + (-0.062, 0.07, 0)), "B48CF2", gloss=0.6)
    vase = np.array([0.42, TABLE_TOP, 1.36])
    s.add(lathe([(0.03, 0), (0.055, 0.04), (0.025, 0.09), (0.033, 0.11)], vase, smooth=True),
          "4FD0C0", gloss=0.7)
    nature.flower(s, vase + (0, 0.075, 0), 0.12, "FFD84D", "F08A3A")


def bake(job):
    s = Scenery(CAMERA, sky=("6FC2FF", "D9F2FF", "D9F2FF", "D9F2FF", "D9F2FF"))
    for piece in (room, counter, fridge, shelf, table):
        piece(s)
    s.render(job, "feed/kitchen.jpg")
