"""The dressing room and the five costumes' worlds, seen from the scene's camera.

Everything is in Pello's space. Near him the ground is flat; outdoors it curves away behind him,
which leaves the upper half of the picture to the sky.
"""

import random

import numpy as np

from dress.motifs import *
from lib import nature
from lib.pictures import Camera
from lib.scenery import Scenery
from lib.shapes import *
from lib.space import euler, vec

CAMERA = Camera((0, 1.39, 4.11), (12, 180, 0), 33)
ASPECT = 0.8
WOOD = "D9985A"
HILL = ball((0, -3, 0), (9, 3, 8))


def seen(left, up, z):
    """The point at depth `z` that shows `left` of the middle (-1 to 1) and `up` (0 to 1)."""
    half = np.tan(np.radians(CAMERA.fov / 2))
    ray = euler(CAMERA.rotation).apply((-left * half * ASPECT, (2 * up - 1) * half, 1))
    return CAMERA.position + ray * (z - CAMERA.position[2]) / ray[2]


def ground(x, z, lift=0):
    return vec((x, 3 * np.sqrt(1 - (x / 9)**2 - (z / 8)**2) - 3 + lift, z))


def scatter(seed, count, near=1.5, far=-2.6):
    """Places on the ground that leave Pello and the waiting toys clear."""
    dice, places = random.Random(seed), []
    while len(places) < count:
        z = dice.uniform(far, near)
        place = ground(dice.uniform(-1, 1) * (4.4 - z) * 0.25, z)
        if (abs(place[0]) > 0.66 or not -0.7 < z < 1.15) and all(
                np.linalg.norm(place - other) > 0.17 for other in places):
            places.append(place)
    return places


def sky_places(seed, count, z, low=0.6):
    dice = random.Random(seed)
    return [
        seen(2 * (i + dice.random()) / count - 1, dice.uniform(low, 0.99), z) for i in range(count)
    ]


def garland(start, end, sag, count):
    t = np.linspace(0, 1, count)[:, None]
    return vec(start) + (vec(end) - vec(start)) * t - 4 * t * (1 - t) * (0, sag, 0)


def bunting(s, start, end, sag, count=11):
    points = garland(start, end, sag, count)
    flag = extrude([(-0.075, 0), (0.075, 0), (0, -0.16)], 0.02)
    s.add(tube(points, 0.007), WHITE)
    for index, (point, step) in enumerate(zip(points, np.gradient(points, axis=0))):
        tilt = np.degrees(np.arctan(step[1] / step[0]))
        s.add(placed(flag, point, 1, (0, 0, tilt)), CANDY[index % 6])


def present(s, at, size, colour, ribbon, yaw=20):

    def put(shapes):
        return placed(shapes, at, size, (0, yaw, 0))

    s.add(put([box((0, 0.4, 0), (1, 0.8, 1), 0.08),
               box((0, 0.78, 0), (1.1, 0.22, 1.1), 0.07)]), colour)
    s.add(
        put([
            box((0, 0.45, 0), (1.13, 0.92, 0.2), 0.04),
            box((0, 0.45, 0), (0.2, 0.92, 1.13), 0.04), *placed(RIBBON_BOW, (0, 1.02, 0), 0.45)
        ]), ribbon, gloss=0.6)


def toadstool(s, at, size, colour=RED):
    cap = lathe([(0, 0.52), (0.42, 0.52), (0.5, 0.62), (0.33, 0.9), (0, 1)], smooth=True)
    dots = [ball(p, 0.1) for p in (*circle(0.45, 6, 0.72), *circle(0.22, 3, 0.94, 0.5))]
    s.add(placed(capsule((0, 0.1, 0), (0, 0.55, 0), 0.2, 0.15), at, size), "FFF3DC")
    s.add(placed(cap, at, size), colour, detail=3, gloss=0.6).paint(placed(dots, at, size), WHITE)


def room(s, wall, stripe, floor, tile):
    """A striped wall over white panelling, and a chequered floor."""
    for i in range(-9, 10):
        s.add(box((i * 0.18, 1.1, -1.7), (0.19, 2.3, 0.1), 0.008), stripe if i % 2 else wall)
        s.add(box((i * 0.18, 0.18, -1.64), (0.172, 0.4, 0.05), 0.015), "FFF8F0")
    s.add(capsule((-2, 0.39, -1.61), (2, 0.39, -1.61), 0.03), WHITE)
    s.add(box((0, -0.07, 0), (5, 0.1, 5)), floor)
    for i in range(-7, 8):
        for j in range(-7, 8):
            at = ((i + j) * 0.21, -0.03, (i - j) * 0.21)
            if abs(at[0]) < 1.8 and abs(at[2]) < 1.9:
                s.add(placed(box(0, (0.297, 0.04, 0.297), 0.008), at, 1, (0, 45, 0)), tile if
                      (i + j) % 2 else floor)


