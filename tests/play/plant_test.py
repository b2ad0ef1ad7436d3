"""Planting, by touch alone: a turn, a whole visit, the gopher, Pello, and leaving at any moment."""
import re

import roads
from playtest import Playtest

KINDS = {"ManEater": "Snapdragon", "PeaShooter": "PeaPod", "Cactus": "Cactus", "Clover": "Clover",
         "Nicotiana": "FireworkFlower", "Corn": "Corn"}
WELCOME, PLANT_IT, HINT, THIRSTY, MORE_WATER, WHAT_SEED = (f"Voice/0400{n}" for n in range(1, 7))
BODY, HEAD = "New_pello_Hub001", "New_pello_Hub002Bone001Bone001"
FLOWER = "0.73,0.5"
GOPHER_SEED = "SusliksModelControl.flowerSeed"

SEED_OUT = "await state Pello:HoldTalk\n"
CAN_READY = f"await sound {THIRSTY}\nwait 1.1\n"
SPROUT = SEED_OUT + "tap PelloSeed\n" + CAN_READY
GROWN = f"await sound {MORE_WATER}\n"
WATER_AGAIN = "wait 0.8\ntap DaisyCan\nawait host tavrim044\n"
TURN = SPROUT + "tap ElephantCan\n" + GROWN + WATER_AGAIN
SIX_TURNS = TURN * 6


def grown_kinds(trace):
    return re.findall(rf"Pello:({'|'.join(KINDS)})1", " ".join(trace.texts("state")))


