"""The eighteen foods, as pages of a colouring book: white, with a few hints in colour.

Crayon takes only on white and grey (content/feed/food.glsl), so a leaf stays green. Each food is
modelled about one unit wide and then turned to the pose in which the child sees it from +Z.
"""

import json

import numpy as np

from lib import mesh, raster
from lib.model import Model
from lib.shapes import (above, around, ball, box, capsule, cylinder, extrude, fuse, lathe,
                        leaf_outline, ring, tube)
from lib.space import euler, matrix, spline

PAPER, PENCIL, SEED = "FFFFFF", "8C8C8C", "262626"
LEAF, STALK, WOOD, CRUST, COCOA = "55C23F", "3FA33A", "96592A", "E59A3C", "703409"

PAINT_SIZE = 128  # CharFoodPainter::SIZE
TOLERANCE = 0.15  # CharFoodPainter's paintingCoverageTolerance
LEAST_SPILL = 1.05  # No round brush fills a shape without going over its edge.


class Food(Model):
    """One mesh with one material, centred, its longer side 1, and unwrapped as it is seen."""

    def __init__(self, name, turn):
        super().__init__(name, 4200, unwrap="front", shade=1.1)
        self._turn, self._surface = turn, None

    def lines(self, on, *strokes, radius=0.007):
        """Pencil lines through (x, y) points on the front of `on`."""
        for stroke in strokes:
            self.add(tube(on.front(*np.transpose(stroke)), radius), PENCIL, detail=0.35)

    def dots(self, on, places, size, colour):
        self.add([ball(on.front(x, y), size) for x, y in places], colour)

    def leaf(self, at, length, lean, colour=LEAF):
        blade = extrude(leaf_outline(length, length * 0.5), 0.05)
        self.add(blade.turned((0, 0, lean), 0).moved(at), colour, detail=0.5)

    def build(self):
        if self._surface is None:
            parts = super().build()
            whole = mesh.join([part for _, _, part in parts])
            whole = whole.transformed(matrix(0, euler(self._turn).as_quat()))
            low, high = whole.points.min(0), whole.points.max(0)
            fit = matrix(scale=np.full(3, 1 / (high - low)[:2].max())) @ matrix(-(low + high) / 2)
            self._surface = (self.name, parts[0][1], whole.transformed(fit))
        return [self._surface]

    def height(self):
        return np.ptp(self.build()[0][2].points[:, 1])

    def white_area(self):
        """The white that may stay, less the painter's tolerance. A food that looks coloured in is
        always finished, and wax that spills over its edges makes up for a small child's gaps."""
        surface = mesh.unwrap_front(self.build()[0][2])
        pixel, face, _ = raster.fragments(surface.uv * PAINT_SIZE, surface.faces, PAINT_SIZE,
                                          PAINT_SIZE)
        corner = surface.faces[face, 0]
        back_to_front = np.argsort(surface.points[corner, 2])
        takes_wax = np.zeros(PAINT_SIZE**2, bool)
        takes_wax[pixel[back_to_front]] = np.ptp(surface.colours[corner[back_to_front]],
                                                 axis=1) < 0.15
        return (1 - takes_wax.mean() * LEAST_SPILL) / (1 + TOLERANCE)


def bitter_gourd(m):
    spine = [(0, -0.55, 0), (0.04, -0.32, 0), (0.05, 0, 0), (0.03, 0.28, 0), (0, 0.42, 0)]
    radii = [0.025, 0.135, 0.185, 0.15, 0.08]
    m.add(tube(spine, radii), PAPER)
    path = spline(np.column_stack([spine, radii]), 19)
    for row, (x, y, _, radius) in enumerate(path[2:-2]):
        for angle in np.radians(np.arange(-108 + row % 2 * 27, 109, 54)):
            at = (x + np.sin(angle) * radius * 0.9, y, np.cos(angle) * radius * 0.9)
            m.add(ball(at, (radius * 0.3, 0.062, radius * 0.3)), PAPER, detail=1.3)
    m.add(tube([(0, 0.46, 0), (0, 0.58, 0), (-0.08, 0.65, 0), (-0.14, 0.6, 0)], [0.035, 0.018]),
          STALK)


