"""Pello in the flower house. The pot is to his front on the right of the screen."""

from lib.acting import Clip, save_clips
from lib.poses import *
from plant.stage import PELLO, SOIL

POT = SOIL - PELLO
FLOWER = POT + (0, 0.45, 0)
DAISY_CAN = (-0.7, 1.17, 0.3)  # Further out than the can, or his paw would cover his cheek.
SKY = POT + (0.2, 1.1, 0)
NEXT_PICTURE = (-0.55, 1.1, 0.3)
SEED_OUT = Pose(hand_L=(0.34, 0.44, 0.2), palm_L=-85, fist_L=0.15, pinned_L=1).mirrored()
POSY = Pose(hand_L=(0.25, 0.33, 0.2), palm_L=0, fist_L=0.9)
TO_FLOWER = Pose(head=(0, -20, 0), lean=(0, -9, 0), look=(3, -17))
MOUTH_READY = Pose(AAH, head=(-12, -16, 0), lean=(0, -8, 0), look=(-20, -12))


def with_seed(clip):
    return clip.carry("SeedHand", -1, 99, "hold_R", (-0.02, 0.085, 0.03))


def with_bouquet(clip):
    return clip.carry("Bouquet", -1, 99, "hold_L")


def smell(clip, start, end):
    return clip.sniff(start, end).hold(start + 0.01, end, lid=1, head=(-22, -8, 0))


def everyday():
    c = Clip("待机", 5, SMILE, loop=True).sway(0, 5, 0.4, 0.7)
    yield c.look_at(2.4, 3.6, POT).wag(0.6, 1.8, 1.6)
    yield Clip("RunTo", 1.84, HAPPY).walk(0, 1.4, (0, 0, 0), run=True, origin=(1.1, 0, -0.2))
    c = Clip("Welcome", 2.6, SMILE, loop=True).talk(0, 2.6).wave(0.05, 1, "L")
    yield c.hold(1.1, 2.15, WELCOME, CHEST_OUT)
    c = Clip("idle1", 3.4, SMILE).blow_kiss(-0.1).blow_kiss(1.05, "L")
    yield c.hold(2.4, 3, SHY, HANDS_BEHIND).sway(2.3, 3.3, 1)
    c = Clip("idle2", 4.4, SMILE).hold(0.1, 1.7, TIPTOE, ARMS_BACK)
    smell(c, 0.2, 1.6)
    yield c.hold(1.8, 3.9, BLISS, HANDS_ON_CHEEKS).sway(1.9, 4, 0.9, 1.8).wag(1.9, 4)


def seeds():
    c = Clip("FetchOut", 1.5, SMILE, end=SMILE | SEED_OUT)
    c.hold(0, 0.45, CHEEKY, hand_R=(-0.2, 0.24, -0.16), lean=(4, -20, 0), head=(4, -14, 0),
           over=0.18)
    c.to(0.5, SEED_OUT)
    c.hold(0.5, 1.1, EXCITED, hand_R=(-0.38, 0.58, 0.16), look=(0, -20), lean=(0, 0, -6))
    yield with_seed(c.hop(0.5, 0.9, 1))
    c = Clip("Hold", 4, SMILE, SEED_OUT, loop=True).sway(0, 4, 0.5, 0.6)
    yield with_seed(c.hold(1.2, 2.4, LOVE, head=(4, -16, 5), look=(10, -22)))
    c = Clip("HoldTalk", 3, SMILE, SEED_OUT, loop=True).talk(0, 3)
    c.pulse(0, 3, 3, hand_R=(0, 0.025, 0))
    yield with_seed(c.hold(0.4, 1.8, hand_L=(0, 0.42, 0.27), fist_L=0, palm_L=40, look=(6, -12)))
    c = Clip("hint", 1.5, SMILE, SEED_OUT).hold(0, 1.1, EXCITED).hop(0.1, 1.1, 3)
    c.beckon(0.1, 1.2, "L")
    yield with_seed(c)


