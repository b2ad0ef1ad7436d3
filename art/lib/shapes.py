"""Round shapes to build toys from. Each is a signed distance field, so shapes fuse, carve one
another and mark colour regions; a plain primitive also knows its own tidy mesh."""

from functools import reduce

import numpy as np

from lib import mesh
from lib.space import arc, euler, length, matrix, mix, spline, transform, unit, vec

FAR = 1e3


class Shape:
    """`a | b` joins, `a - b` cuts away, `a & b` keeps the overlap. Methods return new shapes."""

    def __init__(self, distance, low=-FAR, high=FAR, mesher=None, thinnest=None):
        self._distance, self._mesher, self._meshes = distance, mesher, {}
        self.low, self.high, self.is_primitive = vec(low), vec(high), mesher is not None
        self.thinnest = thinnest or (self.high - self.low).min() / 2

    def __call__(self, points):
        return self._distance(points)

    def __or__(self, other):
        return fuse(self, other, melt=0)

    def __sub__(self, other):
        return self.carved(other)

    def __and__(self, other):
        return self.clipped(other)

    def __invert__(self):
        return Shape(lambda p: -self(p))

    def mesh(self, triangles):
        if triangles not in self._meshes:  # Moved copies of a shape share its mesh.
            self._meshes[triangles] = (
                self._mesher(triangles) if self._mesher else
                mesh.remesh(self, self.low, self.high, max(triangles, 80), self.thinnest))
        return self._meshes[triangles]

    def transformed(self, m):
        inverse, shrink = np.linalg.inv(m), np.linalg.svd(m[:3, :3])[1].min()
        corners = transform(m, mix(self.low, self.high, np.indices((2, 2, 2)).reshape(3, -1).T))
        result = Shape(lambda p: self(p @ inverse[:3, :3].T + inverse[:3, 3]) * shrink,
                       corners.min(0), corners.max(0),
                       lambda triangles: self.mesh(triangles).transformed(m),
                       self.thinnest * shrink)
        result.is_primitive = self.is_primitive
        return result

    def moved(self, offset):
        return self.transformed(matrix(offset))

    def turned(self, degrees, about=None):
        """About the point `about`; about its own middle by default."""
        return self._about(about, matrix(0, euler(degrees).as_quat()))

    def scaled(self, factor, about=None):
        return self._about(about, matrix(scale=vec(factor)))

    def mirrored(self):
        return self.scaled((-1, 1, 1), about=0)

    def _about(self, pivot, m):
        pivot = (self.low + self.high) / 2 if pivot is None else vec(pivot)
        return self.transformed(matrix(pivot) @ m @ matrix(-pivot))

    def grown(self, by):
        return Shape(lambda p: self(p) - by, self.low - by, self.high + by,
                     thinnest=max(self.thinnest + by, self.thinnest / 2))

    def hollow(self, wall):
        """A wall of this thickness around the surface; cut it open to get a bowl or a coat."""
        return Shape(lambda p: np.abs(self(p)) - wall / 2, self.low - wall, self.high + wall,
                     thinnest=wall * 0.7)

    def clipped(self, region, melt=None):
        """The part inside `region`, its rim rounded over `melt`."""
        low, high = np.maximum(self.low, region.low), np.minimum(self.high, region.high)
        if melt is None:
            melt = min(self.thinnest, region.thinnest, _widest_melt(self.high - self.low))
        return Shape(lambda p: -_smooth_min(-self(p), -region(p), melt), low, high,
                     thinnest=self.thinnest)

    def carved(self, *cutters, melt=None):
        return self.clipped(~fuse(*cutters, melt=0), melt)

    def hit(self, origins, directions=(0, 0, -1)):
        """Where rays first cross the surface, from outside or inside."""
        origins, directions = np.broadcast_arrays(np.asarray(origins, float), unit(directions))
        shape, origins, directions = origins.shape, origins.reshape(-1, 3), directions.reshape(-1,
                                                                                               3)
        side, travelled = np.sign(self(origins)), np.zeros(len(origins))
        limit = length(self.high - self.low) / 20
        for _ in range(60):
            step = self(origins + directions * travelled[:, None]) * side * 0.8
            travelled += np.minimum(step, limit)
        return (origins + directions * travelled[:, None]).reshape(shape)

    def front(self, x, y):
        """The point of the surface that is seen at (x, y) from +Z: where to put an eye."""
        return self.hit(np.stack(np.broadcast_arrays(x, y, self.high[2] + 1e-3), -1))

    def normal(self, points):
        normals = mesh.gradient(self, np.reshape(points, (-1, 3)), self.thinnest / 20)
        return normals.reshape(np.shape(points))


