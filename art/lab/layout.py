"""Where things stand in the lab, and its colours. Pello stands at the origin, on a drum behind the
table. content/lab/ repeats these places."""

from lib.pictures import Camera
from lib.space import vec

CAMERA = Camera((0, 1.25, 3.6), (13, 180, 0), fov=34)
TABLE_Y = -0.1
BEAKER = vec((0, TABLE_Y, 0.88))
BOTTLE_L, BOTTLE_R = vec((0.265, TABLE_Y, 0.92)), vec((-0.265, TABLE_Y, 0.92))
NEXT_PICTURE = vec((-0.28, 1.2, 0))

# The drink, which Pello and the beaker each act in a clip of their own.
DRINK_LENGTH, GULPS, TOSS = 2.9, (0.7, 1.15, 1.6), 2.05
# His right paw flings the empty beaker away from the toss, and lets go of it then.
LET_GO = TOSS + 0.1
HELD_BEAKER = vec((0, 0.19, 0.36))

RED, ORANGE, YELLOW, GREEN = "FF4560", "FF9A2E", "FFDD2E", "5FD65F"
BLUE, PURPLE, PINK, WHITE = "2FB4FA", "A57BF2", "FF8FC0", "FFFFFF"
GOLD, WOOD, CREAM, TEAL = "FFC52E", "D08A48", "FFF3D9", "3FD0C2"
