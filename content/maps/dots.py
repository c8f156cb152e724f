"""Spreads a world's levels along its road."""
import math
from typing import NamedTuple

from maps.geometry import STEP_X, STEP_Y, centre, overlap

DOT_SIZE, BOSS_DOT_SIZE = (100, 68), (132, 84)
FIGURE_SIZE = (136, 140)
SAMPLES = 16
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
    """A Dot for each name, as far apart as the road allows, with more room around the bosses."""
    def place(gap):
        dots, ahead = [Dot(names[0], *points[0])], iter(points)
        for name in names[1:]:
            last = dots[-1]
            room = gap * (BOSS_ROOM if name in bosses or last.boss else 1)
            candidates = (Dot(name, x, y, bosses.get(name, "")) for x, y in ahead if math.hypot((x - last.x) * ACROSS, y - last.y) >= room)
            dots.append(next((dot for dot in candidates if not (dot.covers(last) or last.covers(dot))), None))
            if not dots[-1]:
                return None
        return dots

    *dots, last = next(filter(None, (place(gap / 2) for gap in range(400, 0, -1))))
    return [*dots, Dot(last.name, *points[-1], last.boss)]
