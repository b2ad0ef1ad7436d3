"""Turns the channels that an animator writes into bone and blend shape tracks for Pello."""

import numpy as np

from lib import rig
from lib.rig import HEAD_BONE, SIDES
from lib.space import arc, dot, euler, length, matrix, mix, transform, unit
from lib.timeline import squash_scale

ZERO = (0, 0, 0)

# Angles are Euler degrees: (nod forward, turn to L, tilt to R). Places are in Pello's space.
_CENTRAL = {
    "pos": ZERO, "turn": ZERO, "size": (1, 1, 1), "stretch": 0,
    "hips": ZERO, "hips_turn": ZERO, "lean": ZERO, "belly": 0,
    "head": (-4, 0, 0), "head_stretch": 0, "head_size": 1,
    "tail": (2, -66), "tail_curl": (10, -15), "tuft": ZERO,
    "look": (0, 0), "cross": 0, "eye_size": 1, "pupil": 0, "tongue": 0, "tongue_turn": ZERO,
}
# Given for L; each has a mirrored R twin.
_SIDED = {
    "hand": (0.265, 0.275, 0.11), "palm": 85, "wrist": (0, 0), "fist": 0.25, "on_head": 0,
    "pinned": 0, "shoulder": 0, "foot": (0.108, 0.04, 0.01), "foot_turn": (0, 12, 0), "ear": 0,
    "lid": 0, "squint": 0, "lid_tilt": 0, "gaze": (0, 0),
}
MIRRORS = {"pos": (-1, 1, 1), "hips": (-1, 1, 1), "hand": (-1, 1, 1), "foot": (-1, 1, 1),
           **dict.fromkeys(["turn", "hips_turn", "lean", "head", "tuft", "tongue_turn",
                            "foot_turn"],
                           (1, -1, -1)),
           **dict.fromkeys(["tail", "tail_curl", "look", "gaze"], (1, -1))}
REST = (dict.fromkeys(rig.FACE_SHAPES, 0) | {"smile_L": 0.6, "smile_R": 0.6} | _CENTRAL
        | {f"{name}_L": value for name, value in _SIDED.items()}
        | {f"{name}_R": np.multiply(value, MIRRORS.get(name, 1)) for name, value in _SIDED.items()})

_TURN_PIVOT = np.array([0, 0.42, 0])
_ARM_LENGTH = 0.225
_JAW_TRAVEL = np.array([0, -0.072, -0.012])
_LIDS_OPEN, _LIDS_ASLEEP, _LIDS_HAPPY = (-58, 72), 22, -33  # Pitch of the lids' edges.
# Ellipsoids that the arms slide over rather than through.
_TORSO_GUARD = ((0, 0.28, 0.01), (0.215, 0.27, 0.21))
_HEAD_GUARD = ((0, 0.7, 0.025), (0.32, 0.25, 0.26))


def _angles(x=0, y=0, z=0):
    return euler(np.column_stack(np.broadcast_arrays(*(np.ravel(a) for a in (x, y, z)))))


def _pushed_out(points, guard, frame=np.eye(4)):
    centre, radii = guard
    local = (transform(np.linalg.inv(frame), points) - centre) / radii
    return transform(frame, local / np.minimum(length(local), 1)[:, None] * radii + centre)


