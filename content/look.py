#!/usr/bin/python3
"""Contact sheets: of picture files, or of the library pictures whose names hold one of some words."""

import argparse
import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from kit.fonts import ANDIKA

SHEET_WIDTH = 1920
CAPTION_HEIGHT = 22


def write_sheet(entries, path, columns):
    """Lays out (caption, image) pairs on a chequered ground, each shrunk to its cell if need be."""
    columns = columns or min(12, math.ceil(math.sqrt(len(entries) * 0.9)))
    width = SHEET_WIDTH // columns
    for _, image in entries:
        image.thumbnail((width - 8, width - 8))
    rows = [entries[start:start + columns] for start in range(0, len(entries), columns)]
    heights = [max(image.height for _, image in row) + CAPTION_HEIGHT + 8 for row in rows]
    sheet = Image.new("RGB", (SHEET_WIDTH, sum(heights)), "#aab4bf")
    draw, font = ImageDraw.Draw(sheet), ImageFont.truetype(str(ANDIKA), 13)
    for y in range(0, sheet.height, 16):
        for x in range(y % 32, SHEET_WIDTH, 32):
            draw.rectangle((x, y, x + 15, y + 15), "#b4bec8")
    for index, row in enumerate(rows):
        top = sum(heights[:index])
        for column, (caption, image) in enumerate(row):
            left = column * width
            draw.rectangle((left, top, left + width, top + CAPTION_HEIGHT), "white")
            draw.text((left + 4, top), caption, "black", font)
            sheet.paste(image, (left + (width - image.width) // 2, top + CAPTION_HEIGHT + 4), image)
    sheet.save(path, compress_level=1)


def files(paths):
    images = [(path, Image.open(path).convert("RGBA")) for path in map(Path, paths)
              if path.suffix in (".png", ".jpg")]
    return [(f"{path.name} {image.width}x{image.height}", image) for path, image in images]


def library(words, draw):
    from kit.library import art, names

    found = [name for name in names() if "skin-tone" not in name and any(word in name for word in words)]
    print(" ".join(found))
    return [(name, art(name, 150).image()) for name in found] if draw else []


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("command", choices=("sheet", "find"))
    parser.add_argument("items", nargs="+", metavar="FILE|WORD")
    parser.add_argument("-o", "--out", type=Path,
                        help="the PNG to write; without it, `find` only lists names")
    parser.add_argument("-c", "--columns", type=int)
    args = parser.parse_args()
    if args.command == "sheet" and not args.out:
        parser.error("a sheet needs --out")
    entries = files(args.items) if args.command == "sheet" else library(args.items, args.out)
    if entries:
        write_sheet(entries, args.out, args.columns or (args.command == "find" and 12))
    elif args.out:
        parser.exit(1, "nothing to show\n")


if __name__ == "__main__":
    main()
