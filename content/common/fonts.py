"""The fonts under the names that the game asks for, and the licences of what the pack draws on."""

from pathlib import Path

from kit.fonts import ANDIKA, ANDIKA_BOLD, luckiest_guy
from kit.recipe import recipe

CREDITS = """The sample content pack draws on:

Noto Emoji pictures, by Google Inc.: Apache License 2.0 (LICENSE_Apache-2.0.txt).
  They appear recoloured, outlined, cut and combined.
Luckiest Guy, by Astigmatic: Apache License 2.0 (LICENSE_Apache-2.0.txt).
  It is LuckiestGuy.ttf.
Andika, by SIL International: SIL Open Font License 1.1 (LICENSE_Andika.txt).
  Unchanged, it stands in for Splatch.ttf, Trebuchet MS.ttf and Trebuchet MS Bold.ttf.

The voices are synthesised with eSpeak NG.
"""


@recipe
def fonts(pack):
    files = {
        "LuckiestGuy.ttf": luckiest_guy(),
        "Splatch.ttf": ANDIKA_BOLD,
        "Trebuchet MS.ttf": ANDIKA,
        "Trebuchet MS Bold.ttf": ANDIKA_BOLD,
        "LICENSE_Andika.txt": Path("/usr/share/doc/fonts-sil-andika/copyright"),
        "LICENSE_Apache-2.0.txt": luckiest_guy().parents[1] / "LICENSE_FONT",
    }
    for name, path in files.items():
        pack[name] = path.read_bytes()
    pack["CREDITS.txt"] = CREDITS
