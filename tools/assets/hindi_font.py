"""Derives a Hindi font that needs no shaping, and the pairs that rewrite plain Devanagari into its codes.

HarfBuzz shapes each syllable once, and the result becomes one composite glyph at a private-use code.
The pairs are applied in order, each to the output of those before it:
  1. letters with a built-in nukta are taken apart;
  2. a virama that joins two consonants becomes JOINER, which tells it from one that ends a word;
  3. syllables become their glyphs, longest first, and so the half forms of single consonants come last.
"""

import io
import json
import re
import unicodedata
from pathlib import Path

from output import run

BASE_FONT = "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf"
DICTIONARY = Path("/usr/share/hunspell/hi_IN.dic")
PRIVATE_CODES = range(0xE000, 0xF900)

NUKTA, VIRAMA, SIGN_I, ANUSVARA, CANDRABINDU, ZWNJ, ZWJ = "\u093c\u094d\u093f\u0902\u0901\u200c\u200d"
CONSONANTS = [chr(code) for code in range(0x915, 0x93A) if chr(code) not in "\u0929\u0931\u0934"]
NUKTA_LETTERS = {letter: unicodedata.normalize("NFD", letter) for letter in map(chr, range(0x958, 0x960))}
VOWEL_SIGNS = ["", *"ािीुूृेैोौॉ"]
CLUSTER = re.compile(f"(?:[क-ह]{NUKTA}?{VIRAMA})*[क-ह]{NUKTA}?")
SYLLABLE = re.compile(f"(?:{CLUSTER.pattern}(?:{VIRAMA}|[\u093e-\u094c])?|[ऄ-औ])[\u0901-\u0903]?")


def syllables_for(texts):
    """Those of the texts, of the dictionary and of every simple kind, in the order of their pairs."""
    words = (texts + "\n" + DICTIONARY.read_text()).translate(str.maketrans(NUKTA_LETTERS))
    found = set(SYLLABLE.findall(words))
    for consonant in CONSONANTS + list(NUKTA_LETTERS.values()):
        found.add(consonant + VIRAMA)
        found.update(consonant + sign + nasal for sign in VOWEL_SIGNS for nasal in ("", ANUSVARA))
        found.update(consonant + sign + CANDRABINDU for sign in ("", *"ाुू"))
    for consonant in CONSONANTS:
        for cluster in ("र" + VIRAMA + consonant, consonant + VIRAMA + "र"):
            found.update(cluster + sign for sign in VOWEL_SIGNS)

    # With these, an unknown syllable falls apart into half forms and a known end, and no sign I is left over.
    clusters = {match[0] for match in map(CLUSTER.match, found) if match}
    clusters |= {cluster + NUKTA for cluster in clusters if cluster[-1] + NUKTA in NUKTA_LETTERS.values()}
    for cluster in clusters:
        found.update((cluster, cluster + SIGN_I, cluster + VIRAMA + ZWJ))
    return sorted((s for s in found if len(s) > 1), key=lambda s: (-len(s.removesuffix(ZWJ)), s))


def shape(lines):
    """HarfBuzz's glyphs for each line: id `g`, advance `ax` and offset `dx`, `dy`."""
    options = ("--output-format=json", "--no-glyph-names", "--script=Deva", "--language=hi", "--text-file=-")
    shaped = run("hb-shape", BASE_FONT, *options, stdin="\n".join(lines).encode())
    return [json.loads(line) for line in shaped.splitlines()]


def derive(syllables, other_fonts):
    """The font file and the pair table."""
    from fontTools.ttLib import TTFont

    font = TTFont(BASE_FONT, recalcBBoxes=False, recalcTimestamp=False)
    glyph_names = list(font.getGlyphOrder())
    characters = font.getBestCmap()

    # A code that another font has would be drawn from that font whenever it is the current one.
    taken = {code for path in other_fonts for code in TTFont(path, fontNumber=0, lazy=True).getBestCmap()}
    free = [code for code in PRIVATE_CODES if code not in taken]
    if len(free) < len(syllables) + 2:
        raise OverflowError("the Hindi font has more syllables than there are private-use codes")
    joiner, open_virama, *codes = map(chr, free)
    added = {joiner: characters[ord(VIRAMA)], open_virama: characters[ord(VIRAMA)]}

    pairs = list(NUKTA_LETTERS.items())
    pairs += [(VIRAMA + ZWNJ, open_virama), (VIRAMA + ZWJ, joiner)]
    pairs += [(VIRAMA + consonant, joiner + consonant) for consonant in CONSONANTS]
    for syllable, glyphs, code in zip(syllables, shape(syllables), codes):
        added[code] = f"syllable{ord(code):X}"
        _add_composite(font, added[code], glyphs, glyph_names)
        pairs.append((re.sub(f"{VIRAMA}(?=.)", joiner, syllable).removesuffix(ZWJ), code))

    table = "".join(f"{source}\t{dest}\n" for source, dest in pairs)
    return _finish(font, added), table.encode()


def _add_composite(font, name, shaped, glyph_names):
    from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphComponent

    glyph = Glyph()
    glyph.numberOfContours = -1
    glyph.components = []
    corners = []
    pen = 0
    for part in shaped:
        component = GlyphComponent()
        component.glyphName, component.flags = glyph_names[part["g"]], 0
        component.x, component.y = pen + part["dx"], part["dy"]
        pen += part["ax"]
        outline = font["glyf"][component.glyphName]
        if outline.numberOfContours:
            glyph.components.append(component)
            corners.append((component.x + outline.xMin, component.y + outline.yMin))
            corners.append((component.x + outline.xMax, component.y + outline.yMax))
    xs, ys = zip(*corners)
    glyph.xMin, glyph.yMin, glyph.xMax, glyph.yMax = min(xs), min(ys), max(xs), max(ys)
    font["glyf"].glyphs[name] = glyph
    font["hmtx"][name] = (pen, glyph.xMin)


def _finish(font, added):
    order = list(dict.fromkeys([*font.getGlyphOrder(), *added.values()]))
    for table in font["cmap"].tables:
        table.cmap.update({ord(code): name for code, name in added.items()})
    for table in ("GSUB", "GPOS", "GDEF", "DSIG"):
        del font[table]
    font["post"].formatType = 3.0  # no glyph names
    font["maxp"].maxComponentDepth += 1
    font.setGlyphOrder(order)
    font["glyf"].glyphOrder = order
    # Saving looks each component's glyph up by name, which by default searches the whole list.
    font["glyf"].getGlyphID = font.getGlyphID
    data = io.BytesIO()
    font.save(data)
    return data.getvalue()
