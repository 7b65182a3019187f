"""A sprite's file: its pixels just as the renderer wants them, so that showing one costs no more than unpacking it.

Only the part of the picture that has ink is kept, with one clear pixel around it where the picture goes on, so
that smoothing at its edge is what it was. It is RGBA, multiplied by its opacity, with a rim of one pixel that
repeats the edge, in LZ4 blocks of 32 rows each (the last one may be shorter), each after its length in four bytes,
least first: so the client unpacks a large picture a band at a time and never holds it whole. Beside it, a line
"x y width height opaque" tells where that part lies in the whole picture, from its top left corner in pixels, and
whether every pixel of it is opaque.
"""

import io
import struct

import lz4.block
import numpy
from PIL import Image


BAND_ROWS = 32


def pack(png):
    """Gives the sprite's file, and the line that goes beside it."""
    return pack_pixels(numpy.asarray(Image.open(io.BytesIO(png)).convert("RGBA").convert("RGBa")))


def pack_pixels(pixels):
    """The same for premultiplied RGBA rows."""
    height, width = pixels.shape[:2]
    inked = numpy.argwhere(pixels[:, :, 3] > 0)
    if len(inked):
        (top, left), (bottom, right) = inked.min(axis=0), inked.max(axis=0) + 1
        top, left, bottom, right = max(top - 1, 0), max(left - 1, 0), min(bottom + 1, height), min(right + 1, width)
    else:  # a clear picture keeps one clear pixel
        top, left, bottom, right = 0, 0, 1, 1
    kept = pixels[top:bottom, left:right]
    rimmed = numpy.pad(kept, ((1, 1), (1, 1), (0, 0)), mode="edge")
    packed = b"".join(_block(rimmed[row : row + BAND_ROWS]) for row in range(0, rimmed.shape[0], BAND_ROWS))
    opaque = int(bool((kept[:, :, 3] == 255).all()))
    return packed, f"{left} {top} {right - left} {bottom - top} {opaque}\n".encode()


def _block(rows):
    packed = lz4.block.compress(rows.tobytes(), mode="high_compression", store_size=False)
    return struct.pack("<I", len(packed)) + packed


def unpack(data, ink):
    """The whole picture, from the file and the line beside it."""
    x, y, width, height, whole_width, whole_height = ink
    rows, at = [], 0
    for top in range(0, height + 2, BAND_ROWS):
        (length,) = struct.unpack_from("<I", data, at)
        band = min(BAND_ROWS, height + 2 - top)
        rows.append(lz4.block.decompress(data[at + 4 : at + 4 + length], uncompressed_size=4 * (width + 2) * band))
        at += 4 + length
    rimmed = b"".join(rows)
    part = Image.frombytes("RGBa", (width + 2, height + 2), rimmed).convert("RGBA").crop((1, 1, width + 1, height + 1))
    whole = Image.new("RGBA", (whole_width, whole_height))
    whole.paste(part, (x, y))
    return whole
