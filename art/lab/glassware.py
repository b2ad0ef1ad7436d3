"""The three bottles and the beaker. Their "glass" and "potion" nodes get the lab's own shaders."""

import numpy as np

from lab import clips
from lab.layout import (BEAKER, BLUE, DRINK_LENGTH, GULPS, HELD_BEAKER, LET_GO, RED, TOSS, WHITE,
                        YELLOW)
from lib.acting import Rider
from lib.model import Model
from lib.shapes import ball, capsule, cylinder, fuse, lathe, pair, ring, stripes, tube
from lib.timeline import FPS

MOUTH, NECK = 0.3, 0.032
POUR_TILT = 115
# From the point between his paws to the foot of the beaker that they hold.
PAWS_TO_FOOT = (0, -0.165, 0.02)
FALL = 6  # How fast the flung beaker falls, in metres a second, a second.


def _neck(radius):
    return cylinder((0, 0.14, 0), radius, MOUTH - 0.14)


def round_flask(wall):
    return fuse(ball((0, 0.1, 0), 0.104 - wall), _neck(NECK - wall), melt=0.03)


def cone_flask(wall):
    return lathe([(0.118 - wall * 1.4, wall), (NECK - wall, 0.22), (NECK - wall, MOUTH)],
                 rounding=0.03)


def heart_flask(wall):
    lobe = capsule((0.048, 0.145, 0), (0, 0.035, 0), 0.066 - wall, 0.036 - wall)
    foot = ball((0, 0.012, 0), (0.06 - wall, 0.016 - wall, 0.06 - wall))
    return fuse(pair(lobe), foot, _neck(NECK - wall), melt=0.012)


def bottle(flask, colour, eye_height):
    m = Model("bottle", triangles=2000, shade=0)
    body = m.node("tipper", (0, MOUTH, 0))
    glass = flask(0)
    m.add(glass, colour, m.node("glass", 0, body), 2, gloss=0.9, alpha=0.9)
    m.add(flask(0.008), colour, m.node("potion", (0, 0.1, 0), body), 2, gloss=0.7)
    m.add(ring((0, MOUTH, 0), NECK + 0.003, 0.012), colour, body, gloss=0.8)
    m.add(cylinder((0, MOUTH - 0.025, 0), 0.024, 0.075, 0.034), "D9A066",
          m.node("cork", (0, MOUTH, 0), body))
    m.eyes(glass, (0.032, eye_height), 0.0135, body)
    m.smile(glass, (0, eye_height - 0.022), 0.04, body)

    wait = m.clip("wait", 2.4, loop=True)
    wait["bottle"].swing(0, 2.4, 0.8, turn=(0, 0, 3)).pulse(0.7, 0.95, stretch=-0.14)
    wait["bottle"].bounce(0.9, 1.25, pos=(0, 0.05, 0), stretch=0.1).wobble(1.25, stretch=-0.12)
    wait["cork"].bounce(0.95, 1.4, pos=(0, 0.025, 0))

    # The bottle's object flies to the pour point; tipping brings the mouth down to it.
    pour = m.clip("pour", 3)
    pour["bottle"].bounce(0, 0.6, pos=(0, 0.1, 0))
    pour["tipper"].to(0.25, pos=(0, -MOUTH, 0), over=0.35, ease="smooth")
    pour["tipper"].to(0.15, turn=(0, 0, POUR_TILT), over=0.45, ease="smooth")
    pour["tipper"].swing(0.6, 2.4, 3, turn=(0, 0, 3), stretch=0.03)
    pour["tipper"].to(2.4, turn=(0, 0, 0), pos=(0, 0, 0), over=0.3, ease="smooth")
    pour["cork"].to(0, pos=(-0.1, 0.2, 0), turn=(0, 0, 200), over=0.3, ease="out")
    pour["cork"].to(0.2, size=0, over=0.15, ease="in")
    return m


def beaker():
    m = Model("beaker", triangles=2000, shade=0)
    cup = m.node("cup")
    wall = [(0.115, 0), (0.118, 0.25), (0.13, 0.27), (0.11, 0.25), (0.107, 0.014)]
    m.add(lathe(wall, rounding=0.016), WHITE, m.node("glass", 0, cup), 2, gloss=0.9, alpha=0.9)
    m.add([ring((0, 0.268, 0), 0.124, 0.01), ring((0, 0.008, 0), 0.111, 0.01)], "E4F6FF", cup, 2,
          gloss=0.9)
    for row, height in enumerate(np.linspace(0.06, 0.21, 5)):
        arc = np.linspace(0.35, 0.65 if row % 2 else 0.85, 3)
        m.add(tube([(-0.119 * np.sin(a), height, 0.119 * np.cos(a)) for a in arc], 0.004), WHITE,
              cup, 0.6, unlit=True)
    m.add(cylinder((0, 0.014, 0), 0.106, 0.26, rounding=0.012), WHITE,
          m.node("potion", (0, 0.014, 0), cup), 2, alpha=0.9)
    straw = tube([(0.03, 0.03, 0.03), (0.04, 0.26, 0.02), (0.03, 0.42, 0), (0.01, 0.485, -0.05),
                  (0, 0.485, -0.13)], 0.016)
    m.add(straw, WHITE, m.node("straw", (0.03, 0.03, 0.03), cup)).paint(stripes(0.04), RED)

    appear = m.clip("appear", 1)
    appear["cup"].set(0, size=0).to(0.01, size=1, over=0.3).wobble(0.25, stretch=0.16)
    appear["straw"].set(0, size=0)

    drink = m.clip("drink", DRINK_LENGTH)
    drink["cup"].to(0, pos=HELD_BEAKER - BEAKER, size=0.85, over=0.5, ease="smooth")
    drink["cup"].bounce(0, 0.5, pos=(0, 0.12, 0))
    drink["straw"].set(0, size=0).to(0.35, size=1, over=0.25)
    drink["straw"].to(TOSS - 0.1, size=0, over=0.15, ease="in")
    for gulp, left in zip(GULPS, (0.66, 0.33, 0)):
        drink["potion"].to(gulp, size=(1, left, 1), over=0.3, ease="smooth")
    drink["potion"].set(GULPS[-1] + 0.3, size=0)
    drink["cup"].to(0.35, pos=held_beaker(), over=0.15, ease="smooth")
    drink["cup"].to(LET_GO, turn=(0, 0, 400), over=0.6, ease="linear")
    drink["cup"].set(TOSS + 0.6, size=0)
    return m


def held_beaker():
    """Where the foot of the beaker is in every frame of the drink, in the beaker's space: between
    his paws, then in his right paw as it flings the beaker, and then flying away by itself."""
    pello = clips.drink()
    rider = Rider(pello)
    paws, right = rider.at("paws"), rider.at("hold_R")
    toss, release = round(TOSS * FPS), round(LET_GO * FPS)
    path = paws + PAWS_TO_FOOT
    path[toss:] = right[toss:] + (paws[toss] - right[toss]) + PAWS_TO_FOOT
    after = pello.times[release:] - pello.times[release]
    velocity = (path[release] - path[release - 1]) * FPS
    path[release:] = path[release] + velocity * after[:, None] - (0, FALL / 2, 0) * after[:, None]**2
    return path - BEAKER


def bake(job):
    bottle(round_flask, YELLOW, 0.105).save(job.out("lab/models/yellow_bottle.glb"))
    bottle(cone_flask, BLUE, 0.09).save(job.out("lab/models/blue_bottle.glb"))
    bottle(heart_flask, RED, 0.125).save(job.out("lab/models/red_bottle.glb"))
    beaker().save(job.out("lab/models/beaker.glb"))
