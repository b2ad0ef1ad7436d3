"""What the worlds' stories are told with: toys that wait for a tap, and toys that act with him."""

import numpy as np
from scipy.spatial.transform import Rotation

from dress.motifs import PINK, WHITE
from lib import rig
from lib.acting import Clip
from lib.model import INK, Model
from lib.shapes import ball, tube
from lib.space import length, matrix, transform, vec

SPOT = vec((-0.27, 0, 0.8))  # Where the gift box leaves its toys.
HOVER = SPOT + (0, 0.45, 0)
HIDDEN = 1e-4


class Prop(Model):
    """A toy about its own origin."""

    def __init__(self, name, triangles):
        super().__init__(f"{name}_toy", triangles)
        self.path = f"props/{name}"

    def idle(self, seconds=2):
        return self.clip("idle", seconds, loop=True)


class Act(Model):
    """Toys in Pello's space. Each is made about the origin, and its clips carry it about."""

    def __init__(self, name, triangles):
        super().__init__(f"{name}_act", triangles)
        self.path = f"acts/{name}"
        self.clip("hidden", 0.1)[self.name].set(-1, size=HIDDEN)


def appear(motion, start, end, size=1, **channels):
    """Springs up at `start`, and has shrunk away by `end`; either may be None."""
    motion.set(-1, size=size if start is None else HIDDEN, **channels)
    if start is not None:
        motion.to(start, size=size, over=0.3)
    return motion if end is None else motion.to(end -
                                                0.25, size=HIDDEN, over=0.25, ease="anticipate")


def leap(motion, start, end, to, height, hops=1):
    motion.to(start, pos=to, over=end - start, ease="linear")
    return motion.bounce(start, end, hops, pos=(0, height, 0))


def glide(motion, *stops):
    """Through (time, place) stops, from the first one's place."""
    for (start, _), (end, place) in zip(stops, stops[1:]):
        motion.to(start, pos=place, over=end - start, ease="smooth")
    return motion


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


def toy_face(model, on, y, size, node=None, mood="happy"):
    """Eyes, cheeks and a mouth about `size` wide, all in the model's plain finish."""

    def line(x, height, width, curve, slant=0):
        t = np.linspace(-1, 1, 5)
        points = on.front(x + t * width, height + (t * t - 1) * width * curve + t * slant)
        model.add(tube(points, size * 0.035), INK, node, 1.5)

    for side in (1, -1):
        x = side * size * 0.36
        if mood == "sleepy":
            line(x, y, size * 0.13, 0.6)
        else:
            eye = on.front(x, y)
            model.add(ball(eye, vec((0.105, 0.135, 0.06)) * size), INK, node, 2)
            model.add(ball(eye + vec((0.03, 0.05, 0.05)) * size, size * 0.038), WHITE, node)
        if mood in ("sad", "cross"):
            line(x, y + size * 0.23, size * 0.13, 0,
                 size * 0.06 * side * (1 if mood == "cross" else -1))
        model.add(ball(on.front(x * 1.55, y - size * 0.19),
                       vec((0.11, 0.075, 0.04)) * size), PINK, node)
    curve = {"happy": 0.7, "sleepy": 0.3}.get(mood, -0.6)
    line(0, y - size * (0.14 if curve > 0 else 0.28), size * 0.17, curve)


def resting(name, *poses):
    """A costume's standing loop."""
    return Clip(name, 4, *poses, loop=True)
