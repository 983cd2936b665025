"""The content build, run as a command on small recipes of its own."""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "content/build.py"


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "recipes/world").mkdir(parents=True)

    def write(self, name, text):
        (self.folder / "recipes/world" / name).write_text(text)

    def recipe(self, name, body, imports=""):
        """Writes a recipe that also notes in a log that it ran."""
        note = f"open({str(self.folder / 'log')!r}, 'a').write('{name} ')"
        self.write(f"{name}.py", f"from kit.recipe import recipe\n{imports}\n"
                                 f"@recipe\ndef make(pack):\n    {note}\n    {body}\n")

    def build(self, *options, out="pack", cache="cache", fails=False, environment=os.environ):
        """Gives the recipes that ran, and keeps what the build complained of in `errors`."""
        (self.folder / "log").write_text("")
        run = subprocess.run([sys.executable, BUILD, "--recipes", self.folder / "recipes", "--out",
                              self.folder / out,
                              *options], capture_output=True, text=True,
                             env=environment | {"FENNIMO_CONTENT_CACHE": str(self.folder / cache),
                                                "FENNIMO_CONTENT_JOBS": "2"})
        self.errors = run.stderr
        self.assertEqual(run.returncode, int(fails), run.stderr)
        return sorted((self.folder / "log").read_text().split())

    def files(self, out="pack"):
        return {path.name: path.read_bytes() for path in (self.folder / out).iterdir() if path.name[0] != "."}

    def test_two_cold_builds_give_the_same_bytes(self):
        self.recipe("chance", "pack['a.txt'] = str(pack.random.random()) + str(set('abcdefgh'))")
        self.recipe("scene", "backdrop.add_background(pack, 'b.jpg', places.meadow(400, 300))",
                    "from kit.scenery import backdrop, places")
        self.recipe("noise", "pack['c.mp3'] = splash(); pack['d.mp3'] = say('sette', 'it')",
                    "from kit.sound.effects import splash\nfrom kit.sound.voice import say")
        # The first build runs as on a new machine, for a user whose home no program has written to yet and
        # who has no desktop session: tools that keep state there behave otherwise on their first run.
        newcomer = {name: value for name, value in os.environ.items() if not name.startswith("XDG_")}
        newcomer |= {"HOME": str(self.folder / "home"), "TMPDIR": str(self.folder / "temporary")}
        for folder in ("home", "temporary"):
            (self.folder / folder).mkdir()
        self.build(environment=newcomer)
        self.assertEqual(self.build(out="again", cache="another", environment=newcomer),
                         ["chance", "noise", "scene"])
        self.assertEqual(sorted(self.files()), ["a.txt", "b.jpg", "b_dx.jpg", "b_sx.jpg", "c.mp3", "d.mp3"])
        first, second = self.files(), self.files("again")
        self.assertEqual([name for name in first if first[name] != second.get(name)], [])

    def test_only_what_a_change_reaches_runs_again(self):
        self.write("words.txt", "one")
        self.write("inner.py",
                   'from pathlib import Path\nWORD = Path(__file__).with_name("words.txt").read_text()')
        self.write("outer.py", "from .inner import WORD")
        self.recipe("a", "pack['a.txt'] = outer.WORD", "from world import outer")
        self.recipe("b", "pack['b.txt'] = 'b'")
        self.assertEqual(self.build(), ["a", "b"])
        self.assertEqual(self.build(), [])

        self.write("words.txt", "two")
        self.assertEqual(self.build("--only", "world/b"), [])
        self.assertEqual(self.files(), {"a.txt": b"one", "b.txt": b"b"})
        self.assertEqual(self.build(), ["a"])

        self.recipe("b", "pack['c.txt'] = 'c'")
        self.assertEqual(self.build(), ["b"])
        self.assertEqual(self.files(), {"a.txt": b"two", "c.txt": b"c"})

        (self.folder / "pack/a.txt").unlink()
        (self.folder / "recipes/world/b.py").unlink()
        self.assertEqual(self.build() + self.build(out="other"), [])
        self.assertEqual([self.files(), self.files("other")], [{"a.txt": b"two"}] * 2)

    def test_keys_merge_in_order_and_clashes_fail_every_time(self):
        def add(name, key):
            self.recipe(name, f"pack.add_key('d.xml', tag('key', id={key}, img='<{name}>'))",
                        "from kit.xml import tag")

        add("a", 10)
        add("b", 2)
        self.build()
        self.assertEqual([key.get("img") for key in ElementTree.fromstring(self.files()["d.xml"])],
                         ["<b>", "<a>"])

        add("c", 2)
        self.recipe("d", "pack['x.txt'] = 'd'")
        self.recipe("e", "pack['x.txt'] = 'e'")
        for _ in range(2):
            self.build(fails=True)
            self.assertIn("key 2 of d.xml is made by both world/b and world/c", self.errors)
            self.assertIn("x.txt is made by both world/d and world/e", self.errors)

    def test_a_failing_recipe_is_retried_and_stops_no_other(self):
        self.recipe("a", "pack['a.txt'] = str(1 / 0)")
        self.recipe("b", "pack['b.txt'] = 'b'")
        self.recipe("c", "this is not Python at all")
        self.build(fails=True)
        self.assertEqual(self.files(), {"b.txt": b"b"})
        self.assertEqual(self.build(fails=True), ["a"])
        self.assertIn("ZeroDivisionError", self.errors)
        self.assertIn("SyntaxError", self.errors)