def _widest_melt(size):
    """Endless regions only mark colours, so their corners stay sharp."""
    return 0 if size.max() > FAR else size.max() * 0.1


def _smooth_min(a, b, melt):
    if melt <= 0:
        return np.minimum(a, b)
    return np.minimum(a, b) - np.maximum(melt - np.abs(a - b), 0) ** 2 / (4 * melt)


def flatten(shapes):
    if isinstance(shapes, Shape):
        return [shapes]
    return [shape for item in shapes for shape in flatten(item)]


def fuse(*shapes, melt=None):
    """One skin over shapes (or lists of them); creases are filled over a width of `melt`."""
    shapes = flatten(shapes)
    thinnest = min(s.thinnest for s in shapes)
    melt = thinnest * 0.6 if melt is None else melt
    return Shape(lambda p: reduce(lambda a, b: _smooth_min(a, b, melt), (s(p) for s in shapes)),
                 np.min([s.low for s in shapes], 0) - melt / 2,
                 np.max([s.high for s in shapes], 0) + melt / 2, thinnest=thinnest)


def pair(shape):
    """The shape and its mirror image across x = 0."""
    return [shape, shape.mirrored()]


def around(shape, count, axis=(0, 1, 0), about=0):
    """`count` copies in a circle about X, Y or Z: petals, spokes, candles."""
    return [shape.turned(vec(axis) * 360 * i / count, about) for i in range(count)]


def _revolve(profile, normals, sides):
    angle = np.linspace(0, 2 * np.pi, sides, endpoint=False)

    def spin(rows):
        r, y = rows[:, :1], rows[:, 1:]
        return np.stack(np.broadcast_arrays(r * np.sin(angle), y, r * np.cos(angle)), -1)

    return mesh.grid(spin(profile), spin(normals))


def _circle(start, end, count):
    angle = np.radians(np.linspace(start, end, count))
    return np.stack([np.cos(angle), np.sin(angle)], 1)


