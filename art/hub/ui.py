"""The hub's flat pictures: buttons, the loading cover, the permission panels and a few sprites."""

from PIL import Image, ImageFilter

from common import activities
from hub import toys
from hub.layout import BLUE, GREEN, PINK, RED, YELLOW
from lib import gltf, nature
from lib.model import Model
from lib.pictures import Camera, Stage, button, draw, icon, outlined, points_of, svg
from lib.shapes import cylinder

MICROPHONE = """<g stroke-linecap="round">
    <rect x="36" y="10" width="28" height="48" rx="14" fill="#fff"/>
  <path d="M25 44a25 25 0 0 0 50 0M50 70V86M36 88H64" fill="none" stroke="#fff" stroke-width="8"/>
    </g>"""
GEAR = """<circle cx="50" cy="50" r="22" fill="none" stroke="#fff" stroke-width="17"/>""" + "".join(
    f'<rect x="42" y="9" width="16" height="18" rx="4" fill="#fff" transform="rotate({a} 50 50)"/>'
    for a in range(0, 360, 45))
PADLOCK = """<path d="M33 46V32a17 17 0 0 1 34 0V46" fill="none" stroke="#fff" stroke-width="10"/>
  <path d="M30 42H70a9 9 0 0 1 9 9V79a9 9 0 0 1-9 9H30a9 9 0 0 1-9-9V51a9 9 0 0 1 9-9
    M46 66V77H54V66a8 8 0 1 0-8 0" fill="#fff" fill-rule="evenodd"/>"""
BUBBLE = """<circle cx="-.35" cy="-.4" r=".2" fill="#fff" opacity=".8"/>
  <circle r="1" fill="#fff" fill-opacity=".15" stroke="#fff" stroke-opacity=".6"
    stroke-width=".1"/>"""
RAYS = "".join(f'<path d="M50 50L43 0H57Z" transform="rotate({a} 50 50)"/>'
               for a in range(0, 360, 30))


def fade(*stops, colour="fff"):
    """A radial gradient "g" from (offset, opacity) pairs."""
    return ('<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="50" cy="50" r="50">'
            + "".join(f'<stop offset="{at}" stop-color="#{colour}" stop-opacity="{a}"/>'
                      for at, a in stops)
            + "</radialGradient>")


SPRITES = {
    "bubble": (256, fade((0, 0.25), (0.75, 0.35), (0.95, 0.85), colour="E4F8FF")
               + """<circle cx="50" cy="50" r="48" fill="url(#g)" stroke="#fff" stroke-width="2"/>
        <path d="M14 38A38 38 0 0 1 36 15" stroke="#fff" stroke-width="5"
          fill="none" stroke-linecap="round"/>
        <path d="M88 62A40 40 0 0 1 66 87" stroke="#FFB9E0" stroke-width="3"
          fill="none" stroke-linecap="round"/>"""),
    "spotlight": (256, fade((0.3, 0), (0.42, 0.5), colour="0B3A9E")
                  + '<rect width="100" height="100" fill="url(#g)"/>'),
    "glow": (256, fade((0.3, 1), (1, 0), colour="FFF3A0")
             + f'<g fill="url(#g)">{RAYS}<circle cx="50" cy="50" r="50" opacity=".5"/></g>'),
    "panel": (192, f"""<rect x="2" y="5" width="96" height="94" rx="28" fill="#1F5FA8"
      opacity=".3"/>
        <rect x="4" y="4" width="92" height="90" rx="25" fill="#FFF8E8"
          stroke="#FFC94A" stroke-width="5"/>"""),
    "pill": (128, """<rect x="1" y="7" width="98" height="92" rx="36" fill="#2E9E44"/>
        <rect x="1" y="1" width="98" height="90" rx="36" fill="#4CCB5E"/>
        <path d="M14 30Q16 13 36 11H64" stroke="#fff" opacity=".45" stroke-width="6"
          fill="none" stroke-linecap="round"/>"""),
    "row": (96, '<rect width="100" height="100" rx="30" fill="#FFE9BC"/>'),
}
STEPS = {"settings": (GEAR, "8E9BB3"), "privacy": (PADLOCK, BLUE),
         "microphone": (MICROPHONE, "FF6F9F")}
THOUGHT = """<g fill="#fff" stroke="#BFD8F2" stroke-width="1.5"><circle cx="90" cy="92" r="4"/>
    <circle cx="79" cy="81" r="6.5"/>
  <path d="M20 20a16 16 0 0 1 26-10a16 16 0 0 1 27 8a17 17 0 0 1 8 30a15 15 0 0 1-22 20
    a18 18 0 0 1-29 0a16 16 0 0 1-21-21a15 15 0 0 1 11-27"/></g>"""
