"""What the framework takes for granted in its own pictures, checked on the encoded files."""

import io
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from framework import pictures  # noqa: E402
from kit.recipe import Pack  # noqa: E402
from paint import tools  # noqa: E402


def made(*recipes):
    """The pictures that `recipes` put into a pack, as RGBA arrays (rows from the top)."""
    pack = Pack(0)
    for recipe in recipes:
        recipe(pack)
    return {name: np.asarray(Image.open(io.BytesIO(content)).convert("RGBA"))
            for name, content in pack.files if name.endswith(".png")}


class FrameworkPictures(unittest.TestCase):
    def test_the_curtain_is_opaque_and_covers_the_screen_once_stretched(self):
        curtain = made(pictures.curtain)["transizione.png"]
        self.assertTrue((curtain[..., 3] == 255).all())
        height, width = curtain.shape[:2]
        self.assertGreaterEqual(height / width, 850 / 1536)

    def test_the_veil_is_see_through_everywhere(self):
        veil = made(pictures.message_box)["ui_bckgrayalpha.png"][..., 3]
        self.assertTrue(((veil > 0) & (veil < 255)).all())

    def test_gate_keys_fit_the_panel_unscaled(self):
        files = made(pictures.gate)
        panel_height, panel_width = files["kidscontrol_panel.png"].shape[:2]
        for number in range(1, 10):
            with self.subTest(number=number):
                height, width = files[f"kidscontrol_btn_{number}.png"].shape[:2]
                self.assertLess(width, 0.25 * panel_width)
                self.assertLess(height, 0.18 * panel_height)

    def test_brushes_are_white_and_shaped_by_their_alpha(self):
        for name, brush in made(tools.stamps).items():
            with self.subTest(name=name):
                seen = brush[..., 3] > 0
                self.assertTrue(seen.any())
                self.assertTrue((brush[seen][:, :3] == 255).all())


if __name__ == "__main__":
    unittest.main()