def watering():
    c = Clip("wantWater", 3.6, SMILE).talk(0, 2.9).point(0.05, 1.2, POT + (0, 0.2, 0))
    c.hold(0.1, 1.2, brow_sad=0.9).hold(1.4, 3.2, POINT_DOWN_L, look=(22, 0), head=(8, 0, 0))
    yield c.pulse(1.6, 3.1, 3, hand_L=(0, -0.03, 0.03)).hop(1.6, 2.6, 2, 0.035)
    c = Clip("wantMore", 3, SMILE).talk(0, 1.8).point(0.3, 1.9, DAISY_CAN)
    c.hold(0.3, 1.9, TIPTOE, brow_up=0.8).hold(2, 2.6, HAPPY, PAWS_TOGETHER)
    yield c.hop(2, 2.6, 2, 0.03).wag(0.3, 2.7)
    # The shower splashes him, and he shakes himself dry before the flower answers it.
    c = Clip("WatchShower", 2.9, SMILE).look_at(0, 0.7, SKY).hold(0, 0.8, EXCITED, PAWS_UP)
    c.hold(0.85, 1.6, GIGGLE, ON_HEAD_R, lean=(0, 0, -8), head=(4, 12, -10), shoulder=1, over=0.15)
    yield c.wobble(0.85, stretch=-0.1).shake_off(1.65, 2.3).hold(2.3, 2.7, HAPPY, TO_FLOWER)
    c = Clip("LookAtSoil", 3.6, SMILE).look_at(0, 3.1, POT).hold(0.2, 1.3, SURPRISED * 0.7, PAWS_UP)
    c.hold(1.4, 2.2, GIGGLE).clap(1.4, 2.3).hold(2.3, 3.2, EXCITED, FISTS).tremble(2.3, 3.3)
    yield c.wag(0.3, 3.3)


def reaction(name, length, watch_until):
    return Clip(name, length, SMILE).hold(0.05, watch_until, TO_FLOWER)


