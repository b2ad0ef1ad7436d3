"""The magic laboratory: a tower room at dusk, with Pello's drum and the table in front."""

import itertools
import random

import numpy as np

from lab.layout import (BEAKER, BLUE, CAMERA, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED,
                        TABLE_Y, TEAL, WHITE, WOOD, YELLOW)
from lib.scenery import Scenery
from lib.shapes import (above, ball, below, box, capsule, cylinder, extrude, fuse, lathe, ring,
                        star_outline, tube, wedges)
from lib.space import euler, matrix, vec

WALL, FLOOR = -1.5, -0.55
WINDOW, WINDOW_RADIUS = vec((0, 0.72, WALL)), 0.6
POTIONS = (PINK, GREEN, ORANGE, BLUE, YELLOW, TEAL, RED)
GLASS = "DDF3FF"
FLASKS = {
    "round": fuse(ball((0, 0.36, 0), 0.37), cylinder((0, 0.5, 0), 0.12, 0.5), melt=0.1),
    "cone": lathe([(0.42, 0), (0.12, 0.7), (0.12, 1)], rounding=0.1),
    "jar": lathe([(0.3, 0), (0.3, 0.75), (0.12, 0.86), (0.12, 1)], rounding=0.1),
}


def placed(at, size=1, turn=(0, 0, 0)):
    return matrix(at, euler(turn).as_quat(), size)


def star(s, at, radius, colour=GOLD, turn=(0, 0, 0), **finish):
    s.add(extrude(star_outline(1), 0.3, rounding=0.12).transformed(placed(at, radius, turn)),
          colour, **finish)


def flask(s, kind, at, height, colour):
    place = placed(at, height)
    s.add(FLASKS[kind].transformed(place), GLASS, gloss=0.9).paint(below(at[1] + height * 0.52),
            colour)
    s.add(ring((0, 1, 0), 0.13, 0.04).transformed(place), GLASS, gloss=0.9)
    s.add(cylinder((0, 0.98, 0), 0.09, 0.17, 0.12).transformed(place), WOOD)


def book(s, at, size, colour, turn=(0, 0, 0)):
    """Lying flat, its pages to the front."""
    place = placed(at, 1, turn)
    width, thick, depth = size
    s.add(box((0, thick / 2, 0.004), (width * 0.93, thick * 0.66, depth * 0.96),
              0.004).transformed(place), CREAM)
    boards = [box((0, y * thick, 0), (width, thick * 0.2, depth)) for y in (0.1, 0.9)]
    boards.append(box((width * 0.48, thick / 2, 0), (thick * 0.3, thick, depth)))
    s.add([board.transformed(place) for board in boards], colour)


def room(s, dice):
    s.add(box((0, 0.7, WALL - 0.1), (4, 2.8, 0.2), 0.01), "9A7DEB", gloss=0.1)
    for row, column in itertools.product(range(11), range(-4, 5)):
        at = vec((column * 0.36 + row % 2 * 0.18, row * 0.18 - 0.1, WALL))
        if dice.random() < 0.55 and np.hypot(*(at - WINDOW)[:2]) > WINDOW_RADIUS + 0.1:
            s.add(box(at, (0.32, 0.15, 0.035), 0.016), dice.choice(("AA90F4", "8D6FE0", "B39AF5")),
                  gloss=0.1)
    for x in np.arange(-1.5, 1.6, 0.2):
        s.add(box((x, FLOOR + 0.17, WALL), (0.195, 0.4, 0.06), 0.02), "45C4C9")
    s.add(box((0, FLOOR + 0.38, WALL), (4, 0.05, 0.11)), CREAM)
    for i, j in itertools.product(range(-5, 6), range(6)):
        s.add(box((i * 0.3, FLOOR - 0.05, WALL + 0.15 + j * 0.3), (0.298, 0.1, 0.298), 0.012),
              ("FFE9C9", "F2A9C4")[(i + j) % 2])