def chilli(m):
    m.add(
        tube([(-0.1, 0.3, 0), (-0.13, 0.05, 0), (-0.06, -0.22, 0), (0.14, -0.42, 0),
              (0.4, -0.42, 0)], [0.165, 0.165, 0.135, 0.08, 0.02]), PAPER, detail=3)
    cap = fuse(ball((0, 0.03, 0), (0.14, 0.08, 0.14)),
               around(ball((0, -0.03, 0.12), (0.06, 0.07, 0.05)), 7))
    m.add(cap.moved((-0.09, 0.41, 0)), LEAF)
    m.add(tube([(-0.09, 0.46, 0), (-0.07, 0.6, 0), (0.05, 0.68, 0)], [0.04, 0.028, 0.035]), STALK)


def pear(m):
    body = fuse(ball((0, -0.14, 0), (0.36, 0.33, 0.33)), ball((0, 0.25, 0), (0.16, 0.2, 0.16)),
                melt=0.22)
    m.add(body, PAPER)
    m.dots(body, [(-0.17, -0.15), (-0.1, -0.26), (-0.21, -0.27)], 0.009, PENCIL)
    m.add(tube([(0, 0.42, 0), (0.01, 0.53, 0), (0.06, 0.61, 0)], [0.022, 0.028]), WOOD)
    m.leaf((0, 0.49, 0), 0.28, 72)


def carrot(m):
    root = lathe([(0, -0.6), (0.05, -0.53), (0.13, -0.2), (0.2, 0.14), (0.15, 0.28), (0, 0.3)],
                 smooth=True)
    m.add(root, PAPER, detail=3)
    m.lines(
        root,
        *([(side * half, y + 0.01), (side * half * 0.5, y - 0.012), (0, y - 0.015)]
          for side, half, y in ((1, 0.17, 0.1), (-1, 0.15, -0.03), (1, 0.115, -0.17), (-1, 0.085,
                                                                                       -0.31))))
    frond = fuse(capsule((0, 0, 0), (0, 0.2, 0), 0.028), ball((0, 0.33, 0), (0.06, 0.08, 0.04)),
                 [ball((x, 0.24, 0), (0.055, 0.05, 0.035)) for x in (-0.045, 0.045)], melt=0.02)
    m.add([frond.turned((0, 0, lean), 0).moved((0, 0.26, 0)) for lean in (-36, 0, 36)], LEAF,
          detail=0.6)


def cheese(m):
    wedge = extrude([(0.5, -0.22), (-0.42, -0.22), (-0.5, 0.1), (-0.36, 0.45)], 0.48, rounding=0.03)
    wedge = wedge.turned((-90, 0, 0), 0)
    holes = [
        ball((x, y, 0.27), radius)
        for x, y, radius in ((-0.24, 0.04, 0.115), (0.05, -0.09, 0.09), (0.3, 0.07, 0.08),
                             (0.03, 0.23, 0.075), (-0.3, -0.24, 0.07), (0.36, -0.14, 0.05))]
    holes += [ball((-0.26, 0.27, -0.13), 0.1), ball((0, 0.26, 0.01), 0.055)]
    m.add(wedge.carved(holes, melt=0.015), PAPER).paint([hole.grown(0.004) for hole in holes],
                                                        "BDBDBD")


def lemon(m):
    body = fuse(ball(0, (0.41, 0.31, 0.3)),
                [ball((x, 0, 0), (0.09, 0.055, 0.055)) for x in (-0.43, 0.43)], melt=0.1)
    body = body.turned((0, 0, 18))
    m.add(body, PAPER)
    m.dots(body, [(0.2, 0.14), (0.27, 0.07), (0.14, 0.05), (0.22, -0.04)], 0.007, PENCIL)
    m.leaf((0.36, 0.22, -0.05), 0.34, 52)
    place = matrix((-0.2, -0.19, 0.33), euler((78, 0, 0)).as_quat())
    m.add(ring(0, 0.21, 0.032).transformed(place), "FFDC2E")
    m.add(cylinder((0, -0.03, 0), 0.21, 0.04).transformed(place), PAPER)
    m.add([
        spoke.transformed(place)
        for spoke in around(capsule((0, 0.01, 0), (0, 0.01, 0.19), 0.007), 8)], "FFDC2E",
          detail=0.4)


