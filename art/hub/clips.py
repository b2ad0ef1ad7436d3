"""Everything Pello does in the pool. Times follow the cues in audio/tables/hub.txt."""

from hub.afloat import AFLOAT, UNDER_WATER, PoolClip
from hub.props import GIFT_PLACE
from hub.toys import BALLOON_STRING
from lib.acting import save_clips
from lib.poses import *

FEED_BUTTON, DRESS_BUTTON, MIDDLE_BUTTON, PLANT_BUTTON, LAB_BUTTON = 1, 0.5, 0, -0.5, -1

# Places in his own space.
FROM_CHEST = (0, 1.24, 0)  # Where the chest's throw ends.
SPLASHDOWN = (-0.47, 0.12)

AT_CHEST = Pose(turn=(0, -16, 0), head=(-4, -22, 0), look=(0, -22))
POINTING_BACK = Pose(HAPPY, open=0.15, hand_R=(-0.45, 0.46, -0.02), palm_R=-30, fist_R=0,
                     pinned_R=0,
                     turn=(0, -14, 0), lean=(0, 0, -6), head=(-5, 12, -4))
WITH_MIKE = Pose(HOLD_R, hand_R=(-0.25, 0.38, 0.23))
MIKE_TO_MOUTH = Pose(HOLD_R, hand_R=(-0.19, 0.35, 0.28))
MIKE_TO_CHILD = Pose(HOLD_R, hand_R=(-0.2, 0.38, 0.37))
LISTENING = Pose(CUP_EAR_L, hand_L=(0.33, 0.78, 0.07), palm_L=-75, wrist_L=(0, 30), fist_L=0.6)
SECRET = Pose(HANDS_BEHIND, hand=(0.19, 0.33, -0.13))
PRESENTING = Pose(WELCOME, HAPPY, hand=(0.31, 0.39, 0.27), open=0.2)


def show_button(c, start, end, across):
    """Swoops a paw down at the button that lies `across` the foot of the screen (1 is far L),
    again and again, glancing from it to the child. One in the middle gets both paws."""
    for side, x in (("L", 1), ("R", -1)):
        if across * x >= 0:
            c.hold(start, end, {f"hand_{side}": (x * (0.13 + abs(across) * 0.25), 0.31,
                                                 0.45 - abs(across) * 0.15),
                                f"pinned_{side}": 1, f"on_head_{side}": 0, f"fist_{side}": 0,
                                f"palm_{side}": 20, f"wrist_{side}": (0, 0)}, over=0.25)
            c.bounce(start, end, round((end - start) * 1.7),
                     **{f"hand_{side}": (x * (0.2 - abs(across) * 0.17), 0.24, -0.12)})
    c.hold(start, end, lean=(11, 0, -across * 12), hips=(across * 0.02, 0, 0), head=(-9, 0, 0))
    c.bounce(start, end, round((end - start) * 1.7), lean=(-8, 0, 0), stretch=0.04)
    if across == 0:
        return c.hold(start + 0.1, end - 0.1, head=(9, 0, 0))  # The game turns his eyes there.
    return c.hold(start + 0.1, (start + end) / 2, head=(-2, across * 16, 0), look=(13, across * 16))


def paddle(c, start, end, rate):
    c.hold(start, end, arms(hand=(0.4, 0.33, 0.1), palm=90, fist=0, pinned=1), over=0.2)
    c.swing(start, end, rate, hand_L=(0, 0, 0.15), hand_R=(0, 0, -0.15), lean=(0, -12, 0),
            head=(0, 8, 0))
    return c.swing(start, end, rate, 0.25, hand_L=(0, 0.14, 0), hand_R=(0, -0.14, 0),
                   lean=(0, 0, 9))