def window(s, dice):
    def on_pane(x, y):
        return WINDOW + (x, y, 0.05)

    pane = ball(WINDOW, (WINDOW_RADIUS, WINDOW_RADIUS, 0.03))
    s.add(pane, "3C55C8", unlit=True).blush(below(0.62), "6FC3F7", 0.5).blush(below(0.2), "FFC9E0",
            0.25)
    s.add(ring(WINDOW + (0, 0, 0.03), WINDOW_RADIUS, 0.05).turned((90, 0, 0)), GOLD, gloss=0.7)
    s.add(ball(on_pane(0.21, 0.32), (0.14, 0.14, 0.02)) - ball(on_pane(0.14, 0.36), 0.115),
          "FFF2A6", unlit=True)
    for x, y, size in ((-0.07, 0.47, 0.035), (-0.27, 0.36, 0.05), (-0.44, 0.16, 0.03),
                       (0.46, 0.12, 0.035), (-0.1, 0.28, 0.022), (0.47, -0.12, 0.02),
                       (-0.48, -0.08, 0.022)):
        star(s, on_pane(x, y), size, "FFF7CF", (0, 0, dice.uniform(0, 72)), unlit=True)

    # A string of lamps above it, and stars on threads.
    xs = np.linspace(-1.3, 1.3, 19)
    string = np.stack([xs, 1.58 - 0.13 * np.abs(np.sin(xs * np.pi / 0.87 + np.pi / 2)), xs * 0 +
                       WALL + 0.15], 1)
    s.add(tube(string, 0.006), "5A44A8")
    for at, colour in zip(string, itertools.cycle(POTIONS)):
        s.add(ball(at - (0, 0.035, 0), (0.03, 0.038, 0.03)), colour,
              unlit=True).blush(ball(at + (0.008, -0.03, 0.03), 0.012), WHITE, 0.02)
    for x, y, size in ((-0.58, 1.26, 0.07), (0.55, 1.3, 0.055), (-0.98, 1.32, 0.05)):
        s.add(capsule((x, y, WALL + 0.3), (x, 1.8, WALL + 0.3), 0.003), CREAM)
        star(s, (x, y, WALL + 0.3), size, gloss=0.7)


def shelves(s):
    z = WALL + 0.13
    for side, (y, inner) in itertools.product((1, -1), ((0.08, 0.46), (0.48, 0.68), (0.88, 0.68))):
        s.add(box((side * (inner + 0.45), y - 0.022, z), (0.9, 0.044, 0.26)), WOOD)
        s.add(ball((side * (inner + 0.14), y - 0.05, WALL), (0.022, 0.09, 0.16)), "B06E35")
    colours = itertools.cycle(POTIONS)
    for kind, x, y, height in (("round", 0.57, 0.08, 0.22), ("jar", 0.76, 0.08, 0.25),
                               ("cone", 0.79, 0.48, 0.24), ("round", 1.05, 0.88, 0.24),
                               ("cone", -0.58, 0.08, 0.22), ("jar", -0.76, 0.88, 0.2),
                               ("round", -0.94, 0.88, 0.26), ("cone", -1.13, 0.88, 0.2),
                               ("jar", -1.1, 0.48, 0.24)):
        flask(s, kind, (x, y, z), height, next(colours))
    for x, height in zip(np.arange(0.95, 1.25, 0.07), (0.27, 0.23, 0.29, 0.25, 0.22)):
        s.add(box((x, 0.48 + height / 2, z), (0.064, height, 0.18), 0.014),
              next(colours)).paint([box((x, 0.48 + height * share, z), (0.1, 0.016, 0.3), 0.001)
                                    for share in (0.2, 0.8)], CREAM)

    # A crystal ball, a rack of test tubes, toadstools and an owl.
    s.add(ball((-0.84, 0.64, z), 0.105), "FFB3E6",
          gloss=1).blush(ball((-0.84, 0.58, z + 0.1), 0.06), "9FE8FF", 0.08)
    s.add(cylinder((-0.84, 0.48, z), 0.09, 0.075, 0.055), GOLD, gloss=0.7)
    s.add([box((-0.95, y, z), (0.42, 0.025, 0.1)) for y in (0.095, 0.24)], CREAM)
    for x in np.linspace(-1.1, -0.8, 4):
        s.add(capsule((x, 0.13, z + 0.03), (x, 0.32, z + 0.03), 0.028), GLASS,
              gloss=0.9).paint(below(0.27), next(colours))
    for x, size in ((0.97, 0.2), (1.12, 0.14)):
        place = placed((x, 0.08, z), size)
        s.add(cylinder(0, 0.2, 0.7, 0.14).transformed(place), CREAM)
        cap = ball((0, 0.6, 0), (0.5, 0.42, 0.5)) & above(0.58)
        spots = [ball(cap.front(u, v), 0.09) for u, v in ((-0.27, 0.73), (0, 0.88), (0.26, 0.72))]
        s.add(cap.transformed(place), RED).paint([spot.transformed(place) for spot in spots], WHITE)
    owl = fuse(ball((0.8, 1.01, z), (0.105, 0.135, 0.09)),
               [capsule((0.8 + x, 1.1, z), (0.8 + x * 1.5, 1.17, z), 0.03, 0.008)
                for x in (-0.055, 0.055)], melt=0.02)
    s.add(owl, "5E8FE0").paint(ball((0.8, 0.95, z + 0.08), 0.065), CREAM)
    s.eyes(owl, [(0.755, 1.06), (0.845, 1.06)], 0.022, white=True)
    s.add(capsule(owl.front(0.8, 1.025), owl.front(0.8, 1) + (0, 0, 0.01), 0.015, 0.005), ORANGE)


