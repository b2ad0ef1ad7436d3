"""The frog's pond: a visitor, the chorus, the moody cloud and the dragonfly."""

from dress.motifs import *
from dress.staging import HOVER, SPOT, Act, Prop, appear, glide, leap, resting, toy_face
from lib.acting import Clip, Rider
from lib.poses import *
from lib.shapes import *
from lib.space import vec

SQUAT = Pose(arms(hand=(0.16, 0.16, 0.22), pinned=1), hips=(0, -0.06, 0), lean=(14, 0, 0),
             head=(-16, 0, 0), foot=(0.19, 0.04, 0.02), foot_turn=(0, 45, 0))
CLOUD = placed(PUFF, 0, (0.21, 0.22, 0.2))
MOODS = {"happy": WHITE, "sad": "8FC4FF", "cross": "A9A6C9", "sleepy": "FFD0E6"}
LIME = "A5E03C"


def idling():
    c = resting("待机5", SMILE).sway(0, 4, 0.5, 0.7).pulse(0, 4, 4, hips=(0, -0.02, 0))
    yield c.pulse(2, 3, 2, puff=1, belly=0.15)
    c = Clip("安静等待5", 3.2, SMILE).hold(0.1, 2.7, SQUAT).look_around(0.3, 1.6)
    c.hold(1.7, 2, AAH, tongue=1.5, over=0.1)
    yield c.bounce(1.65, 2.1, pos=(0, 0.16, 0)).land(2.1).swallow(2.2)


def _frog(m):
    body = fuse(ball((0, 0.085, 0), (0.1, 0.085, 0.09)),
                ball((0, 0.165, 0.015), (0.118, 0.072, 0.09)), melt=0.02)
    m.add(body, LIME, detail=1.5).paint(ball((0, 0.06, 0.07), (0.07, 0.07, 0.06)), "FFF8C8")
    bulges = pair(ball((0.062, 0.232, 0.03), 0.044))
    m.add([
        *bulges, *pair(ball(
            (0.105, 0.05, -0.005),
            (0.045, 0.05, 0.065))), *pair(capsule((0.065, 0.1, 0.06), (0.055, 0.015, 0.095), 0.018))
    ], LIME)
    m.eyes(fuse(bulges, melt=0), (0.06, 0.236), 0.02, white=True)
    m.add([
        *pair(ball((0.135, 0.01, 0.055),
                   (0.042, 0.012, 0.042))), *pair(ball((0.055, 0.01, 0.11), (0.028, 0.011, 0.026)))
    ], ORANGE)
    m.add(pair(ball(body.front(0.088, 0.175), (0.017, 0.012, 0.01))), PINK)
    m.smile(body, (0, 0.18), 0.095, curve=0.2)
    m.add(ball((0, 0.146, 0.098), (0.034, 0.022, 0.016)), "C2364F", m.node("gape", (0, 0.158, 0.1)))
    m.add(ball((0, 0.082, 0.085), (0.068, 0.046, 0.055)), "FFF8C8",
          m.node("throat", (0, 0.1, 0.06)), gloss=0.7)
    return m


def _croak(m, clip, *times):
    for node in ("gape", "throat"):
        clip[node].set(-1, size=0.05)
    for time in times:
        for node in ("gape", "throat"):
            clip[node].pulse(time - 0.05, time + 0.35, size=1.05)
        clip[m.name].pulse(time - 0.05, time + 0.35, stretch=0.14)
    return clip[m.name]


def visitor():
    toy = _frog(Prop("frog", 2400))
    waiting = _croak(toy, toy.idle(2.64), 0.4, 0.9).set(-1, size=1.15)
    waiting.bounce(1.7, 2.1, pos=(0, 0.09, 0)).wobble(2.1, 0.5, stretch=-0.2)
    yield toy
    pad = vec((0.29, 0, 0.88))
    c = Clip("青蛙帽", 9, SMILE).hold(1.1, 2.3, CURIOUS).look_at(0.7, 2.3, pad + (0.3, 0.3, 0))
    c.hold(2.3, 5.7, SQUAT, turn=(0, 18, 0))
    for time in (2.6, 4.6, 4.95):
        c.pulse(time - 0.3, time, puff=1, belly=0.25)
        c.pulse(time - 0.05, time + 0.3, open=1, wide=0.6, stretch=0.12)
    c.hold(3.3, 4.3, ATTENTIVE, look=(14, 14)).jump(5.45, 0.36, 0.6)
    c.hold(5.7, 6.4, EXCITED, foot=(0.22, 0.06, 0))
    yield c.laugh(6.6, 7.7).hold(7.7, 8.6, HAPPY).wave(7.7, 8.6, "L")
    m = _frog(Act("frog_visitor", 2400))
    body = appear(_croak(m, m.clip("begin", 9), 1.9, 3.6, 4), 0, 6.35, pos=(1.2, 0, 0.2),
                  turn=(0, -35, 0))
    leap(body, 0, 0.4, (0.85, 0, 0.3), 0.2)
    leap(body, 0.6, 1, pad, 0.3).wobble(1, stretch=-0.25).pulse(5.2, 5.55, stretch=-0.3)
    leap(body, 5.5, 6.2, (0.12, -0.12, 1.22), 0.55).spin(5.5, 6.2, (200, 0, 0))
    yield m


