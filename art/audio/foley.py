"""The sounds of things: water, air, toys, food, creatures and magic. Times are in seconds."""

import numpy as np

from audio import dsp, midi
from audio.dsp import decay, dice, fade, mix, noise, reed, ring, scatter, shape, tone, tremble

# Water


def bubble(pitch=700):
    """A bubble rises in pitch as it surfaces, and a small one is over sooner."""
    time = 0.004 + 16 / pitch
    return decay(tone(time * 5, (pitch, pitch * 2.3)), time)


def bubbles(seconds, rate=14, pitches=550, levels=1):
    centres = dsp.glide(pitches, 101)
    return scatter(seconds, rate, lambda at: bubble(
        centres[int(at * 100)] * 2 ** dice.uniform(-0.7, 0.7)), levels)


def drips(seconds=1.0):
    return bubbles(seconds, 7, 1200, (1, 0.4))


def splash(size=1.0):
    spray = tremble(noise(size, (1500, 3200, 4200), 2), (37, 19), 0.35)
    return mix(0.6 * bubble(260 / size**0.5), decay(spray, size / 4, 0.015),
               (0.04, 0.3 * bubbles(size * 0.8, 90, (800, 1900), (1, 0.4, 0.1))),
               (size * 0.5, 0.15 * drips(size * 0.7)))


def pour(seconds):
    """The glugs rise as the vessel fills."""
    return mix(0.2 * fade(noise(seconds, (1400, 2600), 1.4), 0.1, 0.3),
               0.6 * bubbles(seconds, 9, (280, 560)), 0.35 * bubbles(seconds, 70, (900, 1700)))


def shower(seconds, ramp=0.4):
    patter = 0.4 * noise(seconds, 4200, 1.7) + 0.3 * bubbles(
        seconds + 0.1, 130, 2300)[:dsp.frames(seconds)]
    return fade(patter, ramp, ramp)


def waves(seconds):
    swell = tremble(noise(seconds, (500, 900, 450, 800, 500), 1.6), 0.5, 0.75)
    return fade(mix(swell, 0.2 * bubbles(seconds - 0.3, 9, 520)), 1, 1)


def squirt(seconds=0.5):
    return mix(shape(tremble(noise(seconds, (2200, 4800, 3400), 0.9), 42, 0.5), (0.6, 1, 0.7, 0)),
               0.3 * bubbles(seconds, 40, 1500))


def splat():
    return mix(0.7 * thud(150), decay(tremble(noise(0.35, (2600, 700), 1.5), 55, 0.6), 0.08),
               (0.03, 0.3 * bubbles(0.2, 40, 700)))


# Air and weather


def whoosh(seconds=0.4, centres=(500, 2200, 800)):
    return shape(noise(seconds, centres, 0.9), (0, 0.35, 1, 0.35, 0))


def whirl(seconds, rates=(4, 9)):
    return shape(tremble(noise(seconds, (500, 1500, 1900, 700)), rates, 0.85), (0.2, 1, 1, 1, 0))


def wind(seconds):
    gusts = dice.uniform(380, 900, int(seconds) + 3)
    air = noise(seconds, gusts, 1.8) + 0.7 * noise(seconds, gusts * 1.4, 0.14)
    return fade(air * dsp.curve(gusts / 900, len(air)), min(1, seconds / 3), min(1, seconds / 3))


def flaps(seconds, rate=6):
    return shape(tremble(noise(seconds, 900, 1.6), rate, 1, 4), (0.7, 1, 1, 0.3))


def poof():
    return mix(decay(noise(0.6, (1700, 450), 1.7), 0.12, 0.012), 0.4 * thud(130))


def boom():
    """Round and soft: nothing here may frighten."""
    return mix(decay(tone(0.9, (150, 60, 45), (1, 0.5, 0.25)), 0.2),
               1.4 * decay(noise(1.4, (900, 260, 140), 2), 0.28, 0.006))


def thunder(seconds=2.0):
    rolling = noise(seconds, (420, 200, 150), 1.7)
    return shape(rolling * dsp.curve(dice.uniform(0.3, 1, 22), len(rolling)), (0.3, 1, 0.6, 0.3, 0))


def zap(seconds=0.6):
    arc = reed(seconds, dice.uniform(85, 190, 18), (1300, 2900)) + 0.7 * noise(seconds, 4500)
    return shape(tremble(arc, 27, 0.7), (1, 0.9, 0.7, 0))


def crackle(seconds, rate=60, centre=3500, levels=(1, 0.7, 0.1)):
    return scatter(seconds, rate, lambda _: decay(
        noise(0.025, centre * dice.uniform(0.6, 1.5), 1.3), 0.004, 0.0005), levels)


