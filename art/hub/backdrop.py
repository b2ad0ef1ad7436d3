"""Pello's pool and the valley round it."""

import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter
from scipy.ndimage import distance_transform_edt, gaussian_filter

from hub.layout import (ASPECT, CAMERA, CHEST, CREAM, ORANGE, PINK, RAINBOW, RED, WHITE, WOOD,
                        YELLOW, seen, shore)
from lib import nature, raster
from lib.scenery import Scenery
from lib.shapes import (above, around, ball, box, capsule, cylinder, extrude, fuse,
                        heart_outline, lathe, ring, star_outline, tube, wedges)
from lib.space import euler, matrix, mix, rgb, smoothstep, spline, vec

SKY = ("3F9DF5", "58B3FF", "84CFFF", "BDEBFF", *["E4F8FF"] * 8)
BLOOMS = (WHITE, PINK, YELLOW, "C79BFF", WHITE, "FF7A6B")
STONES = ("FFE9C2", "F7CF94", "FFF4DE", "F2BFA0", "EBD9C8")
GROUND_CENTRE, GROUND_SIZE, GROUND_TEXELS = vec((0, 0, -2.3)), 10, 2000


def placed(at, size=1, turn=(0, 0, 0)):
    return matrix(at, euler(turn).as_quat(), size)


def ground_picture(dice):
    """Lawn, sand and the pool's bed, from above. The live water covers whatever is blue here."""
    def texel(x, z):
        return ((0.5 - x / GROUND_SIZE) * GROUND_TEXELS,
                (0.5 + (z - GROUND_CENTRE[2]) / GROUND_SIZE) * GROUND_TEXELS)

    def sheet():
        image = Image.new("L", (GROUND_TEXELS,) * 2)
        return image, ImageDraw.Draw(image)

    def mottle(width):
        noise = gaussian_filter(np.random.default_rng(width).normal(size=(500, 500)), width)
        return np.asarray(Image.fromarray(noise / noise.std()).resize(pool.size, Image.BICUBIC))

    def coat(colour, cover):
        picture[:] = mix(picture, rgb(colour), cover[..., None])

    pool, pen = sheet()
    pen.polygon([texel(*point) for point in shore(300)], fill=255)
    wet = np.asarray(pool) > 0
    depth = (distance_transform_edt(wet) - distance_transform_edt(
        ~wet)) * GROUND_SIZE / GROUND_TEXELS
    picture = np.tile(rgb("7FD64F"), (*wet.shape, 1))
    coat("A4E35C", smoothstep(-0.6, 1.2, mottle(9)) * 0.7)
    coat("FFE3A3", smoothstep(-0.33, -0.315, depth + mottle(5) * 0.03))
    coat("6FE6E6", smoothstep(-0.005, 0.005, depth))
    coat("2CC4EE", smoothstep(0.08, 0.55, depth + mottle(8) * 0.04))
    coat("16A4EA", smoothstep(0.45, 1.7, depth + mottle(12) * 0.1))
    pebbles, pen = sheet()
    for x, z in shore(420):
        inward = dice.uniform(0.8, 0.95)
        (u, v), r = texel(x * inward, (z + 1) * inward - 1), dice.uniform(4, 10)
        pen.ellipse((u - r * 1.3, v - r, u + r * 1.3, v + r), fill=dice.randint(40, 110))
    coat("9CF0F4", np.asarray(pebbles.filter(ImageFilter.GaussianBlur(1.5))) / 255 * wet)
    coat("E6FFFF", smoothstep(0.15, 0.125, depth + mottle(2) * 0.012) * wet * 0.8)
    return raster.to_image(picture)


