"""How a row of the catalogue becomes a picture: a jigsaw's, or a scene with its stickers."""

from typing import Callable, NamedTuple

from kit.cutting import stick
from kit.library import art
from kit.palette import SHADOW
from kit.picture import BOTTOM
from kit.shapes import ellipse
from puzzles.cast import character, stands

JIGSAW_SIZE = 720, 540
SCENE_SIZE = 1920, 1080
# What a 4:3 screen shows of a scene left of the tray.
LEFT, RIGHT = 255, 1430
BORDER = 7


def _calmest(scene, picture, places):
    """Of `places` for a picture's centre, the one where it hides least of the scene, such as the sun."""

    def detail(place):
        (x, y), (width, height) = place, picture.size
        behind = scene.cropped(x - width / 2, y - height / 2, x + width / 2, y + height / 2)
        return behind.pixels[..., 2].std()  # In blue, which tells the sun from the sky, but not the clouds.

    return min(places, key=detail)


class Jigsaw(NamedTuple):
    """A hero between two companions, under two things in the air: something to know every piece by."""

    columns: int
    rows: int
    setting: Callable
    hero: str
    companions: str
    air: str

    def picture(self, seed):
        scene = self.setting(*JIGSAW_SIZE, seed, 0.42)

        def bring(name, picture, x, y):
            scene.stand(picture, x, y) if stands(name) else scene.put(picture, x, y + 25, BOTTOM)

        for name, xs in zip(self.air.split(), ((120, 80, 190), (605, 645, 540))):
            picture = character(name, 150, faces_right=xs[0] < 360)
            scene.put(picture, *_calmest(scene, picture, [(x, y) for x in xs for y in (450, 400)]))
        bring(self.hero, art(self.hero, width=370, height=350), 365, 75)
        for name, x in zip(self.companions.split(), (105, 620)):
            bring(name, character(name, 195, faces_right=x < 360), x, 22)
        return scene.copy()


def _row(names, left, right, room):
    """For each of `names`: itself, its picture, the middle of its share of the row, and how far from that it may go."""
    names = names.split()
    for column, name in enumerate(names):
        cell = (right - left) / len(names)
        free = cell - 3 * BORDER
        picture = character(name, min(room, free), faces_right=column < len(names) // 2)
        yield name, picture, left + (column + 0.5) * cell, (free - picture.width) / 2


class Stickers(NamedTuple):
    """Characters in three rows, each of them a sticker. No two touch, so that a patch hides only its own."""

    setting: Callable
    front: str
    back: str
    air: str = ""

    def scene(self, seed):
        """The finished picture, and the stickers that are on it."""
        scene = self.setting(*SCENE_SIZE, seed, 0.44)
        pieces = []
        # The row in the air keeps clear of the back button.
        for _, picture, x, play in _row(self.air, 430, RIGHT, 280):
            places = [(x + step * play, 735 + picture.height / 2) for step in (0, -0.5, 0.5, -1, 1)]
            pieces.append(stick(scene, picture, *_calmest(scene, picture, places), BORDER))
        for names, left, right, foot in ((self.back, LEFT + 70, RIGHT - 40, 375), (self.front, LEFT, RIGHT, 40)):
            for name, picture, x, play in _row(names, left, right, 315):
                x += scene.random.uniform(-1, 1) * min(play, 60)
                spare = 315 - picture.height
                y = foot + (scene.random.uniform(0, min(spare, 40)) if stands(name) else spare)
                if stands(name):
                    scene.fill(ellipse(x, y, picture.width * 0.5, picture.width * 0.07), SHADOW)
                pieces.append(stick(scene, picture, x, y + picture.height / 2, BORDER))
        return scene, pieces

    def picture(self, seed):
        return self.scene(seed)[0].cropped(160, 0, 1520, 1020)