def reactions():
    c = reaction("ManEater1", 5.6, 2.5).hold(0.2, 1.5, CURIOUS).hold(1.6, 2.6, WORRIED, PAWS_UP)
    c.hold(2.6, 3.2, OUCH, ARMS_OUT, cheek_up_R=1, lean=(0, 0, -9), head=(-6, 6, -12), stretch=0.1,
           over=0.2)
    yield c.hold(3.2, 3.5, YUCK).shake_off(3.4, 4.2).giggle(4.4, 5.2)

    c = Clip("ManEater2", 7.3, SMILE).hold(0.5, 3.8, CURIOUS, PAWS_UP)
    for start, end, x in ((0.2, 0.9, -1), (0.9, 1.5, -0.2), (1.5, 2.2, -0.8), (2.2, 2.9, -0.2),
                          (2.9, 6, -0.6)):
        c.look_at(start, end, (x, 1.2 if start < 2.5 else 0.85, 0.5))
    for snap in (1.8, 2.8, 3.8):
        c.wobble(snap, stretch=-0.09, shoulder=1).blink(snap)
    c.hold(4, 5.4, SURPRISED, HANDS_ON_CHEEKS).hold(5.6, 6, SHOCKED, RECOIL, over=0.15)
    yield c.laugh(6.1, 6.95)

    c = reaction("PeaShooter1", 5.7, 1.3).hold(0.2, 1.2, CURIOUS)
    c.hold(1.3, 1.9, OUCH, ON_HEAD_R, over=0.1).wobble(1.3, head=(-18, 0, -14))
    c.hold(2.1, 2.7, SURPRISED, HANDS_ON_BELLY, puff=1, over=0.1)
    c.wobble(2.1, belly=-0.3, lean=(14, 0, 0))
    c.hold(2.9, 3.3, OUCH, HANDS_ON_HEAD, over=0.1).wobble(2.9, head=(-18, 0, 14))
    c.hold(3.3, 4, SCARED, CROUCH, HANDS_ON_HEAD, stretch=-0.26, over=0.18)
    yield c.look_at(4, 4.6, (1, 0.9, 0.2)).hold(4.1, 4.6, PROUD, HANDS_ON_HIPS).giggle(4.7, 5.35)

    c = reaction("PeaShooter2", 6.9, 4.9).hold(0.4, 1.3, SURPRISED).hold(1.4, 3.8, HAPPY)
    c.clap(1.3, 3.85, 2.33).sway(1.3, 3.9, 1.16, 2).step(1.3, 3.9, 1.16, 0.6)
    c.hold(4.1, 4.9, PUZZLED)
    yield c.look_at(5, 5.6, SKY).hold(5, 5.6, EXCITED).cheer(5.6, 6.55)

    c = reaction("Cactus1", 5.6, 1.85).hold(0.3, 1.1, WORRIED).hold(1.1, 1.85, SCARED)
    c.tremble(1.1, 1.9)
    c.hold(0.9, 4.1, hand_R=(-0.15, 0.37, 0.29), fist_R=1, pinned_R=1)
    c.prop("Shield").set(-1, size=1)
    c.carry("Shield", -1, 99, "hold_R")
    c.hold(1.9, 2.3, SHOCKED, cross=1, over=0.1).bounce(1.9, 2.25, pos=(0, 0.12, 0), stretch=0.12)
    c.hold(2.3, 3.1, OUCH, nose_big=1).hop(2.3, 2.95, 2, 0.05)
    c.hold(2.8, 3.15, hand_L=(0.03, 0.66, 0.32), on_head_L=1, fist_L=1)
    c.hold(3.2, 3.9, RAISE_L, fist_L=1, over=0.15)
    c.hold(3.25, 3.9, SURPRISED, look=(0, 22)).hold(4.1, 5, BLISS, SLUMP * 0.6, open=0.4)
    c.prop("Spine").set(-1, size=0).hold(1.87, 3.9, size=1, over=0.06)
    c.carry("Spine", -1, 3.15, "lips", (0, 0.09, 0.03), over=0.06)
    yield c.carry("Spine", 3.2, 99, "hold_L", over=0.06)

    c = reaction("Cactus2", 6, 4).hold(0.2, 1.5, WORRIED, HANDS_ON_MOUTH)
    c.hold(1.7, 2.9, EXCITED, HANDS_ON_CHEEKS)
    c.hold(2.9, 3.9, ARMS_BACK, TIPTOE, turn=(0, -30, 0), pos=(-0.03, 0, 0.05))
    smell(c, 3, 3.9)
    yield c.hold(3.95, 5.5, BLISS, PAWS_TOGETHER, head=(-8, 0, 0)).sway(4, 5.7, 0.9, 2).wag(4, 5.7)

    c = reaction("Clover1", 6, 1.2).hold(0.4, 1.2, PUZZLED).flap(1.4, 3.6, 4.5).step(1.4, 3.6, 3)
    c.hold(1.2, 3.6, EFFORT, puff=1, ear=-45, lean=(-12, -10, -7), head=(-6, -10, -5),
           tuft=(-30, 0, -40),
           pos=(0.02, 0, -0.22), tail=(45, 40), over=0.7, ease="smooth")
    c.swing(1.3, 3.6, 9, puff_L=0.5, puff_R=-0.5, ear=14, tuft=(0, 0, 14), wavy=0.5)
    yield c.land(3.8).giggle(4.1, 5.4)

    c = reaction("Clover2", 8.6, 3.2).hold(1.2, 3.1, PUZZLED, THINK_L)
    c.hold(3.3, 5.2, SURPRISED, HANDS_ON_CHEEKS)
    c.look_at(3.2, 6.6, SKY).hold(5.4, 6.4, LAUGH).clap(5.4, 6.4).hold(6.6, 8.2, TIPTOE, HAPPY)
    c.wave(6.6, 8.1, "L")
    yield c.look_at(6.7, 8.2, (0.4, 2, 0.6)).pulse(6.8, 7.8, 2, pucker=0.8)

    c = reaction("Nicotiana1", 5.6, 2.2).hold(0.7, 1.2, EXCITED)
    smell(c, 1.15, 2).sneeze(2.3)
    c.pulse(3.2, 4.2, pos=(0.04, 0, -0.08)).hold(3.8, 4.3, SLEEPY, TO_MOUTH_L)
    c.swing(3.85, 4.3, 5, hand_L=(0.03, 0, 0))
    yield c.giggle(4.4, 5.25)

    c = Clip("Nicotiana2", 7, SMILE).look_at(0.4, 4.1, SKY).hold(1, 2.1, SURPRISED, PAWS_UP)
    c.wobble(1, stretch=0.08)
    c.hold(2.2, 3.1, EXCITED).point(2.2, 3.1, SKY).hold(3.2, 4.1, LOVE, HANDS_ON_CHEEKS)
    c.hop(3.2, 4, 2)
    yield c.hold(4.2, 5.4, LAUGH).clap(4.2, 5.4, 5).cheer(5.5, 6.6)

    c = reaction("Corn1", 12, 2.9).hold(1, 2.9, PUZZLED, SHRUG * 0.6).startle(2.95)
    c.hold(3.9, 5, EXCITED, TO_FLOWER, HANDS_ON_CHEEKS)
    c.hold(5.1, 6.3, MOUTH_READY, ARMS_BACK).pulse(5.75, 6, open=-1).chew(6.3, 7.5)
    c.rub_belly(7.5, 8.7).lick_lips(7.6, 8.7)
    yield c.hold(8.8, 10.5, TO_FLOWER).hold(9.1, 10.3, SURPRISED, SHRUG).laugh(10.7, 11.65)

    c = reaction("Corn2", 7.9, 1.3).hold(0.5, 1.3, EXCITED, PAWS_UP).wag(0.5, 7.5)
    for catch in (2.1, 3.6, 5.1):
        c.hold(catch - 0.6, catch - 0.05, MOUTH_READY, ARMS_OUT, over=0.2)
        c.bounce(catch - 0.3, catch + 0.1, pos=(0, 0.04, 0))
        c.chew(catch, catch + 0.7, 4).land(catch + 0.1, 0.4)
    yield c.rub_belly(5.9, 6.9).lick_lips(5.9, 6.9).giggle(6.95, 7.55)


