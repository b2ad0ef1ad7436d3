"""Arranges the tunes for a small band and bakes them as seamless stereo loops of two verses."""

import re

import numpy as np

from audio import dsp, fingerprint, midi, tables, tunes, vocal

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}


def chord_at(tune, step):
    """The root and the intervals of the chord at an eighth; "F,G" shares a bar between two."""
    bars = tune.chords.split()
    names = bars[step // tune.eighths].split(",")
    name = names[step % tune.eighths * len(names) // tune.eighths]
    root, kind = re.fullmatch(r"([A-G][#b]?)(m|7|)", name).groups()
    return midi.key(root + "0") % 12, CHORD_SHAPES[kind]


def voiced(tune, step, lowest):
    """The chord's notes in the octave above `lowest`, so that the hand hardly moves."""
    root, intervals = chord_at(tune, step)
    return sorted(lowest + (root + interval - lowest) % 12 for interval in intervals)


def accompany(tune, pattern, lowest):
    """Repeats a bar: "x" is the chord, 1 to 4 its notes upwards, "r" its root, "f" its fifth."""
    def keys_of(word, step):
        chord = voiced(tune, step, lowest)
        if word in "rf":
            return [lowest + (chord_at(tune, step)[0] + 7 * (word == "f") - lowest) % 12]
        return chord if word == "x" else [(chord + [chord[0] + 12])[int(word) - 1]]
    return midi.read(f"{pattern} " * len(tune.chords.split()), tune.tempo, keys_of)


def second_voice(tune, melody):
    """A chord note a third to a sixth below each long note of the melody."""
    eighth = 30 / tune.tempo
    return [(start, length, voiced(tune, round(start / eighth), keys[0] - 14)[-1:])
            for start, length, keys in melody if length > 1.5 * eighth]


def perform(tune, instrument, notes):
    """Plays with swing, a stress on the beat and a player's small unevenness."""
    eighth, played = 30 / tune.tempo, []

    def swung(time):
        return time + tune.swing * eighth * (round(time / eighth) % 2)

    transpose = 0 if instrument == "drums" else tune.transpose
    for start, length, keys in notes:
        step = round(start / eighth)
        force = 92 if step % tune.eighths == 0 else 84 if step % 2 == 0 else 74
        held = (swung(start + length) - swung(start)) * 0.88
        played += [(swung(start) + 0.009 * strum + dsp.dice.uniform(0, 0.005), held,
                    key + transpose, force + dsp.dice.randint(-4, 5))
                   for strum, key in enumerate(keys)]
    return midi.render(instrument, played)


def parts(tune):
    """The band as (verses that it plays in, sound, decibels, pan from -1 to 1)."""
    melody = midi.read(tune.melody, tune.tempo)
    if tune.lyrics:
        syllables = re.findall(r"\w", tune.lyrics)
        if len(syllables) != len(melody):
            raise ValueError(f"{tune.file}: {len(syllables)} syllables for {len(melody)} notes")
        yield (0,), vocal.sing(tune.melody, tune.tempo, syllables, tune.transpose), 3, 0
    for verse, (instrument, octaves) in enumerate(tune.leads):
        notes = [(start, length, [keys[0] + 12 * octaves]) for start, length, keys in melody]
        yield (verse,), perform(tune, instrument, notes), -7 if tune.lyrics and not verse else 0, 0
    yield (1,), perform(tune, tune.harmony, second_voice(tune, melody)), -8, 0.45
    yield (0, 1), perform(tune, tune.bass[0], accompany(tune, tune.bass[1], 38)), -5, 0
    for (instrument, pattern), pan in zip(tune.backing, (-0.45, 0.35)):
        yield (0, 1), perform(tune, instrument, accompany(tune, pattern, 55)), -7, pan
    for (name, pattern), pan in zip(tune.drums, (0.55, -0.55, 0)):
        hits = midi.read(f"{pattern} " * len(tune.chords.split()), tune.tempo,
                         lambda word, step: [midi.DRUMS[name]])
        yield (0, 1), perform(tune, "drums", hits), -17, pan


def arrange(tune):
    bars = [len(bar.split()) for bar in tune.melody.split("|")]
    if bars != [tune.eighths] * len(tune.chords.split()):
        raise ValueError(f"{tune.file}: the melody's bars {bars} do not fit the chords")
    dsp.reseed(tune.melody)
    verse, layers = sum(bars) * 30 / tune.tempo, []
    for verses, sound, decibels, pan in parts(tune):
        sound = sound * dsp.gain(dsp.MUSIC_LUFS + decibels - dsp.loudness(sound))
        sides = np.stack([dsp.reverb(sound, 1.3, 0.3, side) * np.sqrt(1 + sign * pan)
                          for side, sign in enumerate((-1, 1))], axis=1)
        layers += [(verse * index, sides) for index in verses]
    return dsp.level(dsp.wrap(dsp.mix(*layers), 2 * verse), dsp.MUSIC_LUFS)


def bake(job):
    code = fingerprint.of("sing() render()"), job.source("music.py").read_text(encoding="utf-8")
    for tune in tunes.TUNES:
        path = tables.clip_path(tune, "sound")
        if job.changed(path, tune, code):
            dsp.save(job.out(path), arrange(tune), quality=2)
