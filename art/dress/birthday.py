"""The birthday party: the tossed cake, the balloon ride, the pinwheel and the birthday song."""

from dress.motifs import *
from dress.staging import HOVER, Act, Prop, appear, glide, leap, resting, toy_face
from lib.acting import Clip, Rider
from lib.poses import *
from lib.shapes import *
from lib.space import vec

CREAM = "FFF8EC"
CARRY = Pose(OFFER, hand=(0.14, 0.27, 0.3))
ON_PAWS = (0, 0, 0.08)


def idling():
    c = resting("待机4", SMILE).sway(0, 4, 0.75, 1.2)
    yield c.pulse(0, 4, 6, hips=(0, -0.012, 0), foot_turn_R=(-22, 0, 0))
    yield Clip("安静等待4", 3.2, SMILE).hold(0.1, 2.8, HAPPY).dance(0.1, 2.1, "disco").clap(2.1, 2.85)


def _cake(m, node):
    m.add(cylinder(0, 0.2, 0.018), "A8DCFF", node)
    for y, radius, colour in ((0.015, 0.165, "FF8FB8"), (0.1, 0.115, "FFD37A")):
        m.add(cylinder((0, y, 0), radius, 0.085, rounding=0.015), colour, node)
        m.add([
            cylinder((0, y + 0.068, 0), radius + 0.005, 0.022),
            *[ball(p, (0.022, 0.026, 0.022)) for p in circle(radius - 0.008, 10, y + 0.066)]
        ], CREAM, node)
    m.add([ball(p, (0.019, 0.023, 0.019)) for p in circle(0.142, 6, 0.12, 0.5)], RED, node,
          gloss=0.8)


def party():
    c = Clip("生日帽", 9, SMILE).cheer(0.1, 1).hold(1.1, 2.3, BLOW, TO_MOUTH_L, head=(-6, -14, 0))
    c.pulse(1.25, 2.25, 2, stretch=0.07, eye_size=0.15)
    c.hold(2.5, 4.3, EXCITED, CARRY).look_at(2.6, 3.4, (0, 0.3, 1)).lick_lips(3.5, 4.2)
    c.pulse(4.2, 4.6, stretch=-0.18)
    c.hold(4.5, 5.9, HAPPY, ARMS_UP, look=(-30, 0), head=(-14, 0, 0))
    c.swing(4.9, 5.9, 1.1, pos=(0.08, 0, 0)).step(4.9, 5.9, 3).hold(5.6, 6, SCARED, over=0.15)
    c.hold(6, 6.5, OUCH, ARMS_OUT, over=0.08).land(6, 1.6)
    c.hold(6.5, 7.1, YUMMY, lid=0, squint=0, look=(-28, 0)).shake_off(7.15, 7.85).giggle(8, 8.6)
    yield c
    pello, m = Rider(c), Act("party", 3400)
    _cake(m, m.node("gateau"))
    horn = m.node("horn")
    banded(m, (0, 0, 0), (-0.25, 0.03, 0.1), (0.012, 0.045), (GOLD, "FF4F86"), 5, horn)
    m.add([capsule((-0.25, 0.03, 0.1), (-0.33, 0.03 + y, 0.13), 0.01) for y in (-0.05, 0, 0.05)],
          BLUE, horn)
    drips = [
        capsule(p,
                p * (1.22, 1, 1.12) - (0, 0.04 + i % 3 * 0.035, 0), 0.04, 0.028)
        for i, p in enumerate(circle(0.185, 9, -0.035, 0.5))
    ]
    m.add(fuse(ball((0, 0, 0), (0.21, 0.09, 0.2)), drips, melt=0.03), CREAM, m.node("mess"), 2)
    clip = m.clip("生日", 9)
    appear(clip[horn], 1.1, 2.5, pos=pello.at("lips")).pulse(1.25, 2.25, 2, size=0.45)
    cake = appear(clip["gateau"], 2.6, 7.9, pos=pello.at("paws", ON_PAWS))
    cake.to(4.55, pos=(0, 2.2, 0.1), over=0.6, ease="out")
    cake.to(5.55, pos=pello.on("hat", (0, 0.22, 0.02))["pos"], over=0.45, ease="in")
    cake.spin(4.55, 6, (0, 0, 552)).wobble(6, stretch=-0.35)
    leap(cake, 7.25, 7.9, (-0.8, 0.5, 0), 0.5)
    appear(clip["mess"], 5.97, 7.7, **pello.on("hat", (0, 0, 0.01)))
    yield m