def banks(s, dice):
    s.card(ground_picture(dice), GROUND_CENTRE, (GROUND_SIZE,) * 2, (-90, 0, 0), unlit=False)
    edge = shore(66)
    for (x, z), (dx, dz) in zip(edge, np.roll(edge, -1, 0) - edge):
        size = dice.uniform(0.85, 1.15) * (1 if z > -1 else 1.25)
        turn = (0, np.degrees(np.arctan2(-dz, dx)) + dice.uniform(-14, 14), 0)
        s.add(ball(0, (0.145, 0.07, 0.1)).transformed(placed((x, 0.02, z), size, turn)),
              dice.choice(STONES), gloss=0.45)
    islet = cylinder(CHEST * (1, 0, 1) - (0.06, 0.05, 0), 0.58, 0.19, 0.52, 0.09)
    s.add(islet, "F7D9A6").paint(above(0.115), "8FDC58")
    for x, z, size in ((0.5, 0.32, 0.24), (0.27, 0.52, 0.15), (-0.42, 0.5, 0.2)):
        nature.stone(s, CHEST * (1, 0, 1) + (x, 0, z), size, dice.choice(STONES))


def lily(s, at, size, turn, bloom=None):
    place = placed(at, size, (0, turn, 0))
    pad = cylinder((0, -0.03, 0), 1, 0.13, rounding=0.06) - capsule((0, 0, 0.2), (0, 0, 1.2), 0.05,
        0.3)
    s.add(pad.transformed(place), "5CCB4E", gloss=0.5)
    if bloom:
        for tilt, count, colour in ((62, 8, bloom), (30, 6, "FFE3EF")):
            petal = ball((0, 0.4, 0), (0.2, 0.42, 0.09)).turned((tilt, 0, 0), 0).moved((0, 0.12, 0))
            s.add([p.transformed(place) for p in around(petal, count)], colour)
        s.add(ball((0, 0.42, 0), 0.18).transformed(place), YELLOW)


def reeds(s, at, height, dice):
    for lean in (-0.3, -0.12, 0.04, 0.2, 0.36):
        tip = vec((lean, dice.uniform(0.65, 1), dice.uniform(-0.1, 0.1))) * height
        s.add(tube([at + tip * (0.3, 0, 1), at + tip * (0.5, 0.55, 1), at + tip],
                   np.array([0.03, 0.025, 0.01]) * height), "4DBB4F")
        if abs(lean) < 0.25:
            s.add(capsule(at + tip * (0.74, 0.78, 1), at + tip * (0.94, 0.95, 1), height * 0.048),
                  "B5693A")


def toadstool(s, at, size, colour=RED):
    place = placed(at, size)
    cap = lathe([(0.5, 0.5), (0.42, 0.78), (0, 0.95)], smooth=True)
    spots = [ball(cap.hit((0, 0.55, 0), (np.sin(a), up, np.cos(a))), 0.1)
             for a, up in ((0, 0.4), (1.1, 0.25), (-1, 0.5), (0.5, 2), (-2, 1), (2.2, 1))]
    s.add(cylinder(0, 0.22, 0.58, 0.16).transformed(place), CREAM)
    s.add(cap.transformed(place), colour, gloss=0.6).paint([p.transformed(place) for p in spots],
        WHITE)


def leafy_tree(s, at, height, colours, dice, fruit=None):
    """A crown of many puffs, lighter towards the top."""
    place = placed(at, height)
    trunk = fuse(tube([(0, 0, 0), (0.02, 0.25, 0), (0, 0.6, 0)], [0.06, 0.04, 0.035]),
                 capsule((0.02, 0.3, 0), (0.14, 0.55, 0), 0.025),
                 capsule((0.02, 0.36, 0), (-0.12, 0.56, 0), 0.022),
                 ball(0, (0.1, 0.035, 0.1)), melt=0.04)
    s.add(trunk.transformed(place), "B0733F")
    crown = ball((0, 0.72, 0), (0.27, 0.2, 0.22))
    s.add(crown.transformed(place), colours[0])
    for index in range(46):
        rise, turn = 1 - 1.7 * index / 46, index * 2.4
        way = vec((np.sin(turn) * np.sqrt(1 - rise**2), rise, np.cos(turn) * np.sqrt(1 - rise**2)))
        spot, size = (0, 0.72, 0) + way * (0.26, 0.19, 0.21), dice.uniform(0.07, 0.1)
        s.add(ball(spot, size).transformed(place),
              colours[int(np.clip(rise * 1.4 + dice.uniform(0.9, 1.7), 0, 2))],
              gloss=0.25)
        if fruit and index % 2 and way[2] > 0 and rise > -0.45:
            s.add(ball(spot + (way + (0, -0.2, 0.3)) * size * 0.92, 0.024).transformed(place),
                  fruit, gloss=0.7)


