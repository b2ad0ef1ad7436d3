"""The six flowers, each standing on the soil at its origin, with the clips "idle", "watering",
"first" and "second". Their beats match art/audio/tables/plant.txt and Pello's clips."""

from functools import partial

import numpy as np
from PIL import Image, ImageDraw, ImageOps

from lib.model import INK, Model
from lib.shapes import (above, around, ball, below, capsule, cylinder, extrude, fuse,
                        heart_outline, pair, ring, star_outline, stripes, tube, wedges)
from lib.space import vec
from plant.stage import (LEAF, PELLO, SOIL, STALK, Act, give_eyes, give_face, leaf, leaf_arms,
                         popped_kernel)

# Parts of Pello, as he stands turned to the pot.
BROW, MOUTH, BELLY = (PELLO - SOIL + at for at in ((-0.1, 0.84, 0.2), (-0.09, 0.62, 0.25),
                                                   (-0.08, 0.27, 0.2)))
Z = (0, 0, 1)


def everyday_clips(act):
    """Swaying in the air, and wriggling under the shower."""
    idle = act("idle", 4, loop=True).flap(0, 4, 0.5, 8)
    idle["body"].swing(0, 4, 0.5, turn=(0, 0, 4)).swing(0, 4, 1, stretch=0.02)
    wet = act("watering", 2.8).flap(0.3, 2.5, 3.5, 22).shut_eyes(0.4, 2.3).gape(0.4, 2.3)
    wet["body"].hold(0.2, 2.3, turn=(-10, 0, 0), stretch=0.08).swing(0.4, 2.5, 2.2, turn=(0, 16, 5))
    return idle, wet


