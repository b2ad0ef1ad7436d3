"""Writes and reads binary glTF. Callers think in engine space; X is negated here, both ways."""

import io
import json
import struct
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image

from lib.mesh import Mesh
from lib.space import unit

MIRROR = {"translation": (-1, 1, 1), "rotation": (1, -1, -1, 1), "scale": 1, "weights": 1}
_FLIP_X = np.diag([-1.0, 1, 1, 1])
_COMPONENTS = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTICES, _INDICES = 34962, 34963
# How far a thinned-out track may stray from its frames.
_TOLERANCE = {"translation": 6e-4, "rotation": 2e-3, "scale": 2e-3, "weights": 0.015}


@dataclass(frozen=True)
class Material:
    name: str = "vinyl"
    gloss: float = 0.45
    alpha: float = 1
    unlit: bool = False
    two_sided: bool = False
    texture: bytes = None  # A PNG or JPEG file.
    cutout: bool = False  # Whether the texture's own alpha shows.
    # Whether the game may work out its light at its vertices: for a dense mesh with a broad sheen.
    lit_at_vertices: bool = False


def encode(image, kind="PNG", **options):
    file = io.BytesIO()
    image.save(file, kind, **options)
    return file.getvalue()


def _needed_keys(values, tolerance):
    """The frames to keep so that straight lines between them stay within `tolerance`."""
    keep, spans = {0, len(values) - 1}, [(0, len(values) - 1)]
    while spans:
        a, b = spans.pop()
        line = values[a] + (values[b] - values[a]) * (np.arange(b - a + 1) / (b - a))[:, None]
        error = np.abs(values[a:b + 1] - line).max(1)
        if error.max() > tolerance:
            worst = a + int(error.argmax())
            keep.add(worst)
            spans += [(a, worst), (worst, b)]
    return sorted(keep)


