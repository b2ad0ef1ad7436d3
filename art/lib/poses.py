"""Pello's poses and faces. `A | B` combines them, `A * 0.5` weakens, `A.mirrored()` swaps sides.

A sided channel without its _L or _R sets both: the value is L's, and R gets its mirror image.
One-handed poses come as NAME_L and NAME_R. The channels are listed in solver.py.
"""

import numpy as np

from lib.solver import MIRRORS, REST


def _mirror(name, value):
    return np.multiply(value, MIRRORS.get(name, 1))


def expand(channels):
    plain = {}
    for name, value in channels.items():
        if f"{name}_L" in REST:
            plain |= {f"{name}_L": value, f"{name}_R": _mirror(name, value)}
        else:
            plain[name] = value
    return plain


class Pose(dict):
    def __init__(self, *poses, **channels):
        for pose in (*poses, channels):
            self.update(expand(pose))

    def __or__(self, other):
        return Pose(self, other)

    def __mul__(self, strength):
        return Pose({name: np.add(REST[name], np.subtract(value, REST[name]) * strength)
                     for name, value in self.items()})

    def mirrored(self):
        other = {"_L": "_R", "_R": "_L"}
        return Pose({name[:-2] + other[name[-2:]] if name[-2:] in other else name:
                     _mirror(name.removesuffix("_L").removesuffix("_R"), value)
                     for name, value in self.items()})


def _rest(*prefixes):
    return Pose({name: value for name, value in REST.items() if name.startswith(prefixes)})


# Faces. Each sets the whole face, so one replaces another.
CALM = _rest("open", "wide", "pucker", "smile", "frown", "mouth", "wavy", "sneer", "pout", "puff",
             "cheek", "suck", "brow", "nose", "whiskers", "muzzle", "chin", "tuft_", "ear", "lid",
             "squint", "cross", "eye_size", "pupil", "tongue", "gaze")


def face(**channels):
    return Pose(CALM, **channels)


SMILE = face(smile=0.9, cheek_up=0.4, brow_up=0.2)
HAPPY = face(smile=1, open=0.55, cheek_up=0.6, brow_up=0.5, ear=8, whiskers_up=0.4)
GRIN = face(smile=1, wide=0.7, open=0.3, sneer=0.6, cheek_up=0.8, squint=0.45, brow_up=0.3)
LAUGH = face(smile=1, open=0.95, wide=0.4, cheek_up=1, lid=1, squint=1, brow_up=0.7,
             whiskers_up=0.8)
GIGGLE = face(smile=1, open=0.4, wide=0.4, cheek_up=1, lid=1, squint=1, brow_sad=0.5,
              whiskers_up=0.6)
BLISS = face(smile=1, cheek_up=0.8, lid=1, squint=1, brow_up=0.5, brow_sad=0.3, ear=-12)
LOVE = face(smile=0.9, open=0.25, pupil=1, eye_size=1.08, brow_sad=0.7, brow_up=0.5, cheek_up=0.7)
EXCITED = face(smile=1, open=0.9, eye_size=1.12, pupil=0.6, brow_up=1, ear=18, whiskers_up=1,
               tuft_up=0.6)
SURPRISED = face(smile=0, open=0.75, pucker=0.7, eye_size=1.18, pupil=-0.5, brow_up=1, ear=22,
                 tuft_up=1)
SHOCKED = face(smile=0, open=1, frown=0.5, eye_size=1.28, pupil=-1, brow_up=1, brow_sad=0.5, ear=28,
               tuft_up=1, whiskers_up=1)
CURIOUS = face(smile=0.2, open=0.2, pucker=0.5, brow_up_L=1, brow_sad_R=0.3, ear_L=18, pupil=0.4)
ATTENTIVE = face(smile=0.7, eye_size=1.07, pupil=0.5, brow_up=0.8, ear=20, whiskers_forward=0.6)
PUZZLED = face(smile=0, frown_R=0.5, mouth_to_L=0.8, brow_up_L=1, brow_cross_R=0.7, lid_R=0.3,
               ear_R=-20)
