"""Plants a map's landmarks, groves and litter where they hide neither the road nor a level."""
import math
import random
from typing import NamedTuple

from bake import BakeError
from maps.geometry import cells_within, centre, overlap, tiles_apart

GROVE_TRIES, SCATTER_CHANCE, LITTER_CHANCE, AFLOAT_CHANCE = 5, .42, .8, .45


class Placed(NamedTuple):
    """A prop with its origin at (x, y). `kind` is the object's type in the map file."""
    prop: str
    x: float
    y: float
    scale: float = 1
    flipped: bool = False
    turn: int = 0
    kind: str = ""


class Scenery:
    """The decorations of one map; `placed` is the result."""

    def __init__(self, source, terrain, props, dots, road_points):
        self.placed = []
        self._terrain, self._props = terrain, props
        self._rng = random.Random(source["seed"])
        self._keep_clear = [dot.box for dot in dots] + [(x - 20, y - 10, x + 20, y + 10) for x, y in road_points[::4]]
        self._taken = [(dot.x, dot.y, dot.size[0] * .6) for dot in dots]
        self._fronts = []

    def put_board(self, kind, x, y):
        self.placed.append(Placed("board", x, y, kind=kind))
        self._keep_clear.append((x - 150, y - 270, x + 150, y - 50))
        self._taken += [(x + dx, y - 30, 80) for dx in (-90, 0, 90)]

    def plant(self, source):
        for x, y, name in source["landmarks"]:
            self._put_landmark(name, x, y)
        for x, y, name in source.get("isles", []):
            self.placed.append(Placed(name, *self._terrain.top((x, y)), scale=.85, kind="shouldWobble"))
        for x, y, name in source.get("drifting", []):
            self.placed.append(Placed(name, *centre((x, y)), self._rng.uniform(.85, 1.1), self._rng.random() < .5))
        for x, y, radius, names in source["groves"]:
            for cell in cells_within(x, y, radius) * GROVE_TRIES:
                self._sow(cell, names, 1.08 - .25 * tiles_apart(cell, (x, y)) / radius)
        for key, chance in (("scatter", SCATTER_CHANCE), ("litter", LITTER_CHANCE), ("litter", LITTER_CHANCE)):
            for cell in self._terrain.heights:
                if self._rng.random() < chance:
                    self._sow(cell, source[key])
        for cell in sorted(self._terrain.water - set(self._terrain.road_sides)):
            if self._rng.random() < AFLOAT_CHANCE:
                x, y = centre(cell)
                self._try(self._vary(self._rng.choice(source["afloat"].split()), x, y + 8, 1), afloat=True)

    def _put_landmark(self, name, x, y):
        """On the free spot nearest to where it is wanted; nothing planted later may hide its middle."""
        offsets = sorted(((dx / 2, dy / 2) for dx in range(-5, 6) for dy in range(-7, 8)), key=lambda offset: math.hypot(*offset))
        for dx, dy in offsets:
            cell = min(cells_within(x + dx, y + dy, .8), key=lambda near: math.dist(near, (x + dx, y + dy)))
            px, py = centre((x + dx, y + dy))
            placed = Placed(name, px, py - self._terrain.heights.get(cell, 0))
            if self._try(placed):
                left, top, right, bottom = self._props[name].box(placed)
                self._fronts.append((placed.y, (left * .7 + right * .3, top, left * .3 + right * .7, bottom - 30)))
                return
        raise BakeError(f"there is no room for the {name} near {[x, y]}")

    def _sow(self, cell, names, scale=1):
        if cell in self._terrain.heights and cell not in self._terrain.isles:
            x, y = self._terrain.top(cell)
            along, across = self._rng.uniform(-.42, .42), self._rng.uniform(-.42, .42)
            self._try(self._vary(self._rng.choice(names.split()), x + 82 * (along - across), y + 41 * (along + across), scale))

    def _vary(self, name, x, y, scale):
        lean = self._props[name].lean
        return Placed(name, x, y, scale * self._rng.uniform(.8, 1), self._rng.random() < .4, self._rng.randint(-lean, lean))

    def _try(self, placed, afloat=False):
        prop = self._props[placed.prop]
        radius, box = prop.footing * placed.scale, prop.box(placed)
        if (any(math.hypot(x - placed.x, 2 * (y - placed.y)) < radius + other for x, y, other in self._taken)
                or any(overlap(box, clear) for clear in self._keep_clear)
                or any(placed.y > y and overlap(box, front) for y, front in self._fronts)
                or not (afloat or self._on_level_ground(placed.x, placed.y, radius * .75))):
            return False
        self.placed.append(placed)
        self._taken.append((placed.x, placed.y, radius))
        return True

    def _on_level_ground(self, x, y, radius):
        cells = [self._terrain.surface_at(x + dx * radius, y + dy * radius / 2) for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, 1), (0, -1))]
        return (None not in cells and self._terrain.water.isdisjoint(cells) and self._terrain.isles.isdisjoint(cells)
                and len({self._terrain.heights[cell] for cell in cells}) == 1)
