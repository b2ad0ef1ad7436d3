"""The whole game: the tour from a fresh install, a real window, a toddler, a hostile disk, and the
game as it is installed.

PELLO_SOAK=N makes the toddler and the kills go on N times as long.
"""
import errno
import json
import os
import pathlib
import random
import re
import resource
import shlex
import shutil
import signal
import subprocess
import threading
import time

import dress_test
import feed_test
import lab_test
import plant_test
import roads
from playtest import BIN, Playtest

SOAK = int(os.environ.get("PELLO_SOAK", 1))
NOTHING_KEPT = "the game plays on, but keeps nothing there"
# How a file that the launch finds lost is said, before it is known whether the game needs it.
WHERE_IT_CAN = "the game plays on without it where it can, but install the game again"
USER_FOLDERS = {"config": "progress", "data": "settings", "cache": "log"}  # As --data lays them out.
ACTIVITIES = (roads.FEED, roads.PLANT, roads.LAB, roads.DRESS)  # In the order of the first tour.
VISITS = {roads.FEED: feed_test.INTRO + feed_test.FIFTEEN_FOODS, roads.PLANT: plant_test.SIX_TURNS,
          roads.LAB: lab_test.TEN_TURNS}

# From anywhere: the back key leads to the title, and does nothing there unless pressed in a hurry.
START_OVER = "wait 6\nback\n" * 4 + "wait 3\n" + roads.PLAY + "wait 45\n"

# By activity: its back button, the event that the first visit's exit sends, its page, and the
# state in which Pello bids it farewell.
EXITS = {roads.FEED: ("Canvas/Back", "tavrim023", "涂色页面", "pello:喂食结束动画"),
         roads.PLANT: ("BackButton", "tavrim022", "种植页面", "Pello:种植结束场景"),
         roads.LAB: ("Canvas/返回", "tavrim021", "魔法实验室", "Pello:魔法实验室"),
         roads.DRESS: ("Canvas/Back", "tavrim020", "换装页面", "pello:换装")}


def stop(process):
    """Asks again should a request to end come just before the process waits, which may hear it
    only minutes later, and at last ends it."""
    for _ in range(20):
        process.terminate()
        try:
            process.wait(0.25)
            return
        except subprocess.TimeoutExpired:
            pass
    process.kill()


def lines_with(text, said):
    return [line for line in said.splitlines() if text in line]


class Heard:
    """What a game says on standard error, line by line as it says it."""

    def __init__(self, stream):
        self.lines, self.lock = [], threading.Lock()
        threading.Thread(target=self.listen, args=(stream,), daemon=True).start()

    def listen(self, stream):
        for line in stream:
            with self.lock:
                self.lines.append(line.rstrip("\n"))

    def told(self):
        """The lines meant for the player, whatever else is printed."""
        with self.lock:
            return [line for line in self.lines if line.startswith("pello: ")]

    def has(self, text):
        with self.lock:
            return any(text in line for line in self.lines)