def _balloon(m, radius, node=None):
    balloon(m, 0, radius, "FF4F5E", node)
    toy_face(m, placed(BALLOON, 0, radius), 0, radius * 0.9, node)


def balloon_ride():
    toy = Prop("balloon", 1300)
    _balloon(toy, 0.135)
    toy.add(tube([(0, -0.17, 0), (0.015, -0.24, 0), (-0.015, -0.31, 0), (0.005, -0.38, 0)], 0.004),
            WHITE)
    toy.idle(3)[toy.name].swing(0, 3, 0.33, turn=(0, 0, 8)).swing(0, 3, 0.67, pos=(0, 0.02, 0))
    yield toy
    c = Clip("beginBalloon", 13, SMILE).hold(0, 2, TO_MOUTH_R, turn=(0, -25, 0)).blow(-0.2, 0.9)
    c.blow(0.8, 1.9)
    c.hold(2, 9.5, HAPPY, hand_R=(-0.39, 0.68, 0.08), fist_R=1, shoulder_R=1, palm_R=0)
    c.hold(2.6, 4, SURPRISED, TIPTOE, look=(20, 0))
    glide(c, (2.6, None), (4.2, (0.16, 0.22, -0.2)), (5.8, (-0.02, 0.3, -0.9)),
          (7.4, (0.28, 0.26, -0.7)), (9, (0.12, 0.26, -0.1)))
    c.hold(3, 9.5, turn=(0, 0, -10), foot_turn=(40, 10, 0)).swing(3, 9.4, 0.6, turn=(0, 12, 8))
    c.step(2.9, 4.2, 3).wave(4.4, 5.8, "L")
    c.hold(6, 7.3, LAUGH).step(6, 7.3, 2.2).hold(7.5, 8.7, EXCITED, SHADE_EYES_L)
    c.hold(8.9, 9.5, WORRIED, look=(-26, -18))
    c.hold(9.5, 10.2, PUZZLED, look=(25, 0)).hold(10.2, 11.4, SHOCKED, over=0.15)
    c.flap(10.2, 11.3, 6).step(10.2, 11.2, 4)
    c.to(10.9, pos=(0, 0, 0), over=0.5, ease="in").hold(11.2, 12.3, SIT, over=0.2)
    c.hold(11.4, 11.8, OUCH, over=0.1).land(11.4, 1.6)
    yield c.bounce(11.55, 11.9, pos=(0, 0.08, 0)).giggle(11.95, 12.6)
    pello, m = Rider(c), Act("balloon", 1400)
    _balloon(m, 0.2, m.node("skin"))
    m.add(capsule((0, 0, 0), (-0.02, 0.21, 0), 0.005), WHITE, m.node("string"))
    clip = m.clip("begin", 13)
    skin = appear(clip["skin"], 0, 11, 0.25, pos=pello.at("lips", (-0.06, 0, 0.05)),
                  turn=(0, 0, 80))
    for time, size in ((0.3, 0.55), (1.3, 0.9)):
        skin.to(time, size=size, pos=pello.at("lips",
                                              vec((-0.25, 0.03, 0.08)) * size), over=0.6,
                ease="smooth")
    skin.to(2, size=1, turn=(0, 0, 0), pos=pello.at("hold_R", (-0.02, 0.45, 0)), over=0.4)
    skin.wobble(2.3, stretch=0.15).wobble(8.9, stretch=0.2)
    glide(skin, (9.5, None), (9.85, (0.35, 1.55, 0)), (10.2, (-0.4, 1.4, 0.2)), (10.6, (0.6, 2, 0)))
    skin.spin(9.5, 10.6, (0, 0, -900)).to(9.5, size=0.4, over=1.1, ease="linear")
    appear(clip["string"], 2.2, 9.6, pos=pello.at("hold_R"))
    yield m


def _pinwheel(m, node=None):
    """Its hub is at the origin."""
    vane = extrude([(0, 0), (0.075, 0.02), (0.105, 0.075), (0.075, 0.135), (0, 0.175)],
                   0.016).turned((0, -20, 0), 0)
    wheel = m.node("vanes", parent=node)
    for shape, colour in zip(around(vane, 5, (0, 0, 1)), (RED, GOLD, MINT, BLUE, LILAC)):
        m.add(shape, colour, wheel, gloss=0.7)
    m.add(ball((0, 0, 0.02), 0.026), WHITE, wheel)
    m.add(capsule((0, 0, -0.02), (0, -0.33, -0.02), 0.012), "FF4F86", node)
    return m