def chorus():
    """Timed to the second chorus, which is the one that a visit hears first."""
    c = Clip("Sing", 6.2, SMILE).sing(0, 1, 4).sing(1.5, 2.5, 4).sing(3, 5.4, 3).hold(0, 1, WELCOME)
    c.hold(1.5, 2.5, PAWS_TOGETHER)
    c.point(1, 1.45, SPOT + (0, 0.4, 0)).point(2.5, 2.95, SPOT + (0, 0.4, 0)).dance(3, 4.5, "twist")
    c.hold(4.5, 5.6, ARMS_UP, TIPTOE)
    yield c
    c = Clip("singNew", 6, SMILE).sing(0, 1.7, 4).sing(2, 5.4, 3.3)
    c.hold(0, 1.8, ON_BELLY_L, RAISE_R).dance(2, 3.9, "hula")
    yield c.spin(3.9, 4.6).hold(4.6, 5.5, ARMS_UP, ONE_LEG_L)
    m = _frog(Act("frog_singer", 2900))
    m.add([
        cylinder((0, 0.245, -0.015), 0.04, 0.035),
        *[cylinder(p + (0, 0, -0.015), 0.016, 0.05, 0.004) for p in circle(0.032, 5, 0.27)]
    ], GOLD, gloss=0.8)
    m.add(placed(RIBBON_BOW, (0, 0.105, 0.105), 0.055), RED)
    place = {"size": 1.25, "pos": SPOT, "turn": (0, 15, 0)}
    motion = appear(_croak(m, m.clip("enter", 1.3)), 0.3, None, **place)
    motion.bounce(0.4, 1, pos=(0, 0.25, 0)).spin(0.4, 1, (0, 360, 0)).wobble(1, 0.3, stretch=-0.2)
    singer = _croak(m, m.clip("Sing", 6.2), 1, 1.25, 2.5, 2.75, 4, 4.5, 5).set(-1, **place)
    singer.swing(0, 6.2, 1, turn=(0, 0, 10)).bounce(3, 4, 2, pos=(0, 0.08, 0))
    singer.bounce(5.4, 6, pos=(0, 0.18, 0))
    leaving = appear(_croak(m, m.clip("Out", 1.2)), None, 1.15, **place)
    leaving.pulse(0, 0.35, stretch=-0.3).to(0.2, turn=(0, -70, 0))
    leap(leaving, 0.3, 1, (-0.9, -0.1, 0.7), 0.4)
    yield m


