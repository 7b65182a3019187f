"""Layers that never move, drawn at build time into one picture, as the client would draw them one over another.

A `<bake>` in a sheet names its layers, bottom first:

    <bake name="backdrop_violet" size="1280 720" scale="1">
      <layer of="kit/back_violet"/>
      <layer of="kit/lattice" mode="tiled" color="#ffffff0d"/>
    </bake>

A layer fills the picture (`simple`, the default) or repeats at its own size from the bottom left corner
(`tiled`), tinted by `color`. A layer with a `size` is drawn at that size instead, its centre `at` units from the
picture's (y up, as in a layout):

    <layer of="kit/glow" color="#b06cff50" size="900 560" at="0 110"/>
 The pixels are sampled and blended as the renderer does: smoothly, from each
sprite's premultiplied pixels inside their rim, one over another.
"""

import io

import numpy
from PIL import Image

MODES = ("simple", "tiled")


def layers_of(bake, sprites):
    """The sprites of a bake's layers, each with its mode and colour."""
    layers = []
    for layer in bake.elements():
        if layer.tag != "layer":
            raise layer.error(f"<{layer.tag}> cannot be baked: write a <layer>")
        for attribute in layer.attributes.keys() - {"of", "mode", "color", "size", "at"}:
            raise layer.error(f"unknown attribute '{attribute}' on <layer>")
        name = layer.need("of")
        if name not in sprites:
            raise layer.error(f"unknown sprite '{name}'")
        mode = layer.attributes.get("mode", "simple")
        if mode not in MODES:
            raise layer.error(f"'mode' is one of {', '.join(MODES)}, not '{mode}'")
        place = None
        if "size" in layer.attributes:
            if mode != "simple":
                raise layer.error("a layer with a 'size' is drawn once, not tiled")
            place = (*_pair(layer, "size"), *_pair(layer, "at", "0 0"))
        elif "at" in layer.attributes:
            raise layer.error("'at' places a layer of a given 'size'")
        layers.append((name, mode, _colour(layer), place))
    if not layers:
        raise bake.error("<bake> needs at least one <layer>")
    return layers


def render(pixel_size, scale, layers):
    """Premultiplied RGBA rows of the picture. Each layer is (PNG, size in units, mode, colour, place), where place
    is None or its width, height and centre in units."""
    width, height = pixel_size
    picture = numpy.zeros((height, width, 4))
    for png, size, mode, colour, place in layers:
        source = numpy.asarray(Image.open(io.BytesIO(png)).convert("RGBA").convert("RGBa"), dtype=float)
        rimmed = numpy.pad(source, ((1, 1), (1, 1), (0, 0)), mode="edge")
        across = (numpy.arange(width) + 0.5) / width
        down = (numpy.arange(height) + 0.5) / height
        if mode == "tiled":
            tile = numpy.array(size) * scale
            across = ((numpy.arange(width) + 0.5) % tile[0]) / tile[0]
            # Tiles start at the bottom, so a cut tile is the top one.
            down = 1 - ((height - numpy.arange(height) - 0.5) % tile[1]) / tile[1]
        inside = numpy.ones((height, width, 1))
        if place:
            w, h, x, y = (value * scale for value in place)
            across = (numpy.arange(width) + 0.5 - (width - w) / 2 - x) / w
            down = (numpy.arange(height) + 0.5 - (height - h) / 2 + y) / h
            inside = (((down >= 0) & (down < 1))[:, None] & ((across >= 0) & (across < 1))[None, :])[:, :, None]
            across, down = numpy.clip(across, 0, 1), numpy.clip(down, 0, 1)
        # The renderer multiplies what it sampled by the colour times its opacity, in bytes.
        tint = numpy.rint(numpy.array(colour[:3] + (1,)) * colour[3] * 255)
        shown = numpy.rint(_sample(rimmed, across, down) * tint / 255) * inside
        picture = numpy.rint(shown + picture * (1 - shown[:, :, 3:] / 255))
    return numpy.clip(picture, 0, 255).astype(numpy.uint8)


def _sample(rimmed, across, down):
    """Smooth sampling at fractions of the picture inside the rim."""
    rows, columns = rimmed.shape[0] - 2, rimmed.shape[1] - 2
    x = across * columns + 0.5  # from the first pixel of the rim
    y = down * rows + 0.5
    x0, y0 = numpy.floor(x).astype(int), numpy.floor(y).astype(int)
    tx, ty = (x - x0)[None, :, None], (y - y0)[:, None, None]
    x0, x1 = numpy.clip(x0, 0, columns + 1), numpy.clip(x0 + 1, 0, columns + 1)
    y0, y1 = numpy.clip(y0, 0, rows + 1), numpy.clip(y0 + 1, 0, rows + 1)
    # In the renderer's own steps: weights of 256ths, each blend of two rounded to whole bytes.
    wx, wy = numpy.rint(tx * 256), numpy.rint(ty * 256)

    def between(first, second, weight):
        return first + numpy.floor(((second - first) * weight + 128) / 256)

    top = between(rimmed[y0][:, x0], rimmed[y0][:, x1], wx)
    bottom = between(rimmed[y1][:, x0], rimmed[y1][:, x1], wx)
    return between(top, bottom, wy)


def _pair(layer, name, default=None):
    text = layer.attributes.get(name, default) if default else layer.need(name)
    try:
        first, second = (float(word) for word in text.split())
    except ValueError:
        raise layer.error(f"'{name}' is two numbers, not '{text}'") from None
    return first, second


def _colour(layer):
    text = layer.attributes.get("color", "#ffffffff").lstrip("#")
    if len(text) not in (6, 8):
        raise layer.error(f"'color' is #rrggbb or #rrggbbaa, not '{layer.attributes['color']}'")
    values = [int(text[i : i + 2], 16) / 255 for i in range(0, len(text), 2)]
    return tuple(values + [1] * (4 - len(values)))
