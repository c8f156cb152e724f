"""Spreads a world's levels along its road."""
import functools
import math
from typing import NamedTuple

from maps.geometry import STEP_X, STEP_Y, centre, overlap

DOT_SIZE, BOSS_DOT_SIZE = (100, 68), (132, 84)
FIGURE_SIZE = (140, 150)
SAMPLES = 24
RELAXATIONS = 30
# Dots are wider than tall, so a gap across counts for less than a gap down.
ACROSS = .75
BOSS_ROOM = 1.25


class Dot(NamedTuple):
    """A level's button, centred on (x, y). `boss` names the figure on it; a contest's boss is chosen in the game."""
    name: str
    x: float
    y: float
    boss: str = ""

    @property
    def size(self):
        return BOSS_DOT_SIZE if self.boss else DOT_SIZE

    @property
    def box(self):
        width, height = self.size
        return self.x - width / 2, self.y - height / 2, self.x + width / 2, self.y + height / 2

    @property
    def figure_box(self):
        width, height = FIGURE_SIZE
        return self.x - width / 2, self.y - height, self.x + width / 2, self.y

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


def _crowding(a, b):
    gap = math.hypot((a.x - b.x) * ACROSS, a.y - b.y) / (BOSS_ROOM if a.boss or b.boss else 1)
    return (10 if a.covers(b) or b.covers(a) else 1) / gap ** 2
