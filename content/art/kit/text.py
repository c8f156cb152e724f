"""Lettering, centred on the middle of its capitals. "\\n" starts a new line."""
import functools
import html
import math
import subprocess

from PIL import ImageFont

from art.kit.palette import INK, WHITE, mix, shades
from art.kit.svg import at, linear
from bake import BakeError

TEXT_FONT = ("Dosis", 800, "ExtraBold")
HEADLINE_FONT = ("Cherry Bomb", 400, "Regular")
CAP_HEIGHT = .72


@functools.cache
def font_face(font, size):
    """The Pillow face of one of the two fonts."""
    family, _, style = font
    files = subprocess.check_output(["fc-list", "--format=%{file}\n", f"{family}:style={style}"], text=True)
    if not files:
        raise BakeError(f"the font {family} is not installed")
    return ImageFont.truetype(min(files.splitlines()), size)


def text_width(text, size, font=TEXT_FONT):
    return max(map(font_face(font, 200).getlength, text.split("\n"))) * size / 200


def label(text, size, colour=WHITE, font=TEXT_FONT, width=None, bend=0, align="middle", outline=INK):
    """Outlined letters. `bend` is how far the ends hang below the middle."""
    letters, size = _set(text, size, font, width, bend, align)
    edge = _layer(letters, outline, size * .1 + .4)
    return at(0, size * .06, edge) + edge + f'<g fill="{colour}">{letters}</g>'


def headline(text, size, tone="gold", width=None, bend=0, align="middle", rim=None):
    """Thick, glossy display letters; `rim` is the colour of a second outline around the ink."""
    letters, size = _set(text, size, HEADLINE_FONT, width, bend, align)
    light, base, dark = shades(tone)
    face = linear(mix(light, WHITE, .4), (.42, mix(light, base, .55)), (.5, base), mix(base, dark, .3),
                  start=(0, round(-size * CAP_HEIGHT, 1)), end=(0, round(size * .08, 1)), absolute=True)
    depths = [size * .09 * step / 3 for step in (3, 2, 1, 0)]
    edge = size * .085 + .6
    layers = [(rim, edge + size * .055)] * bool(rim) + [(INK, edge), (dark, size * .012)]
    return ("".join(at(0, depth, _layer(letters, colour, grow)) for colour, grow in layers for depth in depths)
            + at(0, size * .006, _layer(letters, mix(dark, INK, .7), size * .026))
            + at(0, -size * .012, f'<g fill="{mix(light, WHITE)}">{letters}</g>') + f'<g fill="{face}">{letters}</g>')


def _layer(letters, colour, grow):
    return f'<g fill="{colour}" stroke="{colour}" stroke-width="{2 * grow:.2f}">{letters}</g>'


def _set(text, size, font, width, bend, align):
    """Unpainted letters, and the size at which they fit."""
    if width:
        size = min(size, width / (text_width(text, 1, font) + .2))
    lines = text.split("\n")
    placed = "".join(at(0, size * (CAP_HEIGHT / 2 + 1.08 * (i - (len(lines) - 1) / 2)),
                        _arched(line, size, font, bend) if bend else f"<text>{html.escape(line)}</text>")
                     for i, line in enumerate(lines))
    anchor = "middle" if bend else align
    return f'<g font-family="{font[0]}" font-weight="{font[1]}" font-size="{size:.2f}" text-anchor="{anchor}">{placed}</g>', size


def _arched(line, size, font, bend):
    half = text_width(line, size, font) / 2
    letters = []
    for i, letter in enumerate(line):
        x = text_width(line[:i + 1], size, font) - text_width(letter, size, font) / 2 - half
        letters.append(at(x, bend * (x / half) ** 2, f"<text>{html.escape(letter)}</text>",
                          turn=math.degrees(math.atan(2 * bend * x / half ** 2))))
    return "".join(letters)
