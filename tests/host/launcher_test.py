"""Starts the real program as a user would: launcher, JVM, library, and a window on a virtual display."""

import itertools
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

LAUNCHER = os.environ["FENNIMO_LAUNCHER"]
PACK = Path(os.environ["FENNIMO_CONTENT_DIR"])
PATIENCE = 60  # Seconds; only a failure waits that long.


class LauncherCase(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="fennimo é ")))
        self.data = self.home / ".local/share/fennimo"
        self.environment = {"HOME": str(self.home), "PATH": f"{self.home}/bin:{os.environ['PATH']}",
                            "SDL_AUDIODRIVER": "dummy", "MESA_SHADER_CACHE_DISABLE": "true"}

    def write(self, name, text):
        path = self.home / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def spawn(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, **options))
        self.addCleanup(process.kill)
        return process

    def start_on_display(self, *arguments, java_options=""):
        """Starts the game under the JVM's own checks of JNI, which complain on stdout."""
        server = self.spawn(["Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(lambda: (server.terminate(), server.wait()))
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        self.environment["JAVA_TOOL_OPTIONS"] = "-Xcheck:jni " + java_options
        self.log = self.home / "output"
        with self.log.open("w") as log:
            self.game = self.spawn([LAUNCHER, "--size", "640x480", *arguments], stdout=log, stderr=log)

    def lines(self):
        return self.log.read_text().splitlines()

    def wait_for(self, condition):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertTrue(self.game.poll() is None and time.monotonic() < deadline, self.log.read_text())
            time.sleep(0.05)

    def xdotool(self, *arguments):
        return subprocess.check_output(["xdotool", *map(str, arguments)], env=self.environment, text=True)

    def expect_clean_end(self):
        self.assertEqual(self.game.wait(PATIENCE), 0, self.log.read_text())
        self.expect_no_complaint()

    def expect_no_complaint(self):
        self.assertNotRegex(self.log.read_text(), "(?i)warning|fatal|sanitizer|runtime error")


class Refusals(LauncherCase):
    def run_launcher(self, *arguments):
        return subprocess.run([LAUNCHER, *map(str, arguments)], env=self.environment, capture_output=True, text=True)

    def test_each_gets_one_sentence(self):
        for arguments, words in [
            (["--colour"], 'no option "--colour"'),
            (["--size"], "--size needs a value"),
            (["--size", "big"], '"big"'),
            (["--size", "0x720"], '"0x720"'),
            (["--lang", "italian"], "two-letter"),
            (["--assets", self.home], "no content pack"),
            (["--data", "/dev/null/data"], "cannot be written"),
            (["--settings", self.home / "absent"], "cannot be read"),
            (["--settings", self.write("a", "servise = https://a.example")], '"servise" is not a setting'),
            (["--settings", self.write("b", "service = file:///etc")], "https://"),
            (["--settings", self.write("c", "gate-code = 0")], "from 1"),
            ([], "no display"),
        ]:
            with self.subTest(arguments):
                result = self.run_launcher(*arguments)
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertRegex(result.stderr, r"\Afennimo: .*\.\n\Z")
                self.assertIn(words, result.stderr)

    def test_help_needs_no_pack(self):
        result = self.run_launcher("--assets", self.home, "--help")
        self.assertEqual(result.returncode, 0)
        self.assertIn("--settings FILE", result.stdout)


class Probe(LauncherCase):
    def test_calls_answers_and_input_cross_jni(self):
        self.write("bin/xdg-open", '#!/bin/sh\necho "$# $1 $LC_ALL" >> "$HOME/opened"\n').chmod(0o755)
        self.write("packs/asset_Farm/barn.txt", "moo")
        settings = self.write("settings", f"service = https://é.example\npacks = {self.home}/packs\n")
        self.environment["LC_ALL"] = "pt_BR"
        self.start_on_display("--settings", settings, java_options="-Dfennimo.library=probe")

        self.wait_for(lambda: {"running", "answer 5001"} <= set(self.lines()))
        window = self.xdotool("getmouselocation").rpartition(":")[2].strip()
        # With no window manager, taking the window off the screen stands for minimising it.
        for command, word in [("windowunmap", "away"), ("windowmap", "back")]:
            self.xdotool(command, window)
            self.wait_for(lambda: word in self.lines())
        self.xdotool("mousemove", 300, 300, "click", 1, "mousemove", 30, 40, "click", 1)
        self.wait_for(lambda: any(line.startswith("tapped") for line in self.lines()))
        self.xdotool("windowfocus", "--sync", window, "sleep", 0.5, "key", "Escape")
        self.expect_clean_end()

        lines = self.lines()
        said = lambda word: [line.removeprefix(word).strip() for line in lines if line.startswith(word)]
        self.assertEqual(said("tapped"), ["30 440"])
        self.assertEqual(said("fennimo: the host failed at"), ["com/orvane/fennimo/MainActivity.noSuchMethod()I"])
        self.assertCountEqual(said("answer"), ["3001", "3002", "3005", "4000", "5000Farm", "5001"])
        for line in ["video ended", "pack says moo", "text é\U0001F98A\uFFFD", "unknown method -1",
                     "app com.orvane.fennimo 000000 pt", "service https://é.example/"]:
            self.assertIn(line, lines)
        by_host, by_engine = map(float, said("seconds")[0].split())
        self.assertAlmostEqual(by_host, by_engine, delta=0.1)

        self.assertCountEqual((self.home / "opened").read_text().splitlines(),
                              ["1 https://example.org/?a=1&b=$(c) pt_BR", "1 https://example.org/page pt_BR"])
        [picture] = (self.home / "Pictures/Fennimo").iterdir()
        with Image.open(picture) as image:
            self.assertEqual(list(image.getdata()), [(255, 0, 0, 255), (0, 0, 255, 255)])
        self.assertIn("\tevent\tCategory\tAction\tLabel\t5\n", (self.data / "analytics.log").read_text())
        self.assertIn("count=4", (self.data / "host.properties").read_text())


class Game(LauncherCase):
    def test_the_splash_gives_way_to_the_hub_and_a_signal_ends_the_game(self):
        self.start_on_display()
        analytics = self.data / "analytics.log"
        self.wait_for(lambda: analytics.exists() and "\tscreen\tMainPage" in analytics.read_text())
        time.sleep(1)
        self.assertIsNone(self.game.poll(), self.log.read_text())
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 128 + 15, self.log.read_text())
        self.expect_no_complaint()
        self.assertNotIn("the host failed", self.log.read_text())
        self.assertIn("LAST_VERSION_INSTALLED", (self.data / "store.xml").read_text())


class Visit(LauncherCase):
    """A child at the window, with mouse and Escape alone. The host's analytics log tells which screen is up."""

    def screens(self):
        log = self.data / "analytics.log"
        lines = log.read_text().splitlines() if log.exists() else []
        return [line.rpartition("\t")[2] for line in lines if "\tscreen\t" in line]

    def until_screen(self, name, act, seconds=PATIENCE):
        """Keeps at `act`, as a child does while a curtain is in the way, until `name` opens."""
        seen, deadline = len(self.screens()), time.monotonic() + seconds
        while len(self.screens()) == seen:
            self.assertTrue(self.game.poll() is None and time.monotonic() < deadline, self.log.read_text())
            act()
        self.assertEqual(self.screens()[seen], name)

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "click", 1, "sleep", 0.3)

    def drag(self, start, *points):
        moves = [word for point in [(start[0] + 2, start[1]), *points] for word in ("sleep", 0.1, "mousemove", *point)]
        self.xdotool("mousemove", *start, "mousedown", 1, *moves, "sleep", 0.1, "mouseup", 1)

    @staticmethod
    def on_screen(background, x, y):
        """Where the window shows a point of a background that covers it."""
        with Image.open(PACK / background) as picture:
            scale = max(640 / picture.width, 480 / picture.height)
            return round(320 + (int(x) - picture.width / 2) * scale), round(240 - (int(y) - picture.height / 2) * scale)

    def escape(self):
        window = self.xdotool("getmouselocation").rpartition(":")[2].strip()
        self.xdotool("windowfocus", "--sync", window, "key", "Escape", "sleep", 1.5)

    def next_world(self):
        self.drag((570, 240), (400, 240), (230, 240), (70, 240))
        time.sleep(2)