def fizz(seconds):
    return mix(shape(noise(seconds, (3800, 6000)), (0, 0.4, 0.3, 0.2, 0)),
               0.5 * crackle(seconds, 90, 5000))


def firework():
    """It bursts at 0.6 s."""
    rocket = 0.2 * tone(0.6, np.array((900, 1700, 2100)) * dice.uniform(0.85, 1.15))
    return mix(shape(rocket + 0.15 * noise(0.6, 3500), (0.2, 1, 0.3)),
               (0.6, 0.6 * decay(boom(), 0.25)), (0.72, 0.7 * crackle(0.9)))


def freeze(seconds=1.2):
    return mix(crackle(seconds, 70, 4500, (0.3, 1, 0.6)), 0.3 * scatter(
        seconds, 13, lambda at: clink(2200 + 1800 * at + dice.uniform(0, 400))))


# Toys and things


def thud(pitch=120):
    return mix(decay(tone(0.3, (pitch * 1.8, pitch, pitch * 0.8, pitch * 0.7), (1, 0.4)), 0.055),
               0.4 * decay(noise(0.08, 700, 1.5), 0.016))


def knock(pitch=420):
    return mix(ring(np.array((1, 2.3, 3.9)) * pitch, 0.028), 0.4 * decay(noise(0.03, 2200), 0.005))


def bonk(pitch=520):
    return mix(knock(pitch), decay(tone(0.3, (pitch, pitch * 0.55), (1, 0.25)), 0.08))


def clink(pitch=1900):
    return ring(np.array((1, 1.52, 2.71, 3.3)) * pitch, 0.09)


def pop(pitch=600):
    return mix(decay(tone(0.09, (pitch * 0.6, pitch * 1.5, pitch * 1.8), (1, 0.15)), 0.022),
               0.3 * decay(noise(0.02, 2500, 1.5), 0.004, 0.0005))


def popcorn(seconds):
    return scatter(seconds, 16, lambda _: mix(pop(dice.uniform(450, 1100)), crackle(0.02)),
                   (0.4, 1, 1, 0.6))


def boing(pitch=220, seconds=0.6):
    spring = tone(seconds, (pitch * 0.7, pitch * 1.3, pitch * 1.5, pitch * 1.6),
                  (1, 0.6, 0.45, 0.2, 0.15), (17, (4, 2, 0.6)))
    return decay(spring, seconds / 3.5)


def twang(pitch=190):
    return decay(reed(0.6, (pitch * 1.15, pitch, pitch), (700, 1900), (21, (1.5, 0.2))), 0.14)


def slide(seconds, *pitches):
    """A slide whistle."""
    pipe = tone(seconds, pitches, (1, 0.1, 0.06), (7, 0.25)) + 0.2 * noise(seconds, pitches, 0.3)
    return fade(pipe, 0.03, 0.06)


def squeak(pitch=1200):
    return shape(reed(0.18, np.array((0.8, 1.2, 1.25, 0.95)) * pitch, (1700, 3100)), (0.4, 1, 0.3))


def creak(seconds=0.5, pitches=(45, 110, 80), body=800):
    return shape(reed(seconds, pitches, (body, body * 2.1), (31, 1.2)), (0.2, 1, 0.8, 0.1))


def stretch(seconds=0.8):
    """Rubber, or a stem that shoots up."""
    return creak(seconds, (150, 260, 520), 1200)


def rattle(seconds, pitch=420, rate=15):
    return scatter(seconds, rate, lambda _: knock(pitch * dice.uniform(0.8, 1.3)))


def steps(seconds, gap=0.2):
    return mix(*((at, mix(thud(190 + 45 * (i % 2)), 0.4 * knock(640 + 130 * (i % 2))))
                 for i, at in enumerate(np.arange(0, seconds, gap))))


def rustle(seconds=0.5, centre=3200):
    leaves = noise(seconds, centre, 1.5)
    leaves *= dsp.curve(dice.uniform(0, 1, int(seconds * 45) + 2) ** 2, len(leaves))
    return shape(leaves, (0.2, 1, 0.7, 0))


def scribble(seconds, rate, centre):
    wax = noise(seconds, (centre, centre * 1.3, centre * 0.9), 1.2)
    return fade(tremble(tremble(wax, 90, 0.4), (rate, rate * 1.2), 0.95), 0.01, 0.04)


def dig():
    return mix(0.6 * thud(140), rustle(0.3, 1100), (0.06, 0.7 * crackle(0.3, 50, 1400)))


def crack():
    return mix(0.4 * knock(1300), crackle(0.1, 90, 2800))


