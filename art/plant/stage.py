"""Where things stand in the flower house, and the face that its plants and toys share."""

from lib.pictures import Camera
from lib.shapes import ball, extrude, leaf_outline, pair
from lib.space import vec

# These match content/plant/plant.scene.json; the camera's view is the backdrop's.
CAMERA = Camera((0, 1.51, 4.04), (16, 180, 0), fov=39)
PELLO = vec((0.24, 0, 0))
SOIL = vec((-0.27, 0.22, 0.42))

LEAF, STALK = "4FC44F", "3DAE4A"


def leaf(length, tilt, at=0, width=0.5):
    """Grows from `at`, leaning to the right of the screen by `tilt` degrees."""
    blade = extrude(leaf_outline(length, length * width), length * 0.11)
    return blade.turned((-20, 0, 0), 0).turned((0, 0, tilt), 0).moved(at)


def leaf_arms(model, parent, at, length, tilt=58, colour=LEAF):
    for side, sign in (("L", -1), ("R", 1)):
        model.add(leaf(length, sign * tilt, at), colour, model.node(f"arm_{side}", at, parent))


def popped_kernel(at, size):
    return [ball(vec(at) + vec(offset) * size, size * radius) for offset, radius in
            (((0, 0.35, 0), 0.72), ((0.5, -0.2, 0.15), 0.6), ((-0.48, -0.25, 0.2), 0.62))]


def give_eyes(model, skin, parent, at, size, name=""):
    """Eyes at (±x, y), and the happy arcs that an `Act` shows when they shut."""
    x, y = at
    middle = skin.front(0, y)
    model.eyes(skin, at, size, model.node(f"{name}eyes", middle, parent), white=True)
    lids = model.node(f"{name}lids", middle, parent)
    for side in (-x, x):
        model.smile(skin, (side, y - size * 0.4), size * 2.4, lids, curve=-0.35)


def give_face(model, skin, parent, eyes, size, mouth_y, name=""):
    """Eyes, cheeks, and a smile that an `Act` can swap for an open mouth."""
    x, y = eyes
    give_eyes(model, skin, parent, eyes, size, name)
    at = skin.front(0, mouth_y)
    model.smile(skin, (0, mouth_y + size * 0.4), size * 2.6, model.node(f"{name}smile", at, parent))
    mouth = model.node(f"{name}mouth", at, parent)
    model.add(ball(at, vec((1.35, 1.25, 0.5)) * size), "7A1F2B", mouth)
    model.add(ball(at + vec((0, -0.5, 0.25)) * size, vec((0.85, 0.55, 0.35)) * size), "FF8FA0",
              mouth)
    cheek = skin.front(x + size * 0.9, y - size * 2.1)
    model.add(pair(ball(cheek, vec((0.8, 0.55, 0.3)) * size)), "FF9AA8", parent, 0.7)


class Act:
    """A clip of a model with faces: `act["node"]` is that node's motion. It blinks by itself, and
    keeps the `hidden` nodes at size 0 unless the acting shows them."""

    def __init__(self, model, name, length, loop=False, faces=("",), hidden=()):
        self._motions, self._faces, self.length = model.clip(name, length, loop), faces, length
        for node in hidden:
            self[node].set(-1, size=0)
        for index, face in enumerate(faces):
            self[f"{face}mouth"].set(-1, size=0)
            self[f"{face}lids"].set(-1, size=0)
            for time in range(1, int(length), 3):
                self.shut_eyes(time + index * 0.3, time + index * 0.3 + 0.1, (face,))

    def __getitem__(self, node):
        return self._motions[node]

    def shut_eyes(self, start, end, faces=None):
        for face in faces or self._faces:
            self[f"{face}eyes"].hold(start, end, size=0, over=0.06, ease="smooth")
            self[f"{face}lids"].hold(start, end, size=1, over=0.06, ease="smooth")
        return self

    def stare(self, start, end):
        for face in self._faces:
            self[f"{face}eyes"].hold(start, end, size=(1.15, 1.35, 1.2), over=0.15)
        return self.gape(start, end, 0.75)

    def gape(self, start, end, size=1):
        for face in self._faces:
            self[f"{face}smile"].hold(start, end, size=0, over=0.08, ease="smooth")
            self[f"{face}mouth"].hold(start, end, size=size, over=0.15)
        return self

    def laugh(self, start, end, body="body"):
        self[body].swing(start, end, 5, stretch=0.06).swing(start, end, 1.2, turn=(0, 0, 6))
        return self.shut_eyes(start, end).gape(start, end, 1.2)

    def flap(self, start, end, rate, degrees):
        self["arm_L"].swing(start, end, rate, turn=(0, 0, degrees))
        self["arm_R"].swing(start, end, rate, turn=(0, 0, -degrees))
        return self

    def raise_arms(self, start, end, degrees):
        self["arm_L"].hold(start, end, turn=(0, 0, degrees))
        self["arm_R"].hold(start, end, turn=(0, 0, -degrees))
        return self

    def toss(self, node, start, end, origin, target, height):
        """A hidden node that rests at `origin` shows for an arc to `target`."""
        motion = self[node].hold(start - 0.05, end, size=1, over=0.06, ease="smooth")
        motion.to(start, pos=vec(target) - origin, over=end - start, ease="linear")
        return motion.bounce(start, end, pos=(0, height, 0))
