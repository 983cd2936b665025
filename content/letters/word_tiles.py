"""The data of the word games in which letter tiles go back onto a row of slots, one pair a place of the word:
the slots are the targets, in the word's order and one width apart, and each tile belongs to its place. A
shorter word leaves out the places before the last, and the game centres the row again."""

from kit.association import association


def slot_row(middle, y, width, count):
    """The middles of `count` slots of `width`, side by side around the x `middle`."""
    return [(middle + (i - (count - 1) / 2) * width, y) for i in range(count)]


def word_tiles(pack, key, background, slot, tiles, row, places, steps=2):
    """`slot` is the slots' file and picture, `tiles` the stem of the tiles' files and their pictures in the
    word's order ("tile_" makes "tile_1.png" and on), `row` the slots' middles and `places` where the tiles
    wait to be taken. Every step plays the whole row."""
    (slot_file, slot_picture), (tile_stem, tile_pictures) = slot, tiles
    pack[slot_file] = slot_picture
    with association(pack, "ABC", key=key, background=background) as game:
        for place, picture in enumerate(tile_pictures, 1):
            game.item(f"{tile_stem}{place}.png", picture, cat=place)
            game.target(slot_file, cat=place)
        game.item_places(*places)
        game.target_places(*row)
        for _ in range(steps):
            game.step(nslot=len(tile_pictures), random=False, posFixedB=True)
