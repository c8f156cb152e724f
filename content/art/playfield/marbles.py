"""The marbles, and the cells that come in their seven colours."""
from art.kit import *
from art.playfield.grid import cell, loop, marble_cell, piece_colour, soft_shadow, spun

# Lines cut into the two emblems whose outlines are most alike, to keep them apart without their colours.
_ENGRAVINGS = {
    "green": "M-13 13L7 -7M-5 5V-4M-5 5H4M1 -1V-7M1 -1H7",
    "magenta": "M0 -8L6.5 0L0 8L-6.5 0ZM0 -8V-15M0 8V15M6.5 0H12M-6.5 0H-12",
}


def marble_pieces():
    pieces = {
        "bubble_rainbow": marble_cell(rainbow_marble()),
        "bubble_rainbow_with_shadow": marble_cell(_seated(rainbow_marble())),
        "bubble_rainbow_shadow": marble_cell(soft_shadow(31)),
        "bubble_ghost_marble": picture(88, 88, ghost_glyph()),
        "bubble_colormine_glow": picture(58, 58, glow(20, WHITE, .55), spun(6, at(0, -22, glow(7)), start=30)),
        "bubble_color_bottle": cell(66, 76, (-1.5, -11), colour_bottle()),
    }
    for colour in MARBLES:
        name = piece_colour(colour)
        pieces |= {
            f"bubble_marble_{name}_patterned": marble_cell(_seated(field_marble(colour))),
            f"bubble_marble_{name}_patterned_large": picture(156, 156, big_marble(colour)),
            f"bubble_colormine_{name}": marble_cell(colour_mine(colour)),
            f"bubble_small_color_bubble_{name}": picture(58, 58, colour_changer(colour)),
            f"bubble_small_color_bubble_glow_{name}": picture(80, 80, _aura(colour)),
        }
    return pieces


def field_marble(colour):
    """With a darker rim than the kit's, so that each stands out in a wall of its own colour."""
    dark = shades(colour).dark
    rim = fill(disc(28.2), radial((.78, dark, 0), (1, dark, .6), centre=(.47, .46), radius=.55))
    return marble(colour) + rim + at(0, 2, _engraving(colour, 1.4), scale=.92)


def big_marble(colour):
    """156 across."""
    light, base, dark = shades(colour)
    emblem = EMBLEMS[colour]
    wreath = "".join(at(x, y, fill(emblem, light, .55), scale=.42, turn=angle) for x, y, angle in around(10, 60, 18))
    medallion = stroke(disc(47), dark, 3, .5) + at(0, 2, stroke(disc(47), light, 1.6, .7)) + fill(disc(46), dark, .16)
    face = (base, dark, mix(dark, INK, .3)) if colour in ("cyan", "yellow") else (WHITE, mix(light, WHITE, .45), base)
    return ball(77, colour, wreath, medallion, at(0, 2, solid(emblem, face, line=1.1, bevel=1.4, drop=0),
                                                  _engraving(colour, .9), scale=2.1), drop=0)


def colour_mine(colour):
    """A coloured core in a steel cage."""
    prong = metal(polygon([(-7, -22), (-4.5, -29.5), (4.5, -29.5), (7, -22)], 2), "silver", line=1.6, bevel=1.5, drop=0)
    lamps = "".join(at(x, y, fill(disc(3.9), INK), fill(disc(2.9), domed(colour))) for x, y, _ in around(6, 22, 30))
    return (spun(6, prong) + solid(disc(26.5), "iron", line=2, bevel=2, drop=0, paint=domed("steel"))
            + lamps + marble(colour, 19))


def colour_changer(colour):
    """A wobbling film of paint, without an ink outline so that it reads as something to shoot through."""
    light, base, dark = shades(colour)
    film = star_path(30, 7, .76, 9)
    swirl = spun(3, fill("M4 -15C12 -21 22 -12 22 -2C19 -10 12 -15 4 -15Z", WHITE, .75))
    return (fill(film, radial((0, light, .5), (.55, base, .6), (.85, base, 1), (1, mix(base, dark, .4), 1))) + swirl
            + stroke(film, dark, 3.4, .8) + stroke(film, light, 1.5)
            + at(0, 0, stroke(EMBLEMS[colour], dark, 4, .8), fill(EMBLEMS[colour], WHITE), scale=.62))


def colour_bottle():
    flask = "M-8 -30H8V-20C20 -16 26 -7 26 4C26 20 14 29 0 29C-14 29 -26 20 -26 4C-26 -7 -20 -16 -8 -20Z"
    layers = "".join(fill(f"M-30 {-9 + 5.4 * i}q15 -5 30 0t30 0V32H-30Z", tone) for i, tone in enumerate(RAINBOW))
    arrows = "M-20 7L-10 -2V3.5H10V-2L20 7L10 16V10.5H-10V16Z"
    roundness = fill(disc(28, 0, 4), radial((.6, INK, 0), (1, INK, .4), centre=(.44, .4), radius=.6))
    return (solid(box(14, 12, 3, 0, -33), "wood", line=2, bevel=2, drop=0)
            + solid(flask, "ice", layers, roundness, at(0, 4, shine(25)), line=2.2, bevel=0, drop=0)
            + metal(box(23, 6, 3, 0, -27), line=1.8, bevel=1.5, drop=0) + solid(arrows, "foam", line=1.6, bevel=0, drop=0))


def ghost_glyph():
    """White, as the game tints it."""
    wisp = fill("M-14 -25C0 -38 22 -36 36 -22C24 -29 14 -29 6 -27Z", WHITE, .95) + fill(disc(2.4, 13, -38), WHITE)
    return fill(disc(42), radial((.4, WHITE, 0), (.7, WHITE, .85), (1, WHITE, 0))) + spun(5, wisp) + stroke(disc(29), WHITE, 3)


def _engraving(colour, width):
    return stroke(_ENGRAVINGS[colour], mix(*shades(colour)[1:]), width, .85) if colour in _ENGRAVINGS else ""


def _seated(drawing):
    return at(.6, 1.2, soft_shadow(31.5)) + drawing


def _aura(colour):
    base = shades(colour).base
    motes = "".join(at(*polar(33, 360 * phase + 20), glow(5, shades(colour).light)) for phase in loop(6))
    return fill(disc(39), radial((.35, base, 0), (.68, base, .6), (1, base, 0))) + motes
