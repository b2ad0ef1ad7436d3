"""The five costumes, and the hats, wings and halo that ride on one bone each."""

import numpy as np

from dress.motifs import *
from lib import rig
from lib.costume import Costume
from lib.model import INK, Model
from lib.shapes import *
from lib.space import unit, vec

TRIANGLES = 4700
COAT = rig.TORSO.grown(0.014)
# Angle, reach and width. Spread, the wings must still fit the narrowest screen.
FEATHERS = ((0.78, 0.46, 0.062), (0.46, 0.38, 0.058), (0.12, 0.3, 0.054), (-0.25, 0.24, 0.048))
FLEECE, FROG_GREEN, FROG_BELLY = "FFFDFB", "62CF4A", "F5F7A8"


def sleeves(c, colour, end, width=0.061):
    c.add(pair(capsule((0.11, 0.43, 0.02), (end - 0.04, 0.43, 0.02), 0.07, width)), colour, "arms",
          2.5)


def cuff(x, radius=0.05, thickness=0.018):
    return placed(ring(0, radius, thickness), (x, 0.43, 0.02), 1, (0, 0, 90))


def hood(c, colour, piping):
    """It leaves the face bare, inside a rolled edge."""
    centre, facing = vec((0, 0.7, 0.08)), unit((0, -0.3, 1))
    cloth, up = rig.SKULL.grown(0.022), np.cross(facing, (1, 0, 0))
    angles = np.linspace(-np.pi / 2, 1.5 * np.pi, 17)[:, None]
    rim = cloth.grown(-0.006).hit(centre, np.cos(angles) * (1, 0, 0) + np.sin(angles) * up)
    c.add(tube(rim, 0.025), piping, "head", 3)
    c.add(cloth.clipped(~beyond(centre, facing), 0.01), colour, "head", 1.6)


def romper(c, colour, belly, trim):
    c.add(COAT, colour, "torso", 1.3).paint(ball((0, 0.27, 0.17), (0.125, 0.15, 0.12)), belly)
    sleeves(c, colour, 0.32)
    c.add(pair(cuff(0.315)), trim, "arms")
    c.add(pair(capsule((0.095, 0.165, 0.005), (0.105, 0.085, 0.01), 0.098, 0.074)), colour, "legs",
          2)


def shoes(c, colour, **finish):
    c.add(pair(ball((0.109, 0.036, 0.06), (0.088, 0.06, 0.126))), colour, "legs", 1.5, **finish)


def christmas():
    c = Costume("christmas_costume", TRIANGLES)
    c.add(fuse(COAT, cylinder((0, 0.13, 0.012), 0.222, 0.1, 0.19), melt=0.02), RED, "torso", 1.5)
    c.add([
        ring((0, 0.14, 0.012), 0.205, 0.03),
        tube([COAT.front(0, y) for y in (0.45, 0.38, 0.31, 0.24)] + [(0, 0.15, 0.215)], 0.024)
    ], WHITE, "torso", gloss=0.1)
    c.add(cylinder((0, 0.238, 0.012), 0.226, 0.055, 0.221).scaled((1, 1, 0.94)), "3B2F45", "torso")
    c.add(box((0, 0.265, 0.232), (0.095, 0.075, 0.026)), GOLD, "torso", 2, gloss=0.8)
    c.add(box((0, 0.265, 0.242), (0.052, 0.034, 0.014)), "3B2F45", "torso")
    c.add([
        ring((0, 0.485, 0.012), 0.135, 0.04),
        capsule((-0.08, 0.46, 0.15), (-0.115, 0.345, 0.175), 0.038).scaled((1, 1, 0.7))
    ], "2FB565", "torso", 1.5).paint(stripes(0.045, (1, 0.5, 0)) & beyond(0, (0, 0, 1)), "A8F0B8")
    sleeves(c, RED, 0.31)
    c.add(pair(cuff(0.305, 0.05, 0.024)), WHITE, "arms", gloss=0.1)
    c.add(pair(rig.ARM.grown(0.007) & beyond((0.31, 0, 0), (1, 0, 0))), "2FB565", "arms", 1.6)
    c.add(pair(capsule((0.095, 0.165, 0.005), (0.105, 0.085, 0.01), 0.096, 0.072)), RED, "legs", 2)
    shoes(c, "3B2F45", gloss=0.8)
    return c


