"""The things in and round the pool that move by themselves, each with its clips."""

import numpy as np
from PIL import Image

from common import activities
from hub.layout import BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, WHITE, WOOD, YELLOW
from lib.model import Model
from lib.shapes import (above, ball, below, beyond, box, capsule, cylinder, extrude, fuse,
                        heart_outline, lathe, pair, ring, star_outline, stripes, tube)
from lib.space import vec

LID_OPEN = (-100, 0, 0)
GIFT_PLACE = vec((0, 0.42, 0.56))  # Where the present hovers, in Pello's space.


def chest():
    m = Model("Treasure", 2100)
    # It stands a little aside of its pivot, clear of Pello's ear.
    shift = vec((-0.06, 0, 0))
    body = m.node("coffer", shift)
    lid = m.node("lid", shift + (0, 0.22, -0.15), body)

    def add(shapes, colour, node, **finish):
        return m.add([shape.moved(shift) for shape in shapes], colour, node, gloss=0.6, **finish)

    def arch(x, width, radius):
        drum = cylinder((0, -width / 2, 0), radius, width, rounding=0.02).turned((0, 0, 90), 0)
        return drum.moved((x, 0.23, 0)).clipped(above(0.24), 0.01)

    add([box((0, 0.11, 0), (0.45, 0.22, 0.29), 0.03)], "C46A32",
        body).paint(stripes(0.075, offset=0.075), "D9813F")
    add([box((0, 0.205, 0), (0.48, 0.04, 0.32)), box((0, 0.02, 0), (0.48, 0.04, 0.32)),
         *pair(box((0.15, 0.11, 0), (0.05, 0.2, 0.31)))], GOLD, body, detail=0.4)
    add([ball((0, 0.215, 0), (0.2, 0.055, 0.12))], "FFE873", body, unlit=True)
    for x, z, colour in ((0.1, 0.06, PINK), (-0.02, 0.07, BLUE), (-0.12, 0.05, GREEN)):
        add([ball((x, 0.26, z), 0.03)], colour, body)
    add([arch(0, 0.45, 0.148)], "D9813F", lid)
    add([arch(x, 0.05, 0.162) for x in (-0.15, 0.15)] + [box((0, 0.243, 0), (0.48, 0.036, 0.32))],
        GOLD, lid, detail=0.5)
    add([box((0, 0.226, 0), (0.41, 0.012, 0.25))], "E8407A", lid, detail=0.4)
    add([ball((0, 0.215, 0.16), (0.062, 0.066, 0.02))], GOLD, lid, detail=2)
    add([extrude(heart_outline(0.034), 0.024, (0, 0.215, 0.18))], "FF3F6C", lid, detail=2)

    m.clip("Unavailable", 0.1)[body].set(0, size=0)
    c = m.clip("Drop", 1.2)
    c[body].set(0, pos=(0, 3, 0), stretch=0.3, turn=(0, -50, 0))
    c[body].to(0, pos=0, turn=0, over=0.45, ease="in")
    c[body].set(0.45, stretch=0).wobble(0.45, 0.75, 3, stretch=-0.35)
    c[body].bounce(0.6, 0.9, pos=(0, 0.07, 0))
    c[lid].bounce(0.55, 0.85, turn=(-38, 0, 0)).bounce(0.85, 1.02, turn=(-10, 0, 0))
    c = m.clip("Idle", 4, loop=True)
    c[body].swing(0, 4, 0.5, stretch=0.025).swing(2.6, 3.3, 4, turn=(0, 0, 3))
    c[lid].bounce(2.7, 3.3, 2, turn=(-12, 0, 0))
    c = m.clip("Jump", 1.1)
    c[body].pulse(0, 0.28, stretch=-0.25).bounce(0.2, 0.68, pos=(0, 0.24, 0), stretch=0.12)
    c[body].swing(0.2, 0.68, 4, turn=(0, 0, 10)).wobble(0.66, 0.44, stretch=-0.22)
    c[lid].bounce(0.3, 0.7, turn=(-35, 0, 0)).bounce(0.7, 0.88, turn=(-10, 0, 0))
    c = m.clip("Open", 0.5)
    c[body].pulse(0, 0.26, stretch=-0.28).bounce(0.2, 0.5, pos=(0, 0.07, 0), stretch=0.15)
    c[lid].to(0.18, turn=LID_OPEN, over=0.32)
    c = m.clip("UserClickOpen", 0.6)
    c[body].pulse(0, 0.24, stretch=-0.2).wobble(0.2, 0.4, stretch=0.25)
    c[lid].set(0, turn=LID_OPEN).wobble(0.2, 0.4, turn=(-14, 0, 0))
    c = m.clip("Opened", 1.2, loop=True)
    c[body].swing(0, 1.2, 1.6, stretch=0.03)
    c[lid].set(0, turn=LID_OPEN).swing(0, 1.2, 1.6, turn=(5, 0, 0))
    c = m.clip("Close", 0.6)
    c[lid].set(0, turn=LID_OPEN).to(0, turn=0, over=0.55, ease="bounce")
    c[body].wobble(0.2, 0.4, stretch=-0.14)
    return m