def watermelon(m):

    def sector(radius, depth):
        angles = np.radians(np.linspace(183, 357, 25))
        return extrude(
            np.stack([np.cos(angles), np.sin(angles) * 1.18], 1) * radius, depth, rounding=0.025)

    slice_ = sector(0.5, 0.17).carved(
        [ball((x, y, 0), (0.075, 0.075, 0.3)) for x, y in ((-0.1, 0), (-0.19, -0.03), (-0.28, 0))],
        melt=0.02)
    part = m.add(slice_, PAPER)
    part.paint(~ball(0, (0.42, 0.505, 5)), "C5F07A").paint(~ball(0, (0.455, 0.545, 5)), "2FA845")
    for radius, angles in ((0.32, (-62, -32, 0, 32, 62)), (0.17, (-35, 15, 62))):
        for angle in angles:
            pip = capsule((0, -radius - 0.035, 0.08), (0, -radius + 0.005, 0.08), 0.018, 0.006)
            m.add(pip.turned((0, 0, angle), 0), SEED)


def aubergine(m):
    m.add(
        tube([(-0.13, 0.3, 0), (-0.1, 0.05, 0), (0.02, -0.17, 0), (0.16, -0.26, 0)],
             [0.14, 0.18, 0.245, 0.255]), PAPER, detail=4)
    sepal = tube([(0, 0.47, 0), (0, 0.41, 0.1), (0, 0.23, 0.16)], [0.05, 0.06, 0.012])
    m.add([s.moved((-0.13, 0, 0)) for s in around(sepal, 6)], LEAF, detail=0.6)
    m.add(tube([(-0.13, 0.46, 0), (-0.14, 0.57, 0), (-0.2, 0.65, 0)], [0.045, 0.035]), STALK)


def apple(m):
    body = fuse([ball((x, 0.06, 0), (0.3, 0.31, 0.34)) for x in (-0.14, 0.14)],
                [ball((x, -0.15, 0), (0.2, 0.24, 0.24)) for x in (-0.11, 0.11)], melt=0.09)
    m.add(body.carved(ball((0, 0.44, 0), (0.08, 0.14, 0.2)), melt=0.1), PAPER)
    m.add(tube([(0, 0.26, 0), (0.01, 0.42, 0), (0.06, 0.53, 0)], [0.02, 0.03]), WOOD)
    m.leaf((-0.01, 0.4, 0), 0.3, 64)


def pumpkin(m):
    m.add(around(ball((0, 0, 0.27), (0.165, 0.33, 0.24)), 9), PAPER)
    m.add(tube([(0, 0.2, 0), (0, 0.38, 0), (-0.07, 0.49, 0)], [0.085, 0.05, 0.05]), STALK)
    turns = np.linspace(0, 11, 12)
    m.add(
        tube(
            np.stack(
                [0.06 + turns * 0.02 + np.sin(turns) * 0.04, 0.4 - np.cos(turns) * 0.04, turns * 0],
                1), 0.01), LEAF, detail=2)
    m.leaf((-0.04, 0.33, 0.12), 0.24, 80)


def banana(m):
    curve = np.array([(0, 0, 0), (0.02, -0.14, 0), (0.13, -0.4, 0), (0.4, -0.6, 0),
                      (0.68, -0.62, 0), (0.82, -0.56, 0)])
    for lean, z in ((-12, -0.1), (13, 0.08)):
        place = matrix((0, 0, z * 0.3), euler((0, -z * 90, lean)).as_quat())
        fruit = tube(curve, [0.035, 0.06, 0.125, 0.135, 0.1, 0.035])
        m.add(fruit.transformed(place), PAPER, detail=3)
        m.add(
            tube(fruit.front(*(curve[1:-1, :2] - 0.02).T), 0.005).transformed(place), PENCIL,
            detail=0.5)
        m.add(ball(curve[-1] + (0.015, 0.01, 0), 0.034).transformed(place), WOOD)
    m.add(box((0, 0.02, 0), (0.12, 0.12, 0.14), 0.04), WOOD)


