"""The playtest tool itself: above all, that it can fail."""
import shutil
import subprocess

import roads
from playtest import BIN, Playtest


class Tool(Playtest):
    def test_a_failing_command_gives_status_1_and_its_line(self):
        cases = {
            'await scene "no such scene" 0.5': "did not happen within 0.5 s",
            "count log nothing-like-this 1": "there were 0",
            "tap NoSuchThing": 'there is no "NoSuchThing"',
            "say absent.wav": "cannot read absent.wav",
            "microphone loud": "either on or off",
            "await colour red": "no kind of event",
            "wait soon": "not a number",
            "drag 0.5,0.5": "wrong number of arguments",
            "dance": "no such command",
        }
        for command, complaint in cases.items():
            with self.subTest(command):
                result = self.run_tool(f"wait 0.1  # first\n\n{command}\n")
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"line 3: {command}", result.stderr)
                self.assertIn(complaint, result.stderr)

    def test_a_line_that_would_not_do_what_it_says_is_refused_before_the_game_starts(self):
        refusals = {  # The line, and what is said of it.
            "wait 1e9": "1e9 s is longer than a playtest can play (86400 s)",
            "wait 99999999999": "longer than a playtest can play",
            "await scene start 86400.01": "longer than a playtest can play",
            "wait -5": "-5 s is negative",
            "wait -0.01": "negative",
            "monkey -1": "negative",
            "await scene start -1": "negative",
            "drag 0.5,0.5 0 0.1 -0.2": "negative",
            "scribble Boat -1": "negative",
            "wait nan": '"nan" is not a number of seconds',
            "wait inf": "not a number of seconds",
            "monkey -inf": "not a number of seconds",
            "wait 5s": "not a number of seconds",
            "wait 1e400": "not a number of seconds",
            'wait ""': "not a number of seconds",
            "tap 5,5": "5,5 is off the screen",
            "tap 1.01,0.5": "off the screen",
            "tap 0.5,-0.1": "off the screen",
            "drag 5,5 0 0 1": "off the screen",
            "scribble 0.5,1.5 1": "off the screen",
            "tap 0.5,": '"0.5," is not X,Y',
            "tap ,0.5": "is not X,Y",
            "tap 0.5,0.5,0.5": "is not X,Y",
            "drag 0.5,nan 0 0 1": "is not X,Y",
        }
        trace = self.folder / "trace.tsv"
        for command, complaint in refusals.items():
            with self.subTest(command):
                trace.unlink(missing_ok=True)
                result = self.run_tool(f"wait 0.1  # first\n\n{command}\n")
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"line 3: {command}: ", result.stderr)
                self.assertIn(complaint, result.stderr)
                self.assertFalse(trace.exists(), "the game has started")
        # The edges of the screen are on it, and a time may be nothing or a whole day.
        self.play("wait 0\nmonkey 0\ntap 0,0\ntap 1,1\ntap 0,1\ndrag 1,0 -1 1 0\nscribble 0.5,0.5 0\n"
                  "await scene start 86400\n")

    def test_the_same_seed_gives_the_same_run(self):
        def run(seed, install):
            trace = self.play("monkey 90", seed=seed, data=self.folder / install)
            return [event for event in trace if event.kind in ("scene", "state", "sound")]

        self.assertEqual(run(5, "a"), run(5, "b"))

    def install(self):
        """A copy of the built game whose files are links, which a test may replace."""
        install = self.folder / "install"
        (install / "bin").mkdir(parents=True)
        shutil.copy(BIN / "pello-playtest", install / "bin")
        subprocess.run(["cp", "-rs", (BIN.parent / "share").resolve(), install / "share"], check=True)
        return install

    def test_a_damaged_file_of_the_package_is_named_and_nothing_crashes(self):
        install = self.install()

        def flip(bytes):
            middle = len(bytes) // 2
            return bytes[:middle] + bytes[middle:middle + 64][::-1] + bytes[middle + 64:]

        cases = [  # What is damaged, how, and the kind of event that names it.
            ("hub/models/duck.glb", lambda bytes: bytes[:20] + b"?" + bytes[21:], "exception"),
            ("audio/scene/boat.ogg", lambda bytes: bytes[: len(bytes) // 2], "error"),
            ("hub/backdrop.jpg", lambda bytes: bytes[: len(bytes) // 2], "error"),
            ("hub/backdrop.jpg", flip, "error"),
        ]
        for path, damage, kind in cases:
            with self.subTest(path):
                file = install / "share/games/pello/content" / path
                whole = file.read_bytes()
                file.unlink()
                file.write_bytes(damage(whole))
                shutil.rmtree(self.data, ignore_errors=True)
                result = subprocess.run(
                    [install / "bin/pello-playtest", f"--data={self.data}",
                     f"--trace={self.folder / 'trace.tsv'}", "-"],
                    input=roads.FIRST_HUB + "shot hub.png\n", cwd=self.folder, capture_output=True,
                    encoding="utf-8", errors="replace")
                self.assertIn(result.returncode, (0, 1))
                self.assertEqual(result.returncode, kind == "exception")
                trace = (self.folder / "trace.tsv").read_text("utf-8", "replace")
                self.assertRegex(trace, f"\t{kind}\t[^\n]*{path}")
                # Its size tells of a cut file as the game starts; reading, of the rest.
                said = (f"pello: cannot read {file} (damaged); the game plays on without it "
                        "where it can, but install the game again\n"
                        if len(damage(whole)) != len(whole) else
                        f"pello: cannot read {file} (damaged); the game plays on without it, but "
                        "install the game again\n")
                if kind == "exception":
                    self.assertNotIn("plays on without it, but", result.stderr)
                else:
                    self.assertIn(said, result.stderr)
                    self.assertEqual(result.stderr.count(str(file)), 1, result.stderr)
                file.unlink()
                file.symlink_to((BIN.parent / "share/games/pello/content" / path).resolve())

    def test_a_file_that_the_game_cannot_go_on_without_ends_the_run_naming_it(self):
        install = self.install()
        lost = install / "share/games/pello/content/character/pello.glb"
        lost.unlink()
        said = f"pello-playtest: cannot read {lost} (missing); install the game again\n"
        for turn, script in enumerate((roads.FIRST_HUB, roads.PERMISSION + "wait 1000\n")):
            with self.subTest(script=script.strip().splitlines()[-1]):
                result = subprocess.run(
                    [install / "bin/pello-playtest", f"--data={self.data / str(turn)}", "-"],
                    input=script,
                    cwd=self.folder, capture_output=True, encoding="utf-8", errors="replace",
                    timeout=120)
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stderr.endswith(said), result.stderr)