def present():
    """In Pello's space: the box bobs up, bursts, and leaves whatever hangs on "gift" hovering."""
    m = Model("Wrapping", 1500)
    foot = vec((0, 0.15, 0.56))
    parcel = m.node("parcel", foot)
    top = m.node("top", foot + (0, 0.24, 0), parcel)
    gift = m.node("gift", GIFT_PLACE)
    carton = box(foot + (0, 0.11, 0), (0.28, 0.22, 0.28), 0.03)
    m.add(carton, PURPLE, parcel, gloss=0.6)
    m.add([box(foot + (0, 0.11, 0), size, 0.012)
           for size in ((0.06, 0.224, 0.29), (0.29, 0.224, 0.06))], YELLOW, parcel, 0.4, gloss=0.6)
    m.add([ball(foot + (x, y, 0.138), (0.02, 0.02, 0.006))
           for x, y in ((0.085, 0.05), (-0.085, 0.05), (0.075, 0.14), (-0.075, 0.14))], WHITE,
          parcel, gloss=0.6)
    m.add(box(foot + (0, 0.235, 0), (0.32, 0.07, 0.32), 0.025), "BE9BFF", top, gloss=0.6)
    loop = ring(0, 0.042, 0.018).turned((90, 0, 0)).scaled((1.3, 0.9, 1.8)).turned((0, 0,
        25)).moved(foot + (0.062, 0.315, 0))
    m.add([box(foot + (0, 0.237, 0), size, 0.012)
           for size in ((0.06, 0.08, 0.33), (0.33, 0.08, 0.06))], YELLOW, top, 0.4, gloss=0.6)
    m.add([*pair(loop), ball(foot + (0, 0.295, 0), 0.03)], YELLOW, top, gloss=0.6)

    hidden = m.clip("hidden", 0.1)
    hidden[parcel].set(0, size=0)
    hidden[gift].set(0, size=0)
    c = m.clip("start", 2.4)
    c[parcel].set(0, pos=(0, -0.45, 0), size=0).to(0.35, pos=0, size=1, over=0.4)
    c[parcel].bounce(0.5, 0.9, pos=(0, 0.07, 0))
    c[parcel].wobble(0.85, 0.4, stretch=-0.2).swing(1.1, 1.55, 6, turn=(0, 0, 7))
    c[parcel].pulse(1.4, 1.7, stretch=-0.3)
    c[parcel].to(1.85, pos=(0, -0.05, 0), size=0, over=0.4, ease="in")
    c[top].to(1.62, pos=(-0.75, 0.45, 0), turn=(0, 0, 160), over=0.55, ease="out")
    c[top].to(1.75, size=0, over=0.2, ease="in")
    c[gift].set(0, size=0, pos=(0, -0.16, 0)).to(1.62, size=1, pos=0, over=0.5)
    c[gift].bounce(1.62, 2.2, pos=(0, 0.07, 0))
    c[gift].spin(1.62, 2.4, (0, 360, 0), "out")
    c = m.clip("wait", 2.4, loop=True)
    c[parcel].set(0, size=0)
    c[gift].swing(0, 2.4, 0.8, pos=(0, 0.018, 0)).swing(0, 2.4, 0.4, turn=(0, 12, 7))
    c[gift].pulse(0.2, 1, 2, size=0.14)
    c = m.clip("end", 1.4)
    c[parcel].set(0, size=0)
    c[gift].to(0.45, pos=(-0.73, 0.05, -2.3), size=0.6, over=0.8, ease="linear")
    c[gift].bounce(0.45, 1.25, pos=(-0.3, 0.5, 0.4))
    c[gift].spin(0.45, 1.25, (0, 0, 360)).to(1.15, size=0, over=0.2, ease="in")
    return m


