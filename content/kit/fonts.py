"""Where the fonts are."""

from pathlib import Path

from kit.packages import package

ANDIKA = Path("/usr/share/fonts/truetype/andika/Andika-Regular.ttf")
ANDIKA_BOLD = ANDIKA.with_name("Andika-Bold.ttf")
NOTO_CJK_BOLD = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")


def luckiest_guy():
    return package("@expo-google-fonts/luckiest-guy") / "400Regular/LuckiestGuy_400Regular.ttf"
