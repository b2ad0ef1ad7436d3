"""Pictures without the engine: quick views of models, button icons, SVG and contact sheets."""

import subprocess
from dataclasses import dataclass, replace
from functools import lru_cache
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import distance_transform_edt, map_coordinates

from lib import gltf, raster
from lib.mesh import face_normals
from lib.space import dot, euler, matrix, mix, to_linear, transform, unit, vec

SHEET_COLOUR = "#BFE3F2"
KEY_LIGHT = unit((0.45, 0.65, -0.62))  # The game's key light, in the camera's space.


@dataclass(frozen=True)
class Camera:
    """As in a scene: position, Euler angles and the vertical field of view."""

    position: tuple
    rotation: tuple
    fov: float

    def matrix(self):
        return matrix(self.position, euler(self.rotation).as_quat())

    @staticmethod
    def framing(points, yaw=0, pitch=10, margin=1.1, fov=22):
        """Sees all `points` from the front (+Z), walked round by `yaw` and raised by `pitch`."""
        turn = euler((pitch, 180 + yaw, 0))
        local = turn.inv().apply(points)
        middle = (local.min(0) + local.max(0)) / 2
        local -= middle
        back = np.abs(local[:, :2]).max(1) * margin / np.tan(np.radians(fov / 2)) - local[:, 2]
        return Camera(turn.apply(middle - (0, 0, back.max())), (pitch, 180 + yaw, 0), fov)


class Stage:
    """Models (`Model`s or .glb paths) under one animator: nodes of one name move together."""

    def __init__(self, *models):
        self.readers = [gltf.Reader(m.glb() if hasattr(m, "glb") else m) for m in models]
        self._parts = [(reader, node, part) for reader in self.readers for node in reader.nodes
                       for part in reader.parts(node)]

    def posed(self, values=None):
        """(mesh, material) in world space, under `values` from `Reader.sample`."""
        values, world = values or {}, {}

        def place(reader, index, parent):
            node = reader.nodes[index]
            pose = [values.get((node["name"], path), v) for path, v in reader.pose(node).items()]
            here = world.setdefault(node["name"], parent @ matrix(*pose))
            for child in node.get("children", []):
                place(reader, child, here)

        for reader in self.readers:
            for root in reader.json["scenes"][0]["nodes"]:
                place(reader, root, np.eye(4))
        result = []
        for reader, node, (mesh, material, shapes) in self._parts:
            if (node["name"], "weights") in values:
                weights = values[node["name"], "weights"]
                points, normals = np.tensordot(weights, shapes[:len(weights)], 1)
                mesh = replace(mesh, points=mesh.points + points, normals=mesh.normals + normals)
            if "skin" in node:
                bones = np.array([world[b] @ m for b, m in reader.inverse_binds(node).items()])
                skin = np.einsum("nk,nkij->nij", mesh.weights, bones[mesh.joints])
                mesh = replace(mesh, points=transform(skin, mesh.points),
                               normals=unit(np.einsum("nij,nj->ni", skin[:, :3, :3], mesh.normals)))
            else:
                mesh = mesh.transformed(world[node["name"]])
            result.append((mesh, material))
        return result


def points_of(surfaces):
    return np.concatenate([mesh.points for mesh, _ in surfaces])


@lru_cache(maxsize=16)
def _texels(data):
    texels = np.asarray(gltf.decode(data).convert("RGBA")) / 255
    return np.dstack([to_linear(texels[..., :3]), texels[..., 3]])


def _shade(mesh, material, corners, weights):
    rgba = np.ones((len(corners), 4)) * (1, 1, 1, material.alpha)
    if mesh.colours is not None:
        rgba[:, :3] = raster.interpolate(mesh.colours, corners, weights)
    if material.texture:
        texels, (u, v) = _texels(material.texture), raster.interpolate(mesh.uv, corners, weights).T
        at = [(1 - v) * texels.shape[0] - 0.5, u * texels.shape[1] - 0.5]
        rgba *= np.stack([map_coordinates(texels[..., c], at, order=1, mode="nearest")
                          for c in range(4)], 1)
    if not material.unlit:
        normal = unit(raster.interpolate(mesh.normals, corners, weights))
        wrap = (dot(normal, KEY_LIGHT) * 0.5 + 0.5) ** 1.5
        shine = dot(normal, unit(KEY_LIGHT - (0, 0, 1))).clip(0) ** (6 + 90 * material.gloss**2)
        rim = (1 - np.abs(normal[:, 2:])) ** 3
        rgba[:, :3] *= mix(vec((0.52, 0.48, 0.52)), 1.1, wrap) + rim * 0.25
        rgba[:, :3] += shine * 0.55 * material.gloss**2 + rim * 0.04
    return rgba