def rug(s, colours, trim):
    for index, colour in enumerate(colours):
        s.add(
            cylinder((0, -0.03, 0.05), 0.68 - index * 0.11, 0.035 + index * 0.003, rounding=0.012),
            colour, detail=2)
    s.add([ball(p + (0, 0, 0.05), (0.05, 0.02, 0.05)) for p in circle(0.69, 40)], trim)


def wardrobe():
    s = Scenery(CAMERA, ("FFD9E8", "FFD9E8"), ASPECT)
    room(s, "FFC2DA", "FFD6E6", "FFF1DC", "FFD9A8")
    rug(s, ("A98BF0", "C9B4FA", "A98BF0", "E4D9FF"), GOLD)

    outline = [(0.5, 0.1), (0.5, 0.5),
               *[(0.5 * np.cos(a), 0.98 + 0.5 * np.sin(a)) for a in np.linspace(0, np.pi, 9)],
               (-0.5, 0.5), (-0.5, 0.1)]
    frame = np.array([(x, y, -1.5) for x, y in outline])
    glass = s.add(extrude(outline, 0.04, (0, 0, -1.54)), "B5ECFF", detail=2, unlit=True)
    glass.blush(below(0.5), "E6FAFF", 0.6)
    s.add([
        capsule((0.36, 1.02, -1.5), (0.12, 1.3, -1.5), 0.022),
        capsule((0.36, 0.88, -1.5), (0.24, 1.02, -1.5), 0.012)
    ], WHITE, unlit=True)
    s.add([tube(frame, 0.058), capsule(frame[0], frame[-1], 0.058)], GOLD, gloss=0.7)
    bulbs = [*frame[2:-2], *[(x, y, -1.5) for x in (-0.5, 0.5) for y in (0.38, 0.58, 0.78)]]
    s.add([ball(vec(p) + (0, 0, 0.055), 0.042) for p in bulbs], "FFFCE0", unlit=True)
    s.add(placed(STAR, (0, 1.57, -1.42), 0.13), GOLD, gloss=0.7)

    for i in range(-7, 8):  # The pelmet, and the curtains gathered at the sides.
        s.add(ball((i * 0.2, 1.84, -1.3), (0.125, 0.15, 0.06)), "F0558C")
        s.add(ball((i * 0.2, 1.675, -1.28), 0.022), GOLD, gloss=0.7)
    for i in range(5):
        fold = tube([(0.95 + i * 0.11, 1.9, -1.42), (1.08 + i * 0.08, 1.25, -1.42),
                     (1.27 + i * 0.04, 0.8, -1.42), (1.2 + i * 0.06, 0.02, -1.42)],
                    [0.07, 0.06, 0.035, 0.05])
        s.add(pair(fold), "F0558C")
    s.add(pair(placed(ring(0, 0.11, 0.025), (1.34, 0.8, -1.42))), GOLD, gloss=0.7)

    s.add([capsule((x, 0, -1), (x, 0.92, -1), 0.018)
           for x in (0.52, 1.22)] + [capsule((0.48, 0.92, -1), (1.26, 0.92, -1), 0.018)] +
          [ball((x, 0, -1), (0.09, 0.035, 0.09)) for x in (0.52, 1.22)], WHITE, gloss=0.6)
    frock = lathe([(0.13, -0.42), (0.06, -0.2), (0.07, -0.07), (0, -0.05)]).scaled((1, 1, 0.45))
    for x, colour in ((0.64, BLUE), (0.86, GOLD), (1.08, MINT)):

        def hung(shapes):
            return placed(shapes, (x, 0.9, -0.97), 1, (0, -20, 0))

        s.add(
            hung([
                *pair(capsule((0, -0.03, 0), (0.1, -0.08, 0), 0.008)),
                capsule((0, 0.04, 0), (0, -0.03, 0), 0.007)
            ]), WOOD)
        s.add(hung([frock, *pair(capsule((0.05, -0.1, 0), (0.105, -0.16, 0), 0.032))]), colour,
              detail=3).paint(hung(below(-0.37)), WHITE)
        s.add(hung(placed(RIBBON_BOW, (0, -0.2, 0.035), 0.055)), RED)

    for y in (0.72, 1.12):
        s.add(box((-0.83, y, -1.5), (0.46, 0.035, 0.24)), WHITE)
    s.add([
        cylinder((-0.74, 1.14, -1.48), 0.115, 0.02),
        cylinder((-0.74, 1.14, -1.48), 0.07, 0.17, 0.08)
    ], "5A5FC0", detail=2).paint(above(1.17) & below(1.21), PINK)
    s.add([
        cylinder((-0.73, 0.74, -1.48), 0.085, 0.07),
        *[cylinder(p + (-0.73, 0.79, -1.48), 0.035, 0.09, 0.008) for p in circle(0.065, 6)]
    ], GOLD, gloss=0.8)
    s.add([ball(p + (-0.73, 0.885, -1.48), 0.016) for p in circle(0.065, 6)], RED)
    s.add([
        cylinder((-0.95, 0.74, -1.46), 0.07, 0.1, 0.06, 0.05),
        ball((-0.95, 0.75, -1.44), (0.11, 0.012, 0.11))
    ], MINT)
    s.add(placed(HEART, (-0.96, 1.21, -1.46), 0.07), RED, gloss=0.7)
    for y, radius, colour in ((0, 0.2, BLUE), (0.21, 0.16, GOLD), (0.42, 0.115, MINT)):
        at = (-0.76, y, -0.85)
        s.add(cylinder(at, radius, 0.18, rounding=0.02), colour,
              detail=2).paint(wedges(10, at), WHITE)
        s.add(cylinder(vec(at) + (0, 0.16, 0), radius + 0.014, 0.05, rounding=0.015), colour)
    s.add(placed(RIBBON_BOW, (-0.76, 0.66, -0.82), 0.085), RED)
    for x in (0.74, 0.87):
        s.add([
            cylinder((x, 0, -0.45), 0.045, 0.17, 0.052),
            capsule((x, 0.04, -0.45), (x - 0.02, 0.04, -0.36), 0.045)
        ], RED, gloss=0.8)
        s.add(ring((x, 0.17, -0.45), 0.046, 0.014), WHITE)
    s.add(ball((-0.86, 0.08, 0.5), (0.19, 0.1, 0.19)), PINK)
    s.add(ball((-0.86, 0.175, 0.5), (0.025, 0.012, 0.025)), WHITE)
    s.add([
        ball((0.72 + 0.11 * np.sin(a), 0.008, 0.85 + 0.13 * np.cos(a) + 0.03 * np.sin(2 * a)), 0.02)
        for a in np.linspace(0, 6, 19)
    ], "FF6FA5", gloss=0.9)
    return s, {"glow": 0.38, "sun": (-0.3, 0.62, 0.75)}


