"""The binary layout of a screen."""
import io
import struct
from typing import NamedTuple

from bake.workspace import BakeError

DESIGN_SIZE = (640, 960)
MAX_PATH, MAX_NAME, MAX_TEXT = 255, 63, 70


class Element(NamedTuple):
    """A top-left position, with the piece that is drawn there if any. An empty name makes it scenery."""
    name: str
    x: float
    y: float
    image: str = ""
    text: str = ""


def encode_layout(pictures, elements, size):
    no_guides = _ints(0, 0)
    parts = [_ints(*size), no_guides, _ints(len(pictures)), *(_string(name, MAX_PATH) for name in pictures),
             _ints(len(elements))]
    for element in elements:
        parts += [_string(element.image, MAX_PATH), _ints(element.x, element.y), _string(element.name, MAX_NAME),
                  _string(element.text, MAX_TEXT)]
    return b"".join(parts)


def decode_layout(data):
    """The pictures, elements and size that `encode_layout` was given."""
    file = io.BytesIO(data)

    def number():
        return struct.unpack("<i", file.read(4))[0]

    def string():
        return file.read(number()).decode("latin-1")

    def element():
        image, x, y = string(), number(), number()
        return Element(string(), x, y, image, string())

    width, height, _, _ = (number() for _ in range(4))
    pictures = [string() for _ in range(number())]
    return pictures, [element() for _ in range(number())], (width, height)


def _ints(*values):
    return struct.pack(f"<{len(values)}i", *map(round, values))


def _string(text, limit):
    if len(text) > limit:
        raise BakeError(f"{text!r} is longer than {limit} characters")
    return _ints(len(text)) + text.encode("latin-1")