PROUD = face(smile=1, lid=0.42, brow_up=0.8, chin_up=0.6, whiskers_up=0.6)
SHY = face(smile=0.8, pucker=0.3, lid=0.15, brow_sad=0.8, cheek_up=0.8, ear=-20, pupil=0.6)
CHEEKY = face(smile=1, open=0.4, tongue=1, lid_R=1, squint_R=1, brow_up_L=0.9, cheek_up_R=1)
WINK = face(smile=1, open=0.35, lid_R=1, squint_R=1, brow_up_L=0.9, cheek_up_R=1, mouth_to_R=0.3)
KISS = face(smile=0, pucker=1, open=0.1, suck=0.6, lid=1, brow_up=0.7, whiskers_forward=1)
SAD = face(smile=0, frown=1, pout=0.7, brow_sad=1, lid=0.28, lid_tilt=18, pupil=0.8, ear=-35,
           whiskers_down=1, tuft_droop=1)
CRY = Pose(SAD, open=0.8, wide=0.7, pout=0, lid=1, squint=0.6)
WORRIED = face(smile=0, frown=0.5, wavy=0.7, brow_sad=1, brow_up=0.4, ear=-18, whiskers_down=0.5)
SCARED = face(smile=0, frown=0.8, wide=1, open=0.35, sneer=0.7, brow_sad=1, brow_up=0.7, pupil=-0.8,
              eye_size=1.15, ear=-35, tuft_up=1)
CROSS = face(smile=0, frown=0.8, pout=0.8, puff=0.5, brow_cross=1, lid=0.38, lid_tilt=-20, ear=-12)
EFFORT = face(smile=0, wide=0.8, open=0.2, sneer=0.8, brow_cross=0.8, lid=1, squint=0.45,
              lid_tilt=-16)
SOUR = face(smile=0, pucker=0.3, wavy=1, frown=0.6, suck=1, nose_up=1, brow_cross=0.8, brow_sad=0.6,
            lid=1,
            squint=0.45, lid_tilt=-22, ear=-35, whiskers_down=0.8)
YUCK = face(smile=0, frown=1, open=0.55, tongue=1, nose_up=1, brow_cross_L=0.8, brow_sad_R=1,
            lid=0.45, squint=0.7, ear=-25)
SPICY = face(smile=0, open=1, wide=0.5, tongue=1.2, eye_size=1.22, pupil=-1, brow_sad=1, brow_up=1,
             tuft_up=1, whiskers_up=1, ear=25)
YUMMY = Pose(BLISS, open=0.25, tongue=0.7, tongue_turn=(-25, 30, 0))
COLD = face(smile=0, frown=0.5, wide=1, open=0.2, sneer=0.8, brow_sad=1, lid=0.3, squint=0.5,
            ear=-35, whiskers_down=1)
SLEEPY = face(smile=0.2, lid=0.66, lid_tilt=8, brow_sad=0.4, ear=-22, whiskers_down=0.6,
              tuft_droop=0.7)
ASLEEP = Pose(SLEEPY, lid=1, lid_tilt=0, smile=0.5, open=0.12, pucker=0.3)
YAWN = face(smile=0, open=1, pucker=0.3, sneer=0.6, lid=1, squint=0.4, brow_up=0.8, brow_sad=0.6,
            ear=-25)
DIZZY = face(smile=0.2, wavy=1, open=0.35, tongue=0.7, tongue_turn=(0, 22, 0), pupil=-0.7,
             lid_L=0.3, brow_sad=1, brow_up_R=0.8, ear_L=-35, ear_R=15, tuft_droop=1)
OUCH = face(smile=0, frown=0.7, wide=0.6, open=0.4, lid=1, squint=0.55, lid_tilt=-18, brow_sad=1,
            ear=-30)
FULL_MOUTH = face(smile=0.5, puff=1, muzzle_puff=0.6, cheek_up=0.4, brow_up=0.4)
BLOW = face(smile=0, pucker=1, open=0.25, puff=1, brow_up=0.6, lid=0.2, whiskers_forward=1)
AAH = face(smile=0.4, open=1, wide=0.2, sneer=0.4, brow_up=0.9)
SING = face(smile=0.6, open=0.7, pucker=0.4, lid=1, squint=0.9, brow_up=0.9, brow_sad=0.4)

# Arms.
ARMS_DOWN = _rest("hand", "palm", "wrist", "fist", "on_head", "pinned", "shoulder")


