"""The bake and the artists' kit. Needs what `./run bake` installs:

    /usr/bin/python3 -B -m unittest discover tests/art
"""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

ART = Path(__file__).resolve().parents[2] / "art"
sys.path.insert(0, str(ART))

from audio import dsp
from lib import mesh, poses
from lib.acting import Clip
from lib.model import Model
from lib.pictures import Camera, Stage, draw
from lib.shapes import ball, box, fuse, lathe, ring, tube
from lib.solver import Solution
from lib.space import length


class Bake(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.root / "art/toy").mkdir(parents=True)
        shutil.copy(ART / "bake.py", self.root / "art")
        self.write("name.py", "NAME = 'duck'")
        self.write("colour.txt", "yellow")
        self.write("job.py", "from toy.name import NAME\n"
                             "def bake(job):\n"
                             "    job.out(NAME).write_text(job.source('colour.txt').read_text())\n")

    def write(self, name, text):
        (self.root / "art/toy" / name).write_text(text)

    def bake(self):
        result = subprocess.run([sys.executable, self.root / "art/bake.py"], capture_output=True)
        return result.returncode, int(result.stdout.splitlines()[-1].split()[0])

    def test_a_job_runs_again_only_when_what_it_used_changed(self):
        self.assertEqual([self.bake(), self.bake()], [(0, 1), (0, 0)])
        self.write("colour.txt", "red")
        self.assertEqual(self.bake(), (0, 1))
        self.write("name.py", "NAME = 'goose'")
        self.assertEqual(self.bake(), (0, 1))
        made = {file.name: file.read_text() for file in (self.root / "content").iterdir()}
        self.assertEqual(made, {"goose": "red"})

    def test_a_failed_job_is_reported_and_stays_stale(self):
        self.write("name.py", "NAME = missing")
        self.assertEqual([self.bake(), self.bake()], [(1, 0), (1, 0)])


class Toys(unittest.TestCase):
    def test_meshes_face_outwards_and_hold_their_volume_even_when_mirrored(self):
        for shape, volume in [(ball(1, 1), 4.19), (box(0, (1, 2, 3), 0.05), 6),
                              (ring(0, 2, 0.5), 9.87), (tube([(0, 0, 0), (0, 4, 0)], 0.5), 3.67),
                              (lathe([(1, 0), (1, 2)], rounding=0.05), 6.28),
                              (fuse(ball(0, 1), ball((3, 0, 0), 1)), 8.38)]:
            for built in (shape.mesh(2000), shape.mirrored().mesh(2000)):
                normals = mesh.face_normals(built.points, built.faces)
                held = np.sum(built.points[built.faces[:, 0]] * normals) / 6
                self.assertAlmostEqual(held / volume, 1, delta=0.04)

    def test_a_spot_smaller_than_the_triangles_is_painted_round(self):
        wall = box((0, 0, -1), 2).mesh(50).coloured(1.0)
        painted = mesh.paint(wall, ball((0.2, 0.1, 0), 0.1), 0, 0.001)
        spot = painted.faces[painted.colours[painted.faces[:, 0], 0] == 0]
        area = length(mesh.face_normals(painted.points, spot)).sum() / 2
        self.assertAlmostEqual(area / (np.pi * 0.01), 1, delta=0.1)

    def test_positive_x_is_the_left_of_the_picture_after_saving(self):
        toy = Model("toy")
        toy.add(ball((1, 0, 0), 0.5), "FF0000", toy.node("child", (1, 1, 0)), unlit=True)
        picture = draw(Stage(toy).posed(), Camera((0, 0, 5), (0, 180, 0), 45), (40, 40))
        self.assertEqual(picture.getpixel((10, 20)), (255, 0, 0, 255))
        self.assertEqual(picture.getpixel((30, 20))[3], 0)


class Acting(unittest.TestCase):
    def test_a_loop_closes_without_a_jump(self):
        clip = Clip("loop", 2.3, poses.FLOAT, loop=True).bob(0, 2.3).dance(0, 2.3, "hula")
        for key, values in clip.to(1, poses.LAUGH).tracks().items():
            np.testing.assert_allclose(values[-1], values[0], atol=2e-3, err_msg=str(key))

    def test_a_pinned_paw_stays_put_while_he_leans(self):
        target = (-0.3, 0.35, 0.25)
        clip = Clip("lean", 1, poses.Pose(hand_R=target, pinned_R=1)).to(0, lean=(15, 20, 10))
        paw = Solution(clip.sample()).world("hand_R")[:, :3, 3]
        self.assertLess(length(paw - target).max(), 1e-6)


class Sound(unittest.TestCase):
    def test_loudness_reads_a_tone_as_the_standard_does_however_short(self):
        # A full-scale sine at 1 kHz reads -3 LUFS; half as loud is 6 dB less.
        for seconds in (0.25, 0.6, 3):
            tone = 0.5 * np.sin(2 * np.pi * 1000 * dsp.clock(seconds))
            self.assertAlmostEqual(dsp.loudness(tone), -9.03, delta=0.2, msg=f"{seconds} s")
            self.assertAlmostEqual(dsp.loudness(dsp.level(tone, -16)), -16, delta=0.2)


if __name__ == "__main__":
    unittest.main()
