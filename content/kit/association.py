"""Writes one game of "associationData_<world>.xml", for the drag-and-match, find and memory pages.

    with association(pack, "Farm", key=1, background="toys_bg.jpg") as game:
        game.item("ball.png", ball, cat=1)          # an A object: the child drags it
        game.target("box.png", box, cat=1)          # a B object: it takes the items of its categories
        game.item_places((400, 300), (700, 300))
        game.target_places((550, 900))
        game.step(nslot=1)
"""

from contextlib import contextmanager

from kit.xml import tag


class Game:
    def __init__(self, pack):
        self._pack = pack
        self._objects = {"A": [], "B": []}
        self._positions = {"A": [], "B": []}
        self._steps = []

    def item(self, file, picture=None, *, cat, id=None, group=None):
        """Adds an A object, and its picture if given. `cat` is a number or several; ids count from 1."""
        self._add("A", file, picture, cat, id, group)

    def target(self, file, picture=None, *, cat, id=None, group=None):
        """Adds a B object, like `item`. A step draws its targets from its groups; the default is group 1."""
        self._add("B", file, picture, cat, id, group)

    def item_places(self, *points):
        self._positions["A"] += points

    def target_places(self, *points):
        self._positions["B"] += points

    def step(self, nslot, **options):
        """Adds the next round, of `nslot` targets. The options are the file's: extra, group, singleGroup,
        oneToOne, getAll, random, posSequencesA, posFixedB, freeMove."""
        self._steps.append(dict(id=len(self._steps) + 1, nslot=nslot, **options))

    def _add(self, kind, file, picture, cat, id, group):
        if picture is not None:
            self._pack[file] = picture
        objects = self._objects[kind]
        objects.append(dict(id=len(objects) + 1 if id is None else id, file=file, cat=_listed(cat), group=group))

    def _check(self):
        """The game would silently leave out what it cannot supply, so a recipe's slip is caught here."""
        offered = {cat for item in self._objects["A"] for cat in item["cat"]}
        for step in self._steps:
            groups = _listed(step.get("group", 1))
            for choice in ([group] for group in groups) if step.get("singleGroup") else [groups]:
                wanted = {cat for target in self._objects["B"] if (target["group"] or 1) in choice
                          for cat in target["cat"]}
                if len(wanted) < step["nslot"]:
                    raise ValueError(f"step {step['id']} has {step['nslot']} slots but {len(wanted)} categories")
                if step["nslot"] and not step.get("getAll") and wanted - offered:
                    raise ValueError(f"step {step['id']}: no item has the categories {sorted(wanted - offered)}")

    def _elements(self):
        for kind, objects in self._objects.items():
            yield tag("objects", [tag("object", **attributes) for attributes in objects], type=kind)
        for kind, points in self._positions.items():
            yield tag("positions", [tag("position", posX=round(x), posY=round(y)) for x, y in points], type=kind)
        yield tag("steps", [tag("step", **attributes) for attributes in self._steps])


def _listed(numbers):
    return [numbers] if isinstance(numbers, int) else list(numbers)


@contextmanager
def association(pack, world, key, background):
    """Gives a `Game` to fill; when the block ends it is checked and added to the world's file."""
    game = Game(pack)
    yield game
    game._check()
    pack.add_key(f"associationData_{world}.xml", tag("key", game._elements(), id=key, img=background))


def sorting_game(pack, world, key, background, things, item, target, carrier_places, places):
    """The data of a sorting game in which a carrier brings things to the place of their first category.
    `things` maps each place's range of categories to the things that belong there, `item(cat)` gives a
    thing's file name and picture, and `target` is the file of the invisible target that marks a place.

    The first round has one thing for each place; the others draw from all. The carrier holds three and is
    filled again once, when three are left, so rounds have three things or six."""
    with association(pack, world, key=key, background=background) as game:
        for cats, names in things.items():
            for cat, name in zip(cats, names.split()):
                game.item(*item(cat, name), cat=cat)
                game.target(target, cat=cat, group=1 if cat == cats.start else 2)
        game.item_places(*carrier_places)
        game.target_places(*places)
        game.step(nslot=3, group=1, random=True, posSequencesA=True)
        game.step(nslot=3, group=[1, 2], random=True, posSequencesA=True)
        game.step(nslot=6, group=[1, 2], random=True, posSequencesA=True)


def row(left, right, y, count):
    """`count` evenly spaced points from (left, y) to (right, y)."""
    return [(left + (right - left) * (i / (count - 1) if count > 1 else 0.5), y) for i in range(count)]
