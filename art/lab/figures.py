"""What Pello turns into, and the flowers that he grows. Each animal keeps his tuft."""

from lab.layout import GOLD, GREEN, ORANGE, PINK, WHITE, YELLOW, CREAM
from lib.model import INK, Model
from lib.shapes import (above, around, ball, below, capsule, cylinder, extrude, fuse, leaf_outline,
                        pair, tube)

ACT = 2.2  # Three of these must be over before the next potion can be ready.
TONGUE, MOUTH, CHEEK = "FF7C8E", "7A2430", "FF9C94"
SIDES = (("L", 1), ("R", -1))


def tuft(m, top, colour, node):
    m.add([capsule((x * 0.3, top - 0.03, 0.02), (x, top + y, 0.03), 0.028, 0.012)
           for x, y in ((0.06, 0.05), (0, 0.08), (-0.06, 0.055))], colour, node)


def act(m):
    """The clip of an animal, which pops out of the cloud and shrinks into the next."""
    clip = m.clip("play", ACT)
    clip[m.name].set(0, size=0.5).to(0.05, size=1, over=0.3)
    clip[m.name].to(ACT * 0.82, size=0.6, over=0.2, ease="in")
    return clip


def monkey():
    fur, skin = "7C4A32", "FFD0A0"
    m = Model("monkey", triangles=6000)
    trunk = fuse(ball((0, 0.29, 0), (0.16, 0.2, 0.14)),
                 pair(tube([(0.08, 0.18, 0), (0.18, 0.13, 0.05), (0.14, 0.04, 0)], 0.05)),
                 melt=0.04)
    m.add(trunk, fur).paint(ball((0, 0.28, 0.12), (0.105, 0.13, 0.1)), skin)
    m.add(pair(ball((0.16, 0.03, 0.05), (0.07, 0.035, 0.09))), skin)
    curl = [(0, 0.17, -0.1), (-0.2, 0.12, -0.16), (-0.36, 0.22, -0.14), (-0.38, 0.38, -0.12),
            (-0.28, 0.42, -0.12), (-0.26, 0.33, -0.12), (-0.31, 0.31, -0.12)]
    m.add(tube(curl, 0.024), fur, m.node("tail", curl[0]))

    head = m.node("head", (0, 0.48, 0))
    skull = ball((0, 0.68, 0), (0.245, 0.225, 0.21))
    muzzle = ball((0, 0.585, 0.13), (0.17, 0.11, 0.12))
    m.add(skull, fur, head, 2).paint(pair(ball((0.078, 0.71, 0.17), (0.105, 0.125, 0.14))), skin)
    grin = ball((0, 0.585, 0.23), (0.105, 0.07, 0.1)) & below(0.585)
    m.add(muzzle, skin, head, 3).paint(grin,
                                       MOUTH).paint(grin & ball((0, 0.515, 0.22),
                                               (0.06, 0.035, 0.1)), TONGUE)
    m.add(pair(ball(muzzle.front(0.022, 0.64), 0.011)), fur, head)
    m.add(pair(ball((0.3, 0.69, 0), (0.105, 0.11, 0.04))), fur, head,
          1.5).paint(pair(ball((0.305, 0.69, 0.04), (0.07, 0.075, 0.05))), skin)
    m.eyes(skull, (0.078, 0.73), 0.032, head, white=True)
    tuft(m, 0.9, fur, head)

    for side, x in SIDES:
        arm = m.node(f"arm_{side}", (x * 0.12, 0.41, 0.02))
        m.add(tube([(x * 0.12, 0.41, 0.02), (x * 0.27, 0.37, 0.09), (x * 0.35, 0.44, 0.16)], 0.038),
              fur, arm)
        m.add(ball((x * 0.36, 0.46, 0.17), 0.055), skin, arm)
    banana = tube([(0.31, 0.37, 0.22), (0.38, 0.44, 0.22), (0.39, 0.56, 0.22), (0.34, 0.67, 0.22)],
                  [0.016, 0.04, 0.042, 0.014])
    m.add(banana, YELLOW, "arm_L", 2).paint(above(0.66), fur)

    clip = act(m)
    clip["monkey"].bounce(0.2, 0.86, 3, pos=(0, 0.07, 0), stretch=0.08)
    clip["monkey"].swing(0.2, 0.86, 2.3, turn=(0, 0, 9))
    clip["monkey"].bounce(0.95, 1.75, 2, pos=(0, 0.22, 0), stretch=0.14)
    clip["monkey"].wobble(1.3, 0.3, stretch=-0.15)
    clip["head"].swing(0.1, ACT, 2.3, turn=(0, 0, -13))
    clip["tail"].swing(0, ACT, 2, turn=(0, 15, 14))
    for side, x in SIDES:
        clip[f"arm_{side}"].swing(0.1, 0.95, 4.5, turn=(0, 0, 22)).to(0.9, turn=(0, 0, x * 18))
        clip[f"arm_{side}"].swing(0.95, ACT, 5, turn=(0, 0, x * 20))
    return m


