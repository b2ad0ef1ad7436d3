"""Clips that any scene may use."""

from lib.acting import Clip, save_clips
from lib.poses import *


def clips():
    yield (Clip("idle", 5.2, loop=True).sway(0, 5.2, 0.2, 0.7).look_at(1.6, 2.5, (0.6, 0.9, 1))
           .hold(3.1, 4.3, SMILE, PAWS_UP, head=(0, 0, 8)).wag(3.2, 4.4, 2))
    yield (Clip("wave", 2.2).pulse(0, 0.3, stretch=-0.06)
           .hold(0.1, 1.8, HAPPY).wave(0.15, 1.75).wag(0.3, 1.8))
    yield (Clip("talk", 3.2, SMILE, loop=True).talk(0, 3.2)
           .hold(0.2, 1.3, WELCOME * 0.8).hold(1.6, 2.6, HOLD_R, palm_R=-60, fist_R=0))
    yield (Clip("listen", 3, ATTENTIVE, CUP_EAR_R, loop=True)
           .pulse(0.8, 2.2, 2, head=(6, 0, 0), ear_R=14))
    yield Clip("giggle", 2).pulse(0, 0.25, stretch=0.07).giggle(0.1, 1.6)
    yield (Clip("jump", 1.6).jump(0.05)
           .hold(0, 0.3, GRIN, over=0.15).hold(0.3, 1.1, EXCITED, over=0.2))
    yield (Clip("dizzy", 3.7).dizzy(0, 2.7)
           .shake_head(2.8, 3.4, 4).hold(2.75, 3.2, lid=1, over=0.12))


def bake(job):
    save_clips(job.out("character/clips.glb"), clips())