def snapdragon():
    """Half lion, half puppy: a mane of petals, and a tongue far too long."""
    m = Model("snapdragon", 5600)
    body = m.node("body")
    m.add(tube([(0, -0.02, 0), (0.03, 0.14, 0), (-0.02, 0.3, -0.03), (0, 0.43, -0.05)],
               [0.038, 0.028]), STALK, body)
    leaf_arms(m, body, (0.01, 0.08, 0), 0.21)
    head = m.node("head", (0, 0.43, -0.04), body)
    petal = ball((0, 0.165, 0), (0.058, 0.075, 0.022))
    for index, colour in enumerate(("FFD23E", "FF8A3D")):
        mane = around(petal.turned((0, 0, index * 30), 0), 6, Z)
        m.add([p.moved((0, 0.49, -0.07 - index * 0.015)) for p in mane], colour, head, 0.8)
    snout = fuse(ball((0, 0.445, 0.05), (0.15, 0.115, 0.145)) & above(0.445),
                 pair(ball((0.062, 0.56, 0.04), 0.056)), melt=0.03)
    m.add(snout, "36CDB8", head, 1.6, gloss=0.6).blush(pair(ball((0.125, 0.48, 0.13), 0.035)),
                                                       "FFB0B8", 0.02)
    m.add(ball((0, 0.445, 0.05), (0.13, 0.008, 0.125)), "B8324F", head)
    m.add([ball(snout.front(x, 0.495), 0.009) for x in (-0.025, 0.025)], "16806F", head)
    m.add(pair(capsule((0.07, 0.447, 0.15), (0.07, 0.425, 0.15), 0.017, 0.011)), "FFFFFF", head)
    give_eyes(m, snout, head, (0.062, 0.572), 0.024)
    jaw = m.node("jaw", (0, 0.445, -0.05), head)
    m.add(ball((0, 0.44, 0.05), (0.135, 0.075, 0.13)) & below(0.44), "C8F5C0", jaw)
    m.add(ball((0, 0.44, 0.05), (0.118, 0.008, 0.112)), "B8324F", jaw)
    m.add(ball((0, 0.45, 0.085), (0.055, 0.014, 0.095)), "FF7F9E",
          m.node("tongue", (0, 0.45, -0.01), jaw), gloss=0.8)
    m.node("lips", (0, 0.42, 0.17), jaw)

    rest = vec((0.05, 0.8, 0.1))
    fly = m.node("fly", rest)
    m.add(ball(rest, (0.036, 0.032, 0.034)), "3C4A6B", fly)
    wings = pair(ball((0.036, 0.036, -0.01), (0.032, 0.016, 0.008)).turned((0, 0, 35)))
    m.add([wing.moved(rest) for wing in wings], "E3F6FF", fly)
    for x in (-0.016, 0.016):
        m.add(ball(rest + (x, 0.01, 0.026), 0.016), "FFFFFF", fly)
        m.add(ball(rest + (x, 0.01, 0.039), 0.007), INK, fly)

    def act(name, length, loop=False):
        a = Act(m, name, length, loop, hidden=["fly"])
        a["head"].set(-1, turn=(-10, 0, 0))
        a["jaw"].set(-1, turn=(11, 0, 0))
        return a

    m.node("smile"), m.node("mouth")  # Its jaw does their work.
    idle, wet = everyday_clips(act)
    idle["jaw"].swing(0, 4, 1.5, turn=(5, 0, 0))
    idle["head"].swing(0, 4, 0.25, turn=(0, 14, 6))
    wet["head"].hold(0.3, 2.3, turn=(-26, 0, 0))
    wet["jaw"].hold(0.3, 2.3, turn=(40, 0, 0))
    wet["tongue"].hold(0.4, 2.2, size=(1, 1, 1.5)).swing(0.4, 2.3, 4, turn=(14, 0, 0))

    a = act("first", 5.4).flap(1, 2.4, 4, 20).shut_eyes(2.6, 3.2).laugh(3.8, 4.9)
    a["head"].hold(0.15, 3.4, turn=(-18, 42, 0)).pulse(0.3, 0.8, 2, pos=(0.03, 0, 0.02))
    a["head"].hold(2.5, 3.2, turn=(-30, 72, 0), over=0.2).pulse(2.6, 3.3, turn=(-26, 0, 0))
    a["jaw"].hold(1, 3.3, turn=(30, 0, 0)).hold(3.8, 4.9, turn=(27, 0, 0))
    a["tongue"].hold(1.1, 2.4, size=(1.1, 1, 1.45), turn=(14, 0, 0))
    a["tongue"].swing(1.1, 2.4, 4, turn=(7, 0, 0))
    a["tongue"].hold(2.5, 3.2, size=(1.5, 2.5, 1.7), turn=(-24, 0, 0), over=0.2)
    a["tongue"].swing(2.6, 3.3, 1.4, turn=(12, 0, 0))
    a["body"].hold(2, 2.45, turn=(0, 0, 12))
    a["body"].hold(2.45, 3.2, turn=(-14, 0, -11), stretch=0.08, over=0.2)

    a = act("second", 7.2).shut_eyes(4, 5.3).flap(6, 6.9, 4, 25)
    stops = [(0, (-0.6, 0.9, 0.1)), (0.7, (0.15, 0.85, 0.1)), (1.4, (-0.16, 0.7, 0.15)),
             (1.75, (0.1, 0.92, 0.1)), (2.35, (0.2, 0.68, 0.15)), (2.75, (-0.15, 0.9, 0.1)),
             (3.3, (0, 0.72, 0.12))]
    a["fly"].set(0, pos=vec((-0.8, 0.6, 0.1)) - rest, size=1.2).swing(0, 3.8, 9, pos=(0, 0.008, 0))
    for time, place in stops:
        a["fly"].to(time, pos=vec(place) - rest, over=0.4, ease="smooth")
    a["fly"].swing(0, 3.7, 2, pos=(0.03, 0, 0), turn=(0, 0, 20))
    a["fly"].to(3.74, size=0, over=0.06, ease="in")
    for snap, lean in ((1.8, 14), (2.8, -18), (3.8, 0)):
        a["head"].hold(snap - 0.8, snap + 0.1, turn=(-30, -lean * 2, 0))
        a["jaw"].hold(snap - 0.55, snap - 0.08, turn=(50, 0, 0), over=0.12, ease="smooth")
        a["jaw"].hold(snap - 0.08, snap + 0.25, turn=(0, 0, 0), over=0.08, ease="in")
        a["body"].hold(snap - 0.5, snap - 0.2, stretch=-0.16, over=0.2)
        a["body"].hold(snap - 0.18, snap + 0.05, stretch=0.26, turn=(0, 0, lean), over=0.16)
    a["jaw"].hold(4.05, 5.4, turn=(2, 0, 0)).swing(4.1, 4.9, 3.5, turn=(4, 0, 0))
    a["head"].swing(4.1, 4.9, 3.5, stretch=0.1).pulse(4.9, 5.4, turn=(-25, 0, 0))
    a["jaw"].hold(5.55, 6.1, turn=(38, 0, 0), over=0.15).swing(5.6, 6.1, 12, turn=(5, 0, 0))
    a["body"].wobble(5.1, stretch=-0.15).wobble(5.6, turn=(-10, 0, 0))
    return m