def waiting():
    c = PoolClip("WelcomeWave", 6, loop=True).hold(0.2, 2.6, HAPPY).wave(0.3, 2.3).wag(0.3, 2.3)
    show_button(c.hold(3.2, 5, EXCITED, open=0.6), 3.2, 5.1, MIDDLE_BUTTON)
    yield c.sway(0, 6, 0.33, 0.6)

    c = PoolClip("UserGuide_Main_Idle", 8, loop=True).sway(0, 8, 0.25, 0.7)
    c.swing(0, 8, 0.5, tail=(0, 14))
    c.look_at(1.4, 2.5, (0.9, 1.2, 0.9)).hold(1.4, 2.5, CURIOUS, smile=0.7)
    c.hold(3.9, 5.5, BLISS).sway(3.9, 5.7, 1.1)  # Drumming on the ring.
    c.bounce(3.9, 5.5, 4, hand_L=(0.02, 0.12, 0)).bounce(4.1, 5.7, 4, hand_R=(-0.02, 0.12, 0))
    yield c.hold(6.3, 7.2, HAPPY, head=(-5, 0, 9), open=0.35)

    c = PoolClip("UserGuide_FirstEnterScene_Idle", 5, loop=True).sway(0, 5, 0.4, 0.6)
    c.hold(0.8, 2.2, ATTENTIVE, head=(-5, 0, -11)).hold(2.8, 4, SHY, PAWS_TOGETHER, head=(2, 0, 9))
    yield c.swing(2.9, 4.1, 1.6, lean=(0, 10, 0)).wag(2.8, 4.2)

    c = PoolClip("UserGuide_Main_Standby2", 3.375)  # "Yoo-hoo! Come here!"
    c.hold(0, 1, SING, HANDS_ON_CHEEKS, hand=(0.16, 0.58, 0.25), open=0.3, lean=(8, 0, 0),
           head=(-14, 0, 0), stretch=0.05, over=0.2)
    c.pulse(0.1, 0.8, open=0.5, head=(0, 0, 9)).pulse(0.75, 1.2, open=0.5, head=(0, 0, -9))
    c.hold(1.15, 2.8, arms(hand=(0.4, 0.44, 0.24), palm=-50, fist=0))
    c.pulse(1.3, 2.9, 3, hand=(-0.24, 0.04, 0.02), wrist=(0, 50), fist=0.6, lean=(-12, 0, 0))
    yield c.hold(1.15, 2.8, HAPPY, lean=(8, 0, -5), head=(-10, 0, -6)).wag(1.2, 3)

    c = PoolClip("UserGuide_Main_Standby3", 3.677).blow_kiss(0)
    c.giggle(1.4, 2.2).hold(2.3, 3.1, LOVE, HANDS_ON_CHEEKS, head=(-5, 0, 10))
    yield c.sway(2.3, 3.3, 1)

    c = PoolClip("UserGuide_Main_TreasureChest", 3.75).hold(0, 1, CURIOUS, THINK_L, AT_CHEST)
    c.talk(0, 2.6)
    c.hold(1.1, 2.5, POINTING_BACK).swing(1.3, 2.5, 2.5, hand_R=(0.03, 0, 0))
    c.hold(2.55, 3.3, GRIN, PAWS_TOGETHER)
    yield c.swing(2.6, 3.4, 5, hand_L=(0, 0, 0.025), hand_R=(0, 0, -0.025))

    c = PoolClip("UserGuide_Main_Microphone", 4.333).talk(0, 2.8)
    show_button(c, 0.1, 1.4, MIDDLE_BUTTON)
    c.hold(1.55, 2.6, HOLD_R, hand_R=(-0.06, 0.49, 0.31), head=(-9, 0, 7)).sway(1.5, 2.7, 1)
    yield c.hold(2.8, 3.8, ATTENTIVE, LISTENING)

    c = PoolClip("Boat_Talk", 3.2).hold(0, 0.9, EXCITED, SHADE_EYES_R, head=(-5, -24, 0), open=0.2)
    yield c.hold(1, 2.6, POINTING_BACK).swing(1.2, 2.6, 2.5, hand_R=(0.03, 0, 0)).talk(0.32, 2.8)


def invitations():
    c = PoolClip("FeedGuide_UserGuide_Main", 4.52).talk(0, 3.3)
    c.hold(0, 1.4, SAD, HANDS_ON_BELLY, hand=(0.1, 0.34, 0.19), lid=0.1, head=(4, 0, 8),
           stretch=-0.05)
    c.swing(0.1, 1.5, 2, hand=(0.035, 0, 0)).swing(0.3, 1.1, 7, belly=0.09)
    c.hold(1.6, 3.1, HAPPY, open=0.15)
    yield show_button(c, 1.6, 3.1, FEED_BUTTON).lick_lips(3.3, 4.1).hold(3.3, 4.1, PAWS_TOGETHER)

    c = PoolClip("Dress_UserGuide_Main", 5.64).talk(0, 3.9)
    c.hold(0, 1.1, PUZZLED, ARMS_OUT, head=(7, 22, 0), look=(20, 18), lean=(0, 14, 0))
    c.hold(0.6, 1.2, head=(7, -22, 0), look=(20, -18), lean=(0, -14, 0))
    c.hold(1.3, 2.1, HAPPY, ARMS_UP, open=0.15).twirl(1.3, 2.3, 1).hold(2.4, 3.8, HAPPY, open=0.15)
    show_button(c, 2.4, 3.8, DRESS_BUTTON)
    c.hold(4, 5.1, WINK, ON_HEAD_L, ON_HIP_R, hand_R=(-0.21, 0.32, 0.05), lean=(-4, 10, 10),
           head=(-7, -6, 6))
    yield c.wobble(4.1, stretch=0.07)

    c = PoolClip("PlantSeed_UserGuide_Main", 7.16).hold(0, 0.3, SECRET, over=0.2).talk(0.1, 5.4)
    c.hold(0.35, 6.5, HOLD_L, hand_L=(0.36, 0.42, 0.2))
    c.hold(0.4, 1.8, LOVE, head=(-3, 18, 0), look=(0, 20), open=0.1)
    c.hold(2, 3.3, HAPPY, open=0.15, hand_R=(-0.42, 0.5, 0.1), palm_R=30, pinned_R=0)
    c.sway(2, 3.4, 1)
    show_button(c, 3.5, 5.2, PLANT_BUTTON)
    c.hold(5.4, 6.4, hand_L=(0.17, 0.36, 0.33), head=(-2, 14, 0)).hold(5.4, 6.5, BLISS)
    c.pulse(5.6, 6.4, 2, nose_up=1, nose_big=1, stretch=0.05).hold(6.5, 6.8, SECRET, over=0.25)
    c.carry("Flower", 0, 7.16, "hold_L").prop("Flower").set(0, size=0).to(0.35, size=1.1, over=0.6,
        ease="elastic")
    c.prop("Flower").to(6.55, size=0, over=0.25, ease="in").swing(0.5, 6.5, 0.8, turn=(0, 0, 8))
    yield c

    c = PoolClip("MagicLab_UserGuide_Main", 3.72).talk(0,
                                                       2.2)  # Stirring up a spell, and casting it.
    c.hold(0, 1.2, GRIN, arms(hand=(0.17, 0.43, 0.29), palm=80, fist=0.2), brow_cross=0.5, open=0.1,
           lean=(10, 0, 0), head=(-12, 0, 0))
    c.swing(0.1, 1.3, 2.2, hand=(0.06, 0, 0))
    c.swing(0.1, 1.3, 2.2, 0.25, hand_L=(0, 0.06, 0), hand_R=(0, -0.06, 0))
    c.pulse(1.1, 1.4, stretch=-0.14)
    c.hold(1.35, 2, EXCITED, ARMS_UP, open=0.4, stretch=0.1, over=0.2).hop(1.35, 1.75, 1, 0.1)
    yield show_button(c.hold(2.2, 3.2, WINK), 2.2, 3.25, LAB_BUTTON)


