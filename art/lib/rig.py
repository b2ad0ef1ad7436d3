"""Pello's skeleton and the shapes of his body, in the bind pose (arms straight out).

He is 1 tall, stands on the origin and faces +Z. L and R are the child's left and right: L is +X.
"""

from dataclasses import dataclass, replace

import numpy as np
from scipy.spatial.transform import Rotation

from lib.shapes import ball, capsule, fuse, pair, tube
from lib.space import arc, euler, matrix, smoothstep

SIDES = {"L": 1, "R": -1}
HEAD_BONE = "New_pello_Hub002Bone001Bone001"
FUR, CREAM, PINK, DARK = "C67C42", "FFEFD2", "FF9FA0", "4A2A1C"

SKULL = fuse(ball((0, 0.73, 0.005), (0.272, 0.226, 0.225)),
             pair(ball((0.122, 0.645, 0.045), (0.172, 0.122, 0.155))), melt=0.045)
HEAD = fuse(fuse(SKULL, ball((0, 0.66, 0.165), (0.085, 0.062, 0.08)),
                 ball((0, 0.585, 0.14), (0.1, 0.058, 0.092)), melt=0.04),
            fuse(pair(ball((0.047, 0.648, 0.21), (0.064, 0.044, 0.052))), melt=0.012), melt=0.018)
TORSO = fuse(ball((0, 0.245, 0.012), (0.2, 0.18, 0.178)),
             ball((0, 0.385, 0.004), (0.152, 0.185, 0.136)),
             melt=0.04)
TAIL = tube([(0, 0.17, -0.09), (0, 0.11, -0.26), (0, 0.105, -0.43), (0, 0.16, -0.58)],
            [0.088, 0.082, 0.06, 0.024])
ARM = fuse(capsule((0.115, 0.43, 0.02), (0.33, 0.43, 0.02), 0.056, 0.045),
           ball((0.37, 0.43, 0.02), (0.062, 0.06, 0.044)), melt=0.03)
ARM = fuse(ARM, fuse([ball((0.421 - abs(y) * 0.3, 0.43 + y, 0.024), (0.027, 0.021, 0.026))
                      for y in (-0.036, 0, 0.036)], melt=0),
           capsule((0.35, 0.465, 0.026), (0.362, 0.492, 0.034), 0.021), melt=0.012)
LEG = fuse(capsule((0.095, 0.165, 0.005), (0.105, 0.07, 0.01), 0.086, 0.06),
           ball((0.108, 0.036, 0.048), (0.066, 0.038, 0.092)), melt=0.03)
LEG = fuse(LEG, fuse([ball((0.11 + x, 0.028, 0.124 - abs(x) * 0.35), (0.023, 0.026, 0.03))
                      for x in (-0.038, 0, 0.038)], melt=0), melt=0.012)

# An eye is a unit ball inside a flattened socket, so that it and its lids can simply turn.
EYE_AT = (0.124, 0.745)
EYE_RADII = (0.063, 0.07, 0.034)
EYE_REST = euler((0, 180, 270))  # The game's code expects this local rotation...
EYE_FACING = euler((0, 90, 0))  # ...and a pupil on local -X.

# In the order of the head's blend shapes.
FACE_SHAPES = (
    "open", "wide", "pucker", "smile_L", "smile_R", "frown_L", "frown_R", "mouth_to_L",
    "mouth_to_R", "wavy", "sneer", "pout", "puff_L", "puff_R", "cheek_up_L", "cheek_up_R", "suck",
    "brow_up_L", "brow_up_R", "brow_sad_L", "brow_sad_R", "brow_cross_L", "brow_cross_R",
    "nose_up", "nose_big", "whiskers_up", "whiskers_down", "whiskers_forward", "muzzle_puff",
    "chin_up", "tuft_up", "tuft_droop")
HAT_SHAPE = "under_hat"  # It follows them, at index 32. Dress-up sets it, so no clip may.
EYE_SHAPES = ("pupil_small", "pupil_big")
SHAPED_MESHES = {"head": FACE_SHAPES, "mouth": FACE_SHAPES, "left_eye": EYE_SHAPES,
                 "right_eye": EYE_SHAPES}


@dataclass(frozen=True)
class Bone:
    parent: str
    bind: np.ndarray  # In Pello's space.


