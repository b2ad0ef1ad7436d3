"""Writes the subtitle of every clip that has a key: a line's words, or what an effect is."""

from audio import tables, tunes


def bake(job):
    rows = [(line.file, line.texts["en"]) for line in tables.lines(job) if line.keys]
    rows += [(clip.file, f"({clip.about})") for clip in tables.effects(job) + tunes.TUNES if clip.keys]
    text = "".join(f"{file}\t{subtitle}\n" for file, subtitle in rows)
    job.out("audio/resources/audiomaster-subtitles.txt").write_text(text, encoding="utf-8")
