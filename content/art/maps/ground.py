"""Blocks and roads."""
import random

from art.kit import *
from art.maps.props import lying
from maps.geometry import BLOCK_SIZE, STEP_X, STEP_Y

ROAD_WIDTH = 46


def flat(*parts):
    """Parts laid on the ground, where a tile is 100 x 100 about the origin."""
    return f'<g transform="matrix(.82 .41 -.82 .41 0 0)">{"".join(parts)}</g>'


def wall(side, *parts):
    """Parts on the left (-1) or right (1) face of a block: x runs outward from the near corner, y down."""
    return f'<g transform="matrix({side} -.5 0 1 0 0)">{"".join(parts)}</g>'


def band(path, paint, width, opacity=1, dash=""):
    """A stroke with square ends."""
    return f'<g stroke-linecap="butt">{stroke(path, paint, width, opacity, dash)}</g>'


def block(theme):
    light, base, dark = theme.turf
    face = box(101.6, 101.6)
    top = flat(fill(face, linear(mix(base, light, .4), mix(base, dark, .04), end=(1, 1))), band("M-47.6 50V-47.6H50", light, 2.4, .42),
               band("M-49.8 50V-49.8H50", dark, 2, .36))
    return picture(*BLOCK_SIZE, at(0, STEP_Y, _cliff(theme, -1), _cliff(theme, 1)), top, origin=(STEP_X, STEP_Y))


def _cliff(theme, side):
    light, base, dark = theme.cliff
    rng = random.Random(side + 4)
    face = "M-.4 -1H83V82L68 84L55 78L40 84L24 79L12 84H-.4Z"
    strata = "".join(stroke(f"M0 {y}q20 {sway} 41 0t41 0", colour, width, .5) for y, sway, colour, width in
                     ((38, 6, light, 7), (45, 6, dark, 2), (62, -6, dark, 8), (69, -6, light, 2)))
    stones = "".join(oval(rng.uniform(4, 8), rng.uniform(3, 4.5), x, rng.uniform(32, 70)) for x in (14, 40, 66))
    lip = {"scallops": "M-1 -2H83V12" + "a10.5 10 0 0 1 -21 0" * 4,
           "blades": "M-1 -2H83V12" + "l-5 14l-6 -11l-7 19l-5 -18l-6 9l-6 -11l-3 8l-4 -10" * 2,
           "icicles": "M-1 -2H83V15q-8 8 -16 3l-4 22l-5 -21q-10 6 -18 0l-3 12l-4 -12q-6 3 -10 1l-5 29l-5 -30q-7 2 -14 -4",
           "drips": "M-1 -2H83V13q-10 0 -10 9a6 6 0 0 1 -12 0c0 -12 -14 -12 -14 0v12a7 7 0 0 1 -14 0v-12c0 -10 -10 -10 -12 -3s-12 6 -14 0q-2 -6 -8 -6",
           "waves": "M-1 -2H83V12q-10 10 -21 3t-21 1t-21 0t-21 -4"}[theme.lip] + "Z"
    _, turf, shade = theme.turf
    return wall(side, fill(face, linear(mix(base, light, .3), (.5, base), mix(base, dark, .6))), clip(
        face, strata, at(0, 1.5, fill(stones, dark, .7)), fill(stones, light, .8), at(0, 5, fill(lip, INK, .3)),
        stroke(lip, mix(shade, INK, .4), 3), fill(lip, linear(mix(turf, shade, .25), mix(turf, shade, .7))),
        fill(face, INK, .26 if side > 0 else .02), stroke("M83 82L68 84L55 78L40 84L24 79L12 84H0", INK, 4, .55)))


def road_course(sides, reach=50):
    """The middle of the road over one tile, for `flat`."""
    (ax, ay), (bx, by) = (((x + y) / 2, (y - x) / 2) for x, y in sorted(sides))
    return f"M{ax * reach} {ay * reach}L{ax * 49} {ay * 49}Q0 0 {bx * 49} {by * 49}L{bx * reach} {by * reach}"


def road_piece(theme, sides, offset):
    light, base, dark = theme.road
    course = road_course(sides, 51)
    paving = {"dirt": stroke(course, dark, 5, .3, "1 17 3 29") + at(8, -8, stroke(course, WHITE, 4, .6, "1 23 2 31")),
              "slabs": band(course, dark, 37, .55, "2.5 22.5") + band(course, dark, 1.8, .4, "25 25"),
              "stripes": band(course, dark, 37, .5, "12.5 12.5"),
              "tracks": band(course, dark, 20, .3) + band(course, light, 13),
              "pebbles": stroke(course, dark, 17, .35, "1 24") + stroke(course, WHITE, 13, .8, "1 24")}[theme.paving]
    road = flat(band(course, mix(dark, theme.turf[2], .3), ROAD_WIDTH), band(course, base, 39), band(course, light, 25, .6), paving)
    return picture(150 - offset[0], 80 - offset[1], road, origin=(STEP_X - offset[0], STEP_Y - offset[1]))


def plaza(theme):
    """The round pavement under a boss, and at each end of a road."""
    light, base, dark = theme.road
    return lying(0, at(0, 3, flat(fill(disc(76), INK, .25))), flat(
        fill(disc(76), dark), fill(disc(72), base), band(disc(64), dark, 16, .5, "2.5 22.6"), stroke(disc(56), dark, 2.5, .6),
        fill(disc(54), light)))