def touches():
    c = Clip("ClickBoby", 2.1, SMILE).wobble(0, belly=-0.35, stretch=-0.1)
    yield c.hold(0, 0.3, SURPRISED, over=0.1).laugh(0.35, 1.7)
    c = Clip("ClickHead", 2.5, SMILE).wobble(0, head_stretch=-0.25, stretch=-0.14)
    c.hold(0, 0.8, OUCH, HANDS_ON_HEAD, over=0.12).hold(0.9, 2.1, GIGGLE)
    yield c.scratch_head(0.9, 2.1, "L")
    c = Clip("rollHead", 3.2, SMILE).squirm(0, 0.9).laugh(0.9, 2.7)
    yield c.hold(0.95, 2.1, lean=(24, 0, 0), head=(-12, 0, 0), hips=(0, -0.03, -0.03))
    for name, turns in (("7_zhuanquan_zuo", -1), ("7_zhuanquan_you", 1)):
        yield Clip(name, 0.65, LAUGH, ARMS_OUT, blink=False).spin(0, 0.65, turns)
    yield Clip("dizzy", 3.6, SMILE).dizzy(0, 2.6).step(0.2, 2.4, 1.1, 0.7).shake_off(2.65, 3.2)


def endings():
    c = Clip("种植结束场景", 3.3, SMILE, POSY).talk(0, 2)
    c.hold(0.2, 1.7, Pose(WELCOME, POSY), CHEST_OUT)
    c.wag(0, 3)
    c.hold(2, 2.9, BLISS, hand_L=(0.13, 0.42, 0.28), head=(4, 10, -6)).pulse(2.1, 2.9, 3, nose_up=1)
    c.prop("Bouquet").set(-1, size=0).to(0.1, size=1, over=0.5, ease="elastic")
    yield with_bouquet(c)

    def leaving(name, length, speech):
        clip = with_bouquet(Clip(name, length, SMILE, POSY)).talk(0, speech)
        return clip.hold(length - 2.6, length, HAPPY).wave(length - 2.6, length)

    c = leaving("ToFeeding", 7.6, 3.3).hold(0, 1.1, ON_BELLY_R, brow_sad=1)
    c.swing(0, 1.2, 2, hand_R=(0.04, 0, 0), belly=0.08)
    yield c.point(1.3, 3.5, NEXT_PICTURE).lick_lips(3.6, 4.8)
    c = leaving("ToDressUp", 8.8, 3.9).hold(0, 1.6, ON_HIP_R, CHEST_OUT)
    c.swing(0, 1.7, 0.6, turn=(0, 28, 0))
    yield c.point(1.8, 4.2, NEXT_PICTURE).spin(4.5, 5.6)
    c = leaving("ToLab", 6.8, 2.3).point(0, 2.3, NEXT_PICTURE).hold(2.5, 4, WINK, RAISE_R)
    yield c.swing(2.5, 4, 2, hand_R=(0.05, 0, 0)).swing(2.5, 4, 2, 0.25, hand_R=(0, 0.05, 0))
    yield leaving("Goodbye", 3, 0)


def bake(job):
    groups = (everyday, seeds, watering, reactions, touches, endings)
    save_clips(job.out("plant/clips.glb"), [clip for group in groups for clip in group()])