def pea_pod():
    """Three cheeky peas in one pod, with a tendril for a catapult."""
    m = Model("pea_pod", 6800, unwrap="front")
    body = m.node("body")
    m.add(capsule((0, -0.02, 0), (0, 0.14, -0.01), 0.028, 0.022), STALK, body)
    m.add([leaf(0.15, tilt, (0, 0.01, 0.02)) for tilt in (-72, 72)], LEAF, body, 0.6)
    pod = m.node("pod", (0, 0.1, 0), body)
    m.add(tube([(0, 0.68, -0.01), (0, 0.73, -0.01), (-0.04, 0.755, 0), (-0.06, 0.72, 0)], 0.011),
          STALK, pod)
    shell = fuse(ball((0, 0.39, -0.01), (0.13, 0.29, 0.095)),
                 capsule((0, 0.6, -0.01), (0, 0.69, -0.01), 0.05, 0.014), melt=0.04)
    m.add(shell - ball((0, 0.39, 0.07), (0.1, 0.255, 0.11)), "FFFFFF", pod, 1.8, name="skin")
    faces = ("low_", "middle_", "top_")
    for face, y, radius in zip(faces, (0.245, 0.39, 0.535), (0.072, 0.082, 0.072)):
        pea, node = ball((0, y, 0.045), radius), m.node(f"{face}pea", (0, y, 0.045), pod)
        m.add(pea, "A5E84F", node, 1.5, gloss=0.6)
        give_face(m, pea, node, (0.029, y + 0.022), 0.0135, y - 0.018, face)
    spoon = vec((0.2, 0.45, 0))
    sling = m.node("arm_L", (0.03, 0.1, 0), body)
    m.add(tube([(0.02, 0.1, 0), (0.14, 0.16, 0), (0.19, 0.28, 0), (0.18, 0.38, 0)], 0.012), STALK,
          sling)
    m.add(leaf(0.13, -10, (0.18, 0.37, 0), 0.7), LEAF, sling, 0.6)
    curl = [(-0.02, 0.1, 0), (-0.13, 0.16, 0), (-0.2, 0.27, 0), (-0.19, 0.35, 0), (-0.15, 0.33, 0),
            (-0.165, 0.29, 0)]
    m.add(tube(curl, [0.012, 0.008]), STALK, m.node("arm_R", (-0.03, 0.1, 0), body), 2)
    shots = [m.node(f"shot{index}", spoon) for index in range(4)]
    for shot in shots:
        m.add(ball(spoon, 0.04), "FFFFFF", shot, gloss=0.6, name="skin")

    act = partial(Act, m, faces=faces, hidden=shots)
    idle, _ = everyday_clips(act)
    for index, face in enumerate(faces):
        idle[f"{face}pea"].swing(0, 4, 0.5, index / 3, turn=(0, 22, 8))

    a = act("first", 5.6).laugh(4.2, 5.2)
    a["pod"].hold(0.2, 3.8, turn=(0, 26, 0)).hold(0.2, 0.9, size=(1.15, 1.03, 1.15), over=0.6)
    for shot, time, target in zip(shots, (1, 1.8, 2.6, 3.4),
                                  (BROW, BELLY, BROW, BROW + (0.7, 0.1, 0))):
        a["arm_L"].hold(time - 0.5, time - 0.08, turn=(25, 0, 26), over=0.25)
        a["arm_L"].wobble(time - 0.06, 0.45, turn=(0, 0, -38))
        a["body"].wobble(time - 0.05, 0.5, 3, turn=(0, 0, -9), stretch=0.06)
        a.gape(time, time + 0.25)
        flight = a.toss(shot, time, time + (0.3 if time < 3 else 0.55), spoon, target, 0.07)
        if time < 3:
            flight.hold(time + 0.25, time + 0.85, size=1, over=0.03)
            flight.to(time + 0.3, pos=(0.12, -0.63, 0.2), over=0.55, ease="linear")
            flight.bounce(time + 0.3, time + 0.85, pos=(0, 0.28, 0))

    a = act("second", 6.8).stare(0.2, 1).gape(1.2, 3.7).shut_eyes(4.1, 4.95).laugh(5.7, 6.4)
    a["body"].swing(1.2, 3.8, 1.16, turn=(0, 20, 15)).swing(1.2, 3.8, 2.33, stretch=0.09)
    a["pod"].swing(1.2, 3.8, 1.16, -0.2, turn=(0, 0, -12))
    a.flap(1.2, 3.8, 2.33, 28).raise_arms(5, 6, 22).gape(5, 5.7)
    a["body"].hold(4.1, 4.9, stretch=-0.3, over=0.8, ease="smooth").wobble(5, 1, 5, stretch=0.25)
    for index, face in enumerate(faces):
        a[f"{face}pea"].swing(1.2, 3.8, 2.33, index / 3, pos=(0.022, 0, 0.01))
    for index, shot in enumerate(shots):
        time, side = 5 + index * 0.15, (-0.3, 0.22, -0.16, 0.1)[index]
        a[shot].set(time - 0.1, pos=vec((0, 0.7, 0)) - spoon)
        a.toss(shot, time, time + 0.95, spoon, (side, -0.18, 0.35), 0.85)
    return m


