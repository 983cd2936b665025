"""What a playthrough cannot see of the puzzles' pictures: pieces that cover each other, or lie under the tray."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from dinosaurs import puzzle_cucciolo, puzzle_olorititan  # noqa: E402
from puzzles.catalogue import STICKERS, TANGRAMS, seed_of  # noqa: E402
from savanna import puzzle_avvoltoio  # noqa: E402

# What a 4:3 screen shows of a 1920 x 1080 background, left of the tray.
LEFT, RIGHT, TOP = 240, 1430, 1080


class Pieces(unittest.TestCase):
    def check(self, pieces):
        layers = np.zeros((TOP, RIGHT), np.uint8)
        for picture, left, bottom in pieces:
            right, top = left + picture.width, bottom + picture.height
            self.assertTrue(LEFT <= left and right <= RIGHT and 0 <= bottom and top <= TOP, "out of sight")
            layers[bottom:top, left:right] += picture.alpha[::-1] > 200
        self.assertEqual(layers.max(), 1, "two pieces overlap")

    def test_stickers_lie_apart_and_in_sight(self):
        cub = {("Dinosaurs", key): row for key, row in puzzle_cucciolo.SCENES.items()}
        for (world, key), row in (STICKERS | cub).items():
            with self.subTest(world=world, key=key):
                self.check(row.scene(seed_of(world, key))[1])

    def test_tangram_pieces_lie_apart_and_in_sight(self):
        for (_, key), row in TANGRAMS.items():
            with self.subTest(key=key):
                self.check(row.pieces())

    def test_cut_figures_lie_apart_and_in_sight(self):
        for recipe in puzzle_olorititan, puzzle_avvoltoio:
            for key, cutout in recipe.FIGURES.items():
                with self.subTest(recipe=recipe.NAME, key=key):
                    self.check(cutout.placed_pieces(recipe.PLACES[key], recipe.ANCHOR))
