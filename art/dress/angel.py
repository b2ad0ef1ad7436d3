"""The angel's sky: learning to fly, the star's lullaby and Cupid's bow."""

from dress.motifs import *
from dress.outfits import add_halo, add_wings, flutter
from dress.staging import HOVER, Act, Prop, appear, glide, resting, toy_face
from lib.acting import Clip, Rider
from lib.poses import *
from lib.shapes import *
from lib.space import vec

ASLEEP_ON_CLOUD = Pose(ASLEEP, TUCK, PAWS_TOGETHER, turn=(0, 0, 52), pos=(0.15, 0.08, 0),
                       head=(0, 0, -8))


def winged(clip, start=None, end=None, rate=4):
    """The wings that he wears stir gently, and beat from `start` to `end`."""
    flutter(clip.prop, "wing", 0, clip.length, 0.75, 0.7)
    clip.prop("halo_ring").swing(0, clip.length, 0.5, pos=(0, 0.012, 0), turn=(0, 0, 5))
    if start is not None:
        flutter(clip.prop, "wing", start, end, rate, 1.7)
    return clip


def idling():
    c = resting("待机3", SMILE, PAWS_TOGETHER).sway(0, 4, 0.25)
    c.pulse(0, 4, 2, pos=(0, 0.04, 0), foot_turn=(25, 0, 0))
    yield winged(c)
    c = Clip("安静等待3", 3.2, SMILE, PAWS_TOGETHER)
    c.hold(0.1, 2.7, BLISS, pos=(0, 0.14, 0), over=0.5, ease="smooth")
    yield winged(c.spin(0.6, 2.2).hold(2.1, 2.8, WELCOME), 0.1, 2.9)


def first_flight():
    c = Clip("圈", 11, SMILE).hold(0.2, 1.3, EXCITED, ARMS_OUT * 0.7)
    c.look_at(0.2, 0.75, (1, 0.7, -0.2)).look_at(0.75, 1.3, (-1, 0.7, -0.2))
    c.hold(1.4, 2.8, EFFORT, TUCK).flap(1.5, 3.1, 6)
    c.to(1.6, pos=(0, 0.26, 0), over=1.1, ease="smooth").tremble(1.6, 2.8, 2)
    c.hold(2.75, 3.2, SHOCKED, over=0.1).to(2.9, pos=(0, 0, 0), over=0.3, ease="in")
    c.hold(3, 3.9, SIT, over=0.2).hold(3.2, 3.7, OUCH, over=0.1).land(3.2, 1.4)
    c.hold(3.9, 4.5, CROUCH, FISTS, GRIN, brow_cross=0.8).hold(4.5, 8, FLY, HAPPY)
    c.hold(6.5, 7.5, LAUGH)
    glide(c, (4.6, None), (5.5, (0.08, 0.36, -0.5)), (6.5, (-0.08, 0.3, -0.8)),
          (7.4, (0.04, 0.4, -0.2)), (8.2, (0, 0, 0)))
    c.swing(4.8, 7.8, 0.5, 0.5, turn=(0, -20, 12)).land(8.2, 0.7)
    c.hold(8.3, 9.3, PROUD, WELCOME, CHEST_OUT)
    yield c.hold(9.4, 10.5, BLISS, PAWS_TOGETHER).sway(9.4, 10.6, 0.9, 1.5)
    c = Clip("点击飞起", 5.5, SMILE).hold(0, 0.3, CROUCH, over=0.15).hold(0.3, 4.5, FLY, EXCITED)
    c.hold(3.1, 4.2, LAUGH)
    glide(c, (0.3, None), (1.2, (-0.05, 0.36, -0.4)), (2.2, (0.12, 0.3, -0.9)),
          (3.3, (0, 0.4, -0.3)), (4, (-0.04, 0.3, 0.15)), (4.8, (0, 0, 0)))
    c.swing(0.4, 2.3, 0.53, turn=(0, -25, 13)).to(2.2, turn=(0, 0, 360), over=1.1, ease="smooth")
    c.land(4.8, 0.7)
    yield winged(c, 0.3, 4.8)
    m = Act("sky", 1300)
    clip = m.clip("翅膀", 16, loop=True)
    for index, (at, size) in enumerate((((0.85, 1.2, -1.2), 0.2), ((-0.85, 1.3, -1), 0.15))):
        node = m.node(f"drift_{index}")
        m.add(placed(PUFF, at, size), WHITE, node, unlit=True).blush(below(at[1] - size * 0.4),
                                                                     "E6D9FF", size * 0.4)
        clip[node].swing(0, 16, 1 / 16, index * 0.4, pos=(0.22, 0, 0))
        clip[node].swing(0, 16, 0.25, pos=(0, 0.02, 0))
    yield m


