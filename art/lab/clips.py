"""Pello's acting in the lab. Each clip bears its state's name, and its beats follow its sound."""

from lab.layout import (BEAKER, BOTTLE_L, BOTTLE_R, DRINK_LENGTH, GULPS, LET_GO, NEXT_PICTURE,
                        TOSS)
from lib.acting import Clip, save_clips
from lib.poses import *

# He looks well above the glass: a lowered head looks sulky from the camera's height.
POUR, TABLE_L, TABLE_R = (place + (0, 0.45, 0)
                          for place in (BEAKER, BOTTLE_L * (2.5, 1, 1), BOTTLE_R * (2.5, 1, 1)))
SKY = (0, 1.7, 0.6)
STARFISH = Pose(ARMS_UP, foot=(0.2, 0.08, 0.02), foot_turn=(0, 25, 25), tail=(60, -50),
                tail_curl=(0, 0))


def waiting():
    c = Clip("Idle", 5, SMILE).sway(0, 5, 0.4).look_at(0.7, 1.4, TABLE_L)
    c.look_at(1.5, 2.2, TABLE_R).hold(2.6, 4.3, HAPPY, PAWS_TOGETHER).hop(2.8, 3.7, 2, 0.03)
    yield c.wag(2.6, 4.6)

    c = Clip("StdBy", 3.2, SMILE).hold(0.1, 1.3, PUZZLED, THINK_L, ON_HIP_R)
    c.hold(1.4, 2.8, SING, HANDS_BEHIND, open=0.3).sway(1.4, 3, 1.4, 1.4)
    yield c.step(1.5, 2.9, 1.4, 0.6)

    c = Clip("LookAtContainerStdBy", 3.6, SMILE).hold(0, 0.7, EXCITED, ARMS_OUT * 0.7)
    c.hop(0, 0.4, 1).look_at(0.2, 3.2, POUR)
    c.hold(0.7, 2.3, SURPRISED, HANDS_ON_CHEEKS, smile=0.5, pupil=0.7).sway(0.8, 2.4, 1.2, 0.6)
    c.wag(0.6, 3.3)
    yield c.hold(2.4, 3.3, EXCITED, FISTS).hop(2.5, 3.3, 3, 0.035)

    c = Clip("LookAtContainerStdBy2", 4, ATTENTIVE, PAWS_TOGETHER, loop=True)
    c.look_at(0.3, 1.4, POUR).wag(0, 4, 2)
    c.swing(0, 4, 2, hand_L=(0, 0.015, 0.01), hand_R=(0, -0.015, -0.01))
    yield c.hold(2, 3.2, HAPPY, TIPTOE, head=(0, 0, 10))

    c = Clip("Amaze", 2, SMILE).hold(0.1, 1.6, LOVE, HANDS_ON_CHEEKS, TIPTOE, open=0.7)
    yield c.sway(0.4, 1.7, 1)

    c = Clip("Afraid", 1.8, SMILE).swallow(0).hold(0.3, 1.4, SCARED, PAWS_UP, RECOIL)
    yield c.tremble(0.4, 1.5)


def talk():
    c = Clip("Welcome", 2.6, SMILE).jump(0, 0.14, 0.35).talk(0.1, 2.1)
    yield c.hold(0.7, 1.3, WELCOME, CHEST_OUT).wave(1.3, 2.3)

    c = Clip("Intro", 3.2, SMILE).talk(0.1, 2.9).point(0.1, 0.9, TABLE_L).point(1, 1.7, TABLE_R)
    c.hold(1.8, 2.8, HOLD, brow_up=1)
    c.swing(1.9, 2.9, 2.5, hand_L=(0.05, 0, 0), hand_R=(0.05, 0, 0), hips=(-0.015, 0, 0))
    yield c.swing(1.9, 2.9, 2.5, 0.25, hand=(0, 0, 0.04))

    c = Clip("SpeakPlayAgain", 3.7, SMILE).talk(0.1, 3).beckon(0.1, 1.2).point(1.3, 2.1, TABLE_L)
    yield c.point(2.2, 3.1, TABLE_R)

    c = Clip("AddAnotherColor", 2.7, SMILE).talk(0.1, 2)
    c.hold(0.1, 1, RAISE_L, ON_HIP_R, head=(0, 0, 8))
    yield c.hold(1.1, 2.3, OFFER, LEAN_IN, brow_sad=0.6, pupil=0.8).nod(1.5, 2.3)

    c = Clip("PlayAgain", 2.7, SMILE).talk(0.1, 2.3).clap(0.1, 1.2)
    yield c.hold(1.3, 2.3, WELCOME, brow_up=1).hop(1.3, 2.2, 2, 0.05).wag(0, 2.5)


