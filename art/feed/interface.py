"""The crayons, their box and highlight, and the mark that a crayon leaves."""

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

from lib.pictures import svg
from lib.shapes import star_outline

# The same colours, in the same order, as `paintingColors` in content/feed/feed.scene.json.
CRAYONS = {
    "red": "F5342E",
    "pink": "FF7FB8",
    "yellow": "FFD91F",
    "blue": "2FA4FF",
    "green": "4CCB3A",
    "orange": "FF8E1C",
    "purple": "9A4FE0",
    "brown": "8F5426"}


def drawing(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">{body}</svg>'


def star(x, y, radius, colour):
    points = " ".join(f"{x + dx:.1f},{y - dy:.1f}" for dx, dy in star_outline(radius))
    return f"""<polygon points="{points}" fill="{colour}" stroke="{colour}"
      stroke-width="{radius / 3}" stroke-linejoin="round"/>"""


def crayon(colour):
    wax = ("M40 12Q47 0 54 12L72 62Q73 68 77 69Q83 70 83 78V244Q83 256 71 256"
           "H23Q11 256 11 244V78Q11 70 17 69Q21 68 22 62Z")
    return drawing(
        94, 260, f"""
      <linearGradient id="round"><stop stop-color="#fff" stop-opacity=".1"/>
        <stop offset=".25" stop-color="#fff" stop-opacity=".4"/>
        <stop offset=".5" stop-color="#fff" stop-opacity="0"/>
        <stop offset=".6" stop-color="#402050" stop-opacity="0"/>
        <stop offset="1" stop-color="#402050" stop-opacity=".3"/></linearGradient>
      <path d="{wax}" fill="#{colour}" stroke="#fff" stroke-width="8" paint-order="stroke"/>
      <path d="M21 68H73" stroke="#402050" stroke-opacity=".2" stroke-width="3"/>
      <rect x="11" y="88" width="72" height="146" fill="#fff" opacity=".28"/>
      <path d="M11 102q9-9 18 0t18 0t18 0t18 0M11 220q9-9 18 0t18 0t18 0t18 0"
            fill="none" stroke="#fff" stroke-width="6"/>
      <path d="{wax}" fill="url(#round)"/>{star(47, 142, 17, "#fff")}""")


def crayon_box():
    dots = "".join(f'<circle cx="{x}" cy="38" r="7" fill="#fff" opacity=".85"/>'
                   for x in range(24, 768, 48))
    return drawing(
        768, 64, f"""<rect y="2" width="768" height="10" fill="#402050" opacity=".15"/>
      <rect y="8" width="768" height="56" fill="#2FC2B0"/>
      <rect y="8" width="768" height="10" fill="#7FE6D8"/>{dots}"""
    )


def halo():
    angles = np.arange(6) * np.pi / 3
    return drawing(
        128, 128, "".join(
            star(64 + np.sin(a) * 48, 64 + np.cos(a) * 48, size + 2.5, "#fff") +
            star(64 + np.sin(a) * 48, 64 + np.cos(a) * 48, size, "#FFC928")
            for a, size in zip(angles, (10, 6) * 3)))


def brush(size=30):
    """Solid in the middle and grainy at the rim, as wax is on paper."""
    reach = np.hypot(*(np.indices((size, size)) - (size - 1) / 2)) / (size / 2)
    grain = gaussian_filter(np.random.default_rng(3).normal(size=(size, size)), 0.7) * 0.13
    alpha = np.clip((0.93 - reach + grain) * 9, 0, 1) * (reach < 1)
    image = Image.new("RGBA", (size, size), "white")
    image.putalpha(Image.fromarray((alpha * 255).astype(np.uint8)))
    return image


def bake(job):
    for name, colour in CRAYONS.items():
        svg(crayon(colour), job.out(f"feed/ui/crayon_{name}.png"), 141)
    svg(crayon_box(), job.out("feed/ui/crayon_box.png"), 1024)
    svg(halo(), job.out("feed/ui/halo.png"), 192)
    brush().save(job.out("feed/ui/brush.png"))