def broccoli(m):
    m.add(
        fuse(capsule((0, -0.42, 0), (0, -0.15, 0), 0.12, 0.1), [
            capsule((0, -0.2, 0), (x, 0.06, z), 0.07, 0.055)
            for x, z in ((-0.26, 0), (0, 0.1), (0.26, 0))], melt=0.05), "A5E05C", detail=0.6)
    floret = fuse(ball(0, 0.15), around(ball((0, 0.115, 0.02), 0.09), 7, (0, 0, 1)),
                  around(ball((0, 0.065, 0.095), 0.075), 4, (0, 0, 1)), melt=0.012)
    for at in ((-0.32, 0.12, 0), (0.32, 0.12, 0), (-0.15, 0.34, -0.06), (0.15, 0.34, -0.06),
               (0, 0.14, 0.16)):
        m.add(floret.moved(at), PAPER)


def ice_lolly(m):
    ice = fuse(box((0, -0.02, 0), (0.48, 0.5, 0.17), 0.06),
               box((0, 0.22, 0), (0.46, 0.56, 0.8), 0.22) & box(0, (1, 2, 0.17), 0.05), melt=0.01)
    grooves = [capsule((x, -0.13, 0.1), (x, 0.24, 0.1), 0.04) for x in (-0.09, 0.09)]
    bite = [
        ball((x, y, 0), (0.07, 0.07, 0.3)) for x, y in ((-0.11, 0.48), (-0.16, 0.4), (-0.24, 0.36))]
    m.add(ice.carved(grooves, bite, melt=0.015), PAPER).paint([g.grown(0.003) for g in grooves],
                                                              "CFCFCF")
    m.add(box((0, -0.38, 0), (0.125, 0.36, 0.05), 0.025), "E8B060", detail=0.5)


def steamed_bun(m):
    dough = lathe([(0, -0.28), (0.36, -0.26), (0.48, -0.08), (0.41, 0.13), (0.18, 0.25), (0, 0.27)],
                  smooth=True)
    m.add(dough, PAPER, detail=2)
    pleat = tube([(0.04, 0.3, 0.07), (0, 0.26, 0.16), (-0.11, 0.17, 0.27), (-0.22, 0.03, 0.3)],
                 [0.04, 0.055, 0.08, 0.085])
    m.add(around(pleat, 10), PAPER, detail=0.8)
    m.add(ball((0, 0.32, 0), (0.05, 0.03, 0.045)), "FF8A3C")
    m.add(cylinder((0, -0.36, 0), 0.55, 0.15), "E8B060", detail=2)
    m.add([ring((0, y, 0), 0.55, 0.028) for y in (-0.35, -0.21)], "CF8A3A", detail=0.7)


def toast(m):

    def loaf(inset):
        return fuse(box((0, -0.1, 0), (0.72 - 2 * inset, 0.66 - 2 * inset, 3), 0.07),
                    [ball((x, 0.26, 0), (0.28 - inset, 0.2 - inset, 3)) for x in (-0.18, 0.18)],
                    melt=0.02)

    m.add(loaf(0).clipped(box(0, (2, 2, 0.16), 0), 0.04), PAPER).paint(~loaf(0.055), CRUST)
    m.add(box((0, 0.03, 0.09), (0.2, 0.17, 0.07), 0.025).turned((0, 0, 18)), "FFDD45")
    m.add([
        ball((x, y, 0.078), (0.008, 0.008, 0.006))
        for x, y in ((0.2, -0.25), (0.14, -0.3), (-0.2, -0.2), (0.25, 0.28), (-0.24, 0.26))],
          PENCIL)


def pudding(m):
    flutes = around(capsule((0, -0.22, 0.33), (0, 0.13, 0.21), 0.12, 0.095), 10)
    body = fuse(cylinder((0, -0.3, 0), 0.38, 0.53, 0.25), flutes, melt=0.02) & above(-0.3)
    drips = around(capsule((0, 0.2, 0.29), (0, 0.08, 0.32), 0.06), 5)
    m.add(body, PAPER).paint([above(0.14), drips], "A8500F")
    m.add(ball((0, 0.33, 0), 0.095), "F0263C")
    m.add(tube([(0, 0.41, 0), (-0.02, 0.5, 0), (-0.09, 0.56, 0)], 0.011), STALK)