def duck():
    m = Model("duck", triangles=5000)
    trunk = fuse(ball((0, 0.3, -0.02), (0.25, 0.22, 0.28)),
                 capsule((0, 0.33, -0.2), (0, 0.52, -0.4), 0.12, 0.025), melt=0.06)
    m.add(trunk, YELLOW).blush(ball((0, 0.27, 0.24), 0.14), "FFF3A0", 0.06)
    head = m.node("head", (0, 0.48, 0.05))
    skull = ball((0, 0.69, 0.06), (0.225, 0.215, 0.21))
    m.add(skull, YELLOW, head, 2).blush(pair(ball((0.17, 0.65, 0.19), 0.04)), CHEEK, 0.025)
    m.add(fuse(ball((0, 0.645, 0.3), (0.125, 0.03, 0.13)),
               ball((0, 0.66, 0.24), (0.07, 0.05, 0.07)), melt=0.04), ORANGE, head, gloss=0.7)
    m.add(ball((0, 0.608, 0.28), (0.1, 0.024, 0.115)), "F57F1E",
          m.node("bill", (0, 0.62, 0.18), head), 2,
          gloss=0.7).paint(ball((0, 0.635, 0.3), (0.06, 0.02, 0.07)), TONGUE)
    m.eyes(skull, (0.092, 0.75), 0.033, head, white=True)
    tuft(m, 0.9, GOLD, head)
    for side, x in SIDES:
        feathers = [capsule((x * 0.21, 0.4, 0.02), (x * reach, y, -0.02), 0.055, 0.034) for reach,
                    y in ((0.42, 0.36), (0.4, 0.29), (0.34, 0.24))]
        m.add(fuse(feathers, melt=0.02), "FFCB1F", m.node(f"wing_{side}", (x * 0.21, 0.4, 0.02)))
        toes = [capsule((x * 0.11, 0.022, 0.03), (x * 0.13 + dx, 0.022, 0.2), 0.022, 0.026)
                for dx in (-0.06, 0, 0.06)]
        m.add(fuse(toes, capsule((x * 0.11, 0.03, 0.03), (x * 0.1, 0.14, 0), 0.024), melt=0.04),
              ORANGE, m.node(f"foot_{side}", (x * 0.1, 0.14, 0)))

    clip = act(m)
    clip["duck"].set(0, turn=(0, 32, 0)).to(0.85, turn=(0, -32, 0), over=0.45, ease="smooth")
    clip["duck"].swing(0, ACT, 2.8, turn=(0, 0, 8)).bounce(0.8, 1.35, pos=(0, 0.26, 0))
    clip["duck"].wobble(1.35, stretch=-0.15)
    for quack in (0.2, 0.55, 1.25, 1.5):
        clip["bill"].pulse(quack - 0.04, quack + 0.24, turn=(36, 0, 0))
        clip["head"].pulse(quack - 0.04, quack + 0.24, turn=(-16, 0, 0), pos=(0, 0.03, 0.04))
    for side, x in SIDES:
        clip[f"wing_{side}"].hold(0.7, 1.4, turn=(0, 0, x * 35), over=0.15)
        clip[f"wing_{side}"].swing(0.75, 1.45, 7, turn=(0, 0, x * 38))
        clip[f"foot_{side}"].swing(0, ACT, 2.8, turn=(-x * 22, 0, 0))
    return m


