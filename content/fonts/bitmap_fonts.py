"""The game's fonts: white letters in an ink outline, which the game tints.

The game draws every font at 0.66 and with a negative spacing, so glyphs are made larger and that spacing is added
back to every advance. Sizes below are in screen pixels.
"""
import math
from typing import NamedTuple

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageOps

from art.kit.palette import INK
from art.kit.text import CAP_HEIGHT, HEADLINE_FONT, TEXT_FONT, font_face
from bake import Glyph, recipe

GAME_SCALE = .66
OVERSAMPLE = 3
THIN_BLANK = 31
CODES = [THIN_BLANK, *range(32, 127), *range(160, 256)]
SOFT_HYPHEN = 173
BLANK_WIDTHS = {THIN_BLANK: .17, 32: .28, 160: .28}


class Style(NamedTuple):
    font: tuple
    size: float
    middle: float  # From the top of the line to the middle of the capitals.
    line: float
    outline: float
    spacing: int = -11
    foot: str = "#e4e0f2"  # The letters shade from white down to this.
    margin: int = 1


STYLES = {
    "oingo24": Style(TEXT_FONT, 25, 11, 26.4, 2),
    "oingo32": Style(TEXT_FONT, 32, 13, 34.3, 2.4),
    "oingo40": Style(TEXT_FONT, 38, 14, 42, 2.9),
    "oingo48": Style(HEADLINE_FONT, 42, 16, 50, 3.1, foot="#d8d0e6"),
    "oingo24_trans": Style(TEXT_FONT, 25, 8.5, 18.5, 2),
    "oingo50_num": Style(HEADLINE_FONT, 62, 22, 66, 4.4, foot="#ffe08a"),
}
WORLD_STYLE = Style(HEADLINE_FONT, 30, 12, 36, 2.6, spacing=-36, foot="#ffe9a8", margin=14)


@recipe
def text_fonts(out):
    for name, style in STYLES.items():
        out.font(f"fonts/{name}", glyphs(style), settings(style))


@recipe
def world_font(out):
    letters = glyphs(WORLD_STYLE)
    out.font("fonts/world_selection_font", letters, settings(WORLD_STYLE),
             {"_glow": {code: glow(glyph.image) for code, glyph in letters.items()}})


def settings(style):
    return {"charspacing": style.spacing, "height": round(style.line / GAME_SCALE), "scale": round(GAME_SCALE * 100)}


def glyphs(style):
    return {code: make_glyph(code, style) for code in CODES}


def make_glyph(code, style):
    size, outline = style.size / GAME_SCALE, style.outline / GAME_SCALE
    if code in BLANK_WIDTHS:
        return Glyph(Image.new("RGBA", (1, 1)), 0, 0, round(size * BLANK_WIDTHS[code]) - style.spacing)

    letter = "-" if code == SOFT_HYPHEN else chr(code)
    face = font_face(style.font, round(size * OVERSAMPLE))
    # A little tracking keeps each outline off the letter before it.
    tracking = outline * .3
    advance = round(face.getlength(letter) / OVERSAMPLE + tracking) - style.spacing

    drop = math.ceil(outline * .5)
    reach = math.ceil(outline) + style.margin
    left, top, right, bottom = (edge / OVERSAMPLE for edge in face.getbbox(letter, anchor="ls"))
    left, top = math.floor(left) - reach, math.floor(top) - reach
    canvas = (math.ceil(right) + reach - left, math.ceil(bottom) + reach + drop - top)

    def coverage(grow=0, down=0):
        mask = Image.new("L", (canvas[0] * OVERSAMPLE, canvas[1] * OVERSAMPLE))
        ImageDraw.Draw(mask).text((-left * OVERSAMPLE, (down - top) * OVERSAMPLE), letter, 255, face, "ls",
                                  stroke_width=round(grow * OVERSAMPLE))
        return mask.reduce(OVERSAMPLE)

    image = Image.new("RGB", canvas, INK)
    image.paste(shading(canvas, -top, size * CAP_HEIGHT, style.foot), mask=coverage())
    image.putalpha(ImageChops.lighter(coverage(outline), coverage(outline, drop)))
    baseline = round(style.middle / GAME_SCALE + size * CAP_HEIGHT / 2)
    return Glyph(image, left, baseline + top, advance)


def shading(canvas, baseline, cap_height, foot):
    ramp = Image.new("L", (1, canvas[1]))
    ramp.putdata([max(0, min(255, round(255 + (y - baseline) * 400 / cap_height))) for y in range(canvas[1])])
    return ImageOps.colorize(ramp.resize(canvas), "white", foot)


def glow(image):
    light = Image.new("RGB", image.size, "#fffbe6")
    light.putalpha(image.getchannel("A").filter(ImageFilter.GaussianBlur(5)).point(lambda alpha: min(255, alpha * 2)))
    return light
