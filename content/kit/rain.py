"""A falling-objects game: its pictures, its physics scene and its data."""

import json
import math

from kit.xml import fields, tag

WORLD_HEIGHT = 11  # units from the bottom of the screen to its top; the mascot's feet then touch the bottom
BACKGROUND_SIZE = (1870, 1100)  # it is stretched over the screen, so its shape is midway between the extremes
UNIT = 140  # pixels of the catcher and the drops to a unit
GRAVITY = 3.2
SPIN = 1.2  # radians a second
DROPS = 8
CATCHER_BITS, DROP_BITS = 2, 1


def _catcher_body(picture, outline):
    xs, ys = zip(*(((x - picture.width / 2) / UNIT, (y - picture.height / 2) / UNIT) for x, y in outline))
    fixture = {"polygon": {"vertices": {"x": xs, "y": ys}}, "friction": 0.2,
               "filter-categoryBits": CATCHER_BITS, "filter-maskBits": DROP_BITS}
    return {"name": "ombrello", "type": 1, "fixture": [fixture]}


def _drop_body(name, radius, bounce):
    # The game twists a drop by 0.6 for one step; its density decides how fast it then turns.
    inertia = 0.6 / 60 / SPIN
    fixture = {"circle": {"radius": radius}, "density": 2 * inertia / (math.pi * radius ** 4),
               "friction": 0.2, "restitution": bounce,
               "filter-categoryBits": DROP_BITS, "filter-maskBits": CATCHER_BITS}
    return {"name": name, "type": 2, "fixture": [fixture]}


def add_rain(pack, world, stem, *, background, catcher, outline, grip, drops, radius, bounce, splash, sound,
             mascot, to_save, celebration, ground=0.06):
    """Adds PioggiaData_`world`.xml, its scene and its pictures, whose names begin with `stem`.

    `outline` is the convex part of the catcher that the drops hit and `grip` where the hand holds it, both in
    the pixels of its picture. `drops` are two pictures, solid within `radius` pixels of their middles. A drop
    is gone once it is `ground` of the screen's height below the screen. `mascot` is (skeleton, skin).
    """

    def add(name, content):
        pack[f"{stem}_{name}"] = content
        return f"{stem}_{name}"

    names = [f"goccia{number}" for number in range(1, DROPS + 1)]
    drop_files = [add(f"goccia{number}.png", drop) for number, drop in enumerate(drops, 1)]
    shown = [("ombrello", add("ombrello.png", catcher), catcher),
             *((name, drop_files[index % 2], drops[index % 2]) for index, name in enumerate(names))]
    scene = {
        "gravity": {"x": 0, "y": -GRAVITY},
        "body": [_catcher_body(catcher, outline),
                 *(_drop_body(name, radius / UNIT, bounce) for name in names)],
        # The catcher is drawn behind the mascot, whose hand then closes over it.
        "image": [{"name": name, "file": file, "body": body, "scale": picture.height / UNIT,
                   "renderOrder": -2}
                  for body, (name, file, picture) in enumerate(shown)],
    }
    pack[f"PioggiaData_{world}.xml"] = tag(
        "data",
        fields(rube_project=add("scene.json", json.dumps(scene, indent=1)), y_rube_size=WORLD_HEIGHT),
        [tag(f"rube_{kind}_{name}", name) for kind in ("body", "image") for name, _, _ in shown],
        fields(bg_sfondo=add("bg.jpg", background), spr_goccia=drop_files[0], spr_goccia2=drop_files[1],
               goccia_anim_scale=background.height / WORLD_HEIGHT / UNIT,
               spr_goccia_terra=add("terra.png", splash), sound_gocciaterra=add("terra.mp3", sound),
               goccia_terra_trig_pos_y=ground, goccia_terra_pos_y=0.05,
               brum_skel=f"{mascot[0]}.skel", brum_atlas=f"{mascot[0]}.atlas", brum_skin=mascot[1],
               ombrello_pos_x=0.5 - grip[0] / catcher.width, ombrello_pos_y=grip[1] / catcher.height - 0.5,
               timer_update=1, gocce_da_salvare=to_save, finalAnimationFiles=celebration))