def first_visit():
    c = PoolClip("UserGuide_FirstEnterScene_Enter", 2.8).hold(0, 2.2, BLISS, over=0.1)
    yield paddle(c, 0, 2.3, 1).pulse(0.2, 2.4, 6, open=0.4, head=(-4, 0, 0)).wag(0, 2.5)

    c = PoolClip("UserGuide_FirstEnterScene_Wave", 2.3).hold(0, 1.9, HAPPY, open=0.15).wave(0, 1.8)
    c.talk(0, 1.7)
    c.hold(0.8, 1.8, hand_L=(0.06, 0.39, 0.2), palm_L=10, pinned_L=0).hop(0, 0.35, 1, 0.05)
    yield c.wag(0, 2)

    c = PoolClip("UserGuide_FirstEnterScene_Wave2", 3.2).talk(0.32, 2.6).wag(0.2, 2.9)
    c.hold(0.1, 1.3, BLISS, HUG_SELF, hand_R=(0.02, 0.35, 0.22))
    c.swing(0.2, 1.4, 1.6, lean=(0, 12, 8))
    c.hold(1.4, 2.7, EXCITED, ARMS_UP, open=0.25).hop(1.5, 2.5, 2)
    yield c.swing(1.5, 2.7, 2.5, hand_L=(0.04, -0.04, 0), hand_R=(0.04, 0.04, 0))

    c = PoolClip("UserGuide_FirstEnterScene_Mic", 3.4).hold(0, 1.6, ATTENTIVE).talk(0, 2.8)
    show_button(c, 0.05, 1.6, MIDDLE_BUTTON)
    c.hold(1.75, 2.9, HAPPY, HANDS_ON_CHEEKS, hand=(0.17, 0.58, 0.24), open=0.15, lean=(9, 0, 0),
           head=(-5, 0, 0))
    yield c.nod(2.5, 3.1, 1)

    c = PoolClip("TreasureGuide_LookSpinningLight", 4.2, end=AFLOAT | AT_CHEST).startle(0.35)
    c.hold(1.1, 3, SURPRISED, PAWS_UP, pupil=0.7, open=0.5).look_at(1.1, 1.7, (0.7, 1.6, 0.6))
    c.hold(1.6, 2.5, head=(-18, -4, 0), look=(-26, -6), over=0.6, ease="smooth")
    c.to(2.3, AT_CHEST, over=0.7, ease="smooth")
    yield c.hold(3.1, 3.9, EXCITED, HANDS_ON_CHEEKS).wobble(3.1, stretch=0.1)
    c = PoolClip("TreasureGuide_TalkStart", 0.5, AT_CHEST, end=AFLOAT | POINTING_BACK)
    yield c.to(0, POINTING_BACK).talk(0, 0.5).pulse(0, 0.4, stretch=0.08)
    c = PoolClip("TreasureGuide_TalkLoop", 2.8, POINTING_BACK, loop=True).talk(0, 2.8).wag(0, 2.8)
    c.swing(0, 2.8, 2, hand_R=(0.03, 0, 0)).hold(0.2, 0.9, head=(-4, -20, 0), look=(0, -22))
    yield c.hop(1.6, 2.4, 2, 0.04)
    c = PoolClip("TreasureGuide_TalkEnd", 0.8, POINTING_BACK, end=AFLOAT).to(0, WINK, over=0.2)
    yield c.nod(0, 0.5, 1)


