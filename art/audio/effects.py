"""Bakes the effects: each row's cue sheet is played from the palette in foley, vocal and midi.

Cues are parted by ";". A cue is "TIMES call(...) DECIBELS": TIMES is "0.4", "0.4,1.1" or "0..3/0.5"
(from, to, every), and the level may be left out. "loop SECONDS" makes the clip a seamless loop.
"""

import re

import numpy as np

from audio import dsp, fingerprint, tables

CUE = re.compile(r"(\S+) (.+\))(?: ([-+]\d+))?")
CUE_LUFS = -13  # At a cue's loudest moment, which keeps effects a little under the voice.


def times(text):
    for part in text.split(","):
        if ".." in part:
            first, last, every = map(float, re.split(r"\.\.|/", part))
            yield from np.arange(first, last + 1e-6, every)
        else:
            yield float(part)


def sound_of(call, decibels):
    sound = dsp.unit(dsp.filtered(eval(call, dict(fingerprint.PALETTE)), "highpass", 45))
    loudest = 10 * np.log10(dsp.powers(sound, 0.2).max())
    return sound * min(dsp.gain(CUE_LUFS - loudest), dsp.CEILING) * dsp.gain(decibels)


def perform(cues):
    layers, loop = [], None
    for cue in map(str.strip, cues.split(";")):
        if cue.startswith("loop "):
            loop = float(cue.split()[1])
        elif match := CUE.fullmatch(cue):
            for start in times(match[1]):
                dsp.reseed(match[2], start)
                layers.append((start, sound_of(match[2], int(match[3] or 0))))
        else:
            raise ValueError(f"cannot read the cue '{cue}'")
    sound = dsp.reverb(dsp.mix(*layers), 0.35, 0.14)
    return dsp.wrap(sound, loop) if loop else dsp.one_shot(sound)


def bake(job):
    mixer = job.source("effects.py").read_text(encoding="utf-8")
    for effect in tables.effects(job):
        path = tables.clip_path(effect, "sound")
        if job.changed(path, effect.cues, fingerprint.of(effect.cues), mixer):
            dsp.save(job.out(path), perform(effect.cues))