def rabbit():
    c = Costume("rabbit_costume", TRIANGLES)
    romper(c, FLEECE, ROSE, PINK)
    hood(c, FLEECE, PINK)
    for side, x in rig.SIDES.items():
        spine = [(0.2, 0.85, -0.01), (0.195, 0.99, -0.01), (0.225, 1.12, -0.01),
                 (0.275, 1.24, -0.01)]
        outer = tube(spine, [0.06, 0.058, 0.078, 0.052]).scaled((x, 1, 0.6), (0, 0, -0.01))
        inner = tube([(0.197, 1, 0.05), (0.225, 1.12, 0.055), (0.27, 1.23, 0.04)],
                     [0.022, 0.048, 0.028])
        c.add(outer, FLEECE, f"ear_{side}", 2.2)
        c.add(inner.scaled((x, 1, 0.5), (0, 0, 0)), PINK, f"ear_{side}", 1.5)
        c.add(ball((x * 0.228, 0.852, -0.005), (0.085, 0.08, 0.07)), FLEECE, f"ear_{side}")
    c.add(placed(RIBBON_BOW, (0, 0.455, 0.165), 0.095), "FF5F9A", "torso", 2)
    carrot(c, (0, 0.26, 0.195), 0.17, (0, 0, 30), "torso", rings=False)
    shoes(c, FLEECE)
    c.add(pair(ball((0.109, 0.066, 0.162), (0.022, 0.016, 0.016))), PINK, "legs")
    c.add(ball((0, 0.165, -0.585), 0.065), FLEECE, "tail4")
    return c


def angel():
    c = Costume("angel_costume", TRIANGLES)
    skirt = lathe([(0, 0.12), (0.24, 0.11), (0.25, 0.15), (0.21, 0.27), (0.15, 0.36), (0, 0.38)],
                  (0, 0, 0.012), smooth=True)
    c.add(fuse(COAT, skirt, melt=0.02), WHITE, "torso", 1.5).blush(below(0.2), "BFE0FF", 0.1)
    c.add([ball(p + (0, 0, 0.012), (0.05, 0.036, 0.05)) for p in circle(0.228, 16, 0.115)],
          "A8D5FF", "torso", 0.9)
    c.add(ring((0, 0.335, 0.012), 0.178, 0.016).scaled((1, 1.2, 0.94)), GOLD, "torso", gloss=0.8)
    c.add(placed(STAR, (0, 0.335, 0.205), 0.055), GOLD, "torso", 2, gloss=0.8)
    c.add([ball(p + (0, 0, 0.006), (0.045, 0.03, 0.045)) for p in circle(0.125, 10, 0.475)],
          "FFE9A8", "torso")
    c.add([
        ball(skirt.front(x, y), 0.012)
        for x, y in ((0.14, 0.2), (0.05, 0.23), (-0.05, 0.19), (-0.14, 0.23))
    ], GOLD, "torso", gloss=0.8)
    sleeves(c, WHITE, 0.285, 0.074)
    c.add(pair(cuff(0.285, 0.056, 0.013)), GOLD, "arms", gloss=0.8)
    shoes(c, "FFD966", gloss=0.8)
    return c


def birthday():
    c = Costume("birthday_costume", TRIANGLES)
    suit = c.add(COAT, "3F9BF0", "torso", 1.5)
    suit.paint(
        beyond((0, 0.24, 0), (2, 1, 0)) & beyond((0, 0.24, 0), (-2, 1, 0)) & beyond(0, (0, 0, 1)),
        WHITE)
    suit.paint(below(0.185), "8A5CE0")
    c.add([ball(COAT.front(0, y), (0.018, 0.018, 0.011)) for y in (0.215, 0.285, 0.35)], GOLD,
          "torso", gloss=0.8)
    c.add([placed(STAR, COAT.front(x, 0.27), 0.036, (0, x * 280, 0)) for x in (-0.125, 0.125)],
          GOLD, "torso", gloss=0.8)
    c.add(placed(RIBBON_BOW, (0, 0.45, 0.17), 0.125), RED, "torso", 2.5)
    c.add(ring((0, 0.485, 0.008), 0.12, 0.026), WHITE, "torso")
    sleeves(c, "3F9BF0", 0.31)
    c.add(pair(cuff(0.305)), WHITE, "arms")
    c.add(pair(capsule((0.095, 0.165, 0.005), (0.102, 0.12, 0.01), 0.096, 0.08)), "8A5CE0", "legs",
          2)
    shoes(c, RED, gloss=0.8)

    def on_head(shapes):
        return placed(shapes, (0, 0.915, 0.02), 1, (0, 0, 7))

    banded(c, (0, 0.915, 0.02), (-0.04, 1.243, 0.02), (0.135, 0.01), ("FF4F86", "FFD93D"), 5,
           "head")
    c.add(on_head([ball(p, 0.032) for p in circle(0.132, 13, 0.012)]), WHITE, "head", 0.9)
    c.add(on_head(placed(STAR, (0, 0.36, 0), 0.062)), BLUE, "head", 2)
    return c


