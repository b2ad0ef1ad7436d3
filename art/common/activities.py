"""A toy for each place: it dances on the loading screen, and its picture is that place's button."""

from PIL import Image

from lib.model import Model
from lib.pictures import button, icon, outlined
from lib.shapes import (above, around, ball, below, beyond, box, capsule, cylinder, extrude, fuse,
                        heart_outline, leaf_outline, pair, ring, star_outline, tube, wedges)

TRIANGLES = 7000
BEAT = 0.6
PICTURE_SIZE = 384


def face(model, on, y, size, node=None, x=0):
    model.eyes(on, [(x + size, y), (x - size, y)], size * 0.36, node)
    model.smile(on, (x, y - size * 0.62), size * 0.95, node)


def dancing(model):
    """The toy's looping hop, for its parts to join in."""
    clip = model.clip("dance", BEAT * 2, loop=True)
    clip[model.name].bounce(0, BEAT * 2, 2, pos=(0, 0.09, 0), stretch=0.08)
    return clip


def feed():
    m = Model("feed", TRIANGLES)
    top = (0.08, 0.56, 0)
    melon = m.node("melon", (0.08, 0, 0))
    wedge = (ball(top, 0.54) & box(top, (2, 2, 0.24), 0.06)).clipped(below(0.56), 0.05)
    skin = m.add(wedge, "FF5064", melon, detail=2, gloss=0.5)
    skin.paint(~ball(top, 0.43), "EFFFD6").paint(~ball(top, 0.47), "35B04A")
    for x, y in (0.42, 0.47), (0.33, 0.32), (0.16, 0.21), (0, 0.21), (-0.17, 0.32), (-0.26, 0.47):
        m.add(ball((x, y, 0.12), (0.016, 0.028, 0.012)), "5A2A30", melon)
    face(m, wedge, 0.43, 0.12, melon, 0.08)

    def leaning(shape):
        return shape.turned((0, 0, 14), 0).moved((-0.17, 0.3, -0.26))

    cone = m.node("cone", (-0.17, 0.3, -0.26))
    m.add(leaning(cylinder(0, 0.04, 0.46, 0.17)), "F2B25C", cone)
    scoop = fuse(ball((0, 0.58, 0), 0.19), around(ball((0.15, 0.47, 0), 0.062), 8), melt=0.03)
    m.add(leaning(scoop), "FFF3D9", cone).paint(leaning(ball((0, 0.78, 0), 0.235)), "FF8FC0")
    m.add(leaning(ball((0, 0.8, 0), 0.055)), "E8263C", cone, gloss=0.9)

    def tilted(shape):
        return shape.turned((0, 0, -20), 0).moved((0.2, 0.35, -0.22))

    crayon = m.node("crayon", (0.2, 0.35, -0.22))
    m.add(tilted(cylinder(0, 0.085, 0.5)), "3D9BFF", crayon).paint(
        tilted(above(0.34) & below(0.41)), "FFFFFF")
    m.add(tilted(cylinder((0, 0.48, 0), 0.07, 0.2, 0.02)), "3D9BFF", crayon)
    clip = dancing(m)
    clip["cone"].swing(0, BEAT * 2, 1 / BEAT / 2, turn=(0, 0, 9))
    clip["crayon"].swing(0, BEAT * 2, 1 / BEAT / 2, turn=(0, 0, -11))
    return m


def dress():
    m = Model("dress", TRIANGLES)
    body = box((0, 0.33, 0), (0.56, 0.64, 0.2), 0.09)
    shirt = fuse(body, pair(capsule((0.2, 0.54, 0), (0.4, 0.39, 0), 0.115)), melt=0.04)
    shirt = shirt.carved(ball((0, 0.7, 0.06), (0.14, 0.13, 0.2)), melt=0.03)
    cloth = m.add(shirt, "38B6FF", detail=2).paint(below(0.09), "FFFFFF")
    cloth.paint(pair(beyond((0.41, 0.38, 0), (0.8, -0.6, 0)) & above(0.24)), "FFFFFF")
    m.add(extrude(star_outline(0.12), 0.05, (0, 0.27, 0.1)), "FFD93B", gloss=0.6)
    bow = m.node("bow", (0, 0.54, 0.12))
    wing = extrude([(0.01, 0), (0.15, -0.065), (0.15, 0.065)], 0.06, (0, 0.54, 0.12))
    m.add(pair(wing), "FF4A5E", bow)
    m.add(ball((0, 0.54, 0.14), 0.045), "FF7C8A", bow)

    crown = m.node("crown", (0, 0.72, 0))
    points = [(-0.23, 0.24), (-0.1, 0.12), (0, 0.28), (0.1, 0.12), (0.23, 0.24)]
    m.add(extrude([(0.18, 0), (-0.18, 0)] + points, 0.16, (0, 0.74, 0)), "FFC41F", crown, gloss=0.8)
    for x, y in points[::2]:
        m.add(ball((x, y + 0.78, 0), 0.052), "FFF4C4", crown, gloss=0.9)
    m.add(extrude(heart_outline(0.04), 0.04, (0, 0.82, 0.085)), "FF3D7F", crown, gloss=0.9)
    clip = dancing(m)
    clip["crown"].bounce(0, BEAT * 2, 2, pos=(0, 0.08, 0))
    clip["crown"].swing(0, BEAT * 2, 1 / BEAT / 2, turn=(0, 0, 12))
    clip["bow"].pulse(0, BEAT * 2, 2, size=0.2)
    return m


