"""What a recipe writes to."""
import posixpath
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from bake.atlas import Atlas
from bake.font import glyph_table, settings_text
from bake.layout import DESIGN_SIZE, encode_layout
from bake.picture import bleed, encode, render_all
from bake.workspace import BakeError


class Output:
    """Collects the files of one recipe. Every path is relative to the resource folder."""

    def __init__(self):
        self.files = {}
        self._images = {}

    def file(self, path, data):
        """Bytes as they are, or text as UTF-8."""
        if path in self.files:
            raise BakeError(f"{path} is written twice")
        self.files[path] = data.encode() if isinstance(data, str) else bytes(data)

    def picture(self, path, art):
        """A loose .png or .jpg."""
        self.file(path, encode(bleed(render_all({path: art})[path]), path))
        self._images[path] = {path}

    def atlas(self, path, pieces):
        """A .png and its .xml from {piece name: Picture, Sheet or Pillow image}; returns the Atlas."""
        images = render_all(pieces)
        for name, image in images.items():
            if not image.getchannel("A").getbbox():
                raise BakeError(f"{name} is blank")
        atlas = Atlas(images)
        self.file(path, encode(atlas.image, path))
        self.file(path.removesuffix(".png") + ".xml", atlas.description())
        self._images[path] = set(pieces)
        return atlas

    def layout(self, path, pictures, elements, size=DESIGN_SIZE):
        """A .bin of Elements; `pictures` are the file names, beside it, of the atlases that it loads."""
        known = [self._images.get(posixpath.join(posixpath.dirname(path), name)) for name in pictures]
        # The pieces of another recipe's atlas are not known here.
        if None not in known:
            missing = {element.image for element in elements}.difference([""], *known)
            if missing:
                raise BakeError(f"{path} shows {', '.join(sorted(missing))}, which its pictures do not have")
        self.file(path, encode_layout(pictures, elements, size))

    def font(self, stem, glyphs, settings, variants=None):
        """A .png, .fnt and .txt from {code: Glyph}; `variants` is {file suffix: {code: image of the same size}}."""
        atlas = Atlas({code: glyph.image for code, glyph in glyphs.items()})
        self.file(f"{stem}.png", encode(atlas.image, ".png"))
        self.file(f"{stem}.fnt", glyph_table(glyphs, atlas.rects))
        self.file(f"{stem}.txt", settings_text(settings))
        for suffix, images in (variants or {}).items():
            variant = Atlas(images)
            if variant.rects != atlas.rects:
                raise BakeError(f"the glyphs of {stem}{suffix} differ in size from those of {stem}")
            self.file(f"{stem}{suffix}.png", encode(variant.image, ".png"))

    def ogg(self, path, samples, rate=44100, quality=4):
        """Vorbis from samples in -1..1, shaped (frames,) or (frames, channels)."""
        samples = np.asarray(samples, "<f4")
        if not np.abs(samples).max() <= 1:
            raise BakeError(f"{path} clips")
        channels = 1 if samples.ndim == 1 else samples.shape[1]
        with tempfile.TemporaryDirectory() as folder:
            encoded = Path(folder) / "sound.ogg"
            # -R fixes the stream's serial number, which is otherwise random.
            subprocess.run(["sox", "-R", "-V1", "-t", "f32", "-r", str(rate), "-c", str(channels), "-",
                            "-C", str(quality), "--comment", "", encoded], input=samples.tobytes(), check=True)
            self.file(path, encoded.read_bytes())
