"""Spreads a world's levels along its road."""
import functools
import math
from typing import NamedTuple

from bake import BakeError
from maps.geometry import STEP_X, STEP_Y, cell_at, centre, overlap

DOT_SIZE, BOSS_DOT_SIZE = (100, 68), (132, 84)
FIGURE_SIZE = (140, 150)
SAMPLES = 24
RELAXATIONS = 30
# Dots are wider than tall, so a gap across counts for less than a gap down.
ACROSS = .75
BOSS_ROOM = 1.25
# Where a boss may stand, from its dot, the best first: far enough aside or behind for the player's marker to leave its face free.
STANDS = [(round(side * reach * math.cos(math.radians(degrees))), round(-reach * math.sin(math.radians(degrees))))
          for reach in (118, 134, 150, 166) for degrees in (20, 35, 5, 50, -10, 70, 90, -25) for side in (-1, 1)]


class Dot(NamedTuple):
    """A level's button, centred on (x, y). `boss` names its figure; a contest's boss is chosen in the game."""
    name: str
    x: float
    y: float
    boss: str = ""
    stand: tuple = (0, 0)

    @property
    def size(self):
        return BOSS_DOT_SIZE if self.boss else DOT_SIZE

    @property
    def box(self):
        width, height = self.size
        return self.x - width / 2, self.y - height / 2, self.x + width / 2, self.y + height / 2

    @property
    def figure_foot(self):
        return self.x + self.stand[0], self.y + self.stand[1]

    @property
    def figure_box(self):
        (x, y), (width, height) = self.figure_foot, FIGURE_SIZE
        return x - width / 2, y - height, x + width / 2, y

    def covers(self, other):
        return overlap(self.box, other.box) or bool(self.boss) and overlap(self.figure_box, other.box)


def road_points(road, sides):
    """Points along the middle of a road, from the centre of its first cell to that of its last."""
    points = []
    for cell in road:
        (x, y), (enter, leave) = centre(cell), sides[cell]
        for t in (i / SAMPLES for i in range(SAMPLES)):
            before, after = (1 - t) ** 2 / 2, t ** 2 / 2
            points.append((x + STEP_X * (enter[0] * before + leave[0] * after), y + STEP_Y * (enter[1] * before + leave[1] * after)))
    return points[SAMPLES // 2:1 - SAMPLES // 2]


def spread(points, names, bosses):
    """A Dot for each name from one end of the road to the other, evenly spaced to the eye."""
    def dot(i, place):
        return Dot(names[i], *points[place], bosses.get(names[i], ""))

    def strain(i, place):
        return _crowding(dot(i - 1, places[i - 1]), dot(i, place)) + _crowding(dot(i, place), dot(i + 1, places[i + 1]))

    places = [i * (len(points) - 1) // (len(names) - 1) for i in range(len(names))]
    for _ in range(RELAXATIONS):
        for i in range(1, len(names) - 1):
            places[i] = min(range(places[i] - 2, places[i] + 3), key=functools.partial(strain, i))
    return [dot(i, place) for i, place in enumerate(places)]


def step_aside(dot, dots, terrain, road):
    """The dot with its boss next to it: on level ground, hiding no other dot, and if it can be, dry and off the road."""
    def ground(moved):
        x, y = moved.figure_foot
        return {cell_at(x + dx, y) for dx in (-30, 0, 30)}

    def fits(moved):
        return (all(terrain.heights.get(cell) == 0 for cell in ground(moved))
                and not any(moved.covers(other) for other in dots if other != dot))

    def drawbacks(moved):
        return len(ground(moved) & terrain.water), any(math.dist(moved.figure_foot, point) < 44 for point in road)

    choices = list(filter(fits, (dot._replace(stand=stand) for stand in STANDS)))
    if not choices:
        raise BakeError(f"there is no room for the boss beside dot {dot.name}")
    return min(choices, key=drawbacks)


def _crowding(a, b):
    gap = math.hypot((a.x - b.x) * ACROSS, a.y - b.y) / (BOSS_ROOM if a.boss or b.boss else 1)
    return (10 if a.covers(b) or b.covers(a) else 1) / gap ** 2