def plant():
    m = Model("plant", TRIANGLES)
    m.add(cylinder(0, 0.17, 0.26, 0.23), "F0743E")
    m.add(cylinder((0, 0.22, 0), 0.26, 0.1), "FF9257")
    m.add(ball((0, 0.31, 0), (0.21, 0.04, 0.21)), "6B4028")
    m.add(extrude(heart_outline(0.045), 0.03, (0, 0.12, 0.2)), "FFF3D9")
    stem = m.node("stem", (0, 0.3, 0))
    m.add(tube([(0, 0.3, 0), (0.015, 0.48, 0), (0, 0.7, 0)], 0.032), "2FA845", stem)
    leaf = extrude(leaf_outline(0.33, 0.15), 0.04).turned((0, 0, -66), 0).moved((0.02, 0.35, 0.03))
    m.add(pair(leaf), "46C94F", stem)
    middle = (0, 0.83, 0.04)
    bloom = m.node("bloom", middle, stem)
    petal = ball((0, 1.06, 0.03), (0.1, 0.13, 0.045))
    m.add(around(petal, 8, (0, 0, 1), middle), "FF6FA8", m.node("petals", middle, bloom))
    heart = ball((0, 0.83, 0.06), (0.175, 0.175, 0.09))
    m.add(heart, "FFD93B", bloom).blush(pair(ball((0.115, 0.79, 0.13), 0.03)), "FF9A6B", 0.015)
    face(m, heart, 0.855, 0.072, bloom)
    clip = dancing(m)
    clip["stem"].swing(0, BEAT * 2, 1 / BEAT / 2, turn=(0, 0, 10))
    clip["petals"].swing(0, BEAT * 2, 1 / BEAT / 2, turn=(0, 0, 25))
    return m


def lab():
    m = Model("lab", TRIANGLES)
    flask = fuse(ball((0, 0.34, 0), (0.38, 0.35, 0.36)), cylinder((0, 0.55, 0), 0.12, 0.3), melt=0.07)
    glass = m.add(flask, "DDF6FF", detail=2, gloss=0.95).paint(below(0.47), "35E0A1")
    glass.blush(below(0.08), "12B5B0", 0.12)
    m.add(ring((0, 0.85, 0), 0.125, 0.042), "FFFFFF", gloss=0.9)
    m.add(ball((0, 0.87, 0), (0.11, 0.05, 0.11)), "35E0A1")
    face(m, flask, 0.33, 0.125)
    sparks = {
        "pink": (ball((0.06, 1.01, 0), 0.08), "FF8FC8"),
        "mint": (ball((-0.12, 1.08, 0), 0.055), "8CF5CE"),
        "blue": (ball((0.3, 0.82, 0), 0.06), "7FDBFF"),
        "star": (extrude(star_outline(0.13), 0.07, (-0.36, 0.8, 0.05)), "FFD93B"),
        "starlet": (extrude(star_outline(0.06), 0.05, (0.43, 0.64, 0.05)), "FFD93B"),
    }
    for name, (shape, colour) in sparks.items():
        m.add(shape, colour, m.node(name), gloss=0.9)
    clip = dancing(m)
    for index, name in enumerate(sparks):
        clip[name].swing(0, BEAT * 2, 1 / BEAT, index / len(sparks), pos=(0, 0.04, 0))
    return m


def hub():
    m = Model("hub", TRIANGLES)
    m.add(ring((0, 0.15, 0), 0.39, 0.15), "FFFFFF", gloss=0.7).paint(wedges(4), "FF5A54")
    duck = m.node("duck", (0, 0.15, 0))
    head = ball((0, 0.7, 0.1), (0.23, 0.21, 0.21))
    body = fuse(ball((0, 0.35, -0.02), (0.29, 0.22, 0.32)), head, ball((0, 0.9, 0.1), 0.05), melt=0.05)
    m.add(body, "FFD93B", duck, gloss=0.6).blush(pair(ball((0.17, 0.65, 0.24), 0.04)), "FF9A6B", 0.02)
    m.add(ball((0, 0.655, 0.31), (0.11, 0.045, 0.08)), "FF8A2B", duck)
    m.add(pair(ball((0.3, 0.43, 0.02), (0.13, 0.06, 0.12)).turned((0, 0, 35))), "FFC81F", duck)
    m.eyes(body, (0.1, 0.755), 0.037, duck)
    dancing(m)["duck"].swing(0, BEAT * 2, 1 / BEAT / 2, turn=(0, 0, 12))
    return m


# Each place's colour is that of its loading screen too.
BUTTONS = {feed: "FFB52E", dress: "FF7DB4", plant: "4FC3F7", lab: "9066F0"}


def bake(job):
    hub().save(job.out("common/loading/hub.glb"))
    for make, colour in BUTTONS.items():
        toy = make()
        toy.save(job.out(f"common/loading/{toy.name}.glb"))
        # The toy is a little too big for its button, like a sticker.
        picture = button(Image.new("RGBA", (1, 1)), colour, size=PICTURE_SIZE)
        sticker = outlined(icon(toy, size=PICTURE_SIZE, yaw=-8, pitch=8, outline=None), 7)
        side = round(PICTURE_SIZE * 0.84)
        margin = (PICTURE_SIZE - side) // 2
        picture.alpha_composite(sticker.resize((side, side), Image.LANCZOS), (margin, margin - 12))
        picture.save(job.out(f"common/activities/{toy.name}.png"), optimize=True)
