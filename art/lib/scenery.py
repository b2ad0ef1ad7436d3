"""Still scenery, path-traced once by Blender's Cycles into a backdrop picture."""

import hashlib
import os
import pickle
import subprocess
import tempfile
from dataclasses import asdict
from pathlib import Path

import numpy as np
from PIL import Image

from lib import raster
from lib.model import Model
from lib.pictures import KEY_LIGHT, SHEET_COLOUR, draw
from lib.space import euler, length, rgb, unit, vec

_TRACER = Path(__file__).with_name("trace_in_blender.py")
_THREADS = os.environ.get("BAKE_THREADS", "3")


def _denoise(light, normal, depth):
    """Blurs light ever more widely, but never across a fold or an outline."""
    light, log_depth = light.copy(), np.log(np.maximum(depth, 1e-3))
    for step in (1, 2, 4):
        for axis in (0, 1):
            near, far = (np.s_[:-step], np.s_[step:])
            l, n, d = (np.swapaxes(a, 0, axis) for a in (light, normal, log_depth))
            change = n[near] - n[far]
            unlike = np.einsum("ijk,ijk->ij", change, change) * 14 + np.abs(d[near] - d[far]) * 25
            flow = (l[far] - l[near]) * (np.exp(-unlike) / 3)[..., None]
            l[near] += flow
            l[far] -= flow
    return light


class Scenery(Model):
    """A model in world space, as fine as `camera` needs it, with no triangle budget.

    The camera's fov is the picture's; `aspect` is its width over its height. `sky` is a list of
    colours from the top of the picture to the bottom, or None to leave the rest transparent.
    """

    def __init__(self, camera, sky=("7CC8FF", "D9F2FF"), aspect=0.75):
        super().__init__("scenery")
        self.camera, self._sky, self._aspect = camera, sky, aspect

    def build(self):
        def distance(shape):
            return max(length((shape.low + shape.high) / 2 - self.camera.position), 0.1)

        def triangles(part, shape):
            return 2 ** int(np.clip(np.log2(part.share(shape) / distance(shape) * 12000), 8, 12))

        return [(part.node, part.material, part.build(lambda shape: triangles(part, shape),
                                                      min(map(distance, part.shapes)) * 3e-4))
                for part in self.parts] + self._cards

    def _size(self, height):
        return round(height * self._aspect / 2) * 2, height

    def _over_sky(self, image):
        if not self._sky:
            return image
        stops = np.array([rgb(colour) for colour in self._sky])
        rows = np.linspace(0, len(stops) - 1, image.height)
        column = np.stack([np.interp(rows, range(len(stops)), channel) for channel in stops.T], 1)
        sky = raster.to_image(column[:, None]).resize(image.size).convert("RGBA")
        return Image.alpha_composite(sky, image).convert("RGB")

    def sketch(self, path, *extras, height=800):
        """A picture in a second or two, without shadows. `extras` are lists of (mesh, material)
        from `Stage.posed`, to try the actors in the set."""
        surfaces = [(mesh, material) for _, material, mesh in self.build()] + sum(extras, [])
        image = self._over_sky(draw(surfaces, self.camera, self._size(height), 1)).convert("RGBA")
        paper = Image.new("RGBA", image.size, SHEET_COLOUR)
        Image.alpha_composite(paper, image).convert("RGB").save(path)

    def render(self, job, path, height=1600, samples=8, sun=None, sun_colour="FFF3DC",
               ambient="E8EAFF", glow=0.3):
        """Writes the content-relative `path` (.jpg, or .png without a sky), unless nothing in the
        picture changed. `sun` points at the sun; `glow` is light that nothing shadows."""
        sun = euler(self.camera.rotation).apply(KEY_LIGHT) + (0, 0.3,
                                                              0) if sun is None else vec(sun)
        scene = pickle.dumps({
            "surfaces": [(mesh.vertex_data() | {"faces": mesh.faces}, asdict(material))
                         for _, material, mesh in self.build()],
            "camera": self.camera.matrix(), "fov": self.camera.fov, "size": self._size(height),
            "samples": samples, "sun": unit(sun), "sun_colour": rgb(sun_colour),
            "ambient": rgb(ambient)})
        recipe = hashlib.sha256(scene + job.source(_TRACER).read_bytes() + Path(__file__).read_bytes())
        if job.changed(path, recipe.hexdigest(), self._sky, glow):
            self._over_sky(_develop(_trace(scene), glow)).save(job.out(path), quality=90,
                                                               subsampling=0)


def _trace(scene):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "scene.pickle").write_bytes(scene)
        command = ["blender", "-b", "--factory-startup", "-t", _THREADS, "--python-exit-code", "1",
                   "-P", _TRACER, "--", folder]
        environment = os.environ | {"PATH": "/usr/bin:" + os.environ["PATH"]}
        result = subprocess.run(command, env=environment, capture_output=True, text=True)
        if result.returncode:
            raise RuntimeError(f"Blender failed:\n{result.stdout[-1500:]}{result.stderr}")
        with np.load(Path(folder, "passes.npz")) as passes:
            return dict(passes)


def _develop(passes, glow):
    """Colour is free of noise, so only the light is smoothed; this Blender has no denoiser."""
    alpha = passes["Image"][..., 3:]
    image, colour, direct, bounced, emitted, normal, depth = (
        passes[name][..., :3]
        for name in ("Image", "DiffCol", "DiffDir", "DiffInd", "Emit", "Normal", "Depth"))
    light = direct + bounced
    both = np.dstack([light, image - emitted - colour * light])
    light, shine = np.dsplit(_denoise(both, normal, depth[..., 0]), 2)
    picture = raster.to_image((colour * (light + glow) + shine + emitted) / np.maximum(alpha, 1e-3))
    picture.putalpha(Image.fromarray(np.round(alpha[..., 0].clip(0, 1) * 255).astype(np.uint8)))
    return picture