def fir(s, at, height, colour="2FA86A", lights=False):
    for tier in range(4):
        radius, y = 0.34 - tier * 0.068, 0.12 + tier * 0.2
        s.add(placed(cylinder((0, y, 0), radius, 0.32, 0.02, 0.05), at, height), colour)
        if lights:
            for index, p in enumerate(circle(radius * 0.8, 9 - tier, y + 0.085, tier * 0.4)):
                s.add(placed(ball(p, 0.028), at, height),
                      (RED, GOLD, BLUE, PINK)[(index + tier) % 4], gloss=0.9)
        s.add(
            placed([
                ball(p, (0.052, 0.026, 0.052))
                for p in circle(radius * 0.86, 22 - tier * 4, y + 0.015)
            ], at, height), WHITE)
    s.add(placed(cylinder(0, 0.05, 0.2), at, height), "96603A")
    if lights:
        s.add(placed(STAR, vec(at) + (0, height * 1.06, 0), height * 0.09), "FFE14D", unlit=True)


def christmas():
    s = Scenery(CAMERA, ("27358F", "5F7FE0", "D9C8FF", "D9C8FF", "D9C8FF"), ASPECT)
    s.add(HILL, "E4EDFF", detail=9)
    s.add([ball(seen(0.7, 0.36, -8), (3, 1.75, 2)),
           ball(seen(-0.6, 0.36, -9), (3.2, 2.1, 2))], "D5E0FF")
    s.add(ball(seen(-0.33, 0.89, -12), 0.58), "FFF6C8", unlit=True).paint([
        ball(seen(-0.33, 0.89, -12) + p, r)
        for p, r in (((0.2, 0.2, 0.5), 0.12), ((-0.2, -0.1, 0.52), 0.16))
    ], "F7E6A8")
    for index, place in enumerate(sky_places(1, 30, -13, 0.68)):
        s.add(placed(STAR, place, 0.04 + index % 4 * 0.025, (0, 0, index * 25)), "FFF3B0",
              unlit=True)
    for left, up, height in ((0.95, 0.53, 1.1), (0.25, 0.49, 0.9), (-0.1, 0.52, 0.8),
                             (-0.95, 0.56, 1.2), (-0.32, 0.56, 0.7)):
        fir(s, seen(left, up, -6.3), height, "5FA8B8")
    fir(s, ground(0.78, -1.5), 1.42, lights=True)
    fir(s, ground(1.5, -2.4), 1.3)
    for x, z, size, colour, ribbon in ((0.55, -0.95, 0.2, RED, GOLD), (0.86, -0.85, 0.16, BLUE,
                                                                       WHITE),
                                       (1.1, -1, 0.22, GOLD, RED), (0.74, 0.75, 0.15, MINT, RED)):
        present(s, ground(x, z), size, colour, ribbon, x * 90)

    def cottage(shapes):
        return placed(shapes, ground(-1.02, -2.7), 0.95, (0, 20, 0))

    s.add(
        cottage(
            extrude([(-0.45, -0.1), (0.45, -0.1), (0.45, 0.6), (0, 1), (-0.45, 0.6)], 0.8,
                    rounding=0.03)), "C9784A")
    s.add(cottage(pair(box((0.29, 0.83, 0), (0.85, 0.13, 1), 0.06).turned((0, 0, -42)))), WHITE)
    s.add(
        cottage([
            box((-0.27, 1, 0), (0.17, 0.4, 0.17)),
            box((0.18, 0.16, 0.4), (0.24, 0.5, 0.06), 0.03)
        ]), RED)
    s.add(
        cottage([
            ball((-0.27, 1.2, 0), (0.13, 0.06, 0.13)),
            box((-0.2, 0.34, 0.43), (0.02, 0.24, 0.02)),
            box((-0.2, 0.34, 0.43), (0.24, 0.02, 0.02))
        ]), WHITE)
    s.add(
        cottage(
            [box((-0.2, 0.34, 0.4), (0.24, 0.24, 0.04)),
             ball((0, 0.7, 0.4), (0.09, 0.09, 0.03))]), "FFDF70", unlit=True)
    for index, p in enumerate(garland((-0.46, 0.56, 0.5), (0.46, 0.56, 0.5), 0.05, 9)):
        s.add(cottage(ball(p, 0.028)), CANDY[index % 6], unlit=True)

    def snowman(shapes):
        return placed(shapes, ground(-0.74, -0.75), 0.58, (0, 18, 0))

    s.add(snowman([ball((0, 0.22, 0), 0.29), ball((0, 0.62, 0), 0.21)]), WHITE)
    s.add(
        snowman([
            *pair(ball((0.075, 0.68, 0.185), 0.024)),
            *[ball((0, y, 0.28), 0.026) for y in (0.2, 0.31)], *[
                ball((x, 0.55 + x * x * 5, 0.195 - x * x * 2), 0.013)
                for x in np.linspace(-0.08, 0.08, 5)
            ],
            cylinder((0, 0.78, 0), 0.2, 0.03),
            cylinder((0, 0.78, 0), 0.125, 0.22)
        ]), "3A3560")
    s.add(snowman(capsule((0, 0.63, 0.19), (0, 0.62, 0.34), 0.035, 0.008)), ORANGE)
    s.add(
        snowman([
            ring((0, 0.46, 0), 0.16, 0.05),
            capsule((0.1, 0.44, 0.18), (0.17, 0.27, 0.25), 0.045),
            ring((0, 0.83, 0), 0.115, 0.022)
        ]), RED)
    s.add(snowman(pair(capsule((0.24, 0.36, 0), (0.46, 0.56, 0), 0.018))), "96603A")
    cane = tube([(0, 0, 0), (0, 0.4, 0), (0, 0.75, 0), (0.06, 0.94, 0), (0.22, 0.98, 0),
                 (0.32, 0.8, 0)], 0.06)
    for x, z, tilt in ((0.8, 0.1, 8), (-0.88, 0.25, -8), (-0.62, 1.25, -12)):
        s.add(placed(cane, ground(x, z), 0.36, (0, 180 * (x > 0), tilt)), WHITE, detail=9,
              gloss=0.8).paint(stripes(0.03, (0.6, 1, 0)), RED)
    for index, place in enumerate(scatter(2, 22)):
        s.add(ball(place, vec((0.11, 0.04, 0.09)) * (0.5 + index % 3 * 0.4)), WHITE)
    for step in range(9):
        s.add(
            ball(ground(0.42 - step * 0.035 + step % 2 * 0.09, 1.5 - step * 0.13),
                 (0.028, 0.004, 0.04)), "C5D2F5")
    return s, {"ambient": "B8C4FF", "glow": 0.26}