SOUND_WAVES = f"""<g fill="none" stroke-width="2.6" stroke-linecap="round">
    <path d="M15 62q-4 7 0 14" stroke="#{YELLOW}"/>
  <path d="M10 58q-6 11 0 22" stroke="#{PINK}"/>
    <path d="M5 54q-8 15 0 30" stroke="#{BLUE}" transform="translate(.8)"/></g>"""
DEAF = f"""<circle cx="84" cy="17" r="14.5" fill="#8E9BB3" stroke="#fff" stroke-width="2"/>
  <g transform="translate(73.5 6.5) scale(.21)">{MICROPHONE}</g>
  <path d="M75 8L93 26" stroke="#{RED}" stroke-width="3.5" stroke-linecap="round"/>"""


def drawn(drawing, width=256, path=None):
    return svg(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{drawing}</svg>',
               path, width)


def portrait(job, clip, time, held=None):
    """Pello in his ring, on a puddle that hides his legs."""
    clips = gltf.Reader(job.source("../../content/hub/clips.glb"))
    pose = clips.sample(clip, time)
    puddle = Model("puddle", 3000, shade=0)
    puddle.add(cylinder((0, 0.13, 0.02), 0.47, 0.035), "6FD6FA")
    pello = job.source("../../content/character/pello_for_pictures.glb")
    surfaces = Stage(pello, puddle).posed(pose)
    for node, model in {"SwimRing": toys.swim_ring(), **(held or {})}.items():
        surfaces += Stage(model).posed({(model.name, path): pose[node, path]
                                        for path in ("translation", "rotation")})
    picture = draw(surfaces, Camera.framing(points_of(surfaces), 0, 17, 1.08), (512, 512))
    return outlined(picture, 9)


def cover():
    """Deep water, with bubbles rising round the middle."""
    bubbles = "".join(f"""<g transform="translate({i * 61.8 % 100} {(i * i * 7.3 + i * 13) % 100})
        scale({0.8 + i * 7 % 5 * 0.55})">{BUBBLE}</g>""" for i in range(46))
    crests = "q4 -3 8 0t8 0" * 8
    waves = "".join(f'<path d="M{-i * 5} {80 + i * 6}{crests}V100H0Z" fill="#1877D6" opacity=".2"/>'
                    for i in range(3))
    return drawn(fade((0, 0.9), (1, 0), colour="B5F4FF")
                 + f"""<rect width="100" height="100" fill="#2FB4F2"/>
        <g fill="url(#g)"><circle cx="50" cy="50" r="50" opacity=".7"/><g opacity=".5">{RAYS}</g>
          </g>{waves}{bubbles}""", 1024)


def bake(job):
    def out(name):
        return job.out(f"hub/ui/{name}")

    for name, (width, drawing) in SPRITES.items():
        drawn(drawing, width, out(f"{name}.png"))
    for name, (glyph, colour) in STEPS.items():
        button(drawn(glyph), colour, out(f"step_{name}.png"), 192)
    mike = icon(toys.hand_microphone(), size=512, yaw=0,
                outline="FFFFFF").rotate(-24, Image.BICUBIC)
    button(mike.crop((24, 24, 488, 488)), GREEN, out("microphone.png"), 320)

    cover().convert("RGB").save(out("cover.jpg"), quality=88)
    portrait(job, "WelcomeWave", 0.95).save(out("cover_pello.png"))
    icon(toys.swim_ring(), out("cover_ring.png"), pitch=89, yaw=0)
    held = {"HandMic": toys.hand_microphone()}
    Image.alpha_composite(portrait(job, "0PL_maikefeng", 1.0, held),
                          drawn(f'<g transform="translate(100 -42) scale(-1 1)">{SOUND_WAVES}</g>',
                                512)).save(out("ask.png"))
    Image.alpha_composite(portrait(job, "UserGuide_Mic_Listen", 0, held),
                          drawn(DEAF, 512)).save(out("cant_hear.png"))
    valley = Image.open(job.source("../../content/hub/backdrop.jpg"))
    top = round(valley.height * 0.13)
    valley.crop((0, top, valley.width, top + valley.width * 4 // 3)).filter(
        ImageFilter.GaussianBlur(2)).save(out("request.jpg"), quality=82)

    thought = drawn(THOUGHT)
    thought.alpha_composite(icon(activities.feed(), size=160, outline=None), (36, 24))
    thought.save(job.out("hub/effects/hungry.png"))
    drawn('<circle cx="50" cy="50" r="48" fill="none" stroke="#fff" stroke-width="1.7"/>', 384,
          job.out("hub/effects/ripple.png"))
    cloud = Model("cloud", 3000)
    nature.cloud(cloud, 0, 1)
    icon(cloud, job.out("hub/effects/cloud.png"), 320, 0, 0, None)