def squirrel():
    fur = "F0782D"
    m = Model("squirrel", triangles=6000)
    trunk = fuse(ball((0, 0.26, 0), (0.17, 0.23, 0.15)),
                 pair(ball((0.13, 0.13, 0.01), (0.1, 0.11, 0.12))), melt=0.03)
    m.add(trunk, fur).paint(ball((0, 0.25, 0.13), (0.1, 0.18, 0.1)), CREAM)
    m.add(pair(ball((0.15, 0.028, 0.11), (0.05, 0.03, 0.1))), fur)
    plume = tube([(0, 0.12, -0.12), (-0.18, 0.2, -0.22), (-0.24, 0.5, -0.26), (-0.24, 0.8, -0.26),
                  (-0.35, 0.9, -0.24), (-0.42, 0.78, -0.2)], [0.05, 0.12, 0.16, 0.15, 0.11, 0.07])
    m.add(plume, "DC6220", m.node("tail", (0, 0.12, -0.12)),
          2).blush(ball((-0.42, 0.82, -0.2), 0.13), "FFD9A8", 0.08)

    head = m.node("head", (0, 0.46, 0))
    skull = fuse(ball((0, 0.65, 0.02), (0.19, 0.185, 0.17)),
                 pair(ball((0.115, 0.565, 0.08), 0.105)), ball((0, 0.6, 0.16), (0.07, 0.055, 0.07)),
                 melt=0.04)
    m.add(skull, fur, head, 2).paint(pair(ball((0.08, 0.53, 0.17), (0.14, 0.09, 0.13))), CREAM)
    ear = fuse(capsule((0.12, 0.8, 0), (0.155, 0.93, 0), 0.06, 0.025),
               capsule((0.155, 0.93, 0), (0.18, 1, 0), 0.024, 0.008), melt=0.02)
    m.add(pair(ear), fur, head).paint(pair(ball((0.135, 0.86, 0.05), (0.028, 0.05, 0.04))),
                                      CHEEK).paint(above(0.94), "8C3F1C")
    m.add(ball(skull.front(0, 0.625), (0.028, 0.02, 0.02)), INK, head, 2, gloss=0.8)
    m.add(pair(ball(skull.front(0.016, 0.545), (0.017, 0.03, 0.012))), WHITE, head, 2)
    m.smile(skull, (0, 0.585), 0.11, head, 0.2)
    m.eyes(skull, (0.085, 0.695), 0.032, head, white=True)
    tuft(m, 0.82, fur, head)

    paws = m.node("paws", (0, 0.38, 0))
    m.add(pair(tube([(0.13, 0.38, 0.04), (0.16, 0.31, 0.15), (0.085, 0.33, 0.24)], 0.036)), fur,
          paws)
    m.add(fuse(ball((0, 0.33, 0.25), (0.075, 0.085, 0.075)),
               capsule((0, 0.27, 0.25), (0, 0.235, 0.25), 0.03, 0.006), melt=0.02), "DDA253", paws,
          gloss=0.8)
    m.add([ball((0, 0.385, 0.25), (0.088, 0.045, 0.088)),
           capsule((0, 0.42, 0.25), (0.012, 0.46, 0.25), 0.012)], "7A4A26", paws, 1.5)

    clip = act(m)
    clip["squirrel"].set(0, pos=(0.05, 0, 0)).bounce(0.15, 0.75, 2, pos=(0, 0.12, 0), stretch=0.1)
    clip["squirrel"].bounce(1.45, 1.8, pos=(0, 0.18, 0))
    clip["head"].to(0.2, turn=(0, 28, 8), over=0.1).to(0.5, turn=(0, -28, -8), over=0.1)
    clip["head"].to(0.8, turn=(4, 0, 0), over=0.1)
    clip["head"].swing(0.85, 1.4, 7.5, turn=(6, 0, 0))
    clip["head"].to(1.35, size=(1.2, 1, 1), turn=(-8, 0, 0), over=0.2)
    clip["paws"].hold(0.75, 1.35, turn=(-24, 0, 0), over=0.15)
    clip["tail"].swing(0, ACT, 2.5, turn=(0, 0, 7), stretch=0.06)
    return m


