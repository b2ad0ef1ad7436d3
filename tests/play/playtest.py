"""Runs pello-playtest from Python, for tests that restart the game or measure what it did."""
import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest
from typing import NamedTuple

BIN = pathlib.Path(os.environ.get("PELLO_BIN", pathlib.Path(__file__).parents[2] / "build/release/bin"))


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
