"""The pot, the seeds, both cans, the gopher and the smaller things of the flower house."""

import numpy as np
from PIL import Image, ImageDraw

from lib import gltf, mesh
from lib.model import INK, Model
from lib.shapes import (above, around, ball, below, capsule, cylinder, extrude, fuse, heart_outline,
                        lathe, pair, ring, tube)
from lib.space import rgb, vec
from plant.stage import LEAF, STALK, Act, give_eyes, give_face, leaf, leaf_arms, popped_kernel

Z = (0, 0, 1)
# From where the paw closes on the rim of the shield to the middle of the lid.
GRIP_TO_CENTRE = (0.135, 0, -0.03)


def pot():
    """Its origin is the middle of the soil."""
    m = Model("pot", 3000)
    clay = lathe([(0.14, -0.22), (0.185, -0.05), (0.17, -0.05)], rounding=0.02)
    m.add(clay, "F0834A", detail=2, gloss=0.4)
    m.add(lathe([(0.17, -0.06), (0.212, -0.06), (0.215, 0.015), (0.178, 0.015), (0.175, -0.03)],
                rounding=0.018), "FF9A5C", detail=3.5)
    for angle in (-52, 0, 52):
        centre = clay.front(0, -0.14)
        petals = around(ball((0, 0.024, 0), (0.014, 0.018, 0.006)), 5, Z)
        for shapes, colour in ((petals, "FFF6E0"),
                               ([ball((0, 0, 0.003), (0.013, 0.013, 0.008))], "FFCB2E")):
            m.add([s.turned((14, 0, 0), 0).moved(centre).turned((0, angle, 0), 0) for s in shapes],
                  colour, detail=0.6)
    crumbs = [ball((r * np.sin(a), -0.006, r * np.cos(a)), 0.017)
              for a, r in zip(np.arange(9) * 2.4, np.linspace(0.07, 0.155, 9))]
    m.add([ball((0, -0.02, 0), (0.182, 0.028, 0.182)), crumbs], "A8703F", m.node("Soil"), gloss=0.1,
          name="soil")
    return m


def sprout():
    m = Model("sprout", 1700)
    body = m.node("body")
    m.add(capsule((0, -0.02, 0), (0, 0.08, 0), 0.018), STALK, body)
    bud = ball((0, 0.115, 0), (0.066, 0.06, 0.056))
    m.add(bud, "B4EC6A", body, 1.5)
    give_face(m, bud, body, (0.026, 0.13), 0.012, 0.098)
    leaf_arms(m, body, (0, 0.165, 0), 0.125, 52)
    grow = Act(m, "grow", 1.2).shut_eyes(0, 0.55).gape(0.55, 1).flap(0.55, 1.2, 4, 18)
    grow["body"].set(-1, size=0).to(0.1, size=(0.5, 0.7, 0.5), over=0.4, ease="smooth")
    grow["body"].to(0.5, size=1, over=0.6, ease="elastic")
    thirst = Act(m, "thirsty", 4, loop=True).gape(1.6, 3, 0.9).raise_arms(1.4, 3.1, -42)
    thirst["body"].swing(0, 4, 0.5, turn=(0, 0, 7)).swing(1.6, 3.1, 3, stretch=0.05)
    return m


def seed():
    """Half its size in the game. Its shell takes the picture of its kind."""
    m = Model("seed", 1100, unwrap="front", shade=0)
    shell = fuse(ball((0, -0.008, 0), (0.041, 0.042, 0.034)),
                 capsule((0, 0.01, 0), (0, 0.046, 0), 0.024, 0.006), melt=0.02)
    m.add(shell, "FFFFFF", m.node("Shell"), gloss=0.7)
    m.eyes(shell, (0.015, 0.003), 0.0072, white=True)
    m.smile(shell, (0, -0.013), 0.018)
    m.add(leaf(0.026, 35, (0, 0.048, 0), 0.6), LEAF, detail=0.6)
    return m


# By kind of flower: the shell, its marks, and what they look like.
SEEDS = [("36CDB8", "FF8A3D", "zigzag"), ("8FDE4A", "3DAE4A", "dots"), ("B98AF5", "FFF3B8", "bars"),
         ("FFF0C8", "45C258", "dots"), ("FF6FB0", "FFF3A8", "zigzag"), ("FFD23E", "FF9426", "bars")]


