"""Particle pictures. They are white, lightly shaded, for effects to tint."""

from lib.pictures import svg
from lib.shapes import heart_outline, star_outline

SIZE = 128
SHADE = """
  <radialGradient id="toy" gradientUnits="userSpaceOnUse" cx="12" cy="-16" r="66">
    <stop offset=".4" stop-color="#fff"/><stop offset="1" stop-color="#C9C9D4"/></radialGradient>
  <radialGradient id="soft"><stop stop-color="#fff"/>
    <stop offset=".35" stop-color="#fff" stop-opacity=".7"/>
    <stop offset=".7" stop-color="#fff" stop-opacity=".18"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
  <radialGradient id="film"><stop offset=".55" stop-color="#fff" stop-opacity=".1"/>
    <stop offset=".92" stop-color="#fff" stop-opacity=".55"/><stop offset="1" stop-color="#fff"/></radialGradient>
  <radialGradient id="shadow"><stop offset=".3" stop-color="#291F38" stop-opacity=".5"/>
    <stop offset=".7" stop-color="#291F38" stop-opacity=".18"/>
    <stop offset="1" stop-color="#291F38" stop-opacity="0"/></radialGradient>"""


def solid(path, rounding=0):
    return f'<path d="{path}" fill="url(#toy)" stroke="url(#toy)" stroke-width="{rounding}"/>'


def line(path, width, colour="url(#toy)"):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def outline(points):
    return "M" + "L".join(f"{x:.1f} {-y:.1f}" for x, y in points) + "Z"


def discs(*circles, fill="url(#toy)"):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"/>' for x, y, r in circles)


SNOW_ARM = line("M0 0V-42M-12-34L0-23L12-34", 7, "#fff")
PICTURES = {
    "dot": discs((0, 0, 49), fill="url(#soft)"),
    "star": solid(outline(star_outline(41) - (0, 3)), 13),
    "sparkle": discs((0, 0, 30), fill="url(#soft)")
               + '<path d="M0-48Q5-5 48 0Q5 5 0 48Q-5 5-48 0Q-5-5 0-48" fill="#fff"/>',
    "heart": solid(outline(heart_outline(40)), 12),
    "note": discs((-12, 27, 18)) + line("M2 26V-40Q8-22 24-18Q32-12 27 0", 9),
    "notes": discs((-27, 29, 15), (22, 20, 15)) + line("M-16 28V-30L33-40V19M-16-22L33-32", 9),
    "bubble": discs((0, 0, 46), fill="url(#film)") + line("M10-33Q27-28 33-11", 7, "#fff")
              + discs((-24, 24, 4), fill="#fff"),
    "drop": solid("M0-44C10-24 29-6 29 15A29 29 0 0 1-29 15C-29-6-10-24 0-44Z", 5),
    "puff": discs((0, -18, 26), (-25, -3, 21), (25, -3, 22), (-14, 21, 22), (16, 21, 21),
                  (0, 0, 25)),
    "ring": '<circle r="42" fill="none" stroke="#fff" stroke-width="8"/>',
    "confetti": solid("M-17-38Q-2 0-21 34L15 39Q33 0 18-33Z", 6),
    "streamer": line("M-14-42C30-34 26-14 0-12S-28 10 0 13S24 36-8 42", 11),
    "leaf": solid("M0-46C36-20 36 20 0 36C-36 20-36-20 0-46Z",
                  3) + line("M0 46V-24M0 16L14 2M0 2L-13-11", 4, "#B4B4BE"),
    "petal": solid("M0 44C-44 4-30-46 0-34C30-46 44 4 0 44Z", 3),
    "snowflake": "".join(f'<g transform="rotate({a})">{SNOW_ARM}</g>' for a in range(0, 360, 60)),
    "z": line("M-27-32H27L-27 32H27", 18),
    "crumb": solid("M-24-20L10-30L31-2L14 28L-27 17Z", 18),
    "bolt": solid("M14-44L-26 6H-3L-12 44L27-10H4Z", 7),
    "shadow": discs((0, 0, 50), fill="url(#shadow)"),
}


def bake(job):
    for name, drawing in PICTURES.items():
        picture = svg(f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"
            stroke-linejoin="round" stroke-linecap="round">{SHADE}{drawing}</svg>""", width=SIZE)
        # Filtering blends in the colour of clear texels, so they must not be black.
        clear = picture.getchannel("A").point(lambda alpha: 255 * (alpha == 0))
        picture.paste((41, 31, 56, 0) if name == "shadow" else (255, 255, 255, 0), mask=clear)
        picture.save(job.out(f"common/particles/{name}.png"), optimize=True)