def rain():
    moods = Prop("moods", 5200)
    for mood, colour in MOODS.items():
        moods.add(CLOUD, colour, moods.node(mood), 2)
        toy_face(moods, CLOUD, 0.015, 0.14, mood, mood)
    yield moods
    up = Pose(look=(-30, 0), head=(-12, 0, 0))
    c = Clip("beginRain", 10.5, SMILE).hold(0.6, 2.2, CURIOUS, up).wave(1.4, 2.2, "L").startle(2.3)
    c.hold(3.2, 4.3, WORRIED, OFFER, up)
    c.hold(4.4, 5, OUCH, HANDS_ON_HEAD, stretch=-0.1, over=0.12).hold(5, 7, LAUGH, ARMS_OUT)
    c.hop(4.95, 7.05, 3, 0.12).swing(5, 7, 0.5, pos=(0.1, 0, 0))
    c.spin(7, 7.9).hold(7, 7.9, BLISS).shake_off(8.1, 8.8)
    yield c.hold(9, 10.1, EXCITED, HANDS_ON_CHEEKS, up)
    m = Act("rain_cloud", 4000)
    sky = m.node("weather")
    for mood, colour in (("cross", "9A98C2"), ("happy", WHITE)):
        m.add(CLOUD, colour, m.node(mood, parent=sky), 2)
        toy_face(m, CLOUD, 0.015, 0.14, mood, mood)
    bolt = [(0.01, 0), (0.06, -0.11), (0.015, -0.1), (0.05, -0.2), (-0.05, -0.07), (-0.005, -0.08),
            (-0.045, 0)]
    m.add(extrude(bolt, 0.02, (0.13, -0.06, 0.03)), "FFE14D", m.node("bolt", (0.13, -0.06, 0), sky),
          unlit=True)
    rainbow(m, (0, 0, 0), 0.56, 0.036, m.node("rainbow"), unlit=True)
    clip = m.clip("begin", 10.5)
    cloud = appear(clip[sky], 0, 10.4, 0.8, pos=HOVER)
    cloud.to(0.2, pos=(-0.4, 1, 0.5), over=0.5, ease="smooth")
    cloud.to(0.6, pos=(0, 1.42, 0.05), size=1.7, over=0.8, ease="smooth")
    cloud.swing(2.2, 3.2, 8, pos=(0.015, 0, 0)).pulse(3.4, 4.3, size=0.3)
    cloud.pulse(4.2, 8, 6, stretch=-0.12).to(8.6, pos=(-0.4, 1.08, -0.1), size=1.1, over=0.5)
    clip["happy"].set(2, size=0).set(8.2, size=1)
    clip["cross"].set(-1, size=0).set(2, size=1).set(8.2, size=0)
    appear(clip["bolt"], 2.25, 3.1)
    appear(clip["rainbow"], 8.9, 10.45, pos=(0, 0.92, -0.3))
    yield m


def dragonfly():
    c = Clip("捉蜻蜓", 11, SMILE).hold(1, 2.6, CURIOUS).look_around(0.5, 2.6)
    for time, x in ((3, 0.2), (5.2, -0.2), (7.4, 0)):
        c.hold(time - 0.8, time - 0.3, GRIN, SQUAT, look=(-24, x * 80)).jump(time - 0.3, 0.25)
        c.to(time, pos=(x, 0, 0), over=0.55, ease="linear")
        c.clap(time + 0.1, time + 0.5)
    yield c.hold(3.8, 4.4, SAD, SHRUG).hold(5.9, 6.6, CROSS, FISTS).fall(7.6, 9.6).laugh(9.2, 10.5)
    m, head = Act("dragonfly", 800), ball((0, 0.07, 0), 0.045)
    m.add([head, capsule((0, 0.02, 0), (0, -0.15, 0), 0.028, 0.012)], "FF5F9A", gloss=0.8)
    m.eyes(head, (0.02, 0.078), 0.012)
    clip = m.clip("begin", 11)
    for side, x in (("L", 1), ("R", -1)):
        wings = m.node(f"vanes_{side}")
        m.add([
            placed(ball((x * 0.085, 0, 0), (0.08, 0.026, 0.006)), 0, 1, (0, 0, x * tilt))
            for tilt in (18, -18)
        ], WHITE, wings)
        clip[wings].swing(0, 11, 7, turn=(0, x * 35, 0))
    # It darts off just as he jumps for it, and in the end settles on his head.
    flight = glide(appear(clip[m.name], None, 11, pos=(-0.9, 1.2, 0.3)), (0, None),
                   (1.2, (-0.3, 1.2, 0.4)), (2.3, (0.3, 1.05, 0.45)), (3, (0.3, 1.05, 0.45)),
                   (3.4, (0, 1.5, 0.3)), (4.5, (-0.3, 1.05, 0.45)), (5.2, (-0.3, 1.05, 0.45)),
                   (5.6, (0.3, 1.45, 0.3)), (6.7, (0, 1.15, 0.45)), (7.4, (0, 1.15, 0.45)),
                   (7.8, (-0.3, 1.45, 0.3)))
    flight.to(8.2, pos=Rider(c).at("hat", (0, 0.2, 0.1)), over=0.8, ease="smooth")
    glide(flight, (10, None), (11, (0.9, 1.5, 0.2))).swing(0, 11, 1.3, turn=(0, 0, 16))
    yield m


STORIES = (idling, visitor, chorus, rain, dragonfly)
