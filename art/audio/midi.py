"""Scores, and General MIDI instruments to play them on.

A score has one word per eighth note: a pitch ("C5", "F#4", "Bb3"), several joined by "+", "-" to
hold the note before, or "." for a rest.
"""

import ctypes
import functools
import re

import numpy as np

from audio import dsp

SOUND_FONT = b"/usr/share/sounds/sf2/FluidR3_GM.sf2"
BLOCK = 64  # FluidSynth starts and stops notes only between blocks.

INSTRUMENTS = {  # (bank, program)
    "piano": (0, 0), "epiano": (0, 4), "harpsichord": (0, 6), "celesta": (0, 8), "glock": (0, 9),
    "musicbox": (0, 10), "vibes": (0, 11), "marimba": (0, 12), "xylophone": (0, 13),
    "bells": (0, 14), "accordion": (0, 21), "harmonica": (0, 22), "guitar": (0, 24),
    "ukulele": (8, 24), "bass": (0, 32), "pizzicato": (0, 45), "harp": (0, 46),
    "timpani": (0, 47), "strings": (0, 48), "choir": (0, 52), "trumpet": (0, 56),
    "trombone": (0, 57), "tuba": (0, 58), "muted": (0, 59), "horn": (0, 60), "brass": (0, 61),
    "oboe": (0, 68), "bassoon": (0, 70), "clarinet": (0, 71), "piccolo": (0, 72),
    "flute": (0, 73), "recorder": (0, 74), "whistle": (0, 78), "ocarina": (0, 79),
    "banjo": (0, 105), "kalimba": (0, 108), "steeldrum": (0, 114), "woodblock": (0, 115),
    "applause": (0, 126), "drums": (128, 0),
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "crash": 49, "tambourine": 54,
    "cowbell": 56, "bongo": 60, "conga": 63, "whistle": 71, "guiro": 74, "claves": 75,
    "block": 76, "triangle": 81, "shaker": 82, "sleigh": 83, "chimes": 84,
}


def key(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    sharpened = {"#": 1, "b": -1, "": 0}[accidental]
    return "C D EF G A B".index(letter) + sharpened + 12 * (int(octave) + 1)


def read(score, tempo, keys_of=lambda word, step: [key(name) for name in word.split("+")]):
    """A score's notes as [start, length, keys], in seconds."""
    eighth, notes = 30 / tempo, []
    for step, word in enumerate(score.replace("|", " ").split()):
        if word == "-":
            notes[-1][1] += eighth
        elif word != ".":
            notes.append([step * eighth, eighth, keys_of(word, step)])
    return notes


@functools.cache
def library():
    fluid = ctypes.CDLL("libfluidsynth.so.3")
    fluid.new_fluid_settings.restype = fluid.new_fluid_synth.restype = ctypes.c_void_p
    settings = ctypes.c_void_p(fluid.new_fluid_settings())
    fluid.fluid_settings_setnum(settings, b"synth.sample-rate", ctypes.c_double(dsp.RATE))
    for name, value in ((b"reverb.active", 0), (b"chorus.active", 0), (b"lock-memory", 0),
                        (b"dynamic-sample-loading", 1)):
        fluid.fluid_settings_setint(settings, b"synth." + name, value)
    return fluid, settings


def render(instrument, notes, release=2.0):
    """Plays (start, length, key, velocity) notes, dry and in mono, on a synthesiser of their own,
    so that no sound depends on which were baked before it."""
    fluid, settings = library()
    synth = ctypes.c_void_p(fluid.new_fluid_synth(settings))
    font = fluid.fluid_synth_sfload(synth, SOUND_FONT, 0)
    if font < 0 or fluid.fluid_synth_program_select(synth, 0, font, *INSTRUMENTS[instrument]):
        raise RuntimeError(f"cannot load '{instrument}' from {SOUND_FONT.decode()}")
    events = sorted((dsp.frames(time) // BLOCK * BLOCK, int(force), int(pitch))
                    for start, length, pitch, velocity in notes
                    for time, force in ((start, velocity), (start + length, 0)))
    events.append((events[-1][0] + dsp.frames(release), 0, 0))
    sides, done = np.zeros((events[-1][0], 2), np.float32), 0
    for at, velocity, pitch in events:
        out = ctypes.c_void_p(sides.ctypes.data)
        fluid.fluid_synth_write_float(synth, at - done, out, done * 2, 2, out, done * 2 + 1, 2)
        fluid.fluid_synth_noteon(synth, 0, pitch, velocity)  # Velocity 0 ends the note.
        done = at
    fluid.delete_fluid_synth(synth)
    return dsp.fade(sides.mean(axis=1, dtype=float), 0, release / 2)


def play(instrument, score, tempo=120, release=1.0):
    notes = [(start, length * 0.92, pitch, 96)
             for start, length, keys in read(score, tempo) for pitch in keys]
    return dsp.unit(dsp.trim(render(instrument, notes, release), -50))


def drum(name, release=1.0):
    return dsp.unit(dsp.trim(render("drums", [(0, 0.3, DRUMS[name], 100)], release), -50))


def run(instrument, first, last, seconds):
    """A glissando over the pentatonic scale of C, which agrees with all of the game's tunes."""
    step = 1 if key(last) > key(first) else -1
    keys = [k for k in range(key(first), key(last) + step, step) if k % 12 in (0, 2, 4, 7, 9)]
    notes = [(seconds * i / len(keys), 0.3, pitch, 90) for i, pitch in enumerate(keys)]
    return dsp.unit(render(instrument, notes, 0.6))
