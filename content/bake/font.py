"""The glyph table and settings of a bitmap font."""
from typing import NamedTuple


class Glyph(NamedTuple):
    """A glyph's pixels, where they go from the pen and the line's top, and how far the pen then moves."""
    image: object
    x: int
    y: int
    advance: int


def glyph_table(glyphs, rects):
    lines = [f"chars count={len(glyphs)}"]
    for code, glyph in glyphs.items():
        x, y, width, height = rects[code]
        lines.append(f"char id={code} x={x} y={y} width={width} height={height} "
                     f"xoffset={glyph.x} yoffset={glyph.y} xadvance={glyph.advance}")
    return "\n".join([*lines, ""])


def settings_text(settings):
    return "".join(f"{word} {value}\n" for word, value in settings.items())
