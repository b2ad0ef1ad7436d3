"""Pello's head: rings spreading from the lips, the things that grow on it, and its blend shapes."""

from dataclasses import replace

import numpy as np

from lib import mesh, raster, rig
from lib.model import layered, occlusion
from lib.rig import CREAM, DARK, FUR, HEAD, PINK, SIDES, SKULL
from lib.shapes import Shape, above, ball, box, capsule, fuse, pair, tube
from lib.space import arc, length, matrix, mix, rgb, smoothstep, unit

SPOKES, RINGS = 56, 27
MOUTH_Y, MOUTH_HALF_WIDTH = 0.606, 0.078
_CENTRE = np.array([0, 0.68, 0.03])
_AROUND = np.linspace(0, 2 * np.pi, SPOKES, endpoint=False)
_LIP_X = np.cos(_AROUND) * MOUTH_HALF_WIDTH
_PLAIN_UV = (0.01, 0.01)  # A white corner of the face texture, for parts with vertex colours.
NOSE = fuse(ball((0, 0.693, 0.252), (0.043, 0.022, 0.026)),
            ball((0, 0.677, 0.258), (0.019, 0.018, 0.018)),
            melt=0.02)


def lip_peak(x):
    """The lift under the nose that makes the closed mouth a soft w."""
    return 0.013 * np.exp(-np.abs(x) / 0.017)


def lip_line(x):
    return MOUTH_Y - 0.008 + 0.02 * (x / MOUTH_HALF_WIDTH) ** 2 + lip_peak(x)


LIPS = HEAD.front(_LIP_X, lip_line(_LIP_X))


class Piece:
    """A mesh and what the blend shapes need to know of it. `lip` is 1 on the middle of the upper
    lip and -1 on the lower, fading with distance."""

    def __init__(self, surface, kind, follow="head", lip=0):
        if surface.uv is None:
            surface = replace(surface, uv=np.tile(_PLAIN_UV, (len(surface.points), 1)))
        self.mesh, self.kind = rig.skinned(surface, follow), kind
        self.lip = np.broadcast_to(lip, len(surface.points))


def _skin():
    """Rays from inside the head, on ellipses around the lips that close at the nape."""
    to_mouth = arc((0, 0, 1), HEAD.front(0, MOUTH_Y) - _CENTRE)
    lips = unit(to_mouth.inv().apply(LIPS - _CENTRE))
    lips = unit(lips[:, :2]) * np.arccos(lips[:, 2:])
    half = lips[0, 0]
    steps = np.linspace(0.22, 1, RINGS) ** 2.3
    minor = (np.pi * np.concatenate([[0], np.cumsum(steps[1:])]) / steps[1:].sum())[:, None]
    major = np.sqrt(minor**2 + half**2 * (1 - minor / np.pi))
    flat = np.stack([major * np.cos(_AROUND), minor * np.sin(_AROUND)], -1)
    flat += (lips - flat[0]) * (np.exp(-minor / 0.25) * (1 - minor / np.pi))[..., None]
    angle = length(flat)[..., None]
    rays = np.concatenate([unit(flat) * np.sin(angle), np.cos(angle)], -1)
    points = HEAD.hit(_CENTRE, to_mouth.apply(rays.reshape(-1, 3))).reshape(rays.shape)
    uv = 0.5 + flat / (angle + 1.6) * 0.74
    normals = mesh.gradient(HEAD, points.reshape(-1, 3), 0.006)
    skin = replace(mesh.grid(points, normals), uv=uv.reshape(-1, 2)).coloured(1.0)
    fade = mix(1, 0.6, smoothstep(0, 0.4, minor)) * smoothstep(1.35, 0.3, minor)
    return Piece(skin, "skin", lip=(np.sin(_AROUND) * fade).ravel())