def rabbit():
    s = Scenery(CAMERA, ("62BCFF", "B5E4FF", "FFF6D8", "FFF6D8", "FFF6D8"), ASPECT)
    s.add(HILL, "92DE5E", detail=9)
    s.add(ball(seen(0.65, 0.38, -8), (3, 1.7, 2)), "A5E67E")
    s.add(ball(seen(-0.7, 0.38, -9), (3.2, 2, 2)), "7FD67A")
    sun = seen(-0.36, 0.89, -13)
    s.add(ball(sun, (0.52, 0.52, 0.1)), "FFE14D", unlit=True)
    s.add(placed(around(capsule((0, 0.66, 0), (0, 0.84, 0), 0.06), 12, (0, 0, 1)), sun), "FFEC85",
          unlit=True)
    s.add(
        placed([
            *pair(ball((0.17, 0.08, 0.1), (0.045, 0.06, 0.02))),
            tube([(-0.16, -0.12, 0.1), (0, -0.22, 0.1), (0.16, -0.12, 0.1)], 0.022)
        ], sun), "B8692A", unlit=True)
    for left, up, size in ((0.3, 0.92, 1), (-0.85, 0.8, 0.9), (-0.05, 0.98, 0.6)):
        nature.cloud(s, seen(left, up, -12), size)
    foot, dice = ground(1.08, -2.3), random.Random(9)
    nature.tree(s, foot, 1.7, "FF9CC6")
    blossom = around(ball((0, 0.035, 0), (0.024, 0.03, 0.012)), 5, (0, 0, 1))
    for radius, y, count in ((0.61, 0.98, 16), (0.55, 1.18, 14), (0.43, 1.4, 11), (0.3, 1.62, 7)):
        for p in circle(radius, count, y, y * 7):
            at = foot + p + (0, dice.uniform(-0.05, 0.05), 0)
            s.add(ball(at - p * (0.18, 0, 0.18), 0.15), dice.choice(("FFB0D2", "FFC2DC", "FF9CC6")))
            s.add(placed(blossom, at + (0, 0.03, 0.09)), WHITE)
            s.add(ball(at + (0, 0.03, 0.1), 0.016), GOLD)
    for left, up in ((-0.95, 0.59), (-0.2, 0.54), (0.3, 0.53)):
        nature.tree(s, seen(left, up - 0.02, -7), 0.9, fruit="FF5A4E")

    home = ground(-0.88, -2.2)  # The rabbits live in a carrot.
    house = s.add(
        placed(
            lathe([(0.28, -0.1), (0.4, 0.45), (0.41, 0.8), (0.27, 1.03), (0, 1.08)], smooth=True),
            home), "FF9438", detail=3)
    house.paint(stripes(0.16) & stripes(0.16, offset=0.135), "F07A1E")
    s.add(
        placed([
            capsule((0, 1, 0), (x, y, z), 0.04, 0.11)
            for x, y, z in ((-0.26, 1.32, 0), (0, 1.42, -0.05), (0.26, 1.32, 0), (0.06, 1.26, 0.18))
        ], home), LEAF)
    s.add(placed(ball((0.06, 0.1, 0.3), (0.15, 0.28, 0.09)), home), "9A5B32")
    s.add(placed(ball((0.13, 0.14, 0.39), 0.02), home), GOLD)
    s.add(
        placed([
            placed(ring(0, 0.11, 0.022), (0.08, 0.68, 0.41), 1, (90, 10, 0)),
            box((0.08, 0.68, 0.43), (0.2, 0.016, 0.02)),
            box((0.08, 0.68, 0.43), (0.016, 0.2, 0.02))
        ], home), WHITE)
    s.add(placed(ball((0.08, 0.68, 0.395), (0.11, 0.11, 0.03)), home), "A8E4FF")
    posts = [ground(x, -1.75) for x in np.arange(-0.42, 1.6, 0.16)]
    s.add([placed(capsule((0, 0, 0), (0, 0.32, 0), 0.048), p, (1, 1, 0.4)) for p in posts], WHITE)
    s.add([capsule(posts[0] + (0, y, -0.03), posts[-1] + (0, y, -0.03), 0.02) for y in (0.1, 0.24)],
          "F5EEE6")
    for z in (-1.25, -0.8):
        s.add(capsule(ground(-0.48, z, -0.03), ground(-1.4, z, -0.03), 0.1), "9A6238")
        for x in np.arange(-0.54, -1.4, -0.2):
            carrot(s, ground(x, z, 0.04), 0.36, (0, x * 200, 5), rings=False)
    for x, z, size in ((0.75, -1.45, 0.45), (1.3, -1.2, 0.5), (-1.55, -2, 0.6)):
        nature.bush(s, ground(x, z), size)
    for x, z, size in ((0.82, 0.3, 0.22), (0.7, 0.48, 0.13), (-0.85, 0.5, 0.17)):
        toadstool(s, ground(x, z), size)
    for i, j in np.ndindex(9, 9):  # A picnic blanket, for white fur to show against.
        check = box(((i - 4) * 0.115, -0.01, (j - 4) * 0.115), (0.12, 0.036, 0.12), 0.006)
        s.add(placed(check, (0, 0, 0.03), 1, (0, 14, 0)),
              ("5FB0F0", "A5D5F8", "F5FAFF")[i % 2 + j % 2])
    for index, place in enumerate(scatter(3, 75, far=-1.6)):
        if place[0] < -0.4 and place[2] < -0.6:
            continue
        if index % 2:
            nature.grass(s, place, 0.075)
        else:
            nature.flower(s, place, 0.14, (WHITE, PINK, "FFE14D", LILAC)[index // 2 % 4])
    return s, {}


def angel():
    s = Scenery(CAMERA, ("5F66E0", "7F9CF7", "B5B0FA", "FFD9E8", "C9C4FA"), ASPECT)
    rainbow(s, seen(0, 0.5, -8), 2.95, 0.125, unlit=True)
    for index, place in enumerate(sky_places(4, 22, -13, 0.8)):
        s.add(placed(STAR, place, 0.05 + index % 3 * 0.03, (0, 0, index * 25)), "FFF8D0",
              unlit=True)
    for left, up, drop, colour in ((0.42, 0.9, 0.09, GOLD), (0.8, 0.8, 0.08, PINK),
                                   (0.18, 0.95, 0.05, WHITE), (-0.78, 0.93, 0.07,
                                                               GOLD), (-0.18, 0.94, 0.06, PINK)):
        place = seen(left, up, -1.6)
        s.add(capsule(place, place + (0, 1, 0), 0.004), WHITE, unlit=True)
        s.add(placed(STAR, place, drop, (0, 0, left * 20)), colour, gloss=0.7)
    moon = seen(-0.5, 0.9, -1.6)
    s.add(placed(ball(0, (1, 1, 0.4)).carved(ball((0.5, 0.25, 0), 0.8), melt=0.15), moon, 0.15),
          "FFE98A", unlit=True)
    s.add(capsule(moon + (0, 0.13, 0), moon + (0, 1, 0), 0.004), WHITE, unlit=True)

    castle = seen(-0.68, 0.53, -3.6)
    s.add(placed(box((0, 0.15, 0), (0.6, 0.5, 0.3)), castle), "FFF3FA")
    s.add(placed(capsule((0, 0, 0.12), (0, 0.16, 0.12), 0.08), castle), GOLD)
    for x, z, height, roof in ((-0.3, 0.1, 0.48, PINK), (0.3, 0.1, 0.48, BLUE), (0, -0.05, 0.75,
                                                                                 LILAC)):
        s.add(placed(cylinder((x, -0.1, z), 0.11, height + 0.1), castle), "FFF3FA")
        s.add(placed(cylinder((x, height, z), 0.16, 0.3, 0.005), castle), roof)
        s.add(
            placed([
                ball((x, height + 0.3, z), 0.028),
                ball((x, height - 0.13, z + 0.1), (0.035, 0.06, 0.02))
            ], castle), GOLD)
    s.add(placed(PUFF, castle - (0, 0.2, -0.15), (0.8, 0.45, 0.7)), WHITE)

    harp = seen(0.7, 0.45, -1.5)
    s.add(
        placed([
            tube([(0.02, 0, 0), (0.2, 0.2, 0), (0.1, 0.44, 0),
                  (0.19, 0.56, 0)], [0.035, 0.03, 0.022, 0.03]).scaled((x, 1, 1), 0)
            for x in (1, -1)
        ] + [capsule((-0.12, 0.46, 0), (0.12, 0.46, 0), 0.018),
             ball(0, (0.12, 0.04, 0.08))], harp), GOLD, gloss=0.8)
    s.add(
        placed([capsule((x, 0, 0), (x, 0.46, 0), 0.004) for x in np.linspace(-0.07, 0.07, 5)],
               harp), WHITE)
    s.add(placed(PUFF, harp - (0, 0.17, 0), (0.48, 0.28, 0.4)), WHITE)

    dice = random.Random(5)
    for z, up, size, colour in ((-9, 0.43, 1.1, "F5BFE3"), (-6, 0.39, 0.9, "E8C8F7"),
                                (-3.5, 0.32, 0.7, "D3CCFA"), (-1.5, 0.23, 0.55, "B9CBFA"),
                                (-0.3, 0.08, 0.5, "CDBEF7"), (0.6, -0.03, 0.42, "BFD4FA")):
        for left in np.linspace(-1.1, 1.1, 6):
            s.add(
                placed(PUFF, seen(left + dice.uniform(-0.1, 0.1), up + dice.uniform(-0.02, 0.025),
                                  z), size), colour)
    s.add(ball((0, -0.1, 0.2), (0.66, 0.1, 0.85)), "F7BCDC",
          detail=3).blush(ball((0, 0, 0.1), 0.35), "E0B4F2", 0.3)
    for reach, y, count, colour in ((0.86, -0.06, 19, "FAD0E6"), (1.06, -0.15, 17, "EEE6FA")):
        s.add([
            ball(p * (0.72, 1, 0.92) + (0, y, 0.2),
                 vec((0.15, 0.105, 0.15)) * dice.uniform(0.85, 1.2) * reach)
            for p in circle(reach, count)
        ], colour)
    for x, z, colour in ((0.55, 0.6, GOLD), (-0.62, 0.2, MINT), (0.3, 0.95, BLUE), (0.55, -0.15,
                                                                                    PINK)):
        s.add(placed(STAR, (x, 0.07, z), 0.06, (-35, 0, x * 40)), colour, gloss=0.7)
    return s, {"ambient": "F0DCFF", "glow": 0.28}


def birthday():
    s = Scenery(CAMERA, ("A8E8E0", "A8E8E0"), ASPECT)
    room(s, "86DDD8", "A5EBE4", "FFF6E4", "FFC9D6")
    rug(s, ("FFB52E", "FFE07A", "FF9DBD", "FFE9F0"), WHITE)
    for start, end in (((-1.45, 1.85, -1.55), (0.05, 1.8, -1.55)), ((0, 1.8, -1.5), (1.45, 1.85,
                                                                                     -1.5))):
        bunting(s, start, end, 0.16, 9)
    dice = random.Random(6)
    for index, angle in enumerate(np.linspace(-0.75, np.pi + 0.75, 26)):  # An arch of balloons.
        x, y = 0.62 * np.cos(np.clip(angle, 0, np.pi)), 0.78 + 0.6 * (
            np.sin(angle) if 0 < angle < np.pi else -min(abs(angle), abs(angle - np.pi)) * 1.5)
        for turn in (0, 1):
            s.add(
                ball((x + dice.uniform(-0.06, 0.06), y + dice.uniform(-0.05, 0.05),
                      -1.5 + turn * 0.1), 0.095 - turn * 0.03),
                (ROSE, "FFE9A8", WHITE, "D9C8FA", "BFE4FF")[(index + turn * 2) % 5], gloss=0.85)
    s.add([
        placed(STAR, (x, y, -1.63), 0.05, (0, 0, x * 90))
        for x, y in ((0.8, 1.45), (-0.72, 1.42), (0.85, 0.72), (-0.8, 0.9))
    ], "FFF3B0")
    for knot, colours in (((1.02, 0.2, -0.9), (RED, BLUE, GOLD)), ((-1.1, 0.4, -1.2),
                                                                   (LILAC, ORANGE, PINK))):
        for offset, colour in zip(((-0.14, 0.78, 0.05), (0.12, 0.86, 0), (-0.04, 1.05, -0.08)),
                                  colours):
            at = vec(knot) + offset
            balloon(s, at, 0.125, colour)
            s.add(capsule(knot, at - (0, 0.15, 0), 0.003), WHITE)
    table = vec((-0.8, 0, -0.75))
    s.add(cylinder(table, 0.36, 0.34, 0.33), PINK, detail=2).paint(wedges(12, table), WHITE)
    s.add([ball(p + table, (0.06, 0.06, 0.06))
           for p in circle(0.31, 18, 0.29)] + [cylinder(table + (0, 0.32, 0), 0.35, 0.035)], WHITE)
    for x, z, colour in ((0.2, 0.14, MINT), (0.02, 0.22, GOLD), (-0.17, 0.16, LILAC)):
        at = table + (x, 0.355, z)
        s.add(cylinder(at, 0.038, 0.06, 0.055), "D9884A")
        s.add([
            ball(at + (0, 0.07 + i * 0.028, 0),
                 vec((0.06, 0.028, 0.06)) * (1 - i * 0.25)) for i in range(3)
        ], colour)
        s.add(ball(at + (0, 0.155, 0), 0.017), RED, gloss=0.9)
    jelly = table + (0.04, 0.355, -0.08)
    s.add([capsule(p + jelly, p * 0.65 + jelly + (0, 0.19, 0), 0.05) for p in circle(0.09, 9)],
          "FF5A6E", gloss=0.95)
    s.add(ball(jelly + (0, 0.25, 0), (0.06, 0.04, 0.06)), WHITE)
    for x, y, z, size, colour, ribbon in ((0.72, 0, -0.8, 0.32, LILAC,
                                           GOLD), (0.7, 0.29, -0.8, 0.2, GOLD,
                                                   RED), (1.04, 0, -0.7, 0.24, BLUE, WHITE),
                                          (0.82, 0, -0.25, 0.17, RED, WHITE), (-0.85, 0, 0.55, 0.18,
                                                                               MINT, PINK)):
        present(s, (x, y, z), size, colour, ribbon, size * 200)
    balloon(s, (0.76, 0.1, 0.7), 0.1, BLUE)
    for index, place in enumerate(scatter(7, 70, far=-1.2)):
        s.add(ball(place * (1, 0, 1), (0.02, 0.004, 0.02)), CANDY[index % 6])
    return s, {"glow": 0.36, "sun": (-0.3, 0.62, 0.75)}


def lily_pad(s, at, radius, notch, colour="1F9E78"):
    pad = cylinder((0, -0.04, 0), 1, 0.06, rounding=0.03).carved(
        extrude([(0, 0.55), (0.16, 1.1), (-0.16, 1.1)], 1, rounding=0.01).turned((90, 0, 0), 0),
        melt=0.03)
    turn = (0, notch, 0)
    s.add(placed(pad, at, radius, turn), colour, gloss=0.45)
    s.add(
        placed([capsule((0, 0.014, 0), p, 0.014, 0.008) for p in circle(0.85, 9, 0.014, 0.5)], at,
               radius, turn), "6FD4A0")
    s.add(placed(ring((0, -0.02, 0), 1.12, 0.014), at, radius), "C4F5F5")


def lotus(s, at, size, colour=PINK):
    petal = ball((0, 0.5, 0), (0.22, 0.52, 0.09))
    for lean, count, shade in ((68, 9, colour), (38, 7, ROSE)):
        s.add(placed(around(petal.turned((lean, 0, 0), 0), count), at, size), shade)
    s.add(placed(ball((0, 0.35, 0), 0.24), at, size), GOLD)


def frog():
    s = Scenery(CAMERA, ("6FCBF5", "C8F2F0", "F6FFD6", "F6FFD6", "F6FFD6"), ASPECT)
    s.add(ball((0, -0.13, 0), (6, 0.1, 5.5)), "3FC0DC", detail=9,
          gloss=0.45).blush(beyond((0, 0, -1.4), (0, 0, -1)), "8FE6E6", 1.4)
    s.add([ball((1.7, -0.2, -2.8), (1.45, 0.42, 0.9)),
           ball((-1.6, -0.2, -2.9), (1.4, 0.45, 0.9))], "A5DE6A")
    s.add([ball(seen(0.5, 0.42, -8), (3, 1.6, 2)),
           ball(seen(-0.75, 0.42, -9), (3, 1.9, 2))], "9ADCC4")
    for left, up, size in ((-0.62, 0.95, 0.9), (-0.92, 0.8, 0.8)):
        nature.cloud(s, seen(left, up, -12), size)
    for x, size, colour in ((-1.5, 0.9, "2FA07A"), (-0.85, 0.6, "46B88A"), (0.85, 0.6, "46B88A")):
        nature.bush(s, (x, 0.15, -3), size, colour)
    dice = random.Random(8)
    s.add(
        tube([(1.3, 0, -2.5), (1.2, 0.7, -2.5), (1.28, 1.3, -2.5), (1, 1.8, -2.5)],
             [0.17, 0.12, 0.1]), "A06A3E")
    s.add([
        ball((x, y, -2.4), r)
        for x, y, r in ((1.45, 1.75, 0.42), (0.95, 1.85, 0.36), (0.52, 1.98, 0.28))
    ], "58C463")
    for x in np.arange(0.36, 1.6, 0.11):  # The willow's hanging boughs.
        z, count = dice.uniform(-2.15, -1.95), round(4 + x * 5 + dice.uniform(0, 3))
        for i in range(count):
            s.add(
                placed(ball(0, (0.028, 0.06, 0.015)), (x + 0.022 * (-1)**i, 1.85 - i * 0.065, z), 1,
                       (0, 0, 25 * (-1)**i)), ("8FE070", "6FD45F")[i % 2])
    for x in (*np.arange(0.58, 1.6, 0.23), *np.arange(-1.5, -0.5, 0.23)):
        nature.stone(s, (x, -0.04, -2.12 + x * x * 0.04), dice.uniform(0.2, 0.3),
                     dice.choice(("D8D2C4", "BFC4C9", "E9D6B0")))
    toadstool(s, (-0.72, 0.12, -2.35), 0.5)
    toadstool(s, (-1.08, 0.12, -2.3), 0.3, ORANGE)
    for x, z, height in ((0.68, -1.1, 0.85), (0.86, -0.9, 1), (1.08, -1.2, 0.8), (-0.66, -1.3, 0.7),
                         (-0.95, -0.7, 0.95), (-1.12, -0.9, 1.1)):
        lean = dice.uniform(-0.1, 0.1)
        s.add(
            placed([
                capsule((0, -0.1, 0), (lean, 1, 0), 0.012, 0.007), *[
                    tube([(0, -0.1, 0), (side * 0.06, 0.3, 0),
                          (side * 0.19, 0.58, 0)], [0.018, 0.024, 0.004]) for side in (-1, 0.8)
                ]
            ], (x, 0, z), height), "3FAE52")
        s.add(
            placed(capsule((lean * 0.72, 0.7, 0), (lean * 0.9, 0.88, 0), 0.038), (x, 0, z), height),
            "96552E")
    lily_pad(s, (0, -0.012, -0.02), 0.62, 140)
    lily_pad(s, (-0.28, -0.008, 0.84), 0.25, -50, "2FAE80")
    for x, z, radius in ((0.3, 0.88, 0.21), (0.62, 1.2, 0.15), (0.85, 0.3, 0.17),
                         (-0.85, 0.2, 0.19), (0.45, -1.45, 0.22), (-0.25, -1.5, 0.17),
                         (-0.68, 1.3, 0.15), (0.1, 1.42, 0.14), (-0.52, -0.85, 0.16)):
        lily_pad(s, (x, -0.02, z), radius, x * 400)
    for x, z, size in ((0.62, 1.2, 0.13), (-0.85, 0.2, 0.15), (0.48, -1.45, 0.17), (-0.52, -0.85,
                                                                                    0.12)):
        lotus(s, (x, 0, z), size)
    return s, {}


WORLDS = (wardrobe, christmas, rabbit, angel, birthday, frog)


def bake(job):
    for number, world in enumerate(WORLDS):
        scenery, light = world()
        scenery.render(job, f"dress/resources/DressBG/Background/{number}.jpg", 1360, **light)