def frog():
    c = Costume("frog_costume", TRIANGLES)
    romper(c, FROG_GREEN, FROG_BELLY, "3FAE3F")
    hood(c, FROG_GREEN, "3FAE3F")
    c.add(pair(ball((0.195, 0.915, 0.01), (0.128, 0.135, 0.11))), FROG_GREEN, "head", 1.5)
    c.add(pair(ball((0.19, 0.955, 0.075), (0.08, 0.08, 0.06))), WHITE, "head", 2.5, gloss=0.8)
    c.add(pair(ball((0.182, 0.955, 0.118), (0.044, 0.048, 0.025))), INK, "head", 4, gloss=0.8)
    c.add([ball((x * 0.182 + 0.014, 0.974, 0.138), (0.014, 0.014, 0.008)) for x in (1, -1)], WHITE,
          "head", gloss=0.8)
    c.add(ball((0, 0.95, 0.025), (0.17, 0.1, 0.135)), FROG_GREEN, "head")
    c.add(pair(ball((0.03, 0.975, 0.152), 0.009)), "2E7D32", "head")
    c.add(pair(ball((0.109, 0.035, 0.06), (0.08, 0.045, 0.115))), "FFA53A", "legs")
    for x, z in ((-0.055, 0.19), (0.015, 0.215), (0.085, 0.175)):
        c.add(pair(capsule((0.11, 0.03, 0.08), (0.11 + x, 0.028, z), 0.024, 0.03)), "FFA53A",
              "legs")
    return c


# Hats are made about the socket on top of his head, and are tall enough to hide his tuft.


def _hat(name, colour, brim):
    m = Model(f"{name}_hat", 1700)
    m.add(ring((0, -0.045, 0.012), 0.175, 0.042), brim, detail=1.5, gloss=0.1)
    return m, m.add(ball((0, -0.01, 0.012), (0.18, 0.135, 0.175)), colour, detail=2)


def santa_hat():
    m, _ = _hat("santa", RED, WHITE)
    m.add(
        tube([(0, 0.03, 0.01), (-0.03, 0.14, 0), (-0.13, 0.21, 0), (-0.24, 0.16, 0.02)],
             [0.145, 0.1, 0.06, 0.028]), RED, detail=2)
    m.add(ball((-0.275, 0.115, 0.03), 0.058), WHITE, gloss=0.1)
    m.add([
        placed(ball((0, 0.04, 0), (0.022, 0.042, 0.008)), (0.1, -0.02, 0.2), 1, (0, 25, a))
        for a in (-60, 40)
    ], "2FB565")
    m.add([ball((0.1 + x, -0.03, 0.21), 0.015) for x in (-0.012, 0.014)], "FF2A2A")
    return m


def reindeer_hat():
    m, cap = _hat("reindeer", "9A5B32", "FFEFD2")
    for antler in (tube([(0.09, 0.08, 0), (0.17, 0.2, 0), (0.18, 0.34, 0)],
                        0.024), capsule((0.15, 0.17, 0), (0.28, 0.23, 0),
                                        0.021), capsule((0.175, 0.24, 0), (0.1, 0.3, 0), 0.02)):
        m.add(pair(antler), "FFD98A")
    m.eyes(cap.shapes[0], (0.062, 0.055), 0.018)
    m.add(ball((0, 0.015, 0.2), 0.04), RED, gloss=0.8)
    return m


def elf_hat():
    m, _ = _hat("elf", "2FB565", RED)
    m.add(
        tube([(0, 0.03, 0.01), (0, 0.16, 0), (0.05, 0.28, 0), (0.15, 0.3, 0)],
             [0.14, 0.085, 0.04, 0.015]), "2FB565",
        detail=2).paint(stripes(0.05) & above(0.13), "B9F5A0")
    m.add([cylinder(p + (0, 0, 0.012), 0.045, 0.09, 0.004) for p in circle(0.175, 8, -0.03)], RED,
          detail=0.7)
    m.add(ball((0.19, 0.27, 0), 0.04), GOLD, gloss=0.8)
    return m


