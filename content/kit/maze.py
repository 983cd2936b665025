"""Writes one game of "LabirintoData_<world>.xml", with the pictures of its paths.

A cell is (column, row) from the bottom left. A route is a first cell and the moves from it: (0, 1, "RRUR").
"""

from typing import NamedTuple

from kit.library import sticker
from kit.palette import GREY, INK, WHITE
from kit.picture import Picture
from kit.shapes import arc, figure, line
from kit.xml import tag
from mascot.animals import ANIMALS

COLUMNS, ROWS = 7, 4
# On the background: a character in the top row still stands below it, and what lies above it shows at 16:9.
HORIZON = 1100
SIDES = (-380, 2520)  # where tall scenery stands clear of the grid, which widens with the screen
# Sizes that fit a cell on every screen.
BLOCK, TARGET, PRIZE = 190, 240, 170

_MOVES = {"L": (-1, 0), "R": (1, 0), "U": (0, 1), "D": (0, -1)}
_TILE = 160


class Level(NamedTuple):
    diff: int
    routes: list
    target_cells: list = ()

    def turned(self, mirrored, upside_down):
        moves = str.maketrans("LRUD", ("RL" if mirrored else "LR") + ("DU" if upside_down else "UD"))

        def cell(column, row):
            return COLUMNS - 1 - column if mirrored else column, ROWS - 1 - row if upside_down else row

        routes = [(*cell(column, row), way.translate(moves)) for column, row, way in self.routes]
        return Level(self.diff, routes, [cell(*place) for place in self.target_cells])


SHAPE_LEVELS = [
    Level(0, [(2, 1, "RRR")], [(3, 2), (4, 2)]),
    Level(1, [(1, 0, "RRURR")], [(2, 3), (3, 3), (4, 3)]),
    Level(1, [(1, 3, "RDRRU")], [(2, 0), (3, 0), (4, 0)]),
    Level(2, [(0, 3, "RRDR"), (0, 1, "RDRR")], [(5, 1), (6, 1), (5, 2), (6, 2)]),
    Level(2, [(0, 0, "UURU"), (6, 3, "DDLD")], [(3, 0), (3, 1), (3, 2), (3, 3)]),
    Level(3, [(0, 2, "RRRRU"), (1, 3, "RDDDR")], [(6, 0), (6, 1), (6, 2), (5, 0), (5, 1)]),
    Level(3, [(0, 3, "RRR"), (0, 1, "RRUR"), (1, 0, "RRUR")],
          [(5, 3), (6, 3), (5, 2), (6, 2), (6, 1), (6, 0)]),
]


def _cells(route):
    *start, way = route
    cells = [tuple(start)]
    for move in way:
        cells.append((cells[-1][0] + _MOVES[move][0], cells[-1][1] + _MOVES[move][1]))
    return cells


def _check(level):
    """The game would silently leave out what lies outside the grid, or hide one thing under another."""
    routes = [_cells(route) for route in level.routes]
    crossable = {cell for cells in routes for cell in cells[1:-1]}
    taken = [*crossable, *(cells[end] for cells in routes for end in (0, -1)), *level.target_cells]
    if len(set(taken)) < len(taken) or not all(0 <= c < COLUMNS and 0 <= r < ROWS for c, r in taken):
        raise ValueError(f"cells are used twice or lie outside the grid: {level}")


def _tiles(decorate):
    """The six pieces of a path, in greys for the game to tint: four bends, then upright and level."""
    size, half = _TILE, _TILE / 2
    middles = [arc(size, 0, half, 90, 180), arc(0, 0, half, 0, 90), arc(0, size, half, 270, 360),
               arc(size, size, half, 180, 270), line((half, 0), (half, size)), line((0, half), (size, half))]
    for middle in middles:
        tile = Picture(size, size).stroke(middle, GREY.light(0.3), 0.76 * size)
        tile.stroke(middle, WHITE, 0.68 * size)
        for step in range(4):
            x, y, heading = middle.along((step + 0.5) / 4)
            with tile.frame(x, y, size / 100, heading):
                decorate(tile, INK.alpha(0.13))
        yield tile


