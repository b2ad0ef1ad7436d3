"""The block of ice in which the ice lolly leaves Pello."""

from lib.model import Model
from lib.shapes import box, capsule


def bake(job):
    ice = Model("ice_block", 700, shade=0)
    ice.add(box((0, 0.53, 0), (0.8, 1.06, 0.74), 0.1), "A8E6FF", detail=3, gloss=0.9, alpha=0.45)
    glints = ((0.31, 0.8, 0.14), (0.31, 0.68, 0.24), (-0.17, 0.1, 0.14))
    ice.add([capsule((x, y, 0.372), (x - run, y + run, 0.372), 0.012) for x, y, run in glints], "FFFFFF", unlit=True)
    ice.save(job.out("feed/ice_block.glb"))