def touches():
    """The lab's own answers to touch, timed to the shared bonk, squeak and boing: a knock on the
    head knocks an idea into him, a poke sets him wobbling like a jelly, a prod bounces him off the
    floor like a spring, a stroke makes him nuzzle, a tickle makes him hop from foot to foot."""
    c = Clip("HitHead", 1.8, SMILE).wobble(0, 0.5, 6, head_stretch=-0.3, stretch=-0.1)
    c.hold(0, 0.4, OUCH, PAWS_UP, CROUCH, cross=0.6, tuft_up=1, over=0.08)
    c.hold(0.4, 0.85, SURPRISED, POINT_UP_R, ON_HIP_L, TIPTOE, brow_up=1, pupil=1, over=0.12)
    c.pulse(0.4, 0.8, stretch=0.08)
    c.hold(0.9, 1.6, GIGGLE, TO_MOUTH_L, POINT_UP_R * 0.6, lean=(6, 0, 0), over=0.2)
    yield c.swing(0.9, 1.6, 5, stretch=0.028, shoulder=0.6, open=0.18).wag(0.9, 1.7)

    c = Clip("HitBody1", 1.8, SMILE).wobble(0, 1.4, 5, belly=-0.35, stretch=0.1, lean=(0, 0, 6))
    c.hold(0, 0.45, SHOCKED, ARMS_UP, RECOIL, eye_size=1.15, over=0.08)
    c.hold(0.5, 1.5, GIGGLE, HUG_SELF, lean=(8, 0, 0), over=0.15)
    c.swing(0.6, 1.5, 5, stretch=0.028, shoulder=0.6, open=0.18)
    yield c.swing(0.5, 1.5, 2.5, hips=(0.02, 0, 0), lean=(0, 0, 7)).wag(0.5, 1.6)

    c = Clip("HitBody2", 2, SMILE).hold(0, 0.12, CROUCH, FISTS, stretch=-0.15, over=0.05)
    c.hold(0.12, 0.55, EXCITED, STARFISH, over=0.08).bounce(0.12, 0.55, pos=(0, 0.16, 0))
    c.land(0.55, 1.3).hold(0.6, 1.85, LAUGH, HANDS_ON_BELLY, CHEST_OUT, lean=(-14, 0, 0))
    yield c.pulse(0.65, 1.75, 4, belly=0.22, head=(-6, 0, 0)).laugh(0.65, 1.8)

    c = Clip("PetHead", 1.4, Pose(BLISS, lid=1), HANDS_BEHIND, TIPTOE, loop=True, blink=False)
    c.set(0, head=(-16, 0, 0), ear=-35, tail=(40, -40)).swing(0, 1.4, 0.7, head=(0, 10, 14),
                                                            lean=(0, 0, 6), hips=(0.02, 0, 0))
    yield c.wag(0, 1.4, 1.4).swing(0, 1.4, 1.4, 0.25, pos=(0, 0.012, 0), stretch=0.03)

    c = Clip("PetBody", 1.5, GIGGLE, HUG_SELF, loop=True, blink=False)
    c.swing(0, 1.5, 6, stretch=0.03, shoulder=0.6, open=0.2)
    c.hold(0, 0.7, ONE_LEG_L, lean=(0, 0, -9), over=0.12).hold(0.75, 1.45, ONE_LEG_R,
                                                               lean=(0, 0, 9), over=0.12)
    yield c.swing(0, 1.5, 2, hips_turn=(0, 14, 0)).wag(0, 1.5, 4)


def drink():
    c = Clip("Drink", DRINK_LENGTH, SMILE).hold(0, 0.5, EXCITED, look=(14, 0), over=0.2)
    c.hold(0.15, TOSS, arms(hand=(0.135, 0.33, 0.33), palm=0, fist=0.4, pinned=1))
    c.hold(0.5, TOSS - 0.1, KISS, squint=1, over=0.15)
    for gulp in GULPS:
        c.pulse(gulp - 0.05, gulp + 0.35, puff=1.2, suck=-0.6, ear=25)
        c.wobble(gulp + 0.2, 0.4, belly=0.2)
    c.hold(TOSS, 2.55, BLISS, RAISE_R, ON_BELLY_L, open=0.7, belly=0.25, lean=(-8, 0, 0), over=0.2)
    c.hold(TOSS + 0.01, LET_GO, fist_R=0.6, over=0.05)
    return c


