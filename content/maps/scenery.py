"""Plants a map's landmarks, groves and litter where they hide neither the road nor a level."""
import math
import random
from statistics import mean
from typing import NamedTuple

from bake import BakeError
from maps.geometry import STEP_X, STEP_Y, cell_at, cells_within, centre, neighbours, overlap, tiles_apart

# Tries for each cell, and chances for each cell.
GROVE_TRIES = 3
CLUMP_CHANCE, ROADSIDE_CHANCE, LITTER_CHANCE, STAIN_CHANCE, AFLOAT_CHANCE = .3, .3, .7, .5, .45
# A grove leaves each of its props at least this much ground, or small ones would form a carpet.
GROVE_FOOTING = 30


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
        self._road = road_points[::6]
        self._keep_clear = [dot.box for dot in dots] + [(x - 20, y - 10, x + 20, y + 10) for x, y in self._road]
        self._keep_clear += [dot.figure_box for dot in dots if dot.boss]
        self._taken = [(dot.x, dot.y, dot.size[0] * .6) for dot in dots]
        self._taken += [(*dot.figure_foot, 60) for dot in dots if dot.boss]
        # (y, box): what stands in front of y may not reach into the box.
        self._fronts = [(y + 20, (x - 30, y - 15, x + 30, y + 5)) for x, y in map(centre, sorted(terrain.water))]

    def put_board(self, kind, x, y):
        self.placed.append(Placed("board", x, y, kind=kind))
        self._keep_clear.append((x - 150, y - 270, x + 150, y - 50))
        self._taken += [(x + dx, y - 30, 80) for dx in (-90, 0, 90)]

    def put_if_free(self, name, x, y):
        self._try(Placed(name, x, y))

    def plant(self, source):
        for x, y, name in source["landmarks"]:
            self._put_landmark(name, x, y)
        for x, y, name in source.get("isles", []):
            self.placed.append(Placed(name, *self._terrain.top((x, y)), scale=.85, kind="shouldWobble"))
        for x, y, name in source.get("drifting", []):
            self.placed.append(Placed(name, *centre((x, y)), self._rng.uniform(.85, 1.1), self._rng.random() < .5))
        for x, y, radius, names in source["groves"]:
            for cell in cells_within(x, y, radius) * GROVE_TRIES:
                self._sow(cell, names, 1.12 - .25 * tiles_apart(cell, (x, y)) / radius, GROVE_FOOTING)
        # The player mostly sees the roadside, where many a try fails, so it gets more of them.
        roadside = [near for cell in self._terrain.road_sides for near in cells_within(*cell, 1.5) if near in self._terrain.heights]
        for cell in self._some(self._terrain.heights, CLUMP_CHANCE) + self._some(roadside, ROADSIDE_CHANCE):
            self._sow_clump(cell, self._rng.choice(source["clumps"]))
        for cell in self._some([*self._terrain.heights] * 2, LITTER_CHANCE):
            self._sow(cell, source["litter"])
        for cell in self._some(self._terrain.heights, STAIN_CHANCE):
            self._stain(cell, source["stains"])
        for cell in self._some(sorted(self._terrain.water - set(self._terrain.road_sides)), AFLOAT_CHANCE):
            # The shore cuts the corners of its cells, so keep towards the rest of the water.
            xs, ys = zip(*(centre(near) for near in [cell, cell, *neighbours(cell)] if near in self._terrain.water))
            self._try(self._vary(source["afloat"], mean(xs), mean(ys) + 10, 1), afloat=True)

    def _some(self, cells, chance):
        return [cell for cell in cells if self._rng.random() < chance]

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

    def _sow(self, cell, names, scale=1, footing=0):
        if cell in self._terrain.heights:
            self._try(self._vary(names, *self._spot_on(cell), scale), footing)

    def _sow_clump(self, cell, names):
        """The first of the props, with the others gathered at its feet."""
        first, *others = names.split()
        x, y = self._spot_on(cell)
        if self._try(self._vary(first, x, y, 1.08)):
            for name in others:
                reach = self._props[first].footing * 1.1 + self._props[name].footing
                angles = [self._rng.uniform(-.7, math.pi + .7) for _ in range(4)]
                any(self._try(self._vary(name, x + reach * math.cos(angle), y + reach * math.sin(angle) / 2, .9)) for angle in angles)

    def _stain(self, cell, names):
        """A wide patch of colour, which may lie under anything but the road."""
        stain = self._vary(names, *self._spot_on(cell), self._rng.uniform(1.6, 2.8))
        reach = 34 * stain.scale
        if (self._on_level_ground(stain.x, stain.y, reach)
                and all(math.hypot(x - stain.x, 2 * (y - stain.y)) > reach + 24 for x, y in self._road)):
            self.placed.append(stain)

    def _spot_on(self, cell):
        x, y = self._terrain.top(cell)
        along, across = self._rng.uniform(-.42, .42), self._rng.uniform(-.42, .42)
        return x + STEP_X * (along - across), y + STEP_Y * (along + across)

    def _vary(self, names, x, y, scale):
        name = self._rng.choice(names.split())
        lean = self._props[name].lean
        return Placed(name, x, y, scale * self._rng.uniform(.8, 1), self._rng.random() < .4, self._rng.randint(-lean, lean))

    def _try(self, placed, footing=0, afloat=False):
        prop = self._props[placed.prop]
        radius, box = max(footing, prop.footing) * placed.scale, prop.box(placed)
        if (any(math.hypot(x - placed.x, 2 * (y - placed.y)) < radius + other for x, y, other in self._taken)
                or any(overlap(box, clear) for clear in self._keep_clear)
                or any(not afloat and placed.y > y and overlap(box, front) for y, front in self._fronts)
                or not (afloat or self._on_level_ground(placed.x, placed.y, radius * .75))):
            return False
        self.placed.append(placed)
        self._taken.append((placed.x, placed.y, radius))
        return True

    def _on_level_ground(self, x, y, radius):
        cells = [self._terrain.surface_at(x + dx * radius, y + dy * radius / 2) for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, 1), (0, -1))]
        banks = [cell_at(x + dx, y + dy) for dx, dy in ((-radius - 20, 0), (radius + 20, 0), (0, -radius / 2 - 12), (0, radius / 2 + 12))]
        return (None not in cells and self._terrain.water.isdisjoint([*cells, *banks]) and self._terrain.isles.isdisjoint(cells)
                and len({self._terrain.heights[cell] for cell in cells}) == 1)
