"""Clothes that move with Pello, and other skins for his body. Both are made on the bind pose."""

from lib import gltf, mesh, rig
from lib.model import Model, layered, save_texture
from lib.rig import CREAM, FUR, PINK
from lib.shapes import ball, fuse, pair

_LONGEST_EDGE = {"arms": 0.055, "legs": 0.07, "torso": 0.11}  # Cloth needs vertices where he bends.


class Costume(Model):
    """A model whose parts name what they follow in place of a node: "torso", "arms", "legs",
    "head" or one bone. It is saved as one skinned renderer beside a copy of the skeleton."""

    def glb(self):
        by_material = {}
        for follow, material, built in self.build():
            follow = "torso" if follow == self.name else follow
            if follow in _LONGEST_EDGE:
                built = mesh.subdivided(built, _LONGEST_EDGE[follow])
            by_material.setdefault(material, []).append(rig.skinned(built, follow))
        writer = gltf.Writer()
        rig.write_skeleton(writer)
        rig.write_skinned(writer, self.name,
                          [(mesh.join(m), mat) for mat, m in by_material.items()])
        return writer.bytes()


def fur(*layers):
    """The colours of his body by position, with more (region, colour) layers over them."""
    pads = [ball((0.364, 0.43, 0.062), (0.027, 0.031, 0.02)),
            *[ball((0.419 - abs(y) * 0.3, 0.43 + y, 0.052), (0.012, 0.011, 0.016))
              for y in (-0.035, 0, 0.035)],
            ball((0.108, 0, 0.04), (0.036, 0.014, 0.044)),
            *[ball((0.11 + x, 0.002, 0.118 - abs(x) * 0.35), 0.0135) for x in (-0.036, 0, 0.036)]]
    belly = fuse(ball((0, 0.255, 0.14), (0.135, 0.135, 0.12)),
                 ball((0, 0.38, 0.12), (0.1, 0.19, 0.085)),
                 melt=0.03)
    darker = [ball((0, 0.16, -0.62), 0.19), *pair(ball((0.45, 0.43, 0.02), 0.11)),
              *pair(ball((0.11, 0, 0.1), (0.1, 0.06, 0.13)))]
    return layered(FUR, [(ball((0, 0.35, -0.25), (0.2, 0.3, 0.16)), "A96334", 0.08, 0.7),
                         (darker, "9C5A30", 0.045, 0.85), (belly, CREAM),
                         (ball((0, 0.19, 0.175), (0.007, 0.006, 0.03)), "E2B98C", 0.003),
                         (pair(fuse(pads, melt=0)), PINK), *layers], edge=0.0015)


def save_skin(job, path, *layers):
    """A body texture with (region, colour) layers over his fur: clothes that cost no triangles."""
    model = job.source("../../content/character/pello.glb")
    save_texture(model, "body", fur(*layers), job.out(path), 1024)
