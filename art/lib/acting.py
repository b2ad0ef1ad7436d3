"""Clips for Pello: timed poses and gestures, with breath, blinks and follow-through added."""

import random
from pathlib import Path

import numpy as np
from scipy.signal import lfilter
from scipy.spatial.transform import Rotation

from lib import gltf, mesh, poses, rig
from lib.poses import Pose
from lib.solver import REST, Solution
from lib.space import length, matrix, mix, smoothstep, transform, vec
from lib.timeline import NodeMotion, Timeline

_EYES = np.array([0, 0.75, 0.1])
_VISEMES = ({"open": 0.8}, {"open": 0.5, "wide": 0.6}, {"open": 0.6, "pucker": 0.7},
            {"open": 0.35, "wide": 0.4, "sneer": 0.4}, {"open": 0.7, "wide": 0.2})


def _sided(side, *left_poses, **left_channels):
    """A pose written for L, on either side."""
    pose = Pose(*left_poses, **left_channels)
    return pose if side == "L" else pose.mirrored()


class Clip(Timeline):
    """Starts from the `base` poses and settles back to them in its last third of a second.

    `end` is a pose to settle on instead, or "stay" to end wherever the acting leaves him.
    Gestures take their start and end in seconds and let go of what they moved afterwards.
    """

    def __init__(self, name, length, *base, loop=False, end=None, blink=True):
        self.name, self._base = name, Pose(REST, *base)
        super().__init__(length, REST, loop)
        self.set(-1, self._base)
        self._settle = None if end == "stay" else Pose(REST, end) if end else self._base
        self._random = random.Random(name)
        self._blinks = list(np.arange(self._random.uniform(0.7, 1.4), length - 0.4, 2.7)) * blink
        self._props, self._carried = {}, []

    def _expand(self, channels):
        return poses.expand(channels)

    def back(self, time, over=0.4):
        """Return to the base pose."""
        return self.to(time, {k: v for k, v in self._base.items() if k != "turn"}, over=over)

    # The face and head.

    def blink(self, *times):
        self._blinks += times
        return self

    def look_at(self, start, end, point):
        """Eyes first, then head and shoulders, towards a point of Pello's space."""
        x, y, z = vec(point) - _EYES
        angles = np.degrees([np.arctan2(-y, np.hypot(x, z)), np.arctan2(x, z), 0])
        angles = angles.clip((-55, -95, 0), (55, 95, 0))
        self.hold(start, end, look=angles[:2] * 0.33, over=0.12, ease="out")
        return self.hold(start + 0.06, end, head=angles * (0.36, 0.38, 0), lean=angles * 0.15)

    def look_around(self, start, end):
        middle = (start + end) / 2
        return self.look_at(start, middle, (1, 0.9, 0.8)).look_at(middle, end, (-1, 0.9, 0.8))

    def talk(self, start, end, energy=1):
        """Syllables in phrases, with the nods and eyebrows that go with them."""
        time = start
        while time < end - 0.12:
            phrase = time
            for _ in range(self._random.randint(4, 7)):
                until = min(time + self._random.uniform(0.17, 0.27), end)
                if until - time > 0.1:
                    shape = self._random.choice(_VISEMES)
                    self.pulse(time, until + 0.04 * (until < end),
                               **{name: v * energy for name, v in shape.items()})
                time = until
            tilt = self._random.uniform(-6, 6)
            self.pulse(phrase, time, brow_up=0.6 * energy, head=(-2, tilt * 0.6, tilt))
            self.pulse(phrase, time, 2, head=(4 * energy, 0, 0), stretch=0.012)
            time += 0.12
        return self

    def sing(self, start, end, rate=2):
        self.hold(start, end, poses.SING, open=0.25)
        self.pulse(start, end, max(1, round((end - start) * rate)), open=0.7, head=(-6, 0, 0))
        return self.sway(start, end, rate / 3)

    def nod(self, start, end, times=2):
        return self.pulse(start, end, times, head=(17, 0, 0), lean=(4, 0, 0))

    def shake_head(self, start, end, rate=2.4):
        return self.swing(start, end, rate, head=(0, 22, 0), look=(0, -10))

    def bite(self, time):
        """The mouth opens from `time` and snaps shut half a second later."""
        self.hold(time, time + 0.42, poses.AAH, lean=(12, 0, 0), head=(-14, 0, 0), over=0.12,
                  ease="out")
        return self.wobble(time + 0.5, head_stretch=-0.08)

    def chew(self, start, end, rate=3):
        self.hold(start, end, poses.FULL_MOUTH, puff=0.75, open=0.14, squint=0.5, over=0.2)
        self.swing(start, end, rate, open=0.24, head_stretch=0.05, head=(4, 0, 0), nose_up=-0.4)
        return self.swing(start, end, rate / 2, puff_L=0.4, puff_R=-0.4, mouth_to_L=0.6,
                          mouth_to_R=-0.6)

    def swallow(self, time):
        self.pulse(time, time + 0.45, head=(-14, 0, 0), stretch=0.06, lid=1, chin_up=1)
        return self.wobble(time + 0.35, belly=0.2, stretch=-0.04)

    def lick_lips(self, start, end):
        self.hold(start, end, poses.YUMMY, tongue_turn=(-25, 0, 0), over=0.2)
        return self.swing(start, end, 1.6, tongue_turn=(0, 38, 0))

    def sniff(self, start, end):
        self.hold(start, end, lean=(15, 0, 0), head=(-14, 0, 0), lid=0.75, pucker=0.4, brow_up=0.7)
        return self.pulse(start + 0.2, end, max(2, round((end - start) * 3.5)), nose_up=1,
                          nose_big=0.8, whiskers_up=1, head=(-4, 0, 0))

    def blow(self, start, end):
        """Breathes in for the first half second."""
        self.hold(start, start + 0.5, poses.AAH * 0.7, lean=(-12, 0, 0), belly=0.18, stretch=0.05)
        return self.hold(start + 0.5, end, poses.BLOW, lean=(18, 0, 0), head=(-12, 0, 0), over=0.2)

    def sneeze(self, time):
        """Builds for 0.9 s from `time`, then bursts."""
        burst = time + 0.9
        self.hold(time, burst, poses.YAWN, nose_up=1, lean=(-14, 0, 0), head=(-18, 0, 0),
                  stretch=0.08, over=0.8, ease="in")
        self.hold(burst, burst + 0.35, poses.OUCH, poses.ARMS_BACK, lean=(24, 0, 0),
                  head=(-6, 0, 0),
                  stretch=-0.1, over=0.14)
        return self.wobble(burst + 0.1, head=(0, 10, 0))

    def yawn(self, start, end):
        return self.hold(start, end, poses.YAWN, poses.TO_MOUTH_R, poses.RAISE_L, head=(-14, 0, 6),
                         lean=(-8, 0, 4), stretch=0.07, over=0.6, ease="smooth")

    def sleep(self, start, end):
        self.hold(start, end, poses.ASLEEP, head=(13, 0, 13), over=0.7, ease="smooth")
        return self.swing(start, end, 0.4, belly=0.12, head=(-5, 0, 0), open=0.18, stretch=0.02)

    # Arms.

    def wave(self, start, end, side="R"):
        self.hold(start, end, _sided(side, poses.RAISE_L, lean=(0, 0, 7), head=(-3, 0, 6)))
        self.swing(start + 0.2, end, 2.6,
                   **_sided(side, hand_L=(0.04, -0.045, 0), lean=(0, 0, -1.5)))
        return self.swing(start + 0.2, end, 2.6, -0.12, **{f"wrist_{side}": (-30, 0)})

    def clap(self, start, end, rate=3):
        self.hold(start, end, poses.PAWS_TOGETHER, over=0.25)
        return self.bounce(start + 0.15, end, max(1, round((end - start) * rate)),
                           hand=(0.13, 0.015, -0.01), stretch=0.02)

    def point(self, start, end, point):
        """Looks at a point of Pello's space and jabs the nearer paw towards it."""
        side = "L" if point[0] >= 0 else "R"
        shoulder = rig.position(f"arm_{side}")
        direction = (vec(point) - shoulder) / length(vec(point) - shoulder)
        self.look_at(start, end, point)
        self.hold(start + 0.1, end,
                  {f"hand_{side}": shoulder + direction * 0.3, f"pinned_{side}": 1,
                                     f"fist_{side}": 0, f"palm_{side}": 40, f"on_head_{side}": 0})
        return self.swing(start + 0.4, end, 2, **{f"hand_{side}": direction * 0.03})

    def beckon(self, start, end, side="R"):
        self.hold(start, end, _sided(side, hand_L=(0.24, 0.44, 0.24), palm_L=-70, pinned_L=0))
        return self.swing(start, end, 2,
                          **_sided(side, hand_L=(0, 0.04, -0.04), wrist_L=(0, 35), fist_L=0.5))

    def blow_kiss(self, time, side="R"):
        """The kiss leaves his paw 0.8 s after `time`; done in 1.6 s."""
        self.hold(time, time + 0.8, _sided(side, poses.TO_MOUTH_L, poses.KISS, lean=(-6, 0, 0)))
        return self.hold(time + 0.8, time + 1.3, _sided(
            side, poses.WINK, hand_L=(0.31, 0.52, 0.27), palm_L=-70, on_head_L=0, pinned_L=0,
            fist_L=0, lean=(12, 0, 5), head=(-10, 0, 6)), over=0.3)

    def rub_belly(self, start, end):
        self.hold(start, end, poses.HANDS_ON_BELLY, belly=0.14, lean=(-7, 0, 0))
        self.swing(start, end, 1.6, hand=(0.035, 0, 0))
        return self.swing(start, end, 1.6, 0.25, hand=(0, 0.04, 0))

    def scratch_head(self, start, end, side="R"):
        self.hold(start, end, _sided(side, poses.ON_HEAD_L, head=(4, 0, -12), look=(-18, -14)))
        return self.swing(start + 0.3, end, 4.5,
                          **{f"hand_{side}": (0, 0.025, 0), f"fist_{side}": 0.4})

    def fan_mouth(self, start, end):
        self.hold(start, end, poses.arms(hand=(0.17, 0.52, 0.3), palm=20, fist=0), over=0.2)
        return self.swing(start, end, 5, hand_L=(0, 0.05, 0), hand_R=(0, -0.05, 0), wrist=(0, 30))

    def flap(self, start, end, rate=3):
        self.hold(start, end, poses.ARMS_OUT, palm=85, over=0.2)
        self.swing(start, end, rate, hand=(0, 0.12, 0), stretch=-0.02)
        return self.swing(start, end, rate, 0.25, wrist=(0, 35))

    def throw(self, time, side="R"):
        """Winds up from `time` and lets go 0.55 s later."""
        self.hold(time, time + 0.45,
                  _sided(side, poses.RAISE_L, hand_L=(0.34, 0.6, -0.1), lean=(-10, 22, 0)))
        return self.hold(time + 0.45, time + 0.9, _sided(
            side, poses.POINT_AHEAD_L, lean=(16, -22, 0), head=(-10, 16, 0)), over=0.22)

    def cheer(self, start, end):
        self.hold(start, end, poses.ARMS_UP, poses.LAUGH, head=(-8, 0, 0))
        self.swing(start, end, 2.2, hand_L=(0, 0.04, 0), hand_R=(0, -0.04, 0), lean=(0, 0, 5))
        return self.hop(start + 0.1, end, max(1, round((end - start) * 2.2))).wag(start, end)

    # The whole body.

    def sway(self, start, end, rate=0.6, amount=1):
        self.swing(start, end, rate, hips=(0.018 * amount, 0, 0), lean=(0, 0, -5 * amount))
        return self.swing(start, end, rate, -0.12, head=(0, 0, -6 * amount))

    def wag(self, start, end, rate=3):
        return self.swing(start, end, rate, tail=(0, 24), hips_turn=(0, -3, 0), lean=(0, 3, 0))

    def bob(self, start, end, rate=0.5):
        """Riding on water."""
        self.swing(start, end, rate, pos=(0, 0.012, 0))
        return self.swing(start, end, rate, 0.25, turn=(0, 0, 2), head=(0, 0, -2.5))

    def giggle(self, start, end):
        self.hold(start, end, poses.GIGGLE, poses.HANDS_ON_MOUTH, hand=(0.085, 0.52, 0.25),
                  lean=(8, 0, 0), head=(-4, 0, 0), over=0.25)
        self.swing(start, end, 5, stretch=0.028, shoulder=0.6, open=0.18)
        return self.sway(start, end, 1.1, 1.3).wag(start, end)

    def laugh(self, start, end):
        self.hold(start, end, poses.LAUGH, poses.HANDS_ON_BELLY, open=0.8, lean=(-10, 0, 0),
                  head=(-9, 0, 0))
        self.swing(start, end, 4.2, stretch=0.035, belly=-0.09, open=0.2, head=(-3, 0, 0))
        return self.swing(start, end, 0.9, lean=(7, 0, 4)).wag(start, end)

    def squirm(self, start, end):
        """Being tickled."""
        self.hold(start, end, poses.LAUGH, poses.PAWS_UP, open=0.7, shoulder=1, over=0.2)
        self.swing(start, end, 2, hips=(0.03, 0, 0), lean=(0, 18, 13), head=(0, -8, 6))
        return self.swing(start, end, 5, open=0.25, stretch=0.025, hand_L=(0, 0.03, 0),
                          hand_R=(0, -0.03, 0))

    def cry(self, start, end):
        self.hold(start, end, poses.CRY, poses.HANDS_ON_EYES, hand=(0.17, 0.68, 0.24), fist=1)
        return self.swing(start, end, 3.5, stretch=0.025, wrist=(20, 0), open=0.15)

    def shiver(self, start, end):
        self.hold(start, end, poses.COLD, poses.HUG_SELF, stretch=-0.06, foot=(0.07, 0.04, 0.01))
        return self.tremble(start, end).swing(start, end, 7.5, open=0.14)

    def tremble(self, start, end, amount=1):
        return self.swing(start, end, 7.5, hips=(0.007 * amount, 0, 0),
                          head=(0, 2 * amount, 1.5 * amount))

    def shake_off(self, start, end):
        """Like a wet dog."""
        self.hold(start, end, poses.EFFORT, poses.ARMS_OUT * 0.7, puff=0.6, over=0.2)
        self.swing(start, end, 4.5, head=(0, 26, 7))
        self.swing(start, end, 4.5, -0.2, lean=(0, 22, 0), puff_L=0.5, puff_R=-0.5)
        return self.swing(start, end, 4.5, -0.4, hips_turn=(0, 14, 0))

    def startle(self, time):
        self.pulse(time, time + 0.16, stretch=-0.14, lid=1)
        self.hold(time + 0.1, time + 0.7, poses.SHOCKED, poses.ARMS_UP * 0.8, lean=(-10, 0, 0),
                  over=0.2)
        return self.bounce(time + 0.1, time + 0.45, pos=(0, 0.1, 0), stretch=0.12).land(time + 0.45)

    def land(self, time, amount=1):
        return self.wobble(time, 0.6, 2.8, stretch=-0.17 * amount, head=(8 * amount, 0, 0))

    def jump(self, time, height=0.35, air=0.55):
        """Crouches from `time`, leaves the ground 0.3 s later and lands after `air` more."""
        off, down = time + 0.3, time + 0.3 + air
        self.hold(time, off - 0.04, poses.ARMS_BACK, hips=(0, -0.05, -0.02), lean=(18, 0, 0),
                  stretch=-0.16, over=0.16, ease="smooth")
        self.hold(off - 0.04, down - 0.1, poses.ARMS_UP, head=(-8, 0, 0), over=0.22)
        self.bounce(off, down, pos=(0, height, 0))
        self.pulse(off - 0.08, off + air * 0.45, stretch=0.2, foot_turn=(45, 0, 0))
        self.pulse(off + air * 0.2, down, foot=(0.05, 0.07, 0.05), foot_turn=(-35, 10, 0))
        return self.land(down)

    def hop(self, start, end, times=2, height=0.07):
        self.bounce(start, end, times, pos=(0, height, 0), foot_turn=(22, 0, 0))
        return self.add(start, end, lambda t: -np.cos(2 * np.pi * times * t / (end - start)),
                        stretch=0.06, fade=0.08)

    def spin(self, start, end, turns=1):
        """Pirouettes; positive `turns` go towards L first."""
        self.hold(start, end - 0.15, poses.ARMS_OUT, over=0.2)
        self._layers.append((self._progress(start, end - start, "smooth"),
                             {"turn": (0, 360 * turns, 0)}))
        return self.pulse(start, end, pos=(0, 0.04, 0), stretch=0.06, foot_L=(0.04, 0.06, -0.03))

    def dizzy(self, start, end):
        self.hold(start, end, poses.DIZZY, poses.ARMS_OUT * 0.6, hips=(0, -0.015, 0))
        for phase, (forward, sideways) in ((0, (1, 0)), (0.25, (0, 1))):
            tilt = np.array([forward * 0.7, 0, sideways])
            self.swing(start, end, 1.1, phase, lean=tilt * 13,
                       hips=(sideways * 0.03, 0, -forward * 0.02))
            self.swing(start, end, 1.1, phase - 0.15, head=tilt * 13)
            self.swing(start, end, 2.2, phase, gaze_L=(forward * 24, sideways * 24),
                       gaze_R=(-forward * 24, sideways * 24))
        return self.swing(start, end, 1.1, hand_L=(0, 0.07, 0), hand_R=(0, -0.07, 0))

    def fall(self, time, until):
        """Flails, lands on his bottom 0.55 s after `time` and sits there `until`."""
        self.hold(time, time + 0.45, poses.SHOCKED, lean=(-20, 0, 0), over=0.2).flap(time,
                                                                                     time + 0.5, 5)
        self.bounce(time + 0.2, time + 0.55, pos=(0, 0.08, 0))
        self.hold(time + 0.3, until, poses.SIT, over=0.25, ease="in")
        return self.hold(time + 0.55, time + 0.9, poses.OUCH, over=0.1).land(time + 0.55, 1.3)

    def step(self, start, end, rate=2, stride=1):
        """A waddle on the spot, `rate` pairs of steps a second."""
        rate = self._whole_cycles(start, end, rate)
        for side, x in rig.SIDES.items():
            self.add(start, end, lambda t, x=x: np.maximum(x * np.cos(2 * np.pi * rate * t), 0),
                     **{f"foot_{side}": (0, 0.055 * stride, 0)})
            self.swing(start, end, rate, **{f"foot_{side}": (0, 0, x * 0.07 * stride),
                                            f"foot_turn_{side}": (-x * 22 * stride, 0, 0),
                                            f"hand_{side}": (0, 0, -x * 0.08 * stride)})
        self.swing(start, end, rate, 0.25, hips_turn=(0, 0, 4), head=(0, 0, -3), tail=(0, 12))
        return self.swing(start, end, rate * 2, 0.25, pos=(0, 0.01 * stride, 0),
                          stretch=0.02 * stride)

    def walk(self, start, end, to, run=False, origin=None):
        """Turns to the place `to`, goes there and faces the front again. `origin` is where he
        is at `start`, if not at the base pose's place."""
        x, _, z = vec(to) - vec(self._base["pos"] if origin is None else origin)
        self.set(start, pos=self._base["pos"] if origin is None else origin)
        self.to(start, pos=to, over=end - start, ease="linear")
        self.hold(start, end - 0.15, turn=(0, np.degrees(np.arctan2(x, z)) * 0.8, 0),
                  lean=(14 if run else 4, 0, 0), over=0.2, ease="smooth")
        if run:
            self.hold(start, end, poses.FISTS, hand=(0.24, 0.35, 0.1), over=0.2).land(end, 0.5)
        return self.step(start, end, 3.2 if run else 1.9, 1.4 if run else 1)

    def kick(self, time, side="R"):
        """The foot strikes 0.5 s after `time`."""
        self.hold(time, time + 0.4, _sided(side, poses.ARMS_OUT, foot_L=(0.12, 0.11, -0.14),
                                           foot_turn_L=(55, 0, 0), lean=(14, 0, 4)))
        return self.hold(time + 0.4, time + 0.75, _sided(
            side, poses.ARMS_OUT, foot_L=(0.12, 0.19, 0.24), foot_turn_L=(-65, 0, 0),
            lean=(-14, 0, 4)),
            over=0.2)

    def dance(self, start, end, style="twist", rate=1):
        """`style` is "twist", "disco", "hula" or "march"; `rate` is bars a second."""
        self.swing(start, end, rate * 2, 0.25, hips=(0, 0.014, 0), stretch=0.03, head=(-4, 0, 0))
        if style == "twist":
            self.hold(start, end, poses.FISTS, hand=(0.26, 0.39, 0.17))
            self.swing(start, end, rate * 2, hips_turn=(0, 24, 0), lean=(0, -40, 0),
                       head=(0, 12, 0),
                       foot_turn_L=(0, 20, 0), foot_turn_R=(0, 20, 0))
        elif style == "disco":
            self.hold(start, end, poses.ARMS_OUT, hand=(0.35, 0.48, 0.14))
            self.swing(start, end, rate, hand_L=(0, 0.2, 0), hand_R=(0, -0.2, 0), lean=(0, 0, 16),
                       hips=(0.03, 0, 0))
        elif style == "hula":
            self.hold(start, end, poses.ARMS_UP)
            self.swing(start, end, rate, hips=(0.045, 0, 0), hips_turn=(0, 0, 12), lean=(0, 0, -16),
                       hand_L=(0.04, -0.04, 0), hand_R=(0.04, 0.04, 0))
            self.swing(start, end, rate, 0.25, hips=(0, 0, 0.03), wrist=(25, 0))
        elif style == "march":
            self.hold(start, end, poses.FISTS, hand=(0.25, 0.36, 0.1)).step(start, end, rate * 1.5,
                                                                            1.5)
        else:
            raise ValueError(f"no dance is called {style}")
        return self.sway(start, end, rate / 2, 0.8)

    # Props.

    def prop(self, node):
        """The motion of a scene object of this name that is a direct child of the animator's."""
        return self._props.setdefault(node, NodeMotion(self.length, self.loop))

    def carry(self, node, start, end, bone="hold_R", offset=0, over=0.15):
        """That prop follows a bone (or, with "paws", the point between both) and stays upright.
        `offset` is in Pello's space."""
        weight = self._progress(start - over, over, "smooth")
        weight *= 1 - self._progress(end + 1e-3, over, "smooth")
        self.prop(node)
        self._carried.append((node, weight[:, None], bone, vec(offset)))
        return self

    # Baking.

    def _lag(self, signal, rate, damping=0.3):
        """How far a springy part trails behind `signal`."""
        step = self.times[1]
        decay, turn = np.exp(-damping * 2 * np.pi * rate * step), 2 * np.pi * rate * step
        feedback = [1, -2 * decay * np.cos(turn), decay**2]
        passes = 4 if self.loop else 1  # A loop is run in, so that it closes.
        history = np.cumsum(np.concatenate([[0], np.tile(np.diff(signal), passes)]))
        lag = (lfilter([sum(feedback)], feedback, history) - history)[-len(signal):]
        return lag if self.loop else lag * smoothstep(0, 0.2, self.length - self.times)

    def _add_life(self, c):
        breaths = max(1, round(self.length / 2.6))
        breath = np.sin(2 * np.pi * breaths * self.times / self.length)[:, None] * min(1, self.length / 2)
        for name, amount in Pose(belly=0.045, stretch=0.008, shoulder=0.15, head=(-1, 0, 0),
                                 hand=(0.004, 0.004, 0), tail=(2, 7), tail_curl=(0, 3)).items():
            c[name] += breath * amount
        for time in self._blinks:
            shut = np.interp(self.times - time, [0, 0.06, 0.11, 0.22], [0, 1, 1, 0])[:, None]
            for side in rig.SIDES:
                c[f"lid_{side}"] = mix(c[f"lid_{side}"], 1, shut)
        trunk = c["turn"] + c["hips_turn"]
        nod, yaw, tilt = (trunk + c["lean"] + c["head"]).T
        height = c["pos"][:, 1] + c["hips"][:, 1] + c["stretch"][:, 0] * 0.8
        drop, swing = self._lag(height, 3.2), self._lag(tilt + yaw * 0.3, 3.2)
        for side, x in rig.SIDES.items():
            c[f"ear_{side}"][:, 0] += (drop * 330 + x * swing * 1.6).clip(-30, 30)
        c["tuft"][:, 0] += (self._lag(nod, 3) * 2 - drop * 250).clip(-35, 35)
        c["tuft"][:, 2] += (swing * 2).clip(-35, 35)
        c["tail_curl"][:, 0] += (self._lag(height, 2.2) * 130).clip(-20, 20)
        sideways = c["tail"][:, 1] - trunk[:, 1] + (c["hips"][:, 0] + c["pos"][:, 0]) * 250
        c["tail_curl"][:, 1] += (self._lag(sideways, 2.2) * 0.5).clip(-22, 22)

    def tracks(self):
        channels = self.sample(self._settle)
        self._add_life(channels)
        solution = Solution(channels)
        tracks = solution.tracks
        for node, motion in self._props.items():
            tracks |= motion.tracks(node)
        for node, weight, bone, offset in self._carried:
            bones = ["hold_L", "hold_R"] if bone == "paws" else [rig.HEAD_BONE
                                                                 if bone == "head" else bone]
            place = np.mean([transform(solution.world(b), vec(0)) for b in bones], axis=0)
            tracks[node, "translation"] = mix(tracks[node, "translation"], place + offset, weight)
        return tracks


