"""Pello in the kitchen. The food in his paws is the object "meal" (feed/meal.template.json), whose
own animator plays the same clip as he does. Beats follow art/audio/tables/feed.txt."""

from lib.acting import Clip, save_clips
from lib.poses import *

MEAL = "meal"
MEAL_SIZE = 0.58  # The template's scale, which the food takes once more.
# Where the plate's food is, in his space: a meal flies up from there.
ON_PLATE = (0, 0.36, 1.6)
NEXT_PICTURE = (-0.45, 0.35, 1.3)  # It shows over the empty plate.
PEEK = Pose(head=(9, 0, 0), look=(16, 0), lean=(4, 0, 0))
WAITING = Pose(SMILE, HANDS_ON_BELLY)
STUFFED = Pose(SMILE, HANDS_ON_BELLY, belly=0.3)


def arrival():
    c = Clip("run_in", 2.55, HAPPY, end=Pose(HAPPY, HANDS_BEHIND))
    c.walk(0, 1.6, (0, 0, 0), run=True, origin=(1.45, 0, -0.1)).hold(0, 1.4, head=(0, 32, 0))
    yield c.hold(1.65, 2.2, EXCITED, WELCOME).to(2.15, SMILE, HANDS_BEHIND).talk(1.85, 2.55)

    # The painter takes the first food from him 4.5 s after it appears.
    c = Clip("paint_me", 5.7, SMILE, HANDS_BEHIND, end=WAITING).talk(0, 4.4).talk(4.55, 5.4)
    c.hold(0, 4.4, HOLD_BIG, hand=(0.18, 0.3, 0.3)).hold(0.3, 1.4, PEEK, CURIOUS).sway(1.4, 3.8)
    c.hold(1.5, 2.5, WORRIED, head=(0, 0, 10)).hold(2.6, 3.9, ATTENTIVE).nod(2.9, 3.7)
    c.hold(3.95, 4.35, CROUCH, over=0.25)
    c.hold(4.35, 5, ARMS_FORWARD, TIPTOE, HAPPY, open=0.2, over=0.2)
    c.to(5, WAITING).hold(5, 5.4, PEEK).wag(4.4, 5.5)
    c.prop(MEAL).set(0, size=(MEAL_SIZE,) * 3).wobble(0, stretch=0.25)
    c.swing(1.5, 3.8, 0.9, turn=(0, 0, 7))
    yield c.carry(MEAL, 0, 5.7, "paws", (0, 0.02, 0.07))


def waiting():
    c = Clip("idle", 6, WAITING, loop=True).sway(0, 6, 0.5, 0.7).wag(0, 6, 1)
    yield c.hold(0.4, 2.6, PEEK, ATTENTIVE).hold(3.4, 5.2, PEEK, head=(8, 0, 9), smile=1, open=0.25)

    c = Clip("hungry", 4.6, WAITING)
    c.hold(0.05, 1.2, SURPRISED, HANDS_ON_BELLY, head=(14, 0, 0), look=(24, 0))
    c.swing(0.1, 1.1, 6, belly=0.16).hold(1.2, 4.1, SAD, head=(0, 0, 10)).rub_belly(1.3, 4.1)
    yield c.talk(2.1, 4)

    c = Clip("want_to_eat", 4.6, WAITING).hold(0, 0.6, LOVE, LEAN_IN, HANDS_ON_CHEEKS, look=(16, 0))
    c.lick_lips(0.6, 1.2).hold(1.1, 1.9, EXCITED, PAWS_TOGETHER, tongue=0.8).hop(1.1, 1.9, 3, 0.04)
    yield c.point(2.1, 4.1, (-0.45, 0.3, 1.2)).talk(2.1, 4).wag(0, 4.2)

    c = Clip("sniff", 3.6, WAITING).sniff(0.1, 1.5).hold(0.1, 1.5, ARMS_BACK)
    yield c.hold(1.6, 3.1, BLISS, PAWS_TOGETHER, TIPTOE, head=(-10, 0, 8)).sway(1.6, 3.2, 0.8, 1.4)

    c = Clip("talk_to_me", 2.4, ATTENTIVE, WELCOME, Pose(head=(0, 0, 8)), loop=True)
    yield c.talk(0, 2.4).sway(0, 2.4).beckon(0.2, 2)
    c = Clip("start talking", 2.4, WORRIED, CUP_EAR_R, loop=True).talk(0, 2.4)
    yield c.shake_head(0.4, 1.5, 1.6)


