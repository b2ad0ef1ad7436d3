"""What Pello holds, wears and plays with. Each is modelled in his space, about its own origin,
on a node that his clips move (see clips.py)."""

import numpy as np

from hub.layout import BLUE, CREAM, GOLD, GREEN, PINK, PURPLE, RED, WHITE, YELLOW
from lib.model import INK, Model
from lib.shapes import (around, ball, below, beyond, capsule, cylinder, extrude,
                        lathe, leaf_outline, pair, ring, star_outline, tube, wedges)
from lib.space import unit, vec

BALLOON_STRING = 0.22  # From the paw to the knot.


def swim_ring():
    m = Model("Swim_ring", 1500, shade=0)
    m.add(ring(0, 0.29, 0.088), WHITE, m.node("tyre"), gloss=0.75).paint(wedges(4), RED)
    return m


def buoy():
    m = Model("Buoy", 800, shade=0)
    spots = (around(ball((0, 0.06, 0.29), 0.04), 8)
             + [s.turned((0, 22.5, 0), 0) for s in around(ball((0, -0.005, 0.325), 0.034), 8)])
    m.add(ring(0, 0.25, 0.075), YELLOW, gloss=0.8).paint(spots, "FF6FA8")
    return m


def trumpet():
    """The mouthpiece is at the origin and the bell points along +Z."""
    m = Model("Trumpet", 1900)
    horn = lathe([(0.03, 0), (0.016, 0.04), (0.018, 0.2), (0.04, 0.32), (0.115, 0.41), (0.1, 0.415),
                  (0.02, 0.33)], rounding=0.05).turned((90, 0, 0), 0)
    m.add(horn, GOLD, detail=2, gloss=0.8).blush(ball((0, 0, 0.37), 0.035), "B86A10", 0.03)
    m.add(ring((0, 0.412, 0), 0.11, 0.014).turned((90, 0, 0), 0), RED, gloss=0.8)
    m.add(tube([(0, -0.01, 0.27), (0, -0.075, 0.24), (0, -0.08, 0.1), (0, -0.01, 0.07)], 0.015),
          GOLD, gloss=0.8)
    for z, colour in ((0.11, RED), (0.16, GREEN), (0.21, BLUE)):
        m.add(capsule((0, -0.07, z), (0, 0.05, z), 0.013), GOLD, gloss=0.8)
        m.add(ball((0, 0.062, z), (0.022, 0.014, 0.022)), colour, gloss=0.8)
    return m


def water_balloon():
    m = Model("WaterBalloon", 700, shade=0)
    skin = lathe([(0, -0.15), (0.15, -0.08), (0.14, 0.06), (0.03, 0.17)], smooth=True)
    m.add(skin, "C9A0FF", gloss=0.9).paint(below(0.045), "6F8CFF")
    m.add(cylinder((0, 0.16, 0), 0.018, 0.055, 0.042), "C9A0FF", gloss=0.9)
    m.eyes(skin, (0.05, -0.01), 0.018)
    m.smile(skin, (0, -0.045), 0.06)
    return m


def bucket():
    """Upside down, and wide enough for his whole head, whose centre is the origin."""
    m = Model("Bucket", 2400)
    pail = lathe([(0.27, 0.27), (0.345, -0.2), (0.325, -0.2), (0.255, 0.24)], rounding=0.04)
    m.add(pail, "FF6A5C", detail=2, gloss=0.7)
    m.add(ring((0, 0.17, 0), 0.282, 0.016), CREAM, gloss=0.7)
    m.add(ring((0, -0.195, 0), 0.342, 0.027), YELLOW, gloss=0.7)
    m.add(extrude(star_outline(0.1), 0.03).turned((-9, 0, 0), 0).moved((0, -0.01, 0.318)), YELLOW,
          gloss=0.7)
    m.add(tube([(0.35, -0.13, 0), (0.32, -0.25, 0.2), (0, -0.35, 0.34), (-0.32, -0.25, 0.2),
                (-0.35, -0.13, 0)], 0.016), WHITE, gloss=0.7)
    m.add(pair(ball((0.345, -0.12, 0), 0.035)), WHITE, gloss=0.7)
    return m


