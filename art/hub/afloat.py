"""Clips for Pello in his swim ring, which answers to whatever he does."""

from collections import defaultdict, namedtuple

import numpy as np
from scipy.spatial.transform import Rotation

from lib import rig
from lib.acting import Clip
from lib.poses import FLOAT, SMILE, Pose
from lib.solver import Solution
from lib.space import euler, length, matrix, mix, smoothstep, transform, vec

RING, RING_HEIGHT, WATER_LEVEL = "SwimRing", 0.2, 0.17
AFLOAT = Pose(FLOAT, SMILE, head=(-5, 0, 0))
UNDER_WATER = Pose(pos=(0, -1.3, 0))

_LID_TIME = 0.12  # Eyes that linger half shut look sly.
_Hold = namedtuple("_Hold", "start end over ease channels")


class PoolClip(Clip):
    """Named after the animator state that plays it. A toy's animator plays the same clip as
    Pello's, and takes from it only the tracks of the toy's own nodes."""

    def __init__(self, name, length, *base, **options):
        super().__init__(name, length, AFLOAT, *base, **options)
        self.ring = self.prop(RING)
        self._worn, self._holds = [], []

    def hold(self, start, end, *poses, over=0.35, ease="overshoot", **channels):
        self._holds.append(_Hold(start, end, over, ease, self._channels(poses, channels)))
        return self

    def _chain_holds(self):
        """A pose that another follows closely lasts until that one has arrived, so that he does not
        flick back to rest in between."""
        for held in self._holds:
            followers = [other for other in self._holds if other.start > held.start
                         and -0.15 < other.start - held.end < 0.3
                         and other.end > other.start + other.over]
            by_end = defaultdict(dict)
            for name, value in held.channels.items():
                arrivals = [other.start + other.over
                            for other in followers if name in other.channels]
                over = min(held.over,
                           _LID_TIME) if name.startswith(("lid", "squint")) else held.over
                by_end[min(arrivals, default=held.end), over][name] = value
            for (end, over), channels in by_end.items():
                super().hold(held.start, end, channels, over=over, ease=held.ease)

    def wear(self, node, start, end, over=0.15):
        """Meanwhile that prop follows his head: place it as if the head were at rest."""
        weight = self._progress(start - over, over, "smooth")
        self._worn.append((node,
                           (weight * (1 - self._progress(end + 1e-3, over, "smooth")))[:, None]))
        return self

    def twirl(self, start, end, turns):
        """Round and round, ring and all."""
        self.ring.spin(start, end, (0, 360 * turns, 0), "smooth")
        self._layers.append((self._progress(start, end - start, "smooth"),
                             {"turn": (0, 360 * turns, 0)}))
        return self

    def plop(self, time, amount=1):
        """Dropping back into the ring."""
        self.ring.wobble(time, 0.6, 2.8, pos=(0, -0.05 * amount, 0), stretch=-0.2 * amount)
        return self.wobble(time, 0.6, 2.8, pos=(0, -0.07 * amount, 0)).land(time, amount)

    def toss(self, node, start, end, to, height, turn):
        """A toy flies off and sinks at (x, z) = `to`."""
        toy = self.prop(node)
        toy.to(start, pos=(to[0], WATER_LEVEL, to[1]), over=end - start, ease="linear")
        toy.bounce(start, end, pos=(0, height, 0)).spin(start, end, turn)
        toy.to(end, pos=(to[0], -0.3, to[1]), size=0, over=min(0.3, self.length - end),
               ease="linear")
        return self

    def tracks(self):
        self._chain_holds()
        tracks = super().tracks()
        channels = self.sample(self._settle)
        self._add_life(channels)
        head = Solution(channels).world(rig.HEAD_BONE) @ matrix(-rig.position(rig.HEAD_BONE))
        for node, weight in self._worn:
            _follow(tracks, node, head, weight)
        self._float_ring(tracks, channels)
        return tracks

    def _float_ring(self, tracks, channels):
        place, height = channels["pos"], channels["pos"][:, 1:2]
        inside = 1 - smoothstep(0.08, 0.25, np.abs(height))
        push = place * (1, 0.35, 1) + channels["hips"] * (0.7, 0.3, 0.7) + channels["stretch"] * (0,
            0.08, 0)
        tilt = (channels["lean"] * 0.22
                + (channels["hips_turn"] - AFLOAT["hips_turn"]) * 0.3) * inside
        # It stretches to let his head through.
        bulge = 0.45 * np.exp(-(((height + 0.68 - RING_HEIGHT) / 0.2) ** 2))
        tracks[RING, "translation"] += (0, RING_HEIGHT, 0) + push * inside
        tracks[RING, "rotation"] = (euler(tilt) * Rotation.from_quat(tracks[RING,
            "rotation"])).as_quat()
        tracks[RING, "scale"] *= 1 + bulge * vec((1, -0.3, 1))


def _follow(tracks, node, frame, weight):
    scale = length(np.swapaxes(frame[:, :3, :3], 1, 2))
    turn = Rotation.from_matrix(frame[:, :3, :3] / scale[:, None])
    place = tracks[node, "translation"]
    tracks[node, "translation"] = mix(place, transform(frame, place), weight)
    tracks[node, "rotation"] = (Rotation.from_rotvec(turn.as_rotvec() * weight)
                                * Rotation.from_quat(tracks[node, "rotation"])).as_quat()
    tracks[node, "scale"] = tracks[node, "scale"] * mix(1, scale, weight)