def touches():
    c = PoolClip("UserInteraction_HitHead1", 1.9).hold(0, 0.75, OUCH, HANDS_ON_HEAD, over=0.12)
    c.wobble(0, 0.8, 3.5, head_stretch=-0.28).plop(0, 0.7).swing(0.3, 1.2, 4, hand=(0, 0.02, 0.02))
    yield c.hold(0.85, 1.5, CHEEKY, ON_HEAD_R, head=(-3, 0, -12)).swing(0.85, 1.6, 5, stretch=0.025)

    c = PoolClip("UserInteraction_HitBody1", 1.8)
    c.hold(0, 0.5, SURPRISED, ARMS_FORWARD, puff=0.9, open=0.2, hips=(0, 0, -0.06), lean=(20, 0, 0),
           head=(-20, 0, 0), belly=-0.3, over=0.12)
    yield c.wobble(0, pos=(0, 0, -0.06), rate=1.5).giggle(0.6, 1.45)

    c = PoolClip("UserInteraction_HitBody2", 2).wobble(0, 1, 4.5, belly=0.55, stretch=-0.12)
    c.hold(0, 0.6, SURPRISED, ARMS_OUT, look=(26, 0), head=(6, 0, 0), lean=(-8, 0, 0),
           over=0.15)
    c.ring.wobble(0, 1, 4.5, stretch=-0.25)
    c.laugh(0.65, 1.6).hold(0.66, 1.6, hand=(0.12, 0.34, 0.19))
    yield c.bounce(0.8, 1.6, 3, hand=(0.05, 0.02, 0.05))

    c = PoolClip("UserInteraction_HitHeadHard", 2.5)
    c.hold(0, 0.5, SHOCKED, ARMS_UP, cross=18, over=0.12)
    c.wobble(0, 0.5, head_stretch=-0.3).swing(0.1, 0.6, 6, hand=(0, 0.05, 0))
    c.to(0.25, UNDER_WATER, over=0.5, ease="in")
    c.ring.wobble(0.6, 1, 2.5, turn=(8, 0, 10), pos=(0, 0.04, 0))
    c.to(1.55, pos=0, over=0.3, ease="out").bounce(1.72, 2.1, pos=(0, 0.14, 0), stretch=0.1)
    c.plop(2.05, 0.5)
    yield c.hold(1.4, 2.15, LAUGH, ARMS_UP, over=0.2)

    c = PoolClip("UserInteraction_ShakeOffWater", 1.7).shake_off(0.05, 1.1)
    c.hold(0.06, 1.1, hand=(0.36, 0.4, 0.08), over=0.2)
    yield c.hold(1.15, 1.4, HAPPY, tuft_up=1, head_size=1.07, over=0.15)

    c = PoolClip("UserInteraction_PettingHead", 2, BLISS, PAWS_UP, loop=True, blink=False)
    c.set(0, stretch=0.04, head=(-9, 0, 0), ear=-28).swing(0, 2, 1, head=(0, 8, 13))
    c.swing(0, 2, 1, 0.12, lean=(0, 0, 7))
    yield c.pulse(0, 2, 2, stretch=0.04, hand=(0, 0.02, 0)).pulse(1.15, 1.9, 4, open=0.35).wag(0, 2)

    c = PoolClip("UserInteraction_PettingHeadEnd", 1.1, BLISS, PAWS_UP, end=AFLOAT)
    c.pulse(0, 0.4, stretch=0.09)
    yield c.hold(0.15, 0.7, LOVE, HANDS_ON_CHEEKS, lid=1, squint=1, open=0.5, stretch=-0.07,
                 head=(-4, 0, 10))

    c = PoolClip("UserInteraction_PettingBody", 2.4, loop=True).squirm(0, 2.4)
    c.hold(0.9, 1.5, ARMS_UP * 0.85, lean=(-12, 0, 0), over=0.2).hop(0.9, 1.6, 3, 0.04)
    yield c.wag(0, 2.4, 4)

    c = PoolClip("UserInteraction_PettingBodyEnd", 1.4)
    c.hold(0, 0.5, GIGGLE, tongue=0.9, open=0.6, lean=(14, 0, 0), head=(-8, 0, 0), over=0.15)
    c.pulse(0, 0.55, 2, stretch=0.06, shoulder=1)
    c.hold(0.5, 1, BLISS, SHADE_EYES_L, pucker=0.7, open=0.3, lean=(-6, 0, 0), over=0.2)
    yield c.pulse(0.65, 1.2, hand_L=(0.14, 0, -0.04))

    c = leap("UserInteraction_JumpOutFromWater1")
    c.hold(0.3, 1.3, LAUGH, ARMS_UP, foot=(0.21, 0.1, 0.04), foot_turn=(-25, 30, 25))
    c.swing(0.4, 1.4, 3, hand=(0, 0.05, 0), foot=(0.04, 0, 0)).twirl(0.1, 0.8, 1)
    yield c.wag(0.3, 1.5)

    c = leap("UserInteraction_JumpOutFromWater2").hold(0.3, 1.05, GRIN, TUCK, HUG_SELF, over=0.2)
    c.to(0.35, turn=(0, 0, 360), over=0.85, ease="smooth")
    yield c.hold(1.15, 1.6, EXCITED, ARMS_UP, over=0.2)


def leap(name):
    """Up from the bottom of the pool, and back in the ring at 1.6 s."""
    c = PoolClip(name, 2, HAPPY, ARMS_UP, Pose(pos=(0, -0.85, 0)), end=AFLOAT)
    c.to(0, pos=(0, 0.24, 0), over=0.33, ease="linear").bounce(0.3, 1.42, pos=(0, 0.17, 0))
    c.to(1.35, pos=0, over=0.25, ease="linear").pulse(0, 0.5, stretch=0.25)
    c.ring.wobble(0.3, 1, 3, turn=(6, 0, 9))
    c.ring.wobble(1.6, 0.4, 2.5, pos=(0, -0.06, 0), stretch=-0.25)
    return c.wobble(1.6, 0.4, 2.5, pos=(0, -0.1, 0), stretch=-0.25)