def _skeleton():
    bones = {}

    def chain(parent, *links):
        for name, at in links:
            bones[name] = Bone(parent, matrix(at))
            parent = name

    def local(name, parent, rotation=euler((0, 0, 0))):
        bones[name] = Bone(parent, bones[parent].bind @ matrix(0, rotation.as_quat()))

    chain(None, ("root", 0), ("hips", (0, 0.17, 0)), ("spine", (0, 0.29, 0)),
          ("chest", (0, 0.41, 0)), (HEAD_BONE, (0, 0.53, 0)), ("jaw", (0, 0.6, 0.15)),
          ("tongue", (0, 0.59, 0.16)))
    chain("hips", ("belly", (0, 0.24, 0)))
    chain("hips", ("tail1", (0, 0.16, -0.11)), ("tail2", (0, 0.115, -0.23)),
          ("tail3", (0, 0.1, -0.35)), ("tail4", (0, 0.11, -0.46)))
    chain(HEAD_BONE, ("tuft", (0, 0.94, 0.04)))
    chain(HEAD_BONE, ("hat", (0, 0.95, 0)))
    chain(HEAD_BONE, ("lips", (0, 0.6, 0.25)))
    for side, x in SIDES.items():
        chain("chest", *[(f"{name}_{side}", (x * along, 0.43, 0.02)) for name, along in
                         [("arm", 0.125), ("elbow", 0.2), ("forearm", 0.28), ("hand", 0.37),
                          ("fingers", 0.39)]])
        chain(f"hand_{side}", (f"hold_{side}", (x * 0.38, 0.43, 0.07)))
        chain("hips", (f"leg_{side}", (x * 0.095, 0.165, 0.005)),
              (f"foot_{side}", (x * 0.105, 0.04, 0.01)))
        chain(HEAD_BONE, (f"ear_{side}", (x * 0.215, 0.83, -0.01)))
        centre = SKULL.front(x * EYE_AT[0], EYE_AT[1])
        outward = SKULL.normal(centre)
        tilt = arc((0, 0, 1), outward + (0, 0, 0.12))
        socket = f"socket_{side}"
        bones[socket] = Bone(HEAD_BONE, matrix(centre - outward * 0.011, tilt.as_quat(), EYE_RADII))
        local(f"upper_lid_{side}", socket)
        local(f"lower_lid_{side}", socket)
        ahead = euler((0, x * 5, 0)) * tilt.inv()
        local(f"eye_mount_{side}", socket, ahead * EYE_FACING * EYE_REST.inv())
        local(f"eye_{side}", f"eye_mount_{side}", EYE_REST)
    return bones


BONES = _skeleton()


def position(bone):
    return BONES[bone].bind[:3, 3]


def rest_pose(name):
    """The bone's local translation, rotation and scale in the bind pose."""
    bone = BONES[name]
    m = np.linalg.inv(BONES[bone.parent].bind) @ bone.bind if bone.parent else bone.bind
    scale = np.linalg.norm(m[:3, :3], axis=0)
    return {"translation": m[:3, 3], "rotation": Rotation.from_matrix(m[:3, :3] / scale).as_quat(),
            "scale": scale}


def _along(values, knots):
    """Weights that pass from bone to bone as `values` pass the knots."""
    return {bone: np.interp(values, list(knots.values()), row)
            for bone, row in zip(knots, np.eye(len(knots)))}


def _blend(a, b, t):
    return {bone: a.get(bone, 0) * (1 - t) + b.get(bone, 0) * t for bone in {**a, **b}}


def torso_weights(p):
    _, y, z = p.T
    weights = _along(y, {"hips": 0.15, "spine": 0.3, "chest": 0.44})
    belly = smoothstep(0.45, 0.28, y) * smoothstep(0.04, 0.18, y) * smoothstep(-0.2, 0.1, z)
    weights = _blend(weights, {"belly": 1}, belly * 0.7)
    tail = _along(-z, {"tail1": 0.18, "tail2": 0.29, "tail3": 0.41, "tail4": 0.52})
    return _blend(weights, tail, smoothstep(-0.11, -0.21, z) * smoothstep(0.07, 0.02, TAIL(p)))


def _both_sides(p, weights):
    return {f"{bone}_{side}": w * ((p[:, 0] >= 0) == (x > 0))
            for side, x in SIDES.items() for bone, w in weights.items()}


def arm_weights(p):
    knots = {"arm": 0.125, "elbow": 0.2, "forearm": 0.28, "hand": 0.345}
    reach = np.abs(p[:, 0])
    return _both_sides(p,
                       _blend(_along(reach, knots), {"fingers": 1}, smoothstep(0.375, 0.42, reach)))


def leg_weights(p):
    return _both_sides(p, _along(p[:, 1], {"foot": 0.065, "leg": 0.15}))


_WEIGHTS = {"torso": torso_weights, "arms": arm_weights, "legs": leg_weights}


def weights_for(follow, points):
    """`follow` is "torso", "arms", "legs", "head" or any bone's name."""
    if follow in _WEIGHTS:
        return _WEIGHTS[follow](points)
    return {HEAD_BONE if follow == "head" else follow: np.ones(len(points))}


def skinned(mesh, follow):
    """The mesh with its four strongest weights, indexing `BONES`."""
    table = np.zeros((len(mesh.points), len(BONES)))
    for bone, weight in weights_for(follow, mesh.points).items():
        table[:, list(BONES).index(bone)] = weight
    joints = np.argsort(-table, axis=1, kind="stable")[:, :4]
    weights = np.take_along_axis(table, joints, axis=1).round(4)
    return replace(mesh, joints=joints * (weights > 0), weights=weights / weights.sum(1)[:, None])


def write_skeleton(writer, pose=None):
    """`pose` maps (bone, path) to values that stand in for the bind pose."""
    for name, bone in BONES.items():
        writer.node(name, bone.parent, **{path: (pose or {}).get((name, path), value)
                                          for path, value in rest_pose(name).items()})


def write_skinned(writer, name, parts, shapes=None):
    """A renderer of (skinned mesh, material) parts, bound only to the bones that it uses."""
    used = np.unique(np.concatenate([mesh.joints.ravel() for mesh, _ in parts]))
    parts = [(replace(mesh, joints=np.searchsorted(used, mesh.joints)), material)
             for mesh, material in parts]
    writer.node(name)
    names = [list(BONES)[index] for index in used]
    writer.mesh(name, parts, shapes, {bone: BONES[bone].bind for bone in names})