class Rider:
    """Where a finished clip carries Pello's bones, frame by frame, for a toy to follow."""

    def __init__(self, clip):
        self._tracks, self._frames = clip.tracks(), len(clip.times)

    def _world(self, bone):
        if bone is None:
            return np.eye(4)
        pose = [
            self._tracks.get((bone, path), np.tile(value, (self._frames, 1)))
            for path, value in rig.rest_pose(bone).items()
        ]
        return self._world(rig.BONES[bone].parent) @ matrix(*pose)

    def at(self, bone, offset=0):
        """`offset` does not turn with the bone. "paws" is the point between both."""
        if bone == "paws":
            return (self.at("hold_L", offset) + self.at("hold_R", offset)) / 2
        return transform(self._world(bone), vec(0)) + offset

    def on(self, bone, offset=0):
        """`pos` and `turn` for something fixed to the bone."""
        world = self._world(bone)
        axes = world[:, :3, :3] / length(world[:, :3, :3].swapaxes(1, 2))[:, None]
        angles = np.unwrap(Rotation.from_matrix(axes).as_euler("zxy"), axis=0)
        return {"pos": transform(world, vec(offset)), "turn": np.degrees(angles)[:, [1, 2, 0]]}


def save_clips(path, clips):
    """A clip file: the skeleton, and a speck in place of each mesh to name its blend shapes."""
    writer = gltf.Writer()
    rig.write_skeleton(writer)
    speck = mesh.Mesh(np.eye(3) * 1e-4, np.array([[0, 1, 2]]), np.eye(3))
    for node, shapes in rig.SHAPED_MESHES.items():
        writer.node(node)
        writer.mesh(node, [(speck, gltf.Material())],
                    dict.fromkeys(shapes, (np.zeros((3, 3)),) * 2))
    baked = [(clip, clip.tracks()) for clip in clips]
    nodes = {node for _, tracks in baked for node, _ in tracks}
    for node in sorted(nodes - rig.BONES.keys() - rig.SHAPED_MESHES.keys()):
        writer.node(node)
    for clip, tracks in baked:
        writer.clip(clip.name, clip.times, tracks)
    Path(path).write_bytes(writer.bytes())