def stand_microphone():
    """The child's own. Its pivot is in mid-air; the foot reaches down to the bank."""
    m = Model("Stand_microphone", 2400)
    foot = vec((-0.2, -0.36, -0.04))
    m.add(lathe([(0.12, 0), (0.11, 0.035), (0.02, 0.06)], foot), BLUE, detail=2.5, gloss=0.7)
    m.add(capsule(foot, foot + (0, 0.2, 0), 0.016), WHITE, gloss=0.7)
    head = m.node("capsule", foot + (0, 0.2, 0))
    centre = foot + (0, 0.36, 0)
    m.add(tube([centre + p
                for p in ((0.105, 0, 0), (0.095, -0.1, 0), (0, -0.155, 0), (-0.095, -0.1, 0),
                          (-0.105, 0, 0))], 0.014), WHITE, head, gloss=0.7)
    m.add([ball(centre + (x, 0, 0), 0.026) for x in (-0.105, 0.105)], YELLOW, head, gloss=0.7)
    pill = capsule(centre - (0, 0.04, 0), centre + (0, 0.07, 0), 0.08)
    m.add(pill, "DDE4F2", head, 3, gloss=0.7).paint(below(centre[1]), "FF6F9F")
    m.add([ring(centre + (0, y, 0), radius, 0.005) for y, radius in ((0.035, 0.079), (0.06, 0.079),
        (0.085, 0.078), (0.11, 0.068))], "8794B3", head, gloss=0.7)
    m.add(ring(centre, 0.078, 0.014), YELLOW, head, gloss=0.7)
    m.add(extrude(star_outline(0.026), 0.016, centre + (0, -0.052, 0.08)), WHITE, head, gloss=0.7)
    m.clip("sway", 2, loop=True)[head].swing(0, 2, 0.5, turn=(0, 0, 5)).swing(0, 2, 1, stretch=0.04)
    return m


def boat():
    """Bow to +Z. The sails stand across her, since she is mostly seen from ahead."""
    m = Model("Sailing_boat", 2200)
    flanks = [ball((x, 0.16, -0.06), (0.4, 0.3, 0.55)) for x in (-0.16, 0.16)]
    hull = flanks[0].clipped(flanks[1], 0.03).clipped(beyond((0, 0, -0.32), (0, 0, 1)), 0.06)
    sheer = beyond((0, 0.13, 0), (0, -1, 0.1))
    m.add(hull.clipped(sheer & above(-0.04), 0.02), RED, gloss=0.7).paint(~sheer.grown(-0.012),
        "F2BC77")
    side = [(0.19, -0.31), (0.235, -0.1), (0.2, 0.17), (0.11, 0.35), (0, 0.45)]
    m.add([*pair(tube([(x, 0.13 + z * 0.1, z) for x, z in side], 0.024)),
           capsule((0.19, 0.1, -0.31), (-0.19, 0.1, -0.31), 0.024)], WHITE, gloss=0.7)
    m.add(capsule((0, 0.1, -0.14), (0, 0.9, -0.14), 0.016), WOOD, gloss=0.7)
    sails = m.node("sails", (0, 0.2, -0.14))
    for x, foot, peak, colour in ((1, 0.33, 0.82, WHITE), (-1, 0.26, 0.72, YELLOW)):
        cloth = extrude([(x * 0.035, 0.27), (x * foot, 0.27), (x * 0.035, peak)], 0.035,
                        (0, 0, -0.14))
        m.add(cloth, colour, sails, 0.6)
    flag = m.node("flag", (0, 0.85, -0.14))
    m.add(extrude([(-0.02, 0.9), (-0.17, 0.855), (-0.02, 0.81)], 0.025, (0, 0, -0.14)), RED, flag)
    sail = m.clip("sail", 2, loop=True)
    sail[sails].swing(0, 2, 0.5, turn=(0, 12, 0))
    sail[flag].swing(0, 2, 2, turn=(0, 30, 0))
    return m