def face_texture(skin):
    def from_front(shape):
        """The shape's outline at z = 0, projected onto the face."""
        return Shape(lambda p: np.maximum(shape(p * (1, 1, 0)), 0.08 - p[:, 2]))

    def line(points, radius):
        return from_front(tube([(x, y, 0) for x, y in points], radius))

    eye_x, eye_y = rig.EYE_AT
    mask = fuse(ball((0, 0.56, 0.13), (0.2, 0.125, 0.2)),
                ball((0, 0.665, 0.22), (0.075, 0.052, 0.1)),
                pair(ball((0.16, 0.6, 0.14), (0.125, 0.078, 0.13))), melt=0.03)
    lip_x = np.linspace(0, MOUTH_HALF_WIDTH + 0.004, 6)
    freckles = [ball((x, y, 0), 0.0032)
                for x, y in ((0.058, 0.656), (0.076, 0.645), (0.056, 0.638))]
    colour_at = layered(FUR, [
        (ball((0, 1, -0.12), (0.25, 0.17, 0.25)), "A96334", 0.1, 0.8),
        (pair(ball((eye_x, eye_y + 0.005, 0.19), (0.085, 0.1, 0.1))), "E2A468", 0.022, 0.85),
        (mask, CREAM),
        (from_front(fuse(pair(ball((0.047, 0.645, 0), (0.058, 0.036, 0.05))), melt=0)), "FFFBF0",
         0.012),
        (pair(ball((0.198, 0.645, 0.17), (0.04, 0.028, 0.07))), "FF8F86", 0.018, 0.85),
        (from_front(fuse(pair(fuse(freckles, melt=0)), melt=0)), "C99468", 0.001),
        (line([(0, 0.67), (0, lip_line(0))], 0.0028), DARK, 0.001),
        (pair(line(zip(lip_x, lip_line(lip_x)), 0.0032)), DARK, 0.001),
    ], edge=0.0012)

    def shaded(points):
        around = [HEAD, NOSE, rig.TORSO.moved((0, -0.03, -0.02))]
        return colour_at(points) * mix(1, occlusion(points, HEAD.normal(points), around, 0.04),
                                       0.75)

    texture = raster.paint_texture(skin.mesh, shaded, 1024)
    texture.paste((255, 255, 255), (0, 960, 64, 1024))
    return texture


def _ear(side, x):
    place = matrix((x * 0.24, 0.852, -0.005), arc((0, 0, 1), (x * 0.3, 0.1, 1)).as_quat())
    shape = ball(0, (0.06, 0.058, 0.034)).carved(ball((0, 0, 0.04), (0.036, 0.035, 0.026)),
                                                 melt=0.016)
    ear = mesh.paint(shape.mesh(230).coloured(rgb(FUR)), ball((0, 0, 0.03), 0.035), rgb(PINK),
                     0.001)
    ear = ear.transformed(place)
    ear.colours *= occlusion(ear.points, ear.normals, [SKULL], 0.04)
    return Piece(ear, "ear", f"ear_{side}")


def _lids(side):
    """Shut, in the socket's space; their shading leans to the head's so that they melt into it."""
    bind = rig.BONES[f"socket_{side}"].bind
    across = np.radians(np.linspace(-90, 90, 11))
    for name, degrees, radius, lift in (("upper", [0, 18, 38, 62, 90, 125], 1.09, 0.35),
                                  ("lower", [3, -18, -38, -62, -90, -115], 1.06, -0.1)):
        pitch = np.radians(degrees)[:, None]
        points = np.stack(np.broadcast_arrays(np.sin(across), np.cos(across) * np.sin(pitch),
                                              np.cos(across) * np.cos(pitch)), -1)
        lid = mesh.grid(points * radius, points, closed=False).transformed(bind)
        lid.normals = unit(mix(lid.normals, SKULL.normal(bind[:3, 3]) + (0, lift, 0), 0.7))
        yield Piece(lid.coloured(rgb("DC9C60")), "lid", f"{name}_lid_{side}")
    edge = [(np.sin(a) * 1.07, 0, np.cos(a) * 1.07)
            for a in np.radians([-88, -60, -30, 0, 30, 60, 88])]
    lash = tube(edge, [0.04, 0.08, 0.095, 0.08, 0.04]).mesh(110).transformed(bind)
    yield Piece(lash.coloured(rgb("3A2016")), "lid", f"upper_lid_{side}")


