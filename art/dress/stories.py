"""Bakes every world's stories: Pello's clips into one file, and each toy into its own."""

from dress import angel, birthday, christmas, frog, rabbit, wardrobe
from lib.acting import Clip, save_clips

# These may play in any costume, so they too keep the angel's wings alive.
IN_ANY_COSTUME = ("说话循环", "换装", "end_feed", "end_plant", "end_lab")


def bake(job):
    clips = []
    for world in (wardrobe, christmas, rabbit, angel, birthday, frog):
        for made in (made for story in world.STORIES for made in story()):
            if isinstance(made, Clip):
                clips.append(made)
            else:
                made.save(job.out(f"dress/{made.path}.glb"))
    save_clips(job.out("dress/clips.glb"),
               [angel.winged(clip) if clip.name in IN_ANY_COSTUME else clip for clip in clips])