def cactus():
    """A grump with heavy brows, until he is watered and blooms."""
    m = Model("cactus", 6400)
    body = m.node("body")
    trunk = capsule((0, 0.1, 0), (0, 0.39, 0), 0.125, 0.14)
    m.add(trunk, "45BE78", body, 3).blush(wedges(7) & ~ball((0, 0.35, 0.15), 0.13), "2FA468", 0.012)
    give_face(m, trunk, body, (0.052, 0.39), 0.024, 0.305)
    for side, x in (("L", 1), ("R", -1)):
        arm = m.node(f"arm_{side}", (x * 0.1, 0.19, 0), body)
        top = 0.34 + x * 0.03
        m.add(tube([(x * 0.08, 0.19, 0), (x * 0.18, 0.2, 0), (x * 0.205, top, 0)], [0.042, 0.048]),
              "45BE78", arm)
        m.add([capsule((x * 0.205, top + y, 0), (x * (0.205 + dx), top + y + dy, dz), 0.008, 0.002)
               for y, dx, dy, dz in ((0, 0, 0.08, 0), (-0.02, 0.07, 0.02, 0.02),
                                     (-0.08, 0.02, 0, 0.075))],
              "FFF3B8", arm, 0.4)
        at = trunk.front(x * 0.055, 0.445)
        m.add(capsule(at - (0.028, 0, 0), at + (0.028, 0, 0), 0.012), "1D5E42",
              m.node(f"brow_{side}", at, body))
    spines = []
    for y, angles in ((0.09, (-60, -20, 20, 60)), (0.2, (-40, 0, 40)), (0.33, (-75, 75)),
                      (0.45, (-85, 85, 180)), (0.5, (-55, 55))):
        for angle in np.radians(angles):
            root = trunk.hit((0, y, 0), (np.sin(angle), 0, np.cos(angle)))
            spines.append(capsule(root, root + trunk.normal(root) * 0.04, 0.008, 0.002))
    m.add(spines, "FFF3B8", body, 0.4)
    crown = vec((0, 0.525, 0.02))
    blossom = m.node("blossom", crown, body)
    m.add(ball(crown, (0.025, 0.012, 0.025)), "2FA468", blossom)
    for colour, size, lift in (("FF5FA2", 1, 22), ("FFB3D4", 0.68, 48)):
        petal = ball((0, 0, 0.07 * size), vec((0.036, 0.012, 0.065)) * size).turned((-lift, 0, 0),
                                                                                    0)
        m.add([p.turned((0, lift, 0), 0).turned((32, 0, 0), 0).moved(crown + (0, 0.02, 0))
               for p in around(petal, 7)], colour, blossom, name="petal")
    m.add(ball(crown + (0, 0.045, 0.015), 0.027), "FFD93B", blossom, name="petal")
    start = vec((0.12, 0.35, 0.05))
    volley = m.node("volley", start)
    m.add([capsule(start + (x, y, 0), start + (x + 0.09, y, 0), 0.011, 0.002)
           for x, y in ((0, 0), (-0.06, 0.07), (-0.04, -0.07),
                        (0.03, 0.12))], "E8A21C", volley, 0.5)

    def brows(a, start, end, degrees):
        a["brow_L"].hold(start, end, turn=(0, 0, degrees))
        a["brow_R"].hold(start, end, turn=(0, 0, -degrees))

    act = partial(Act, m, hidden=[volley])
    brows(everyday_clips(act)[0], 0, 4, 12)

    a = act("first", 5).raise_arms(1.2, 2.3, -18).flap(1.4, 2.2, 8, 14).shut_eyes(3.5, 4.4)
    brows(a, 0.1, 4.4, 32)
    a["smile"].hold(0.1, 4.4, turn=(0, 0, 180), over=0.1, ease="smooth")
    a.gape(1.4, 2.2, 1.2)
    a["body"].hold(0.2, 1.35, size=(1.22, 0.94, 1.22), turn=(0, 28, 6), over=1, ease="smooth")
    a["body"].swing(0.3, 1.4, 11, turn=(0, 0, 1.5)).swing(1.4, 2.2, 6.5, turn=(0, 30, 5))
    a["body"].hold(2.4, 3.4, turn=(0, 30, -5)).hold(3.5, 4.4, turn=(-9, -42, 4), stretch=0.07)
    a.toss(volley, 1.55, 1.88, start, MOUTH + (-0.12, -0.16, 0.12), 0.02)

    a = act("second", 5.6).shut_eyes(0.2, 1.55).stare(1.6, 2.1).laugh(4.2, 5.1)
    a.raise_arms(1.6, 3, -25)
    brows(a, 0.2, 1.5, 28)
    brows(a, 1.6, 5.2, -18)
    a["body"].hold(0.2, 1.5, stretch=-0.2, over=1.1, ease="smooth")
    a["body"].swing(0.4, 1.5, 12, turn=(0, 0, 2))
    a["body"].wobble(1.55, stretch=0.2).hold(2.7, 4, turn=(-10, 15, -19), over=0.5)
    a["blossom"].set(-1, size=0).to(0.8, size=0.25, over=0.6)
    a["blossom"].to(1.55, size=1, over=0.7, ease="elastic")
    a["blossom"].pulse(1.6, 4.6, size=0.3)
    return m


