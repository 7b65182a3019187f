"""The asset build on small projects of its own."""

import tempfile
import unittest
import wave
from pathlib import Path

import layouts
import numpy
from PIL import Image
import pixels
import sounds
import sprites
from output import Output
from sources import SourceError

SHEET = '<svg size="8">\n<sprite name="dot"><circle r="4" fill="gold"/></sprite>\n{}</svg>'
KIT = """<Kit>
  <Style name="big" font-size="40" color="#111111"/>
  <Style name="red" color="#ff0000"/>
  <Define name="Box" close="CloseBtn" icon=""><Node size="1 1"><Slot/><Button if="$close" name="$close" sprite="$icon"/></Node></Define>
</Kit>"""


class BuildTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.project = Path(folder.name)
        self.root = self.project / "assets"
        self.built = self.project / "built"
        self.built.mkdir()
        self.write("art/set.svg", SHEET.format(""))
        self.write("layouts/kit.xml", KIT)

    def write(self, name, text):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text)

    def build(self):
        """Gives the error messages."""
        output = Output(self.built)
        try:
            sounds.build(self.root, output)
            errors = layouts.build(self.root, output, sprites.build(self.project, output), {"hello"})
        except SourceError as error:
            errors = [error]
        return "\n".join(str(error).removeprefix(f"{self.root}/") for error in output.finish(errors))

    def test_mistakes_are_refused_with_file_and_line(self):
        def layout(element):
            return "layouts/z/A.xml", f"<Node>\n\n{element}</Node>"

        def art(element):
            return "art/z.svg", SHEET.format(element)

        def sound(line):
            return "sounds/z.sounds", f"# comment\n\n{line}"

        cases = [
            (layout("<Text></Node>"), "mismatched tag"),
            (layout("<Label/>"), "unknown element <Label>"),
            (layout('<Text style="big huge"/>'), "unknown style 'huge'"),
            (layout('<Include layout="B"/>'), "unknown layout 'B'"),
            (layout('<Include layout="A"/>'), "contains itself"),
            (layout('<Button disabled-sprite="set/dash"/>'), "unknown sprite 'set/dash'"),
            (layout('<Box icon="set/dash"/>'), "unknown sprite 'set/dash'"),
            (layout('<Image sprite="symbol/no_such"/>'), "unknown Material icon 'no_such'"),
            (layout('<Node script="S" sprites="cards"/>'), "unknown sprite set 'cards'"),
            (layout('<Text key="goodbye"/>'), "unknown text key 'goodbye'"),
            (layout('<Text key="hello" colour="#ffffff"/>'), "unknown attribute 'colour'"),
            (layout('<Node at="1,2"/>'), "'at' takes 2 number(s)"),
            (("layouts/z/Home.xml", "\n\n<Node/>"), "the layout 'Home' already exists"),
            (art('<sprite name="dot"/>'), "the sprite 'z/dot' is already drawn"),
            (art('<sprite name="a"><draw of="z/a"/></sprite>'), "cannot draw the sprite 'z/a'"),
            (art('<sprite name="a"><emoji of="ab" size="8"/></sprite>'), "not one emoji"),
            (art('<sprite name="a{n}"/>'), "name 'n' is not defined"),
            (art('<for a="1..3" b="x y"/>'), "lists of one length"),
            (sound("effect a bang"), "unknown recipe 'bang'"),
            (sound("effect a synth 0.1 sine 440 wobble"), "sox"),
        ]
        self.write("layouts/Home.xml", "<Node/>")
        for (name, text), message in cases:
            with self.subTest(message):
                self.write(name, text)
                errors = self.build()
                (self.root / name).unlink()
                self.assertIn(f"{name}:3: error: ", errors)
                self.assertIn(message, errors)

    def test_a_layout_is_resolved_to_primitives(self):
        self.write("layouts/B.xml", '<Row name="B" spacing="1"><Node/></Row>')
        self.write("layouts/A.xml", """<Box size="2 2">
          <Repeat each="x y" from="1"><Text name="$it" style="big red" font-size="$($i * 10)" key="hello"/></Repeat>
          <Include layout="B" name="C"><Box close=""/></Include>
        </Box>""")
        self.assertEqual(self.build(), "")
        self.assertEqual(
            (self.built / "Prefab/A.xml").read_text(),
            '<Node size="2 2">'
            '<Text font-size="10" color="#ff0000" name="x" key="hello" script="TextFont"/>'
            '<Text font-size="20" color="#ff0000" name="y" key="hello" script="TextFont"/>'
            '<Row name="C" spacing="1"><Node/><Node size="1 1"/></Row>'
            '<Button name="CloseBtn"/></Node>\n',
        )

    def test_only_what_changed_is_made_again_and_stale_files_go(self):
        more = '<sprite name="copy"><draw of="set/dot"/></sprite><sprite name="plain" size="20 10" slice="4 2"/>'
        self.write("art/set.svg", SHEET.format(more + '<sprite name="old"/>'))
        self.assertEqual(self.build(), "")
        before = {path.stem: path.stat().st_ino for path in self.built.rglob("*.pixels")}

        self.write("art/set.svg", SHEET.format(more).replace("gold", "red"))
        kept = [open(path, "rb") for path in self.built.rglob("*.pixels")]  # so that no inode is used again
        self.assertEqual(self.build(), "")
        remade = {path.stem: path.stat().st_ino != before[path.stem] for path in self.built.rglob("*.pixels")}
        for file in kept:
            file.close()
        self.assertEqual(remade, {"dot": True, "copy": True, "plain": False})
        # A clear sprite keeps one clear pixel.
        index = (self.built / "Sprites/index.tsv").read_text()
        self.assertIn("set\tplain\t20\t10\t30\t15\t4\t2\t4\t2\t0\t0\t1\t1\t0\n", index)

    def test_a_sprite_keeps_its_ink_with_a_clear_pixel_around_and_gives_back_the_whole(self):
        drawn = {
            "spot": '<circle cx="5" cy="4" r="2" fill="#fff"/>',
            "edge": '<rect x="12" y="0" width="8" height="10" fill="#a00"/>',
            "full": '<rect width="20" height="10" fill="#0a0"/>',
        }
        sheet = "".join(f'<sprite name="{name}" size="20 10">{shape}</sprite>' for name, shape in drawn.items())
        self.write("art/set.svg", SHEET.format(sheet))
        self.assertEqual(self.build(), "")
        index = (self.built / "Sprites/index.tsv").read_text().splitlines()
        rows = {row[1]: row for row in (line.split("\t") for line in index)}
        boxes = {name: [int(number) for number in rows[name][10:15]] for name in drawn}
        # 30x15 pixels: the spot covers x 4.5..10.5 and y 3..9, the edge reaches the right; only what is opaque
        # to its rim is opaque.
        self.assertEqual(boxes, {"spot": [3, 2, 9, 8, 0], "edge": [17, 0, 13, 15, 0], "full": [0, 0, 30, 15, 1]})
        for name in drawn:
            x, y, width, height, _ = boxes[name]
            packed = (self.built / f"Sprites/set/{name}.pixels").read_bytes()
            whole = pixels.unpack(packed, [x, y, width, height, 30, 15])
            alpha = numpy.array(whole)[:, :, 3]
            self.assertEqual(whole.size, (30, 15))
            self.assertTrue(alpha[y + 1 : y + height - 1, x + 1 : x + width - 1].any())
            alpha[y : y + height, x : x + width] = 0
            self.assertFalse(alpha.any(), name)

    def test_every_portrait_and_its_sprite_show_their_emoji(self):
        # A portrait is rendered twice, as a sprite and as a picture, on two threads at once.
        faces = "😀😎🤠🥳😇🤓👳👷"
        sheet = "".join(f'<sprite name="p{i}"><rect x="-20" y="-20" width="40" height="40" fill="#00f"/>'
                        f'<emoji of="{face}" size="30"/></sprite>' for i, face in enumerate(faces))
        self.write("art/icons.svg", f'<svg origin="center" size="40">{sheet}</svg>')
        self.assertEqual(self.build(), "")
        for i in range(len(faces)):
            portrait = numpy.asarray(Image.open(self.built / f"Portraits/p{i}.png").convert("RGB"), dtype=int)
            middle = portrait[12:28, 12:28]
            self.assertTrue((abs(middle - [0, 0, 255]).sum(axis=2) > 60).mean() > 0.3, f"p{i} has no face")
            packed = (self.built / f"Sprites/icons/p{i}.pixels").read_bytes()
            ink = [int(word) for word in (self.built / f"Sprites/icons/p{i}.ink").read_text().split()[:4]]
            sprite = numpy.asarray(pixels.unpack(packed, [*ink, 40, 40]).convert("RGB"), dtype=int)
            self.assertTrue((abs(sprite[12:28, 12:28] - middle) <= 2).all(), f"p{i} as a sprite differs")

    def test_a_bake_lays_tiles_from_the_bottom_left_tinted_over_what_fills_it(self):
        self.write("art/set.svg", SHEET.format(
            '<sprite name="red" size="20 15" scale="1"><rect width="20" height="15" fill="#ff0000"/></sprite>'
            '<sprite name="mark" size="10" scale="1"><rect width="2" height="2" fill="#ffffff"/></sprite>'
            '<bake name="baked" size="20 15" scale="1">'
            '<layer of="set/red"/><layer of="set/mark" mode="tiled" color="#ffffff80"/></bake>'
        ))
        self.assertEqual(self.build(), "")
        self.assertIn("set\tbaked\t20\t15\t20\t15\t0\t0\t0\t0\t0\t0\t20\t15\t1\n",
                      (self.built / "Sprites/index.tsv").read_text())
        packed = (self.built / "Sprites/set/baked.pixels").read_bytes()
        picture = numpy.asarray(pixels.unpack(packed, [0, 0, 20, 15, 20, 15]))[:, :, :3].tolist()
        # The lower row of tiles is whole; the upper one is cut at its top, which holds the mark.
        marked = [(x, y) for y in range(15) for x in range(20) if picture[y][x] != [255, 0, 0]]
        self.assertEqual(marked, [(0, 5), (1, 5), (10, 5), (11, 5), (0, 6), (1, 6), (10, 6), (11, 6)])
        self.assertEqual(picture[5][0], [255, 128, 128])

    def test_a_baked_layer_of_a_size_lies_where_a_layout_would_put_it(self):
        bake = ('<sprite name="red" size="20 15" scale="1"><rect width="20" height="15" fill="#ff0000"/></sprite>'
                '<sprite name="spot" size="2" scale="1"><rect width="2" height="2" fill="#ffffff"/></sprite>'
                '<bake name="baked" size="20 15" scale="1"><layer of="set/red"/>{}</bake>')
        self.write("art/set.svg", SHEET.format(bake.format('<layer of="set/spot" size="4 2" at="3 2"/>')))
        self.assertEqual(self.build(), "")
        packed = (self.built / "Sprites/set/baked.pixels").read_bytes()
        picture = numpy.asarray(pixels.unpack(packed, [0, 0, 20, 15, 20, 15]))[:, :, :3].tolist()
        # 3 right of the centre and 2 above it: columns 11 to 14, rows 4 and 5 from the top.
        spotted = [(x, y) for y in range(15) for x in range(20) if picture[y][x] == [255, 255, 255]]
        self.assertEqual(spotted, [(x, y) for y in (4, 5) for x in range(11, 15)])
        self.assertTrue(all(picture[y][x] in ([255, 0, 0], [255, 255, 255]) for y in range(15) for x in range(20)))

        self.write("art/set.svg", SHEET.format(bake.format('<layer of="set/spot" mode="tiled" size="4 2"/>')))
        self.assertIn("a layer with a 'size' is drawn once, not tiled", self.build())

    def test_sounds_come_out_equally_loud(self):
        self.write("sounds/a.sounds", "effect loud synth 0.3 sine 440\neffect soft loud gain -30\nvoice pack पैक")
        self.assertEqual(self.build(), "")
        peaks = {}
        for path in (self.built / "Sounds").iterdir():
            with wave.open(str(path)) as sound:
                peaks[path.stem] = max(memoryview(sound.readframes(sound.getnframes())).cast("h"))
        self.assertEqual(peaks.keys(), {"loud", "soft", "pack", "pack_man"})
        self.assertAlmostEqual(peaks["loud"] / peaks["soft"], 1, delta=0.02)