def bobble_hat():
    m, cap = _hat("bobble", "3F9BF0", "FFE066")
    cap.paint(above(0.035) & below(0.07), WHITE)
    m.add([
        ball(
            (0, 0.18, 0.01), 0.065), *[ball(p + (0, 0, 0.01), 0.036) for p in circle(0.05, 5, 0.2)]
    ], PINK)
    m.add(pair(ball((0.262, -0.12, 0), (0.06, 0.1, 0.085))), "3F9BF0")
    m.add(pair(ball((0.315, -0.235, 0), 0.032)), PINK)
    return m


def add_wings(m, node, size=1.03, edge="8CC6FA", parent=None):
    """About his chest. Each wing turns on a mount of its own, so that its node rests at zero.

    White on white clouds needs an outline: each feather lies through a wider, thinner one.
    """
    root = vec((0, 0, -0.17))
    for side, x in rig.SIDES.items():
        wing = m.node(f"{node}_{side}", root, m.node(f"{node}_mount_{side}", root, parent))
        for layer, (angle, reach, width) in enumerate(FEATHERS):
            tip = (0.1 + reach * np.cos(angle), reach * np.sin(angle), 0)
            for colour, rim, depth in ((WHITE, 0, 0.25), (edge, 0.01, 0.03)):
                feather = capsule((0.06, 0.03, 0), tip, 0.04 + rim, width + rim)
                m.add(placed(feather, root + (0, 0, layer * 0.016),
                             vec((x, 1, depth)) * size), colour, wing, unlit=True)


def add_halo(m, node, at=0, parent=None):
    """`at` is the top of his head."""
    centre = vec(at) + (0, 0.15, 0)
    m.node(node, centre, m.node(f"{node}_mount", centre, parent))
    m.add(ring(centre, 0.15, 0.024).turned((14, 0, 0)), "FFEB66", node, 2,
          unlit=True).blush(below(centre[1] - 0.03), "FFB52E", 0.04)


def flutter(motion, wing, start, end, rate=1, amount=1):
    """`motion` gives a node's timeline by name."""
    for side, x in rig.SIDES.items():
        motion(f"{wing}_{side}").swing(start, end, rate, turn=(0, x * 16 * amount, x * -9 * amount))


def wings():
    m = Model("wings", 3200)
    add_wings(m, "wing")
    return m


def halo():
    m = Model("halo", 450)
    add_halo(m, "halo_ring")
    return m


def angel_dress():
    """The grand wings that he first appears in; it rides on his chest."""
    m = Model("angel_dress", 4000)
    add_wings(m, "plume", 1.1, "FFC83D")
    add_halo(m, "crown", (0, 0.57, 0))
    m.add([placed(STAR, p + (0, 0.76, 0), 0.036) for p in circle(0.15, 5)], "FFF3B0", "crown", 0.8,
          gloss=0.9)
    for name, length, beats in (("圈", 11, ((0, 1.4, 1, 1), (1.5, 2.9, 7, 1.3), (4.2, 8.2, 4, 2),
                                           (8.4, 11, 1, 1))), ("点击睡觉", 13, ((0, 13, 0.4, 0.5), )),
                                ("点击飞起", 5.5, ((0.3, 4.8, 4, 2), ))):
        clip = m.clip(name, length)
        clip["crown"].swing(0, length, 0.5, pos=(0, 0.012, 0), turn=(0, 20, 0))
        for beat in beats:
            flutter(clip.__getitem__, "plume", *beat)
    return m


COSTUMES = (christmas, rabbit, angel, birthday, frog)
HATS = {"santa": santa_hat, "reindeer": reindeer_hat, "elf": elf_hat, "bobble": bobble_hat}


def bake(job):
    for costume in COSTUMES:
        costume().save(job.out(f"dress/costumes/{costume.__name__}.glb"))
    for name, hat in HATS.items():
        hat().save(job.out(f"dress/hats/{name}.glb"))
    for part in (wings, halo, angel_dress):
        part().save(job.out(f"dress/worn/{part.__name__}.glb"))
