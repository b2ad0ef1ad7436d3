"""The dress-up activity, played by touch."""
import random

import roads
from playtest import Playtest

# Each costume by its music: the taps that bring the panel back, and then those on Pello.
CHRISTMAS, RABBIT, ANGEL, BIRTHDAY, FROG = MUSIC = (
    "圣诞场景背景音乐", "兔子场景背景音乐", "翅膀场景背景音乐", "生日装背景音乐", "青蛙场景背景音乐")
PROPS = {
    CHRISTMAS: """
        await state Box:open
        wait 15
        count state pello:beginColorEgg 0
        tap ClickSnow.SnowPropObj
        await state Box:open
        wait 3.5
        tap pello
        tap ChristmasDressEach.ColorEggObj
    """,
    RABBIT: """
        await host tavrim015
        wait 1
        tap RabbitControl.Bird
        await state Box:open
        wait 5.5
        tap pello
        tap RabbitControl.FootballObj
    """,
    ANGEL: """
        await state Box:open
        wait 2.5
        tap FlyControl.StarObj
        await state Box:open
        wait 2.5
        tap pello
        tap FlyControl.CupidBowPorps
        tap FlyControl.CupidBowPorps
    """,
    BIRTHDAY: """
        await state Box:open
        wait 2.5
        tap BirthDressEach.BalloonObj
        await state Box:open
        wait 4
        tap pello
        tap BirthDressEach.WindmillClickObject
    """,
    FROG: """
        await state Box:open
        wait 7
        tap FrogControl.giftFrog
        await state Box:open
        wait 5.5
        tap pello
        tap FrogControl.cloudColliderObj
    """,
}
ENCORES = {
    CHRISTMAS: "wait 1\ntap pello\nwait 5\ntap pello\nwait 5\n",
    RABBIT: "wait 1\ntap pello\nwait 8\ntap pello\nwait 8\n",
    ANGEL: "wait 1\ntap pello\nwait 1\ntap pello\nwait 5\n",
    BIRTHDAY: "wait 1\ntap pello\nwait 14\ntap pello\nwait 3\n",
    FROG: "wait 1\ntap pello\nwait 1.5\ntap pello\nwait 5.5\n",  # the second tap is too soon
}
PANEL_BACK = "await host tavrim043\n"
RECORD = "场景时长-佩洛乐园-换装页面"


def choose(turn):
    side = "RightButton" if turn % 2 else "LeftButton"
    return f"wait 2.2\ntap {side}\nawait sound 佩洛换装 1\nwait 0.1\n"


def through(test, script, count, **options):
    """Goes on from a script that reaches the scene, for that many costumes; also answers their
    order. The order is shuffled, so a rehearsal finds out what each choice brings."""
    order = []
    for turn in range(count):
        script += choose(turn)
        left = [music for music in MUSIC if music not in order]
        if len(left) > 1:
            heard = test.rehearse(script, **options).texts("sound", "背景音乐")[-1]
            left = [music for music in left if music in heard]
        order += left
        script += PROPS[order[-1]] + PANEL_BACK
        if turn < len(MUSIC) - 1:
            script += ENCORES[order[-1]]
    return script, order


