"""Contact sheets of baked models, pictures and clips, without the engine."""

import argparse
import os
from pathlib import Path

os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")  # Read once, as numpy loads.

import numpy as np
from PIL import Image, ImageOps

from lib.gltf import Reader
from lib.pictures import Camera, Stage, draw, points_of, sheet


def stills(options):
    groups = [options.files] if options.together else [[file] for file in options.files]
    for files in groups:
        if files[0].suffix != ".glb":
            yield files[0].stem, ImageOps.contain(Image.open(files[0]), (options.size,) * 2)
            continue
        surfaces = Stage(*files).posed()
        label = f"{files[-1].stem} {sum(len(mesh.faces) for mesh, _ in surfaces)} tris"
        for yaw in options.yaw:
            camera = Camera.framing(points_of(surfaces), yaw, options.pitch)
            yield label, draw(surfaces, camera, (options.size,) * 2)


def strips(options):
    stage, clips = Stage(*options.files), Reader(options.clips[0])
    for name in options.clips[1:] or clips.clips:
        times = (np.arange(options.frames) + 0.5) / options.frames * clips.clip_length(name)
        frames = [stage.posed(clips.sample(name, time)) for time in times]
        everything = np.concatenate([points_of(frame)[::7] for frame in frames])
        camera = Camera.framing(everything, options.yaw[0], options.pitch, 1.06)
        for time, frame in zip(times, frames):
            yield f"{name} {time:.2f}", draw(frame, camera, (options.size,) * 2, 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", help="the picture to write")
    parser.add_argument("files", nargs="+", type=Path, help=".glb, .png or .jpg files")
    parser.add_argument("--clips", nargs="+", metavar=("FILE", "NAME"),
                        help="a row of frames for each clip of FILE, played on the models")
    parser.add_argument("--together", action="store_true", help="all models in one picture")
    parser.add_argument("--frames", type=int, default=8)
    parser.add_argument("--columns", type=int)
    parser.add_argument("--size", type=int, default=240)
    parser.add_argument("--yaw", type=float, nargs="+", default=[0])
    parser.add_argument("--pitch", type=float, default=10)
    options = parser.parse_args()
    pictures = list(strips(options) if options.clips else stills(options))
    sheet(pictures, options.out, options.columns or options.frames)


if __name__ == "__main__":
    main()
