"""What the game relies on in the kit's pictures and sounds, checked on the encoded files."""

import io
import itertools
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from kit.cutting import cut, jigsaw  # noqa: E402
from kit.lineart import CRAYONS, line_art  # noqa: E402
from kit.markers import chain_markers, ordered_markers  # noqa: E402
from kit.palette import BLACK, BLUE, GREEN, RED, SKY, YELLOW  # noqa: E402
from kit.picture import TOP_LEFT, Gradient, Picture  # noqa: E402
from kit.scenery.backdrop import Backdrop, add_background  # noqa: E402
from kit.shapes import circle, curve, line, rect  # noqa: E402
from kit.sound.music import bell, melody  # noqa: E402


def decoded(picture):
    return Image.open(io.BytesIO(picture.to_bytes(".png"))).copy()


def sampled(markers):
    """The opaque pixels that the game's scan meets, as (colour, (x, y upward))."""
    image = decoded(markers)
    places = itertools.product(range(0, image.width, 2), range(0, image.height, 2))
    return [(pixel[:3], (x, image.height - y))
            for x, y in places if (pixel := image.getpixel((x, y)))[3] == 255]


class PictureTest(unittest.TestCase):
    def test_every_area_of_line_art_has_exactly_one_dot(self):
        scene = Picture(520, 360).fill(rect(10, 10, 510, 350), SKY).fill(rect(10, 10, 510, 100), GREEN)
        scene.fill(circle(130, 220, 70), YELLOW).fill(circle(130, 220, 9), RED)  # too small: joins the yellow
        # Two areas of one colour.
        scene.fill(circle(370, 220, 90), RED).stroke(line((370, 130), (370, 310)), BLACK, 8)
        scene.stroke(circle(250, 60, 11), BLACK, 6)  # encloses a scrap with no room for a dot
        page = line_art(scene)
        blank, dots = decoded(page.blank), np.array(decoded(page.dots))

        found = []
        while (white := np.argwhere((np.array(blank) == 255).all(axis=2))).size:
            mark = (9, 9, len(found) + 20, 255)
            ImageDraw.floodfill(blank, (int(white[0][1]), int(white[0][0])), mark)
            area = (np.array(blank) == mark).all(axis=2)
            dot = dots[area & (dots[..., 3] > 0)]
            self.assertEqual(len(dot), 16 * 16)
            found += {tuple(pixel) for pixel in dot}
        self.assertCountEqual(found, [SKY, GREEN, YELLOW, RED, RED])
        self.assertEqual(np.count_nonzero(dots[..., 3]), 5 * 16 * 16)
        for (x, y, colour), (u, v, _) in itertools.permutations(page.areas, 2):
            self.assertGreaterEqual(max(abs(x - u), abs(y - v)), 16 + 40)
            self.assertEqual(CRAYONS.index(tuple(dots[360 - y, x])), CRAYONS.index(colour))

    def test_jigsaw_pieces_at_their_positions_make_the_picture(self):
        whole = Picture(330, 201, Gradient(RED, BLUE)).fill(circle(100, 70, 60), GREEN)
        joined, cover = Picture(*whole.size), 0
        for piece in cut(whole, jigsaw(*whole.size, 3, 2), rim=None):
            joined.put(piece.picture, *piece.top_left, TOP_LEFT)
            cover += Picture(*whole.size).put(piece.picture, *piece.centre).alpha.astype(int)
        self.assertLess(np.abs(cover - 255).max(), 32)  # neither gaps nor overlaps
        self.assertLessEqual(np.abs(joined.pixels.astype(int) - whole.pixels)[..., :3].max(), 4)

    def test_the_scan_meets_each_marker_once(self):
        points = [(91, 10), (10, 51), (50, 30)]
        found = sorted(sampled(ordered_markers((101, 61), points)))
        np.testing.assert_allclose([at for _, at in found], points, atol=1)

        stroke = curve((10, 10), (50, 50), (90, 20))
        found = sorted(sampled(chain_markers((101, 61), stroke, 20)))
        self.assertEqual([colour for colour, _ in found], [(0, 0, 255)] * 4 + [(0, 255, 0), (255, 0, 0)])
        np.testing.assert_allclose([found[-1][1], found[-2][1]], [(10, 10), (90, 20)], atol=1)

    def test_side_pieces_continue_the_background(self):
        backdrop, pack = Backdrop(200, 100), {}
        backdrop.fill(circle(0, 20, 15) + circle(200, 80, 15), RED)
        add_background(pack, "a.jpg", backdrop)
        strip = np.hstack([pack[name].pixels for name in ("a_sx.jpg", "a.jpg", "a_dx.jpg")])
        margin = -backdrop.left
        expected = Picture(200 + 2 * margin, 100).fill(circle(margin, 20, 15) + circle(margin + 200, 80, 15),
                                                       RED)
        np.testing.assert_array_equal(strip, expected.pixels)
        self.assertEqual(tuple(strip[80, margin]), RED)


class SoundTest(unittest.TestCase):
    def test_a_loop_decodes_to_its_exact_length_and_rings_on_into_its_start(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "a.mp3").write_bytes(melody(". . . C5", bell, 0.25).looped(1).to_bytes(".mp3"))
            subprocess.run(["lame", "--silent", "--decode", "a.mp3", "a.wav"], cwd=folder, check=True)
            with wave.open(f"{folder}/a.wav") as file:
                samples = np.frombuffer(file.readframes(10 ** 6), "<i2").astype(float)
        self.assertEqual(len(samples), 44100)
        self.assertAlmostEqual(samples[:441].std() / samples[-441:].std(), 1, delta=0.2)