def seed_picture(shell, marks, pattern):
    picture = Image.new("RGB", (256, 256), f"#{shell}")
    pen = ImageDraw.Draw(picture)
    for y in (62, 218):
        if pattern == "zigzag":
            pen.line([(x, y + (-11, 11)[x // 22 % 2]) for x in range(0, 280, 22)], f"#{marks}", 15)
        for x in range(20, 256, 36):
            if pattern == "dots":
                pen.ellipse((x - 13, y - 13, x + 13, y + 13), f"#{marks}")
            elif pattern == "bars":
                pen.rounded_rectangle((x - 8, y - 26, x + 8, y + 26), 8, f"#{marks}")
    return picture.resize((128, 128), Image.LANCZOS)


def elephant_can():
    """The older can. It stands on its origin and pours along +Z."""
    m = Model("elephant_can", 3400)
    body = m.node("body")
    belly = lathe([(0.105, 0), (0.13, 0.09), (0.112, 0.185), (0.075, 0.215), (0.062, 0.2),
                   (0, 0.19)],
                  smooth=True)
    m.add(belly, "4FB8F0", body, 2, gloss=0.7).paint(below(0.03), "2F93DA")
    m.add(ring((0, 0.213, -0.005), 0.07, 0.012), "FFD23E", body)
    m.add(ball((0, 0.203, -0.005), (0.064, 0.006, 0.064)), "B8F0FF", body, gloss=0.9)
    m.add(ring((0, 0.135, -0.135), 0.066, 0.015).turned((0, 0, 90)), "FFD23E", body)
    trunk = m.node("trunk", (0, 0.085, 0.11), body)
    m.add(tube([(0, 0.09, 0.1), (0, 0.08, 0.17), (0, 0.115, 0.225), (0, 0.175, 0.25)],
               [0.037, 0.021]),
          "4FB8F0", trunk, 1.5, gloss=0.7)
    tip = vec((0, 0.175, 0.25))
    holes = [ball((0, 0.04, 0), 0.006), *around(ball((0.026, 0.04, 0), 0.006), 6)]
    for shapes, colour in (([cylinder(0, 0.02, 0.042, 0.05)], "FFD23E"), (holes, "B9770E")):
        m.add([s.turned((38, 0, 0), 0).moved(tip) for s in shapes], colour, trunk, 0.8)
    m.node("Spout", tip + (0, 0.035, 0.03), trunk)
    for side, x in (("L", 1), ("R", -1)):
        ear = ball((x * 0.155, 0.135, 0.025), (0.058, 0.07, 0.016)).turned((0, x * 25, 0))
        m.add(ear, "4FB8F0", m.node(f"arm_{side}", (x * 0.11, 0.14, 0.04), body), gloss=0.7).paint(
            ball((x * 0.165, 0.132, 0.045), (0.036, 0.048, 0.04)), "FFB3C8")
    give_eyes(m, belly, body, (0.052, 0.152), 0.018)
    m.node("smile"), m.node("mouth")  # The trunk hides them.

    idle = Act(m, "idle", 3, loop=True).flap(0, 3, 0.7, 7)
    idle["body"].swing(0, 3, 0.7, stretch=0.025)
    shake = Act(m, "shake", 2.4).flap(0.9, 2.2, 4, 22)
    shake["body"].bounce(1, 2.1, 3, pos=(0, 0.05, 0)).swing(1, 2.1, 2.7, turn=(0, 0, 10))
    click = Act(m, "Click", 0.6).shut_eyes(0, 0.25)
    click["body"].wobble(0, 0.6, stretch=-0.25)
    water = Act(m, "water", 2.8).flap(0.4, 2.4, 3, 18).shut_eyes(0.9, 1.7)
    water["body"].hold(0, 2.3, turn=(14, 0, 0)).swing(0.5, 2.4, 1.5, turn=(0, 7, 0))
    water["trunk"].hold(0.1, 2.3, turn=(22, 0, 0))
    return m


ROSE = vec((-0.225, 0.06, 0))


def _on_rose(shape):
    """From standing on the origin to the end of the daisy can's spout."""
    return shape.turned((0, 0, 62), 0).turned((0, 28, 0), 0).moved(ROSE)


def daisy_can():
    """The newer can, about its middle. It pours along -X, through the petals of `daisy_rose`."""
    m = Model("daisy_can", 2200)
    tin = lathe([(0.105, -0.09), (0.09, 0.085), (0.075, 0.085), (0.075, 0.06)], rounding=0.02)
    m.add(tin, "FF6F91", detail=2, gloss=0.7).paint(below(-0.062), "FFF3E0")
    m.add(ring((0, 0.085, 0), 0.084, 0.012), "FFF3E0")
    m.add(ball((0, 0.068, 0), (0.076, 0.006, 0.076)), "8FE0FF", gloss=0.9)
    m.add(tube([(0.085, 0.055, 0), (0.15, 0.06, 0), (0.16, -0.01, 0), (0.1, -0.05, 0)], 0.014),
          "FFF3E0")
    m.add(capsule((-0.08, -0.045, 0), ROSE, 0.027, 0.017), "FF6F91", gloss=0.7)
    m.add(_on_rose(ball((0, 0.012, 0), (0.036, 0.02, 0.036))), "FF8A3D")
    m.eyes(tin, (0.036, 0.025), 0.016, white=True)
    m.smile(tin, (0, -0.018), 0.044)
    return m


def daisy_rose():
    """The petals round the spout: a bud, which the blend shape "open" makes a daisy."""
    petal = ball((0, 0, 0.04), (0.019, 0.007, 0.036))

    def petals(lift):
        whorl = around(petal.turned((-lift, 0, 0), 0).moved((0, 0.004, 0.026)), 9)
        return mesh.join([_on_rose(shape).mesh(70) for shape in whorl]).coloured(rgb("FFD93B"))

    bud, daisy = petals(78), petals(5)
    writer = gltf.Writer()
    writer.node("Rose")
    writer.mesh("Rose", [(bud, gltf.Material())],
                {"open": (daisy.points - bud.points, daisy.normals - bud.normals)})
    return writer.bytes()


def gopher():
    """A plump gardener in a straw hat. "play1" and "play2" are his tricks in the empty pot."""
    m = Model("gopher", 4200)
    body = m.node("body", 0, m.node("roll", (0, 0.15, 0)))
    fur = fuse(ball((0, 0.105, 0), (0.105, 0.105, 0.092)),
               ball((0, 0.225, 0.005), (0.085, 0.078, 0.078)),
               pair(ball((0.048, 0.198, 0.04), 0.046)), melt=0.03)
    m.add(fur, "9C93B8", body, 1.5).paint([ball((0, 0.09, 0.08), (0.066, 0.068, 0.06)),
                                           ball((0, 0.19, 0.08), (0.075, 0.034, 0.05))], "F7ECE4")
    give_face(m, fur, body, (0.035, 0.252), 0.0135, 0.19)
    m.add(ball(fur.front(0, 0.222), (0.02, 0.015, 0.016)), "FF7F9E", body, gloss=0.8)
    m.add([ball(fur.front(x, 0.176), (0.009, 0.015, 0.005)) for x in (-0.009, 0.009)], "FFFFFF",
          body)
    m.add(pair(ball((0.082, 0.265, 0), (0.022, 0.022, 0.011))), "FFB3C0", body)
    m.add(pair(ball((0.055, 0.012, 0.06), (0.032, 0.015, 0.042))), "FFB3C0", body)
    hat = m.node("hat", (0, 0.29, 0), body)
    straw = lathe([(0.105, 0.287), (0.105, 0.298), (0.055, 0.302), (0.048, 0.35)], rounding=0.014)
    m.add(straw.turned((-16, 0, -8), (0, 0.29, 0)), "FFD873", hat).paint(
        (above(0.304) & below(0.322)).turned((-16, 0, -8), (0, 0.29, 0)), "FF5A5A")
    for side, x in (("L", 1), ("R", -1)):
        arm = m.node(f"arm_{side}", (x * 0.08, 0.15, 0.02), body)
        m.add(capsule((x * 0.08, 0.15, 0.02), (x * 0.14, 0.135, 0.05), 0.024, 0.02), "9C93B8", arm)
        m.add(ball((x * 0.152, 0.135, 0.055), (0.027, 0.018, 0.024)), "FFB3C0", arm)
    m.node("Paw", (-0.175, 0.225, 0.07), "roll")

    a = Act(m, "idle", 3, loop=True).gape(1.5, 2.3)
    a["roll"].bounce(1.5, 2.3, 2, pos=(0, 0.035, 0)).swing(0, 3, 0.7, turn=(0, 0, 4))
    a["arm_L"].hold(1.3, 2.4, turn=(0, 0, 60)).swing(1.4, 2.5, 4, turn=(0, 0, 20))
    a = Act(m, "rollIn", 0.5).shut_eyes(-1, 0.45).raise_arms(-1, 0.4, -55)
    a["roll"].spin(0, 0.5, (0, 0, 720), "out")
    a = Act(m, "jumpIn", 1).gape(0.1, 0.8, 1.2).raise_arms(0.05, 0.55, 55)
    a["roll"].bounce(0.05, 0.5, pos=(0, 0.13, 0))
    a["hat"].bounce(0.1, 0.62, pos=(0, 0.07, 0))
    a["body"].wobble(0.5, 0.5, stretch=-0.2)
    a = Act(m, "jumpOut", 1.6).gape(0, 1.5).raise_arms(0, 0.5, 55).flap(0, 0.6, 5, 20)
    a["roll"].bounce(0.4, 1.6, 3, pos=(0, 0.1, 0)).to(0.4, turn=(0, 65, 0))

    def trick(name):
        a = Act(m, name, 3.5)
        a["roll"].set(-1, size=0).hold(0, 3, size=1, over=0.3)
        return a

    a = trick("play1").flap(0, 1, 4, 40).laugh(1.9, 2.8)
    a["body"].hold(0.1, 0.9, turn=(30, 0, 0)).wobble(1.2, turn=(-20, 0, 0))
    trick("play2").raise_arms(0.3, 1.6, 40).gape(0.4, 1.7)["body"].spin(0.4, 1.6, (0, 1080, 0),
                                                                        "smooth")
    return m


def butterfly():
    m = Model("butterfly", 1300)
    body = m.node("body")
    head = ball((0, 0.04, 0.005), 0.02)
    m.add([head, capsule((0, 0.02, 0), (0, -0.04, 0), 0.013, 0.008)], "6B4FB8", body)
    m.add(pair(tube([(0.005, 0.055, 0), (0.012, 0.078, 0), (0.026, 0.085, 0)], 0.003)), INK, body)
    m.eyes(head, (0.009, 0.044), 0.0045, body, white=True)
    flutter = m.clip("flutter", 2, loop=True)
    for side, x in (("L", 1), ("R", -1)):
        wing = m.node(f"wing_{side}", 0, body)
        for at, radius, colour in (((x * 0.052, 0.028, 0), 0.046, "3DB5FF"),
                                   ((x * 0.038, -0.03, 0), 0.032, "FF8A3D")):
            m.add(ball(at, (radius, radius * 0.9, 0.006)), colour, wing).paint(
                ball(vec(at) * 1.15, radius * 0.42), "FFF6C8")
        flutter[wing].set(-1, turn=(0, -x * 25, 0)).swing(0, 2, 4.5, turn=(0, x * 38, 0))
    flutter[body].swing(0, 2, 1, pos=(0, 0.02, 0)).swing(0, 2, 0.5, pos=(0.04, 0, 0),
                                                         turn=(0, 0, 16))
    return m


def shield():
    """The lid of a bucket, held out towards the pot by its rim. It catches all of the spines but
    one. Held at its origin, where the paw closes on the rim, and it swings about that grip."""
    m = Model("shield", 1100)
    lid = m.node("lid")
    centre = vec(GRIP_TO_CENTRE)
    m.add(ball(centre, (0.15, 0.15, 0.028)), "FFD23E", lid, 2, gloss=0.8)
    m.add(ring(centre, 0.148, 0.014).turned((90, 0, 0)), "FFF3E0", lid)
    m.add(extrude(heart_outline(0.06), 0.02, centre + (0, 0, 0.026)), "FF8FB1", lid)
    stuck = m.node("stuck", 0, lid)
    m.add([capsule(centre + (x, y, 0.015), centre + (x * 1.3 - 0.03, y * 1.3, 0.11), 0.003, 0.01)
           for x, y in ((0.07, 0.06), (-0.08, 0.04), (0.01, -0.09))], "E8A21C", stuck)
    m.clip("hidden", 0.1)[lid].set(-1, size=0)
    clip = m.clip("Cactus1", 5)
    clip[lid].set(-1, size=0).hold(1.05, 4.1, size=1, over=0.3).wobble(1.87, turn=(0, 10, 8))
    clip[stuck].set(-1, size=0).set(1.87, size=1)
    return m


def spine():
    m = Model("spine", 120)
    m.add(capsule((0, 0, 0), (-0.11, 0.07, 0.07), 0.004, 0.016), "E8A21C")
    return m


def bouquet():
    """Held at its origin."""
    m = Model("bouquet", 2200)
    petal = ball((0, 0.036, 0), (0.023, 0.028, 0.01))
    for at, colour in (((0, 0.22, 0), "FF6F91"), ((0.075, 0.15, 0.02), "FFFFFF"),
                       ((-0.065, 0.14, 0.03), "B968F0")):
        m.add(capsule((0, -0.05, 0), vec(at) - (0, 0, 0.01), 0.007), STALK, detail=0.4)
        m.add([p.moved(at) for p in around(petal, 6, Z)], colour)
        m.add(ball(vec(at) + (0, 0, 0.008), (0.02, 0.02, 0.013)), "FFC21F")
    m.add(extrude(heart_outline(0.03), 0.02, (0, 0.045, 0.02)), "FF5A5A")
    return m


def popcorn():
    """A particle, 1 across."""
    m = Model("popcorn", 180, shade=0)
    m.add(popped_kernel(0, 0.5), "FFFBEA")
    return m


def bake(job):
    for prop in (pot, sprout, seed, elephant_can, daisy_can, gopher, butterfly, shield, spine,
                 bouquet, popcorn):
        prop().save(job.out(f"plant/props/{prop.__name__}.glb"))
    job.out("plant/props/daisy_rose.glb").write_bytes(daisy_rose())
    for kind, look in enumerate(SEEDS):
        seed_picture(*look).save(job.out(f"plant/props/seed{kind}.png"))