def trumpet(name, origin):
    c = PoolClip(name, 4).hold(0, 0.45, AAH, stretch=0.08, belly=0.2, over=0.2)
    c.hold(0.1, 2.9, arms(hand_L=(0.19, 0.52, 0.36), hand_R=(0.06, 0.53, 0.33), on_head=1, fist=0.7,
                          palm=0), over=0.25)
    c.hold(0.45, 2.1, BLOW, lid=1, squint=0.9, head=(-9, 14, 0), over=0.15).sway(0.5, 2.1, 1.4, 1.3)
    c.pulse(0.5, 2.05, 5, stretch=0.05, head=(-6, 0, 0), fist_L=-0.6)
    c.hold(2.1, 2.75, BLOW, cross=22, eye_size=1.2, head_size=1.1, head=(-16, 14, 0), stretch=-0.1,
           over=0.4)
    c.tremble(2.2, 2.8, 2)
    c.hold(2.78, 3.15, SHOCKED, head=(-26, 14, 0), stretch=0.1, over=0.1)
    c.hold(2.95, 3.2, ARMS_UP, over=0.15).giggle(3.3, 3.7)
    horn = c.prop("Trumpet").set(0, pos=origin, turn=(0, 90, 0))
    horn.to(0, pos=(0.01, 0.6, 0.25), turn=(-12, 42, 0), over=0.35, ease="smooth")
    horn.pulse(0.5, 2.05, 5, size=(0.2, 0.2, 0.08))
    horn.hold(2.2, 2.78, size=(1.55, 1.55, 0.85), over=0.12).wobble(2.8, size=(-0.2, -0.2, 0.3))
    return c.wear("Trumpet", 0.3, 3, 0.25).toss("Trumpet", 3, 3.65, (0.42, -0.5), 0.7, (400, 0, 0))


