"""A toy: coloured shapes on named nodes, within a triangle budget, with clips of its own."""

from collections import defaultdict
from dataclasses import replace
from pathlib import Path

import numpy as np
from PIL import Image

from lib import gltf, mesh, raster
from lib.gltf import Material
from lib.shapes import ball, flatten, fuse, tube
from lib.space import arc, euler, length, matrix, mix, rgb, smoothstep, vec
from lib.timeline import NodeMotion

INK = "33201C"
_UNWRAPS = {"front": mesh.unwrap_front, "charts": mesh.unwrap_charts}


def occlusion(points, normals, shapes, reach):
    """A warm shade to multiply colours by, darker where `shapes` crowd the surface."""
    crowding = np.zeros(len(points))
    for distance in np.array([0.25, 0.55, 1]) * reach:
        probes, free = points + normals * distance, np.full(len(points), distance)
        for shape in shapes:
            near = ((probes > shape.low - distance) & (probes < shape.high + distance)).all(1)
            if near.any():
                free[near] = np.minimum(free[near], shape(probes[near]))
        crowding += np.clip(0.85 - free / distance, 0, 1) / 3
    return 1 - crowding[:, None] * (0.5, 0.62, 0.64)


def layered(base, layers, edge=0.002):
    """A colour function: `base`, then each (region, colour[, softness[, strength]]) over it."""
    def colour_at(points):
        colours = np.tile(rgb(base), (len(points), 1))
        for layer in layers:
            region, colour, soft, strength = (*layer, *(edge, 1)[len(layer) - 2:])
            cover = smoothstep(soft, -soft, fuse(region, melt=0)(points)) * strength
            colours = mix(colours, rgb(colour), cover[:, None])
        return colours

    return colour_at


class Part:
    """Shapes of one colour and finish on one node. Methods chain."""

    def __init__(self, shapes, colour, node, material, detail):
        self.shapes, self.node, self.material = flatten(shapes), node, material
        self._colour, self._detail, self._coats = colour, detail, []

    def paint(self, region, colour):
        """Colours what lies inside `region` (a shape or a list), with a clean border."""
        region = fuse(region, melt=0)
        self._coats.append(lambda m, tolerance: mesh.paint(m, region, rgb(colour), tolerance))
        return self

    def blush(self, region, colour, soft):
        """Airbrushes `region`, fading over `soft` to each side of its border."""
        def coat(m, _):
            cover = smoothstep(soft, -soft, fuse(region, melt=0)(m.points))
            return m.coloured(mix(m.colours, rgb(colour), cover[:, None]))

        self._coats.append(coat)
        return self

    def share(self, shape):
        """A shape's claim on the budget: outlines stay equally round at triangles ~ size."""
        return self._detail * length(shape.high - shape.low) * (1 if shape.is_primitive else 2)

    def build(self, triangles_of, tolerance):
        result = mesh.join([shape.mesh(triangles_of(shape)) for shape in self.shapes])
        result = result.coloured(rgb(self._colour))
        for coat in self._coats:
            result = coat(result, tolerance)
        return result