def draw(surfaces, camera, size, supersample=2):
    """An RGBA image of (mesh, material) pairs, lit much as the game lights them."""
    width, height = (side * supersample for side in size)
    view = np.linalg.inv(camera.matrix())
    focal = height / 2 / np.tan(np.radians(camera.fov / 2))
    picture, nearest = np.zeros((width * height, 4)), np.zeros(width * height)
    for mesh, material in sorted(surfaces, key=lambda s: s[1].alpha < 1 or s[1].cutout):
        mesh = mesh.transformed(view)
        seen = (mesh.points[mesh.faces, 2] > 0.01).all(1)
        if not material.two_sided:
            seen &= dot(face_normals(mesh.points, mesh.faces), mesh.points[mesh.faces[:, 0]])[:,
                                                                                              0] < 0
        faces, closeness = mesh.faces[seen], 1 / np.maximum(mesh.points[:, 2], 0.01)
        xy = mesh.points[:, :2] * closeness[:, None] * (focal, -focal) + (width / 2, height / 2)
        pixel, face, weights = raster.fragments(xy, faces, width, height)
        weights = weights * closeness[faces[face]]
        depth = weights.sum(1)
        order = np.argsort(depth)
        order = order[depth[order] > nearest[pixel[order]]]
        nearest[pixel[order]] = depth[order]
        won = order[depth[order] == nearest[pixel[order]]]
        rgba = _shade(mesh, material, faces[face[won]], weights[won] / depth[won, None])
        opaque = np.column_stack([rgba[:, :3], np.ones(len(rgba))])
        picture[pixel[won]] = mix(picture[pixel[won]], opaque, rgba[:, 3:])
    picture = picture.reshape(height, width, 4)
    image = raster.to_image(picture[..., :3] / np.maximum(picture[..., 3:], 1e-6))
    image.putalpha(Image.fromarray(np.round(picture[..., 3] * 255).astype(np.uint8)))
    return image.resize(size, Image.LANCZOS)


def outlined(image, width, colour="FFFFFF"):
    """The picture with a sticker's border."""
    distance = distance_transform_edt(np.asarray(image.getchannel("A")) < 128)
    border = Image.new("RGBA", image.size, f"#{colour}")
    border.putalpha(Image.fromarray((np.clip(width - distance, 0, 1) * 255).astype(np.uint8)))
    return Image.alpha_composite(border, image)


def icon(models, path=None, size=256, yaw=-15, pitch=12, outline="FFFFFF", camera=None, pose=None):
    """A transparent square picture of a model (or a list of them), for a button.

    `pose` is (clip file, clip name, time).
    """
    stage = Stage(*models) if isinstance(models, list) else Stage(models)
    surfaces = stage.posed(pose and gltf.Reader(pose[0]).sample(*pose[1:]))
    camera = camera or Camera.framing(points_of(surfaces), yaw, pitch, 1.12)
    image = draw(surfaces, camera, (size * 2, size * 2), 1 if size > 256 else 2)
    image = outlined(image, size * 0.06, outline) if outline else image
    return _saved(image.resize((size, size), Image.LANCZOS), path)


def svg(source, path=None, width=None):
    """Draws SVG text, or an .svg file."""
    text = source.read_bytes() if isinstance(source, Path) else source.encode()
    command = ["rsvg-convert"] + (["--width", str(width)] if width else [])
    png = subprocess.run(command, input=text, stdout=subprocess.PIPE, check=True).stdout
    return _saved(gltf.decode(png).convert("RGBA"), path)


def button(picture, colour, path=None, size=256):
    """The game's round, glossy button with a picture (from `icon` or `svg`) on it."""
    face = svg(f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
      <linearGradient id="g" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".4"/>
        <stop offset=".55" stop-color="#fff" stop-opacity="0"/></linearGradient>
      <circle cx="50" cy="52.5" r="47" fill="#203050" opacity=".22"/>
      <circle cx="50" cy="49" r="47" fill="#fff"/>
      <circle cx="50" cy="49" r="42" fill="#{colour}"/>
      <path d="M8 49a42 42 0 0 0 84 0a42 37 0 0 1-84 0" fill="#402060" opacity=".18"/>
      <circle cx="50" cy="49" r="42" fill="url(#g)"/></svg>""", width=size)
    inner = round(size * 0.7)
    corner = ((size - inner) // 2, (size - inner) // 2 - size // 100)
    face.alpha_composite(picture.resize((inner, inner), Image.LANCZOS), corner)
    return _saved(face, path)


def sheet(pictures, path=None, columns=6):
    """A contact sheet of (label, image) pairs."""
    width, height = np.max([image.size for _, image in pictures], axis=0)
    columns = min(columns, len(pictures))
    page = Image.new("RGBA", (width * columns, height * -(-len(pictures) // columns)), SHEET_COLOUR)
    for index, (label, image) in enumerate(pictures):
        x, y = index % columns * width, index // columns * height
        page.alpha_composite(image.convert("RGBA"), (x, y))
        ImageDraw.Draw(page).text((x + 3, y + 2), label.encode("ascii", "replace").decode(),
                                  "black")
    return _saved(page.convert("RGB"), path)


def _saved(image, path):
    if path:
        image.save(path)
    return image
