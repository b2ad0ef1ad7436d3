"""The rabbit's meadow: a downpour of carrots, the bird, the football and the carrot on a string."""

import random

import numpy as np

from dress.motifs import *
from dress.staging import SPOT, Act, Prop, appear, glide, leap, resting
from lib import nature
from lib.acting import Clip, Rider
from lib.poses import *
from lib.shapes import *
from lib.space import unit, vec

BALL_RADIUS = 0.125
BURROW = vec((0.5, 0, -0.3))
LOOK_UP = Pose(look=(-30, 0), head=(-10, 0, 0))


def idling():
    c = resting("待机2", SMILE, PAWS_UP).sway(0, 4, 0.5, 0.6)
    c.pulse(0.5, 1.4, 4, nose_up=1, whiskers_up=1)
    yield c.pulse(2, 2.8, 2, ear_L=-35).pulse(2.9, 3.5, ear_R=-35)
    c = Clip("安静等待2", 3.2, HAPPY, PAWS_UP).hop(0.1, 2.7, 5, 0.1)
    yield c.hold(0.6, 1.8, turn=(0, 150, 0), over=0.5, ease="smooth").wag(1, 2, 4)
    c = Clip("随机待机0", 2.4, SMILE, PAWS_UP).scratch_head(0.1, 2).hold(0.2, 2, BLISS)
    yield c.swing(0.4, 2, 5, foot_turn_L=(-22, 0, 0), ear_R=14)
    c = Clip("随机待机1", 2.4, SMILE, PAWS_UP).hold(0.1, 2, ATTENTIVE, TIPTOE).look_around(0.2, 2)
    yield c.swing(0.3, 2, 2, ear_L=20, ear_R=-20)


def carrot_shower():
    c = Clip("兔子帽", 12.5, SMILE, PAWS_UP).hold(0.1, 2.3, HAPPY)
    for time, x in ((0.3, 0.2), (1, -0.2), (1.7, 0)):
        leap(c, time, time + 0.45, (x, 0, 0), 0.2).pulse(time - 0.2, time + 0.02, stretch=-0.18)
        c.land(time + 0.45, 0.6)
    c.sniff(2.35, 3).hold(3.1, 3.7, CURIOUS, LOOK_UP)
    c.hold(3.7, 4.2, SHOCKED, HANDS_ON_HEAD, over=0.15)
    c.hold(4, 6.1, OUCH, SIT, size=0.88, stretch=-0.14, over=0.25)
    c.swing(5, 6, 2, ear_L=30, ear_R=-30)
    c.jump(5.9, 0.36, 0.7).hold(6.2, 7.6, EXCITED)
    c.hold(7, 10.1, HOLD_TO_MOUTH, hand=(0.07, 0.4, 0.3))
    c.bite(7.5).bite(8.2).chew(8.8, 10.1).hold(10.1, 11.1, YUMMY).rub_belly(10.1, 11.1)
    c.giggle(11.1, 12)
    yield c

    m, dice = Act("carrot_heap", 5600), random.Random(1)
    clip = m.clip("begin", 12.5)
    m.add(lathe([(0.38, 0), (0.32, 0.35), (0.2, 0.6), (0, 0.7)], smooth=True), "C9560E",
          m.node("mound"), 5)
    appear(clip["mound"], None, 6.4, 0).to(4, size=1, over=0.9, ease="smooth")
    clip["mound"].swing(5.4, 6.2, 6, stretch=0.04)
    for tier, (radius, y, count) in enumerate(
        ((0.42, 0.08, 7), (0.37, 0.27, 6), (0.32, 0.46, 6), (0.24, 0.66, 5))):
        for index, angle in enumerate(np.linspace(-1.7, 1.7, count)):
            node, outward = m.node(f"carrot_{tier}_{index}"), vec((np.sin(angle), 0, np.cos(angle)))
            carrot(m, 0, 0.4, node=node, rings=False)
            rest, time = outward * radius + (0, y, 0), 3.55 + tier * 0.3 + dice.uniform(0, 0.25)
            tumble = (-15, np.degrees(angle), dice.choice((-1, 1)) * dice.uniform(35, 100))
            motion = appear(clip[node], time - 0.2, 9.6 + dice.uniform(0, 1.2),
                            pos=rest + (0, 2.1, 0))
            motion.to(time, pos=rest, over=0.75, ease="bounce")
            motion.to(time, turn=tumble, over=0.5, ease="out")
            motion.swing(5.4, 6.2, 6, dice.random(), turn=(0, 0, 7))
            leap(motion, 6.2, 6.8 + tier * 0.08,
                 outward * (0.5 + tier * 0.13) + (0, 0.055, 0), 0.15 + tier * 0.15)
            motion.to(6.2, turn=(0, dice.uniform(-60, 60), np.sign(tumble[2]) * 90), over=0.6,
                      ease="out")
    carrot(m, 0, 0.42, (0, 0, 180), m.node("snack"))
    snack = appear(clip["snack"], 6.2, 9.2, pos=(0, 1.7, 0.35)).spin(6.3, 7.2, (0, 0, 720))
    snack.to(6.7, pos=Rider(c).at("paws", (0, 0, 0.03)), over=0.5, ease="in")
    snack.to(8, size=0.85, over=0.1).to(8.7, size=0.6, over=0.1)
    yield m


