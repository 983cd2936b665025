"""What a playthrough cannot see of the numbers' pictures: strokes cut off by their picture's edge, and hollows
that no round fills."""

import sys
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from numbers_world import puzzola, scrivi_criceto  # noqa: E402


def touches_an_edge(picture):
    alpha = np.asarray(picture.alpha)
    return max(alpha[0].max(), alpha[-1].max(), alpha[:, 0].max(), alpha[:, -1].max()) > 0


class HamsterNumbers(unittest.TestCase):
    def test_each_number_keeps_its_round_ends_inside_its_pictures(self):
        for number, chains in scrivi_criceto.NUMBERS.items():
            colour = scrivi_criceto.COLOURS[number - 1]
            for name, picture in (("finished", scrivi_criceto.finished(chains, colour)),
                                  ("outline", scrivi_criceto.outline(chains))):
                with self.subTest(number=number, picture=name):
                    self.assertFalse(touches_an_edge(picture))


class SkunkTrain(unittest.TestCase):
    def test_every_round_brings_a_number_for_every_hollow_on_the_train(self):
        # The train's picture has a hollow in each wagon, the same in every round.
        for slots in puzzola.ROUNDS:
            self.assertEqual(slots, len(puzzola.PLACES))


if __name__ == "__main__":
    unittest.main()