def clover():
    """A little pilot whose three leaves are his propeller."""
    m = Model("clover", 5200)
    body = m.node("body", (0, 0.02, 0))
    bulb = fuse(ball((0, 0.135, 0), (0.135, 0.125, 0.12)), ball((0, 0.25, 0), 0.04), melt=0.07)
    m.add(bulb, "FFF4D2", body, 1.3).paint(above(0.205), "7AD45A")
    give_face(m, bulb, body, (0.048, 0.158), 0.021, 0.095)
    m.add(ring((0, 0.222, 0), 0.094, 0.011), "A9582C", body)
    for x in (-0.038, 0.038):
        lens = vec((x, 0.24, 0.085))
        m.add(ring(lens, 0.028, 0.009).turned((58, 0, 0)), "FF9A2E", body, gloss=0.8)
        m.add(ball(lens, (0.026, 0.01, 0.026)).turned((58, 0, 0)), "9FE4FF", body, gloss=0.9)
    for side, x in (("L", 1), ("R", -1)):
        at = (x * 0.12, 0.1, 0.02)
        m.add(leaf(0.1, -x * 65, at), LEAF, m.node(f"arm_{side}", at, body), 0.7)
    m.add([tube([(x, 0.04, 0), (x * 1.3, -0.02, 0.01), (x, -0.07, 0), (x * 1.5, -0.11, 0.01)],
                [0.016, 0.007]) for x in (-0.04, 0.04)], "E8C58E",
          m.node("roots", (0, 0.03, 0), body))
    m.add(capsule((0, 0.26, 0), (0, 0.52, -0.02), 0.019, 0.015), STALK, body)
    hub = vec((0, 0.52, 0))
    rotor = m.node("rotor", hub, m.node("neck", hub - (0, 0, 0.02), body))
    blade = extrude(heart_outline(0.105), 0.024, (0, 0.105, 0))
    mark = extrude(heart_outline(0.05), 0.2, (0, 0.085, 0), 0.004)
    m.add([b.moved(hub) for b in around(blade, 3, Z)], "36B94E", rotor, 1.2).paint(
        [b.moved(hub) for b in around(mark, 3, Z)], "A5EB86")
    m.add(ball(hub + (0, 0, 0.012), 0.026), "FFD23E", rotor)

    act = partial(Act, m)
    idle, wet = everyday_clips(act)
    idle["rotor"].swing(0, 4, 0.5, 0.2, turn=(0, 0, 14))
    wet["rotor"].spin(0.3, 2.6, (0, 0, 360), "smooth")

    a = act("first", 6.2).gape(0.9, 3.6, 0.6).shut_eyes(1.4, 3.4).laugh(5, 5.8).stare(3.9, 4.8)
    a["neck"].hold(0.2, 3.7, turn=(0, 32, 0))
    a["rotor"].spin(0.6, 4.1, (0, 0, 3600), "smooth")
    a["body"].hold(0.3, 3.6, turn=(0, 20, 0)).hold(1.1, 3.5, turn=(0, 20, 13), over=0.7)
    a["body"].swing(1, 3.6, 10, turn=(0, 0, 1.5)).swing(3.8, 5, 1.6, turn=(0, 0, 11))
    a["body"].swing(3.8, 5, 1.6, 0.25, turn=(10, 0, 0))

    a = act("second", 9.2).shut_eyes(2.2, 3.15).gape(3.2, 9, 1.2).flap(3.3, 9, 3, 30)
    a["neck"].to(0.3, turn=(-68, 0, 0), over=0.6)
    a["rotor"].spin(0.6, 3.2, (0, 0, 1800), "in").spin(3.2, 9.2, (0, 0, 7920))
    a["body"].hold(2.2, 3.1, stretch=0.28, over=0.9, ease="smooth")
    a["body"].swing(2, 3.2, 11, turn=(0, 0, 2))
    a["body"].to(3.2, pos=(0, 0.3, 0), over=0.5).wobble(3.2, stretch=-0.2)
    for time, over, place, bank in ((4, 1.3, (0.12, 0.5, 0), -14),
                                    (5.2, 1.2, (-0.05, 0.42, 0.15), 12),
                                    (6.4, 2, (0.75, 1.6, -0.6), -20)):
        a["body"].to(time, pos=place, turn=(0, 0, bank), over=over, ease="smooth")
    a["body"].to(7.9, size=0, over=0.5, ease="in")
    a["roots"].swing(3.2, 9, 2.5, turn=(0, 0, 22))
    return m