class Writer:
    def __init__(self):
        self._json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self._binary = bytearray()
        self._made = {}
        self._nodes = {}

    def _add(self, kind, item):
        self._json.setdefault(kind, []).append(item)
        return len(self._json[kind]) - 1

    def _once(self, key, make):
        if key not in self._made:
            self._made[key] = make()
        return self._made[key]

    def _view(self, data, target=None):
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": len(data)}
        self._binary += data + bytes(-len(data) % 4)
        return self._add("bufferViews", view | ({"target": target} if target else {}))

    def _accessor(self, values, dtype="float32", target=None, bounds=False, **extra):
        values = (np.asarray(values) + 0).astype(dtype).reshape(len(values), -1)
        if bounds:
            extra |= {"min": values.min(0).tolist(), "max": values.max(0).tolist()}
        data = values.tobytes()
        return self._once((data, values.shape, target, bounds), lambda: self._add("accessors", {
            "bufferView": self._view(data, target), "componentType": _COMPONENTS[dtype],
            "count": len(values), "type": _TYPES[values.shape[1]], **extra}))

    def _material(self, material):
        surface = {"baseColorFactor": [1, 1, 1, material.alpha], "metallicFactor": 0,
                   "roughnessFactor": round(1 - material.gloss, 3)}
        item = {"name": material.name, "pbrMetallicRoughness": surface,
                "doubleSided": material.two_sided}
        if material.texture:
            kind = "image/png" if material.texture.startswith(b"\x89PNG") else "image/jpeg"
            image = self._add("images",
                              {"bufferView": self._view(material.texture), "mimeType": kind})
            clamp = self._once("clamp",
                               lambda: self._add("samplers", {"wrapS": 33071, "wrapT": 33071}))
            texture = self._add("textures", {"source": image, "sampler": clamp})
            surface["baseColorTexture"] = {"index": texture}
        if material.alpha < 1 or material.cutout:
            item["alphaMode"] = "BLEND"
        if material.lit_at_vertices:
            item["extras"] = {"light": "vertices"}
        if material.unlit:
            item["extensions"] = {"KHR_materials_unlit": {}}
            self._json["extensionsUsed"] = ["KHR_materials_unlit"]
        return self._add("materials", item)

    def _offsets(self, values):
        """A sparse accessor: a blend shape leaves most vertices alone."""
        values = (values * (-1, 1, 1) + 0).astype("float32")
        rows = np.union1d(np.flatnonzero(values.any(1)), [0]).astype("uint16")
        return self._once(("sparse", values.tobytes()), lambda: self._add("accessors", {
            "componentType": _COMPONENTS["float32"], "count": len(values), "type": "VEC3",
            "min": values.min(0).tolist(), "max": values.max(0).tolist(),
            "sparse": {"count": len(rows),
                       "values": {"bufferView": self._view(values[rows].tobytes())},
                       "indices": {"bufferView": self._view(rows.tobytes()),
                                   "componentType": _COMPONENTS["uint16"]}}}))

    def _primitive(self, mesh, material, shapes):
        normals = unit(mesh.normals + (0, 1e-9, 0))
        attributes = {"POSITION": self._accessor(mesh.points * (-1, 1, 1), target=_VERTICES,
                                                 bounds=True),
                      "NORMAL": self._accessor(normals * (-1, 1, 1), target=_VERTICES)}
        if mesh.colours is not None:
            rgba = np.pad(mesh.colours.clip(0, 1), ((0, 0), (0, 1)), constant_values=1)
            attributes["COLOR_0"] = self._accessor(np.round(rgba * 65535), "uint16", _VERTICES,
                                                   normalized=True)
        if mesh.uv is not None:
            attributes["TEXCOORD_0"] = self._accessor(mesh.uv * (1, -1) + (0, 1), target=_VERTICES)
        if mesh.joints is not None:
            attributes["JOINTS_0"] = self._accessor(mesh.joints, "uint8", _VERTICES)
            attributes["WEIGHTS_0"] = self._accessor(mesh.weights, target=_VERTICES)
        index_type = "uint16" if len(mesh.points) < 65535 else "uint32"
        item = {"attributes": attributes,
                "indices": self._accessor(mesh.faces[:, ::-1].ravel(), index_type, _INDICES),
                "material": self._once(material, lambda: self._material(material))}
        if shapes:
            item["targets"] = [{"POSITION": self._offsets(moved), "NORMAL": self._offsets(turned)}
                               for moved, turned in shapes.values()]
        return item

    def node(self, name, parent=None, **pose):
        """`pose` holds any of translation, rotation and scale."""
        if name in self._nodes:
            raise ValueError(f"two nodes are called {name}")
        item = {path: np.round(np.multiply(value, MIRROR[path]) + 0.0, 7).tolist()
                for path, value in pose.items()}
        self._nodes[name] = self._add("nodes", {"name": name, **item})
        siblings = (self._json["scenes"][0]["nodes"] if parent is None else
                    self._json["nodes"][self._nodes[parent]].setdefault("children", []))
        siblings.append(self._nodes[name])

    def mesh(self, node, parts, shapes=None, binds=None):
        """`parts` are (mesh, material); `shapes` maps names to (point, normal) offsets; `binds`
        maps the skin's bones to their bind matrices."""
        item = {"name": node, "primitives": [self._primitive(*part, shapes) for part in parts]}
        if shapes:
            item["extras"] = {"targetNames": list(shapes)}
        owner = self._json["nodes"][self._nodes[node]]
        owner["mesh"] = self._add("meshes", item)
        if binds:
            inverses = [np.linalg.inv(_FLIP_X @ m @ _FLIP_X).T for m in binds.values()]
            owner["skin"] = self._once(tuple(binds), lambda: self._add("skins", {
                "joints": [self._nodes[bone] for bone in binds],
                "inverseBindMatrices": self._accessor(np.round(inverses, 7))}))

    def clip(self, name, times, tracks):
        """`tracks` maps (node, path) to a value for each of the evenly spaced `times`."""
        samplers, channels = [], []
        for (node, path), values in tracks.items():
            values = values * MIRROR[path]
            if path == "rotation":
                flips = np.where(np.sum(values[1:] * values[:-1], axis=1) < 0, -1, 1)
                values[1:] *= np.cumprod(flips)[:, None]
            keys = _needed_keys(values, _TOLERANCE[path])
            output = np.round(values[keys], 5)
            target = {"node": self._nodes[node], "path": path}
            channels.append({"sampler": len(samplers), "target": target})
            samplers.append({"input": self._accessor(times[keys], bounds=True),
                             "output": self._accessor(output.ravel()
                                                      if path == "weights" else output)})
        if any(clip["name"] == name for clip in self._json.get("animations", [])):
            raise ValueError(f"two clips are called {name}")
        self._add("animations", {"name": name, "samplers": samplers, "channels": channels})

    def bytes(self):
        document = self._json | {"buffers": [{"byteLength": len(self._binary)}]}
        text = json.dumps(document, separators=(",", ":"), ensure_ascii=False).encode()
        text += b" " * (-len(text) % 4)
        body = (struct.pack("<I4s", len(text), b"JSON") + text
                + struct.pack("<I4s", len(self._binary), b"BIN\0") + self._binary)
        return struct.pack("<4sII", b"glTF", 2, len(body) + 12) + body


