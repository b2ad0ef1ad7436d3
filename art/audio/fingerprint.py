"""Tells which code a clip is made with, so that a change rebakes only the clips that it touches."""

import functools
import inspect
import re

from audio import dsp, foley, midi, speech, vocal

source = functools.cache(inspect.getsource)

PALETTE = {name: function for module in (dsp, midi, foley, vocal)
           for name, function in vars(module).items() if inspect.isfunction(function)}


def of(recipe):
    """The source of every palette function that `recipe` names, directly or not."""
    found, pending = {}, [recipe]
    while pending:
        for name in re.findall(r"\w+(?=\()", pending.pop()):
            if name in PALETTE and name not in found:
                found[name] = source(PALETTE[name])
                pending.append(found[name])
    modules = [dsp] + [midi] * ("render" in found) + [speech] * ("vox" in found)
    return sorted(found.items()), [source(module) for module in modules]
