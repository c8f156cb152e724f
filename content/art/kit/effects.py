"""Light: glows, sparkles and rays."""
import random

from art.kit.palette import WHITE
from art.kit.shapes import around, disc, polar, polygon, twinkle_path
from art.kit.svg import at, blur, fill, radial, silhouette


def glow(r, colour=WHITE, strength=1):
    """A round light that fades to nothing at `r`."""
    return fill(disc(r), radial((0, colour, 1), (.25, colour, .78), (.5, colour, .36), (.75, colour, .1), (1, colour, 0)), strength)


def halo(radius, colour, *parts):
    """The light around some parts, without them. It reaches about three times `radius`."""
    return blur(radius, silhouette(colour, *parts, grow=radius * .8))


def sparkle(r, colour="#fff6b8"):
    return glow(r * .8, colour, .8) + at(0, 0, fill(twinkle_path(r * .5), colour), turn=45) + fill(twinkle_path(r), WHITE)


def sparkles(width, height, count, r=9, colour="#fff6b8", seed=1):
    rng = random.Random(seed)
    return "".join(at(rng.uniform(-.5, .5) * width, rng.uniform(-.5, .5) * height, sparkle(r * rng.uniform(.45, 1), colour))
                   for _ in range(count))


def rays(r, count=12, colour="#fff6b8", strength=.6):
    """A sunburst that fades to nothing at `r`."""
    half = 90 / count
    beams = "".join(polygon([(0, 0), polar(r, angle - half), polar(r, angle + half)]) for _, _, angle in around(count, r))
    return fill(beams, radial((0, colour, 1), (.5, colour, .6), (1, colour, 0), centre=(0, 0), radius=r, absolute=True), strength)
