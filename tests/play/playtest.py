"""Runs pello-playtest from Python, for tests that restart the game or measure what it did."""
import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest
import zlib
from typing import NamedTuple

BIN = pathlib.Path(os.environ.get("PELLO_BIN", pathlib.Path(__file__).parents[2] / "build/release/bin"))


def read_picture(path):
    """The pixels of a shot, as rows of red, green and blue from the top, and its width."""
    data = pathlib.Path(path).read_bytes()
    chunks, at = {}, 8
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    width, height = int.from_bytes(chunks[b"IHDR"][:4], "big"), int.from_bytes(chunks[b"IHDR"][4:8], "big")
    depth, colour, interlace = chunks[b"IHDR"][8], chunks[b"IHDR"][9], chunks[b"IHDR"][12]
    assert depth == 8 and colour in (2, 6) and not interlace, "a shot is 8-bit RGB or RGBA"
    step = 4 if colour == 6 else 3
    stride = width * step
    raw = zlib.decompress(chunks[b"IDAT"])
    rows, above = [], bytearray(stride)
    for y in range(height):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - step] if i >= step else 0
            up, corner = above[i], above[i - step] if i >= step else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                row[i] = (row[i] + near[2]) & 255
        rows.append(bytes(row) if step == 3 else bytes(b for i, b in enumerate(row) if i % 4 != 3))
        above = row
    return rows, width


class Event(NamedTuple):
    time: float
    kind: str
    text: str


class Trace(list):
    """The events of one run."""

    def matching(self, kind, text=""):
        return [event for event in self if event.kind == kind and text in event.text]

    def texts(self, kind, text=""):
        return [event.text for event in self.matching(kind, text)]

    def time(self, kind, text, after=0.0):
        """When such an event first happened, at or after a time."""
        for event in self.matching(kind, text):
            if event.time >= after:
                return event.time
        raise AssertionError(f"no {kind} event with {text!r} after {after} s")


class Playtest(unittest.TestCase):
    """Each test has a folder of its own, and in it one install of the game."""

    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="pello-play-")
        self.addCleanup(scratch.cleanup)
        self.folder = pathlib.Path(scratch.name)
        self.data = self.folder / "user"

    def command(self, **options):
        """Options are the tool's own: seed=3, size="600x800", language="zh", audio_out="a.wav"."""
        options = {"data": self.data, "trace": self.folder / "trace.tsv", **options}
        flags = [f"--{name.replace('_', '-')}={value}" for name, value in options.items()]
        return [BIN / "pello-playtest", *flags, "-"]

    def run_tool(self, script, wrapper=(), **options):
        return subprocess.run([*wrapper, *self.command(**options)], input=script, cwd=self.folder,
                              encoding="utf-8", errors="replace", capture_output=True, check=False)

    def play(self, script, **options):
        """Starts the game, plays the script and quits. Playing again is a restart."""
        result = self.run_tool(script, **options)
        self.assertEqual(result.returncode, 0, "\n" + result.stderr)
        lines = (self.folder / "trace.tsv").read_text("utf-8", "replace").split("\n")[:-1]
        rows = (line.split("\t", 2) for line in lines)
        return Trace(Event(float(time), kind, text) for time, kind, text in rows)

    def rehearse(self, script, **options):
        """Plays on a copy of the install, so that the same script will play the same again."""
        copy = self.folder / "rehearsal"
        shutil.rmtree(copy, ignore_errors=True)
        if self.data.exists():
            shutil.copytree(self.data, copy)
        return self.play(script, data=copy, **options)