def _star(m, node=None):
    body = placed(STAR, 0, 0.18)
    m.add(body, "FFD93D", node, 2, gloss=0.7)
    toy_face(m, body, 0.01, 0.12, node)
    return m


def lullaby():
    toy = _star(Prop("star", 1400))
    rocking = toy.idle()[toy.name].swing(0, 2, 0.5, turn=(0, 0, 14))
    rocking.pulse(0, 2, 2, size=0.1, pos=(0, 0.02, 0))
    yield toy
    c = Clip("点击睡觉", 10.6, SMILE, end=ASLEEP_ON_CLOUD)
    c.hold(0.2, 1.4, LOVE, look=(-28, 0), head=(-14, 0, 0)).yawn(1.5, 2.7)
    c.to(2.7, SLEEPY).to(3, ASLEEP_ON_CLOUD, over=1.1, ease="smooth")
    c.pulse(4, 10.3, 3, belly=0.2, open=0.45, stretch=0.04, head=(-6, 0, 0))
    c.swing(4, 10.5, 0.31, pos=(0.025, 0, 0), turn=(0, 0, -3))
    yield winged(c)
    c = Clip("醒来", 2.4, ASLEEP_ON_CLOUD, end=SMILE).to(0, SURPRISED, over=0.12)
    c.to(0.15, UPRIGHT, ARMS_DOWN, over=0.45).land(0.5)
    yield winged(c.hold(0.8, 1.7, YAWN, ARMS_UP, TIPTOE, stretch=0.1).to(1.7, SMILE), 0.8, 1.7)
    m = Act("night_star", 3400)
    _star(m, m.node("twinkle"))
    # Blue, to set off his white gown. Each billow is shaded by hand, as light would make it grey.
    bed = m.node("bed")
    for x, y, z, size in ((-0.3, 0.34, -0.15, 0.22), (0.3, 0.17, -0.1, 0.2), (0, 0.16, -0.1, 0.24),
                          (-0.34, 0.16, 0.05, 0.17), (0.34, 0.1, 0.14, 0.14),
                          (-0.17, 0.11, 0.2, 0.17), (0.16, 0.09, 0.24, 0.15), (0, 0.06, 0.3, 0.11)):
        m.add(ball((x, y, z), vec((1, 0.8, 1)) * size), "E4F3FF", bed,
              unlit=True).blush(below(y - size * 0.1), "86B8FA", size * 0.7)
    clip = m.clip("begin", 13)
    star = glide(appear(clip["twinkle"], None, 11,
                        pos=HOVER), (0.1, None), (0.45, (-0.42, 0.95, 0.6)), (0.9, (0, 1.42, 0.1)),
                 (3, (0, 1.42, 0.1)), (4, (0.1, 1.3, 0.1)))
    star.spin(0.1, 0.9, (0, 0, 720), "out").swing(1, 10.6, 0.48, pos=(0.2, 0, 0), turn=(0, 0, 16))
    appear(clip["bed"], 2.8, 11.1).swing(4, 10.5, 0.31, pos=(0.025, 0, 0))
    yield m


