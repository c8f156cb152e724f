"""The quiet pictures behind the maps. The game stretches them over the screen."""
import math
import random

from art.kit import *
from art.maps.forms import cloud

WIDTH, HEIGHT = 640, 1136


def sky(colours, *parts):
    return picture(WIDTH, HEIGHT, fill(f"M0 0H{WIDTH}V{HEIGHT}H0Z", linear(*colours)), *parts, origin=(0, 0))


def _skyline(points, colour, haze, rounding):
    top = min(y for _, y in points)
    return fill(polygon([*points, (WIDTH + 400, HEIGHT + 400), (-400, HEIGHT + 400)], rounding),
                linear(colour, haze, start=(0, round(top)), end=(0, round(top) + 330), absolute=True))


def ridge(y, rise, pitch, colour, haze, rounding=200):
    """A range of hills, or of peaks if `rounding` is small, fading into the haze below."""
    rng = random.Random(y)
    xs = range(-2 * pitch, WIDTH + 3 * pitch, pitch)
    return _skyline([(x + rng.uniform(-.3, .3) * pitch, y - rise * (i % 2) * rng.uniform(.55, 1)) for i, x in enumerate(xs)], colour, haze,
                    rounding)


def treeline(y, r, colour, haze):
    rng = random.Random(y)
    crowns = "".join(disc(r * rng.uniform(.7, 1.25), x, y + r * .3 * math.sin(x / 90 + y) + rng.uniform(-5, 5))
                     for x in range(0, WIDTH + r, r))
    return fill(crowns + box(WIDTH, HEIGHT, 0, WIDTH / 2, y + r * .3 + HEIGHT / 2), linear(colour, haze, start=(0, y - r), end=(0, y + 260),
                                                                                           absolute=True))


def far_clouds(top, bottom, count, tone="foam", opacity=.55):
    rng = random.Random(top + count)
    return "".join(at((i * 263 + 70) % WIDTH, top + (bottom - top) * i / count, cloud(tone), scale=rng.uniform(.55, 1.1), opacity=opacity)
                   for i in range(count))


def shafts(colour, opacity):
    """Light slanting down from the upper left."""
    beams = "".join(polygon([(x, -10), (x + w, -10), (x + 260 + w * 3, HEIGHT), (x + 260, HEIGHT)])
                    for x, w in ((-140, 40), (10, 22), (130, 54), (330, 26), (470, 44)))
    return fill(beams, linear((0, colour, 1), (.85, colour, 0)), opacity)


def specks(count, r, colour, seed=1):
    rng = random.Random(seed)
    return "".join(at(rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), glow(r * rng.uniform(.4, 1), colour, .7)) for _ in range(count))


def veil(*parts):
    """An overlay at half size, as it is soft anyway."""
    return picture(WIDTH // 2, HEIGHT // 2, at(0, 0, *parts, scale=.5), origin=(0, 0))