def bunny():
    m = Act("bunny", 1900)
    head = ball((0, 0.2, 0.02), (0.085, 0.072, 0.072))
    m.add([ball((0, 0.085, 0), (0.08, 0.088, 0.08)), head], "F2D3A8", detail=2)
    m.add([
        *pair(ball((0.045, 0.018, 0.06),
                   (0.028, 0.02, 0.042))), *pair(ball((0.032, 0.11, 0.075), 0.02)),
        ball((0, 0.05, -0.085), 0.035)
    ], WHITE)
    m.eyes(head, (0.036, 0.21), 0.012)
    m.add(ball(head.front(0, 0.188), (0.012, 0.009, 0.008)), PINK)
    ears = m.node("ears", (0, 0.25, 0))
    m.add(pair(placed(ball(0, (0.026, 0.075, 0.016)), (0.042, 0.32, 0.01), 1, (0, 0, -12))),
          "F2D3A8", ears, 1.5)
    m.add(pair(placed(ball(0, (0.014, 0.052, 0.01)), (0.042, 0.32, 0.021), 1, (0, 0, -12))), PINK,
          ears)
    behind = BURROW - (0, 0, 0.12)
    clip = m.clip("兔子帽", 12.5)
    body = leap(clip[m.name].set(-1, pos=(1.2, 0, 0.4), turn=(0, -50, 0)), 0.3, 2.4, (0.48, 0, 0.3),
                0.14, 3)
    leap(body, 3.7, 4.4, behind, 0.3).to(4.3, stretch=-0.5).to(7.2, stretch=0)
    leap(body, 8, 9.2, (0.42, 0, 0.3), 0.14, 2).bounce(9.6, 11, 3, pos=(0, 0.06, 0))
    leap(body, 11.4, 12.4, behind, 0.14, 2).to(11.4, turn=(0, -20, 0))
    clip[ears].swing(0, 12.5, 1.44, turn=(16, 0, 0))
    peeping = m.clip("草丛", 1)[m.name].set(-1, pos=behind, turn=(0, -20, 0))
    peeping.bounce(0.2, 0.7, pos=(0, 0.2, 0)).wobble(0.7, 0.3, stretch=-0.2)
    idle = m.clip("idle", 5, loop=True)
    idle[m.name].set(-1, pos=behind, turn=(0, -20, 0)).bounce(1, 1.8, 2, pos=(0, 0.09, 0))
    idle[m.name].pulse(3, 4.4, stretch=-0.4)
    idle[ears].swing(0, 5, 0.8, turn=(0, 0, 10))
    yield m
    for name, blooms in (("grass", ()), ("grass_blooming", (PINK, "FFE14D", WHITE))):
        m = Act(name, 450 + 450 * len(blooms))
        for x, height in ((-0.1, 0.11), (0, 0.12), (0.11, 0.13)):
            nature.grass(m, (x, 0, 0), height)
        for x, colour in zip((-0.11, 0.13, 0.02), blooms):
            nature.flower(m, (x, 0, 0.05), 0.12 + abs(x) * 0.6, colour)
        m.clip("idle", 3, loop=True)[m.name].set(-1, pos=BURROW).swing(0, 3, 0.67, turn=(0, 0, 4))
        yield m