class Reader:
    """Reads back what `Writer` wrote, from a path or from bytes."""

    def __init__(self, source):
        data = source if isinstance(source, bytes) else Path(source).read_bytes()
        size, = struct.unpack_from("<I", data, 12)
        self.json, self._binary = json.loads(data[20:20 + size]), data[28 + size:]
        self.nodes = self.json["nodes"]
        self.clips = {clip["name"]: clip for clip in self.json.get("animations", [])}

    def _view(self, index):
        view = self.json["bufferViews"][index]
        return self._binary[view["byteOffset"]:view["byteOffset"] + view["byteLength"]]

    def _values(self, index):
        item = self.json["accessors"][index]
        if "sparse" in item:
            rows, moved = (self._view(item["sparse"][key]["bufferView"])
                           for key in ("indices", "values"))
            values = np.zeros((item["count"], 3))
            values[np.frombuffer(rows, "uint16")] = np.frombuffer(moved, "float32").reshape(-1, 3)
            return values
        dtype = next(name for name, code in _COMPONENTS.items() if code == item["componentType"])
        values = np.frombuffer(self._view(item["bufferView"]), dtype).reshape(item["count"], -1)
        if item.get("normalized"):
            return values / np.iinfo(dtype).max
        return values.astype(float if dtype == "float32" else int)

    def _material(self, index):
        item = self.json["materials"][index]
        surface, texture = item["pbrMetallicRoughness"], None
        if "baseColorTexture" in surface:
            image = self.json["textures"][surface["baseColorTexture"]["index"]]["source"]
            texture = self._view(self.json["images"][image]["bufferView"])
        return Material(item["name"], 1 - surface["roughnessFactor"], surface["baseColorFactor"][3],
                        "extensions" in item, item["doubleSided"], texture, "alphaMode" in item)

    def pose(self, node):
        rest = {"translation": (0, 0, 0), "rotation": (0, 0, 0, 1), "scale": (1, 1, 1)}
        return {path: np.multiply(node.get(path, rest[path]), MIRROR[path]) for path in rest}

    def parts(self, node):
        """(mesh, material, shape offsets) for each primitive of the node."""
        for item in self.json["meshes"][node["mesh"]]["primitives"] if "mesh" in node else []:
            data = {name: self._values(index) for name, index in item["attributes"].items()}
            mesh = Mesh(data["POSITION"] * (-1, 1, 1),
                        self._values(item["indices"]).reshape(-1, 3)[:, ::-1],
                        data["NORMAL"] * (-1, 1, 1),
                        data["COLOR_0"][:, :3] if "COLOR_0" in data else None,
                        data["TEXCOORD_0"] * (1, -1) + (0, 1) if "TEXCOORD_0" in data else None,
                        data.get("JOINTS_0"), data.get("WEIGHTS_0"))
            shapes = np.array([[self._values(target[name]) * (-1, 1, 1)
                                for name in ("POSITION", "NORMAL")]
                               for target in item.get("targets", [])])
            yield mesh, self._material(item["material"]), shapes

    def inverse_binds(self, node):
        skin = self.json["skins"][node["skin"]]
        inverses = self._values(skin["inverseBindMatrices"]).reshape(-1, 4, 4)
        return {self.nodes[joint]["name"]: _FLIP_X @ m.T @ _FLIP_X
                for joint, m in zip(skin["joints"], inverses)}

    def clip_length(self, name):
        return self._values(self.clips[name]["samplers"][0]["input"]).max()

    def sample(self, name, time):
        """(node, path) -> value at this time of a clip."""
        clip, result = self.clips[name], {}
        for channel in clip["channels"]:
            sampler, path = clip["samplers"][channel["sampler"]], channel["target"]["path"]
            times = self._values(sampler["input"]).ravel()
            columns = self._values(sampler["output"]).reshape(len(times), -1).T
            value = np.array([np.interp(time, times, column) for column in columns])
            result[self.nodes[channel["target"]["node"]]["name"], path] = value * MIRROR[path]
        return result


def decode(data):
    return Image.open(io.BytesIO(data))
