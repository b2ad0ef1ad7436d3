"""The hub, played by touch and voice."""
import array
import colorsys
import json
import math
import pathlib
import wave

import roads
from playtest import Playtest, read_picture

CONTENT = pathlib.Path(__file__).parents[2] / "content"
RATE = 44100

# Pello's lines, by their clips.
HELLO, ASK_FOR_MICROPHONE, LOOK_A_CHEST = "Voice/00002", "Voice/00004", "Voice/00005"
INVITATION, HUNGRY = "Voice/00013", "Voice/00017"

# Shots are looked at pixel by pixel, so they are taken small. Shots of one moment reached by
# different roads differ by less than LIKE in their mean saturation and lightness; a veil over the
# whole screen such as the panel's own backdrop changes them by far more.
SHOT, LIKE = "360x640", 0.01

# Where things are on the default screen, for taps that may find them unready.
CHEST, HEAD, BELLY = "0.86,0.62", "0.5,0.6", "0.5,0.42"

OPEN_MICROPHONE = f"""
tap MicrophoneButton
await sound {INVITATION}
await state UserGuide_Mic_SpeakEnd
"""

# The ways out of the microphone's first moments: heard at once, so that "Oh no, Pello can't hear
# you" never shows, or deaf until the child is heard, or deaf until "Fix it".
HEARD = """
tap MicrophoneButton
await log "hasRecorded: True"
await log "speak main"
"""
CANNOT_HEAR = """
microphone off
tap MicrophoneButton
await error "Ask Record"
wait 1
"""
WAYS = {"heard": HEARD, "by speaking": CANNOT_HEAR + "microphone on\nsay tone.wav\nawait log \"speak main\"\n",
        "by fixing": CANNOT_HEAR + "tap CannotHear/Confirm\n"}


def write_tone(path, hertz, seconds):
    samples = (int(16384 * math.sin(2 * math.pi * hertz * i / RATE)) for i in range(int(seconds * RATE)))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array.array("h", samples).tobytes())


def loud_part(path, start, end):
    """The seconds from the first to the last loud sample between two times, and their pitch."""
    with wave.open(str(path)) as file:
        rate = file.getframerate()
        file.setpos(int(start * rate))
        samples = array.array("h", file.readframes(int((end - start) * rate)))[::file.getnchannels()]
    loud = [i for i, sample in enumerate(samples) if abs(sample) > 4000]
    seconds = (loud[-1] - loud[0]) / rate
    return seconds, sum(samples[a] < 0 < samples[b] for a, b in zip(loud, loud[1:])) / seconds


def look(path):
    """A shot's mean saturation and lightness, which a veil over all of it would change."""
    rows, _ = read_picture(path)
    saturation = lightness = count = 0
    for row in rows:
        for i in range(0, len(row), 3):
            _, light, saturated = colorsys.rgb_to_hls(row[i] / 255, row[i + 1] / 255, row[i + 2] / 255)
            saturation, lightness, count = saturation + saturated, lightness + light, count + 1
    return saturation / count, lightness / count


def states(trace, prefix):
    """Pello's states that begin so, without that beginning."""
    return [text.removeprefix("pello:" + prefix) for text in trace.texts("state", "pello:" + prefix)]


