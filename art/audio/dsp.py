"""Signal building blocks. A sound is a numpy array of samples at RATE, mono or (frames, 2)."""

import subprocess
import zlib

import numpy as np
from scipy import ndimage, signal

RATE = 32000
VOICE_LUFS = -16.0
MUSIC_LUFS = -24.0
CEILING = 0.79  # -2 dBFS leaves room for the encoder's overshoot.
TAIL = 0.06  # The game counts a sound as complete 50 ms before its end.

dice = np.random.RandomState(0)


def reseed(*recipe):
    """Ties the chance in a sound to its recipe, so that every bake gives the same samples."""
    dice.seed(zlib.crc32(repr(recipe).encode()))


def frames(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(note):
    return 440 * 2 ** ((np.asarray(note, float) - 69) / 12)


def curve(points, count):
    """`count` values along evenly spaced `points`; a single number is a constant."""
    points = np.atleast_1d(np.asarray(points, float))
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def glide(pitches, count):
    return np.exp(curve(np.log(pitches), count))


def fade(sound, rise=0.003, fall=0.01):
    """Equal-power ramps: the two ends of a noise bed overlap without a dip."""
    index = np.arange(len(sound))
    ramp = np.minimum(index / max(frames(rise), 1), index[::-1] / max(frames(fall), 1))
    return (sound.T * np.sin(np.minimum(ramp, 1) * np.pi / 2)).T


def shape(sound, points):
    return fade(sound * curve(points, len(sound)))


def decay(sound, time, rise=0.002):
    return fade(sound * np.exp(-np.arange(len(sound)) / (time * RATE)), rise)


def tremble(sound, rate, depth=1.0, sharpness=1.0):
    wave = 0.5 - 0.5 * np.cos(2 * np.pi * np.cumsum(glide(rate, len(sound))) / RATE)
    return sound * (1 - depth + depth * wave**sharpness)


def tone(seconds, pitches, harmonics=(1,), vibrato=(0, 0)):
    """A gliding tone; `vibrato` is (rate in Hz, depth in semitones)."""
    time = clock(seconds)
    wobble = curve(vibrato[1], len(time)) * np.sin(2 * np.pi * vibrato[0] * time)
    pitch = glide(pitches, len(time)) * 2 ** (wobble / 12)
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(level * np.sin(k * phase) * (k * pitch < 0.45 * RATE)
               for k, level in enumerate(harmonics, 1))


def reed(seconds, pitches, formants, vibrato=(0, 0)):
    """A buzzing source heard through resonances: throats, beaks, horns and rubber."""
    source = tone(seconds, pitches, 1 / np.sqrt(np.arange(1, 41)), vibrato)
    return unit(sum(signal.lfilter(*signal.iirpeak(formant, 5, RATE), source) / rank
                    for rank, formant in enumerate(formants, 1)))


def colour(count, response):
    """Noise whose spectrum is `response(frequencies, steps)`, a (frequencies, steps) array."""
    white = dice.standard_normal(max(count, 512))
    frequencies, times, spectrum = signal.stft(white, RATE, nperseg=512, noverlap=384)
    spectrum *= response(frequencies, len(times))
    return signal.istft(spectrum, RATE, nperseg=512, noverlap=384)[1][:count]


def noise(seconds, centres, octaves=1.0):
    """A band of noise that glides through `centres`."""
    def band(frequencies, steps):
        distance = np.log2((frequencies[:, None] + 1) / glide(centres, steps))
        return np.exp(-(distance / octaves) ** 2 * 2)
    return unit(colour(frames(seconds), band))


def ring(partials, time):
    """A struck object: the higher partials are weaker and die sooner."""
    return sum(decay(tone(time * 6, pitch), time / rank**0.6, 0.001) / rank
               for rank, pitch in enumerate(partials, 1))


def unit(sound):
    return sound / max(np.abs(sound).max(), 1e-9)


def mix(*layers):
    """Sums layers, each a sound or (start in seconds, sound)."""
    placed = [(frames(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer)
              for layer in layers]
    total = np.zeros((max(at + len(sound) for at, sound in placed), *placed[0][1].shape[1:]))
    for at, sound in placed:
        total[at:at + len(sound)] += sound
    return total


def scatter(seconds, rate, grain, levels=1):
    """Strews `grain(progress)` over the time, about `rate` a second."""
    count = max(int(seconds * rate), 2)
    places = (np.arange(count) + dice.uniform(0, 1, count)) / count
    return mix(*((place * seconds, grain(place) * level * dice.uniform(0.35, 1))
                 for place, level in zip(places, curve(levels, count))))


def speed(sound, factor):
    """Plays faster and higher, as a tape would."""
    return signal.resample_poly(sound, 200, int(round(200 * factor)))


def backwards(sound):
    return sound[::-1]


def filtered(sound, kind, corner):
    return signal.sosfilt(signal.butter(2, corner, kind, fs=RATE, output="sos"), sound, axis=0)


def reverb(sound, seconds, wet, side=0):
    """A soft room around a mono sound; each `side` has reflections of its own."""
    echoes = np.random.RandomState(side).standard_normal(frames(seconds))
    echoes = filtered(decay(echoes, seconds / 6.9, 0.015), "bandpass", (250, 4500))
    return mix(sound, (0.012, wet * signal.fftconvolve(sound, echoes / np.linalg.norm(echoes))))


def trim(sound, floor=-55, start=False):
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(floor))
    first = max(heard[0] - frames(0.01), 0) if start else 0
    return fade(sound[first:heard[-1] + frames(0.01)], 0.001)


def wrap(sound, seconds):
    """Folds whatever rings past `seconds` back onto the start: a loop without a seam."""
    count = frames(seconds)
    return mix(np.zeros((count, *sound.shape[1:])),
               *(sound[at:at + count] for at in range(0, len(sound), count)))


def powers(sound, window):
    """Mean power in every window that lies wholly within the sound (a sound shorter than one is
    a window of its own), at steps of 20 ms, weighted as the ear hears (the K curve of BS.1770)."""
    k, boost = np.tan(np.pi * 1682 / RATE), gain(4)
    shelf = ([boost + np.sqrt(2 * boost) * k + k * k, 2 * (k * k - boost),
              boost - np.sqrt(2 * boost) * k + k * k],
             [1 + np.sqrt(2) * k + k * k, 2 * (k * k - 1), 1 - np.sqrt(2) * k + k * k])
    weighted = signal.lfilter(*shelf, filtered(sound, "highpass", 55), axis=0)
    running = np.concatenate([[0], np.cumsum((weighted**2).reshape(len(sound), -1).sum(axis=1))])
    width = max(min(frames(window), len(sound)), 1)
    return np.maximum((running[width:] - running[:-width])[::frames(0.02)] / width, 1e-12)


def loudness(sound):
    """Integrated loudness in LUFS."""
    blocks = powers(sound, 0.4)
    blocks = blocks[blocks > 1e-7]
    return 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean()) - 0.691


def limit(sound):
    """Turns down only the moments that would pass the ceiling."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    width = frames(0.008) | 1
    room = ndimage.minimum_filter1d(CEILING / np.maximum(peaks, CEILING), width, mode="wrap")
    return (sound.T * ndimage.uniform_filter1d(room, width, mode="wrap")).T


def level(sound, lufs):
    for _ in range(3):  # The limiter takes a little back each time.
        sound = limit(sound * gain(lufs - loudness(sound)))
    return sound


def one_shot(sound):
    # The encoder smears the last samples a little, hence the spare 10 ms.
    return np.pad(trim(sound), (0, frames(TAIL + 0.01)))


def save(path, sound, quality=3):
    samples = np.round(limit(sound) * 32767).astype("<i2")
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--raw-chan={sound.ndim}",
                    f"--quality={quality}", "--serial=1", f"--output={path}", "-"],
                   input=samples.tobytes(), check=True)
