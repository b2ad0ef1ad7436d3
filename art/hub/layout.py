"""Where things stand in the hub, and its colours. The water is at y = 0."""

import numpy as np

from lib.pictures import Camera
from lib.space import euler, spline, vec

# The backdrop's view: the game's camera, opened wide enough for every screen from 3:4 to 9:21.
CAMERA = Camera((0, 1.9, 3.85), (19, 180, 0), fov=66)
ASPECT = 0.44
CHEST = vec((-1.09, 0.141, -2.68))

RED, ORANGE, YELLOW, GREEN = "FF5A54", "FF9A2E", "FFD43B", "55CF62"
BLUE, PURPLE, PINK, WHITE = "3DB5F5", "A57BF2", "FF86B4", "FFFFFF"
GOLD, WOOD, CREAM = "FFC52E", "C9843F", "FFF3D9"
RAINBOW = (RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)

_HALF_SHORE = [(0, 1.27), (0.62, 1.12), (1.25, 0.62), (2.3, 0.1), (3, -1.3), (2.6, -3),
               (1.3, -3.5)]


def shore(count):
    """`count` evenly spaced (x, z) round the water's edge."""
    knots = _HALF_SHORE + [(0, -3.65)] + [(-x, z) for x, z in _HALF_SHORE[:0:-1]]
    laps = spline(knots * 3 + knots[:1], 1800)[600:1201]
    along = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(laps, axis=0).T))])
    steps = np.linspace(0, along[-1], count, endpoint=False)
    return np.stack([np.interp(steps, along, axis) for axis in laps.T], 1)


def seen(right, up, z):
    """The point at depth `z` that a 9:16 screen shows at (right, up), each from -1 to 1."""
    ray = euler(CAMERA.rotation).apply((right * 0.258, up * 0.459, 1))
    return CAMERA.position + ray * (z - CAMERA.position[2]) / ray[2]
