"""The costume buttons' pictures, and the tray that they sit on."""

from PIL import Image

from dress.outfits import COSTUMES, halo, santa_hat, wings
from lib import rig
from lib.acting import Clip
from lib.pictures import Camera, Stage, button, draw, outlined, points_of, svg
from lib.poses import HAPPY, WELCOME
from lib.space import matrix

SIZE = 320
COLOURS = ("3F7FE8", "62CC62", "9B7BF0", "FFB52E", "3DB5F5")
WORN = {"christmas": ((santa_hat, "hat"), ), "angel": ((wings, "chest"), (halo, "hat"))}
TRAY = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 192 192">
  <rect x="3" y="9" width="186" height="181" rx="58" fill="#203050" opacity=".2"/>
  <rect x="3" y="3" width="186" height="180" rx="58" fill="#fff"/>
  <rect x="12" y="12" width="168" height="162" rx="50" fill="#ffe3ee"/></svg>"""


def bake(job):
    pello = job.source("../../content/character/pello_for_pictures.glb")
    tracks = Clip("pose", 0.1, HAPPY, WELCOME, {"head": (0, 0, 0)}).tracks()
    pose = {key: frames[0] for key, frames in tracks.items()}
    pose["head", "weights"] = [*pose["head", "weights"], 0.27]  # Tucks his tuft under the hats.
    for number, (costume, colour) in enumerate(zip(COSTUMES, COLOURS)):
        surfaces = Stage(pello, costume()).posed(pose)
        for part, bone in WORN.get(costume.__name__, ()):
            place = matrix(rig.position(bone))
            surfaces += [(mesh.transformed(place), finish)
                         for mesh, finish in Stage(part()).posed()]
        picture = draw(surfaces, Camera.framing(points_of(surfaces), 0, 0, 1.06),
                       (SIZE * 2, SIZE * 2), 1)
        face = button(Image.new("RGBA", (8, 8)), colour, size=SIZE)
        face.alpha_composite(outlined(picture, 9).resize((SIZE, SIZE), Image.LANCZOS))
        face.save(job.out(f"dress/resources/DressBG/UI/{number}.png"))
    svg(TRAY, job.out("dress/ui/panel.png"), 192)