def _bird(m):
    body = ball((0, 0.125, 0), (0.11, 0.105, 0.105))
    m.add(body, "3FB0F5", detail=3).paint(ball((0, 0.05, 0.07), 0.085), "FFF0B8")
    m.eyes(body, (0.045, 0.155), 0.018)
    m.add(pair(ball(body.front(0.075, 0.122), (0.016, 0.011, 0.01))), PINK)
    m.add([
        capsule((0, 0.21, 0), (x, 0.27 - abs(x) * 0.5, 0), 0.009, 0.015) for x in (-0.03, 0, 0.03)
    ] + [capsule((0, 0.09, -0.09), (x, 0.16, -0.18), 0.02) for x in (-0.035, 0.035)], "2A85DB")
    m.add([
        capsule(
            (0, 0.135, 0.1),
            (0, 0.128, 0.145), 0.022, 0.006), *pair(ball((0.04, 0.012, 0.03),
                                                         (0.024, 0.014, 0.038)))
    ], ORANGE)
    m.add(capsule((0, 0.118, 0.095), (0, 0.114, 0.128), 0.015, 0.005), "F5761A",
          m.node("beak", (0, 0.12, 0.09)))
    for side, x in (("L", 1), ("R", -1)):
        m.add(placed(ball(0, (0.022, 0.062, 0.045)), (x * 0.118, 0.105, 0), 1, (0, 0, x * 22)),
              "2A85DB", m.node(f"pinion_{side}", (x * 0.095, 0.15, 0)), 1.5)
    return m


def _flap(clip, start, end):
    for side, x in (("L", 1), ("R", -1)):
        clip[f"pinion_{side}"].hold(start, end, turn=(0, 0, x * 65), over=0.1)
        clip[f"pinion_{side}"].swing(start, end, 7, turn=(0, 0, x * 45))


def _chirp(clip, body, *times):
    for time in times:
        clip["beak"].pulse(time, time + 0.6, 4, turn=(40, 0, 0))
        body.pulse(time, time + 0.6, 2, stretch=0.16, turn=(-14, 0, 0))