def _hairs():
    for x in SIDES.values():
        brow = SKULL.front(x * np.array([0.094, 0.122, 0.15]), [0.856, 0.859, 0.847])
        yield Piece(tube(brow, [0.0105, 0.0115, 0.008]).mesh(90).coloured(rgb("7E4724")), "brow")
        for y, rise in ((0.655, 0.03), (0.643, -0.004), (0.631, -0.036)):
            path = [(x * 0.095, y, 0.23), (x * 0.175, y + 0.004 + rise * 0.4, 0.24),
                    (x * 0.255, y + rise * 0.9 - 0.01, 0.228)]
            yield Piece(tube(path, [0.0026, 0.0025, 0.0014]).mesh(40).coloured(rgb("A87850")),
                        "whisker")
    locks = [tube([(0.005, 0.93, 0.04), (0.008, 0.985, 0.05), (-0.03, 1.022, 0.055)],
                  [0.03, 0.026, 0.009]),
             tube([(-0.01, 0.93, 0.05), (-0.036, 0.968, 0.06), (-0.074, 0.978, 0.06)],
                  [0.026, 0.02, 0.008]),
             tube([(0.02, 0.93, 0.045), (0.042, 0.968, 0.05), (0.056, 0.995, 0.05)],
                  [0.024, 0.018, 0.008])]
    tuft = fuse(locks, melt=0.01).clipped(above(0.925), 0).mesh(380)
    tip = smoothstep(0.94, 1.02, tuft.points[:, 1:2])
    yield Piece(tuft.coloured(mix(rgb("B8703A"), rgb("CE8548"), tip)), "tuft", "tuft")


def head_pieces():
    pieces = [_skin(), *_hairs()]
    for side, x in SIDES.items():
        pieces += [_ear(side, x), *_lids(side)]
    return pieces


def mouth_pieces():
    """The wet, glossy things: the inside of the mouth, the tongue and the nose."""
    lip = np.sin(_AROUND)
    rows = [LIPS * (width, 1, 1) + (0, 0, -depth) + lip[:, None] * (0, room, 0)
            for width, depth, room in
            ((1, 0, 0), (0.98, 0.008, 0.0005), (1.05, 0.022, 0.014), (0.8, 0.06, 0.014))]
    rows.append(np.tile((0, MOUTH_Y, 0.135), (SPOKES, 1)))
    cave = mesh.grid(np.array(rows))
    if cave.normals[-SPOKES:, 2].mean() < 0:
        cave = replace(cave, faces=cave.faces[:, ::-1])
    cave.normals = np.tile(unit((0, -0.6, 1)), (len(cave.points), 1))  # Turned from any highlight.
    colours = np.repeat([rgb(c) for c in ("5A2420", "8E3036", "7C2230", "5E1624", "40101A")],
                        SPOKES, 0)
    tongue = fuse(pair(ball((0.013, 0.594, 0.183), (0.03, 0.013, 0.036))), melt=0.006).mesh(150)
    nose = NOSE.mesh(220)
    sheen = smoothstep(0.55, 1, nose.normals @ unit((-0.25, 0.85, 0.6)))[:, None]
    return [Piece(cave.coloured(colours), "skin", lip=np.outer([1, 1, 1, 1, 0], lip).ravel()),
            Piece(tongue.coloured(rgb("FF7C8C")), "tongue", "tongue"),
            Piece(nose.coloured(mix(rgb("35191A"), rgb("7A4C48"), sheen**3)), "nose")]