class DressTest(Playtest):
    def setUp(self):
        super().setUp()
        self.play(roads.FIRST_RUN)

    def assert_follows(self, trace, start, *steps):
        """Each step is (seconds after the one before, or None for any time; kind; text)."""
        for gap, kind, text in steps:
            time = trace.time(kind, text, start)
            if gap is not None:
                self.assertAlmostEqual(time - start, gap, delta=0.25, msg=text)
            start = time

    def test_whole_visit(self):
        script, order = through(self, roads.to(roads.DRESS), 5)
        trace = self.play(script + "await scene loading\n")
        start = {music: trace.time("sound", music) for music in MUSIC}
        drop = "sound", "04001"  # 0.3 s after the box sets off
        panel = "host", "tavrim043"

        self.assert_follows(trace, start[CHRISTMAS], (12.9, *drop), (None, "sound", "点击雪花"),
                            (0, "state", "pello:发抖"), (None, *drop),
                            (None, "state", "pello:beginColorEgg"), (11, *panel))
        snowflake = trace.time("sound", "点击雪花")
        self.assertTrue(10.2 < trace.time(*drop, snowflake) - snowflake < 11.5)
        self.assert_follows(trace, start[RABBIT], (1.3, "state", "pello:兔子帽"), (12.75, *drop),
                            (None, "state", "pello:birdFlyIn"), (7.44, "host", "tavrim016"),
                            (4.3, *drop), (None, "state", "pello:1_boyin_说话循环"),
                            (None, "state", "pello:beginFootball"), (10.3, *panel))
        self.assert_follows(trace, start[ANGEL], (1.3, "state", "pello:圈"), (11.35, *drop),
                            (None, "state", "pello:点击睡觉"), (13.3, *drop),
                            (None, "state", "pello:beginCupid"), (6, *panel))
        self.assert_follows(trace, start[BIRTHDAY], (11.3, *drop),
                            (None, "state", "pello:beginBalloon"), (13.3, *drop),
                            (None, "state", "pello:beginWindmill"), (7, *panel))
        self.assert_follows(trace, start[FROG], (10.5, *drop), (None, "host", "tavrim017"),
                            (1.3, "host", "tavrim018"), (0, "sound", "青蛙大合唱2"), (9.3, *drop),
                            (None, "state", "pello:beginRain"), (11, *panel))
        croaks = [event.time for event in trace.matching("sound", "01001青蛙")]
        self.assertAlmostEqual(croaks[1] - croaks[0], 2.64, delta=0.05)
        self.assertEqual(len(trace.matching(*panel)), 5)
        self.assertEqual(len(trace.matching("state", "pello:beginCupid")), 1)

        twirls = trace.texts("state", "切换")
        self.assertEqual(twirls, (twirls[:2] * 3)[:5])
        self.assertNotEqual(*twirls[:2])

        # He takes taps only once a costume's props are over, and one at a time.
        encores = {CHRISTMAS: ["换帽子", "扔雪球"], RABBIT: ["look", "look"], ANGEL: ["点击飞起"],
                   BIRTHDAY: ["拿出蛋糕", "吃掉蛋糕"], FROG: ["singNew"]}
        for music, states in encores.items():
            seen = [event for state in set(states) for event in trace.matching("state", "pello:" + state)]
            self.assertEqual(len(seen), 0 if music == order[-1] else len(states), music)
            for event in seen:
                self.assertGreater(event.time, trace.time(*panel, start[music]))

        farewell = trace.time("state", "pello:换装", trace.matching(*panel)[-1].time)
        pointing = trace.matching("state", "pello:end_")[-1]
        voice, seconds = {"pello:end_feed": ("00017", 10.1), "pello:end_plant": ("00019", 12.74),
                          "pello:end_lab": ("00020", 9.3)}[pointing.text]
        self.assert_follows(trace, farewell, (3.88, "sound", voice), (seconds - 3.88, "host", RECORD))
        self.assertFalse(trace.matching("host", "tavrim020"))

    def test_touches_before_the_first_costume(self):
        swipe = "drag 0.5,0.38 {} 0 0.1\nwait 0.9\n".format
        trace = self.play(roads.to(roads.DRESS) + """
            await host tavrim038
            await state pello:开始动画
            tap 0.5,0.6
            await state pello:idle
            count state pello:head 0
            tap 0.5,0.6
            wait 2.5
            tap 0.5,0.38
            wait 0.4
            count state pello:head 1
            count state pello:body1 0
            tap 0.5,0.38
            await state pello:body1 1
            wait 2.3
            drag 0.5,0.6 0.1 0 0.2
            wait 2.3
            count state pello:dragHead 1
            """ + (swipe(0.3) + swipe(-0.3)) * 3 + "count state pello:Rotate 0\n" + swipe(0.3) * 4 + """
            await state pello:Rotate 2
            await state pello:待机安静
            await state pello:说话1
            await state pello:再问 40
            """)
        self.assertEqual(len(trace.matching("state", "pello:turnLeft")), 7)
        self.assertEqual(len(trace.matching("sound", "03011")), 1)

    def test_russian_opening_is_slow_only_while_it_lasts(self):
        trace = self.play(roads.to(roads.DRESS) + "await state pello:idle\n" + roads.BACK_TO_HUB
                          + roads.enter(roads.DRESS) + choose(0) + "await state pello:待机\nwait 25\n", language="ru")
        opening = trace.time("state", "pello:开始动画")
        self.assert_follows(trace, opening, (4.7 / 0.85, "state", "pello:说话"), (3.3 / 0.75, "state", "pello:idle"))
        # The choice cut the second opening short: a 3.2 s fidget takes no longer than that.
        fidget = trace.time("state", "pello:安静等待")
        self.assert_follows(trace, fidget, (3.2, "state", "pello:待机"))

    def test_back_button_reports_the_first_and_third_visit(self):
        script, _ = through(self, roads.to(roads.DRESS), 2)
        again = roads.enter(roads.DRESS) + "wait 1\n"
        trace = self.play(script + "tap Canvas/Back\n" + (roads.BACK_TO_HUB + again) * 2 + roads.BACK_TO_HUB)
        self.assertEqual(len(trace.matching("host", "tavrim020")), 1)
        self.assertIn('"2次"', trace.texts("host", "tavrim020")[0])
        self.assertEqual(len(trace.matching("host", "tavrim024")), 1)
        self.assertIn('"0次"', trace.texts("host", "tavrim024")[0])

    def test_leaving_at_any_moment(self):
        script = roads.to(roads.DRESS) + "back\nwait 1\n" + roads.BACK_TO_HUB  # under the cover, and again
        for seconds in (0, 0.4, 1.1, 1.9, 6, 10.4, 11.7, 12.9, 14, 16):
            script += roads.enter(roads.DRESS) + f"wait 2.2\ntap LeftButton\nwait {seconds}\n" + roads.BACK_TO_HUB
        trace = self.play(script)
        self.assertGreaterEqual(sum(bool(trace.matching("sound", music)) for music in MUSIC), 3)

    def test_blind_taps_come_to_the_end(self):
        for seed, size in enumerate(("360x640", "600x800", "360x800")):
            with self.subTest(size=size):
                draw = random.Random(seed).uniform
                taps = "".join(f"tap {draw(0.2, 0.95):.2f},{draw(0.02, 0.6):.2f}\nwait {draw(0, 0.3):.2f}\n"
                               for _ in range(2000))
                trace = self.play(roads.to(roads.DRESS) + taps, seed=seed, size=size)
                self.assertEqual(trace.texts("state").count("pello:换装"), 1)

    def test_monkeys(self):
        for seed in range(3):
            with self.subTest(seed=seed):
                self.play(roads.to(roads.DRESS) + choose(0) + "monkey 90\n", seed=seed)
