"""Bakes every spoken line in every language that has a text for it."""

from audio import dsp, speech, tables


def bake(job):
    code = [job.source(name).read_text(encoding="utf-8") for name in ("dsp.py", "speech.py")]
    for line in tables.lines(job):
        for language, text in line.texts.items():
            path = tables.clip_path(line, f"voice/{language}").replace("$", language)
            if text != "-" and job.changed(path, text, line.longest, code):
                dsp.save(job.out(path), speech.speak(text, language, line.longest))
