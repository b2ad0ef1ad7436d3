"""Writes the rows of the game's two key tables from the same tables that make the clips."""

from collections import Counter

from audio import tables, tunes

FOLDER = "../src/framework/audio/game"


def write(job, name, clips):
    rows = [(key, clip.file) for clip in clips for key in clip.keys]
    names = Counter(key for key, _ in rows), Counter(clip.file for clip in clips)
    if repeated := [text for counts in names for text, count in counts.items() if count > 1]:
        raise ValueError(f"{name}: more than one row has {', '.join(repeated)}")
    text = "// Baked by art/audio/keys.py: change the tables in art/audio/, not this file.\n"
    text += "".join(f'{{"{key}", "{file}"}},\n' for key, file in rows)
    path = job.out(f"{FOLDER}/{name}")
    if not path.exists() or path.read_text(encoding="utf-8") != text:  # Spares a C++ rebuild.
        path.write_text(text, encoding="utf-8")


def bake(job):
    write(job, "sound_keys.inc", tables.effects(job) + tunes.TUNES)
    write(job, "voice_keys.inc", tables.lines(job))