def bird():
    toy = _bird(Prop("bird", 1900))
    idle = toy.idle(2.6)
    _chirp(
        idle,
        idle[toy.name].set(-1,
                           size=1.15).bounce(1.7, 2.3, 2,
                                             pos=(0, 0.05, 0)).swing(0, 2.6, 0.4,
                                                                     turn=(0, 22, 0)), 0.1, 1)
    _flap(idle, 1.7, 2.3)
    yield toy

    c = Clip("birdFlyIn", 7.44, SMILE, PAWS_UP).hold(0.6, 2.2, CURIOUS)
    c.look_at(0.1, 0.8, (-1, 0.9, 0.8)).look_at(0.8, 1.7, (1, 1.2, 0.6))
    c.hold(1.8, 3.4, SURPRISED, LOOK_UP, cross=8).land(2.3, 0.6)
    c.hold(3.4, 5.4, SMILE, ARMS_OUT, ONE_LEG_L, look=(-28, 0))
    c.sway(3.4, 5.4, 1, 1.8).giggle(5.5, 6.4).hold(6.4, 7.1, HAPPY, LOOK_UP)
    duet = Clip("birdDuet", 7, SMILE, PAWS_UP).hold(0, 0.8, ATTENTIVE, LOOK_UP).sing(0.8, 1.5, 4)
    duet.hold(1.55, 2.2, ATTENTIVE, LOOK_UP).sing(2.2, 2.9, 4)
    duet.hold(0.8, 2.9, WELCOME).hold(2.95, 3.5, OUCH, over=0.1)
    duet.pulse(2.9, 3.5, 3, head_stretch=-0.12).giggle(3.6, 4.7)
    duet.look_at(4.8, 6.5, (1, 1.5, 0.7)).hold(4.8, 6.6, HAPPY).wave(5.2, 6.6, "L")
    yield from (c, duet)
    m, perch = _bird(Act("bird", 1900)), (0, 0.005, 0.1)
    clip = m.clip("flyIn", 7.44)
    body = glide(appear(clip[m.name], 0.25, None, pos=SPOT), (0.25, SPOT),
                 (0.8, (-0.38, 0.75, 0.6)), (1.5, (0.4, 1.1, 0.45)))
    body.hold(0.6, 1.3, turn=(15, 55, 0))
    body.to(1.5, **Rider(c).on("hat", perch), over=0.8, ease="smooth")
    body.bounce(1.5, 2.3, pos=(0, 0.2, 0)).wobble(2.3, stretch=-0.25)
    _flap(clip, 0.25, 2.3)
    _flap(clip, 3.9, 4.7)
    _chirp(clip, body, 1.2, 3.3, 5)
    clip = m.clip("fly", 7)
    body = appear(clip[m.name], None, 7, **Rider(duet).on("hat", perch))
    body.pulse(2.9, 3.5, 3, turn=(55, 0, 0))
    glide(body, (4.8, None), (5.5, (-0.25, 1.3, 0.4)), (6.9, (1.4, 1.6, 0)))
    body.to(5.3, turn=(15, 65, 0))
    _chirp(clip, body, 0.1, 1.6, 5.2)
    _flap(clip, 4.7, 7)
    yield m


def _football(m, centre):
    golden = (1 + 5**0.5) / 2
    corners = unit([
        np.roll((0, a, b * golden), shift) for a in (1, -1) for b in (1, -1) for shift in range(3)
    ])
    leather = m.add(ball(centre, BALL_RADIUS), WHITE, m.node("leather", centre), gloss=0.7)
    sides = unit(
        [[other - corner * (other @ corner) for other in corners if 0.4 < other @ corner < 0.5]
         for corner in corners])

    def patches(points):
        points = points - centre
        nearest = np.argmax(points @ corners.T, 1)
        return -np.einsum("ni,nki->nk", points, sides[nearest]).min(1) - BALL_RADIUS * 0.3

    leather.paint(Shape(patches), "33384F")
    return m