def floor_things(s, dice):
    pot = vec((-0.72, FLOOR, -0.85))
    s.add(lathe([(0.1, 0.03), (0.23, 0.1), (0.26, 0.22), (0.2, 0.36)], pot, smooth=True), "4D4685",
          gloss=0.7)
    s.add(ring(pot + (0, 0.37, 0), 0.21, 0.032), "625AA3", gloss=0.7)
    s.add(ball(pot + (0, 0.37, 0), (0.2, 0.03, 0.2)), "8CF56A", unlit=True)
    star(s, pot + (0.04, 0.2, 0.26), 0.06)
    for height in (0.39, 0.4, 0.41, 0.48, 0.56):
        s.add(ball(pot + (dice.uniform(-0.13, 0.13), height, dice.uniform(-0.08, 0.08)),
                   dice.uniform(0.025, 0.05)), "A8FF8A", gloss=0.9)

    pile = vec((0.72, FLOOR, -0.85))
    for i, colour in enumerate((RED, BLUE, GREEN)):
        book(s, pile + (0, i * 0.085, 0), (0.44 - i * 0.03, 0.085, 0.3), colour,
             (0, dice.uniform(-18, 18), 0))
    brim = pile + (0, 0.27, 0)
    hat = tube(brim + [(0, 0, 0), (0, 0.14, 0), (0.03, 0.27, 0), (0.11, 0.33, 0)],
               [0.13, 0.085, 0.04, 0.012]) & above(brim[1])
    s.add([hat, ball(brim, (0.22, 0.02, 0.2))],
          "4653C9").paint(above(brim[1] + 0.025) & below(brim[1] + 0.065), GOLD)
    star(s, hat.front(brim[0], brim[1] + 0.14), 0.04)


def drum(s):
    s.add(cylinder((0, FLOOR, -0.02), 0.47, -FLOOR - 0.02),
          "4653C9").paint(wedges(10, (0, 0, -0.02)), "5E78E6")
    s.add(ring((0, -0.035, -0.02), 0.47, 0.035), GOLD, gloss=0.7)
    s.add(cylinder((0, -0.05, -0.02), 0.46, 0.05), "9FE6DC", gloss=0.2)
    s.add(ring((0, -0.004, -0.02), 0.38, 0.01), WHITE)


def table(s, dice):
    for z, colour in ((0.7, "F5C88A"), (0.9, "F0BC78"), (1.1, "F5C88A")):
        s.add(box((0, TABLE_Y - 0.04, z), (1.9, 0.08, 0.2), 0.012), colour, gloss=0.35)
    s.add(box((0, TABLE_Y - 0.25, 0.9), (1.8, 0.4, 0.54)), "C07C40")
    # A dark cloth, against which the glass stands out.
    s.add(box((0, TABLE_Y - 0.05, 0.94), (0.92, 0.104, 0.56), 0.03), "5B4BB8", gloss=0.05)
    s.add(ring(BEAKER, 0.145, 0.007), GOLD)
    for x in np.linspace(-0.39, 0.39, 7):
        star(s, (x, TABLE_Y + 0.002, 1.11), 0.02, turn=(-90, dice.uniform(0, 72), 0))
    tip = vec((-0.56, TABLE_Y + 0.02, 0.78))
    s.add(capsule((-0.52, TABLE_Y + 0.012, 1.08), tip, 0.011), PINK)
    star(s, tip + (0, 0.012, 0), 0.06, turn=(-65, 0, 0), gloss=0.7)
    for tilt, height, colour in ((0, 0.16, PURPLE), (28, 0.11, PINK), (-26, 0.1, TEAL)):
        crystal = lathe([(0.02, 0), (0.03, height * 0.7), (0, height)], rounding=0.004)
        s.add(crystal.transformed(placed((0.57 - tilt * 0.0007, TABLE_Y, 0.8), 1, (0, 0, tilt))),
              colour, gloss=0.9)


def bake(job):
    s, dice = Scenery(CAMERA, sky=("9A7DEB", "9A7DEB")), random.Random(7)
    room(s, dice)
    window(s, dice)
    shelves(s)
    floor_things(s, dice)
    drum(s)
    table(s, dice)
    s.render(job, "lab/backdrop.jpg")