def chest_toys():
    c = PoolClip("TreasureChest_Prep", 1.6, EXCITED, FISTS, loop=True).set(0, open=0.6)
    c.hop(0, 1.6, 4, 0.03).wag(0, 1.6, 4)
    c.hold(0, 0.6, AT_CHEST, over=0.2)
    yield c.hold(0.6, 1.3, ARMS_UP, head=(-16, -5, 0), look=(-26, -5), over=0.25)

    c = PoolClip("TreasureChest_Buoy", 4)
    c.hold(0, 0.45, SURPRISED, head=(-14, 0, 0), look=(-28, 0), over=0.15)
    c.wobble(0.5, head_stretch=-0.2).plop(0.5, 0.5)
    c.hold(0.6, 1.2, GRIN, HANDS_ON_HEAD, look=(-22, 0), over=0.2)
    c.pulse(0.7, 1.2, 2, head_stretch=-0.1, hand=(0, -0.03, 0)).hold(1.3, 2.6, LAUGH, ARMS_OUT)
    c.twirl(1.3, 2.8, 2)
    c.hold(2.75, 3.15, GIGGLE, lean=(0, 0, 14), head=(-4, 0, 16), over=0.25)
    c.hold(3.2, 3.65, SURPRISED, HANDS_ON_MOUTH, head=(0, -20, 0), look=(14, -22), over=0.2)
    hoop = c.prop("Buoy").set(0, pos=FROM_CHEST)
    hoop.to(0.1, pos=(0, 0.9, 0), turn=(-12, 0, 0), over=0.4, ease="in").spin(0, 0.5, (0, 360, 0))
    hoop.wobble(0.5, stretch=-0.35).pulse(0.7, 1.2, 2, pos=(0, -0.03, 0), stretch=-0.25)
    hoop.swing(1.3, 2.8, 2.5, turn=(12, 0, 0)).swing(1.3, 2.8, 2.5, 0.25, turn=(0, 0, 12))
    hoop.pulse(1.3, 2.8, pos=(0, 0.16, 0))
    yield c.wear("Buoy", 0.5, 1.15).toss("Buoy", 3, 3.6, SPLASHDOWN, 0.4, (0, 0, 180))

    yield trumpet("TreasureChest_Trumpet", FROM_CHEST)

    c = PoolClip("TreasureChest_WaterBalloon", 3, end="stay")
    c.hold(0, 0.28, SCARED, ARMS_UP, look=(-28, 0), over=0.1)
    c.hold(0.3, 0.65, OUCH, ARMS_OUT, tuft_droop=1, over=0.08).wobble(0.3, head_stretch=-0.3)
    c.plop(0.3).dizzy(0.7, 2.3)
    c.hold(0.71, 2.1, hand=(0.36, 0.4, 0.08)).to(2.1, DIZZY, ARMS_UP, lean=(-20, 0, 0), over=0.25)
    c.to(2.15, UNDER_WATER, over=0.5, ease="in")
    c.ring.wobble(2.45, 0.55, 3, turn=(8, 0, 10))
    drop = c.prop("WaterBalloon").set(0, pos=FROM_CHEST)
    drop.to(0.05, pos=(0, 1.03, 0.02), over=0.22, ease="in")
    drop.to(0.22, stretch=-0.55, size=1.25, over=0.12, ease="out").set(0.36, size=0)
    yield c

    # His head is not drawn in this state, so the bucket hides it until he has dived out of it.
    c = PoolClip("TreasureChest_WaterBucket", 4, end="stay", blink=False).plop(0)
    c.hold(0, 0.6, ARMS_UP, over=0.1)
    c.hold(0.75, 1.5, ARMS_FORWARD, hand=(0.22, 0.37, 0.33))
    c.swing(0.75, 1.6, 1.2, lean=(0, 26, 0), head=(0, 14, 8))
    c.swing(0.8, 1.6, 3, hand_L=(0, 0.04, 0), hand_R=(0, -0.04, 0))
    c.hold(1.5, 2.1, hand_R=(-0.39, 0.66, 0.14), fist_R=1, pinned_R=0, head=(-5, 0, -9), over=0.15)
    c.bounce(1.45, 1.95, 2, hand_R=(-0.08, 0, 0.03))
    c.hold(2.25, 3.1, arms(hand=(0.35, 0.5, 0.13), palm=-80, on_head=1, fist=0.6), over=0.15)
    c.pulse(2.3, 3, 2, stretch=0.16).tremble(2.3, 3, 2)
    c.to(2.95, UNDER_WATER, ARMS_UP, over=0.4, ease="in")
    pail = c.prop("Bucket").set(0, pos=(0, 0.735, 0.02)).wobble(0, stretch=-0.1)
    pail.wobble(1.7, 0.25, 8, turn=(0, 0, 4)).wobble(1.95, 0.3, 8, turn=(0, 0, 4))
    pail.set(3.1, pos=(0, 0.55, 0.02)).to(3.1, size=0.6, over=0.5, ease="linear")
    yield c.wear("Bucket", 0, 3.1, 0.001).toss("Bucket", 3.101, 3.6, SPLASHDOWN, 0.6, (0, 0, 200))

    c = PoolClip("TreasureChest_Crab", 4).hold(0, 0.3, SURPRISED, PAWS_UP, look=(-20, 0), over=0.15)
    c.hold(0.3, 1.25, LOVE, head=(6, -12, 0), look=(24, -14))
    c.hold(0.8, 1.3, hand_R=(-0.36, 0.52, 0.26), palm_R=70, pinned_R=0)
    c.hold(1.3, 1.75, SHOCKED, RAISE_R, hand_R=(-0.39, 0.62, 0.22), look=(0, -24), over=0.12)
    c.hop(1.3, 1.7, 1, 0.16)
    c.hold(1.75, 3.05, OUCH, hand_R=(-0.37, 0.62, 0.24), palm_R=0, pinned_R=0,
           hand_L=(0.36, 0.55, 0.1), pinned_L=0, lean=(0, 0, -9), over=0.15)
    c.swing(1.8, 3, 4, hand_R=(0, 0.09, 0), lean=(0, 0, 4))
    c.pulse(1.75, 2.8, 3, open=0.6, stretch=0.06).pulse(2.95, 3.4, hand_R=(0.04, 0.16, 0))
    c.hold(3.25, 3.7, BLOW, hand_R=(-0.08, 0.53, 0.35), pinned_R=0, brow_sad=1, cross=14, over=0.2)
    crab = c.prop("Crab").set(0, pos=FROM_CHEST).to(0, pos=(0.16, 0.38, 0.33), over=0.3, ease="in")
    crab.bounce(0, 0.3, pos=(0.1, 0, 0.25))
    crab.wobble(0.3, stretch=-0.3).to(0.4, pos=(-0.24, 0.38, 0.31), over=0.5, ease="linear")
    crab.bounce(0.4, 0.9, 5, pos=(0, 0.015, 0))
    crab.pulse(0.92, 1.25, 2, stretch=0.2).to(1.2, turn=(0, 0, 45), over=0.15)
    crab.swing(1.5, 3.2, 4, -0.2, turn=(0, 0, 24))
    crab.set(3, pos=(-0.44, 0.55, 0.24))
    c.carry("Crab", 1.3, 3.1, "hold_R", (-0.02, -0.2, 0.04), 0.1)
    yield c.toss("Crab", 3.2, 3.9, SPLASHDOWN, 0.85, (0, 0, 720))


def with_mike(name, length, *base, tilt=(0, 0, -8), **options):
    c = PoolClip(name, length, WITH_MIKE, *base, **options).carry("HandMic", 0, length)
    c.prop("HandMic").set(0, turn=tilt)
    return c


