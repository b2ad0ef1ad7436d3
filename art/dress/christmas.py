"""Christmas: the gale, the hats, the snowball and the painted egg."""

import numpy as np

from dress.motifs import *
from dress.staging import SPOT, Act, Prop, appear, leap, resting, toy_face
from lib.acting import Clip, Rider
from lib.poses import *
from lib.shapes import *
from lib.space import vec

EGG = lathe([(0, 0), (0.085, 0.025), (0.128, 0.12), (0.1, 0.25), (0.045, 0.32), (0, 0.33)],
            smooth=True)
NEST = vec((-0.12, 0, 0.45))


def idling():
    yield resting("待机1", SMILE, HANDS_ON_BELLY).sway(0, 4, 0.5).look_at(1.5, 2.8, (0.6, 1.6, 0.8))
    c = Clip("安静等待1", 3.2, SMILE, HANDS_ON_BELLY)
    c.hold(0.1, 2, AAH, ARMS_OUT, tongue=1.2, head=(-20, 0, 0), look=(-25, 0))
    c.swing(0.2, 2, 0.6, pos=(0.07, 0, 0), lean=(0, 0, -8)).step(0.2, 1.9, 1.8, 0.6)
    yield c.lick_lips(2, 2.8)


def gale():
    c = Clip("发抖", 10, SMILE).look_at(0, 0.5, (1, 0.8, 0.5)).shiver(0.4, 1.9)
    c.hold(1.9, 3, EFFORT, ON_HEAD_L, ONE_LEG_R, hand_R=(-0.4, 0.5, 0), lean=(0, 0, 16),
           head=(0, 15, 8))
    c.to(1.9, pos=(-0.16, 0, 0), over=0.9, ease="smooth").tremble(1.9, 3, 2)
    c.swing(2, 3, 5, hand_R=(0, 0.08, 0))
    c.shiver(3, 4.6).step(3.1, 4.4, 3.2, 0.6).to(3.1, pos=(0, 0, 0), over=1.3, ease="linear")
    c.sneeze(4.7).bounce(5.6, 5.95, pos=(0, 0.1, -0.06)).hold(6.2, 6.8, SAD, TO_MOUTH_R)
    c.pulse(6.35, 6.7, 2, nose_up=1)
    c.hold(6.8, 7.8, BLOW, HOLD_TO_MOUTH, hand=(0.06, 0.48, 0.3))
    c.swing(6.9, 7.8, 5, hand_L=(0, 0.025, 0), hand_R=(0, -0.025, 0))
    yield c.laugh(7.9, 8.9).pulse(8, 8.9, 3, belly=0.25).giggle(8.9, 9.6)


def hats():
    c = Clip("换帽子", 3.6, SMILE).hold(0, 0.45, SURPRISED, ARMS_UP, look=(-30, 0), over=0.2)
    c.land(0.5, 1.2)
    c.hold(0.55, 1.6, GRIN, HANDS_ON_HEAD, look=(-28, 0)).swing(0.7, 1.5, 3, head=(0, 0, 9))
    c.hold(1.6, 2.5, PROUD, HANDS_ON_HIPS, CHEST_OUT).swing(1.6, 2.6, 1, turn=(0, 32, 0))
    yield c.giggle(2.5, 3.2)