def _bow(m, bow=None, arrow=None):
    """It aims along +Y."""
    m.add(
        tube([(-0.2, -0.045, 0), (-0.165, -0.065, 0), (-0.1, 0, 0), (0, 0.015, 0), (0.1, 0, 0),
              (0.165, -0.065, 0), (0.2, -0.045, 0)], [0.016, 0.03, 0.016]), "FF9A1F", bow, 2,
        gloss=0.8)
    m.add(capsule((-0.165, -0.07, 0), (0.165, -0.07, 0), 0.006), "E0457B", bow)
    m.add(pair(ball((0.2, -0.045, 0), 0.028)), "FF3D6E", bow)
    m.add(capsule((0, -0.14, 0.022), (0, 0.14, 0.022), 0.012), "8A4CE0", arrow)
    m.add(placed(HEART, (0, 0.15, 0.022), 0.062, (0, 0, 180)), "FF3D6E", arrow, 2, gloss=0.8)
    m.add([pair(capsule((0, y, 0.022), (0.03, y - 0.03, 0.022), 0.013)) for y in (-0.1, -0.13)],
          "FF3D6E", arrow)
    return m


def cupid():
    toy = _bow(Prop("bow", 1500))
    toy.idle()[toy.name].set(-1, turn=(0, 0, -35)).pulse(0, 2, 2, size=0.08, pos=(0, 0.02, 0))
    yield toy
    target, aim = vec((-0.3, 1.3, 0.25)), Pose(hand_R=(-0.37, 0.58, 0.26), fist=1)
    c = Clip("beginCupid", 5.2, SMILE)
    c.hold(0.1, 4.4, pos=(0.14, 0.08, 0), foot_turn=(35, 10, 0), over=0.5, ease="smooth")
    c.hold(0.2, 2.5, WINK, aim, hand_L=(-0.2, 0.46, 0.3), head=(-10, -18, -6), look=(-22, -16))
    c.hold(0.7, 1.9, hand_L=(-0.12, 0.33, 0.3), lean=(-5, 0, -8), over=0.5, ease="smooth")
    c.tremble(1.3, 1.9).wobble(1.9, lean=(0, 0, 9))
    yield c.hold(2.6, 3.4, LOVE, HANDS_ON_CHEEKS).sway(2.7, 3.5, 1.3, 1.5).blow_kiss(3.35)
    pello, m = Rider(c), Act("cupid", 2200)
    _bow(m, m.node("longbow"), m.node("arrow"))
    m.add(placed(HEART, 0, 0.16), "FF4F86", m.node("sweetheart"), 2, gloss=0.8)
    clip, grip = m.clip("begin", 5.2), pello.at("hold_R", (0, 0, 0.05))
    appear(clip["longbow"], 0.2, 2.8, 1.1, pos=grip, turn=(0, 0, 22))
    clip["longbow"].hold(0.7, 1.85, stretch=0.35, over=0.2).wobble(1.9, stretch=-0.3)
    arrow = appear(clip["arrow"], 0.2, 2.8, 1.1, pos=grip + (-0.02, 0.06, 0), turn=(0, 0, 22))
    arrow.to(0.7, pos=grip + (0.03, -0.06, 0), over=1, ease="smooth")
    arrow.to(1.9, pos=target, turn=(0, 0, 5), over=0.6, ease="out")
    appear(clip["sweetheart"], 0.3, 2.9, pos=target).pulse(0.6, 2.3, 4, size=0.15)
    clip["sweetheart"].to(2.4, size=1.6, over=0.2)
    yield m
    m = Act("cupid_wings", 3600)
    add_wings(m, "pinion", parent=m.node("back"))
    add_halo(m, "glory", parent=m.node("top"))
    clip = m.clip("begin", 5.2)
    clip["back"].set(-1, **pello.on("chest"))
    clip["top"].set(-1, **pello.on("hat"))
    flutter(clip.__getitem__, "pinion", 0, 4.9, 4, 1.5)
    yield m


STORIES = (idling, first_flight, lullaby, cupid)