def beaker_potions():
    c = Clip("Lightning", 4, SMILE).look_at(0, 0.4, POUR).look_at(0.4, 1.5, SKY)
    c.hold(0.3, 0.9, CURIOUS).hold(0.9, 1.6, WORRIED, PAWS_UP, stretch=-0.08)
    c.hold(1.6, 2.2, SHOCKED, STARFISH, stretch=-0.06, over=0.08)
    c.swing(1.6, 2.3, 7.5, turn=(0, 0, 9), pos=(0.025, 0, 0), eye_size=0.15)
    c.land(2.3).hold(2.3, 3.3, DIZZY, ARMS_OUT * 0.5, tuft_droop=0, tuft_up=1, over=0.15)
    c.dizzy(2.6, 3.3)
    yield c.shake_off(3.35, 3.8)

    c = Clip("WhiteSmoke", 3.4, SMILE).startle(0).hold(0.7, 1.15, SOUR, HANDS_ON_EYES, RECOIL)
    c.hold(1.15, 2.3, OUCH, TO_MOUTH_L, RAISE_R)
    c.swing(1.2, 2.4, 4, hand_R=(0.06, 0, 0.05), wrist_R=(30, 0))
    for cough in (1.2, 1.5, 2.1):
        c.pulse(cough, cough + 0.25, lean=(16, 0, 0), stretch=-0.09, puff=1)
    yield c.hold(2.4, 3.1, EXCITED, PAWS_UP, look=(-18, 0), head=(-12, 0, 0)).hop(2.5, 3.2, 2)

    c = Clip("Tornado", 4.4, SMILE).hold(0, 0.5, SURPRISED, RECOIL, PAWS_UP)
    c.hold(0.55, 2.95, SHOCKED, STARFISH, ear=-35)
    c.to(0.55, pos=(0, 0.3, 0), over=1.2, ease="smooth")
    c.to(0.55, turn=(0, 1800, 0), over=2.35, ease="smooth")
    c.swing(0.6, 2.9, 1.1, pos=(0.06, 0, 0), lean=(0, 0, 14))
    c.to(2.8, pos=(0, 0, 0), over=0.25, ease="in").hold(2.85, 3.95, SIT, over=0.2)
    yield c.land(3.05, 1.5).dizzy(3.1, 4)

    c = Clip("Fireworks", 4.2, SMILE).hold(0, 0.5, SURPRISED, RECOIL, PAWS_UP, over=0.15)
    c.look_at(0.3, 1.2, (0.7, 1.5, 0.7)).look_at(1.2, 1.9, (-0.7, 1.5, 0.7)).look_at(1.9, 2.8, SKY)
    c.hold(0.6, 1.3, LOVE, HANDS_ON_CHEEKS, open=0.6, pucker=0.6).hold(1.4, 2.7, EXCITED)
    c.clap(1.4, 2.7)
    yield c.cheer(2.8, 3.8)

    c = Clip("Explode", 4, SMILE).look_at(0, 1.1, POUR).hold(0.1, 0.6, CURIOUS, LEAN_IN)
    c.hold(0.65, 1.2, SCARED, PAWS_UP, over=0.2).tremble(0.6, 1.2)
    c.hold(1.2, 1.6, OUCH, STARFISH, lean=(-25, 0, 0), pos=(0, 0, -0.12), over=0.1)
    c.bounce(1.2, 1.7, pos=(0, 0.2, 0)).land(1.7, 1.4)
    c.hold(1.55, 3.2, SIT, over=0.15)
    c.hold(1.7, 2.7, SURPRISED, open=0.1, pucker=0, frown=0.5, ear=-35, over=0.15).blink(2.05, 2.35)
    c.hold(2.7, 3.3, YUCK, over=0.15).pulse(2.75, 3.25, 2, lean=(12, 0, 0), stretch=-0.08, open=0.5)
    yield c.shake_off(3.35, 3.8)