def ball(at, radius):
    """A sphere, or an ellipsoid when `radius` is (x, y, z)."""
    at, radius = vec(at), vec(radius)

    def distance(p):
        q = (p - at) / radius + 1e-9
        k = length(q)
        return k * (k - 1) / length(q / radius)

    def mesher(triangles):
        sides = max(8, round(np.sqrt(triangles) / 2) * 2)
        profile = _circle(-90, 90, sides // 2 + 2)
        return _revolve(profile, profile, sides).transformed(matrix(at, scale=radius))

    return Shape(distance, at - radius, at + radius, mesher)


def box(at, size, rounding=None):
    """A box of full `size` with well rounded edges."""
    at, half = vec(at), vec(size) / 2
    rounding = min(half.min() * 0.45 if rounding is None else rounding, half.min())

    def distance(p):
        q = np.abs(p - at) - half + rounding
        return length(np.maximum(q, 0)) + np.minimum(q.max(-1), 0) - rounding

    def mesher(triangles):
        steps = int(np.clip(np.sqrt(triangles / 16), 2, 7))
        turn = np.concatenate([_circle(q, q + 90, steps) for q in range(0, 360, 90)])
        corner = np.repeat([(1, 1), (-1, 1), (-1, -1), (1, -1)], steps, axis=0)
        rise = np.concatenate([[(0, -1)], _circle(-90, 0, steps), _circle(0, 90, steps), [(0, 1)]])
        normals = np.array([[(r * x, y, r * z) for x, z in turn] for r, y in rise])
        signs = np.array([[(x, y, z) for x, z in corner] for y in np.repeat([-1, 1], steps + 1)])
        signs[[0, -1]] *= (0, 1, 0)
        return mesh.grid(at + signs * (half - rounding) + normals * rounding, normals)

    return Shape(distance, at - half, at + half, mesher)


def ring(at, radius, thickness):
    """A doughnut lying flat; `thickness` is the radius of its dough."""
    at, reach = vec(at), np.array([radius + thickness, thickness, radius + thickness])

    def distance(p):
        q = p - at
        return np.hypot(np.hypot(q[:, 0], q[:, 2]) - radius, q[:, 1]) - thickness

    def mesher(triangles):
        rows = max(5, round(np.sqrt(triangles / 2 * np.sqrt(thickness / reach[0]))))
        normals = _circle(0, 360, rows + 1)
        sleeve = _revolve(normals * thickness + (radius, 0), normals,
                          max(14, triangles // rows // 2))
        return sleeve.transformed(matrix(at))

    return Shape(distance, at - reach, at + reach, mesher)


def tube(points, radius):
    """A round-ended hose on a smooth curve through `points`; `radius` may be one per point."""
    radii = np.atleast_1d(radius)
    radii = np.interp(np.linspace(0, 1, len(points)), np.linspace(0, 1, len(radii)), radii)
    knots = np.column_stack([points, radii])
    path = knots if len(knots) == 2 else spline(knots, len(knots) * 3)

    def distance(p):
        nearest = np.full(len(p), np.inf)
        for a, b in zip(path, path[1:]):
            q, axis = p - a[:3], (b - a)[:3]
            t = np.clip(q @ axis / (axis @ axis), 0, 1)
            nearest = np.minimum(nearest, length(q - t[:, None] * axis) - mix(a[3], b[3], t))
        return nearest

    def mesher(triangles):
        sides = int(np.clip(np.sqrt(triangles / (1.5 if len(knots) == 2 else 3)), 5, 32))
        cap = _circle(0, 90, sides // 4 + 2)[1:]
        count = max(len(knots) * 2 - 1, triangles // sides // 2 - 2 * len(cap))
        rows = knots if len(knots) == 2 else spline(knots, count)
        tangents = unit(np.gradient(rows[:, :3], axis=0))
        frames = [arc((0, 0, 1), tangents[0])]
        for before, after in zip(tangents, tangents[1:]):
            frames.append(arc(before, after) * frames[-1])
        rim = np.pad(_circle(0, 360, sides + 1)[:-1], ((0, 0), (0, 1)))
        rings = ([(0, c, -s) for c, s in cap[::-1]] + [(i, 1, 0) for i in range(len(rows))]
                 + [(-1, c, s) for c, s in cap])
        normals = np.array([frames[i].apply(rim * c + (0, 0, s)) for i, c, s in rings])
        centres = rows[[i for i, _, _ in rings], None]
        return mesh.grid(centres[..., :3] + normals * centres[..., 3:], normals)

    return Shape(distance, (path[:, :3] - path[:, 3:]).min(0), (path[:, :3] + path[:, 3:]).max(0),
                 mesher, radii.mean())


def capsule(start, end, radius, end_radius=None):
    return tube([start, end], [radius, radius if end_radius is None else end_radius])


def _outline_distance(outline, x, y):
    nearest, inside = np.full(len(x), np.inf), np.zeros(len(x), bool)
    for (ax, ay), (bx, by) in zip(outline, np.roll(outline, -1, axis=0)):
        ex, ey, qx, qy = bx - ax, by - ay, x - ax, y - ay
        t = np.clip((qx * ex + qy * ey) / (ex * ex + ey * ey + 1e-18), 0, 1)
        nearest = np.minimum(nearest, (qx - t * ex) ** 2 + (qy - t * ey) ** 2)
        inside ^= ((ay > y) != (by > y)) & ((qx * ey < qy * ex) == (ey > 0))
    return np.sqrt(nearest) * np.where(inside, -1, 1)


def _round_corners(line, rounding, steps):
    result = [line[0]]
    for before, corner, after in zip(line, line[1:], line[2:]):
        a, b = (corner + unit(end - corner) * min(rounding, length(end - corner) * 0.49)
                for end in (before, after))
        result += [mix(mix(a, corner, t), mix(corner, b, t), t) for t in np.linspace(0, 1, steps)]
    return np.array(result + [line[-1]])


def lathe(profile, at=0, rounding=None, smooth=False):
    """Turns (radius, y) points about Y: up the outside, then down the inside of a vessel.

    Corners are rounded over `rounding`; `smooth` draws one curve through the points instead.
    """
    at, knots = vec(at), np.array(profile, float)
    rounding = rounding or np.ptp(knots, axis=0).max() * 0.08

    def outline(steps):
        line = spline(knots, len(knots) * steps).clip((0, -FAR)) if smooth else knots
        ends = [[(0, y)] if r > 1e-6 else np.empty((0, 2)) for r, y in line[[0, -1]]]
        line = np.concatenate([ends[0], line, ends[1]])
        return line if smooth else _round_corners(line, rounding, steps)

    line = outline(3)
    section = np.concatenate([line, line[-2:0:-1] * (-1, 1)])

    def distance(p):
        q = p - at
        return _outline_distance(section, np.hypot(q[:, 0], q[:, 2]), q[:, 1])

    def mesher(triangles):
        rows = outline(int(np.clip(np.sqrt(triangles) / len(knots) * 0.7, 2, 6)))
        edges = np.diff(rows, axis=0)
        along = np.pad(edges, ((1, 0), (0, 0))) + np.pad(edges, ((0, 1), (0, 0)))
        normals = unit(along[:, ::-1] * (1, -1)) * np.sign(np.sum(rows[1:, 0] * edges[:, 1]))
        sides = int(np.clip(triangles / len(rows) / 2, 10, 96))
        return _revolve(rows, normals, sides).transformed(matrix(at))

    (_, bottom), (widest, top) = line.min(0), line.max(0)
    return Shape(distance, at + (-widest, bottom, -widest), at + (widest, top, widest), mesher,
                 min(widest, top - bottom) / 4)


def cylinder(base, radius, height, top_radius=None, rounding=None):
    """Stands on `base`; a small `top_radius` makes a cone."""
    top = radius if top_radius is None else top_radius
    return lathe([(radius, 0), (top, height)], base, rounding or min(radius, height) * 0.3)


def extrude(outline, depth, at=0, rounding=None):
    """A biscuit cut to an (x, y) outline, facing Z; the rounding adds to the outline."""
    at, outline = vec(at), np.array(outline, float)
    rounding = min(depth / 2, depth * 0.4 if rounding is None else rounding)

    def distance(p):
        q = p - at
        flat = _outline_distance(outline, q[:, 0], q[:, 1])
        deep = np.abs(q[:, 2]) - depth / 2 + rounding
        outside = np.hypot(np.maximum(flat, 0), np.maximum(deep, 0))
        return outside + np.minimum(np.maximum(flat, deep), 0) - rounding

    return Shape(distance, at + (*(outline.min(0) - rounding), -depth / 2),
                 at + (*(outline.max(0) + rounding), depth / 2))


def star_outline(radius, points=5, inner=0.48):
    radii = np.tile([radius, radius * inner], points)[:, None]
    return _circle(90, 450, points * 2 + 1)[:-1] * radii


def heart_outline(radius):
    lobe = np.concatenate([_circle(155, -42, 16) * 0.5 + (0.5, 0.36), [(0.45, -0.43)]])
    return np.concatenate([lobe, [(0, -0.82)], lobe[::-1] * (-1, 1)]) * radius


def leaf_outline(height, width):
    """From its stalk at the origin up to its tip."""
    t = np.linspace(0, 1, 10)
    side = np.stack([np.sin(np.pi * t**0.8) * width / 2, t * height], 1)
    return np.concatenate([side, side[-2:0:-1] * (-1, 1)])


def beyond(point, direction):
    """The region past `point` in `direction`."""
    return Shape(lambda p: (vec(point) - p) @ unit(direction))


def above(y):
    return beyond((0, y, 0), (0, 1, 0))


def below(y):
    return ~above(y)


def stripes(width, direction=(0, 1, 0), offset=0):
    """Every other slab of this width along `direction`."""
    def distance(p):
        phase = np.pi * (p @ unit(direction) - offset) / width
        return -np.arcsin(np.sin(phase)) * width / np.pi

    return Shape(distance)


def wedges(count, at=0):
    """`count` slices about Y with equal gaps, as on a beach ball."""
    def distance(p):
        x, _, z = (p - vec(at)).T
        return -np.arcsin(np.cos(np.arctan2(x, z) * count)) * np.hypot(x, z) / count

    return Shape(distance)
