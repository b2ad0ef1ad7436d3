"""Pello's wordless voice. A spoken syllable is taken apart and sung again at any pitch and length,
so his giggles and songs have the throat of his lines. Pitches are in Hz; he speaks at about 240."""

import functools

import numpy as np
from scipy import ndimage, signal

from audio import dsp, midi, speech
from audio.dsp import dice, mix

HOP = 160
WINDOW = 768


@functools.cache
def analyse(name):
    """A syllable's frames: frequencies, spectral envelopes, and how voiced each frame is."""
    frequencies, _, spectrum = signal.stft(speech.syllable(name), dsp.RATE, nperseg=WINDOW,
                                           noverlap=WINDOW - HOP, nfft=2048)
    power = np.abs(spectrum) ** 2
    likeness = np.fft.irfft(power, axis=0)
    periodic = likeness[dsp.RATE // 320:dsp.RATE // 130].max(axis=0) / (likeness[0] + 1e-15)
    voiced = ndimage.uniform_filter1d(np.clip((periodic - 0.3) / 0.2, 0, 1), 3)
    return frequencies, np.sqrt(ndimage.gaussian_filter(power, (7, 1))), voiced


def timeline(envelopes, voiced, seconds):
    """Which frame sounds when: the consonants keep their speed and the vowel takes up the rest."""
    strength = np.linalg.norm(envelopes, axis=0) * voiced
    vowel = np.flatnonzero(strength > 0.55 * strength.max())
    last, step = len(voiced) - 1, HOP / dsp.RATE
    onset = min(vowel[0] * step, 0.3 * seconds, 0.08)
    release = min((last - vowel[-1]) * step, 0.25 * seconds, 0.09)
    return np.interp(dsp.clock(seconds), (0, onset, seconds - release, seconds),
                     (0, vowel[0], vowel[-1], last))


def vox(name, seconds, pitches, breath=0.12, vibrato=(6, 0.25), throat=speech.LIFT):
    """Voices a syllable along a pitch curve. A lower `throat` is a larger creature."""
    frequencies, envelopes, voiced = analyse(name)
    place = timeline(envelopes, voiced, seconds)
    count, time = len(place), dsp.clock(seconds)
    wobble = vibrato[1] * np.sin(2 * np.pi * vibrato[0] * time)
    wobble += dsp.curve(dice.normal(0, 0.08, int(seconds * 40) + 2), count)
    pitch = ndimage.uniform_filter1d(dsp.glide(pitches, count), 600) * 2 ** (wobble / 12)
    phase = 2 * np.pi * np.cumsum(pitch) / dsp.RATE
    voicing = np.interp(place, np.arange(len(voiced)), voiced) * (1 - breath)

    def strength(at, when):
        return ndimage.map_coordinates(envelopes, (at / throat / frequencies[1], when), order=1)

    def hiss(bins, steps):
        at, when = np.meshgrid(bins, dsp.curve(place, steps), indexing="ij")
        air = 1 - dsp.curve(voicing, steps)
        return strength(at, when) * air * np.clip(at / 2000, 0, 1.5) ** 1.5

    sung = sum(strength(k * pitch, place) * np.sin(k * phase + 0.35 * k * k) * (k * pitch < 9000)
               for k in range(1, int(9000 / pitch.min()) + 1))
    return dsp.fade(dsp.unit(sung * voicing + 3 * dsp.colour(count, hiss)), 0.008, 0.03)


def chatter(name, count, pitches, gap, **manner):
    """A run of short syllables, each with its own little arch of pitch."""
    beats = zip(dsp.glide(pitches, count), dsp.curve((0.8, 1, 0.85, 0.55), count))
    return mix(*((gap * (i + dice.uniform(0, 0.1)),
                  vox(name, gap * (1.5 if i == count - 1 else 0.85),
                      np.array((0.97, 1.08, 0.88)) * pitch * dice.uniform(0.97, 1.03), **manner)
                  * loud) for i, (pitch, loud) in enumerate(beats)))


def giggle(count=5, pitch=480):
    return chatter("hh iy", count, (pitch, pitch * 1.15, pitch * 0.82), 0.135, breath=0.3)


def laugh(count=5, pitch=420, throat=speech.LIFT):
    return chatter("hh aa", count, (pitch, pitch * 1.1, pitch * 0.72), 0.19, breath=0.3,
                   throat=throat)


def hoho(count=3):
    return chatter("hh ow", count, (270, 250, 200), 0.3)


def ooh(seconds=0.7):
    return vox("uw", seconds, (270, 400, 450, 330))


def wow(seconds=0.8):
    return vox("w aw", seconds, (280, 460, 420, 270))


def whoa(seconds=1.0):
    return vox("w ow", seconds, (330, 480, 360, 450, 290), vibrato=(7, 0.8))


def whee(seconds=0.9):
    return vox("w iy", seconds, (330, 520, 640, 600, 450))


def yay():
    return vox("y ey", 0.6, (350, 520, 540, 400))


def huh():
    return vox("hh ah", 0.32, (270, 270, 420))


def ow(seconds=0.4):
    return vox("aw", seconds, (470, 500, 370, 280))


def oof():
    return vox("uw f", 0.22, (340, 300, 220), breath=0.3)


def eek():
    return vox("iy", 0.25, (520, 740, 690), breath=0.25)


def hup():
    return vox("hh ah p", 0.17, (300, 410))


def aah(seconds=0.9):
    """A contented sigh."""
    return dsp.shape(vox("hh aa", seconds, (400, 340, 270, 230), breath=0.45), (1, 0.9, 0.3))


def aww():
    return vox("ao", 0.8, (350, 330, 260, 210), breath=0.25)


def hum(seconds, pitches):
    return dsp.unit(dsp.filtered(vox("m uw", seconds, pitches, breath=0.03), "lowpass", 900))


def mmm(seconds=0.8):
    return hum(seconds, (250, 340, 420, 370, 260))


def nom(count=3):
    return chatter("n aa m", count, (300, 330, 280), 0.27)


def yuck():
    return vox("b l eh", 0.7, (330, 300, 220, 180), vibrato=(24, 1.2))


def pant(count=4):
    return chatter("hh aa", count, 380, 0.22, breath=0.8)


def shiver(seconds=1.2):
    return dsp.tremble(vox("b er", seconds, (330, 310, 340, 280), vibrato=(13, 1.0)), 13, 0.75)


def woozy(seconds=1.6):
    return vox("w ow", seconds, (400, 370, 300, 230), vibrato=(3.2, 2.2))


def yawn(seconds=1.5):
    return dsp.shape(vox("hh aw", seconds, (280, 430, 400, 290, 200), breath=0.4), (0.5, 1, 0.4))


def sneeze():
    """The burst comes at 1.1 s."""
    return mix(0.5 * vox("aa", 0.3, (300, 370), breath=0.4),
               (0.5, 0.7 * vox("aa", 0.42, (350, 490), breath=0.4)),
               (1.1, 0.7 * dsp.decay(dsp.noise(0.3, (4200, 2800)), 0.07)),
               (1.13, vox("ch uw", 0.4, (560, 450, 290), breath=0.3)))


def sniff():
    return dsp.shape(dsp.noise(0.16, (2400, 4200), 0.6), (0.1, 0.7, 1, 0))


def blow(seconds=0.8):
    return dsp.shape(dsp.noise(seconds, (1500, 1100, 800), 1.2), (0, 1, 0.8, 0.5, 0))


def snore():
    """One breath in and one whistled out, in 2 s."""
    rasp = dsp.tremble(dsp.noise(0.8, (380, 620), 1.1), (24, 33), 0.9, 2)
    whistle = 0.25 * dsp.tone(0.9, (1250, 1100, 700)) + 0.15 * dsp.noise(0.9, 1600)
    return mix(dsp.shape(rasp, (0, 0.8, 1, 0)), (1.0, dsp.shape(whistle, (0, 1, 0.6, 0))))


def kiss():
    smack = dsp.decay(dsp.tone(0.07, (1500, 3200)) + dsp.noise(0.07, 3500), 0.018)
    return mix(0.6 * hum(0.3, (290, 380)), (0.29, 0.6 * smack),
               (0.33, vox("w aa", 0.3, (470, 430, 330), breath=0.3)))


def sing(score, tempo, syllables=("l aa",), transpose=0):
    """Sings a score, taking `syllables` in turn; with none he hums."""
    notes = []
    for index, (start, length, keys) in enumerate(midi.read(score, tempo)):
        pitches = dsp.hertz(keys[0] + transpose + np.array((-0.5,) + (0,) * 7))
        notes.append((start, vox(syllables[index % len(syllables)], length * 0.97, pitches, 0.06)
                      if syllables else hum(length * 0.97, pitches)))
    return mix(*notes)
