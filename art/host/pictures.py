"""The desktop host's pictures: the program's icon, the splash and the dialogs' panel."""
from lib.pictures import Camera, icon, svg

XMLNS = 'xmlns="http://www.w3.org/2000/svg"'

PANEL = f"""<svg {XMLNS} viewBox="0 0 96 96"><rect width="96" height="96" rx="40" fill="#fff"/></svg>"""

BADGE = f"""<svg {XMLNS} viewBox="0 0 100 100">
  <linearGradient id="g" x2="0" y2="1"><stop stop-color="#8FDCFF"/><stop offset="1" stop-color="#2FA8F0"/></linearGradient>
  <rect x="3" y="3" width="94" height="94" rx="24" fill="url(#g)"/></svg>"""

BUBBLES = [(14, 30, 5), (24, 18, 2.5), (83, 38, 6.5), (74, 22, 3), (90, 58, 2.5), (10, 74, 3.5),
           (20, 128, 6), (31, 146, 3), (80, 122, 3.5), (70, 148, 5.5), (52, 12, 2)]

SKY = f"""<svg {XMLNS} viewBox="0 0 100 160">
  <radialGradient id="g" cy=".45" r=".75"><stop stop-color="#DDF6FF"/><stop offset=".5" stop-color="#7FD3FF"/>
    <stop offset="1" stop-color="#35A6EE"/></radialGradient>
  <rect width="100" height="160" fill="url(#g)"/></svg>"""


def bubbles():
    shapes = "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff" fill-opacity=".25" stroke="#fff" stroke-width=".5"/>'
        f'<circle cx="{x - r * .35}" cy="{y - r * .35}" r="{r * .22}" fill="#fff"/>' for x, y, r in BUBBLES)
    return f'<svg {XMLNS} viewBox="0 0 100 160">{shapes}</svg>'


def bake(job):
    pello = job.source("../../content/character/pello_for_pictures.glb")
    waving = (job.source("../../content/character/clips.glb"), "wave", .8)

    svg(PANEL, job.out("host/panel.png"), 96)
    svg(SKY, width=200).convert("RGB").save(job.out("host/splash_sky.jpg"), quality=92)

    splash = svg(bubbles(), width=720)
    splash.alpha_composite(icon(pello, size=620, yaw=0, pitch=5, pose=waving), (50, 250))
    splash.save(job.out("host/splash.png"), optimize=True)

    badge = svg(BADGE, width=256)
    face = icon(pello, size=256, outline=None, pose=waving, camera=Camera((0, .72, 1.7), (0, 180, 0), fov=27))
    badge.alpha_composite(face.crop((0, 0, 256, 248)))
    badge.save(job.out("host/icon.png"), optimize=True)
