"""The dressing room: Pello before his first costume, the change, the gift box and the farewell."""

from dress.motifs import *
from dress.staging import Act, Prop, appear
from lib import nature
from lib.acting import Clip, Rider
from lib.poses import *
from lib.shapes import *

BUTTONS = (0, -0.3, 1)
NEXT_PICTURE = (-0.6, 1.3, 0.4)
LID_AWAY = (-0.2, 2, 0)  # Above the top of the screen.


def waiting():
    c = Clip("开始动画", 4.7, SMILE).look_at(0.1, 0.9, (1, 0.9, 0.5))
    c.hold(0.2, 1, EXCITED, HANDS_ON_CHEEKS, stretch=0.06).point(1, 1.8, (1, 0.7, 0.3))
    c.point(1.8, 2.6, (-1, 0.9, 0.3)).talk(0.9, 3.9).hold(2.6, 3.1, WELCOME)
    yield c.jump(3.1, 0.25).hold(3.3, 4.2, HAPPY, open=0.2).wag(0, 4.4)
    c = Clip("说话", 3.3, SMILE).talk(0.1, 2.8).hold(0.1, 1.1, THINK_R)
    yield c.hold(1.2, 2, POINT_DOWN_L, head=(2, 10, 0)).hold(2, 2.9, POINT_DOWN_R, head=(2, -10, 0))
    c = Clip("idle", 4, SMILE, loop=True).sway(0, 4, 0.5, 0.8).wag(1, 2.6, 2)
    yield c.look_at(2.4, 3.2, BUTTONS)
    c = Clip("待机安静", 2.8, SMILE).hold(0.1, 2.4, BLISS, HANDS_BEHIND, pucker=0.6)
    c.sway(0.2, 2.5, 1.25, 1.6)
    yield c.pulse(0.3, 2.4, 5, hips=(0, 0.025, 0), foot_turn=(22, 0, 0), foot=(0, 0.02, 0))
    c = Clip("说话1", 3.4, SMILE).talk(0.1, 2.7).hold(0.1, 1.2, SHRUG, head=(0, 0, 10), brow_sad=0.7)
    yield c.hold(1.3, 2.9, OFFER, look=(20, 0), hand=(0.2, 0.3, 0.3)).hop(1.5, 2.5, 2, 0.04)
    c = Clip("唱歌1", 2.4, SMILE, PAWS_TOGETHER, Pose(brow_sad=0.8, pupil=1), loop=True)
    yield c.talk(0.05, 2.2).sway(0, 2.4, 0.8, 1.4).wag(0, 2.4).pulse(0, 2.4, 4, stretch=0.04)
    c = Clip("说话循环", 2.4, SMILE, loop=True).talk(0, 2.35).wag(0, 2.4)
    yield c.hold(0.1, 1.8, POINT_DOWN_R, head=(0, -10, 0), lean=(4, -6, 0)).hop(0.3, 1.3, 2, 0.035)
    yield Clip("结算", 0.6, SMILE).hold(0, 0.3, HAPPY, over=0.15).nod(0, 0.5, 1)


def touched():
    c = Clip("head", 2.75, SMILE).hold(0, 0.7, OUCH, HANDS_ON_HEAD, over=0.12).land(0, 1.3)
    yield c.wobble(0, head_stretch=-0.22).hold(0.7, 1.2, CURIOUS, look=(-30, 0)).giggle(1.1, 2.3)
    c = Clip("body1", 2.167, SMILE).wobble(0, 0.9, belly=0.45, hips=(0, 0, -0.05))
    yield c.laugh(0.15, 1.75)
    c = Clip("dragHead", 2.167, SMILE).laugh(0, 1.75)
    c.hold(0.3, 1.4, lean=(24, 0, 8), head=(-16, 0, 0), hips=(0, -0.04, -0.03))
    yield c.swing(0.4, 1.5, 4, hand_R=(0, 0.06, 0)).step(0.4, 1.5, 3, 0.6)
    for name, seconds, turns in (("turnLeft", 0.9, -1), ("turnRight", 0.875, 1)):
        c = Clip(name, seconds, SMILE).spin(0, seconds - 0.12, turns)
        yield c.hold(0, 0.6, LAUGH, over=0.15)
    c = Clip("Rotate", 3.7, SMILE).dizzy(0, 2.6).step(0.1, 1.3, 1.7)
    c.swing(0, 1.4, 0.7, pos=(0.1, 0, 0))
    yield c.hold(1.3, 2.7, SIT, over=0.25, ease="in").land(1.55).shake_off(2.7, 3.25)
    yield Clip("欢呼", 2, SMILE).cheer(0, 1.6)


def changing():
    """The costume goes on at 1.2 s, as he comes down."""
    c = Clip("换装1切换", 1.4, HAPPY).spin(0.1, 1.2, 3).hold(0, 1.05, LAUGH)
    c.pulse(0, 0.25, stretch=-0.18)
    yield c.bounce(0.2, 1.15, pos=(0, 0.22, 0)).pulse(1.1, 1.4, stretch=-0.14)
    c = Clip("换装2切换", 1.4, HAPPY).jump(0, 0.35, 0.8).hold(0.2, 1, EXCITED)
    yield c.to(0.35, turn=(0, 0, 360), over=0.7, ease="smooth")


