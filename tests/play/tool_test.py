"""The playtest tool itself: above all, that it can fail."""
from playtest import Playtest


class Tool(Playtest):
    def test_a_failing_command_gives_status_1_and_its_line(self):
        cases = {
            'await scene "no such scene" 0.5': "did not happen within 0.5 s",
            "count log nothing-like-this 1": "there were 0",
            "tap NoSuchThing": 'there is no "NoSuchThing"',
            "say absent.wav": "cannot read absent.wav",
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

    def test_the_same_seed_gives_the_same_run(self):
        def run(seed, install):
            trace = self.play("monkey 90", seed=seed, data=self.folder / install)
            return [event for event in trace if event.kind in ("scene", "state", "sound")]

        self.assertEqual(run(5, "a"), run(5, "b"))
