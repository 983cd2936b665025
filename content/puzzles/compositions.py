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

        for name, (x, y) in zip(self.air.split(), ((120, 440), (605, 420))):
            scene.put(character(name, 160, faces_right=x < 360), x, y)
        bring(self.hero, art(self.hero, width=370, height=350), 365, 75)
        for name, x in zip(self.companions.split(), (105, 620)):
            bring(name, character(name, 195, faces_right=x < 360), x, 22)
        return scene.copy()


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
        # The back row is drawn in from the sides, and the air row keeps clear of the back button.
        for names, left, right, foot, room in ((self.air, 430, RIGHT, 735, 280),
                                               (self.back, LEFT + 70, RIGHT - 40, 385, 320),
                                               (self.front, LEFT, RIGHT, 40, 320)):
            names = names.split()
            for column, name in enumerate(names):
                cell = (right - left) / len(names)
                picture = character(name, min(room, cell - 24), faces_right=column < len(names) // 2)
                play_x, play_y = (cell - 24 - picture.width) / 2, room - picture.height
                x = left + (column + 0.5) * cell + scene.random.uniform(-0.6, 0.6) * min(play_x, 90)
                grounded = stands(name) and foot < scene.height / 2
                y = foot + scene.random.uniform(0, 1) * (min(play_y, 40) if grounded else play_y)
                if grounded:
                    scene.fill(ellipse(x, y, picture.width * 0.5, picture.width * 0.07), SHADOW)
                pieces.append(stick(scene, picture, x, y + picture.height / 2, border=7))
        return scene, pieces

    def picture(self, seed):
        return self.scene(seed)[0].cropped(160, 0, 1520, 1020)