def dumplings(m):
    belly = fuse(ball(0, (0.25, 0.15, 0.15)),
                 tube([(-0.31, -0.03, 0.03), (0, 0, 0), (0.31, -0.03, 0.03)], [0.03, 0.12, 0.03]),
                 melt=0.06)
    angles = np.radians(np.linspace(-72, 72, 7))
    pleats = [
        capsule((np.sin(a) * 0.18, np.cos(a) * 0.1 - 0.01, 0.055),
                (np.sin(a) * 0.29, np.cos(a) * 0.23 - 0.02, 0.02), 0.03, 0.05) for a in angles]
    for at, lean in (((0, 0.12, -0.24), 0), ((0.25, -0.14, 0), -12), ((-0.22, -0.18, 0.22), 10)):
        place = matrix(at, euler((0, 0, lean)).as_quat())
        m.add([shape.transformed(place) for shape in (belly, *pleats)], PAPER)


def biscuit(m):
    bite = [
        ball((x, y, 0), (0.1, 0.1, 0.5)) for x, y in ((-0.2, 0.44), (-0.29, 0.31), (-0.43, 0.24))]
    dough = fuse(ball(0, (0.46, 0.46, 0.12)),
                 around(ball((0, 0.3, 0), (0.2, 0.19, 0.09)), 9, (0, 0, 1)), melt=0.05)
    m.add(dough.carved(bite, melt=0.03), PAPER)
    for index, (x, y) in enumerate(
        ((0.1, 0.3), (0.3, 0.08), (0, 0.04), (-0.27, -0.03), (0.19, -0.22), (-0.11, -0.29))):
        m.add(box(dough.front(x, y), (0.1, 0.085, 0.06), 0.028).turned((0, 0, index * 37)), COCOA)


# In the order of FoodSoundType's table: how it is turned, its size on the plate, its taste.
FOODS = (
    (bitter_gourd, (0, 0, 48), 0.42, "bitter"),
    (chilli, (0, 0, 24), 0.39, "hot"),
    (pear, (8, 0, 0), 0.37, "tasty"),
    (carrot, (0, 0, 42), 0.39, "tasty"),
    (cheese, (26, 14, 0), 0.41, "tasty"),
    (lemon, (6, 0, 0), 0.42, "sour"),
    (watermelon, (14, -12, 6), 0.45, "tasty"),
    (aubergine, (0, 0, 20), 0.38, "tasty"),
    (apple, (12, 0, 0), 0.35, "tasty"),
    (pumpkin, (18, 0, 0), 0.39, "tasty"),
    (banana, (0, 0, -4), 0.41, "tasty"),
    (broccoli, (6, 0, 0), 0.37, "tasty"),
    (ice_lolly, (0, -14, 14), 0.38, "ice"),
    (steamed_bun, (22, 0, 0), 0.41, "baozi"),
    (toast, (8, -16, 4), 0.35, "tasty"),
    (pudding, (20, 0, 0), 0.37, "tasty"),
    (dumplings, (6, 0, 0), 0.44, "tasty"),
    (biscuit, (8, -10, 0), 0.34, "tasty"),
)


def bake(job):
    items = []
    for shape, turn, size, taste in FOODS:
        name, food = shape.__name__, Food(shape.__name__, turn)
        shape(food)
        path = f"feed/foods/{name}"
        food.save(job.out(f"{path}.glb"))
        template = {
            "name": name,
            "from": "feed/food.template.json",
            "scale": size,
            "position": [0, round(food.height() * size / 2, 3), 0],
            "components": [{
                "type": "MeshRenderer",
                "mesh": f"{path}.glb#{name}"}]}
        job.out(f"{path}.template.json").write_text(json.dumps(template) + "\n")
        brush_scale = round(0.38 / size, 2)  # The crayon is equally thick on every food.
        items.append({
            "foodTemplate": f"{path}.template.json",
            "completeTemplate": "feed/meal.template.json",
            "whiteArea": round(food.white_area(), 3),
            "brushScale": brush_scale,
            "reactionTrigger": taste})
    rows = ",\n".join(f"  {json.dumps(item)}" for item in items)
    job.out("feed/foods.painting.json").write_text(f'{{"items": [\n{rows}\n]}}\n')