def cargo():
    """The toys of the activity buttons, light enough to ride on the boat."""
    toys = [make() for make in activities.BUTTONS]
    for toy in toys:
        toy.triangles = 2600
    return {f"cargo_{toy.name}": toy for toy in toys}


def duck():
    m = Model("Duck", 1100)
    body = fuse(ball((0, 0.04, 0), (0.1, 0.075, 0.125)),
                capsule((0, 0.06, -0.08), (0, 0.125, -0.15), 0.045, 0.018),
                ball((0, 0.16, 0.05), 0.07), melt=0.025)
    m.add(body, "FFDB33", detail=2, gloss=0.7).blush(pair(ball((0.055, 0.145, 0.09), 0.015)),
                                                     "FF9E6B", 0.012)
    m.add(ball((0, 0.145, 0.125), (0.04, 0.016, 0.036)), "FF7F24", gloss=0.7)
    m.eyes(body, (0.032, 0.178), 0.014)
    for side, x in (("L", 1), ("R", -1)):
        m.add(ball((x * 0.092, 0.06, -0.015), (0.022, 0.04, 0.066)), "FFC61F",
              m.node(f"wing_{side}", (x * 0.08, 0.09, 0)), gloss=0.7)
    m.clip("bob", 5, loop=True)["Duck"].swing(0, 5, 0.6, pos=(0, 0.008, 0)).swing(0, 5, 0.4,
        turn=(4, 0, 5)).swing(0, 5, 0.2, turn=(0, 18, 0))
    c = m.clip("splash", 1.1)
    c["Duck"].bounce(0.05, 0.6, pos=(0, 0.16, 0), stretch=0.12)
    c["Duck"].spin(0.05, 0.65, (0, 360, 0), "smooth").wobble(0.6, 0.5, stretch=-0.25)
    for side, x in (("L", 1), ("R", -1)):
        c[f"wing_{side}"].pulse(0, 0.9, 5, turn=(0, 0, x * 85))
    return m


def butterfly():
    m = Model("Butterfly", 420, shade=0)
    m.add([capsule((0, -0.035, 0), (0, 0.03, 0), 0.009), ball((0, 0.045, 0), 0.015)], "7A4A3A",
          m.node("thorax"))
    flap = m.clip("flap", 0.4, loop=True)
    for side, x in (("L", 1), ("R", -1)):
        wing = m.node(f"wing_{side}")
        m.add([ball((x * 0.05, 0.03, 0), (0.048, 0.042, 0.005)),
               ball((x * 0.036, -0.03, 0), (0.034, 0.032, 0.005))], ORANGE, wing)
        m.add(ball((x * 0.058, 0.035, 0), (0.02, 0.018, 0.008)), CREAM, wing)
        flap[wing].pulse(0, 0.4, 2, turn=(0, -x * 68, 0))
    return m


