"""The data of the word games in which letter tiles go back onto a row of slots, one pair a place of the word:
the slots are the targets, in the word's order and one width apart, and each tile belongs to its place. A
shorter word leaves out the places before the last, and the game centres the row again."""

from kit.association import association


def slot_row(middle, y, width, count):
    """The middles of `count` slots of `width`, side by side around the x `middle`."""
    return [(middle + (i - (count - 1) / 2) * width, y) for i in range(count)]


def word_tiles(pack, key, background, slot, tiles, row, places, steps=2):
    """`tiles` are the files of the tiles in the word's order, `row` the slots' middles and `places` where
    the tiles wait to be taken. Every step plays the whole row."""
    with association(pack, "ABC", key=key, background=background) as game:
        for place, tile in enumerate(tiles, 1):
            game.item(tile, cat=place)
            game.target(slot, cat=place)
        game.item_places(*places)
        game.target_places(*row)
        for _ in range(steps):
            game.step(nslot=len(tiles), random=False, posFixedB=True)
