"""The exit dialog of the multi-game build: its card, buttons, tapping hand, and Pello waving."""

from PIL import Image

from lib.pictures import icon, svg

XMLNS = 'xmlns="http://www.w3.org/2000/svg"'

CARD = f"""<svg {XMLNS} viewBox="0 0 200 200">
  <rect y="10" width="200" height="190" rx="80" fill="#2B8FD6"/>
  <rect width="200" height="190" rx="80" fill="#5CC4FA"/>
  <rect x="14" y="14" width="172" height="162" rx="66" fill="#FFFAEB"/></svg>"""

BUTTONS = {"confirm": ("#6FE07F", "#3FBE52", "#2C9A3E"), "exit": ("#FFB45E", "#FF8F2E", "#D96D14")}

# For each frame of the tap: the hand's size, and how far the ring has spread.
TAP = [(1, 0), (0.95, 0), (0.86, 0), (0.8, 0.25), (0.82, 0.5), (0.9, 0.75), (0.97, 0.95)]
FRAME, HAND, FINGERTIP = 192, 128, (72, 60)


def pill(light, colour, edge):
    return f"""<svg {XMLNS} viewBox="0 0 400 150">
      <linearGradient id="g" x2="0" y2="1"><stop stop-color="{light}"/><stop offset="1" stop-color="{colour}"/>
      </linearGradient>
      <rect y="12" width="400" height="138" rx="69" fill="{edge}"/>
      <rect width="400" height="138" rx="69" fill="url(#g)"/>
      <path d="M24 56Q32 24 70 20" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="10"
        stroke-linecap="round"/></svg>"""


def tap_frame(hand, size, spread):
    x, y = FINGERTIP
    frame = svg(f"""<svg {XMLNS} viewBox="0 0 {FRAME} {FRAME}"><circle cx="{x}" cy="{y}" r="{spread * 56}"
      fill="none" stroke="#FFE14D" stroke-width="{14 - spread * 10}"/></svg>""", width=FRAME)
    side = round(HAND * size)
    frame.alpha_composite(hand.resize((side, side), Image.LANCZOS),
                          (x - round(side * 0.4), y - round(side * 0.05)))
    return frame


def bake(job):
    svg(CARD, job.out("product/exit/card.png"), 200)
    for name, colours in BUTTONS.items():
        svg(pill(*colours), job.out(f"product/exit/{name}.png"), 400)

    hand = Image.open(job.source("../../content/common/ui/hand.png"))
    for index, pose in enumerate(TAP):
        tap_frame(hand, *pose).save(job.out(f"product/exit/tap{index}.png"))

    waving = (job.source("../../content/character/clips.glb"), "wave", 0.8)
    pello = job.source("../../content/character/pello_for_pictures.glb")
    icon(pello, job.out("product/exit/pello.png"), size=448, yaw=0, pitch=5, pose=waving)