def cottage(s, at, size):
    """Pello's home: round, with a heart over the door."""
    place = placed(at, size, (0, 20, 0))

    def add(shape, colour, **finish):
        return s.add(shape.transformed(place), colour, **finish)

    add(lathe([(0.47, 0), (0.52, 0.35), (0.44, 0.8)], smooth=True), CREAM)
    for tier, colour in enumerate(("F2554D", "FF6C5C", "FF8468")):
        radius, y = 0.62 - tier * 0.18, 0.72 + tier * 0.17
        add(cylinder((0, y, 0), radius, 0.3, max(radius - 0.26, 0.03)), colour, gloss=0.4)
        for tile in around(ball((0, y + 0.02, radius - 0.04), (0.095, 0.07, 0.08)), 20 - tier * 6):
            add(tile, colour, gloss=0.4)
    add(ball((0, 1.39, 0), 0.06), YELLOW, gloss=0.7)
    add(cylinder((-0.33, 0.9, 0), 0.075, 0.36), "F7CF94")
    add(box((0, 0.17, 0.46), (0.38, 0.62, 0.14), 0.07) | ball((0, 0.36, 0.46), (0.19, 0.19, 0.07)),
        WHITE)
    add(box((0, 0.17, 0.5), (0.3, 0.54, 0.1), 0.05) | ball((0, 0.36, 0.5), (0.15, 0.15, 0.05)),
        "E8913A")
    add(extrude(heart_outline(0.055), 0.04, (0, 0.38, 0.55)), CREAM)
    add(ball((0.09, 0.2, 0.56), 0.025), YELLOW)
    for turn in (-48, 48):
        add(ring((0, 0.42, 0.5), 0.1, 0.026).turned((90, 0, 0)).turned((0, turn, 0), 0), WOOD)
        add(ball((0, 0.42, 0.495), (0.1, 0.1, 0.03)).turned((0, turn, 0), 0), "8FDBFF", gloss=0.8)


def waterfall(s, dice):
    """The rocks and the still water; water.glsl sets the blue of it running."""
    rocks = [((1.85, 0.2, -3.95), (0.42, 0.42, 0.4)), ((0.72, 0.12, -3.95), (0.34, 0.32, 0.35)),
             ((1.28, 0.2, -4.3), (0.62, 0.62, 0.45)), ((1.8, 0.68, -4.35), (0.4, 0.38, 0.36)),
             ((0.8, 0.55, -4.35), (0.3, 0.34, 0.3)), ((1.35, 0.75, -4.85), (0.62, 0.4, 0.4)),
             ((0.35, 0.1, -4.2), (0.3, 0.26, 0.3)), ((2.3, 0.3, -4.3), (0.4, 0.5, 0.4))]
    for at, size in rocks:
        rock = box(at, vec(size) * 1.85,
                   min(size) * 0.72).turned((0, dice.uniform(-25, 25), dice.uniform(-8, 8)))
        moss = [ball(vec(at) + (dice.uniform(-1, 1) * size[0] * 0.6, size[1] * 1.1,
                                dice.uniform(-0.1, 0.25)), 0.2)
                for _ in range(5)]
        s.add(rock, dice.choice(("D9BBA6", "E6CBB0", "CDB0A6"))).paint(moss, "86D655")
    for x in np.linspace(-0.2, 0.2, 5):
        s.add(tube([(1.28 + x * 0.7, 0.84, -4.55), (1.28 + x * 0.85, 0.83, -4.1),
                    (1.26 + x, 0.55, -3.76),
                    (1.24 + x * 1.2, 0, -3.45)], 0.075), "4FD0F7", gloss=0.3)
    s.add([ball((1.24 + x, 0.02, -3.38 + dice.uniform(-0.04, 0.06)), dice.uniform(0.07, 0.11))
           for x in np.linspace(-0.34, 0.34, 8)], WHITE)
    for at in ((1.72, 1.02, -4.25), (0.82, 0.86, -4.3), (1.9, 0.58, -3.8), (0.66, 0.41, -3.85)):
        nature.flower(s, at, 0.2, dice.choice(BLOOMS))


