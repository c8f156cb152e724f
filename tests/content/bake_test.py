"""Runs a copy of the baker on small trees of recipes."""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

from PIL import Image

BAKER = Path(__file__).resolve().parents[2] / "content" / "bake"
PREAMBLE = '''
from bake import *
def dot(r, side=20):
    return Picture(side, side, f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}">'
                               f'<circle cx="{side / 2}" cy="{side / 2}" r="{r}" fill="#f00"/></svg>')
'''


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.resources = self.root / "build" / "resources"
        shutil.copytree(BAKER, self.root / "content" / "bake")

    def write(self, path, text):
        path = self.root / "content" / path
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def write_recipe(self, module, body, mark="@recipe"):
        self.write(f"art/{module}.py", f"{PREAMBLE}{mark}\ndef make(out):\n{textwrap.indent(textwrap.dedent(body), '    ')}\n")

    def run_baker(self):
        return subprocess.run([sys.executable, "-B", self.root / "content" / "bake"], capture_output=True, text=True,
                              env=os.environ | {"ZINGBOLT_BAKE_CACHE": str(self.root / "cache")})

    def bake(self):
        """The modules whose recipes were out of date."""
        result = self.run_baker()
        self.assertEqual(result.returncode, 0, result.stderr)
        return set(re.findall(r"art\.(\w+)\.make", result.stdout))

    def test_bakes_again_only_what_a_change_reaches(self):
        self.write("art/words/__init__.py", "from .inner import WORD")
        self.write("art/words/inner.py", "WORD = 'one'")
        self.write("levels/first.txt", "a")
        self.write_recipe("imports", "from art import words\nout.file('word', words.WORD)")
        self.write_recipe("reads", "out.file('count', str(len(list(CONTENT.glob('levels/*')))))", '@recipe(data=["levels/*.txt"])')
        self.assertEqual(self.bake(), {"imports", "reads"})
        self.assertEqual(self.bake(), set())

        self.write("art/words/inner.py", "WORD = 'two'")
        self.assertEqual(self.bake(), {"imports"})
        self.assertEqual((self.resources / "word").read_text(), "two")
        self.write("levels/second.txt", "b")
        self.assertEqual(self.bake(), {"reads"})
        self.assertEqual((self.resources / "count").read_text(), "2")

        (self.resources / "word").unlink()
        (self.root / "content/art/reads.py").unlink()
        self.assertEqual(self.bake(), {"imports"})
        self.assertFalse((self.resources / "count").exists())

    def test_a_broken_source_is_named(self):
        self.write_recipe("another", "out.file('taken', 'x')")
        self.bake()
        for body, complaint in [
            ("1 / 0", "ZeroDivisionError"),
            ("out.file('taken', 'y')", "also makes taken"),
            ("out.atlas('a.png', {'spin': Sheet([dot(5), dot(10)])})", "spin: cel 1 touches its edge"),
            ("out.atlas('a.png', {'spin': Sheet([dot(5), dot(0)])})", "cel 1 is blank"),
            ("out.atlas('a.png', {'spin': Sheet([dot(5), dot(5)])})", "all cels are the same"),
            ("out.atlas('a.png', {'spin': Sheet([dot(3), dot(4), dot(5)], 2)})", "do not fill"),
            ("out.atlas('a.png', {'a.b': dot(5)})", "cannot name a piece"),
            ("out.atlas('a.png', {'a': dot(5)})\nout.layout('a.bin', ['a.png'], [Element('', 0, 0, 'b')])", "shows b"),
            ("out.ogg('a.ogg', [0, 1.5, 0])", "clips"),
        ]:
            with self.subTest(complaint):
                self.write_recipe("broken", body)
                result = self.run_baker()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("art.broken.make", result.stderr)
                self.assertIn(complaint, result.stderr)

    def test_pieces_lie_apart_with_colour_bled_around_them(self):
        self.write_recipe("dots", "out.atlas('a.png', {f'dot{side}': dot(side / 3, side) for side in range(12, 60, 4)})")
        self.bake()
        rects = [tuple(map(int, rect)) for rect in re.findall(
            r'^<piece name="dot\d+\.png" x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)"/>$', (self.resources / "a.xml").read_text(), re.M)]
        self.assertEqual([width for _, _, width, _ in rects], list(range(12, 60, 4)))
        padded = [(i, j) for x, y, width, height in rects for i in range(x - 1, x + width + 1) for j in range(y - 1, y + height + 1)]
        self.assertEqual(len(padded), len(set(padded)))
        with Image.open(self.resources / "a.png") as atlas:
            x, y, _, _ = rects[0]
            self.assertEqual(atlas.getpixel((x + 6, y + 6)), (255, 0, 0, 255))
            self.assertEqual(atlas.getpixel((x + 1, y + 6)), (255, 0, 0, 0))

    def test_layout_bytes(self):
        self.write_recipe("screen", """
            atlas = out.atlas('a.png', {'ok': dot(5)})
            out.layout('a.bin', ['a.png'], [atlas.centred('ok', 100, 200, name='play', text='t')])""")
        self.bake()
        self.assertEqual((self.resources / "a.bin").read_bytes(), struct.pack(
            "<5i i5s i i2s 2i i4s i1s", 640, 960, 0, 0, 1, 5, b"a.png", 1, 2, b"ok", 90, 190, 4, b"play", 1, b"t"))

    def test_the_same_sources_give_the_same_bytes(self):
        self.write_recipe("mixed", "out.atlas('a.png', {name: dot(5) for name in set('abcdefgh')})\nout.ogg('a.ogg', [0, .5, -.5] * 999)")
        bakes = []
        for _ in range(2):
            self.bake()
            bakes.append({path.name: path.read_bytes() for path in self.resources.iterdir()})
            shutil.rmtree(self.resources)
            shutil.rmtree(self.root / "cache")
        self.assertEqual(*bakes)


if __name__ == "__main__":
    unittest.main()
