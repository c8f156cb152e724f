"""What a theme consists of, and how its drawings become decorations."""
from typing import Callable, NamedTuple

from PIL import Image

from art.kit import *
from bake import render_all


class Theme(NamedTuple):
    """The look of a world. The game animates some props by their place in `props()`."""
    name: str
    turf: tuple
    cliff: tuple
    lip: str
    road: tuple
    paving: str
    water: tuple
    props: Callable
    backdrops: Callable


class Drawing(NamedTuple):
    """SVG standing on (0, 0), with the radius of ground that it needs and the degrees by which it may lean."""
    svg: str
    footing: float = 0
    lean: int = 0
    flat: bool = False
    canvas: tuple = (560, 560, 280, 440)


class Prop(NamedTuple):
    """A cropped Drawing. The game holds it by the middle of its bottom edge, `anchor` below its origin.

    Decorations are sorted by that point. A flat one is stored upside down and turned back by the map, which
    puts the point at its far edge and so draws it under whatever stands on it.
    """
    image: Image.Image
    anchor: int
    footing: float
    lean: int
    flat: bool

    def box(self, placed):
        half, height = self.image.width * placed.scale / 2, self.image.height * placed.scale
        top = placed.y + self.anchor * placed.scale - (0 if self.flat else height)
        return placed.x - half, top, placed.x + half, top + height


def standing(footing, *parts, lean=0):
    return Drawing(at(footing * .1, 1, ground_shadow(footing * 1.15, footing * .48, .3)) + "".join(parts), footing, lean)


def lying(footing, *parts):
    return Drawing("".join(parts), footing, flat=True)


def airborne(*parts):
    return Drawing("".join(parts))


def cut_out(drawings):
    """The Props of {name: Drawing}."""
    images = render_all({name: picture(*each.canvas[:2], each.svg, origin=each.canvas[2:]) for name, each in drawings.items()})
    return {name: _crop(drawing, images[name]) for name, drawing in drawings.items()}


def _crop(drawing, image):
    x, y = drawing.canvas[2:]
    left, top, right, bottom = image.getchannel("A").getbbox()
    half, top = max(x - left, right - x) + 1, top - 1
    bottom += 1 + (bottom + 1 - top) % 2
    image = image.crop((x - half, top, x + half, bottom))
    return Prop(image.rotate(180) if drawing.flat else image, (top if drawing.flat else bottom) - y, *drawing[1:4])
