"""Measures clips (length, loudness, peak, and the loudest of their last 60 ms, which a one-shot
keeps silent) and draws their waveforms and spectrograms on one contact sheet.

    cd art && /usr/bin/python3 -m audio.audition sheet.png ../content/audio/scene/*.ogg
"""

import subprocess
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw
from scipy import signal

from audio import dsp

COLUMNS, WIDTH, WAVE, SPECTRUM = 5, 390, 40, 110


def load(path):
    """A clip as (frames, channels)."""
    channels = int(subprocess.check_output(["soxi", "-c", path]))
    raw = subprocess.check_output(["sox", path, "-r", str(dsp.RATE), "-t", "f32", "-"])
    return np.frombuffer(raw, np.float32).reshape(-1, channels).astype(float)


def picture(sound):
    """The waveform above the spectrogram, which runs from 80 Hz to 12 kHz in even octaves."""
    peaks = np.array([np.abs(part).max() for part in np.array_split(sound, WIDTH)])
    wave = np.abs(np.linspace(-1, 1, WAVE))[:, None] <= peaks
    bins, _, spectrum = signal.stft(sound, dsp.RATE, nperseg=1024, noverlap=896)
    rows = np.searchsorted(bins, np.geomspace(12000, 80, SPECTRUM))
    shade = np.clip(1.3 + np.log10(np.abs(spectrum[rows]) + 1e-9) / 3, 0, 1)
    shade = np.array(Image.fromarray(shade).resize((WIDTH, SPECTRUM), Image.BOX))
    return Image.fromarray(np.uint8(255 * np.vstack([0.3 + 0.5 * wave, shade])))


def main(sheet_path, *clips):
    height = WAVE + SPECTRUM + 14
    sheet = Image.new("L", (COLUMNS * (WIDTH + 6), -(-len(clips) // COLUMNS) * height))
    for index, clip in enumerate(clips):
        sound = load(clip)
        end = 20 * np.log10(np.abs(sound[-dsp.frames(dsp.TAIL):]).max() + 1e-6)
        facts = (f"{index}: {len(sound) / dsp.RATE:.2f} s, {dsp.loudness(sound):.1f} LUFS, "
                 f"peak {np.abs(sound).max():.2f}, end {end:.0f} dB")
        print(facts, Path(clip).stem)
        x, y = index % COLUMNS * (WIDTH + 6), index // COLUMNS * height
        ImageDraw.Draw(sheet).text((x, y + 1), facts, 255)
        sheet.paste(picture(sound.mean(axis=1)), (x, y + 14))
    sheet.save(sheet_path)


if __name__ == "__main__":
    main(*sys.argv[1:])