class Planting(Playtest):

    def setUp(self):
        super().setUp()
        self.play(roads.FIRST_RUN)

    def visit(self, script, **options):
        return self.play(roads.to(roads.PLANT) + script, **options)

    def assert_beats(self, trace, start, beats):
        for seconds, kind, text in beats:
            self.assertAlmostEqual(trace.time(kind, text, after=start) - start, seconds, delta=0.12,
                                   msg=text)

    def test_one_turn_keeps_its_time(self):
        trace = self.visit(SEED_OUT + "wait 0.5\ntap PelloSeed\n" + CAN_READY + "tap ElephantCan\n" +
                           GROWN + WATER_AGAIN + f"await sound {WHAT_SEED}")
        self.assert_beats(trace, trace.time("state", "Pello:RunTo"), [
            (1.84, "sound", WELCOME), (5.84, "state", "Pello:FetchOut"), (7.34, "sound", PLANT_IT)])
        self.assert_beats(trace, trace.time("sound", "种子飞入"), [
            (1.5, "state", "Sprout:grow"), (2.5, "state", "Sprinkler:下落"), (2.5, "sound", THIRSTY)])
        self.assert_beats(trace, trace.time("sound", THIRSTY), [(0, "state", "Pello:wantWater")])
        self.assert_beats(trace, trace.time("sound", MORE_WATER), [(0, "state", "Pello:wantMore")])
        kind, = grown_kinds(trace)
        self.assert_beats(trace, trace.matching("sound", "点击水壶")[-1].time, [
            (2, "sound", "cj05_05洒水"), (2.5, "state", "Pello:LookAtSoil"),
            (6, "sound", "长成成熟植株"), (6.2, "state", f"{KINDS[kind]}:first")])
        self.assert_beats(trace, trace.time("sound", "通用点击", after=trace.time("sound", MORE_WATER)),
                          [
            (0.55, "sound", "02001花洒洒水"), (0.55, "state", f"{KINDS[kind]}:watering"),
            (0.55, "state", "Pello:WatchShower"), (3.05, "state", f"Pello:{kind}2")])
        self.assert_beats(trace, trace.time("host", "tavrim044"), [
            (3, "state", "Pello:FetchOut"), (4.5, "sound", WHAT_SEED)])

    def test_six_turns_show_every_kind_and_end_with_feeding(self):
        trace = self.visit(SIX_TURNS + f"tap {BODY}\nawait scene {roads.FEED}", size="360x800")
        self.assertCountEqual(grown_kinds(trace), KINDS)
        self.assertEqual(len(trace.matching("host", "tavrim044")), 6)
        self.assertEqual(len(trace.matching("sound", "植物消失")),
                         5 - ("Clover" in grown_kinds(trace)[:5]))
        self.assertEqual(trace.matching("state", "Pello:ClickBoby"), [])
        self.assert_beats(trace, trace.time("sound", "Voice/00023"), [
            (0, "state", "Pello:种植结束场景"), (3.3, "sound", "Voice/00017"),
            (3.3, "state", "Pello:ToFeeding"), (9.498, "host", 'endPage("场景时长-佩洛乐园-种植页面')])

    def test_touching_the_last_flower_does_not_end_the_visit_twice(self):
        trace = self.visit(SIX_TURNS + f"wait 1.1\ntap {FLOWER}\nawait scene orvo-loading", seed=2)
        self.assertEqual(len(grown_kinds(trace)), 7)
        self.assertEqual(len(trace.matching("host", "tavrim044")), 6)
        self.assertEqual(len(trace.matching("sound", "Voice/00023")), 1)

    def test_ignored_seed_gets_a_hint_and_is_replaced(self):
        trace = self.visit("await state Pello:FetchOut\n" * 3 + "wait 1\ntap BackButton\n"
                           f"await scene {roads.HUB}")
        self.assert_beats(trace, trace.time("state", "Pello:FetchOut") + 0.01, [
            (8, "state", "Pello:hint"), (9.5, "sound", HINT), (16, "state", "Pello:FetchOut"),
            (17.5, "sound", WHAT_SEED)])
        self.assertEqual(len(trace.matching("state", "Gopher:rollIn")), 1)
        self.assertIn("0次", trace.texts("host", "tavrim022")[0])

    def test_can_pours_when_dragged_to_the_pot_and_returns_when_dropped_elsewhere(self):
        self.visit(SPROUT + """
            drag ElephantCan -0.1 0.45 0.5
            wait 3
            count state ElephantCan:water 0
            drag ElephantCan 0.4 0.2 0.8
            await state ElephantCan:water 2
            """ + GROWN, size="600x800")

    def test_newer_can_waits_until_it_has_arrived_and_pours_once(self):
        self.visit(TURN + SPROUT + "tap ElephantCan\n" + GROWN + f"""
            wait 0.4
            tap DaisyCan
            wait 1
            count sound 02001花洒洒水 1
            tap {FLOWER}
            wait 4
            tap DaisyCan
            wait 2
            tap DaisyCan
            await host tavrim044
            count sound 02001花洒洒水 2
            """)

    def test_only_one_of_two_seeds_lands(self):
        both = "await state Gopher:jumpIn\nwait 0.8\n"
        rest_of_turn = CAN_READY + "tap ElephantCan\n" + GROWN + WATER_AGAIN
        pello, gopher = "0.62,0.57", "0.42,0.22"
        trace = self.visit(TURN + both + f"tap {gopher}\ntap {pello}\n" + rest_of_turn +
                           both + f"tap {pello}\ntap {gopher}\n" + rest_of_turn +
                           both + f"tap {GOPHER_SEED}\n" + rest_of_turn)
        for sound in ("种子飞入", "长成小芽", "长成成熟植株"):
            self.assertEqual(len(trace.matching("sound", sound)), 4, sound)
        self.assertEqual(len(trace.matching("state", "Gopher:jumpOut")), 3)
        self.assertEqual(trace.matching("sound", HINT), [])

    def test_pello_answers_touches_and_gets_dizzy(self):
        spins = lambda *ways: "".join(f"drag {BODY} {way} 0 0.1\nwait 0.6\n" for way in ways)
        self.visit(SEED_OUT + f"""
            tap {HEAD}
            count state Pello:ClickHead 0
            tap PelloSeed
            {CAN_READY}
            tap {HEAD}
            await state Pello:ClickHead 1
            tap {BODY}
            wait 2.6
            count state Pello:ClickBoby 0
            tap {BODY}
            await state Pello:ClickBoby 1
            wait 2.3
            drag {HEAD} 0.2 0 0.2
            await state Pello:rollHead 1
            wait 3.3
            {spins(0.2, -0.2, 0.2, -0.2, 0.2)}
            wait 7
            count state Pello:dizzy 0
            {spins(0.2, 0.2, 0.2, 0.2)}
            await state Pello:dizzy 2
            await state Pello:idle 20
            """)

    def test_pello_fidgets_while_the_sprout_waits_and_blows_a_kiss_with_the_first(self):
        trace = self.visit(SPROUT + "wait 60\ntap ElephantCan\nawait state Pello:LookAtSoil\n", seed=5)
        pello = [event for event in trace.matching("state", "Pello:")
                 if event.time >= trace.time("sound", THIRSTY)]
        fidgets = [(before, after) for before, after in zip(pello, pello[1:])
                   if after.text in ("Pello:idle1", "Pello:idle2")]
        self.assertGreaterEqual(len(fidgets), 4)
        for settled, fidget in fidgets:
            self.assertEqual(settled.text, "Pello:待机")
            # A second to settle, then at least 7 s and at most 10 s more.
            self.assertTrue(7.9 < fidget.time - settled.time < 11.1, fidget)
        kisses = [event.time for event in trace.matching("sound", "飞吻")]
        self.assertEqual(kisses, [fidget.time for _, fidget in fidgets if fidget.text.endswith("1")])
        self.assertTrue(kisses)

    def test_back_after_two_flowers_reports_them_and_a_second_visit_starts_afresh(self):
        again = roads.BACK_TO_HUB + roads.enter(roads.PLANT)
        trace = self.visit(TURN * 2 + again + TURN + again + TURN * 2 + again + "wait 1\n" +
                           roads.BACK_TO_HUB)
        report, = trace.texts("host", "tavrim022")
        self.assertIn("2次", report)
        self.assertEqual(len(trace.matching("state", "Sprinkler:下落")), 3)
        # The second and the fourth visit are not reported; the third is.
        report, = trace.texts("host", "tavrim026")
        self.assertIn('"2次"', report)

    def test_leaving_at_any_moment(self):
        poured = SPROUT + "tap ElephantCan\n"
        moments = ["wait 1\n", SEED_OUT + "tap PelloSeed\n", poured + "wait 1\n",
                   poured + "wait 4.6\n",
                   poured + GROWN + "wait 0.8\ntap DaisyCan\nwait 1.5\n", TURN + "wait 0.6\n",
                   SIX_TURNS + "wait 2\n"]
        self.visit("".join(moment + roads.BACK_TO_HUB + roads.enter(roads.PLANT) for moment in moments))

    def test_monkey(self):
        for seed in range(3):
            self.visit(SPROUT + "monkey 120", seed=seed)
