"""A sprite's file: its pixels just as the renderer wants them, so that showing one costs no more than unpacking it.

They are RGBA, multiplied by their opacity, with a rim of one pixel that repeats the edge, in one LZ4 block.
"""

import io

import lz4.block
import numpy
from PIL import Image


def pack(png):
    pixels = numpy.asarray(Image.open(io.BytesIO(png)).convert("RGBA").convert("RGBa"))
    rimmed = numpy.pad(pixels, ((1, 1), (1, 1), (0, 0)), mode="edge")
    return lz4.block.compress(rimmed.tobytes(), mode="high_compression", store_size=False)


def unpack(data, width, height):
    rimmed = lz4.block.decompress(data, uncompressed_size=4 * (width + 2) * (height + 2))
    return Image.frombytes("RGBa", (width + 2, height + 2), rimmed).convert("RGBA").crop((1, 1, width + 1, height + 1))