def teeth():
    """The upper and the lower pair."""
    z = LIPS[SPOKES // 4, 2]
    upper = pair(box((0.0122, 0.604, z - 0.016), (0.023, 0.036, 0.009), 0.0045))
    lower = pair(capsule((0.038, 0.588, z - 0.038), (0.038, 0.607, z - 0.036), 0.008, 0.005))
    return [rig.skinned(mesh.join([s.mesh(70) for s in shapes]).coloured(rgb("FFFFFF")), follow)
            for shapes, follow in ((upper, "head"), (lower, "jaw"))]


def _near(p, centre, radii):
    return np.exp(-np.sum(((p - centre) / radii) ** 2, axis=1))[:, None]


def _skin_offsets(p, lip):
    """Shapes of the flesh, which carry the nose and whiskers with it."""
    x = p[:, :1]
    upper, lower = np.maximum(lip, 0)[:, None], np.maximum(-lip, 0)[:, None]
    mouth = _near(p, (0, MOUTH_Y, 0.22), (0.14, 0.075, 0.14))
    lips = _near(p, (0, MOUTH_Y, 0.23), (0.12, 0.04, 0.1))
    nose = _near(p, (0, 0.685, 0.26), (0.07, 0.05, 0.07))
    muzzle = _near(p * np.where(x < 0, (-1, 1, 1), 1), (0.05, 0.645, 0.25), (0.06, 0.04, 0.07))
    sideways = x * (1, 0, 0)
    shapes = {
        "open": (lower**0.85 * (0, -0.074, -0.012) - lip_peak(x) * lips * (lower > 0) * (0, 1, 0)
                 + upper * lips * (0, 0.005, 0)),
        "wide": mouth * (sideways * 0.42 + np.abs(x) * (0, 0, -0.2)),
        "pucker": mouth * (sideways * -0.72 + (0, 0, 0.024)) - lips * x**2 * (0, 2.2, 0),
        "wavy": lips * np.sin(x * 95) * (0, 0.009, 0),
        "sneer": upper * lips * (0, 0.014, 0.003),
        "pout": lower * lips * (0, 0.006, 0.02),
        "chin_up": _near(p, (0, 0.55, 0.19), (0.1, 0.05, 0.1)) * (0, 0.014, 0.014),
        "nose_up": nose * (0, 0.016, -0.004),
        "nose_big": nose * (p - (0, 0.685, 0.24)) * 0.45,
        "muzzle_puff": muzzle * (sideways * 0.2 + (0, 0, 0.018)),
        "suck": 0,
    }
    for side, s in SIDES.items():
        corner = _near(p, (s * 0.095, MOUTH_Y + 0.008, 0.2), (0.058, 0.05, 0.09))
        cheek = _near(p, (s * 0.21, 0.61, 0.13), (0.1, 0.07, 0.13))
        shapes |= {f"smile_{side}": corner * (s * 0.017, 0.024, -0.004),
                   f"frown_{side}": corner * (0, -0.046, -0.002),
                   f"mouth_to_{side}": mouth * (s * 0.03, 0, 0),
                   f"puff_{side}": cheek * (s * 0.055, -0.008, 0.05),
                   f"cheek_up_{side}": cheek * (s * 0.008, 0.02, 0.008),
                   "suck": shapes["suck"] + cheek * (s * -0.036, 0, -0.02)}
    return shapes


def _brow_offsets(p):
    inner = smoothstep(0.16, 0.07, np.abs(p[:, 0]))
    shapes = {}
    for side, s in SIDES.items():
        for name, rise in (("up", 0.024), ("sad", inner * 0.034 - 0.012),
                           ("cross", 0.01 - inner * 0.034)):
            moved = p + np.outer(rise * (p[:, 0] * s > 0), (0, 1, 0))
            for _ in range(3):  # Slide over the skull, as far above it as before.
                moved = moved - SKULL.normal(moved) * (SKULL(moved) - SKULL(p))[:, None]
            shapes[f"brow_{name}_{side}"] = moved - p
    return shapes


def _offsets(piece):
    p = piece.mesh.points
    if piece.kind == "brow":
        return _brow_offsets(p)
    if piece.kind == "tuft":
        grown = p - (0, 0.93, 0.05)
        return {"tuft_up": grown * (0.25, 0.4, 0),
                "tuft_droop": grown[:, 1:2] ** 2 * (-3, -3, 5),
                rig.HAT_SHAPE: grown * (0, -3.3, 0)}  # Out of sight at a weight of 0.27.
    if piece.kind == "whisker":
        root = np.tile(p[np.abs(p[:, 0]).argmin()], (len(p), 1))
        reach = np.abs(p[:, :1] - root[:, :1])
        shapes = _skin_offsets(root, piece.lip)
        for name in ("puff_L", "puff_R"):  # Full cheeks push the whiskers ahead of them.
            shapes[name] = shapes[name] + _skin_offsets(p, piece.lip)[name] * 0.6
        return shapes | {"whiskers_up": reach * (0, 0.2, 0),
                         "whiskers_down": reach**2 * (0, -1.7, 0),
                         "whiskers_forward": reach * (0, 0, 0.35)}
    return _skin_offsets(p, piece.lip) if piece.kind in ("skin", "nose") else {}


def assemble(pieces):
    """One mesh, and its blend shapes as offsets of points and normals."""
    whole = mesh.join([piece.mesh for piece in pieces])
    offsets = [_offsets(piece) for piece in pieces]
    before = mesh.vertex_normals(whole.points, whole.faces)
    shapes = {}
    for name in (*rig.FACE_SHAPES, rig.HAT_SHAPE):
        moved = np.concatenate([o.get(name, np.zeros_like(piece.mesh.points))
                                for o, piece in zip(offsets, pieces)])
        moved[length(moved) < 2e-4] = 0
        turned = (mesh.vertex_normals(whole.points + moved, whole.faces) - before) * 0.7
        shapes[name] = (moved.round(4), np.where(length(moved)[:, None] > 0, turned, 0).round(2))
    return whole, shapes