def pinwheel():
    toy = _pinwheel(Prop("pinwheel", 1600))
    toy.idle(3)["vanes"].spin(0, 3, (0, 0, 360))
    yield toy
    c = Clip("beginWindmill", 7, SMILE)
    c.hold(0, 6.4, HOLD_R, hand_R=(-0.34, 0.36, 0.22), pinned_R=1, pos=(0.1, 0, 0))
    c.hold(0.1, 4.3, head=(-2, -22, 0), look=(0, -16))
    for start, end in ((0.15, 1.3), (1.45, 2.6), (2.9, 4.3)):
        c.hold(start, start + 0.45, AAH * 0.7, belly=0.2, stretch=0.06, lean=(-8, 0, -6))
        c.hold(start + 0.45, end, BLOW, lean=(3, -4, 6), over=0.2)
    c.hold(4.3, 5.5, EXCITED, TUCK, hand_R=(-0.38, 0.6, 0.16))
    c.pulse(4.2, 5.7, pos=(0.06, 0.22, 0), turn=(0, 0, -12)).land(5.6).hold(5.6, 6.6, LAUGH)
    c.sway(5.6, 6.6, 2)
    yield c
    m = Act("pinwheel", 1600)
    _pinwheel(m, m.node("stick"))
    idle = m.clip("idle", 3, loop=True)
    idle["stick"].set(-1, pos=HOVER)
    idle["vanes"].spin(0, 3, (0, 0, 720))
    clip = m.clip("begin", 7)
    appear(clip["stick"], None, 6.8, pos=HOVER)
    clip["stick"].to(0, pos=Rider(c).at("hold_R", (0.02, 0.28, 0.12)), turn=(0, 20, 6), over=0.4,
                     ease="smooth")
    clip["vanes"].spin(0.7, 1.8, (0, 0, 300), "out").spin(2, 3.2, (0, 0, 620), "out")
    clip["vanes"].spin(3.5, 6.8, (0, 0, 2600), "out").pulse(3.6, 6, size=0.25)
    yield m


def birthday_song():
    holding = Pose(SMILE, CARRY)
    c = Clip("拿出蛋糕", 12, SMILE, end=holding).hold(0, 0.45, CHEEKY, HANDS_BEHIND).to(0.45, CARRY)
    c.hold(0.6, 1.4, EXCITED, stretch=0.05)
    for phrase in range(4):
        start = 1.5 + phrase * 2.5
        c.sing(start, start + 2.15, 2.4)
        c.hold(start + 0.5, start + 1.5 + phrase % 2, lid=phrase % 2, squint=phrase % 2)
    c.swing(1.5, 11, 0.4, pos=(0.1, 0, 0), turn=(0, 10, -4)).step(1.5, 11, 1.2, 0.7)
    c.wag(1.5, 11, 1.2).hold(11.3, 11.8, AAH, belly=0.2, stretch=0.06)
    eat = Clip("吃掉蛋糕", 3, holding, end=SMILE).hold(0, 0.35, BLOW, lean=(12, 0, 0), over=0.1)
    eat.hold(0.45, 0.85, AAH, HOLD_TO_MOUTH, head_size=1.12, over=0.2)
    eat.to(0.9, HANDS_ON_CHEEKS).chew(0.9, 1.7, 4).swallow(1.7).to(1.8, HANDS_ON_BELLY)
    eat.hold(2.1, 2.7, YUMMY).rub_belly(2, 2.7)
    yield from (c, eat)
    m = Act("cake", 3300)
    body = m.node("cake_body")
    _cake(m, body)
    wicks = [(x, 0.19, 0.02) for x in (-0.07, 0, 0.07)]
    for at, colour in zip(wicks, (BLUE, RED, MINT)):
        m.add(cylinder(at, 0.011, 0.06), colour, body)
    m.add([capsule(vec(at) + (0, 0.075, 0),
                   vec(at) + (0, 0.1, 0), 0.014, 0.003) for at in wicks], "FFB52E",
          m.node("flames", (0, 0.255, 0), body), unlit=True)
    clip = m.clip("拿出蛋糕", 12)
    appear(clip[body], 0.5, None, pos=Rider(c).at("paws", ON_PAWS))
    clip["flames"].swing(0, 12, 4, size=(0, 0.25, 0))
    clip, pello = m.clip("吃掉蛋糕", 3), Rider(eat)
    appear(clip[body], None, 1, pos=pello.at("paws", ON_PAWS))
    clip[body].to(0.55, pos=pello.at("lips", (0, -0.06, 0.05)), size=0.5, over=0.3, ease="in")
    appear(clip["flames"], None, 0.25)
    yield m


STORIES = (idling, party, balloon_ride, pinwheel, birthday_song)