class Model:
    """Everything is placed in the model's own space, whichever node it belongs to.

    `unwrap` is None, "front" or "charts". `shade` is the strength of the baked occlusion.
    """

    def __init__(self, name, triangles=1500, unwrap=None, shade=1):
        self.name, self.triangles, self.parts = name, triangles, []
        self._unwrap, self._shade = unwrap, shade
        self._nodes = {name: (None, vec(0))}
        self._cards, self._clips = [], {}

    def node(self, name, pivot=0, parent=None):
        """A named child that turns about `pivot`; it may stay empty, as a marker."""
        self._nodes[name] = (parent or self.name, vec(pivot))
        return name

    def add(self, shapes, colour, node=None, detail=1, **finish):
        """`finish`: gloss (0 to 1), alpha, unlit, two_sided. `detail` weighs its triangle share."""
        self.parts.append(Part(shapes, colour, node or self.name, Material(**finish), detail))
        return self.parts[-1]

    def eyes(self, on, at, size, node=None, white=False):
        """Two glossy eyes on the front of the shape `on`, at (x, y) and (-x, y), or at each of
        a list of (x, y)."""
        for x, y in at if np.ndim(at) == 2 else [at, (-at[0], at[1])]:
            centre = on.front(x, y)
            facing = arc((0, 0, 1), on.normal(centre) + (0, 0, 0.6))
            place = matrix(centre, facing.as_quat(), size)
            layers = [(ball(0, (1, 1.15, 0.5)), INK, False),
                      (ball((-0.3, 0.42, 0.42), (0.32, 0.32, 0.14)), "FFFFFF", True)]
            if white:
                self.add(ball((0, 0, -0.25), (1.5, 1.7, 0.6)).transformed(place), "FFFFFF", node, 2)
            for shape, colour, unlit in layers:
                self.add(shape.transformed(place), colour, node, 2, gloss=0.8, unlit=unlit)

    def smile(self, on, at, width, node=None, curve=0.35, colour=INK):
        """A line of a mouth on the front of `on`; a negative `curve` is sad."""
        t = np.linspace(-1, 1, 5)
        points = on.front(at[0] + t * width / 2, at[1] + (t * t - 1) * width * curve)
        self.add(tube(points, width * 0.075), colour, node)

    def card(self, picture, at, size, turn=(0, 0, 0), node=None, unlit=True):
        """A PNG or JPEG (path or image) on a rectangle that faces +Z; turn (-90, 0, 0) lays it flat."""
        data = gltf.encode(picture) if isinstance(picture,
                                                  Image.Image) else Path(picture).read_bytes()
        uv = np.array([[(0, 0), (1, 0)], [(0, 1), (1, 1)]], float)
        points = np.pad((uv - 0.5) * (-size[0], size[1]), ((0, 0), (0, 0), (0, 1)))
        quad = replace(mesh.grid(points, np.tile((0, 0, 1), (4, 1)), False), uv=uv.reshape(4, 2))
        material = Material("card", 0, unlit=unlit, texture=data,
                            cutout="A" in gltf.decode(data).mode)
        quad = quad.transformed(matrix(at, euler(turn).as_quat())).coloured(1.0)
        self._cards.append((node or self.name, material, quad))

    def clip(self, name, length, loop=False):
        """node name -> its `NodeMotion` in this clip. Nodes that a clip leaves out stay at rest."""
        self._clips[name] = (length, defaultdict(lambda: NodeMotion(length, loop)))
        return self._clips[name][1]

    def build(self):
        """(node, material, mesh) for everything in the model."""
        if not self.parts:
            return self._cards
        shapes = [shape for part in self.parts for shape in part.shapes]
        whole = fuse(shapes, melt=0)
        size = length(whole.high - whole.low)
        per_share = self.triangles / sum(p.share(shape) for p in self.parts for shape in p.shapes)
        built = []
        for part in self.parts:
            result = part.build(lambda shape: round(part.share(shape) * per_share),
                                size / max(self.triangles, 600) * 1.5)
            if self._shade and not part.material.unlit and part.material.alpha == 1:
                solid = [shape for other in self.parts for shape in other.shapes
                         if other.node == part.node and other.material.alpha == 1]
                shade = occlusion(result.points, result.normals, solid, size * 0.06)
                result.colours *= mix(1, shade, self._shade)
            built.append((part.node, part.material, result))
        return built + self._cards

    def _surfaces(self):
        """node -> [(mesh, material)], one entry for each material."""
        groups = defaultdict(lambda: defaultdict(list))
        for node, material, built in self.build():
            groups[node][material].append(built)
        return {node: [(self._unwrapped(mesh.join(meshes)), material)
                       for material, meshes in by_material.items()]
                for node, by_material in groups.items()}

    def _unwrapped(self, surface):
        return _UNWRAPS[self._unwrap](surface) if self._unwrap and surface.uv is None else surface

    def _offset(self, node):
        parent, pivot = self._nodes[node]
        return pivot - (self._nodes[parent][1] if parent else 0)

    def glb(self):
        writer = gltf.Writer()
        for name, (parent, _) in self._nodes.items():
            writer.node(name, parent, translation=self._offset(name))
        for node, parts in self._surfaces().items():
            to_node = matrix(-self._nodes[node][1])
            writer.mesh(node, [(m.transformed(to_node), material) for m, material in parts])
        moving = sorted({node for _, motions in self._clips.values() for node in motions})
        for name, (_, motions) in self._clips.items():
            tracks = {}
            for node in moving or [self.name]:
                tracks |= motions[node].tracks(node, self._offset(node))
            writer.clip(name, motions[node].times, tracks)
        return writer.bytes()

    def save(self, path):
        Path(path).write_bytes(self.glb())


def save_texture(model_path, node, colour_at, path, size=512):
    """Paints a texture for a baked, unwrapped node by position in that node's own space."""
    reader = gltf.Reader(model_path)
    surface, _, _ = next(reader.parts(next(n for n in reader.nodes if n["name"] == node)))
    raster.paint_texture(surface, colour_at, size).save(path)
