"""What the game takes for granted about a map."""
import itertools
import math

from bake import BakeError
from maps.geometry import BLOCK_SIZE, MAP_MARGIN, STEP_X, STEP_Y, cell_at, neighbours, overlap

# The bonus map opens on this point of the scrolling picture.
CONTEST_CENTRE = (1296, 912)


def bounds(terrain):
    """The (left, top, right, bottom) of the blocks."""
    xs, ys = zip(*map(terrain.top, terrain.heights))
    return min(xs) - STEP_X, min(ys) - STEP_Y, max(xs) - STEP_X + BLOCK_SIZE[0], max(ys) - STEP_Y + BLOCK_SIZE[1]


def from_scroll(terrain, x, y):
    """The point at a position of the scrolling picture, if the map is taller than the screen."""
    left, top, _, _ = bounds(terrain)
    return x + left - MAP_MARGIN, y + top - MAP_MARGIN


def check(source, terrain, dots, decorations, props):
    faults = [*_land_faults(source, terrain), *_dot_faults(source, terrain, dots), *_decoration_faults(dots, decorations, props)]
    if faults:
        raise BakeError("; ".join(faults))


def _land_faults(source, terrain):
    left, top, right, bottom = bounds(terrain)
    width, height = source.get("least_size", (0, 0))
    if right - left < width or bottom - top < height:
        yield f"the map is only {right - left} x {bottom - top}"
    for isle in sorted(terrain.isles):
        if sum(isle) % 2 or any(cell in terrain.heights for cell in [*neighbours(isle), (isle[0], isle[1] + 2)]):
            yield f"the isle {list(isle)} is not a cell in the open sky"
    for cell in terrain.road_sides:
        if terrain.heights.get(cell) != 0 or cell in terrain.isles:
            yield f"the road is not on flat, still ground at {list(cell)}"


def _dot_faults(source, terrain, dots):
    for name in set(source.get("bosses", {})) - {dot.name for dot in dots}:
        yield f"a boss stands on level {name}, which is not there"
    for dot in dots:
        if cell_at(dot.x, dot.y) not in terrain.road_sides:
            yield f"dot {dot.name} is off the road"
        if dot.name.startswith("T") and math.dist((dot.x, dot.y), from_scroll(terrain, *CONTEST_CENTRE)) > 320:
            yield f"dot {dot.name} is outside the contest's opening view"
    for dot, other in itertools.permutations(dots, 2):
        if dot.covers(other):
            yield f"dot {dot.name} covers dot {other.name}"


def _decoration_faults(dots, decorations, props):
    for placed in decorations:
        prop = props[placed.prop]
        for dot in dots:
            if not prop.flat and overlap(prop.box(placed), dot.box):
                yield f"a {placed.prop} touches dot {dot.name}"