def logo():
    """His name in fat round strokes, hopping letter by letter."""
    def arc(x, y, radius, start, end):
        angles = np.radians(np.linspace(start, end, 9))
        return list(zip(x + radius * np.cos(angles), y + radius * np.sin(angles)))

    letters = [
        ("P", -0.5, RED, [[(-0.08, 0), (-0.08, 0.36)],
                          [(-0.08, 0.36), *arc(0.01, 0.255, 0.105, 90, -90), (-0.08, 0.15)]]),
        ("e", -0.2, ORANGE, [[(-0.09, 0.115), (0.1, 0.125)], arc(0, 0.11, 0.112, 8, 312)]),
        ("l1", 0.05, GREEN, [[(0, 0), (0, 0.37)]]),
        ("l2", 0.21, BLUE, [[(0, 0), (0, 0.37)]]),
    ]
    m = Model("Lettering", 9000, shade=0.5)
    wave = m.clip("wave", 2.6, loop=True)
    for index, (name, x, colour, strokes) in enumerate([*letters, ("o", 0.46, WHITE, [])]):
        foot = vec((-x, -0.2 - x * x * 0.22, 0))
        node = m.node(name, foot)
        thick = 0.038 if name == "e" else 0.052
        lines = [[foot + (-u, v, 0) for u, v in stroke] for stroke in strokes]
        if lines:
            m.add(fuse([tube(line, thick) for line in lines], melt=0.012)
                  if len(lines) > 1 else tube(lines[0], thick), colour, node, gloss=0.8)
            rim = [tube(line, thick + 0.03) for line in lines]
        else:  # The "o" is his swim ring.
            centre = foot + (0, 0.11, 0)
            bands = beyond(centre, (1, 1, 0)) & beyond(centre, (-1, 1, 0)) | beyond(centre,
                (1, -1, 0)) & beyond(centre, (-1, -1, 0))
            m.add(ring(centre, 0.105, 0.052).turned((90, 0, 0)), YELLOW, node, 2,
                  gloss=0.8).paint(bands, "FF5A8C")
            rim = [ring(centre, 0.105, 0.082).turned((90, 0, 0))]
        m.add([s.scaled((1, 1, 0.3), foot).moved((0, 0, -0.03)) for s in rim], WHITE, node, 1.3,
              unlit=True)
        m.add([s.scaled((1, 1, 0.3), foot).moved((0, -0.022, -0.06)) for s in rim], "2F7FD6", node,
              0.8, unlit=True)
        start = 0.15 + index * 0.13
        wave[node].set(0, turn=(0, 0, x * 16)).pulse(start - 0.14, start + 0.06, stretch=-0.14)
        wave[node].bounce(start, start + 0.42, pos=(0, 0.06, 0), stretch=0.08)
        wave[node].wobble(start + 0.42, stretch=-0.12)
    for index, (x, y, size) in enumerate(((0.7, 0.16, 0.05), (-0.5, 0.17, 0.06),
                                          (0.18, 0.2, 0.035))):
        star = m.node(f"star{index}", (x, y, 0))
        m.add(extrude(star_outline(size), size * 0.6, (x, y, 0)), YELLOW, star, gloss=0.8)
        wave[star].swing(0, 2.6, 0.8, index / 3, size=0.2, turn=(0, 0, 18))
    return m


def play_button():
    m = Model("Play_button", 2600, shade=0.6)
    m.add(ball(0, (0.2, 0.2, 0.07)), "45D057", gloss=0.8).blush(above(0.12), "8FEB6B", 0.14)
    m.add(ring(0, 0.205, 0.03).turned((90, 0, 0)), WHITE, detail=2, gloss=0.8)
    m.add(extrude([(0.052, 0.075), (-0.085, 0), (0.052, -0.075)], 0.06, (0, 0, 0.065), 0.026),
          WHITE, gloss=0.8)
    return m


def water():
    """Flat sheets for the water's shaders, and a floor that hides whatever has sunk."""
    blank = Image.new("RGB", (1, 1), "white")
    m = Model("Sheets")
    m.card(blank, (0, 0, -1.15), (6, 5), (-90, 0, 0), m.node("surface"))
    m.card(blank, (0, -0.22, 0.9), (3.2, 3.4), (-90, 0, 0), m.node("floor"))
    m.card(blank, (1.25, 0.5, -3.5), (0.8, 1.05), node=m.node("fall"))
    return m


def bake(job):
    models = {"water": water(), "chest": chest(), "present": present(),
              "stand_microphone": stand_microphone(),
              "boat": boat(), "duck": duck(), "butterfly": butterfly(), "logo": logo(),
              "play": play_button()} | cargo()
    for name, m in models.items():
        m.save(job.out(f"hub/models/{name}.glb"))
