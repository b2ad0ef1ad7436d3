"""The block of ice in which the ice lolly leaves Pello."""

import numpy as np

from lib.model import Model
from lib.shapes import box, capsule, tube


def bake(job):
    ice = Model("ice_block", 1400, shade=0)
    ice.add(box((0, 0.53, 0), (0.8, 1.06, 0.74), 0.1), "6CD2FF", detail=2, alpha=0.4, unlit=True)
    glints = ((0.31, 0.84, 0.12), (0.32, 0.74, 0.21), (-0.19, 0.1, 0.12))
    ice.add([capsule((x, y, 0.372), (x - run, y + run, 0.372), 0.012) for x, y, run in glints],
            "FFFFFF", unlit=True)
    for x in (-0.385, 0.385):
        ice.add(capsule((x, 0.08, 0.33), (x, 1, 0.33), 0.016), "DDF6FF", unlit=True)
    ice.add(tube([(x, 0.035, 0.35) for x in (-0.35, 0.35)], 0.028), "DDF6FF")
    ice.add(box((0, 1.04, 0.02), (0.83, 0.07, 0.74), 0.035), "FFFFFF")
    icicles = zip(np.linspace(-0.36, 0.36, 7), (0.13, 0.07, 0.1, 0.05, 0.09, 0.06, 0.14))
    ice.add(
        [capsule((x, 1.03, 0.37), (x, 1 - length, 0.38), 0.032, 0.006) for x, length in icicles],
        "FFFFFF")
    ice.save(job.out("feed/ice_block.glb"))