def firework_flower():
    """A star of a flower, whose two buds are rockets."""
    m = Model("firework_flower", 5400, unwrap="front")
    body = m.node("body")
    m.add(tube([(0, -0.02, 0), (-0.015, 0.2, 0), (0, 0.47, -0.03)], [0.026, 0.018]), STALK, body)
    leaf_arms(m, body, (0, 0.03, 0.02), 0.17, 68)
    middle = vec((0, 0.52, 0))
    head = m.node("head", middle - (0, 0.06, 0.02), body)
    petals = m.node("petals", middle, head)
    m.add(extrude(star_outline(0.185, inner=0.56), 0.04, middle, 0.02), "FFFFFF", petals, 1.5,
          name="skin")
    m.add([ball((0, -0.125, -0.025), (0.04, 0.07, 0.012))
           .turned((0, 0, 72 * index), 0).moved(middle) for index in range(5)],
          "FFFFFF", petals, name="skin")
    disc = ball(middle + (0, 0, 0.015), (0.095, 0.09, 0.05))
    m.add(disc, "FFEFA8", head, 1.5)
    give_face(m, disc, head, (0.037, 0.54), 0.017, 0.487)
    pads = {"rocket_L": vec((0.17, 0.24, 0.04)), "rocket_R": vec((-0.17, 0.21, 0.04))}
    for (name, pad), colour in zip(pads.items(), ("FF5A5A", "3DA9FF")):
        m.add(tube([(0, 0.1, 0), pad * (0.7, 0.65, 0.6), pad], 0.011), STALK, body)
        rocket = m.node(name, pad, body)
        m.add(cylinder(pad, 0.03, 0.085), "FFFFFF", rocket).paint(stripes(0.022, (0.5, 1, 0)),
                                                                  colour)
        m.add(cylinder(pad + (0, 0.08, 0), 0.044, 0.065, 0.004), "FFC933", rocket)

    act = partial(Act, m)
    idle, wet = everyday_clips(act)
    idle["petals"].swing(0, 4, 0.5, 0.2, turn=(0, 0, 8), size=0.03)
    wet["petals"].swing(0.3, 2.5, 3, size=0.1)

    a = act("first", 5.2).shut_eyes(0.1, 0.75).gape(0.8, 1.5, 0.7).stare(3.2, 3.9).laugh(4.1, 4.8)
    a["petals"].hold(0.1, 0.72, size=0.7, over=0.15).wobble(0.8, 1, size=0.35)
    a["petals"].spin(0.75, 1.9, (0, 0, 360), "out")
    a["head"].hold(0.5, 2.6, turn=(0, 40, 0)).swing(0.1, 0.8, 8, turn=(0, 0, 12))
    a["body"].hold(0.75, 2.4, turn=(-6, 0, -12)).hold(3.2, 3.6, turn=(0, 0, 22), over=0.15)
    a["body"].wobble(3.7, 0.9, 3, turn=(0, 0, -10))

    a = act("second", 7).gape(1, 4.4).raise_arms(1, 4.4, 30).laugh(4.6, 5.6).flap(4.6, 5.6, 4, 20)
    a["head"].hold(0.4, 4.3, turn=(-22, 10, 0))
    a["petals"].spin(1, 4.6, (0, 0, 1440), "smooth")
    a["body"].hold(5.7, 6.4, turn=(24, 0, 0))
    for name, time in (("rocket_L", 0.35), ("rocket_R", 2.55), ("rocket_L", 2.95)):
        rocket = a[name].swing(time - 0.35, time, 14, turn=(0, 0, 9))
        rocket.to(time, pos=vec((0.2, 1.02, 0)) - pads[name], over=0.62, ease="in")
        rocket.set(time + 0.64, size=0).set(time + 0.8, pos=0).to(time + 1.2, size=1)
        a["body"].wobble(time, stretch=-0.12)
    return m