def motor(seconds):
    return fade(tremble(reed(seconds, 96, (260, 640)) + 0.4 * noise(seconds, 500), 8, 1, 2), 0, 0)


def toot(seconds=0.4, pitch=392):
    return fade(sum(reed(seconds, (f * 0.96, f, f, f), (700, 1400)) for f in (pitch, pitch * 1.26)),
                0.025, 0.07)


# Eating


def crunch():
    return mix(crackle(0.18, 170, 2400), 0.5 * decay(noise(0.2, 1400, 1.5), 0.05), 0.25 * thud(170))


def munch(count=4):
    def chew():
        return mix(shape(noise(0.16, (1400, 600), 1.1), (0.3, 1, 0.2, 0)), 0.4 * bubble(330),
                   0.6 * crackle(0.1, 60, 1900))
    return mix(*((0.26 * i, chew() * 0.92**i) for i in range(count)))


def gulp():
    return mix(shape(tone(0.11, (380, 170), (1, 0.5, 0.2)), (0.3, 1, 0.4)), (0.12, bubble(240)))


def slurp(seconds=0.45):
    return shape(tremble(noise(seconds, (900, 1500, 3200), 0.5), (26, 44), 0.8), (0.3, 1, 1, 0.2))


def tummy(seconds=1.2):
    growl = tremble(reed(seconds, (70, 105, 62, 88, 55), (230, 470), (9, 1.5)), (7, 12), 0.6)
    return mix(shape(growl, (0, 1, 0.6, 1, 0)), 0.3 * bubbles(seconds, 8, 230))


# Creatures


def croak(pitch=210, seconds=0.32):
    """Rib-bit: a throat that beats about forty times a second."""
    def call(length, pitches):
        throat = reed(length, np.array(pitches) * pitch, (720, 1750))
        return shape(tremble(throat, 42, 0.9, 2), (0.5, 1, 0.9, 0.2))
    return mix(call(seconds * 0.5, (0.94, 1, 1)), (seconds * 0.6, call(seconds * 0.4, (1, 1, 1.2))))


def frogs(score, tempo):
    return mix(*((start, croak(dsp.hertz(keys[0]), min(length * 0.9, 0.45)))
                 for start, length, keys in midi.read(score, tempo)))


def quack(pitch=270):
    beak = reed(0.22, np.array((1, 1.12, 0.95, 0.75)) * pitch, (1150, 1900, 2900), (60, 0.7))
    return shape(beak, (0.6, 1, 0.8, 0.1))


def tweet(count=3, pitch=2700):
    calls = ((0.8, 1.25, 1.0), (1.3, 1.1, 0.8), (0.9, 1.0, 1.35))
    return mix(*((0.125 * i, shape(tone(0.085, np.array(calls[dice.randint(3)]) * pitch, (1, 0.08),
                                        (65, 0.6)), (0, 1, 0.8, 0))) for i in range(count)))


def chitter(seconds=0.6):
    return scatter(seconds, 15, lambda _: dsp.speed(squeak(dice.uniform(700, 950)), 2.4))


def buzz(seconds, pitch=210):
    wings = reed(seconds, dice.uniform(0.85, 1.25, int(seconds * 4) + 2) * pitch, (900, 2200))
    return shape(tremble(wings, 2.3, 0.5), (0.1, 1, 0.7, 1, 0.3))


# Magic


def sparkle(seconds=0.8):
    keys = (88, 91, 93, 96, 98, 100, 103)
    return dsp.reverb(scatter(seconds, 17, lambda _: ring(
        dsp.hertz(dice.choice(keys)) * np.array((1, 2.76)), 0.09), (1, 0.8, 0.3)), 0.6, 0.4)


def tada():
    return mix(midi.play("brass", "G4+B4 C5+E5+G4 - - -", 220), (0.14, 0.25 * midi.drum("crash")),
               0.5 * midi.play("glock", "G5 C6+E6 - -", 220))


def stars(seconds=1.5):
    """What circles a dizzy head."""
    circle = "G6 E6 C6 E6 " * max(round(seconds * 2), 1)
    return mix(shape(midi.play("celesta", circle, 240), (1, 0.8, 0.3)), (0.3, 0.3 * tweet(3)))


def drumroll(seconds=1.0):
    hits = np.arange(0, seconds, 0.05)
    return midi.render("drums", [(at, 0.04, midi.DRUMS["snare"], 45 + 50 * at / seconds)
                                 for at in hits], 0.4)


def applause(seconds=2.0):
    return fade(midi.render("applause", [(0, seconds, 60, 100)], 0.3), 0.05, seconds / 2)
