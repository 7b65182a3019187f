"""Ready-made drawings from the installed fonts: colour emoji and Material icons."""

import base64
import io
import re
import threading
from functools import lru_cache
from pathlib import Path

from output import ToolError

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_FONT_SIZE = 109  # the only size that the font holds
EMOJI_CELL = (136, 128)
ICON_FONT = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
ICON_NAMES = Path("/usr/share/fonts-material-design-icons-iconfont/css/material-design-icons.css")
ICON_EM = 512

_fonts_in_use = threading.Lock()


@lru_cache(maxsize=None)
def emoji_address(characters):
    """A data address of the emoji's picture. The SVG renderer itself would draw it black."""
    from PIL import Image, ImageDraw, ImageFont

    with _fonts_in_use:
        font = ImageFont.truetype(EMOJI_FONT, EMOJI_FONT_SIZE)
        picture = Image.new("RGBA", EMOJI_CELL)
        ImageDraw.Draw(picture).text((0, 0), characters, font=font, embedded_color=True)
        if not picture.getbbox() or font.getlength(characters) > 1.5 * EMOJI_CELL[0]:
            raise ToolError(f"'{characters}' is not one emoji")
    # Drawing onto nothing has left the colours multiplied by their alpha.
    picture = Image.frombytes("RGBa", picture.size, picture.tobytes()).convert("RGBA")
    data = io.BytesIO()
    picture.save(data, "PNG", compress_level=1)
    return "data:image/png;base64," + base64.b64encode(data.getvalue()).decode()


@lru_cache(maxsize=None)
def _icon_font():
    from fontTools.ttLib import TTFont

    font = TTFont(ICON_FONT)
    codes = re.findall(r'\.material-icons\._?(\w+):+before\s*\{\s*content:\s*"\\(\w+)"', ICON_NAMES.read_text())
    glyph_names = font.getBestCmap()
    return font.getGlyphSet(), {name: glyph_names.get(int(code, 16)) for name, code in codes}


def icon_outline(name, x, y, size):
    """SVG path data of the icon, centred on x, y."""
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.pens.transformPen import TransformPen

    with _fonts_in_use:
        glyphs, glyph_names = _icon_font()
        if not glyph_names.get(name):
            raise ToolError(f"unknown Material icon '{name}'")
        pen = SVGPathPen(glyphs)
        scale = size / ICON_EM
        glyphs[glyph_names[name]].draw(TransformPen(pen, (scale, 0, 0, -scale, x - size / 2, y + size / 2)))
        return pen.getCommands()