def _show_next(c, start, end):
    """Points up at the next activity's picture, with the paw well clear of his cheek."""
    c.look_at(start, end, NEXT_PICTURE)
    c.hold(start + 0.1, end, hand_R=(-0.46, 0.66, 0.08), pinned_R=1, shoulder_R=1, palm_R=40,
           lean=(0, 0, -7))
    return c.swing(start + 0.4, end, 2, hand_R=(-0.025, 0.025, 0), stretch=0.02)


def farewell():
    c = Clip("换装", 3.88, SMILE).talk(0.1, 2.8).hold(0.1, 1.3, HUG_SELF, cheek_up=1, lid=1, squint=1)
    c.swing(0.1, 1.4, 1.5, turn=(0, 22, 0)).hold(1.4, 2.2, WELCOME, CHEST_OUT)
    yield c.blow_kiss(2.2).wag(0, 3.5)
    c = Clip("end_feed", 6.3, SMILE).rub_belly(0.1, 1.5).hold(0.1, 1.4, brow_sad=1, smile=0)
    c.talk(0.1, 3.3)
    _show_next(c, 1.6, 3.4).lick_lips(3.4, 4.4).beckon(3.5, 4.5, "L")
    yield c.wave(4.6, 5.9, "L")
    c = Clip("end_lab", 5.5, SMILE).talk(0.1, 2.4).hold(0.1, 1.2, ARMS_FORWARD, brow_up=1)
    _show_next(c, 1.3, 2.8)
    c.swing(0.1, 1.2, 2.5, hand=(0.06, 0, 0)).swing(0.1, 1.2, 2.5, 0.25, hand=(0, 0.06, 0))
    yield c.spin(2.9, 3.7).hold(2.9, 5, HAPPY).wave(3.8, 5.1, "L")
    c = Clip("end_plant", 8.9, SMILE).hold(0, 0.4, HANDS_BEHIND)
    c.hold(0.4, 8.3, HOLD_L, hand_L=(0.28, 0.42, 0.24))
    _show_next(c.talk(0.1, 5.3).look_at(0.5, 1.8, (0.5, 0.7, 0.5)), 2.6, 5.2).sway(2, 5.4)
    c.hold(5.5, 6.6, hand_L=(0.13, 0.36, 0.32)).sniff(5.5, 6.6).hold(6.6, 7.2, BLISS, stretch=0.06)
    c.wave(7.1, 8.4)
    yield c
    m = Act("flower", 900)
    nature.flower(m, (0, -0.08, 0), 0.4, "FF7FB0")
    held = appear(m.clip("begin", 8.9)[m.name], 0.4, 8.5, pos=Rider(c).at("hold_L"))
    held.swing(0, 8.9, 0.8, turn=(0, 0, 8))
    yield m


def gift_box():
    m = Prop("box", 2600)
    hollow = box((0, 0.14, 0), (0.32, 0.28, 0.32), 0.03)
    ribbons = [
        box((0, 0.14, 0), size, 0.008) for size in ((0.332, 0.278, 0.07), (0.07, 0.278, 0.332))
    ]
    m.add(hollow, "8A5CE0", gloss=0.6)
    m.add(ribbons, GOLD, gloss=0.8)
    m.add([
        ball((x, y, 0.16), (0.022, 0.022, 0.006)).turned((0, yaw, 0), 0)
        for x, y in ((0.09, 0.07), (0.11, 0.17), (-0.1, 0.06), (-0.085, 0.16)) for yaw in (0, 90)
    ], WHITE)
    m.add(box((0, 0.28, 0), (0.27, 0.008, 0.27), 0.004), "FFF3B0", unlit=True)
    lid = m.node("lid", (0, 0.29, 0))
    m.add(box((0, 0.29, 0), (0.36, 0.075, 0.36), 0.025), "A47BF5", lid, gloss=0.6)
    m.add(
        [box((0, 0.291, 0), size, 0.01)
         for size in ((0.372, 0.085, 0.072),
                      (0.072, 0.085, 0.372))] + placed(RIBBON_BOW, (0, 0.37, 0), 0.15), GOLD, lid,
        1.5, gloss=0.8)
    rest = {"turn": (0, -10, 0)}
    m.idle()[m.name].set(-1, **rest)
    drop = m.clip("drop", 0.6)
    drop[m.name].set(-1, **rest).wobble(0, 0.6, stretch=-0.3)
    drop[lid].bounce(0.05, 0.35, pos=(0, 0.06, 0))
    opening = m.clip("open", 1)
    opening[m.name].set(-1, **rest).pulse(0, 0.15, stretch=-0.2).wobble(0.12, stretch=0.22)
    opening[lid].to(0.08, pos=LID_AWAY, over=0.6, ease="out").spin(0.08, 0.7, (0, 0, 360), "out")
    closing = m.clip("close", 0.6)
    # Emptied, it shrinks and hops back, so that the lid comes down behind the toy.
    closing[m.name].set(-1, **rest).to(0, size=0.72, pos=(-0.04, 0, -0.1), over=0.25, ease="out")
    closing[m.name].bounce(0, 0.25, pos=(0, 0.04, 0)).wobble(0.35, 0.25, stretch=-0.2)
    closing[lid].set(-1, pos=LID_AWAY).to(0, pos=(0, 0, 0), over=0.35, ease="in")
    rattle = m.clip("wantOpen", 1.2)
    rattle[m.name].set(-1, **rest).swing(0, 1.1, 7, turn=(0, 0, 9))
    rattle[m.name].bounce(0, 1.2, 2, pos=(0, 0.05, 0))
    rattle[lid].pulse(0, 1.2, 6, turn=(0, 0, 16))
    yield m


STORIES = (waiting, touched, changing, farewell, gift_box)
