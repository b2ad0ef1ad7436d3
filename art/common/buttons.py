"""Interface pictures that every scene shares."""

from lib.pictures import button, svg

GLYPHS = {
    "back": ("FF9A2E", '<path d="M48 24L22 50L48 76M26 50H78" fill="none" stroke-width="17"/>'),
    "close": ("FF5D5D", '<path d="M29 29L71 71M71 29L29 71" stroke-width="18"/>'),
    "ok": ("4CCB5E", '<path d="M22 52L42 72L78 30" fill="none" stroke-width="18"/>'),
    "play": ("4CCB5E", '<path d="M35 24L79 50L35 76Z" stroke-width="15"/>'),
}
# Its fingertip is at (0.4, 0.95) of the picture, from the lower left.
HAND = """<path d="M32 14a8.5 8.5 0 0 1 17 0V37a7 7 0 0 1 13 3a7 7 0 0 1 12.5 4a6.5 6.5 0 0 1 12 4V62
    Q86 76 77 83H42Q30 76 15 56a7.5 7.5 0 0 1 11-9L32 54Z" stroke="#4A5C8C" stroke-width="3.5"/>
  <path d="M49 37V49M62 41V51M74.5 45V53" stroke="#B9C4E0" stroke-width="2.5"/>
  <rect x="38" y="81" width="43" height="14" rx="7" fill="#4FB8F0" stroke="#4A5C8C" stroke-width="3.5"/>"""


def drawn(drawing, path=None):
    return svg(f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" fill="#fff" stroke="#fff"
        stroke-linejoin="round" stroke-linecap="round">{drawing}</svg>""", path, 256)


def bake(job):
    for name, (colour, glyph) in GLYPHS.items():
        button(drawn(glyph), colour, job.out(f"common/ui/{name}.png"))
    drawn(HAND, job.out("common/ui/hand.png"))