class WholeVisit(Visit):
    """A child's first visit: from the splash through a game and out by the exit question."""

    def test_from_the_splash_through_a_game_and_out(self):
        self.start_on_display()
        self.until_screen("MainPage Fennimo", lambda: time.sleep(0.1))
        time.sleep(2)
        for _ in range(2):  # The farm is the third world.
            self.next_world()
        self.until_screen("MainPage Farm", lambda: self.click(320, 240))

        button = ElementTree.parse(PACK / "MenuButtonsPos_Farm_1.xml").find("key[@id='1']")
        feet = self.on_screen("mainpage_bg_Farm_1.jpg", button.findtext("xValue"), button.findtext("yValue"))
        dog = (feet[0], feet[1] - 25)  # The menu gives where the dog stands; a child taps its body.
        self.until_screen("CaneColore Farm", lambda: self.click(*dog))

        # Not seeing the toys, this child carries whatever lies in each place past every shadow.
        game = ElementTree.parse(PACK / "associationData_Farm.xml").find("key[@id='1']")
        toys, shadows = ([self.on_screen(game.get("img"), place.get("posX"), place.get("posY"))
                          for place in game.find(f"positions[@type='{kind}']")] for kind in "AB")
        places = itertools.cycle(toys)
        self.until_screen("MainPage Farm", lambda: self.drag(next(places), *shadows), seconds=3 * PATIENCE)

        self.until_screen("MainPage Fennimo", self.escape)
        time.sleep(2)
        self.escape()
        time.sleep(1)
        self.assertIsNone(self.game.poll(), "the hub asks before it quits")
        self.click(376, 275)
        self.expect_clean_end()
        self.assertEqual([line for line in self.lines() if line.startswith("fennimo:")], [])


