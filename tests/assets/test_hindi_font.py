"""The built Hindi font, drawn with no shaping, against HarfBuzz's shaping of the font it came from."""

import re
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont

import fonts
import hindi_font

PROJECT = Path(__file__).resolve().parents[2]
BUILT = PROJECT / "build" / "assets" / "Fonts"


class HindiFontTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.font = TTFont(BUILT / "India1.ttf")
        cls.characters = cls.font.getBestCmap()
        cls.base_glyphs = TTFont(hindi_font.BASE_FONT)["maxp"].numGlyphs
        cls.pairs = [line.split("\t") for line in (BUILT / "India1.pairs").read_text().splitlines()]

    def corrected(self, words):
        text = " ".join(words)
        for source, dest in self.pairs:
            text = text.replace(source, dest)
        return text.split()

    def drawn(self, word):
        """The base font's glyph id, x and y for each piece of ink."""
        pieces, pen = [], 0
        for name in (self.characters[ord(character)] for character in word):
            if self.font.getGlyphID(name) < self.base_glyphs:
                pieces.append((self.font.getGlyphID(name), pen, 0))
            else:
                parts = self.font["glyf"][name].components
                pieces += [(self.font.getGlyphID(part.glyphName), pen + part.x, part.y) for part in parts]
            pen += self.font["hmtx"][name][0]
        return pieces

    def inked(self, shaped):
        """The same, from HarfBuzz's glyphs."""
        pieces, pen = [], 0
        for part in shaped:
            if self.font["glyf"][self.font.getGlyphName(part["g"])].numberOfContours:
                pieces.append((part["g"], pen + part["dx"], part["dy"]))
            pen += part["ax"]
        return pieces

    def test_our_words_and_the_dictionarys_look_as_harfbuzz_draws_them(self):
        texts = fonts.own_texts(PROJECT) + hindi_font.DICTIONARY.read_text()
        words = [word for word in sorted(set(re.findall("[\u0901-\u0961]+", texts))) if is_well_formed(word)]
        self.assertGreater(len(words), 10000)
        results = zip(words, self.corrected(words), hindi_font.shape(words))
        self.assertEqual([word for word, codes, shaped in results if self.drawn(codes) != self.inked(shaped)], [])

    def test_an_unknown_cluster_falls_back_to_half_forms(self):
        word = "\u091d\u094d\u0916\u094d\u092b\u093e"
        (codes,), (shaped,) = self.corrected([word]), hindi_font.shape([word])
        self.assertEqual(len(codes), 3)
        self.assertEqual(self.drawn(codes), self.inked(shaped))


def is_well_formed(word):
    """The dictionary has a few misspellings with signs that belong to no letter."""
    return not hindi_font.SYLLABLE.sub("", word.translate(str.maketrans(hindi_font.NUKTA_LETTERS)))