def add_maze(pack, world, key, background, *, mode, levels, cast, first_path_id, decorate, objects):
    """Adds a game with one step for each difficulty of its `levels`.

    `cast` has a dict for each character: `skin` and, in a shape maze, `colour` and `prize`. The n-th walks
    the path of id `first_path_id` + n; no other game may use that id, which names the path's pictures.
    `decorate(picture, paint)` draws a path's pattern around the origin, in hundredths of a cell with x along
    the path. `objects(level)` gives the attributes of a level's objects.
    """
    for number, tile in enumerate(_tiles(decorate), 1):
        for index in range(len(cast)):
            pack[f"path_{first_path_id + index}_{number}.png"] = tile

    def path(index, route):
        member = cast[index]
        return tag("percorso", [tag("casella", r=row, c=column) for column, row in _cells(route)],
                   id=first_path_id + index, atlas=f"skin_{ANIMALS[member['skin']].shape}_{world}",
                   skinPersonaggio=member["skin"], imgPremio=member.get("prize"),
                   colorPercorso=member["colour"].hex if "colour" in member else None)

    def element(number, level):
        _check(level)
        things = objects(level)
        walkers = pack.random.sample(range(len(cast)), len(level.routes))
        return tag("livello", tag("percorsi", map(path, walkers, level.routes)),
                   tag("oggetti", [tag("oggetto", **thing) for thing in things]),
                   id=number, diff=level.diff, nCat=len({thing["cat"] for thing in things if "cat" in thing}))

    diffs = sorted({level.diff for level in levels})
    steps = [tag("step", id=n, diff=diff) for n, diff in enumerate(diffs, 1)]
    pack.add_key(f"LabirintoData_{world}.xml",
                 tag("key", tag("steps", steps), [element(n, level) for n, level in enumerate(levels, 1)],
                     id=key, img=background, r=ROWS, c=COLUMNS, mode=mode))


def add_shape_maze(pack, world, key, background, *, pairs, mirrored=False, upside_down=False, **game):
    """A maze of `SHAPE_LEVELS`, turned as asked. `pairs` has the files of a block and its target for each
    shape; a level shares out as many as it has room for among its paths."""

    def objects(level):
        chosen = pack.random.sample(pairs, len(level.target_cells))
        return [dict(imgA=block, imgB=target, c=column, r=row, cat=index % len(level.routes) + 1)
                for index, ((block, target), (column, row)) in enumerate(zip(chosen, level.target_cells))]

    add_maze(pack, world, key, background, mode="forma", objects=objects,
             levels=[level.turned(mirrored, upside_down) for level in SHAPE_LEVELS], **game)


def add_pairs(pack, stem, shapes, draw_block, draw_target):
    """Adds a block and a target for each of `shapes`, a dict of figures' names and colours, and gives their
    files. `draw_block(picture, shape, colour)` and `draw_target(picture, shape)` draw around the origin."""
    files = []
    for name, colour in shapes.items():
        shape = figure(name, 0, 0, 0.41 * BLOCK)
        block, target = Picture(BLOCK, BLOCK), Picture(TARGET, TARGET)
        with block.frame(*block.centre), target.frame(*target.centre):
            draw_block(block, shape, colour)
            draw_target(target, shape)
        files.append((f"{stem}_{name}.png", f"{stem}_{name}_posto.png"))
        pack[files[-1][0]], pack[files[-1][1]] = block, target
    return files


def add_prize(pack, stem, name):
    """Adds a library picture as a prize, and gives its file."""
    pack[f"{stem}_{name}.png"] = sticker(name, PRIZE)
    return f"{stem}_{name}.png"


def hollow(picture, shape, colour):
    """Cuts a hole of that shape into a thing of that colour."""
    picture.fill(shape, colour.dark(0.7), colour.light(0.45), 4)
    with picture.inside(shape):
        picture.fill(shape.moved(0, -14), colour.dark(0.5))