def corn():
    """A jolly cob in a coat of husks, who pops when he gets excited."""
    m = Model("corn", 8200)
    body = m.node("body")
    cob = capsule((0, 0.14, 0), (0, 0.5, 0), 0.118, 0.098)
    m.add(cob, "FFCB2E", body, 2)
    kernels = []
    for y in np.arange(0.16, 0.6, 0.052):
        for angle in np.radians(np.arange(-104, 105, 26) if y < 0.54 else (-90, -30, 30, 90)):
            if not (0.3 < y < 0.5 and abs(angle) < 1.1):
                at = cob.hit((0, y, 0), (np.sin(angle), 0, np.cos(angle)))
                kernels.append(ball(at - cob.normal(at) * 0.012, 0.029))
    m.add(kernels, "FFDC45", body, 0.5, gloss=0.7)
    give_face(m, cob, body, (0.043, 0.43), 0.022, 0.35)
    m.add([tube([(0, 0.58, 0), (x * 0.4, 0.66, 0), (x, y, 0.01)], [0.016, 0.007])
           for x, y in ((-0.08, 0.66), (-0.03, 0.71), (0.04, 0.7), (0.085, 0.65))], "E88A2E",
          m.node("silk", (0, 0.58, 0), body))
    m.add([leaf(0.24, tilt, (x, -0.01, 0.125), 0.5).turned((14, 0, 0), (x, 0, 0.125))
           for x, tilt in ((0.03, -20), (-0.03, 20))], "74D257", body)
    for side, x in (("L", 1), ("R", -1)):
        at = (x * 0.07, 0.03, 0.03)
        m.add(leaf(0.36, -x * 24, at, 0.34), LEAF, m.node(f"arm_{side}", at, body))

    popped = m.node("popped", 0, m.node("popcorn"))
    puff = m.node("puff", (0, 0.42, 0), popped)
    places = [(0.15 * np.cos(a), 0.42 + 0.18 * np.sin(a),
               0.05) for a in np.radians(range(0, 360, 40))]
    places += [(0.07, 0.68, 0), (-0.07, 0.68, 0), (0.08, 0.17, 0.11), (-0.08, 0.17, 0.11)]
    for index, at in enumerate(places):
        m.add(popped_kernel(at, 0.062), ("FFFBEA", "FFF0C2")[index % 2], puff, 0.45, name="popcorn")
    top = vec((0.03, 0.62, 0.03))
    snacks = [m.node(f"snack{index}", top, "popcorn") for index in range(3)]
    for snack in snacks:
        m.add(popped_kernel(top, 0.04), "FFFBEA", snack, 0.7, name="popcorn")

    act = partial(Act, m, hidden=[puff, *snacks])
    idle, _ = everyday_clips(act)
    idle["silk"].swing(0, 4, 0.5, -0.2, turn=(0, 0, 14))

    a = act("first", 12).shut_eyes(1.2, 2.95).stare(3, 6.2).flap(0.6, 2.9, 6, 12)
    a.raise_arms(3, 6, -28)
    a.flap(6.6, 7.6, 5, 30).shut_eyes(8.3, 9).stare(9.05, 9.7).laugh(10, 11.5)
    for node in (body, popped):
        a[node].swing(0.4, 3, 11, turn=(0, 0, 2.5)).wobble(3, 1, stretch=0.25)
        a[node].wobble(9, stretch=-0.2)
        a[node].hold(0.8, 2.85, size=(1.25, 0.85, 1.25), over=0.35, ease="smooth")
        a[node].hold(4.2, 4.8, turn=(8, -30, 8)).hold(4.9, 5.6, turn=(8, 30, -8))
        a[node].swing(6.6, 7.6, 4.5, turn=(0, 26, 4)).hold(8.2, 8.9, stretch=0.16)
    a[puff].to(2.95, size=1, over=0.25).swing(3.2, 8.5, 1.5, size=0.03)
    a[puff].to(8.6, size=0, over=0.45, ease="anticipate")
    for snack, time in zip(snacks, (5.2, 5.7)):
        a.toss(snack, time, time + 0.58, top, MOUTH, 0.2)

    a = act("second", 7.6).laugh(6.3, 7.2).flap(0.3, 1, 4, 18)
    a["body"].hold(0.5, 5.7, turn=(0, 24, 0))
    for snack, time in zip(snacks, (1.5, 3, 4.5)):
        a["body"].pulse(time - 0.6, time, stretch=-0.22, turn=(0, 0, 9))
        a["body"].wobble(time - 0.03, stretch=0.2, turn=(0, 0, -12))
        a["arm_L"].wobble(time - 0.05, turn=(0, 0, -35))
        a.shut_eyes(time - 0.5, time - 0.05).gape(time, time + 0.6)
        a.toss(snack, time, time + 0.6, top, MOUTH, 0.42).spin(time, time + 0.6, (0, 0, -360))
    return m


