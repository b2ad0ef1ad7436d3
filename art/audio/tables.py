"""Reads the tables in tables/: a row per clip, its cells parted by " | "."""

import re
from typing import NamedTuple

EFFECT_TABLES = ("common", "hub", "dress", "plant", "feed", "lab")
LANGUAGES = ("en", "zh")


class Effect(NamedTuple):
    keys: list
    file: str
    about: str
    cues: str


class Line(NamedTuple):
    keys: list
    file: str
    longest: float
    texts: dict


def rows(job, table, width):
    """Each row's cells; an indented line continues the row above it."""
    text = job.source(f"tables/{table}.txt").read_text(encoding="utf-8")
    for row in re.sub(r"\n +", " ", text).splitlines():
        if row and not row.startswith("#"):
            cells = [cell.strip() for cell in row.split(" | ")]
            if len(cells) != width:
                raise ValueError(f"{table}.txt: expected {width} cells in: {row}")
            yield ([] if cells[0] == "-" else cells[0].split(", ")), *cells[1:]


def effects(job):
    """A file name of "=" is the first key in lower case."""
    return [Effect(keys, keys[0].lower() if file == "=" else file, about, cues)
            for table in EFFECT_TABLES for keys, file, about, cues in rows(job, table, 4)]


def lines(job):
    return [Line(keys, file, float(longest), dict(zip(LANGUAGES, texts)))
            for keys, file, longest, *texts in rows(job, "voices", 3 + len(LANGUAGES))]


def clip_path(row, folder):
    """A clip with keys goes into its bundle's folder; one without names its own."""
    return f"audio/{folder}/{row.file}.ogg" if row.keys else f"audio/{row.file}.ogg"