def microphone():
    c = with_mike("0PL_maikefeng", 3.2).hold(0, 0.35, SECRET, GRIN, lean=(0, -20, 0), over=0.15)
    c.talk(0.05, 2.8)
    c.hold(0.45, 1.4, EXCITED, RAISE_R, fist_R=0.9, open=0.2, lean=(0, 0, -6), look=(-6, -16))
    c.hop(0.45, 0.85, 1)
    c.hold(1.55, 2.1, HAPPY, MIKE_TO_MOUTH, open=0.15)
    yield c.hold(2.15, 2.8, HAPPY, MIKE_TO_CHILD, open=0.15, lean=(9, 0, 0), head=(-11, 0, 0))

    c = with_mike("UserGuide_Mic_Idle", 4, ATTENTIVE, loop=True).sway(0, 4, 0.5, 0.6).wag(0, 4, 1)
    c.hold(1.4, 2.8, HAPPY, MIKE_TO_CHILD, open=0.25, head=(-8, 0, 9), lean=(8, 0, 0))
    yield c.pulse(1.8, 2.6, 2, brow_up=0.5, hand_R=(0, 0.02, 0.02))

    c = with_mike("UserGuide_Mic_Listen", 2, ATTENTIVE, LISTENING, MIKE_TO_CHILD, tilt=(22, 0, 0),
                  loop=True)
    c.set(0, head=(-9, -14, -5), ear_L=34).pulse(0, 2, 2, head=(5, 0, 0))
    yield c.pulse(0, 2, 4, ear_L=12)

    c = with_mike("UserGuide_Mic_Echo", 2, HAPPY, MIKE_TO_MOUTH, tilt=(-6, 0, -16), loop=True)
    c.set(0, open=0.12, hand_L=(0.36, 0.47, 0.15), palm_L=-40, pinned_L=0, fist_L=0)
    c.pulse(0, 2, 10, open=0.7, stretch=0.018)
    c.pulse(0, 2, 3, wide=0.5).pulse(0, 2, 2, pucker=0.4, hand_L=(0, 0.08, 0)).sway(0, 2, 1, 1.1)
    yield c.wag(0, 2)

    c = with_mike("UserGuide_Mic_StopEcho", 0.8).hold(0, 0.5, GIGGLE, TO_MOUTH_L, over=0.15)
    yield c.swing(0, 0.7, 5, stretch=0.03, shoulder=0.6)

    c = with_mike("UserGuide_Mic_SpeakStart", 3, MIKE_TO_MOUTH, tilt=(-6, 0, -16), loop=True)
    c.talk(0.25, 3)
    c.hold(0.3, 1.3, hand_L=(0.16, 0.42, 0.36), palm_L=-70, pinned_L=0, fist_L=0, lean=(9, 0, 0),
           head=(-10, 0, 5))
    yield c.hold(1.5, 2.5, hand_L=(0.08, 0.38, 0.2), palm_L=10, pinned_L=0, lean=(-4, 0, 0),
                 head=(-4, 0, -6))

    c = with_mike("UserGuide_Mic_SpeakEnd", 0.5, ATTENTIVE).nod(0, 0.5, 1)
    yield c.pulse(0, 0.5, hand_R=(0.03, 0, 0.12))


def presents():
    name = "UserGuide_SecondEnterScene_{}".format
    c = PoolClip(name("Idle"), 3, HAPPY, loop=True).set(0, open=0.3).wag(0, 3).sway(0, 3, 0.67)
    yield c.pulse(0.8, 2, 3, hand=(0, 0.05, 0))

    c = PoolClip(name("SpeakStart"), 3, HAPPY, loop=True).set(0, open=0.15).talk(0.3, 3).wag(0, 3)
    c.hold(0.1, 1.3, ARMS_UP).hop(0.2, 1.2, 2)
    yield c.hold(1.4, 2.5, HUG_SELF, hand_R=(0.02, 0.35, 0.22), lid=1, squint=1).sway(1.4, 2.7, 1.4)

    yield PoolClip(name("SpeakEnd"), 0.5).pulse(0, 0.5, brow_up=0.8, stretch=0.06, ear=20)

    c = PoolClip(name("GivePresent"), 2.2, end=AFLOAT | PRESENTING)
    c.hold(0, 0.5, WINK, TO_MOUTH_L, over=0.2)
    c.hold(0.6, 1.5, ATTENTIVE, look=(22, 0), stretch=0.05).clap(0.7, 1.5)
    c.hold(1.6, 2, EXCITED, ARMS_UP, over=0.18)
    yield c.hop(1.6, 2, 1, 0.08)

    c = PoolClip(name("GivePresent2"), 2.2, PRESENTING).talk(0, 2.2)
    yield c.pulse(0.2, 2, 2, hand=(-0.04, 0.02, 0.05), lean=(4, 0, 0))

    c = PoolClip(name("GivePresentWaitForUserInput"), 2.4, PRESENTING, loop=True).wag(0, 2.4)
    c.sway(0, 2.4, 0.8, 0.7)
    c.hold(0.2, 1, look=(24, 0), head=(2, 0, 0)).pulse(0.2, 1, 2, hand=(-0.05, 0, 0.04))
    yield c.hold(1.3, 1.9, ATTENTIVE, head=(-6, 0, 10))

    c = PoolClip(name("GivePresentEnd"), 1.6)
    c.hold(0, 0.4, SHRUG, CURIOUS, head=(-4, 0, 10), over=0.2)
    yield c.hold(0.45, 1.15, HAPPY, AT_CHEST, RAISE_R, over=0.2).swing(0.6, 1.3, 3, wrist_R=(25, 0))

    yield trumpet(name("Trumpet"), GIFT_PLACE)

    c = PoolClip(name("Soccer"), 4)
    c.hold(0, 2.1, GRIN, ARMS_OUT, head=(-13, 0, 0), look=(-28, 0), over=0.2)
    football = c.prop("Soccer").set(0, pos=GIFT_PLACE).to(0, pos=(0, 1.11, 0), over=0.5, ease="out")
    football.bounce(0, 0.5, pos=(0, 0.12, 0.2))
    for time, x in ((0.5, 1), (1.2, -1), (1.9, 1)):
        c.pulse(time - 0.36, time - 0.06, stretch=-0.13)
        c.pulse(time - 0.14, time + 0.2, pos=(0, 0.05, 0), head=(0, 0, x * 8), lid=1)
        football.wobble(time - 0.03, 0.3, stretch=-0.25)
    football.bounce(0.5, 1.9, 2, pos=(0, 0.13, 0))
    football.to(1.9, pos=(-0.14, 0.5, 0.42), over=0.8, ease="in")
    football.bounce(1.9, 2.7, pos=(0, 0.2, 0.15))
    football.to(2.7, pos=(-1.1, 2.3, 0.2), over=0.5, ease="out").set(3.2, size=0)
    football.spin(0, 3.2, (900, 0, 500))
    c.hold(2.2, 2.95, EFFORT, lid=0.2).kick(2.2).bounce(2.35, 3.1, pos=(0, 0.22, 0)).plop(3.1, 0.6)
    yield c.cheer(3.2, 3.7)

    yield balloon_ride(name("Balloon"))


