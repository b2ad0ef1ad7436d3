"""Pello's model: body, head, eyes, mouth and teeth on one skeleton."""

from dataclasses import replace

import numpy as np

from character import head
from lib import gltf, mesh, raster, rig
from lib.acting import Clip
from lib.costume import fur
from lib.gltf import Material
from lib.model import occlusion
from lib.pictures import svg
from lib.shapes import fuse, pair
from lib.space import mix

EYE_PICTURE = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 200">
  <linearGradient id="white" x2="0" y2="1">
    <stop offset=".05" stop-color="#CFD3E6"/><stop offset=".4" stop-color="#fff"/></linearGradient>
  <linearGradient id="iris" x2="0" y2="1">
    <stop offset=".25" stop-color="#35190F"/><stop offset="1" stop-color="#B86E2A"/></linearGradient>
  <rect x="-100" y="-100" width="200" height="200" fill="url(#white)"/>
  <ellipse rx="77" ry="77" fill="#2A140E"/><ellipse rx="71" ry="71" fill="url(#iris)"/>
  <ellipse cy="-3" rx="52" ry="52" fill="#160A08"/>
  <ellipse cx="25" cy="-29" rx="23" ry="21" fill="#fff"/>
  <ellipse cx="-30" cy="29" rx="11" ry="10" fill="#fff" opacity=".92"/></svg>"""


def body():
    trunk = fuse(rig.TORSO, rig.TAIL, melt=0.05)
    pieces = []
    for shape, triangles, follow, near in ((trunk, 1600, "torso", [rig.SKULL, *pair(rig.LEG)]),
                                           (rig.ARM, 760, "arms", []),
                                           (rig.LEG, 520, "legs", [rig.TORSO])):
        piece = shape.mesh(triangles)
        piece = piece.coloured(mix(1, occlusion(piece.points, piece.normals, [shape, *near], 0.06),
                                   0.8))
        twins = [piece] if follow == "torso" else [piece, piece.transformed(np.diag([-1, 1, 1, 1]))]
        pieces += [rig.skinned(twin, follow) for twin in twins]
    return mesh.unwrap_charts(mesh.join(pieces))


def eye(side):
    """A ball with its picture laid on from the front; the pupil's shapes slide the rings."""
    around = np.linspace(0, 2 * np.pi, 18, endpoint=False)
    rings = np.radians([0, 17, 34, 51, 64, 78, 94, 115, 145])[:, None]

    def ball(polar):
        return np.stack(np.broadcast_arrays(-np.cos(polar), np.sin(polar) * np.sin(around),
                                            np.sin(polar) * np.cos(around)), -1)

    def placed(iris_scale):
        points = ball(np.interp(rings, np.radians([0, 51, 115, 145]),
                                np.radians([0, 51 * iris_scale, 115, 145])))
        return mesh.grid(points, points).transformed(rig.BONES[f"eye_{side}"].bind)

    uv = 0.5 + 0.5 * ball(np.minimum(rings, np.pi / 2)).reshape(-1, 3)[:, [2, 1]] * (-1, 1)
    rest = replace(placed(1), uv=uv)
    shapes = {name: (other.points - rest.points, other.normals - rest.normals)
              for name, other in zip(rig.EYE_SHAPES, (placed(0.55), placed(1.17)))}
    return rig.skinned(rest, f"eye_{side}"), shapes


# Where the game draws Pello largest, a screen pixel covers about one texel of his 1024-pixel
# pictures, and elsewhere two or more: at half size, the level below the full one made as the GPU
# makes it, he looks the same. Pictures rendered ahead of time come closer and keep the full size.
PICTURE_SIDE = 1024
# Each model, with how much its pictures shrink and whether the game may work out his fur's light
# at its vertices: in the game its triangles are a few pixels across, and its sheen is broad.
MODELS = {"character/pello.glb": (2, True), "character/pello_for_pictures.glb": (1, False)}
FUR = {"body", "head"}


def bake(job):
    parts = []

    def add(name, surface, shapes=None, picture=None, **finish):
        parts.append((name, surface, shapes, picture and picture.convert("RGB"), finish))

    trunk = body()
    add("body", trunk, picture=raster.paint_texture(trunk, fur(), PICTURE_SIDE), gloss=0.35)
    pieces = head.head_pieces()
    add("head", *head.assemble(pieces), head.face_texture(pieces[0]), gloss=0.35)
    add("mouth", *head.assemble(head.mouth_pieces()), gloss=0.6)
    for name, side in (("left_eye", "L"), ("right_eye", "R")):
        add(name, *eye(side), svg(EYE_PICTURE, width=256), unlit=True)
    for name, surface in zip(("upper_teeth", "lower_teeth"), head.teeth()):
        add(name, surface, gloss=0.6)

    for path, (shrink, in_game) in MODELS.items():
        writer = gltf.Writer()
        rig.write_skeleton(writer, {key: v[0] for key, v in Clip("stand", 1).tracks().items()})
        for name, surface, shapes, picture, finish in parts:
            if picture and picture.width >= PICTURE_SIDE:
                picture = picture.reduce(shrink)
            texture = picture and gltf.encode(picture, optimize=True)
            lit_at_vertices = in_game and name in FUR
            material = Material(name, texture=texture, lit_at_vertices=lit_at_vertices, **finish)
            rig.write_skinned(writer, name, [(surface, material)], shapes)
        job.out(path).write_bytes(writer.bytes())