def snowball():
    c = Clip("扔雪球", 4.4, SMILE)
    c.hold(0, 0.5, CROUCH, hand=(0.12, 0.18, 0.28), lean=(26, 0, 0), over=0.2)
    c.hold(0.5, 1.3, CHEEKY, HOLD).pulse(0.5, 1.3, 3, hand=(0.04, 0, 0), stretch=-0.04)
    c.hold(1.3, 2.3, GRIN, brow_cross=0.6).throw(1.35)
    c.hold(2.35, 2.8, SURPRISED, HANDS_ON_MOUTH, over=0.15).laugh(2.8, 4)
    yield c
    m, paws = Act("snowball", 1500), Rider(c)
    m.add(ball(0, 0.095), "E6F4FF", m.node("ball"), 2, gloss=0.1)
    blots = [
        capsule((0, 0, 0), (0, reach, 0), 0.035, 0.018).turned((0, 0, i * 40), 0)
        for i, reach in enumerate((0.13, 0.09, 0.15, 0.1, 0.13, 0.08, 0.14, 0.1, 0.12))
    ]
    m.add(fuse(ball(0, (0.085, 0.085, 0.045)), blots, melt=0.03), "EEF7FF", m.node("splat"), 2,
          gloss=0.1)
    clip, glass = m.clip("begin", 4.4), vec((0.04, 1.02, 2.7))
    flying = appear(clip["ball"], 0.3, None, pos=paws.at("paws"))
    flying.to(1.25, pos=paws.at("hold_R", (0, 0.05, 0.02)), over=0.15)
    leap(flying, 1.9, 2.35, glass, 0.2).set(2.35, size=0)
    splat = appear(clip["splat"], None, 4.2, 0, pos=glass, turn=(-12, 0, 0))
    splat.to(2.33, size=1, over=0.12)
    splat.to(2.65, pos=glass - (0, 0.55, 0.1), stretch=0.3, over=1.4, ease="in")
    yield m


def snowflake():
    m = Prop("snowflake", 2600)
    arm = [
        capsule((0, 0, 0), (0, 0.175, 0), 0.018),
        *pair(capsule((0, 0.115, 0), (0.045, 0.155, 0), 0.013))
    ]
    m.add([around(part, 6, (0, 0, 1)) for part in arm], "4FC3FF", m.node("arms"), gloss=0.9)
    heart = ball(0, (0.085, 0.085, 0.04))
    m.add(heart, "E0F6FF", detail=3)
    toy_face(m, heart, 0.012, 0.1)
    idle = m.idle(4)
    idle["arms"].spin(0, 4, (0, 0, 120))
    idle[m.name].swing(0, 4, 0.5, pos=(0, 0.02, 0)).pulse(0, 4, 4, size=0.08)
    yield m


def _trim_egg(m, lower=None, upper=None):
    for node, band, colour, spots, shift in ((lower, 0.06, MINT, 0.115, 0), (upper, 0.262, BLUE,
                                                                             0.215, 0.5)):
        m.add(ring((0, band, 0), EGG.front(0, band)[2] - 0.006, 0.013), colour, node, gloss=0.8)
        spot = ball(EGG.front(0, spots), (0.022, 0.022, 0.008)).turned((0, shift * 45, 0), 0)
        m.add(around(spot, 8), "FFE14D", node, gloss=0.8)