def drunk_potions():
    c = Clip("ChangeColor", 3, SMILE).wobble(0, stretch=0.2)
    c.hold(0, 0.5, SURPRISED, ARMS_OUT, over=0.15)
    c.hold(0.55, 0.9, PUZZLED, HOLD_L, head=(10, 22, 0), look=(14, 16), over=0.2)
    c.hold(0.95, 1.3, SHOCKED, HOLD_R, head=(10, -22, 0), look=(14, -16), over=0.2)
    yield c.hold(1.35, 2.1, EXCITED).spin(1.35, 2.15).giggle(2.15, 2.7)

    c = Clip("Sing", 4, SMILE).hop(0, 0.3, 1, 0.1)
    c.hold(0, 0.35, SURPRISED, HANDS_ON_MOUTH, over=0.1).sing(0.4, 3.6, 2.17)
    c.hold(0.4, 1.3, RAISE_L, ON_BELLY_R, lean=(0, 0, 8))
    c.hold(1.35, 2.3, RAISE_R, ON_BELLY_L, lean=(0, 0, -8)).step(0.4, 2.4, 1.08)
    c.hold(2.4, 3.6, ARMS_UP, TIPTOE, open=0.9, head=(-12, 0, 0), stretch=0.1)
    yield c.tremble(2.7, 3.6, 0.7)

    c = Clip("Flower", 4, SMILE)
    c.hold(0, 0.65, EFFORT, FISTS, stretch=-0.14, over=0.4, ease="smooth").tremble(0.1, 0.7)
    c.wobble(0.7, stretch=0.15)
    c.hold(0.7, 1.9, SURPRISED, ARMS_OUT, look=(-26, 0), cross=0.5, over=0.15)
    c.hold(1.3, 1.9, ON_HEAD_L, LOVE, look=(-26, 0))
    c.hold(2, 2.7, BLISS, TIPTOE, HANDS_BEHIND, head=(-14, 0, 0))
    c.pulse(2.15, 2.7, 2, nose_up=1, nose_big=1, whiskers_up=1, stretch=0.04)
    yield c.hold(2.75, 3.6, BLISS, HANDS_ON_CHEEKS, open=0.5).sway(2.7, 3.8, 1.2, 1.6)

    c = Clip("Transform", 2, SMILE, end="stay")
    c.hold(0, 0.6, PUZZLED, HANDS_ON_BELLY, look=(22, 0), over=0.2).swing(0, 1.2, 4, belly=0.3)
    c.to(0.6, SHOCKED, ARMS_OUT).swing(0.6, 1.3, 3, stretch=0.2, head_size=0.14)
    c.to(1.1, turn=(0, 720, 0), pos=(0, 0.15, 0), over=0.9, ease="in")
    yield c.to(1.55, size=0.6, over=0.4, ease="in")

    c = Clip("TransformBack", 2, SMILE).set(0, size=0.5).to(0.1, size=1)
    c.hold(0, 0.9, SURPRISED, HANDS_ON_CHEEKS, over=0.1)
    c.swing(0.3, 0.9, 4, hand=(0.03, 0, 0)).hold(1, 1.6, HAPPY, WELCOME, CHEST_OUT)
    yield c.hop(1, 1.4, 1)


def ending():
    c = Clip("Thanks", 3.4, SMILE).talk(0.1, 2.6).jump(0, 0.2, 0.45)
    c.hold(0.9, 1.8, HANDS_ON_CHEEKS, pupil=1).sway(0.9, 2, 1.2)
    yield c.hold(2, 3, WELCOME, CHEST_OUT).wag(0, 3)

    def invitation(name, length, speech):
        c = Clip(name, length, SMILE).talk(0.1, speech)
        c.point(speech - 1.4, length - 2.4, NEXT_PICTURE + (-0.3, 0, 0.4))
        return c.hold(length - 2.1, length, HAPPY).wave(length - 2.1, length - 0.2)

    yield invitation("PointToFeeding", 6.8, 3.4).rub_belly(0.1, 1.7).lick_lips(3.5, 4.4)

    c = invitation("PointToDressing", 7.9, 4.1).hold(0.1, 1.3, HANDS_ON_HIPS, CHEST_OUT)
    yield c.sway(0.1, 1.4, 1.5, 1.6).spin(1.5, 2.5)

    c = invitation("PointToPlanting", 9.4, 5.4).hold(0, 9.4, HOLD_L, hand_L=(0.33, 0.42, 0.24))
    c.look_at(0.3, 2, (0.5, 0.7, 0.4))
    yield c.carry("PawFlower", 0, 9.4, "hold_L").hop(2.3, 3.4, 2, 0.04)


def bake(job):
    save_clips(job.out("lab/clips.glb"), [*waiting(), *talk(), *touches(), drink(),
                                          *beaker_potions(), *drunk_potions(), *ending()])