def arms(**channels):
    return Pose(ARMS_DOWN, **channels)


def _one_arm(pose, **rest_of_body):
    left = Pose({name: v for name, v in pose.items() if name.endswith("_L")}, **rest_of_body)
    return left, left.mirrored()


ARMS_OUT = arms(hand=(0.39, 0.44, 0.06), palm=20, fist=0)
ARMS_UP = arms(hand=(0.37, 0.67, 0.09), palm=0, fist=0, shoulder=1)
ARMS_FORWARD = arms(hand=(0.15, 0.42, 0.3), palm=0, fist=0)
ARMS_BACK = arms(hand=(0.25, 0.29, -0.14))
WELCOME = arms(hand=(0.34, 0.38, 0.18), palm=-45, fist=0)
SHRUG = arms(hand=(0.32, 0.42, 0.13), palm=-80, wrist=(0, -30), fist=0, shoulder=1)
PAWS_UP = arms(hand=(0.11, 0.41, 0.21), palm=75, wrist=(0, 45), fist=0.7)
PAWS_TOGETHER = arms(hand=(0.042, 0.42, 0.24), palm=0, wrist=(15, -20), fist=0)
FISTS = arms(hand=(0.23, 0.46, 0.19), palm=0, fist=1)
HANDS_ON_HIPS = arms(hand=(0.2, 0.27, 0.05), palm=90, wrist=(0, 35), fist=0.8, shoulder=0.4)
HANDS_ON_BELLY = arms(hand=(0.115, 0.27, 0.19), palm=10, wrist=(0, 15), fist=0.1)
HANDS_BEHIND = arms(hand=(0.14, 0.26, -0.17))
HANDS_ON_CHEEKS = arms(hand=(0.225, 0.6, 0.17), palm=-110, on_head=1, fist=0.1)
HANDS_ON_MOUTH = arms(hand=(0.055, 0.575, 0.28), palm=20, on_head=1, fist=0.2)
HANDS_ON_EYES = arms(hand=(0.12, 0.74, 0.27), palm=-140, on_head=1, fist=0, shoulder=1)
HANDS_ON_HEAD = arms(hand=(0.28, 0.8, 0.1), palm=-90, on_head=1, shoulder=1)
HUG_SELF = arms(hand_L=(-0.02, 0.4, 0.2), hand_R=(0.02, 0.31, 0.22), palm=10, shoulder=0.8)
HOLD = arms(hand=(0.115, 0.37, 0.27), palm=-15, fist=0.4)
HOLD_BIG = arms(hand=(0.21, 0.38, 0.27), palm=0, wrist=(0, 20), fist=0.3)
HOLD_TO_MOUTH = arms(hand=(0.09, 0.53, 0.32), palm=0, fist=0.5, on_head=0.7)
OFFER = arms(hand=(0.08, 0.39, 0.33), palm=-80, fist=0.1)
ON_RING = arms(hand=(0.29, 0.31, 0.15), palm=90, wrist=(0, -15), fist=0.3, pinned=1)

RAISE_L, RAISE_R = _one_arm(arms(hand=(0.385, 0.61, 0.13), palm=0, fist=0, shoulder=0.8))
POINT_L, POINT_R = _one_arm(arms(hand=(0.44, 0.47, 0.13), palm=30, fist=0), lean=(0, 8, -5),
                            head=(0, 20, 0), look=(0, 18))
POINT_UP_L, POINT_UP_R = _one_arm(arms(hand=(0.36, 0.7, 0.16), palm=0, fist=0, shoulder=1),
                                  head=(-14, 14, 6), look=(-20, 12))
POINT_DOWN_L, POINT_DOWN_R = _one_arm(arms(hand=(0.27, 0.27, 0.28), palm=60, fist=0),
                                      lean=(10, 6, 0), head=(12, 12, 0), look=(18, 10))
POINT_AHEAD_L, POINT_AHEAD_R = _one_arm(arms(hand=(0.14, 0.46, 0.35), palm=80, fist=0),
                                        lean=(4, -12, 0), head=(0, 12, 0))