def touches():
    c = Clip("hit_head", 1.9, WAITING)
    c.hold(0, 0.7, OUCH, HANDS_ON_HEAD, head_stretch=-0.16, over=0.1)
    yield c.land(0, 1.2).giggle(0.8, 1.6)
    c = Clip("head_spin", 3.4, WAITING).land(0, 1.3).dizzy(0.1, 2.6)
    yield c.hold(2.6, 3.1, EFFORT).shake_head(2.6, 3.1, 5)
    c = Clip("hit_body1", 1.8, WAITING)
    c.hold(0, 0.45, SURPRISED, ARMS_FORWARD, hips=(0, 0, -0.06), lean=(14, 0, 0), over=0.1)
    yield c.hop(0, 0.4, 1).giggle(0.5, 1.5)
    c = Clip("hit_body2", 2.1, WAITING)
    c.hold(0, 0.5, PUZZLED, ARMS_OUT, CHEST_OUT, look=(24, 0), over=0.12)
    yield c.wobble(0, 1, 4, belly=0.35).laugh(0.55, 1.8)

    c = Clip("pet_head", 2, BLISS, PAWS_TOGETHER, Pose(head=(-8, 0, 0), ear=-30), loop=True)
    yield c.sway(0, 2, 1, 1.8).wag(0, 2)
    c = Clip("pet_head_end", 1.3, WAITING).hold(-0.4, 0.8, LOVE, HANDS_ON_CHEEKS)
    yield c.pulse(0, 0.9, stretch=-0.07, belly=-0.1)
    yield Clip("pet_body", 2.5, LAUGH, PAWS_UP, loop=True).squirm(0, 2.5).step(0, 2.5, 2.4, 0.7)
    c = Clip("pet_body_end", 1.5, WAITING)
    c.hold(-0.4, 1, GIGGLE, HANDS_ON_BELLY, lean=(12, 0, 0), head=(-8, 0, 0))
    yield c.pulse(0, 1, 3, belly=0.16, open=0.4, shoulder=0.8)


def catch(name, length):
    """The food arcs from the plate into his paws in half a second."""
    c = Clip(name, length, WAITING, end=SMILE).hold(0, 0.6, EXCITED, ARMS_FORWARD, over=0.2)
    c.land(0.5, 0.6)
    meal = c.prop(MEAL).set(-1, pos=ON_PLATE, size=(MEAL_SIZE,) * 3)
    meal.bounce(0, 0.5, pos=(0, 0.25, 0)).spin(0, 0.5, (0, 0, 360), "smooth")
    return c, meal


def shrink(meal, time, share):
    meal.to(time, size=(MEAL_SIZE * share,) * 3, over=0.08, ease="out")
    meal.wobble(time, 0.3, stretch=-0.15)


