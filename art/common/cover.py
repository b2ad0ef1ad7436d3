"""The cover's mask: the outline of Pello's head, as a distance so that it is crisp at any size."""

import numpy as np
from PIL import Image
from scipy.ndimage import distance_transform_edt

from lib.pictures import svg

DRAWN, SAVED = 1024, 256
REACH = 0.1  # How far from the outline, in picture widths, the grey turns black or white.
HEAD = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
  <ellipse cy="0" rx="29" ry="24"/><ellipse cy="8" rx="32" ry="18"/>
  <circle cx="-25" cy="-18" r="8"/><circle cx="25" cy="-18" r="8"/>
  <path d="M0-22V-31M-2-22L-6.5-28.5M2-22L6.5-28.5M30 7L38 4M30 11L38 13M-30 7L-38 4M-30 11L-38 13"
    stroke="#000" stroke-width="3.6" stroke-linecap="round"/></svg>"""


def bake(job):
    inside = np.asarray(svg(HEAD, width=DRAWN).getchannel("A")) > 127
    distance = (distance_transform_edt(~inside) - distance_transform_edt(inside)) / DRAWN
    grey = np.clip(0.5 + distance / REACH / 2, 0, 1) * 255
    mask = Image.fromarray(grey.astype(np.uint8)).resize((SAVED, SAVED), Image.BOX)
    mask.save(job.out("common/cover/mask.png"), optimize=True)