class FirstRun(Playtest):
    def test_a_patient_child_is_led_from_the_permission_to_the_food(self):
        trace = self.play(roads.PERMISSION + roads.TITLE + roads.PLAY + f"""
            await state UserGuide_FirstEnterScene_Wave2
            tap {BELLY}
            # He stands idle for a moment, but the microphone comes first.
            await state UserGuide_FirstEnterScene_Idle
            tap {BELLY}
            await state UserGuide_FirstEnterScene_Mic
            wait 20
            count host tavrim005 0
            """ + OPEN_MICROPHONE + "tap CloseRecordingButton" + roads.BUTTONS_IN + f"""
            await sound {HUNGRY}
            # The other three activities, the microphone, the back button, the chest and Pello.
            tap 0.29,0.1
            tap 0.7,0.1
            tap 0.9,0.1
            tap 0.5,0.12
            tap 0.11,0.93
            tap {CHEST}
            tap {BELLY}
            wait 3
            count sound 通用点击音效 3
            count state CommonStateDispatch 1
            """ + roads.enter(roads.FEED))

        self.assertIn("RECORD_AUDIO", trace.texts("host", "checkSelfPermission")[0])
        self.assertEqual([name for name in states(trace, "UserGuide_FirstEnterScene_") if name != "Idle"],
                         ["Enter", "Wave", "Wave2", "Mic"])
        # The microphone button is pointed at 5 s after he asks for it, and every 5 s from then on.
        asked = trace.time("state", "UserGuide_FirstEnterScene_Mic")
        pointed = [event.time - asked for event in trace.matching("state", "MicrophonePointer:show")]
        self.assertEqual([round(seconds, 1) for seconds in pointed if 0 < seconds < 20], [5, 10, 15])
        play = trace.time("host", "tavrim001")
        self.assertAlmostEqual(trace.time("log", "play btn2") - play, 0.5, delta=0.1)
        self.assertAlmostEqual(trace.time("sound", "主场景背景音乐") - play, 2.5, delta=0.1)
        lines = [trace.time("sound", line) for line in (HELLO, ASK_FOR_MICROPHONE, INVITATION, LOOK_A_CHEST)]
        self.assertEqual(lines, sorted(lines))
        self.assertEqual(len(trace.matching("host", "tavrim012")), 1, "the first departure")
        main_guide = trace.time("host", "tavrim004")
        self.assertAlmostEqual(main_guide - trace.time("sound", "宝箱掉落"), 15.5, delta=0.2)
        self.assertAlmostEqual(trace.time("sound", HUNGRY) - main_guide, 2.6, delta=0.1)

    def test_a_quick_child_is_greeted_once_and_gets_a_prop_before_the_buttons(self):
        trace = self.play(roads.PERMISSION + "tap Ask/Confirm" + roads.TITLE + roads.PLAY + roads.FIRST_GUIDE + f"""
            await state TreasureGuide_TalkEnd
            wait 5
            tap {CHEST}
            """ + roads.BUTTONS_IN)
        self.assertEqual(len(trace.matching("host", "checkSelfPermission")), 1)
        self.assertEqual(len(trace.matching("sound", HELLO)), 1)
        self.assertGreater(trace.time("host", "tavrim004"), trace.time("state", "TreasureChest_Prep") + 4)

    def test_after_the_food_pello_suggests_the_next_activity_of_the_tour(self):
        trace = self.play(roads.first_run_to_feeding() + "wait 2" + roads.BACK_TO_HUB + """
            await state PlantSeed_UserGuide_Main 8
            tap DressButton
            wait 0.2
            """)
        self.assertEqual(["不匹配" in text for text in trace.texts("host", "tavrim036")], [False, True])

    def test_the_title_is_sung_in_chinese(self):
        self.play(roads.PERMISSION + roads.TITLE + "count sound 片头曲-含歌词 1", language="zh")

    def test_however_the_microphone_is_first_answered_the_hub_then_dims_all_but_the_feeding_button(self):
        write_tone(self.folder / "tone.wav", 300, 1)
        looks = {}
        for way, script in WAYS.items():
            closing = "" if way == "by fixing" else "tap CloseRecordingButton\n"
            self.play(roads.PERMISSION + roads.TITLE + roads.PLAY + "await state UserGuide_FirstEnterScene_Mic\n"
                      "wait 1\nshot asked.png\n" + script + closing + roads.BUTTONS_IN + "wait 1\nshot hub.png\n",
                      data=self.folder / way, size=SHOT)
            looks[way] = look(self.folder / "hub.png")
            self.assertLess(looks[way][0], look(self.folder / "asked.png")[0] - 0.1, way)
        for way, measures in looks.items():
            for measure, heard in zip(measures, looks["heard"]):
                self.assertAlmostEqual(measure, heard, delta=LIKE, msg=way)