def bunting(s, start, end, sag):
    line = spline([start, (vec(start) + end) / 2 - (0, sag, 0), end], 15)
    s.add(tube(line[::2], 0.009), WHITE)
    flag = extrude([(-0.085, 0), (0.085, 0), (0, -0.2)], 0.025)
    for index, (at, step) in enumerate(zip(line[1:-1], line[2:] - line[:-2])):
        tilt = np.degrees(np.arctan(step[1] / step[0]))
        s.add(flag.transformed(placed(at, 1, (0, 0, tilt))), RAINBOW[index % 6])


def distance(s, dice):
    """Hills that pale as they recede, a rainbow, and a balloon for screens tall enough."""
    hills = [(-0.75, 0.56, -20, 4.2, "A9DCD8"), (0.5, 0.53, -19, 4.8, "B4E2D2"),
             (0.95, 0.52, -13, 3.2, "9CDF8C"), (-0.3, 0.475, -12.5, 3.4, "A8E58A"),
             (0.35, 0.41, -8.6, 2.6, "93DD62"), (-0.8, 0.44, -8.4, 2.4, "86D85C")]
    for right, up, z, width, colour in hills:
        hill = ball(seen(right, up, z) - (0, width * 0.5, 0), (width, width * 0.5, width * 0.55))
        s.add(hill, colour, detail=3)
        for _ in range(7 if -15 < z < -10 else 0):
            foot = hill.hit(seen(right, up, z) + (dice.uniform(-0.7, 0.7) * width, 1,
                                                  dice.uniform(0, 0.9)), (0, -1, 0))
            nature.tree(s, tuple(foot - (0, 0.04, 0)), dice.uniform(0.35, 0.55),
                        dice.choice(("6CCB7A", "7ED486", "FFC2D6")))
    centre = seen(0, 0.4, -24)
    for index, colour in enumerate(("FF9C9C", "FFC48C", "FFEE9A", "9BE89C", "6CB9FF", "B49CF8")):
        band = ring(centre, 6.3 - index * 0.26, 0.16).turned((90, 0, 0))
        s.add(band, colour, unlit=True, detail=3)
    for right, up, size in ((-0.72, 0.56, 2.3), (0.74, 0.57, 2.1)):
        nature.cloud(s, seen(right, up, -22.5), size)
    place = placed(seen(0.08, 1.17, -14), 0.62, (0, 0, 5))
    envelope = lathe([(0.2, -0.85), (0.62, -0.3), (0.75, 0.2), (0.5, 0.68), (0, 0.85)], smooth=True)
    s.add(envelope.transformed(place), CREAM, detail=4).paint(wedges(6).transformed(place),
        "FF7A7A")
    s.add([part.transformed(place) for part in [cylinder((0, -1.32, 0), 0.15, 0.22, 0.19),
           *around(capsule((0.16, -1.15, 0), (0.19, -0.85, 0), 0.015), 4)]], WOOD)


def garden(s, dice):
    leafy_tree(s, (2.15, 0, -5.5), 2.55, ("F777AE", "FF98C4", "FFBBD9"), dice)
    leafy_tree(s, (-2.45, 0, -6), 2.6, ("35AE55", "4CC75F", "7ADB66"), dice, RED)
    cottage(s, (-1.42, 0, -5.6), 1.02)
    bunting(s, (1.75, 1.72, -5.2), (-2, 1.9, -5.9), 0.3)
    for x in np.arange(-0.75, 0.9, 0.21):
        s.add(box((x, 0.18, -5.9), (0.12, 0.46, 0.04), 0.02)
              | ball((x, 0.41, -5.9), (0.06, 0.07, 0.02)), WHITE)
    s.add([box((0, y, -5.94), (1.8, 0.05, 0.03)) for y in (0.13, 0.31)], CREAM)
    for x, z, size in ((-2.2, -4.3, 0.75), (-0.55, -4.75, 0.5), (0.15, -5, 0.6), (-2.5, -5, 0.9),
                       (2.6, -5, 1)):
        nature.bush(s, (x, 0, z), size, dice.choice(("4FC65C", "66D15F")))
        s.add([ball((x + dx * size, y * size, z + 0.27 * size), 0.04 * size)
               for dx, y in ((-0.35, 0.2), (-0.08, 0.38), (0.12, 0.2), (0.38, 0.19))],
              dice.choice(BLOOMS))
    for _ in range(34):
        nature.flower(s, (dice.uniform(-2.3, 0.2), 0, dice.uniform(-4.9, -4)),
                      dice.uniform(0.16, 0.26), dice.choice(BLOOMS))
    reeds(s, vec((-1.88, 0, -3.3)), 0.75, dice)
    for at, size, turn, bloom in (((-0.98, 0, -0.75), 0.17, 40, PINK),
                                  ((-1.22, 0, -1.2), 0.13, 200, None),
                                  ((-0.66, 0, 0.72), 0.11, -60, PINK),
                                  ((-0.83, 0, 0.46), 0.075, 100, None),
                                  ((0.42, 0, -3.1), 0.16, 10, None)):
        lily(s, at, size, turn, bloom)