def football():
    toy = _football(Prop("football", 1100), vec((0, BALL_RADIUS, 0)))
    bouncing = toy.idle()["leather"].bounce(0, 0.9, 2, pos=(0, 0.07, 0))
    bouncing.spin(0, 0.9, (0, 360, 0), "out").wobble(0.9, stretch=-0.1)
    yield toy
    c = Clip("beginFootball", 10.3, SMILE).hold(0.2, 4.6, ATTENTIVE, ARMS_OUT * 0.8)
    touches = [(1.2 + i * 0.7, "RL"[i % 2]) for i in range(5)]
    for time, side in touches:
        x = 1 if side == "L" else -1
        c.hold(time - 0.22, time + 0.05, {
            f"foot_{side}": (x * 0.2, 0.15, 0.17),
            f"foot_turn_{side}": (-40, x * 20, 0)
        }, lean=(-4, 0, x * 9), look=(18, x * 16), over=0.2)
        c.pulse(time - 0.1, time + 0.4, pos=(0, 0.035, 0))
    c.kick(4.7).hold(4.6, 5.3, EFFORT).hold(5.4, 6.2, HAPPY, SHADE_EYES_L, LOOK_UP)
    c.hold(6.2, 6.9, PUZZLED, SHRUG)
    c.hold(7, 7.4, OUCH, over=0.08).land(7, 1.6).wobble(7, head_stretch=-0.2).dizzy(7.3, 8.3)
    c.shake_head(8.2, 8.7, 4)
    c.hold(8.6, 9, SURPRISED).look_at(8.5, 9, (0.5, 0.3, 0.8)).cheer(9, 9.95)
    yield c
    m = _football(Act("football", 1100), vec(0))
    motion = appear(m.clip("begin", 10.3)["leather"], 0, 10.25, pos=SPOT + (0, BALL_RADIUS, 0))
    motion.spin(0, 9, (900, 0, 1440))
    for time, side in touches + [(5.2, "R")]:
        start = {1.2: 0.5, 5.2: 4}.get(time, time - 0.7)
        leap(motion, start, time, (0.22 if side == "L" else -0.22, 0.29, 0.34),
             0.75 if time == 5.2 else 0.26)
    motion.to(5.2, pos=(0, 2.4, 0.2), over=0.5, ease="out")
    motion.to(6.6, pos=(0, 1.06, 0.12), over=0.4, ease="in")
    leap(motion, 7, 7.9, (0.36, BALL_RADIUS, 0.4), 0.55)
    leap(motion, 7.9, 8.5, (0.33, BALL_RADIUS, 0.6), 0.22)
    leap(motion, 8.5, 9.1, (0.3, BALL_RADIUS, 0.7), 0.06, 2)
    yield m


def dangling_carrot():
    c = Clip("look", 7.3, SMILE, PAWS_UP).hold(0.4, 1.4, EXCITED, LOOK_UP).lick_lips(1.4, 1.95)
    c.hold(1.3, 2, LOOK_UP)
    for time, height in ((1.95, 0.16), (2.95, 0.24), (3.95, 0.44)):
        c.jump(time, height, 0.45 + (height > 0.3) * 0.2)
        c.hold(time + 0.2, time + 0.65, AAH, LOOK_UP, over=0.15)
    c.hold(3.6, 4, CROSS, FISTS).hold(4.7, 5.9, HOLD_TO_MOUTH, hand=(0.07, 0.42, 0.3))
    c.chew(4.65, 5.9).hold(6, 6.9, YUMMY).rub_belly(6, 6.9)
    yield c
    m = Act("carrot", 900)
    carrot(m, 0, 0.42, node=m.node("treat"))
    m.add(capsule((0, 0.2, 0), (0, 1.6, 0), 0.005), WHITE, m.node("string"))
    clip = m.clip("begin", 7.3)
    for node, end in (("treat", 5.8), ("string", 5.4)):
        motion = appear(clip[node], None, end, pos=(0, 2.2, 0.36))
        motion.to(0, pos=(0, 1.3, 0.36), over=0.5).wobble(0.4, 1, 2.5, pos=(0, 0.08, 0))
        motion.swing(0.4, 4.4, 0.9, pos=(0.05, 0, 0), turn=(0, 0, 4))
        motion.pulse(2.2, 2.9, pos=(0, 0.14, 0)).pulse(3.1, 3.9, pos=(0, 0.24, 0))
    clip["treat"].to(4.55, pos=Rider(c).at("lips", (-0.13, -0.04, 0.07)), turn=(0, 0, 100),
                     over=0.12, ease="out")
    clip["treat"].to(5.1, size=0.75, over=0.1)
    clip["string"].to(4.6, pos=(0, 2.2, 0.36), over=0.4, ease="out")
    yield m


STORIES = (idling, carrot_shower, bunny, bird, football, dangling_carrot)
