"""Pello's speaking voice: a grown-up synthetic voice, spoken slowly and played faster, which
raises pitch and formants together into a child's."""

import functools
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

from audio import dsp

LIFT = 2 ** (4 / 12)
PACE = 0.85  # Of a grown-up's: the listeners are two to six.
SENTENCE_GAP = 0.25
ENGLISH_VOICE = Path("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/"
                     "cmu_us_slt_arctic_hts.htsvoice")
LIVELINESS = 1.8  # How much wider than its own the English voice's rises and falls are.

# Words that Festival's dictionary lacks or says badly, as stressed syllables of phones.
ENGLISH_WORDS = {
    "pello": "((p eh) 1) ((l ow) 0)",
    "ooh": "((uw) 1)",
    "tummy": "((t ah) 1) ((m iy) 0)",
}
# Words that a reading character by character gets wrong.
MANDARIN_WORDS = {
    "哇": "wa1", "哦": "o5", "耶": "ye1", "饼干": "bing3 gan1", "萝卜": "luo2 bo5",
    "衣服": "yi1 fu5", "喜欢": "xi3 huan5", "漂亮": "piao4 liang5", "朋友": "peng2 you5",
    "喇叭": "la3 ba5", "谢谢": "xie4 xie5", "爸爸": "ba4 ba5", "妈妈": "ma1 ma5",
    "茄子": "qie2 zi5", "打扮": "da3 ban5",
}


@functools.cache
def lively_voice():
    """The English voice with its pitch model stretched, as a child's speech is."""
    model = bytearray(ENGLISH_VOICE.read_bytes())
    data = model.index(b"[DATA]\n") + len(b"[DATA]\n")

    def table(name, counts, width):
        first, last = map(int, re.search(name + rb"\[LF0\]:(\d+)-(\d+)", model[:data]).groups())
        cells = np.frombuffer(model, "<f4", (last + 1 - first) // 4, data + first)
        return cells[counts:].reshape(-1, width)

    # A state holds the means of log pitch and its two derivatives, their variances, and voicing.
    states = table(b"STREAM_PDF", 5, 7)
    centre = np.median(states[states[:, 6] > 0.5, 0])
    states[:, :3] = (states[:, :3] - (centre, 0, 0)) * LIVELINESS + (centre, 0, 0)
    states[:, 3:6] *= LIVELINESS**2
    table(b"GV_PDF", 1, 2)[:] *= (LIVELINESS**2, LIVELINESS**4)  # A whole sentence's variance.
    return model


def record(command, script="", voice=b""):
    """Runs a synthesiser in a scratch folder, where it writes speech.wav."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "voice").write_bytes(voice)
        subprocess.run(command, input=script, text=True, cwd=folder, check=True)
        rate, samples = wavfile.read(f"{folder}/speech.wav")
    return dsp.trim(signal.resample_poly(samples / 32768, dsp.RATE, rate), -42, start=True)


def festival(text, pace, words):
    entries = "".join(f"(lex.add.entry '(\"{word}\" nil ({syllables})))"
                      for word, syllables in words.items())
    return record(["festival", "--heap", "600000", "--pipe"],
                  f"(voice_cmu_us_slt_arctic_hts){entries}"
                  f"(set! hts_engine_params '((\"-m\" \"voice\") (\"-r\" {pace:.3f})))"
                  f"(utt.save.wave (SynthText \"{text}\") \"speech.wav\")", lively_voice())


def pinyin(text):
    """Numbered pinyin. A character with several readings may name its own: 种(zhong4)."""
    text = re.sub(r".\((\w+)\)", r" \1 ", text).translate(str.maketrans("，！？。、", ",!?.,"))
    text = re.sub(r"(\w)一\1", r"\1 yi5 \1", text)  # "Tap-a-tap": 点一点, 等一等.
    for word, reading in MANDARIN_WORDS.items():
        text = text.replace(word, f" {reading} ")
    latin = subprocess.run(["uconv", "-f", "utf-8", "-t", "utf-8", "-x",
                            "Han-Latin; Latin-NumericPinyin"], input=text, encoding="utf-8",
                           capture_output=True, check=True).stdout.replace("ü", "v")
    latin = re.sub(r"([a-z]+)(\d?)", lambda m: f"{m[1]}{m[2] or 5} ", latin)
    # "One" rises before a falling tone and falls before the others; "not" rises before one.
    latin = re.sub(r"yi1(?= +[a-z]+([1-4]))", lambda m: "yi2" if m[1] == "4" else "yi4", latin)
    return re.sub(r"bu4(?= +[a-z]+4)", "bu2", latin)


def english(text, pace):
    return festival(text, pace, ENGLISH_WORDS)


def mandarin(text, pace):
    return record(["espeak-ng", "-v", "cmn-latn-pinyin+f3", "-p", "46", "-a", "70",
                   "-s", str(round(202 * pace)), "-w", "speech.wav", pinyin(text)])


def bend(sound, tune):
    """Lays a curve of semitones over a sentence. Keep it gentle: the formants move along."""
    semitones = dsp.curve(tune, len(sound))
    fine = signal.resample_poly(sound, 4, 1)
    places = np.interp(np.arange(2 * len(sound)), np.cumsum(2 ** (-semitones / 12)),
                       4 * np.arange(len(sound)), right=len(fine))
    return np.interp(places[places < len(fine)], np.arange(len(fine)), fine)


def sentence(text, language, pace):
    if len(text) <= 3 or (language == "en" and len(text.split()) <= 2):
        pace *= 0.8  # A word on its own is drawn out.
    if language == "zh":  # Its pitch carries meaning, so it is never bent.
        return dsp.speed(mandarin(text, pace / LIFT), LIFT)
    tune = 0
    if text.endswith("!"):
        tune = (0.3, 0.8, 0.4, 0.4, 0)
    elif text.endswith("?") and not text.startswith(("Wh", "How")):
        tune = (0, 0, 0, 0, 0.5, 2.5)
    return bend(dsp.speed(english(text, pace / LIFT), LIFT), tune)


def speak(text, language, longest):
    """A finished line; it is hurried a little when it would outlast `longest` seconds."""
    for hurry in (1, 1.06, 1.12, 1.2, 1.3):
        parts = [sentence(part.strip(), language, PACE * hurry)
                 for part in re.findall(r"[^.!?。！？]+[.!?。！？]*", text)]
        line = np.concatenate([np.pad(dsp.level(part, -24), (0, dsp.frames(SENTENCE_GAP / hurry)))
                               for part in parts])
        line = dsp.trim(dsp.filtered(dsp.filtered(line, "highpass", 130), "lowpass", 9500))
        line = dsp.one_shot(dsp.level(line, dsp.VOICE_LUFS))  # Levelled without the last gap.
        if len(line) <= dsp.frames(longest):
            return line
    raise ValueError(f"'{text}' takes {len(line) / dsp.RATE:.1f} s and has only {longest} s")


@functools.cache
def syllable(name):
    """One raw syllable, given as Festival phones ("hh iy") or as one Chinese character."""
    if name.isascii():
        return festival("syllable", 0.7, {"syllable": f"(({name}) 1)"})
    return mandarin(pinyin(name).strip()[:-1] + "1", 0.8)
