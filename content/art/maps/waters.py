"""Lakes and rivers, each painted whole with its bridges and falls."""
import math
import random

from art.kit import *
from art.maps.ground import band, flat, road_course, wall
from art.maps.props import Drawing
from maps.geometry import STEP_Y, beside, centre, outlines

FALL = 190


def water_body(theme, terrain, cells):
    """The Drawing of some joined cells of water, and the point of the map where its origin lies."""
    light, base, dark = theme.water
    rng = random.Random(len(cells))
    falls = [(cell, side) for cell, side in terrain.falls if cell in cells]
    mouths = {beside(*fall) for fall in falls}
    loops = [_wandering(loop, [centre(cell) for cell in mouths]) for loop in outlines(cells | mouths)]

    def shore(depth):
        return "".join(polygon([(x, y + depth) for x, y in loop], 90) for loop in loops)

    shape = shore(0)
    land = "".join(polygon(loop) for loop in outlines(terrain.heights))
    points = [centre(cell) for cell in sorted(cells)]
    ripples = "".join(f"M{x + rng.uniform(-50, 20):.0f} {y + rng.uniform(-14, 26):.0f}q7 5 14 0q7 5 14 0" for x, y in points * 2)
    surface = at(0, 13, fill(shape, mix(base, dark, .35)), *(stroke(shape, base, width, .4) for width in (84, 60, 38)),
                 stroke(shape, light, 18, .45), stroke(shape, WHITE, 6, .8))
    body = clip(land, stroke(shape, theme.turf[2], 17, .3), stroke(shape, theme.road[1], 11), fill(shape, mix(*theme.cliff[1:], .3)),
                clip(shape, clip(shore(13), surface, stroke(ripples, light, 2.5, .75))),
                stroke(shape, mix(theme.cliff[2], INK, .3), 2.5))
    body += "".join(at(*centre(cell), _fall(theme, side[0])) for cell, side in falls)
    body += "".join(at(*centre(cell), _bridge(terrain.road_sides[cell])) for cell in sorted(cells) if cell in terrain.road_sides)
    xs, ys = zip(*points)
    x, y = (min(xs) + max(xs)) // 2, min(ys)
    half = x - min(xs) + 110
    return Drawing(at(-x, -y, body), flat=True, canvas=(2 * half, max(ys) - y + FALL + 130, half, 70)), (x, y)


def _wandering(loop, mouths):
    """Rounds off the steps of the tiles and lets the shore wander, except near the points where it falls."""
    loop = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(loop, loop[1:] + loop[:1])]
    shore = []
    for before, (x, y), after in zip(loop[-1:] + loop, loop, loop[1:] + loop[:1]):
        free = min([1, *(max(0, math.dist((x, y), mouth) - 90) / 80 for mouth in mouths)])
        shore.append((x + free * ((before[0] + after[0] - 2 * x) * .2 + 11 * math.sin(y / 23 + x / 150)),
                      y + free * ((before[1] + after[1] - 2 * y) * .2 + 8 * math.sin(x / 47))))
    return shore


def _fall(theme, side):
    light, base, _ = theme.water
    sheet = linear((0, light, 1), (.12, base, 1), (.6, mix(base, light), .9), (1, WHITE, 0), end=(0, FALL), absolute=True)
    threads = "".join(f"M{x} {10 + x * 7 % 40}v{40 + x * 13 % 60}" for x in range(10, 76, 9))
    foam = "".join(disc(5 + x % 3, x, 1) for x in range(7, 80, 10))
    return at(0, STEP_Y, wall(side, fill(f"M2 -2H80V{FALL}H2Z", sheet), stroke(threads, WHITE, 2.5, .6), fill(foam, WHITE, .9)))


def _bridge(sides):
    light, base, dark = shades("wood")
    course = road_course(sides, 64)
    return (at(0, 13, flat(band(course, INK, 56, .25))) + at(0, 5, flat(band(course, INK, 60), band(course, dark, 56)))
            + flat(band(course, INK, 60), band(course, base, 55), band(course, light, 44, .6), band(course, dark, 55, .8, "2 11")))