def egg():
    toy = Prop("egg", 1700)
    toy.add(EGG, "FF6FA5", detail=2, gloss=0.8)
    _trim_egg(toy)
    stirring = toy.idle()[toy.name].wobble(0, 1, 3, turn=(0, 0, 14))
    stirring.bounce(1.2, 1.5, pos=(0, 0.04, 0)).wobble(1.5, 0.5, stretch=-0.12)
    yield toy

    raised, struck = Pose(hand_R=(-0.38, 0.56, 0.1), fist_R=1), Pose(hand_R=(-0.42, 0.43, 0.2),
                                                                     lean=(6, 4, 2))
    knocks = (1.5, 1.8, 3.4, 3.7, 5.4, 6, 6.5)
    c = Clip("beginColorEgg", 11, SMILE).hold(0.3, 1.2, CURIOUS)
    c.look_at(0.3, 6.9, NEST + (0, 0.35, 0.5)).hold(0.7, 6.9, raised)
    for time in knocks:
        c.hold(time - 0.12, time + 0.01, struck, over=0.12, ease="in")
        c.wobble(time, 0.3, stretch=-0.05)
    c.hold(2.1, 3, PUZZLED, lean=(6, 0, 10), head=(4, 0, 12), look=(22, -10))
    c.hold(4.2, 5.1, SURPRISED).hold(5.2, 6.9, CHEEKY, lid_R=0, squint_R=0)
    c.startle(7).cheer(7.9, 9.1).hold(9.1, 10.5, LAUGH).clap(9.1, 10.5)
    yield c

    m = Act("egg", 4000)
    whole = m.node("whole")
    zigzag = Shape(
        lambda p: 0.165 + 0.016 * np.arcsin(np.sin(7 * np.arctan2(p[:, 0], p[:, 2]))) - p[:, 1])
    m.add(EGG.clipped(~zigzag, 0.003), "FF6FA5", whole, 2, gloss=0.8)
    m.add(EGG.clipped(zigzag, 0.003), "FF6FA5", m.node("shell", (0, 0.17, 0), whole), 2, gloss=0.8)
    _trim_egg(m, whole, "shell")
    baby, body = m.node("penguin", (0, 0.12, 0), whole), ball((0, 0.25, 0), (0.1, 0.125, 0.095))
    m.add(body, "3D4A80", baby,
          2).paint([*pair(ball((0.035, 0.29, 0.08), 0.052)),
                    ball((0, 0.2, 0.08), 0.075)], WHITE)
    m.eyes(body, (0.036, 0.295), 0.014, baby)
    m.add(capsule((0, 0.268, 0.09), (0, 0.262, 0.122), 0.017, 0.006), ORANGE, baby)
    m.add(placed(RIBBON_BOW, (0, 0.22, 0.095), 0.045), RED, baby)
    for side, x in (("L", 1), ("R", -1)):
        m.add(capsule((x * 0.085, 0.24, 0), (x * 0.16, 0.26, 0), 0.026, 0.016), "3D4A80",
              m.node(f"flipper_{side}", (x * 0.08, 0.24, 0), baby))
    clip = m.clip("begin", 11)
    motion = leap(appear(clip[whole], 0, 10.95, 1.15, pos=SPOT), 0.2, 0.8, NEST, 0.15)
    motion.swing(5.8, 7, 9, turn=(0, 0, 5)).wobble(7, stretch=0.25)
    for time in knocks:
        clip[whole].wobble(time, 0.35, stretch=-0.16)
    clip[whole].wobble(2.3, 0.8, turn=(0, 0, 14)).wobble(4.2, 0.8, turn=(0, 0, 22))
    clip[whole].bounce(8, 10.4, 5, pos=(0, 0.06, 0))
    for time, gap in ((5.4, 0.008), (6, 0.016), (6.5, 0.028)):
        clip["shell"].to(time, pos=(0, gap, 0), turn=(0, 0, gap * 200), over=0.1)
    leap(clip["shell"], 7, 7.9, (-0.5, 0, 0), 0.7).spin(7, 7.9, (0, 0, 400))
    clip["shell"].to(7.7, size=0, over=0.2, ease="in")
    appear(clip[baby], 7, None).swing(7.5, 11, 1.2, turn=(0, 0, 10))
    for side, x in (("L", 1), ("R", -1)):
        clip[f"flipper_{side}"].swing(7.3, 11, 4, turn=(0, 0, x * 35))
    yield m

    m = Act("hammer", 900)
    m.add(capsule((0, -0.04, 0), (0, 0.22, 0), 0.02), "FFF0C8")
    m.add(placed(cylinder((0, -0.08, 0), 0.055, 0.16), (0, 0.24, 0), 1, (90, 0, 0)), GOLD, detail=2,
          gloss=0.7)
    m.add([
        placed(cylinder((0, -0.02, 0), 0.064, 0.04), (0, 0.24, z), 1, (90, 0, 0))
        for z in (-0.08, 0.08)
    ], "8A5CE0", gloss=0.7)
    swung = appear(
        m.clip("begin", 11)[m.name], 0.7, 7.3, 1.2, pos=Rider(c).at("hold_R"), turn=(0, 70, 0))
    for time in knocks:
        swung.hold(time - 0.12, time + 0.01, turn=(62, 62, 0), over=0.12, ease="in")
    yield m


STORIES = (idling, gale, hats, snowball, snowflake, egg)