def balloon_ride(name):
    c = PoolClip(name, 13).hold(0, 2, HOLD_TO_MOUTH, hand_R=(-0.1, 0.53, 0.3), over=0.2)
    for time in (0.2, 1.1):
        c.hold(time - 0.2, time + 0.05, AAH, stretch=0.07, over=0.15)
        c.hold(time + 0.05, time + 0.7, BLOW, lid=1, head=(-6, -14, 0), stretch=-0.06, over=0.15)
    c.hold(2.05, 9.5, RAISE_R, hand_R=(-0.38, 0.45, 0.14), fist_R=1)
    c.hold(2.1, 2.7, PROUD, lid=0, look=(-22, -20))
    c.to(2.6, pos=(0.13, 0.23, 0), over=1.4, ease="smooth").pulse(2.5, 3.6, stretch=0.16)
    c.hold(2.7, 4.1, SHOCKED, look=(24, 0), hand_L=(0.38, 0.45, 0.08), pinned_L=0)
    c.swing(2.8, 4.2, 4, hand_L=(0, 0.07, 0))
    c.hold(3, 10.2, foot=(0.1, 0.04, 0), foot_turn=(35, 10, 0), hips_turn=(0, 0, 0),
           turn=(0, 0, -8), over=0.8, ease="smooth")
    c.swing(3.2, 10.2, 1.6, foot_L=(0, 0.02, 0.06), foot_R=(0, -0.02, -0.06))
    c.ring.wobble(3.3, 1.5, 2, turn=(5, 0, 7))
    c.to(4.2, pos=(0.38, 0.17, -0.7), over=1.8, ease="smooth")
    c.to(6, pos=(-0.12, 0.19, -0.9), over=1.7, ease="smooth")
    c.to(7.7, pos=(0.07, 0.24, 0), over=1.6, ease="smooth")
    c.swing(4, 9.3, 0.55, turn=(0, 12, 7), pos=(0, 0.025, 0))
    c.hold(4.3, 5.8, LAUGH, hand_L=(0.39, 0.46, 0.06), palm_L=20, pinned_L=0).hold(6, 7.3, HAPPY)
    c.wave(6, 7.3, "L").swing(6, 7, 5, open=0.25)
    c.hold(7.6, 8.7, EXCITED, SHADE_EYES_L, head=(-4, 20, 0))
    c.hold(8.9, 9.5, WORRIED, look=(-22, -20), over=0.2)
    c.hold(9.55, 10.25, SURPRISED, ARMS_OUT, over=0.15)
    c.hold(9.9, 10.3, look=(28, 0), head=(8, 0, 0), over=0.15)
    c.hold(10.3, 11.3, SCARED, open=0.8, over=0.15).flap(10.3, 11.3, 5)
    c.pulse(10.3, 11.1, 2, pos=(0, 0.06, 0))
    c.to(11.1, pos=0, over=0.3, ease="in").plop(11.4, 1.3).hold(11.4, 11.8, OUCH, over=0.1)
    c.giggle(11.95, 12.6)

    toy = c.prop("Balloon").set(0, pos=GIFT_PLACE - (0, 0.13, 0), size=0.6)
    toy.to(0, pos=(-0.07, 0.58, 0.29), turn=(0, 25, 86), size=0.4, over=0.2)
    toy.to(0.35, size=0.7, over=0.55).to(1.25, size=1, over=0.55).to(2, turn=(0, 0, 14), over=0.5)
    toy.swing(2.5, 9.5, 0.55, turn=(0, 0, 5))
    toy.set(9, pos=(-0.37, 0.92, 0.14)).to(9.5, pos=(0.5, 2.6, -1), size=0.2, over=1.3, ease="in")
    toy.set(10.8, size=0)
    toy.swing(9.5, 10.8, 2.5, pos=(0.25, 0, 0))
    toy.swing(9.5, 10.8, 2.5, 0.25, pos=(0, 0.15, 0), turn=(0, 0, -60))
    c.prop("string").set(0, size=0).to(2.05, size=1, over=0.3)
    return c.carry("Balloon", 2.35, 9.4, "hold_R", (-0.05, BALLOON_STRING - 0.02, 0), 0.3)


def bake(job):
    groups = (waiting, invitations, first_visit, touches, chest_toys, microphone, presents)
    save_clips(job.out("hub/clips.glb"), [clip for group in groups for clip in group()])