HOLD_L, HOLD_R = _one_arm(arms(hand=(0.24, 0.42, 0.23), palm=0, fist=0.9))
TO_MOUTH_L, TO_MOUTH_R = _one_arm(HANDS_ON_MOUTH)
ON_HEAD_L, ON_HEAD_R = _one_arm(HANDS_ON_HEAD)
ON_HIP_L, ON_HIP_R = _one_arm(HANDS_ON_HIPS)
ON_BELLY_L, ON_BELLY_R = _one_arm(HANDS_ON_BELLY)
CUP_EAR_L, CUP_EAR_R = _one_arm(arms(hand=(0.36, 0.8, 0.05), palm=-15, fist=0.4, on_head=1,
                                     shoulder=1),
                                lean=(8, -8, -8), head=(0, -16, -6), look=(0, 20))
THINK_L, THINK_R = _one_arm(arms(hand=(0.07, 0.51, 0.23), palm=10, fist=0.9, on_head=1),
                            head=(-6, 8, 9), look=(-20, 16))
SHADE_EYES_L, SHADE_EYES_R = _one_arm(arms(hand=(0.19, 0.82, 0.22), palm=-110, wrist=(0, 40),
                                           fist=0,
                                           on_head=1, shoulder=1), lean=(8, 0, 0))

# The whole body.
STAND = _rest("hips", "lean", "foot", "tail", "belly", "head", "look", "stretch")


def stance(**channels):
    return Pose(STAND, **channels)


CROUCH = stance(hips=(0, -0.05, -0.02), lean=(16, 0, 0), head=(-10, 0, 0), stretch=-0.08)
TIPTOE = stance(hips=(0, 0.04, 0), foot=(0.1, 0.075, 0.01), foot_turn=(32, 8, 0), stretch=0.04)
SIT = stance(hips=(0, -0.075, 0), foot=(0.15, 0.065, 0.19), foot_turn=(-72, 20, 0), tail=(27, -70),
             tail_curl=(4, -15))
FLOAT = Pose(stance(hips_turn=(-8, 0, 0), lean=(4, 0, 0), head=(-3, 0, 0), foot=(0.12, 0.07, 0.1),
                    foot_turn=(-20, 15, 0), tail=(30, -60), tail_curl=(16, -10)), ON_RING)
LIE_BACK = Pose(stance(foot=(0.12, 0.05, 0.07), foot_turn=(-20, 20, 0), head=(22, 0, 0),
                       tail=(-75, -15), tail_curl=(-8, -5)), HANDS_ON_BELLY, turn=(-78, 0, 0),
                pos=(0, -0.21, 0))
LIE_SIDE = Pose(stance(foot=(0.08, 0.07, 0.07), head=(5, 0, -16), tail=(0, -20)), PAWS_TOGETHER,
                turn=(0, 0, 78), pos=(0, -0.2, 0))
UPRIGHT = Pose(STAND, turn=(0, 0, 0), pos=(0, 0, 0))
FLY = Pose(stance(hips_turn=(18, 0, 0), head=(-18, 0, 0), foot=(0.09, 0.06, -0.09),
                  foot_turn=(55, 5, 0)), ARMS_OUT)
TUCK = stance(foot=(0.13, 0.11, 0.07), foot_turn=(-25, 20, 0))
BOW = stance(hips=(0, -0.01, -0.04), hips_turn=(14, 0, 0), lean=(28, 0, 0), head=(10, 0, 0),
             tail=(35, -15))
LEAN_IN = stance(hips=(0, -0.01, -0.01), lean=(18, 0, 0), head=(-12, 0, 0))
RECOIL = stance(hips=(0, 0, -0.04), lean=(-16, 0, 0), head=(6, 0, 0), stretch=0.05, tail=(40, -25))
SLUMP = stance(hips=(0, -0.02, 0), lean=(14, 0, 0), head=(12, 0, 4), tail=(0, -55),
               tail_curl=(-2, -8))
CHEST_OUT = stance(hips=(0, 0.005, 0.02), lean=(-10, 0, 0), head=(-2, 0, 0), belly=0.08,
                   stretch=0.03)
ONE_LEG_L = stance(hips=(-0.04, 0, 0), lean=(0, 0, 6), foot_L=(0.18, 0.13, 0.08),
                   foot_turn_L=(-35, 25, 15))
ONE_LEG_R = ONE_LEG_L.mirrored()
