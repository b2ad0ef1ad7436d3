"""Trees, clouds, flowers and stones that outdoor scenes share, so that they look like one world."""

import random

from lib.shapes import around, ball, capsule, extrude, fuse, leaf_outline, tube
from lib.space import euler, matrix

_CLOUD = fuse(ball((0, 0.12, 0), (0.42, 0.38, 0.3)), ball((0.45, -0.02, 0), 0.28),
              ball((-0.46, -0.03, 0), 0.26), ball((0, -0.1, 0), (0.65, 0.2, 0.3)), melt=0.07)
_CROWN = fuse(ball((0, 0.78, 0), 0.25), around(ball((0, 0.6, 0.19), 0.18), 5), melt=0.04)
_TRUNK = fuse(tube([(0, 0, 0), (0.015, 0.25, 0), (0, 0.55, 0)], [0.07, 0.048, 0.045]),
              ball(0, (0.11, 0.04, 0.11)), melt=0.06)
_BUSH = fuse(ball((0, 0.2, 0), 0.33), ball((0.33, 0.1, 0.04), 0.24), ball((-0.32, 0.1, 0.06), 0.22),
             melt=0.05)
_LEAF = extrude(leaf_outline(0.42, 0.16), 0.06)


def _placed(at, size, turn=(0, 0, 0)):
    return matrix(at, euler(turn).as_quat(), size)


def cloud(model, at, size, colour="FFFFFF"):
    """`size` is about two thirds of its width. It shines by itself, shaded only underneath."""
    puff = model.add(_CLOUD.transformed(_placed(at, size)), colour, unlit=True)
    underside = ball((0, -0.55, 0), (1.5, 0.45, 1)).transformed(_placed(at, size))
    puff.blush(underside, "D5E6FA", size * 0.25)


def tree(model, at, height, colour="4CC96B", fruit=None):
    place = _placed(at, height, (0, random.Random(str(at)).uniform(0, 72), 0))
    model.add(_TRUNK.transformed(place), "A9713F")
    model.add(_CROWN.transformed(place), colour, gloss=0.3)
    if fruit:
        spots = around(ball((0, 0.62, 0.365), 0.032), 5) + around(ball((0.14, 0.83, 0.2), 0.03), 5)
        model.add([spot.transformed(place) for spot in spots], fruit, gloss=0.7)


def bush(model, at, size, colour="5BCB5F"):
    model.add(_BUSH.transformed(_placed(at, size)), colour, gloss=0.3)


def flower(model, at, height, colour="FFFFFF", heart="FFB52E"):
    """It looks up towards +Z."""
    place = _placed(at, height)
    bloom = place @ _placed((0, 0.72, 0.03), 1, (-25, 0, 0))
    petals = around(ball((0, 0.2, 0), (0.125, 0.15, 0.06)), 6, (0, 0, 1))
    greens = [capsule((0, 0, 0), (0, 0.66, -0.02), 0.035),
              *(_LEAF.turned((0, 0, a), 0) for a in (-55, 55))]
    model.add([petal.transformed(bloom) for petal in petals], colour)
    model.add(ball((0, 0, 0.03), (0.115, 0.115, 0.08)).transformed(bloom), heart)
    model.add([green.transformed(place) for green in greens], "46B357")


def grass(model, at, height, colour="58C24E"):
    blades = [capsule((x * 0.25, 0, 0), (x, y, 0), 0.13, 0.05)
              for x, y in ((-0.45, 0.65), (0, 1), (0.4, 0.7))]
    model.add([blade.transformed(_placed(at, height)) for blade in blades], colour)


def stone(model, at, size, colour="E9D6B0"):
    turn = (0, random.Random(str(at)).uniform(0, 180), 0)
    model.add(ball((0, 0.12, 0), (0.5, 0.3, 0.4)).transformed(_placed(at, size, turn)), colour)