def meals():
    # The first bite is at 1.5 s and the gulp at 3 s; the crumbs and sounds go by these.
    c, meal = catch("eat_bites", 3.7)
    c.hold(0.5, 1.1, LOVE, HOLD_BIG, hand=(0.17, 0.33, 0.3), look=(16, 0))
    c.hold(1.1, 2.35, HOLD_TO_MOUTH, hand=(0.14, 0.43, 0.32))
    for time, share in ((1.5, 0.72), (1.9, 0.42), (2.25, 0)):
        c.hold(time - 0.28, time - 0.06, AAH, head=(-10, 0, 0), over=0.12, ease="out")
        c.hold(time - 0.06, time + 0.1, FULL_MOUTH, head=(9, 0, 0), lid=1, squint=1, over=0.07,
               ease="out")
        c.wobble(time, 0.3, head_stretch=-0.08)
        shrink(meal, time, share)
    meal.to(1.1, turn=(-15, 0, 0))
    c.hold(2.4, 3.2, HANDS_ON_CHEEKS).chew(2.35, 2.95, 4).swallow(2.9).wag(0.4, 3.3)
    yield c.carry(MEAL, 0.5, 3.7, "paws", (0, 0.03, 0.06), over=0.5)

    c, meal = catch("eat_toss", 3.7)
    c.hold(0.5, 0.8, GRIN, HOLD_BIG, CROUCH, hand=(0.17, 0.3, 0.3), over=0.2)
    c.hold(0.8, 1.45, AAH, ARMS_OUT, TIPTOE, head=(-24, 0, 0), look=(-24, 0), open=1.2, wide=0.6,
           over=0.2)
    meal.set(0.6, pos=(0, 0.4, 0.38)).to(0.85, pos=(0, 0.74, 0.3), over=0.65, ease="linear")
    meal.bounce(0.85, 1.5, pos=(0, 0.52, 0)).spin(0.85, 1.5, (0, 0, -360))
    meal.to(1.3, size=(0, 0, 0), over=0.24, ease="in")
    c.land(1.5, 1.2).hold(1.5, 3, HANDS_ON_BELLY).chew(1.5, 2.95)
    c.pulse(1.5, 2.9, puff=0.7, head_size=0.06)
    c.sway(1.7, 2.9, 1.5, 1.2).swallow(2.9).wag(0.4, 3.3)
    yield c.carry(MEAL, 0.5, 0.8, "paws", (0, 0.03, 0.06), over=0.5)


def tastes():
    c = Clip("tasty", 3.2, SMILE, end=WAITING).hold(0, 1, BLISS, head=(-6, 0, 8))
    c.rub_belly(0, 1).lick_lips(0.3, 1)
    c.hold(1, 2.8, SMILE, WELCOME, pupil=1).talk(1.1, 2.5).hop(1.05, 1.9, 2, 0.09)
    yield c.sway(1.9, 2.9, 1).wag(0, 3)

    c = Clip("bitter", 2, SMILE, end=YUCK).hold(0, 0.3, SHOCKED, over=0.1)
    c.hold(0.3, 1, YUCK, RECOIL, ARMS_FORWARD).shake_head(0.3, 1.1, 4)
    c.hold(1, 2, YUCK, SLUMP, tongue=1.3, head=(-4, 0, 8))
    yield c.swing(1, 2, 2, tongue_turn=(0, 25, 0))
    c = Clip("bitter_talk", 2, Pose(YUCK, open=0.1, tongue=0.3), SHRUG, loop=True)
    yield c.talk(0, 2).shake_head(0, 2, 1)

    c = Clip("hot", 2.5, SMILE, end=SPICY)
    c.hold(0, 0.45, SHOCKED, FISTS, puff=1, open=0, stretch=0.1, over=0.15)
    c.tremble(0, 0.45, 2)
    c.hold(0.45, 1.3, SPICY, ARMS_BACK, LEAN_IN, tongue=0.3, over=0.12)
    c.swing(0.45, 1.3, 1.2, head=(0, 22, 0))
    c.hold(1.3, 2.5, SPICY).fan_mouth(1.25, 2.4).step(1.2, 2.4, 4, 1.2)
    yield c.pulse(1.3, 2.3, 4, belly=0.15)
    c = Clip("hot_talk", 2, Pose(SPICY, open=0.3, tongue=0.5), loop=True)
    yield c.talk(0, 2).fan_mouth(0, 2).hop(0, 2, 4, 0.04)

    c = Clip("sour", 2.1, SMILE, end=Pose(SOUR, HANDS_ON_CHEEKS)).hold(0, 0.2, SURPRISED, over=0.1)
    c.hold(0.2, 1.15, SOUR, FISTS, stretch=-0.16, head_stretch=-0.14, shoulder=1, lean=(0, 20, 8),
           over=0.5, ease="smooth")
    c.tremble(0.3, 1.15, 1.5).hold(1.15, 2, SOUR, ARMS_OUT, TIPTOE, over=0.15)
    yield c.swing(1.15, 1.7, 7, head=(0, 14, 0), lean=(0, 10, 0))
    c = Clip("sour_talk", 2, Pose(SOUR, lid_L=0.2, suck=0.5), HANDS_ON_CHEEKS, loop=True)
    yield c.talk(0, 2).sway(0, 2, 1).tremble(0.2, 0.7)

    c = Clip("ice", 5.6, SMILE, end=WAITING, blink=False).lick_lips(0.05, 1.2).rub_belly(0, 1.2)
    c.hold(1.3, 2.1, SHOCKED, HANDS_ON_CHEEKS, stretch=0.08, over=0.12)
    c.hold(2.1, 3.6, COLD, HUG_SELF, open=0.1, eye_size=1.15, over=0.15).talk(2.05, 3.5, 0.6)
    yield c.shiver(3.6, 4.4).shake_off(4.35, 5.1)

    c = Clip("baozi", 2.4, Pose(BLISS, lid=0.35), HANDS_ON_CHEEKS, loop=True)
    yield c.talk(0, 2.4).sway(0, 2.4, 0.8, 1.6).wag(0, 2.4)
    c = Clip("baozi_end", 2, WAITING).blow(0, 1.1).hold(0, 1.6, HANDS_ON_BELLY)
    yield c.hold(1.1, 1.7, PROUD, CHEST_OUT).wobble(1.1, belly=0.25)

    c = Clip("changeBig", 2.2, Pose(PROUD, lid=0.15), CHEST_OUT,
             arms(hand=(0.34, 0.58, 0.1), fist=1, shoulder=1), loop=True)
    yield c.talk(0, 2.2).step(0, 2.2, 0.9, 1.5).pulse(0, 2.2, 2, hand=(-0.04, 0.04, 0))


