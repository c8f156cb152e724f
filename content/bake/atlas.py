"""Packs pieces into one texture."""
import math
import re

import numpy as np
from PIL import Image

from bake.layout import Element
from bake.picture import bleed
from bake.workspace import BakeError

MAX_SIDE = 4096
MARGIN = 1
PIECE_NAME = re.compile(r"[\w-]{1,63}")


class Atlas:
    """A packed texture and the rectangle (x, y, width, height) of each of its pieces."""

    def __init__(self, pieces):
        corners, size = _pack({name: (piece.width + 2 * MARGIN, piece.height + 2 * MARGIN)
                               for name, piece in pieces.items()})
        self.image = Image.new("RGBA", size)
        self.rects = {}
        for name, piece in pieces.items():
            x, y = corners[name]
            self.image.paste(_extrude(bleed(piece)), (x, y))
            self.rects[name] = (x + MARGIN, y + MARGIN, *piece.size)

    def size(self, piece):
        return self.rects[piece][2:]

    def centred(self, piece, x, y, name=None, text=""):
        """The layout element that shows a piece centred on (x, y); named after it unless `name` is given."""
        width, height = self.size(piece)
        return Element(piece if name is None else name, x - width // 2, y - height // 2, piece, text)

    def description(self):
        for name in self.rects:
            if not PIECE_NAME.fullmatch(name):
                raise BakeError(f"{name!r} cannot name a piece")
        lines = [f'<piece name="{name}.png" x="{x}" y="{y}" width="{width}" height="{height}"/>'
                 for name, (x, y, width, height) in self.rects.items()]
        return "\n".join(["<atlas>", *lines, "</atlas>", ""])


def _extrude(piece):
    """Repeats the edge into the margin, so that pieces drawn side by side or stretched show no seam."""
    return Image.fromarray(np.pad(np.asarray(piece), ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), "edge"))


def _pack(sizes):
    widest = max(width for width, _ in sizes.values())
    side = math.sqrt(sum(width * height for width, height in sizes.values()))
    widths = sorted({min(MAX_SIDE, max(widest, round(side * stretch))) for stretch in (0, 1, 1.1, 1.25, 1.5)})
    packings = [_pack_skyline(sizes, width) for width in widths if width >= widest]
    fitting = [packing for packing in packings if packing[1][1] <= MAX_SIDE]
    if not fitting:
        raise BakeError(f"the pieces do not fit a texture of {MAX_SIDE} x {MAX_SIDE}")
    return min(fitting, key=lambda packing: math.prod(packing[1]))


def _pack_skyline(sizes, atlas_width):
    """Tallest first, each piece as near the top as the pieces before it allow."""
    skyline = np.zeros(atlas_width, int)
    corners = {}
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0])):
        steps = [0, *(np.flatnonzero(np.diff(skyline)) + 1).tolist()]
        y, x = min((int(skyline[x:x + width].max()), x) for x in steps if x + width <= atlas_width)
        skyline[x:x + width] = y + height
        corners[name] = (x, y)
    return corners, (atlas_width, int(skyline.max()))