class EveryWorld(Visit):
    """Each slot of the hub in turn, as a child who tries them all."""

    def test_every_slot_opens_its_world_and_leads_back(self):
        worlds = [key.findtext("appName") for key in ElementTree.parse(PACK / "MenuButtonsPos.xml").iter("key")]
        self.assertEqual(len(worlds), 14)
        self.start_on_display()
        self.until_screen("MainPage Fennimo", lambda: time.sleep(0.1))
        time.sleep(2)
        for world in worlds:
            self.until_screen(f"MainPage {world}", lambda: self.click(320, 240))
            self.until_screen("MainPage Fennimo", self.escape)
            time.sleep(2)
            self.next_world()
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 128 + 15, self.log.read_text())
        self.expect_no_complaint()


class Painting(LauncherCase):
    def test_every_brush_page_keeps_a_stroke_through_the_background_and_saves_it(self):
        self.start_on_display(java_options="-Dfennimo.library=easel")
        saved = lambda: set((self.home / "Pictures/Fennimo").glob("*.png"))
        for page in range(24):
            if page:
                self.xdotool("mousemove", 2, 2, "click", 1)
            self.wait_for(lambda: f"page {page}" in self.lines())
            window = self.xdotool("getmouselocation").rpartition(":")[2].strip()
            self.xdotool("mousemove", 200, 40, "mousedown", 1, "mousemove", 400, 40, "mouseup", 1)
            for command, word in [("windowunmap", "away"), ("windowmap", "back")]:
                self.xdotool(command, window)
                self.wait_for(lambda: self.lines().count(word) > page)

            earlier = saved()
            self.xdotool("mousemove", 25, 168, "click", 1)
            self.wait_for(lambda: saved() - earlier)
            with Image.open((saved() - earlier).pop()) as image:
                self.assertEqual(image.size, (640, 480))
                for x in range(200, 400):  # Overlapping soft stamps round a channel by a step.
                    for channel, red in zip(image.getpixel((x, 40)), (239, 68, 68, 255)):
                        self.assertAlmostEqual(channel, red, delta=2, msg=(page, x))
                self.assertEqual(image.getpixel((220, 125)), (255, 255, 255, 255), page)
        self.expect_no_complaint()


if __name__ == "__main__":
    unittest.main()