def endings():
    c = Clip("full", 2.64, STUFFED).talk(0, 1.9).rub_belly(0, 1.5).hold(0, 1.2, BLISS)
    yield c.hold(1.3, 2.1, BOW * 0.5, PAWS_TOGETHER).wobble(2.1, belly=0.2)

    def invitation(name, length, words):
        c = Clip(name, length, STUFFED, end=Pose(HAPPY, belly=0.3)).talk(0, words)
        return c.point(0.1, 1.7, NEXT_PICTURE)

    c = invitation("to_lab", 3.6, 2.3).hold(1.8, 2.6, CHEEKY, HOLD_L)
    c.swing(1.8, 2.6, 2.5, hand_L=(0.06, 0, 0)).swing(1.8, 2.6, 2.5, 0.25, hand_L=(0, 0, 0.06))
    yield c.hold(2.6, 3.2, SURPRISED, ARMS_UP, TIPTOE, over=0.15)
    c = invitation("to_dress", 5.5, 4.1).hold(1.8, 3.6, PROUD, HANDS_ON_HIPS)
    c.swing(1.8, 3.6, 1, hips_turn=(0, 22, 0), hips=(0.025, 0, 0))
    yield c.spin(3.7, 4.6).hold(4.6, 5.1, WINK, RAISE_L, ON_HIP_R)
    c = invitation("to_plant", 7, 5.4).sniff(1.8, 2.8).beckon(2.9, 4.1, "L")
    c.hold(4.2, 4.9, CROUCH, PAWS_TOGETHER, stretch=-0.2)
    yield c.hold(4.9, 6.5, HAPPY, ARMS_UP, TIPTOE, over=0.8, ease="smooth").sway(5.4, 6.6, 0.9, 1.4)

    yield Clip("goodbye", 2, HAPPY, Pose(belly=0.3), RAISE_R, loop=True).wave(0, 2).wag(0, 2)


def bake(job):
    save_clips(job.out("feed/clips.glb"),
               [*arrival(), *waiting(), *touches(), *meals(), *tastes(), *endings()])