def crab():
    m = Model("Crab", 1700)
    shell = ball(0, (0.125, 0.078, 0.09))
    m.add(shell, "FF5540", detail=2, gloss=0.7).blush(below(-0.045), "FFC9A0", 0.02)
    m.smile(shell, (0, 0.005), 0.075)
    m.add(pair(capsule((0.04, 0.05, 0.03), (0.048, 0.11, 0.035), 0.013)), "FF5540", gloss=0.7)
    m.add(pair(ball((0.048, 0.125, 0.035), 0.035)), WHITE, detail=2, gloss=0.7)
    m.add(pair(ball((0.044, 0.128, 0.06), 0.017)), INK, gloss=0.7)
    claw = ball((0.185, 0.105, 0.04), (0.056, 0.068, 0.04)) - capsule((0.187, 0.11, 0.04),
        (0.2, 0.19, 0.04), 0.004, 0.04).scaled((1, 1, 6))
    arm = tube([(0.1, 0, 0.02), (0.16, 0.01, 0.035), (0.18, 0.06, 0.04)], 0.018)
    legs = [tube([(0.09, -0.03, z), (0.155, -0.04, z * 1.3), (0.17 - z * 0.4, -0.1, z * 1.5)],
                 [0.016, 0.01])
            for z in (-0.04, 0, 0.04)]
    snip = m.clip("snip", 0.8, loop=True)
    for side, x in (("L", 1), ("R", -1)):
        def sided(shapes):
            return [shape.scaled((x, 1, 1), about=0) for shape in shapes]

        m.add(sided([claw, arm]), "FF6A45", m.node(f"claw_{side}", (x * 0.1, 0, 0.02)), gloss=0.7)
        m.add(sided(legs), "FF6A45", m.node(f"legs_{side}", (x * 0.08, -0.03, 0)), 0.6, gloss=0.7)
        snip[f"claw_{side}"].swing(0, 0.8, 2.5, turn=(0, 0, 16))
        snip[f"legs_{side}"].swing(0, 0.8, 5, turn=(0, 16, 10))
    return m


def soccer():
    m = Model("Soccer", 900, shade=0)
    golden = (1 + 5**0.5) / 2
    corners = unit([np.roll((0, a, b * golden), k) for a in (-1, 1) for b in (-1, 1)
                    for k in range(3)])
    patches = []
    for corner in corners:
        patch = ball(corner * 0.14, 0.08)
        for other in corners[np.isclose(corners @ corner, 5**-0.5)]:
            towards = unit(other - corner * (other @ corner))
            patch = patch.clipped(beyond(-towards * 0.04, towards), melt=0)
        patches.append(patch)
    m.add(ball(0, 0.14), WHITE, gloss=0.6).paint(patches, "303A5C")
    return m


def balloon():
    """Its knot is the origin."""
    m = Model("Balloon", 900, shade=0)
    skin = lathe([(0.012, 0), (0.12, 0.09), (0.185, 0.25), (0.13, 0.4), (0, 0.45)], smooth=True)
    m.add(skin, "B055F7", detail=3,
          gloss=0.9).paint(extrude(star_outline(0.085), 0.3, (0, 0.24, 0.15), 0.012), YELLOW)
    m.add(cylinder((0, -0.03, 0), 0.028, 0.04, 0.01), "B055F7", gloss=0.9)
    m.add(tube([(0, 0, 0), (0.01, -0.08, 0), (-0.01, -0.15, 0), (0, -BALLOON_STRING, 0)], 0.007),
          WHITE, m.node("string"), gloss=0.9)
    return m


def flower():
    """Held by the foot of its stalk."""
    m = Model("Blossom", 1100)
    centre = vec((0, 0.25, 0.015))
    heart = ball(centre + (0, 0, 0.01), (0.056, 0.056, 0.032))
    m.add(tube([(0, -0.05, 0), (0.01, 0.1, 0), (0, 0.24, 0)], 0.012), "46B357")
    m.add([extrude(leaf_outline(0.11, 0.05), 0.02).turned((0, 0, a), 0).moved((0.005, 0.05, 0))
           for a in (-58, 58)], GREEN, detail=0.5)
    m.add(around(ball(centre + (0, 0.088, 0), (0.04, 0.052, 0.018)), 7, (0, 0, 1), centre),
          PINK).blush(heart.grown(0.015), WHITE, 0.03)
    m.add(heart, YELLOW, detail=2)
    m.eyes(heart, (0.02, 0.262), 0.008)
    m.smile(heart, (0, 0.243), 0.036)
    return m


def hand_microphone():
    """Gripped at the origin."""
    m = Model("Hand_microphone", 1700)
    node = m.node("mike")
    m.add(lathe([(0.02, -0.09), (0.036, 0.09)], rounding=0.02), PURPLE, node, gloss=0.7)
    m.add(ring((0, 0.09, 0), 0.042, 0.015), PINK, node, gloss=0.7)
    m.add(extrude(star_outline(0.018), 0.012, (0, 0.045, 0.033)), WHITE, node, gloss=0.7)
    hoops = [ring((0, 0.155 + y, 0), np.sqrt(0.069**2 - y * y), 0.004)
             for y in (-0.025, 0, 0.025, 0.048)]
    ribs = around(ring((0, 0.155, 0), 0.069, 0.004).turned((90, 0, 0)), 5, about=(0, 0.155, 0))
    m.add(hoops + ribs, "8794B3", node, gloss=0.7)
    m.add(ball((0, 0.155, 0), 0.07), "DDE4F2", node, 3, gloss=0.7)
    m.clip("appear", 1)[node].set(0, size=0).to(0.3, size=1, over=0.5, ease="elastic")
    return m


def bake(job):
    for name, make in {"swim_ring": swim_ring, "buoy": buoy, "trumpet": trumpet, "bucket": bucket,
                       "water_balloon": water_balloon, "crab": crab, "soccer": soccer,
                       "balloon": balloon, "flower": flower,
                       "hand_microphone": hand_microphone}.items():
        make().save(job.out(f"hub/models/{name}.glb"))