def skin(path, top, bottom, speckles):
    """A colour that fades down the plant, with freckles."""
    picture = ImageOps.colorize(Image.linear_gradient("L"), f"#{top}", f"#{bottom}")
    pen, luck = ImageDraw.Draw(picture), np.random.default_rng(4)
    for x, y in luck.uniform(0, 256, (70, 2)):
        pen.ellipse((x - 4, y - 4, x + 4, y + 4), f"#{speckles}")
    picture.resize((128, 128), Image.LANCZOS).save(path)


SKINS = {
    "pea": [("B478F0", "7E4FD6", "D9B8FF"), ("5ED152", "2FA845", "8FE66E"),
            ("FFD84A", "9AD63C", "FF8F6B")],
    "firework": [("5CC8FF", "5B7BFF", "DFF6FF"), ("FF7AC0", "F0449A", "FFE0F0"),
                 ("FFAE3D", "FF6242", "FFF0B8")],
}


def bake(job):
    for flower in (snapdragon, pea_pod, cactus, clover, firework_flower, corn):
        flower().save(job.out(f"plant/flowers/{flower.__name__}.glb"))
    for plant, skins in SKINS.items():
        for index, colours in enumerate(skins):
            skin(job.out(f"plant/flowers/{plant}_skin{index}.png"), *colours)
