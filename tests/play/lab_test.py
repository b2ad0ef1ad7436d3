"""The magic lab, by touch alone: pouring, the nine reactions, the ending, and leaving early."""
import roads
from playtest import Playtest

REACTIONS = {"0 0": "Explode", "0 1": "Sing", "0 2": "ChangeColor",
             "1 0": "Lightning", "1 1": "Fireworks", "1 2": "WhiteSmoke",
             "2 0": "Tornado", "2 1": "Transform", "2 2": "Flower"}
DRUNK = {"Sing", "ChangeColor", "Transform", "Flower"}
COLOUR_VOICES = {"0": "Voice/02009", "1": "Voice/02010", "2": "Voice/02008"}
# The next activity: his state, his line, and when the lab is left.
INVITATIONS = {roads.FEED: ("PointToFeeding", "Voice/00017", 9.68),
               roads.DRESS: ("PointToDressing", "Voice/00018", 10.78),
               roads.PLANT: ("PointToPlanting", "Voice/00019", 12.28)}
LEFT, RIGHT = "MagicLabScene.GameManager.ingredient0", "MagicLabScene.GameManager.ingredient1"
HEAD, BODY = "New_pello_Hub002Bone001Bone001", "pello_body_obj"

BOTTLES = "await log CombinationString\nwait 0.9\n"
READY = roads.to(roads.LAB) + BOTTLES


def pour(first=LEFT, second=RIGHT):
    """As fast as the lab allows."""
    return f"tap {first}\nwait 3.05\ntap {second}\n"


TEN_TURNS = (BOTTLES + pour()) * 10


def offered(trace):
    return [text.split("= ")[1][:3] for text in trace.texts("log", "CombinationString")]


def acted(trace, among):
    states = [text.split(":")[1] for text in trace.texts("state")]
    return [state for state in states if state in among]