def blossom(m, at, radius, colour, node=None):
    """A smiling bloom that faces +Z."""
    petal = ball((0, radius * 0.66, 0), (radius * 0.27, radius * 0.38, radius * 0.1))
    m.add([p.moved(at) for p in around(petal, 8, (0, 0, 1))], colour, node)
    heart = ball(at, (radius * 0.46, radius * 0.46, radius * 0.24))
    m.add(heart, YELLOW, node, 2)
    m.eyes(heart, [(at[0] + x * radius * 0.17, at[1] + radius * 0.09) for _, x in SIDES],
           radius * 0.065, node)
    m.smile(heart, (at[0], at[1] - radius * 0.1), radius * 0.34, node)


def leaves(m, height, size, node=None):
    leaf = extrude(leaf_outline(size, size * 0.55), 0.012).turned((0, 0, -62),
            0).moved((0, height, 0))
    m.add(pair(leaf), GREEN, node)


def head_flower():
    """Sprouts from the top of his head and bows to be smelled."""
    m = Model("sprout", triangles=2600)
    m.add(tube([(0, -0.04, 0), (0.012, 0.1, 0.01), (0, 0.26, 0.02)], 0.016), "45B84E")
    leaves(m, 0.05, 0.15, m.node("foliage", (0, 0.05, 0)))
    blossom(m, (0, 0.28, 0.04), 0.19, PINK, m.node("bloom", (0, 0.28, 0.04)))
    clip = m.clip("play", 4)
    clip["sprout"].set(0, size=0).to(0.1, size=(0.8, 0.55, 0.8), over=0.55, ease="smooth")
    clip["sprout"].to(0.65, size=1, ease="elastic", over=0.8)
    clip["sprout"].swing(1, 4, 1.2, turn=(0, 0, 11)).hold(2, 2.7, turn=(42, 0, 0))
    clip["sprout"].to(3.55, size=0, over=0.25, ease="anticipate")
    clip["foliage"].set(0, size=0).to(0.35, size=1).swing(0.8, 4, 2.4, stretch=0.15)
    clip["bloom"].set(0, size=0.15).to(0.7, size=1, over=0.45).spin(0.7, 1.3, (0, 0, 360), "out")
    clip["bloom"].hold(2, 2.7, turn=(-30, 0, 0))
    return m


def paw_flower():
    """The one that he shows when planting comes next; it is held at the origin."""
    m = Model("posy", triangles=1800)
    m.add(cylinder((0, -0.07, 0), 0.011, 0.3), "45B84E")
    leaves(m, 0.05, 0.09)
    blossom(m, (0, 0.24, 0.015), 0.125, "FF6B7A")
    m.clip("appear", 0.8)["posy"].set(0, size=0).to(0.15, size=1, over=0.6, ease="elastic")
    return m


def bake(job):
    for make in (monkey, duck, squirrel, head_flower, paw_flower):
        make().save(job.out(f"lab/models/{make.__name__}.glb"))