class WholeGame(Playtest):

    def progress(self):
        return json.loads((self.data / "config/preferences.json").read_text("utf-8"))

    def tour(self, **options):
        script = roads.first_run_to_feeding()
        for turn, scene in enumerate(ACTIVITIES):
            if turn > 0:
                script += f"await scene orvo-loading 60\nawait scene {scene}\n"
            script += VISITS.get(scene, "")
            if scene == roads.DRESS:
                script, _ = dress_test.through(self, script, 5, **options)
            script += f"shot {turn}.png\n"
        trace = self.play(script + "await scene orvo-loading 60\nwait 3\n", **options)
        self.assertIn(trace.texts("scene")[-1], ACTIVITIES)
        self.assertNotIn("0", self.progress()["SCENEPLAYTIMEKEY"].split("|"))

        restarted = self.play(roads.to(roads.LAB), **options)
        self.assertFalse(restarted.matching("state", "FirstEnterScene"))
        self.assertTrue(restarted.matching("host", "tavrim002"), "the second run brings a present")

    def test_tour(self):
        self.tour()

    def test_tour_in_chinese_on_a_tablet(self):
        self.tour(language="zh", size="600x800")

    def test_tour_in_arabic_on_a_tall_phone(self):
        self.tour(language="ar", size="360x800")

    def test_play_goes_on_after_a_toddler(self):
        self.play(roads.FIRST_RUN)
        for seed in range(len(ACTIVITIES) * SOAK):
            with self.subTest(seed=seed):
                scene = ACTIVITIES[seed % len(ACTIVITIES)]
                self.play(roads.to(scene) + "monkey 240\n" + START_OVER + roads.enter(scene), seed=seed)

    def test_a_visit_reports_its_exit_once_however_it_is_left(self):
        self.play(roads.FIRST_RUN)
        for scene in ACTIVITIES:
            with self.subTest(scene=scene):
                button, event, page, farewell = EXITS[scene]
                end = f'endPage("场景时长-佩洛乐园-{page}")'
                visit = roads.to(scene) + VISITS.get(scene, "")
                if scene == roads.DRESS:
                    visit, _ = dress_test.through(self, visit, 5)
                ended = self.rehearse(visit + "await scene orvo-loading 60\n")
                length = ended.time("host", end) - ended.matching("state", farewell)[-1].time
                hurried = roads.to(scene) + "wait 3\n" + f"tap {button}\n" * 3
                late = visit + f"await state {farewell} 60\nwait {length - 0.5:.3f}\nback\n"
                # Each on a first visit, which reports its exit.
                for script in (hurried, late):
                    trace = self.rehearse(script + f"await scene {roads.HUB}\nwait 1\n")
                    self.assertEqual(len(trace.matching("host", event)), 1)
                    self.assertEqual(len(trace.matching("host", end)), 1)
                self.assertAlmostEqual(trace.time("host", end), ended.time("host", end) - 0.5, delta=0.05)

    def test_being_killed_loses_nothing(self):
        self.play(roads.FIRST_RUN)
        moments = random.Random(1)
        for seed in range(10 * SOAK):
            before = self.progress()
            with subprocess.Popen(self.command(seed=seed), stdin=subprocess.PIPE, text=True) as game:
                game.stdin.write("monkey 86400")
                game.stdin.close()
                time.sleep(moments.uniform(0, 1))
                self.assertIsNone(game.poll())
                game.kill()
            after = self.progress()
            self.assertLessEqual(before.keys(), after.keys())
            self.assertGreaterEqual(after["MAINSCENEENTERCOUNT"], before["MAINSCENEENTERCOUNT"])
        self.play(roads.to(roads.PLANT))

    def test_a_progress_file_lost_alone_is_read_from_its_copy_from_then_on(self):
        self.play(roads.FIRST_RUN)
        self.play(roads.to(roads.PLANT))
        kept = self.data / "config/preferences.json"
        copy = kept.with_name(kept.name + ".bak")
        before = json.loads(copy.read_text("utf-8"))
        kept.unlink()
        for run in range(3):
            with self.subTest(run=run):
                trace = self.play(roads.to(roads.PLANT) + "wait 5\n")
                named = trace.texts("error", "preferences.json is missing; reading its last good copy")
                self.assertEqual(len(named), 1 if run == 0 else 0)
                after = json.loads(copy.read_text("utf-8"))
                self.assertLessEqual(before.keys(), after.keys())
                self.assertGreaterEqual(after["MAINSCENEENTERCOUNT"], before["MAINSCENEENTERCOUNT"])

    def test_a_disk_that_takes_nothing_loses_nothing(self):
        self.play(roads.FIRST_RUN)
        before = self.progress()
        visit = roads.to(roads.DRESS) + "monkey 40\n"
        full = ["bash", "-c", 'trap "" XFSZ; ulimit -f 0; exec "$@"', "-"]
        bound_by_permissions = ["setpriv", "--bounding-set=-dac_override"] if os.geteuid() == 0 else []
        # The wrapper, what it makes read-only, and the folders that cannot be written then.
        cases = ((full, [], list(USER_FOLDERS)),
                 (bound_by_permissions, [self.data], list(USER_FOLDERS)),
                 (bound_by_permissions, [self.data / "config"], ["config"]))
        for wrapper, read_only, unwritable in cases:
            with self.subTest(unwritable=unwritable, read_only=bool(read_only)):
                subprocess.run(["chmod", "-R", "u+w", self.data], check=True)
                if read_only:
                    subprocess.run(["chmod", "-R", "a-w", *read_only], check=True)
                named = ", ".join(f"{self.data / name} ({USER_FOLDERS[name]})" for name in unwritable)
                said = [f"pello: cannot write in {named}; {NOTHING_KEPT}"]
                result = self.run_tool(visit + 'count error "cannot write" 0', wrapper, trace=os.devnull)
                self.assertRegex(result.stderr, r"cannot write.*there were [1-9]")
                self.assertEqual(lines_with(NOTHING_KEPT, result.stderr), said)
                self.assertEqual(lines_with(NOTHING_KEPT, self.play_the_game(wrapper)), said)
                self.assertEqual(self.progress(), before)
        subprocess.run(["chmod", "-R", "u+w", self.data], check=True)
        self.play(visit)

    def test_a_disk_that_fills_during_play_is_said_and_the_next_change_is_kept(self):
        self.play(roads.FIRST_RUN)
        env = self.start_x_display()
        game, view, fill, free, cause = self.start_on_a_small_disk(
            ["--verbose", "--size=360x640", "--language=en"], env=env)
        heard = Heard(game.stderr)
        progress = lambda: json.loads((view / "config/preferences.json").read_text("utf-8"))
        repeat_until = self.repeater(game, heard, env)
        file = f"{game.data}/config/preferences.json"
        repeat_until("PLAY页面", "mousemove", "180", "480")
        time.sleep(3)  # The title keeps what it changes.
        started = progress()
        kept = lambda: {name: (view / "config" / name).read_bytes()
                        for name in ("preferences.json", "preferences.json.bak")}
        before = kept()
        fill()
        repeat_until("play btn4", "click", "1")
        repeat_until(f"pello: cannot write {file}: {cause}; the game plays on")
        self.assertEqual(kept(), before)
        self.assertEqual(list((view / "config").glob("*.new")), [])

        free()
        # The next change: in the pool, or else back on the title, which counts the visit.
        repeat_until(f"pello: {file} is written again", "key", "Escape", pause=5)
        self.assertEqual(progress()["PLAYBUTTONCLICKTIMEKEY"], started["PLAYBUTTONCLICKTIMEKEY"] + 1)
        repeat_until("Application is Quiting!!!", "key", "Escape")
        self.assertEqual(game.wait(60), 0)
        self.assertEqual([line for line in heard.told() if file in line],
                         [f"pello: cannot write {file}: {cause}; the game plays on, but keeps no "
                          "change there until it can", f"pello: {file} is written again"])

    def test_a_change_that_a_full_disk_kept_out_is_written_when_the_game_ends(self):
        self.play(roads.FIRST_RUN)
        # Freed before a logout, and still full at a Ctrl+C in the terminal.
        for is_freed, request in ((True, signal.SIGTERM), (False, signal.SIGINT)):
            with self.subTest(is_freed=is_freed):
                env = self.start_x_display()
                game, view, fill, free, cause = self.start_on_a_small_disk(
                    ["--verbose", "--size=360x640", "--language=en"], env=env)
                # The game's own disk, which outlives it through this.
                disk = os.open(view, os.O_PATH | os.O_DIRECTORY)
                self.addCleanup(os.close, disk)
                progress = lambda: json.loads(
                    pathlib.Path(f"/proc/self/fd/{disk}/config/preferences.json").read_text("utf-8"))
                heard = Heard(game.stderr)
                repeat_until = self.repeater(game, heard, env)
                file = f"{game.data}/config/preferences.json"
                repeat_until("PLAY页面", "mousemove", "180", "480")
                time.sleep(3)  # The title keeps what it changes.
                started = progress()["PLAYBUTTONCLICKTIMEKEY"]
                fill()
                repeat_until("play btn4", "click", "1")
                repeat_until(f"pello: cannot write {file}: {cause}; the game plays on")
                # The pool, some ten seconds before its next change.
                repeat_until("主场景页面")
                if is_freed:
                    free()
                time.sleep(2)
                self.assertFalse(heard.has(f"{file} is written again"), "a change came before the end")
                game.send_signal(request)
                self.assertEqual(game.wait(60), 0)
                unwritten = f"pello: cannot write {file}: {cause}; "
                ending = (f"pello: {file} is written again" if is_freed else
                          unwritten + "the game ends, and its last changes there are lost")
                self.assertEqual([line for line in heard.told() if file in line],
                                 [unwritten + "the game plays on, but keeps no change there until it "
                                  "can", ending])
                self.assertEqual(progress()["PLAYBUTTONCLICKTIMEKEY"], started + is_freed)

    def repeater(self, game, heard, env):
        """A way to press keys or the mouse until the game says something, or to wait for it."""
        def repeat_until(text, *keys, pause=0.3):
            deadline = time.monotonic() + 120
            while not heard.has(text):
                self.assertIsNone(game.poll(), f"the game ended before {text!r}")
                self.assertLess(time.monotonic(), deadline, "\n".join([text, *heard.lines[-25:]]))
                command = ["xdotool", *keys, "sleep", str(pause)] if keys else ["sleep", str(pause)]
                subprocess.run(command, env=env, check=True)
        return repeat_until

    def start_on_a_small_disk(self, flags, **options):
        """Starts the game with the install on a small disk of its own. Answers the game, with
        the folder that it is given as `data`; that folder as the test reaches it; a way to fill
        the disk, one to free it, and what a write on the full disk fails with. Where the test may
        not mount a disk, a limit on the size of the game's files fails its writes as a full one."""
        disk = self.folder / "disk"
        disk.mkdir(exist_ok=True)
        mounted = ["unshare", "--mount", "--propagation=private", "sh", "-c",
                   'mount -t tmpfs -o size=4m pello-disk "$0" && cp -a "$1/." "$0" && shift && exec "$@"',
                   disk, self.data]
        may_mount = subprocess.run([*mounted, "true"], stderr=subprocess.DEVNULL).returncode == 0
        limited = ["bash", "-c", 'trap "" XFSZ; exec "$@"', "-"]
        data = disk if may_mount else self.data
        game = self.start([*(mounted if may_mount else limited), BIN / "pello", f"--data={data}",
                           *flags], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                          errors="replace", **options)
        game.data = data
        if not may_mount:
            largest = resource.prlimit(game.pid, resource.RLIMIT_FSIZE)
            limit = lambda soft: resource.prlimit(game.pid, resource.RLIMIT_FSIZE, (soft, largest[1]))
            return game, data, lambda: limit(0), lambda: limit(largest[0]), os.strerror(errno.EFBIG)
        # The game's own mount, seen through its root.
        view = pathlib.Path(f"/proc/{game.pid}/root") / disk.relative_to("/")
        deadline = time.monotonic() + 60
        while not (view / "config/preferences.json").exists():
            self.assertLess(time.monotonic(), deadline, "the small disk is not there")
            time.sleep(0.1)

        def fill():
            with (view / "filler").open("wb", buffering=0) as filler:
                try:
                    while filler.write(bytes(65536)):
                        pass
                except OSError as error:
                    self.assertEqual(error.errno, errno.ENOSPC)

        return game, view, fill, lambda: (view / "filler").unlink(), os.strerror(errno.ENOSPC)

    def play_the_game(self, wrapper=()):
        """Runs the game itself in no window until it has loaded a scene, and answers what it said
        on the terminal, its log included. A pipe, since a full disk takes no byte of a file."""
        env = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
        game = self.start([*wrapper, BIN / "pello", "--verbose", f"--data={self.data}"], env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                          errors="replace")
        said = ""
        for line in game.stderr:
            said += line
            if re.search(r"OnSceneLoaded: \S", line):
                break
        self.assertIsNone(game.poll(), "the game ended:\n" + said)
        stop(game)
        return said + game.stderr.read()

    def test_an_empty_data_folder_is_refused(self):
        home = self.folder / "home"
        env = {name: value for name, value in os.environ.items() if not name.startswith("XDG_")}
        env.update(HOME=str(home), SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        for program in ("pello", "pello-playtest"):
            for flags in (["--data", ""], ["--data="]):
                with self.subTest(program=program, flags=flags):
                    script = ["-"] if program == "pello-playtest" else []
                    result = subprocess.run([BIN / program, *script, *flags], env=env,
                                            input="wait 1\n", capture_output=True, text=True,
                                            timeout=30, check=False)
                    self.assertNotEqual(result.returncode, 0)
                    self.assertRegex(result.stderr, r"^--data: .*(needs a folder|missing)")
        self.assertFalse(home.exists())

    def start_x_display(self):
        """Starts an X server of 360 x 640 pixels, and answers the environment of a game that opens
        a real window on it."""
        # Without -noreset the server starts afresh whenever its last client leaves, and a window
        # that opens the display again at that moment finds none.
        display = self.start(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "360x640x24"],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        # The X11, D-Bus and GL driver libraries that a real window loads keep allocations of
        # their own past exit; the offscreen runs check the game's own memory.
        return {**os.environ, "DISPLAY": ":" + display.stdout.readline().strip(),
                "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy",
                "LSAN_OPTIONS": "detect_leaks=0"}

    def test_play_is_clicked_in_a_real_window(self):
        self.play(roads.FIRST_RUN)
        env = self.start_x_display()
        game = self.start([BIN / "pello", "--size=360x640", "--language=en", f"--data={self.data}"], env=env)

        def repeat_until(text, *keys):
            log, deadline = self.data / "cache/pello.log", time.monotonic() + 120
            while not (log.exists() and text in log.read_text("utf-8", "replace")):
                self.assertLess(time.monotonic(), deadline, text)
                subprocess.run(["xdotool", *keys, "sleep", "0.3"], env=env, check=True)

        repeat_until("PLAY页面", "mousemove", "180", "480")
        repeat_until("play btn4", "click", "1")
        repeat_until("Application is Quiting!!!", "key", "Escape")
        self.assertEqual(game.wait(60), 0)

    def test_a_real_window_fills_the_screen_and_grows_and_shrinks(self):
        self.play(roads.FIRST_RUN)
        # Shapes between the widest and the narrowest that the scenes are composed for, so that
        # the window has no bars and its play button is where the title puts it.
        sizes = ((300, 500), (360, 640), (240, 480), (330, 600), (280, 620))
        for manager in ([], ["openbox", "--sm-disable"]):
            with self.subTest(manager=manager):
                env = self.start_x_display()
                if manager:
                    self.start(manager, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
                    time.sleep(1)
                log = self.data / "cache/pello.log"
                log.unlink(missing_ok=True)
                # A window manager sees to a full-screen window's size itself, and leaves it so.
                size = ["--size=300x500"] if manager else ["--fullscreen"]
                game = self.start([BIN / "pello", *size, "--language=en", f"--data={self.data}"],
                                  env=env)
                turn = iter(range(1000))

                def repeat_until(text, keys=lambda width, height: ()):
                    deadline = time.monotonic() + 120
                    while not (log.exists() and text in log.read_text("utf-8", "replace")):
                        self.assertIsNone(game.poll(), f"the game ended before {text!r}")
                        self.assertLess(time.monotonic(), deadline, text)
                        width, height = sizes[next(turn) % len(sizes)]
                        # The window is gone once the game has heard the last key.
                        subprocess.run(["xdotool", "search", "--name", "^Pello$", "windowsize",
                                        str(width), str(height), "sleep", "0.3",
                                        *keys(width, height)], env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)

                repeat_until("PLAY页面")
                # The play button is in the middle, three quarters of the way down the title.
                repeat_until("play btn4", lambda width, height: (
                    "mousemove", "--window", "%1", str(width // 2), str(height * 3 // 4),
                    "sleep", "0.2", "click", "1"))
                repeat_until("Application is Quiting!!!", lambda width, height: ("key", "Escape"))
                self.assertEqual(game.wait(60), 0)

    def test_an_install_short_of_a_model_says_so_and_ends_in_a_real_window(self):
        prefix = self.install()
        lost = prefix / "share/games/pello/content/character/pello.glb"
        lost.unlink()
        env = self.start_x_display()
        errors = self.folder / "stderr.txt"
        game = self.start_installed(prefix, env, errors)
        box = self.play_to_the_box_of_the_lost_model(game, env, errors)
        self.assertIsNone(game.poll(), "the box waits to be closed")
        self.assertIn(f"pello: cannot read {lost} (missing); install the game again\n",
                      errors.read_text())
        # OK was taken: it is the loading that follows it that needs the model.
        self.assertIn("Load Next Scene", (self.data / "cache/pello.log").read_text("utf-8", "replace"))
        subprocess.run(["xdotool", "key", "--window", box, "Return"], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.assertEqual(game.wait(30), 1)

    def test_an_install_short_of_a_picture_and_a_sound_says_so_and_plays_on_in_a_real_window(self):
        self.play(roads.FIRST_RUN)  # The title is then the first screen.
        prefix = self.install()
        content = prefix / "share/games/pello/content"
        cut, gone = content / "hub/backdrop.jpg", content / "audio/scene/music_lab.ogg"
        cut.write_bytes(cut.read_bytes()[: cut.stat().st_size // 2])
        gone.unlink()
        env = self.start_x_display()
        errors = self.folder / "stderr.txt"
        game = self.start_installed(prefix, env, errors)
        box = self.wait_for_box(game, env, errors)
        said = errors.read_text()
        self.assertIn(f"pello: cannot read {cut} (damaged); {WHERE_IT_CAN}\n", said)
        self.assertIn(f"pello: cannot read {gone} (missing); {WHERE_IT_CAN}\n", said)
        log = self.data / "cache/pello.log"
        self.assertNotIn("PLAY页面", log.read_text("utf-8", "replace"), "the child plays before OK")
        self.close_box(box, env)
        deadline = time.monotonic() + 120
        while "PLAY页面" not in log.read_text("utf-8", "replace"):
            self.assertIsNone(game.poll(), errors.read_text())
            self.assertLess(time.monotonic(), deadline, "no title after OK")
            time.sleep(0.3)
        self.assertIsNone(self.message_box(env), "one box a launch")
        while "Application is Quiting!!!" not in log.read_text("utf-8", "replace"):
            self.assertLess(time.monotonic(), deadline, "the title does not answer")
            subprocess.run(["xdotool", "key", "Escape", "sleep", "0.3"], env=env, check=True)
        self.assertEqual(game.wait(60), 0)
        # Each file once, though the title's backdrop was read after the look.
        said = errors.read_text()
        self.assertEqual((said.count(str(cut)), said.count(str(gone))), (1, 1), said)

    def test_a_logout_after_the_box_of_a_damaged_install_ends_the_game_in_order(self):
        # Once the box is closed, a request to end is the game's own again: it ends at the end of
        # a frame, writing what it keeps, and not at once as while the box waited.
        self.play(roads.FIRST_RUN)  # The title is then the first screen.
        prefix = self.install()
        (prefix / "share/games/pello/content/audio/scene/music_lab.ogg").unlink()
        env = self.start_x_display()
        errors = self.folder / "stderr.txt"
        game = self.start_installed(prefix, env, errors)
        self.close_box(self.wait_for_box(game, env, errors), env)
        log = self.data / "cache/pello.log"
        deadline = time.monotonic() + 120
        while "PLAY页面" not in log.read_text("utf-8", "replace"):
            self.assertIsNone(game.poll(), errors.read_text())
            self.assertLess(time.monotonic(), deadline, "no title after OK")
            time.sleep(0.3)
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(60), 0, errors.read_text())
        self.assertIn("Application is Quiting!!!", log.read_text("utf-8", "replace"))

    def install(self, prefix=None):
        prefix = prefix or self.folder / "install"
        subprocess.run(["cmake", "--install", BIN.parent, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        return prefix

    def start_installed(self, prefix, env, errors, **options):
        with errors.open("w") as stderr:
            return self.start([prefix / "bin/pello", "--size=360x640", "--language=en",
                               f"--data={self.data}"], env=env, stdout=subprocess.DEVNULL,
                              stderr=stderr, **options)

    def play_to_the_box_of_the_lost_model(self, game, env, errors):
        # A look at the install finds the model gone before the game plays, and the game goes on.
        self.close_box(self.wait_for_box(game, env, errors), env)
        deadline = time.monotonic() + 120
        while not (box := self.message_box(env)):
            self.assertIsNone(game.poll(), "the game ended without a box:\n" + errors.read_text())
            self.assertLess(time.monotonic(), deadline, "the game runs on, and says nothing")
            # As a newcomer taps OK on the permission panel, then PLAY on the title.
            for y in (440, 480):
                subprocess.run(["xdotool", "mousemove", "180", str(y), "click", "1", "sleep", "0.3"],
                               env=env, check=True)
        return box

    def wait_for_box(self, game, env, errors):
        deadline = time.monotonic() + 60
        while not (box := self.message_box(env)):
            self.assertIsNone(game.poll(), "the game ended without a box:\n" + errors.read_text())
            self.assertLess(time.monotonic(), deadline, "no box:\n" + errors.read_text())
            time.sleep(0.2)
        return box

    def close_box(self, box, env):
        subprocess.run(["xdotool", "key", "--window", box, "Return"], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while self.message_box(env) == box:
            self.assertLess(time.monotonic(), deadline, "the box stays after OK")
            time.sleep(0.1)

    def test_the_box_of_a_lost_file_ends_at_once_on_a_request_to_end(self):
        prefix = self.install()
        lost = prefix / "share/games/pello/content/character/pello.glb"
        lost.unlink()
        # As a logout asks, and as Ctrl+C in the terminal that started the game does.
        for request in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(request=request.name):
                env = self.start_x_display()
                # It ends at once, on purpose, with threads that it has not joined.
                env["TSAN_OPTIONS"] = os.environ.get("TSAN_OPTIONS", "") + ":report_thread_leaks=0"
                errors = self.folder / f"stderr-{request.name}.txt"
                game = self.start_installed(prefix, env, errors, start_new_session=True)
                self.play_to_the_box_of_the_lost_model(game, env, errors)
                time.sleep(1)  # The box waits.
                self.assertIsNone(game.poll(), "the box waits to be closed")
                self.assertIn(f"pello: cannot read {lost} (missing); install the game again\n",
                              errors.read_text())
                asked = time.monotonic()
                if request == signal.SIGINT:
                    os.killpg(game.pid, request)  # The terminal's whole group hears it.
                else:
                    game.send_signal(request)
                self.assertEqual(game.wait(5), 1)
                self.assertLess(time.monotonic() - asked, 1)
                while self.message_box(env):
                    self.assertLess(time.monotonic() - asked, 1, "the box outlives the game")
                    time.sleep(0.05)

    @staticmethod
    def message_box(env):
        """The id of the dialog window on the display that is titled Pello, or None."""
        tree = subprocess.run(["xwininfo", "-root", "-children"], env=env, capture_output=True,
                              text=True, check=True).stdout
        for window in re.findall(r'^\s*(0x[0-9a-f]+) "Pello"', tree, re.MULTILINE):
            kind = subprocess.run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE"], env=env,
                                  capture_output=True, text=True, check=False).stdout
            if "_NET_WM_WINDOW_TYPE_DIALOG" in kind:
                return window
        return None

    def test_an_install_in_the_home_folder_starts_anywhere_and_again_after_a_fresh_start(self):
        home = self.folder / "home"
        prefix = self.install(home / ".local")  # Where ./run install puts it when given no folder.
        entry = (prefix / "share/applications/pello.desktop").read_text("utf-8").splitlines()
        keys = dict(line.split("=", 1) for line in entry if "=" in line)
        icon = prefix / f"share/icons/hicolor/256x256/apps/{keys['Icon']}.png"
        self.assertEqual(icon.read_bytes()[:8], b"\x89PNG\r\n\x1a\n")
        elsewhere = self.folder / "elsewhere"
        elsewhere.mkdir()
        env = {name: value for name, value in os.environ.items() if not name.startswith("XDG_")}
        env.update(HOME=str(home), SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        log = home / ".cache/pello/pello.log"

        def start_from_the_menu():
            errors = self.folder / "stderr.txt"
            with errors.open("w") as stderr:
                game = self.start(shlex.split(keys["Exec"]), cwd=elsewhere, env=env,
                                  stdout=subprocess.DEVNULL, stderr=stderr)
            deadline = time.monotonic() + 120
            while not (log.exists() and "OnSceneLoaded" in log.read_text("utf-8", "replace")):
                if game.poll() is not None:
                    self.fail(f"the game ended with {game.returncode}:\n{errors.read_text()}")
                self.assertLess(time.monotonic(), deadline, "no scene was loaded")
                time.sleep(0.3)
            game.terminate()
            game.wait(60)

        start_from_the_menu()
        # Starting afresh is deleting the player's folders, and must leave the game in place.
        for folder in (".config/pello", ".local/share/pello", ".cache/pello"):
            shutil.rmtree(home / folder)
        start_from_the_menu()

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(stop, process)
        return process
