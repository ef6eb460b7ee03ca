#!/usr/bin/python3
"""Lays baked sprites side by side, each under its name, to be looked at as a set.

usage: contact.py OUTPUT.png [--scale S] [--columns N] [--tint R,G,B ...] PATH...

A PATH is a baked picture or a baked sheet's folder (all its sprites, in order). Each --tint
multiplies the colours as the game tints monsters, chips and projectiles, and repeats the set once
for every tint given. Sprites stand on a checkerboard, so that what is see-through shows.
"""
import argparse
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw

LABEL_HEIGHT = 14
GAP = 4
CHECKS = ((122, 112, 124), (136, 126, 138))


def pictures(paths):
    for path in map(Path, paths):
        files = sorted(path.glob("*.png")) if path.is_dir() else [path]
        yield from ((f"{file.parent.name}/{file.stem}", Image.open(file).convert("RGBA")) for file in files)


def tinted(picture, tint):
    return ImageChops.multiply(picture, Image.new("RGBA", picture.size, (*tint, 255)))


def checkerboard(width, height, square=10):
    board = Image.new("RGBA", (width, height), CHECKS[0])
    draw = ImageDraw.Draw(board)
    for y in range(0, height, square):
        for x in range(0, width, square):
            if (x + y) // square % 2:
                draw.rectangle((x, y, x + square - 1, y + square - 1), fill=CHECKS[1])
    return board


def contact(named, scale, columns):
    cell_width = max(round(picture.width * scale) for _, picture in named)
    cell_height = max(round(picture.height * scale) for _, picture in named)
    rows = -(-len(named) // columns)
    sheet = Image.new("RGBA", (columns * (cell_width + GAP), rows * (cell_height + LABEL_HEIGHT)), (40, 36, 48, 255))
    board = checkerboard(cell_width, cell_height)
    draw = ImageDraw.Draw(sheet)
    for slot, (name, picture) in enumerate(named):
        x, y = slot % columns * (cell_width + GAP), slot // columns * (cell_height + LABEL_HEIGHT)
        sheet.alpha_composite(board, (x, y))
        size = (max(1, round(picture.width * scale)), max(1, round(picture.height * scale)))
        sheet.alpha_composite(picture.resize(size, Image.LANCZOS), (x, y))
        draw.text((x + 2, y + cell_height + 1), name[-(cell_width // 6):], fill=(246, 234, 208, 255))
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("paths", nargs="+")
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("--columns", type=int, default=12)
    parser.add_argument("--tint", action="append", default=[])
    arguments = parser.parse_args()
    named = list(pictures(arguments.paths))
    if not named:
        parser.error("no pictures found")
    tints = [tuple(round(float(part) * 255) for part in tint.split(",")) for tint in arguments.tint]
    named = [(name, tinted(picture, tint)) for tint in tints for name, picture in named] if tints else named
    contact(named, arguments.scale, arguments.columns).convert("RGB").save(arguments.output)


if __name__ == "__main__":
    main()
