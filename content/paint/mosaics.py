"""Pictures of squares to rub in. A letter is a square's colour; a dot leaves the paper bare."""

from typing import NamedTuple

from kit.lineart import DOT, LineArt
from kit.palette import (BLACK, BLUE, BROWN, CREAM, GREEN, GREY, LIME, ORANGE, PEACH, PINK, RED, SKY, WHITE,
                         YELLOW)
from kit.picture import Picture
from kit.shapes import box, rect
from paint.pen import SLATE, SNOW
from paint.scenes import HEIGHT, WIDTH

SQUARE = 72
LETTERS = {"r": RED, "o": ORANGE, "y": YELLOW, "l": LIME, "g": GREEN, "s": SKY, "b": BLUE,
           "p": PINK, "e": PEACH, "n": BROWN, "k": SLATE, "a": GREY, "w": SNOW}


class Mosaic(NamedTuple):
    """`rows` are parted by blanks."""

    rows: str

    def page(self):
        rows = self.rows.split()
        areas = [(WIDTH // 2 + (2 * column + 1 - len(row)) * SQUARE // 2,
                  HEIGHT // 2 - (2 * index + 1 - len(rows)) * SQUARE // 2, LETTERS[letter])
                 for index, row in enumerate(rows) for column, letter in enumerate(row) if letter != "."]
        blank = Picture(WIDTH, HEIGHT).fill(rect(0, 0, WIDTH, HEIGHT, 44), CREAM)
        outline, dots, finished = Picture(WIDTH, HEIGHT), Picture(WIDTH, HEIGHT), blank.copy()
        for x, y, colour in areas:
            blank.fill(box(x, y, SQUARE + 4, SQUARE + 4), BLACK)
            blank.fill(box(x, y, SQUARE - 4, SQUARE - 4), WHITE)
            outline.stroke(box(x, y, SQUARE, SQUARE), BLACK, 5)
            dots.fill(box(x, y, DOT, DOT), colour)
            finished.fill(box(x, y, SQUARE - 3, SQUARE - 3, 8), colour)
        return LineArt(blank, outline, dots, finished, areas)


FISH = Mosaic("""
    .....rrr......
    ...ooyooy...rr
    ..oooyooyo.rrr
    .okooyooyoorr.
    oooooyooyoorr.
    .poooyooyo.rrr
    ..oooyooy...rr
    .....rr.......
""")
WHALE = Mosaic("""
    ..ss.ss.......
    ....s.........
    ....s.....b..b
    ..bbbbb...bbbb
    .bbbbbbb...bb.
    bbbbbbbbb..bb.
    bbkbbbbbbbbbb.
    bbbpbbbbbbbb..
    wwwwwwbbbbb...
    .wwwwwwbb.....
""")
CRAB = Mosaic("""
    .o.o.....o.o.
    .ooo.w.w.ooo.
    ..o..k.k..o..
    ..o.rrrrr.o..
    ..orrrrrrro..
    ...rkrrrkr...
    .oorrkkkrroo.
    o...rrrrr...o
    ...o.....o...
""")
BOAT = Mosaic("""
    ......nrr...
    ......n.....
    .....ynp....
    ....yynpp...
    ...yyynppp..
    ..yyyynpppp.
    ......n.....
    .rrrrrrrrrr.
    ..rrrrrrrr..
    bbbbbbbbbbbb
""")
LION = Mosaic("""
    ...ooooo...
    .ooooooooo.
    .oyyoooyyo.
    ooyyyyyyyoo
    ooykyyykyoo
    ooyyyyyyyoo
    ooyeeneeyoo
    .oyeeeeeyo.
    .ooyepeyoo.
    ...ooooo...
""")
ELEPHANT = Mosaic("""
    ..aaaa.......
    .aaappaarraa.
    .akappparraaa
    .aaapppayyaaa
    .aaaappaaaaaa
    .a.aaaaaaaaaa
    .a..aaaaaaaa.
    aa..aa....aa.
    ....ww....ww.
""")
GIRAFFE = Mosaic("""
    ..n.n.....
    ..yyy.....
    eykyyy....
    eeyyy.....
    ...yn.....
    ...yy.....
    ...nyyynyy
    ...yynyyyn
    ...yyyynyy
    ...y.y.y.y
    ...n.n.n.n
""")
PARROT = Mosaic("""
    ...rrr.....
    ..rwwrr....
    .oowkrr....
    .oorrrr....
    .o.rryyy...
    ...rryyyy..
    ...rrggggg.
    ....rrbbbb.
    .....o..bbb
    .nnnnnnn..b
""")
PIG = Mosaic("""
    .ee.....ee.
    .epppppppe.
    .ppppppppp.
    pppkpppkppp
    ppppppppppp
    pppeeeeeppp
    pppeneneppp
    .ppeeeeepp.
    ..ppppppp..
""")
DUCK = Mosaic("""
    ...yyy......
    ..yyyyy.....
    ooykyyy.....
    .oyyyyy....y
    ...yyy....yy
    ..yyyyyyyyyy
    ..yyyooooyyy
    ..yyyyooyyy.
    ssbyyyyyyybs
    .ssbbssbbss.
""")
TULIP = Mosaic("""
    ..r.p.r..
    ..rrprr..
    ..rrprr..
    ..rrrrr..
    ...rrr...
    ll..g..ll
    lll.g.lll
    .lllglll.
    ...lgl...
    .nnnnnnn.
""")
COTTAGE = Mosaic("""
    .....rr..a..
    ....rrrr.a..
    ...rrrrrra..
    ..rrrrrrrr..
    .rrrrrrrrrr.
    ..yyyyyyyy..
    ..yssyynny..
    ..yssyynny..
    ..yyyyynny..
    gggggggggggg
""")
