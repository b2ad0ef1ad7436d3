"""Fills triangles into pixels, for previews, icons and textures painted in 3D."""

import numpy as np
from PIL import Image
from scipy.ndimage import distance_transform_edt

from lib.space import to_srgb


def _runs(starts, counts):
    """For runs of consecutive integers: which run each belongs to, and its value."""
    owner = np.repeat(np.arange(len(counts)), counts)
    return owner, np.arange(len(owner)) - (np.cumsum(counts) - counts - starts)[owner]


def fragments(xy, faces, width, height):
    """Every covered pixel centre: its index in the picture, its face and barycentric weights."""
    corners = xy[faces] - 0.5
    top, bottom = (np.ceil(f(corners[..., 1], 1)).clip(0, height).astype(int)
                   for f in (np.min, np.max))
    face, y = _runs(top, bottom - top)
    a = corners[face]
    b = np.roll(a, 1, axis=1)
    crosses = (a[..., 1] <= y[:, None]) != (b[..., 1] <= y[:, None])
    slope = (b[..., 0] - a[..., 0]) / np.where(crosses, b[..., 1] - a[..., 1], 1)
    x = a[..., 0] + (y[:, None] - a[..., 1]) * slope
    left = np.ceil(np.where(crosses, x, np.inf).min(1)).clip(0, width).astype(int)
    right = np.ceil(np.where(crosses, x, -np.inf).max(1)).clip(0, width).astype(int)
    row, x = _runs(left, np.maximum(right - left, 0))
    face, y = face[row], y[row]
    u, v = corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]
    area = (u[:, 0] * v[:, 1] - u[:, 1] * v[:, 0])[face] + 1e-20
    dx, dy = x - corners[face, 0, 0], y - corners[face, 0, 1]
    second = (dx * v[face, 1] - dy * v[face, 0]) / area
    third = (dy * u[face, 0] - dx * u[face, 1]) / area
    return y * width + x, face, np.stack([1 - second - third, second, third], 1)


def interpolate(values, corners, weights):
    return np.einsum("nk,nkc->nc", weights, values[corners])


def to_image(linear):
    return Image.fromarray(np.round(to_srgb(linear) * 255).astype(np.uint8))


def paint_texture(mesh, colour_at, size):
    """A texture for an unwrapped mesh from `colour_at(points)`, bled out past the seams."""
    pixel, face, weights = fragments((mesh.uv * (1, -1) + (0, 1)) * size, mesh.faces, size, size)
    texels, empty = np.zeros((size * size, 3)), np.ones(size * size, bool)
    texels[pixel] = colour_at(interpolate(mesh.points, mesh.faces[face], weights))
    empty[pixel] = False
    nearest = distance_transform_edt(empty.reshape(size, size), return_distances=False,
                                     return_indices=True)
    return to_image(texels.reshape(size, size, 3)[tuple(nearest)])
