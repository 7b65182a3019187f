"""Draws the built sprites of some sets side by side, with their names, into one picture."""

import argparse
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from pixels import unpack

ASSETS = Path(__file__).resolve().parents[2] / "build" / "assets"
PAGE_WIDTH, LARGEST, GAP, CAPTION = 1600, 380, 12, 18


def sprites_of(sets):
    for line in (ASSETS / "Sprites" / "index.tsv").read_text().splitlines():
        set_name, name, _, _, width, height, _, _, _, _, x, y, ink_width, ink_height, _ = line.split("\t")
        if set_name in sets:
            ink = [int(number) for number in (x, y, ink_width, ink_height, width, height)]
            yield name, unpack((ASSETS / "Sprites" / set_name / f"{name}.pixels").read_bytes(), ink)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("picture", type=Path)
    parser.add_argument("sets", nargs="+")
    options = parser.parse_args()

    font = ImageFont.truetype(str(ASSETS / "Fonts" / "English.ttf"), 13)
    placed = []
    x, y, bottom = GAP, GAP, 0
    for name, sprite in sprites_of(options.sets):
        sprite.thumbnail((LARGEST, LARGEST))
        width = max(sprite.width, round(font.getlength(name)))
        if x + width > PAGE_WIDTH:
            x, y = GAP, bottom
        placed.append((sprite, name, x, y))
        x += width + GAP
        bottom = max(bottom, y + CAPTION + sprite.height + GAP)

    page = Image.new("RGBA", (PAGE_WIDTH, bottom), "#33405c")
    for sprite, name, x, y in placed:
        ImageDraw.Draw(page).text((x, y), name, font=font)
        page.alpha_composite(sprite, (x, y + CAPTION))
    page.save(options.picture)


if __name__ == "__main__":
    main()