class LaterRun(Playtest):
    def setUp(self):
        super().setUp()
        self.play(roads.FIRST_RUN)

    def test_each_present_is_played_with_when_tapped(self):
        played = set()
        for seed in range(3):
            trace = self.play(roads.TITLE + roads.PLAY + """
                await state GivePresent2
                tap Present
                count host tavrim003 0
                await state WaitForUserInput
                tap Present
                """ + roads.BUTTONS_IN + "count host tavrim003 1\ncount host tavrim001 0", seed=seed)
            played.add(states(trace, "UserGuide_SecondEnterScene_")[-2])
        self.assertEqual(played, {"Soccer", "Trumpet", "Balloon"})

    def test_an_untouched_present_is_put_away_and_pello_entertains(self):
        trace = self.play(roads.LATER_HUB + "await state UserGuide_Main_TreasureChest 120")
        self.assertAlmostEqual(trace.time("state", "GivePresentEnd") - trace.time("sound", "Voice/00007"), 5.3, delta=0.4)
        self.assertEqual([name for name in states(trace, "UserGuide_Main_") if name != "Idle"],
                         ["Standby2", "Microphone", "Standby3", "TreasureChest"])

    def test_taps_go_round_four_reactions_and_strokes_last_as_long_as_the_finger(self):
        head, body = "PelloQuibController.headInputDetector", "PelloQuibController.bodyInputDetector"
        trace = self.play(roads.LATER_HUB + f"tap {HEAD}\nwait 0.4\ntap {BELLY}\nwait 0.4\n" * 35 + "wait 1")
        reactions = states(trace, "UserInteraction_Hit")
        self.assertEqual(reactions[:5], ["Body1", "Body2", "HeadHard", "Head1", "Body1"])
        self.assertEqual(len(trace.matching("host", "tavrim005")), len(reactions))

        for part in ("Head", "Body"):
            stroke = f"scribble PelloQuibController.{part.lower()}InputDetector 3.5\nwait 0.3"
            trace = self.play(roads.LATER_HUB + stroke)
            self.assertEqual(states(trace, "UserInteraction_Petting"), [part, part, part + "End"])

    def test_the_chest_waits_while_pello_is_busy_with_a_tap(self):
        self.play(roads.TITLE + roads.PLAY + f"""
            await state Chest:Idle
            wait 0.3
            tap {BELLY}
            wait 0.3
            tap {CHEST}
            wait 0.5
            count state Chest:UserClickOpen 0
            wait 2
            tap {CHEST}
            await state Chest:UserClickOpen 1
            """)

    def test_the_chest_gives_every_prop_but_never_the_same_twice(self):
        trace = self.play(roads.LATER_HUB + f"tap {CHEST}\nwait 0.5\n" * 400)
        props = [name for name in states(trace, "TreasureChest_") if name != "Prep"]
        self.assertEqual(set(props), {"WaterBalloon", "WaterBucket", "Buoy", "Trumpet", "Crab"})
        self.assertNotEqual(props[0], "Crab")
        self.assertTrue(all(a != b for a, b in zip(props, props[1:])), props)
        openings = [event.time for event in trace.matching("state", "Chest:UserClickOpen")]
        self.assertEqual(len(trace.matching("host", "tavrim006")), len(openings))
        adverts = [event.time for event in trace.matching("host", "addAd") if event.time >= openings[0]]
        self.assertEqual(adverts, openings[4::5])

    def test_a_tone_comes_back_higher_and_as_long(self):
        write_tone(self.folder / "tone.wav", 300, 1)
        trace = self.play(roads.LATER_HUB + OPEN_MICROPHONE + """
            wait 0.2
            say tone.wav
            await state UserGuide_Mic_Listen 1
            await state UserGuide_Mic_Echo 3
            await state UserGuide_Mic_StopEcho 3
            """, audio_out="out.wav")
        seconds, hertz = loud_part(self.folder / "out.wav", trace.time("sound", "echo"), trace.time("state", "StopEcho"))
        self.assertAlmostEqual(hertz, 465, delta=5)
        self.assertAlmostEqual(seconds, 1, delta=0.1)

    def test_words_are_echoed_but_neither_the_room_nor_pello_himself(self):
        words, invitation = (CONTENT / f"audio/voice/en/{name}.ogg" for name in ("00003", "00013"))
        trace = self.play(roads.LATER_HUB + f"""
            tap MicrophoneButton
            await sound {INVITATION}
            say "{invitation}"
            wait 4
            count log "sound recording started." 0
            say "{words}"
            await sound echo 5
            wait 0.4
            say "{words}"
            await sound Voice/00014_2
            count log "sound recording started." 1
            """)
        echo = trace.time("sound", "echo")
        self.assertGreater(trace.time("state", "StopEcho") - echo, 2)
        prompt = trace.time("sound", "Voice/00014")
        self.assertTrue(5 <= prompt - echo <= 10, prompt - echo)
        self.assertTrue(10 <= trace.time("sound", "Voice/00014_2") - trace.time("state", "SpeakEnd", prompt) <= 15.5)

    def test_he_hears_again_wherever_the_microphone_was_closed(self):
        write_tone(self.folder / "tone.wav", 300, 1)
        moments = ["await state 0PL_maikefeng\nwait 1.6", f"await sound {INVITATION}", "await sound Voice/00014"]
        moments += [f"await state SpeakEnd\nsay tone.wav\nawait state {name}" for name in ("Mic_Listen", "Mic_Echo")]
        script = roads.LATER_HUB
        for moment in moments:
            script += f"tap MicrophoneButton\n{moment}\nback\nawait state UserGuide_Main_Idle 0.2\nwait 1.6\n"
        trace = self.play(script + OPEN_MICROPHONE + "wait 1\ncount state Mic_Listen 2\nsay tone.wav\nawait sound echo 3")
        self.assertEqual(len(trace.matching("sound", "echo")), 2)
        self.assertEqual(len(trace.matching("host", "tavrim007")), len(moments) + 1)

    def test_closing_the_cannot_hear_panel_either_way_leaves_the_hub_as_it_looks_without_it(self):
        write_tone(self.folder / "tone.wav", 300, 1)
        looks = {}
        for way, script in WAYS.items():
            closing = "" if way == "by fixing" else "wait 2\nshot microphone.png\ntap CloseRecordingButton\n"
            self.rehearse(roads.LATER_HUB + script + closing + "wait 3\nshot hub.png\n", size=SHOT)
            # Still in microphone mode after speaking, and back in the hub after closing it.
            looks[way, "hub"] = look(self.folder / "hub.png")
            if closing:
                looks[way, "microphone"] = look(self.folder / "microphone.png")
        for (way, moment), measures in looks.items():
            for measure, heard in zip(measures, looks["heard", moment]):
                self.assertAlmostEqual(measure, heard, delta=LIKE, msg=f"{way}, {moment}")

    def test_every_button_leads_to_its_activity_once(self):
        for scene, button in roads.BUTTONS.items():
            self.play(roads.LATER_HUB + f"""
                tap {button}
                wait 0.3
                tap {button}
                await scene {scene}
                count host tavrim009 1
                """)

    def test_after_the_boat_is_tapped_nothing_else_counts(self):
        self.play(roads.LATER_HUB + f"""
            wait 6
            tap Boat
            tap LabButton
            tap BackButton
            await scene {roads.FEED}
            count host tavrim009 1
            wait 1
            """ + roads.BACK_TO_HUB)

    def test_back_in_the_first_frame_of_any_activity_returns_to_the_hub(self):
        self.play(roads.LATER_HUB + "".join(roads.enter(scene) + roads.BACK_TO_HUB for scene in roads.BUTTONS))

    def test_the_boat_brings_each_activity_in_turn(self):
        # Nothing has been played yet, so they come in their own order, and then again from the
        # start. A voyage takes 32 s.
        for voyage, scene in enumerate((roads.FEED, roads.PLANT, roads.DRESS, roads.LAB, roads.FEED)):
            self.play(roads.LATER_HUB + f"wait {6 + 32 * voyage}\ntap Boat\nawait scene {scene}\n"
                      # Not the first departure: that was by the feeding button.
                      "count host tavrim012 0\ncount host tavrim008 1")

    def test_the_push_icon_moves_on_with_every_start(self):
        for scene in (roads.DRESS, roads.LAB, roads.PLANT, roads.FEED):  # A newcomer is shown none.
            # A second tap, here or on the boat, starts no second change.
            self.play(roads.LATER_HUB + f"tap PushIcon\nwait 0.2\ntap PushIcon\ntap Boat\nawait scene {scene}\n"
                      "wait 3\ncount scene orvo-loading 2")

    def test_in_microphone_mode_the_boat_sails_on_silently_and_the_push_icon_keeps_out(self):
        microphone_mode = roads.LATER_HUB + "wait 6\ntap MicrophoneButton\nwait 30\n"
        result = self.run_tool(microphone_mode + "tap PushIcon")
        self.assertIn("tap PushIcon", result.stderr)
        trace = self.play(microphone_mode + "tap Boat\nawait scene orvo-loading\n")
        opened = trace.time("state", "pello:0PL_maikefeng")
        self.assertEqual([event for event in trace.matching("sound", "boat") if event.time > opened], [])
        self.assertEqual(len(trace.matching("host", "tavrim011")), 1)

    def test_he_does_not_listen_in_the_moment_before_he_invites_the_child(self):
        write_tone(self.folder / "tone.wav", 300, 1)
        self.play(roads.LATER_HUB + """
            tap MicrophoneButton
            await log "hasRecorded: True"
            wait 0.1
            say tone.wav
            await log "speak main"
            count log "sound recording started." 0
            """)

    def test_the_toy_bumps_into_the_ring_goes_round_it_and_stays_on_the_screen(self):
        trace = self.play(roads.LATER_HUB + """
            drag Toy 0.4 0 1
            wait 1
            drag Toy 0 -0.12 1
            drag Toy 0.9 -0.05 1
            wait 1
            tap 0.9,0.27
            count sound toy 4
            """)
        self.assertLess(trace.time("state", "Body:splash") - trace.time("sound", "toy"), 0.8)

    def test_the_back_key_leads_to_the_title_and_asks_twice_there(self):
        script = roads.LATER_HUB + "back" + roads.TITLE + """
            back
            wait 2.5
            back
            wait 1
            count host showToast 2
            """
        self.play(script)
        self.assertIn("the game has quit", self.run_tool(script + "back\nawait scene any 1").stderr)

    def test_a_paused_game_stands_still_and_goes_on_where_it_was(self):
        trace = self.play(roads.LATER_HUB + """
            await state FeedGuide_UserGuide_Main
            host pause
            wait 30
            host resume
            await state UserGuide_Main_Idle
            """ + roads.enter(roads.FEED) + """
            host pause
            wait 60
            host resume
            wait 11
            back
            await scene 主场景
            """)
        guide = trace.time("state", "FeedGuide_UserGuide_Main")
        self.assertFalse([event for event in trace if guide < event.time < guide + 30 and event.kind in ("state", "sound")])
        self.assertAlmostEqual(trace.time("state", "UserGuide_Main_Idle", guide) - guide, 30 + 4.52, delta=0.2)
        with open(self.data / "config/preferences.json", encoding="utf-8") as file:
            self.assertEqual(json.load(file)["SCENEPLAYTIMEKEY"], "6|0|0|0")

    def test_leaving_during_a_prop_spoils_no_later_visit(self):
        self.play(roads.LATER_HUB + f"tap {CHEST}\nwait 2\nback" + roads.LATER_HUB + roads.enter(roads.FEED)
                  + "wait 2" + roads.BACK_TO_HUB + f"tap {CHEST}\nawait state TreasureChest_Prep 1")

    def test_a_monkey_breaks_nothing(self):
        for seed in range(3):
            self.play(roads.LATER_HUB + "monkey 120", seed=seed)