def snail(s, at, size):
    place = placed(at, size, (-20, 0, 0))
    head = ball((0.52, 0.45, 0.05), 0.2)
    body = fuse(tube([(-0.6, 0.05, 0), (0, 0.12, 0), (0.42, 0.16, 0), (0.5, 0.4, 0.05)],
                     [0.05, 0.15, 0.16, 0.15]), head, melt=0.08)
    horns = [capsule((0.52 + x, 0.6, 0.05), (0.52 + x * 1.8, 0.82, 0.05), 0.025, 0.045)
             for x in (-0.08, 0.08)]
    s.add([part.transformed(place) for part in (body, *horns)], "FFE39A", gloss=0.5)
    shell = ball((-0.1, 0.5, 0), (0.4, 0.4, 0.26))
    turns = np.linspace(0.5, 13, 26)
    spiral = shell.front(-0.1 + np.cos(turns) * turns * 0.026, 0.5 + np.sin(turns) * turns * 0.026)
    s.add(shell.transformed(place), "B58CF7", gloss=0.6)
    s.add(tube(spiral, 0.03).transformed(place), CREAM, gloss=0.6)
    face = head.transformed(place)
    x, y, _ = (face.low + face.high) / 2
    s.eyes(face, [(x - size * 0.08, y + size * 0.05), (x + size * 0.08, y + size * 0.05)],
           size * 0.035)
    s.smile(face, (x, y - size * 0.02), size * 0.13)


def foreground(s, dice):
    """Kept low and to the sides: the buttons and the microphone stand over the middle."""
    reeds(s, vec((0.7, 0, 1.24)), 0.3, dice)
    snail(s, (-0.2, 0, 1.82), 0.12)
    toadstool(s, (-0.66, 0, 1.5), 0.2)
    toadstool(s, (-0.54, 0, 1.6), 0.12, ORANGE)
    s.add(extrude(star_outline(0.06),
                  0.03).transformed(placed((0.36, 0.015, 1.44), 1, (-90, 20, 0))), "FF8468")
    for _ in range(46):
        x, z = dice.uniform(-0.85, 0.85), dice.uniform(1.62, 2.45)
        nature.grass(s, (x, 0, z - x * x * 0.3), dice.uniform(0.035, 0.06),
                     dice.choice(("58C24E", "6FCF4F")))
    for x, z, height in ((0.62, 1.58, 0.17), (0.7, 1.46, 0.13), (0.5, 1.74, 0.12),
                         (-0.6, 1.8, 0.15), (0.55, 1.98, 0.19),
                         (-0.42, 1.9, 0.11), (-0.5, 2.14, 0.18), (0.3, 2.12, 0.12),
                         (-0.2, 2.22, 0.13),
                         (0.24, 1.84, 0.09), (0.42, 2.3, 0.16), (0.05, 2.36, 0.12)):
        nature.flower(s, (x, 0, z), height, BLOOMS[round(x * 37 + z * 11) % 6])


def scenery():
    s = Scenery(CAMERA, SKY, ASPECT)
    for seed, part in enumerate((banks, waterfall, distance, garden, foreground)):
        part(s, random.Random(seed))
    return s


def bake(job):
    scenery().render(job, "hub/backdrop.jpg", height=2300, samples=12, sun=(-0.4, 0.8, 0.75),
                     glow=0.34)
