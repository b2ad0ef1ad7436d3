"""Vectors, rotations and colours as the engine has them: left-handed, Y up, degrees, Z-X-Y."""

import numpy as np
from scipy.spatial.transform import Rotation


def vec(value):
    """A 3-vector from three numbers, or from one for all three axes."""
    return np.broadcast_to(np.asarray(value, float), 3).copy()


def length(v):
    return np.sqrt(np.einsum("...i,...i->...", v, v))


def unit(v):
    v = np.asarray(v, float)
    return v / np.maximum(length(v), 1e-12)[..., None]


def dot(a, b):
    return np.sum(a * b, axis=-1, keepdims=True)


def mix(a, b, t):
    return a + (b - a) * t


def smoothstep(low, high, x):
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def euler(degrees):
    return Rotation.from_euler("zxy", np.asarray(degrees, float)[..., [2, 0, 1]], degrees=True)


def arc(start, end):
    """The shortest rotation that takes one direction to another."""
    start, end = unit(start), unit(end)
    axis = np.cross(start, end) + (0, 1e-9, 1e-10)  # Opposite directions have no axis of their own.
    return Rotation.from_quat(np.concatenate([axis, 1 + dot(start, end)], axis=-1))


def matrix(position=0, quaternion=(0, 0, 0, 1), scale=1):
    """A 4x4 transform, or one per frame when given arrays of frames."""
    linear = Rotation.from_quat(quaternion).as_matrix() * np.atleast_1d(scale)[..., None, :]
    result = np.zeros(linear.shape[:-2] + (4, 4))
    result[..., :3, :3], result[..., :3, 3], result[..., 3, 3] = linear, position, 1
    return result


def transform(m, points):
    return np.einsum("...ij,...j->...i", m[..., :3, :3], points) + m[..., :3, 3]


def spline(points, count):
    """`count` points on a smooth curve through `points`, of any dimension."""
    from scipy.interpolate import CubicSpline
    points = np.asarray(points, float)
    along = np.concatenate([[0], np.cumsum(length(np.diff(points, axis=0)) ** 0.5)])
    return CubicSpline(along, points, bc_type="natural")(np.linspace(0, along[-1], count))


def to_linear(srgb):
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(linear):
    linear = np.clip(linear, 0, 1)
    return np.where(linear <= 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)


def rgb(colour):
    """Linear RGB from "RRGGBB"."""
    return to_linear(np.frombuffer(bytes.fromhex(colour.lstrip("#")), np.uint8) / 255)
