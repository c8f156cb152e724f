"""Marbles and treasure. Each stays within its radius, apart from a small shadow."""
import math

from art.kit.effects import sparkle
from art.kit.faces import cheeks, eyes, mouth
from art.kit.materials import ball, domed, metal, shine, solid, streaks
from art.kit.palette import INK, RAINBOW, WHITE, mix, shades
from art.kit.shapes import (bolt_path, box, disc, drop_path, heart_path, leaf_path, moon_path, oval, polar, polygon,
                            star_path)
from art.kit.svg import at, clip, fill, linear, radial, stroke

# One emblem a colour, so that marbles differ without their hue. Each is about 30 across.
EMBLEMS = {
    "red": heart_path(16),
    "cyan": drop_path(15),
    "yellow": star_path(18, rounding=3),
    "green": leaf_path(14.5),
    "magenta": polygon([(0, -17), (14, 0), (0, 17), (-14, 0)], 3),
    "blue": moon_path(15),
    "orange": bolt_path(16),
}


def marble(colour, r=30, drop=0):
    """Without a shadow by default, so that it fits a 66 x 66 canvas."""
    light, base, dark = shades(colour)
    emblem = EMBLEMS[colour]
    # Dark emblems on the pale marbles and pale ones on the rest: a second difference in grey.
    face = linear(dark, mix(dark, base, .4)) if colour in ("cyan", "yellow") else linear(mix(light, WHITE, .7), light)
    inlay = at(0, 2, at(0, 1.2, stroke(emblem, light, 3.6, .5)), stroke(emblem, dark, 2.8, .85), fill(emblem, face), scale=.92)
    return at(0, 0, ball(30, colour, inlay, drop=drop), scale=r / 30)


def rainbow_marble(r=30, turn=0):
    blades = "".join(at(0, 0, fill("M0 0Q-14 -16 0 -36L30 -24Q4 -19 0 0Z", tone), turn=turn + 360 * i / 7)
                     for i, tone in enumerate(RAINBOW))
    depth = radial((0, WHITE, .75), (.4, WHITE, 0), (.7, INK, 0), (1, INK, .5), centre=(.44, .42), radius=.6)
    return at(0, 0, ball(30, "foam", blades, fill(disc(29), depth), drop=0), scale=r / 30)


def bubble(r, tone="ice"):
    """An empty soap bubble."""
    light, base, dark = shades(tone)
    skin = radial((0, light, .04), (.68, base, .16), (.9, base, .55), (1, WHITE, .95))
    return fill(disc(r), skin) + stroke(disc(r - .5), dark, max(1, r / 26), .7) + shine(r)


def star(r, tone="gold", drop=2):
    """A plump, faceted star."""
    light, _, dark = shades(tone)
    facets = "".join(fill(polygon([(0, 0), polar(r * 1.1, 72 * i), polar(r * .6, 72 * i + side)]), colour, opacity)
                     for i in range(5) for side, colour, opacity in ((36, dark, .26), (-36, light, .3)))
    glint = at(-r * .16, -r * .34, fill(oval(r * .07, r * .19), WHITE, .9), turn=26)
    return solid(star_path(r * 1.04, inner=.54, rounding=r * .17), tone, facets, glint, line=min(4, 1 + r / 18),
                 bevel=r / 14, drop=drop, paint=domed(tone))


def coin(r, spin=0, tone="gold", drop=2):
    """`spin` turns it about its upright axis, in degrees."""
    light, base, dark = shades(tone)
    cos, sin = math.cos(math.radians(spin)), math.sin(math.radians(spin))
    squeeze, shift = max(.04, abs(cos)), 4.5 * sin * math.copysign(1, cos)
    emblem = star_path(16, rounding=2.5)
    face = (fill(disc(28), linear(light, (.45, base), mix(base, dark, .6), end=(.6, 1)))
            + fill(disc(21.5), linear(dark, light, end=(.5, 1))) + fill(disc(19.8), linear(mix(base, dark, .45), base))
            + at(.6, 1.8, fill(emblem, dark)) + fill(emblem, linear(WHITE, (.4, light), base)) + clip(disc(28), streaks(56, .25)))
    body = oval(28 * squeeze, 28, shift) + oval(28 * squeeze, 28, -shift) + box(2 * abs(shift), 56)
    milling = stroke("".join(f"M-30 {y}h60" for y in range(-24, 25, 6)), dark, 1.5)
    return at(0, 0, solid(body, tone, milling, line=max(2, 36 / r), bevel=0, drop=drop, paint=mix(base, dark, .3)),
              at(shift, 0, face, scale=(squeeze, 1)), scale=r / 30)


def coin_stack(r, count):
    """Coins lying flat, the lowest at the origin."""
    light, base, dark = shades("gold")
    side = linear(mix(base, dark, .4), (.25, light), (.5, base), dark, end=(1, 0))
    flat = (solid(oval(28, 13) + box(56, 8, 0, 0, 4) + oval(28, 13, 0, 8), "gold", line=max(1.8, 32 / r), bevel=0, drop=0, paint=side)
            + fill(oval(28, 13), linear(light, base)) + fill(oval(20, 8.6), linear(mix(base, dark, .55), base))
            + at(0, 0, fill(star_path(15, rounding=2), light), scale=(1, .45)))
    return at(0, 0, *(at((i * 7 % 5 - 2) * .9, -9.5 * i, flat) for i in range(count)), scale=r / 30)


def coin_pile(width, stacks=(2, 4, 3)):
    """Stacks of the given heights with two coins leaning on them."""
    r = width / (1.5 * len(stacks) + .7)
    order = sorted(enumerate(stacks), key=lambda stack: -stack[1])
    piles = "".join(at((i - (len(stacks) - 1) / 2) * r * 1.5, r * (.75 - .09 * count), coin_stack(r, count)) for i, count in order)
    return (piles + at(-r * .6, r * .7, coin(r * .8, 28), turn=-14) + at(r * .75, r * .8, coin(r * .72, -20), turn=12)
            + at(r * .7, -r * .75, sparkle(r * .55)))


def gem(r, tone="magenta"):
    """A brilliant, seen from the side."""
    light, base, dark = shades(tone)
    facets = [("M-22 -32H22L28 -8H-28Z", mix(light, base, .3)), ("M-22 -32L-28 -8H-48L-28 -32Z", light), ("M0 -32L14 -8H-14Z", mix(light, WHITE)),
              ("M-48 -8H-22L0 44Z", mix(light, base, .6)), ("M22 -8H48L0 44Z", dark), ("M22 -32H28L48 -8H28Z", mix(base, dark, .3))]
    return at(0, 0, solid("M-28 -32H28L47 -8L0 44L-47 -8Z", tone, *(fill(*facet) for facet in facets), line=max(3, 70 / r), bevel=0),
              at(-24, -22, sparkle(16, WHITE)), scale=r / 50)


def rivet(r, tone="gold"):
    return metal(disc(r), tone, fill(disc(r * .3, -r * .3, -r * .35), WHITE, .9), line=1.3, bevel=r / 4, drop=0)


def mascot(r, tone="orange", mood="grin", look=(0, .2)):
    """Zing, the marble with a lightning-bolt quiff, which stands 0.6 r above him."""
    quiff = at(10, -56, solid(bolt_path(25), "yellow", bevel=2, drop=0), turn=14)
    return at(0, 0, quiff, ball(50, tone), at(0, -6, eyes(13.5, 33, iris="sky", look=look)), at(0, 14, cheeks(8, 64)),
              at(0, 20, mouth(36, mood)), scale=r / 50)
