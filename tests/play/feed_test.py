"""Feeding, by touch alone: colouring, the meals, Pello's patience, and leaving at any moment."""
import roads
from playtest import Playtest

FOODS = """bitter_gourd chilli pear carrot cheese lemon watermelon aubergine apple pumpkin banana
           broccoli ice_lolly steamed_bun toast pudding dumplings biscuit""".split()
FOOD = "CharFoodPainter.foodTargetCol"
HEAD = "New_pello_Hub002Bone001Bone001"

# Of each food: its name, how it tastes to him, and what he says then.
NAMES = """01018 01019 01012 01015 01014 01017 01022 01020 01011 01021 01013 01016 01026 01023 01025
           01028 01024 01027""".split()
TASTES = dict.fromkeys(range(18), ("tasty", "01003"))
TASTES.update({0: ("bitter", "01004"), 1: ("hot", "01005"), 5: ("sour", "01006"),
               8: ("tasty", "01008"), 12: ("ice", "01029"), 13: ("baozi", "01009"),
               17: ("tasty", "01010")})

INTRO = "await state pello:idle\nwait 0.5\n"
READY = roads.first_run_to_feeding() + INTRO
COLOUR_IN = f"scribble {FOOD} 2\nawait log PaintSuccess 1\n"
NEXT_FOOD = "await sound 食物出现\nwait 0.6\n"
FIFTEEN_FOODS = (COLOUR_IN + NEXT_FOOD) * 14 + COLOUR_IN


def eaten(trace):
    return [FOODS.index(text.split(": ")[1]) for text in trace.texts("log", "PaintSuccess!: ")]


class Feeding(Playtest):

    def assert_gap(self, trace, start, kind, text, seconds):
        self.assertAlmostEqual(
            trace.time(kind, text, after=start) - start, seconds, delta=0.1, msg=text)

    def assert_named_and_tasted(self, trace):
        """Each food is named when it comes, and his reaction and his words suit it."""
        meals = [event.time for event in trace.matching("log", "PaintSuccess!: ")]
        served = [0.0] + meals
        for k, food in enumerate(eaten(trace)):
            served_then = [e.text for e in trace if served[k] <= e.time < meals[k]]
            self.assertTrue(any(f"Voice/{NAMES[food]}" in text for text in served_then),
                            FOODS[food])
            end = meals[k + 1] if k + 1 < len(meals) else float("inf")
            eaten_then = [e.text for e in trace if meals[k] <= e.time < end]
            reaction, voice = TASTES[food]
            self.assertIn(f"pello:{reaction}", eaten_then, FOODS[food])
            self.assertTrue(any(f"Voice/{voice}" in text for text in eaten_then), FOODS[food])

    def test_whole_visit_ends_with_the_next_activity(self):
        trace = self.play(
            READY + FIFTEEN_FOODS +
            "await state pello:goodbye\ntap pello_body_obj\ntap pello_body_obj\n"
            f"await scene {roads.PLANT} 15\nawait state Pello:FetchOut")
        foods = eaten(trace)
        self.assertIn(foods[0], (4, 7, 8, 9, 11))
        self.assertEqual(foods, [(foods[0] + i) % 18 for i in range(15)])
        self.assertEqual(len(trace.matching("host", "tavrim042")), 15)
        self.assertEqual(len(trace.matching("host", "单色填充")), 15)
        self.assert_gap(trace, trace.time("scene", roads.FEED), "sound", "食物出现", 2.55)

        self.assert_gap(trace, trace.time("state", "pello:ice"), "sound", "Voice/01029", 2)
        bun = trace.time("sound", "Voice/01009")
        self.assert_gap(trace, bun, "state", "pello:baozi_end", 2.1)
        for taste, line in (("bitter", "01004"), ("hot", "01005")):
            self.assert_gap(trace, trace.time("state", f"pello:{taste}_talk"), "sound",
                            f"Voice/{line}", 0)

        full = trace.time("sound", "Voice/00021")
        self.assert_gap(trace, full, "sound", "Voice/00019", 2.64)
        self.assert_gap(trace, full, "state", "pello:to_plant", 2.64)
        self.assert_gap(trace, full, "host", "涂色页面", 11.52)
        self.assertEqual(trace.matching("state", "pello:hit"), [])

    def test_every_food_gets_eaten_and_the_watermelon_makes_him_grow(self):
        seen = set()
        for seed in range(8):
            self.data = self.folder / f"user{seed}"
            trace = self.play(READY + FIFTEEN_FOODS + "await state 喂食结束动画", seed=seed,
                              size=("360x800", "600x800")[seed % 2],
                              language=("zh", "en")[seed % 2])
            seen |= set(eaten(trace))
            self.assert_named_and_tasted(trace)
            if 6 in eaten(trace):
                grown = trace.time("sound", "佩洛变大")
                self.assert_gap(trace, grown, "sound", "Voice/01007", 3.35)
                self.assertLess(trace.time("state", "pello:changeBig") - grown, 3.7)
            if len(seen) == len(FOODS):
                return
        self.fail(f"never served: {set(range(len(FOODS))) - seen}")

    def test_pello_answers_touches_and_helps_a_child_who_waits(self):
        self.play(READY + f"""
            tap {HEAD}
            await state pello:hit_head 1
            tap {HEAD}
            tap {HEAD}
            await state pello:head_spin 1
            tap pello_body_obj
            await state pello:hit_body 1
            scribble {HEAD} 1.5
            await state pello:pet_head_end 1
            await log "shows: "
            await state pello:hungry
            await sound 完成按钮出现 60
            # He asks again, and the button that is already there stays as it is.
            await state pello:want_to_eat 60
            wait 3
            count sound 完成按钮出现 1
            tap Ok
            await state pello:eat_ 2
            {NEXT_FOOD}{COLOUR_IN}""")

    def test_leaving_at_any_moment_and_coming_back(self):
        moments = ("wait 1\n", "wait 4\n", "wait 7.3\n", INTRO + COLOUR_IN,
                   INTRO + COLOUR_IN + "wait 2.5\n",
                   INTRO + FIFTEEN_FOODS + "await state 喂食结束动画\nwait 1\n")
        again = roads.BACK_TO_HUB + roads.enter(roads.FEED)
        trace = self.play(roads.first_run_to_feeding() + again.join(moments) + again + INTRO +
                          COLOUR_IN + NEXT_FOOD + f"tap Back\nawait scene {roads.HUB}")
        for first_or_third in ("tavrim023", "tavrim027"):
            self.assertEqual(len(trace.matching("host", first_or_third)), 1)

    def test_monkey_breaks_nothing(self):
        for seed in range(3):
            self.data = self.folder / f"user{seed}"
            self.play(roads.first_run_to_feeding() + "monkey 90", seed=seed)
