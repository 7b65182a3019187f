"""Sprite sheets into Sprites/<set>/<name>.pixels and .ink, and Sprites/index.tsv."""

import re

import bake
import sheets
from drawing import Drawing, view_box
from output import code_version
from pixels import pack_pixels
from sources import Element, find, read_xml, to_text

INHERITED = ("set", "size", "scale", "origin", "slice")
# The stand-in serves these as the social network's profile pictures, which arrive as PNG like real ones.
PORTRAIT_SET = "icons"
FIGURE_NAME = re.compile(r'"(symbol|emoji)/([^"\s${}]+)"')


def build(project, output):
    """Gives the names of the sprites in each set."""
    sprites, bakes, definitions = _read_sheets(project / "assets" / "art")
    sprites = sprites | {name: sprite for name, sprite in _named_figures(project) if name not in sprites}
    version = code_version("drawing", "figures", "pixels")
    sets = {}
    rows = []
    drawings = {}
    for full_name, sprite in sprites.items():
        drawing = drawings[full_name] = Drawing(sprite, sprites, definitions)
        borders = sprite.numbers("slice", [1, 2, 4], "0")
        set_name, name = full_name.rsplit("/", 1)
        sets.setdefault(set_name, []).append(name)
        rows.append((full_name, [set_name, name, *view_box(sprite)[2:], *drawing.pixels, *(borders * 4)[:4]]))
        files = [f"Sprites/{full_name}.pixels", f"Sprites/{full_name}.ink"]
        output.make_all(files, (version, drawing.document.xml()), drawing.render)
        if set_name == PORTRAIT_SET:
            output.make(f"Portraits/{name}.png", (version, drawing.document.xml()), drawing.render_png)
    for full_name, baked in bakes.items():
        if full_name in sprites:
            raise baked.error(f"the sprite '{full_name}' is already drawn at {sprites[full_name].path}")
        layers = [(drawings[name], sprites[name], *rest) for name, *rest in bake.layers_of(baked, sprites)]
        size = view_box(baked)[2:]
        scale = baked.number("scale", "1")
        pixel_size = [max(1, round(length * scale)) for length in size]
        set_name, name = full_name.rsplit("/", 1)
        sets.setdefault(set_name, []).append(name)
        rows.append((full_name, [set_name, name, *size, *pixel_size, 0, 0, 0, 0]))
        recipe = (version, code_version("bake"), baked.xml(), [layer[0].document.xml() for layer in layers])
        files = [f"Sprites/{full_name}.pixels", f"Sprites/{full_name}.ink"]
        output.make_all(files, recipe, _baking(pixel_size, scale, layers))
    # Where each sprite's ink lies is known once it is drawn.
    output.settle()
    index = []
    for full_name, row in rows:
        ink = output.read(f"Sprites/{full_name}.ink")
        if ink is not None:
            index.append("\t".join([*map(to_text, row), *ink.decode().split()]) + "\n")
    output.write("Sprites/index.tsv", "".join(index))
    return sets


def _baking(pixel_size, scale, layers):
    def produce():
        drawn = [(drawing.render_png(), view_box(sprite)[2:], *rest) for drawing, sprite, *rest in layers]
        return pack_pixels(bake.render(pixel_size, scale, drawn))

    return produce


def _read_sheets(folder):
    all_sheets = [read_xml(path) for path in find(folder, "*.svg")]
    shared_shapes = {}
    for sheet in all_sheets:
        if sheet.path.name == "shapes.svg":
            shared_shapes |= sheets.shapes_of(sheet)

    sprites = {}
    bakes = {}
    definitions = {}
    for sheet in all_sheets:
        defaults = {"set": sheet.path.stem} | {k: v for k, v in sheet.attributes.items() if k in INHERITED}
        for element in sheet.walk():
            if element.tag in ("sprite", "bake"):
                element.attributes = defaults | element.attributes
        for element in sheets.expand(sheet.elements(), {}, shared_shapes | sheets.shapes_of(sheet)):
            if element.tag == "defs":
                definitions |= {(sheet.path, child.need("id")): child for child in element.elements()}
            elif element.tag == "sprite":
                _add(sprites, element)
            elif element.tag == "bake":
                _add(bakes, element)
            else:
                raise element.error(f"<{element.tag}> must be inside a <sprite>")
    return sprites, bakes, definitions


def _add(sprites, sprite):
    for attribute in sprite.attributes.keys() - {"name", *INHERITED}:
        raise sprite.error(f"unknown attribute '{attribute}' on <{sprite.tag}>")
    name = f"{sprite.need('set')}/{sprite.need('name')}"
    if name in sprites:
        raise sprite.error(f"the sprite '{name}' is already drawn at {sprites[name].path}:{sprites[name].line}")
    sprites[name] = sprite


def _named_figures(project):
    """The sprites "symbol/<Material icon>" and "emoji/<character>" exist as soon as something names them."""
    for path in find(project / "assets" / "layouts", "*.xml") + find(project / "src", "*.cpp", "*.h"):
        text = path.read_text()
        for match in FIGURE_NAME.finditer(text):
            kind, name = match.groups()
            if kind == "symbol":
                size, scale = "48", "1.5"
                figure = Element("icon", {"of": name, "size": "48", "fill": "#fff"})
            else:
                size, scale = "72", "2"
                figure = Element("emoji", {"of": name, "size": "64", "shadow": "1.5"})
            line = text.count("\n", 0, match.start()) + 1
            attributes = {"size": size, "scale": scale, "origin": "center"}
            yield f"{kind}/{name}", Element("sprite", attributes, [figure], path, line)