class Solution:
    """`tracks` maps (node, path) to a value per frame, for channels sampled per frame."""

    def __init__(self, channels):
        self._c, self._frames = channels, len(channels["pos"])
        self.tracks = {}
        self._trunk()
        self._face()
        for side, x in SIDES.items():
            self._arm(side, x)
            self._leg(side, x)
            self._eye(side, x)

    def _set(self, bone, offset=None, turn=None, scale=None):
        rest = rig.rest_pose(bone)
        if offset is not None:
            self.tracks[bone, "translation"] = rest["translation"] + offset
        if turn is not None:
            self.tracks[bone, "rotation"] = turn.as_quat()
        if scale is not None:
            self.tracks[bone, "scale"] = rest["scale"] * scale

    def world(self, bone, below=None):
        """The bone's matrix per frame, in the space of its ancestor `below` (or of Pello)."""
        if bone == below:
            return np.eye(4)
        pose = [self.tracks.get((bone, path), np.tile(value, (self._frames, 1)))
                for path, value in rig.rest_pose(bone).items()]
        return self.world(rig.BONES[bone].parent, below) @ matrix(*pose)

    def _trunk(self):
        c = self._c
        turn, scale = euler(c["turn"]), np.maximum(c["size"], 1e-3) * squash_scale(c["stretch"])
        pivot = _TURN_PIVOT * scale
        self._set("root", c["pos"] + pivot - turn.apply(pivot), turn, scale)
        self._set("hips", c["hips"], euler(c["hips_turn"]))
        self._set("belly", scale=1 + c["belly"] * (0.8, 0.3, 1))
        for bone in ("spine", "chest"):
            self._set(bone, turn=euler(c["lean"] / 2))
        self._set(HEAD_BONE, turn=euler(c["head"]),
                  scale=c["head_size"] * squash_scale(c["head_stretch"]))
        self._set("tuft", turn=euler(c["tuft"]))
        for index in range(4):
            angles = c["tail"] * (0.6, 0.4, 0, 0)[index] + c["tail_curl"] * (0, 1, 1.3, 1.3)[index]
            self._set(f"tail{index + 1}", turn=_angles(angles[:, 0], -angles[:, 1]))

    def _face(self):
        c = self._c
        face = np.hstack([c[name] for name in rig.FACE_SHAPES]).clip(0, 1)
        pupil = np.hstack([-c["pupil"], c["pupil"]]).clip(0, 1)
        for node, shapes in rig.SHAPED_MESHES.items():
            self.tracks[node, "weights"] = face if shapes is rig.FACE_SHAPES else pupil
        self._set("jaw", c["open"].clip(0, 1) * _JAW_TRAVEL)
        out = c["tongue"].clip(0, 1.5)
        lift = np.maximum(np.minimum(out * 3, 1), c["open"].clip(0, 1) * 0.7)
        self._set("tongue", lift * (0, 0.016, 0) + out * (0, 0, 0.045),
                  euler(c["tongue_turn"] + out * (14, 0, 0)), 1 + out * (-0.1, 0, 0.35))

    def _hand_target(self, side):
        """Where the paw goes, in the bind pose's space as the chest carries it; and the head's
        frame in that space."""
        c, chest = self._c, matrix(rig.position("chest"))
        head = chest @ self.world(HEAD_BONE, "chest") @ matrix(-rig.position(HEAD_BONE))
        ground = chest @ np.linalg.inv(self.world("chest", "root"))
        hand = c[f"hand_{side}"]
        target = (hand + (transform(head, hand) - hand) * c[f"on_head_{side}"]
                  + (transform(ground, hand) - hand) * c[f"pinned_{side}"])
        return _pushed_out(_pushed_out(target, _TORSO_GUARD), _HEAD_GUARD, head), head

    def _arm(self, side, x):
        """The arm is a hose from shoulder to paw: it bows when slack and stretches when short."""
        c = self._c
        paw, head = self._hand_target(side)
        shoulder = rig.position(f"arm_{side}") + c[f"shoulder_{side}"] * (x * 0.012, 0.035, 0)
        shoulder = shoulder + (paw - shoulder) * (0.03, 0.04, 0.14)
        reach = paw - shoulder
        slack = np.sqrt(np.maximum(_ARM_LENGTH**2 - dot(reach, reach), 0) + 0.002)
        outward = np.array([x, -0.55, 0.15])
        bow = outward - unit(reach) * dot(outward, unit(reach))
        joints = [shoulder]
        for t in (0.32, 0.64):
            joint = shoulder + reach * t + bow * slack * 1.7 * t * (1 - t)
            joint = _pushed_out(joint, _TORSO_GUARD)
            joints.append(mix(joint, _pushed_out(joint, _HEAD_GUARD, head), t))
        joints.append(paw)
        tangents = np.gradient(np.array(joints), axis=0)
        before, carried, parent, origin = (x, 0, 0), euler(ZERO), euler(ZERO), rig.position("chest")
        for index, name in enumerate(("arm", "elbow", "forearm", "hand")):
            carried, before = arc(before, tangents[index]) * carried, tangents[index]
            turn = carried * _angles(c[f"palm_{side}"] * index / 3)
            if name == "hand":
                wag, flex = c[f"wrist_{side}"].T
                turn = turn * _angles(0, -x * flex, x * wag)
            self.tracks[f"{name}_{side}",
                        "translation"] = parent.inv().apply(joints[index] - origin)
            self._set(f"{name}_{side}", turn=parent.inv() * turn)
            parent, origin = turn, joints[index]
        self._set(f"fingers_{side}", turn=_angles(0, -x * 70 * c[f"fist_{side}"]))

    def _leg(self, side, x):
        c, leg, foot = self._c, f"leg_{side}", f"foot_{side}"
        ankle = transform(np.linalg.inv(self.world("hips", "root")), c[foot])
        reach = ankle - rig.rest_pose(leg)["translation"]
        turn = arc(rig.rest_pose(foot)["translation"], reach)
        self._set(leg, turn=turn)
        self.tracks[foot, "translation"] = turn.inv().apply(reach)
        self._set(foot, turn=(euler(c["hips_turn"]) * turn).inv() * euler(c[f"foot_turn_{side}"]))

    def _eye(self, side, x):
        c = self._c
        self._set(f"ear_{side}", turn=_angles(c[f"ear_{side}"] * 0.3, 0, x * c[f"ear_{side}"]))
        pitch, yaw = (c["look"] + c[f"gaze_{side}"] - c["cross"] * (0, x)).clip(-38, 38).T
        self._set(f"eye_{side}", turn=rig.EYE_REST * _angles(0, yaw, pitch))
        lid, squint = c[f"lid_{side}"].clip(0, 1), c[f"squint_{side}"].clip(0, 1)
        meeting = mix(_LIDS_ASLEEP, _LIDS_HAPPY, squint)
        upper = mix(_LIDS_OPEN[0], meeting, lid)
        lower = mix(_LIDS_OPEN[1], meeting, np.maximum(squint * mix(0.55, 1, lid), lid**3))
        tilt = _angles(0, 0, -x * c[f"lid_tilt_{side}"])
        self._set(f"upper_lid_{side}", turn=tilt * _angles(upper))
        self._set(f"lower_lid_{side}", turn=tilt * _angles(lower))
        size = c["eye_size"]
        self._set(f"socket_{side}", scale=np.hstack([size, size, size * (1 - 0.3 * lid**2)]))
