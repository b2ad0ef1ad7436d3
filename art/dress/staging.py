"""What the worlds' stories are told with: toys that wait for a tap, and toys that act with him."""

import numpy as np

from dress.motifs import PINK, WHITE
from lib.acting import Clip
from lib.model import INK, Model
from lib.shapes import ball, tube
from lib.space import vec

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