class Lab(Playtest):

    def setUp(self):
        super().setUp()
        self.play(roads.FIRST_RUN)

    def assert_gap(self, trace, start, kind, text, seconds):
        self.assertAlmostEqual(
            trace.time(kind, text, after=start) - start, seconds, delta=0.15, msg=text)

    def assert_ending(self, trace):
        state, line, seconds = INVITATIONS[trace.texts("scene")[-1]]
        thanks = trace.time("sound", "Voice/00024")
        self.assert_gap(trace, thanks, "state", f"Pello:{state}", 3.4)
        self.assert_gap(trace, thanks, "sound", line, 3.4)
        self.assert_gap(trace, thanks, "host", "实验室", seconds)

    def test_whole_visit_shows_all_nine_reactions_and_leads_on(self):
        trace = self.play(roads.to(roads.LAB) + TEN_TURNS + "await scene orvo-loading\nwait 3")
        pairs = offered(trace)
        self.assertCountEqual(pairs[:9], REACTIONS)
        expected = [REACTIONS[pair] for pair in pairs]
        self.assertEqual(acted(trace, REACTIONS.values()), expected)
        self.assertEqual(len(trace.matching("state", "Pello:Drink")),
                         sum(reaction in DRUNK for reaction in expected))
        self.assertEqual(len(trace.matching("sound", "烧杯出现")), 6)
        self.assertEqual(len(trace.matching("host", "tavrim040")), 1)
        self.assertEqual(len(trace.matching("host", "tavrim045")), 10)
        self.assert_ending(trace)

        again = [text[-5:] for text in trace.texts("sound")
                 if text.endswith(("Voice/02003", "Voice/02004", "Voice/02005"))]
        self.assertEqual(again, (["02003", "02005", "02004"] * 3)[:8])

        # The next turn was poured while he was still an animal.
        chain = ["Transform", "Monkey", "Duck", "Squirrel", "TransformBack"]
        self.assertEqual(acted(trace, chain)[:5], chain)
        self.assertEqual(len(trace.matching("sound", "变身烟雾")), 4 * expected.count("Transform"))

    def test_other_order_gives_the_other_reaction(self):
        trace = self.play(roads.to(roads.LAB) + (BOTTLES + pour(RIGHT, LEFT)) * 9 + BOTTLES, seed=4)
        self.assertEqual(acted(trace, REACTIONS.values()),
                         [REACTIONS[pair[::-1]] for pair in offered(trace)[:9]])

    def test_animals_of_the_last_turn_do_not_cut_the_ending(self):
        trace = self.play(roads.to(roads.LAB) + TEN_TURNS + "await scene orvo-loading\nwait 3",
                          seed=1)
        self.assertEqual(offered(trace)[9], "2 1", "choose a seed that ends with the animals")
        thanks = trace.time("sound", "Voice/00024")
        self.assertGreater(trace.time("state", "Squirrel:Squirrel", after=thanks), thanks)
        self.assertLess(trace.matching("state", "TransformBack")[-1].time, thanks)
        self.assert_ending(trace)

    def test_he_invites_the_child_to_whichever_activity_comes_next(self):
        for played, following in ((roads.DRESS, roads.PLANT), (roads.PLANT, roads.DRESS)):
            self.data = self.folder / following
            self.play(roads.FIRST_RUN)
            visits = "".join(roads.enter(scene) + "wait 3\n" + roads.BACK_TO_HUB
                             for scene in (roads.FEED, played))
            self.assert_ending(self.play(
                roads.LATER_HUB + visits + roads.enter(roads.LAB) + TEN_TURNS +
                f"await scene {following}"))

    def test_one_slow_turn(self):
        trace = self.play(READY + f"tap {LEFT}\nwait 20\ntap {RIGHT}\n" + BOTTLES + "wait 12")
        start = trace.time("scene", roads.LAB)
        self.assert_gap(trace, start, "sound", "Voice/02001", 0)
        self.assert_gap(trace, start, "sound", "Voice/02002", 2.6)

        first, second = (event.time for event in trace
                         if event.text == "Pello:LookAtContainerStdBy")
        colours = offered(trace)[0].split()
        self.assert_gap(trace, first - 0.05, "sound", COLOUR_VOICES[colours[0]], 0)
        self.assert_gap(trace, first, "sound", "倒入药水", 0.6)
        self.assert_gap(trace, first, "sound", "Voice/02006", 7.5)
        self.assert_gap(trace, first, "sound", "Voice/02006_2", 18.5)
        self.assert_gap(trace, second - 0.05, "sound", COLOUR_VOICES[colours[1]], 0)
        self.assert_gap(trace, second, "sound", "药水混合", 2.5)
        self.assert_gap(trace, second, "log", "ColorIndexString", 3.5)
        self.assertEqual(len(trace.matching("state", "AddAnotherColor")), 2)

    def test_he_answers_touches_only_while_he_waits(self):
        taps = "".join(f"tap {part}\nwait 0.3\ntap {part}\nwait 2\n"
                       for part in (HEAD, HEAD, BODY, HEAD))
        strokes = "".join(f"scribble {part} 2\nwait 1.5\n" for part in (HEAD, BODY))
        trace = self.play(READY + taps + strokes + f"""
            await state Pello:SpeakPlayAgain 17
            tap {LEFT}
            await state LookAtContainerStdBy2
            tap {BODY}
            await state LookAtContainerStdBy2 3
            tap {RIGHT}
            wait 1
            tap {BODY}
            wait 1""")
        self.assertEqual(acted(trace, {"HitHead", "HitBody1", "HitBody2", "PetHead", "PetBody"}),
                         ["HitBody1", "HitBody2", "HitHead", "HitBody1", "PetHead", "PetBody",
                          "HitBody2"])

    def test_leaving_at_odd_moments_and_coming_back(self):
        moments = [BOTTLES + pour() + BOTTLES + f"tap {LEFT}\nwait 1\n", "wait 0.7\n",
                   BOTTLES + pour() + "wait 4.5\n", TEN_TURNS + "await sound Voice/00024\nwait 4\n"]
        again = roads.BACK_TO_HUB + roads.enter(roads.LAB)
        trace = self.play(roads.to(roads.LAB) + again.join(moments) + again + BOTTLES + pour() +
                          BOTTLES + "tap 返回\n" + f"await scene {roads.HUB}")
        exits = trace.texts("host", "tavrim021") + trace.texts("host", "tavrim025")
        self.assertEqual(len(exits), 2)
        for text in exits:
            self.assertIn("1次", text)

    def test_first_pair_is_never_the_one_before_a_restart(self):
        first, second = (self.play(READY, seed=2) for _ in range(2))
        self.assertEqual(second.texts("log", "Skip duplicate"),
                         [f"Skip duplicate combination: {offered(first)[0]}"])
        self.assertNotEqual(offered(first), offered(second))

    def test_monkey(self):
        for seed, size in enumerate(("360x800", "600x800", "360x640")):
            self.play(READY + "monkey 60", seed=seed, size=size, language=("en", "zh")[seed % 2])
