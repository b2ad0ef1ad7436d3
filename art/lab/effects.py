"""The tornado, and the pictures of the lab's own particles."""

import numpy as np

from lab.layout import BEAKER, PINK, WHITE
from lib.model import INK, Model
from lib.pictures import icon, svg
from lib.shapes import ball, capsule, fuse, pair, tube

BOLT = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 200">
  <path d="M48 8H86L62 66H88L52 124H72L24 192L38 138H16L40 82H14Z" fill="#ffe52e" stroke="#fff"
        stroke-width="7" stroke-linejoin="round"/></svg>"""
BANG = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
  <defs><path id="a" stroke-linejoin="round" stroke-width="4" d="M0-46L9-24L29-38L23-13L46-12L27 4L42
    24L17 19L15 45L0 25L-18 43L-17 18L-43 22L-27 2L-46-15L-22-14L-27-39L-9-24Z"/></defs>
  <use href="#a" fill="#ff5a3c" stroke="#ff5a3c"/>
  <use href="#a" fill="#ffb52e" stroke="#ffb52e" transform="scale(.72)"/>
  <use href="#a" fill="#fff9c4" stroke="#fff9c4" transform="scale(.42)"/></svg>"""


def tornado():
    """Leaves the beaker, wraps itself round Pello and is gone after three seconds."""
    m = Model("tornado", triangles=5000, shade=0)
    coils = m.node("coils")
    rise = np.linspace(0, 1, 19)
    radius = 0.13 + 0.34 * rise**0.8
    for phase, colour in ((0, WHITE), (2.1, "A8E4FF"), (4.2, "D9D2FF")):
        angle = phase + rise * 2 * np.pi * 2.6
        path = np.stack([radius * np.cos(angle), rise * 1.25, radius * np.sin(angle)], 1)
        m.add(tube(path, 0.006 + 0.026 * np.sin(np.pi * rise) ** 0.5), colour, coils, alpha=0.8,
              gloss=0)
    clip = m.clip("blow", 3)
    clip["tornado"].set(0, pos=BEAKER + (0, 0.15, 0), size=0.1).to(0.01, size=0.35, over=0.2)
    clip["tornado"].to(0.25, pos=(0, 0, 0), size=1, over=0.45, ease="smooth")
    clip["tornado"].swing(0.6, 3, 1.1, pos=(0.06, 0, 0), turn=(0, 0, 6))
    clip["tornado"].to(2.7, pos=(0, 1.3, 0), size=0.1, over=0.3, ease="in")
    clip["coils"].spin(0, 3, (0, 2700, 0))
    return m


def thunder_cloud():
    m = Model("cloud", triangles=5000)
    puffs = [((0, 0.1, 0), 0.3), ((0.3, 0.02, 0), 0.22), ((-0.3, 0.04, 0), 0.24),
             ((0.5, -0.08, 0), 0.15), ((-0.52, -0.08, 0), 0.14), ((0, -0.08, 0), (0.5, 0.17, 0.27))]
    cloud = fuse([ball(*puff) for puff in puffs], melt=0.04)
    m.add(cloud, "76809F", gloss=0.1)
    m.eyes(cloud, (0.12, 0.06), 0.04, white=True)
    m.add(pair(capsule(cloud.front(0.05, 0.125) + (0, 0, 0.03), cloud.front(0.19, 0.18) +
                       (0, 0, 0.03), 0.018)), INK)
    m.smile(cloud, (0, -0.1), 0.16, curve=-0.3)
    return m


def smoke_rabbit():
    m = Model("rabbit", triangles=5000)
    head = ball((0, 0.5, 0.1), (0.25, 0.21, 0.2))
    ears = pair(capsule((0.09, 0.66, 0.08), (0.17, 0.98, 0.08), 0.055, 0.075))
    body = [ball((0, 0.18, 0), 0.24), ball((-0.28, 0.12, -0.05), 0.1),
            pair(ball((0.15, -0.02, 0.14), 0.1)), pair(ball((0.09, 0.24, 0.22), 0.06))]
    m.add(fuse(head, ears, body, melt=0.03), WHITE,
          gloss=0).blush(pair(capsule((0.12, 0.78, 0.15), (0.17, 0.97, 0.16), 0.03)), PINK, 0.02)
    m.eyes(head, (0.1, 0.53), 0.028)
    m.add(ball(head.front(0, 0.47), (0.03, 0.02, 0.02)), PINK)
    m.smile(head, (0, 0.42), 0.09)
    return m


def bake(job):
    tornado().save(job.out("lab/models/tornado.glb"))
    icon(thunder_cloud(), job.out("lab/effects/cloud.png"), 384, yaw=0, pitch=0, outline=None)
    icon(smoke_rabbit(), job.out("lab/effects/rabbit.png"), 256, yaw=0, pitch=4)
    svg(BOLT, job.out("lab/effects/bolt.png"), 160)
    svg(BANG, job.out("lab/effects/bang.png"), 384)
