"""The land of a map: its roads, waters, hills and floating isles."""
import math
import random

from bake import BakeError
from maps.geometry import SE, SIDES, SW, beside, cell_at, cells_within, centre, neighbours, regions, tiles_apart

TERRACE = 40
MAX_HEIGHT = 100


class Terrain:
    """Cells and their heights, worked out from a map's source."""

    def __init__(self, source):
        self._rng = random.Random(source["seed"])
        self.roads = [_walk(source[key]) for key in ("road", "contest_road") if key in source]
        self.road_sides = {cell: sides for road in self.roads for cell, sides in _sides(road)}
        lakes = {cell for lake in source.get("lakes", []) for cell in cells_within(*lake)} - set(self.road_sides)
        self.heights = dict.fromkeys(sorted(self._land(source, lakes)), 0)
        rivers = {cell for river in source.get("rivers", []) for cell in _walk(river)} & set(self.heights)
        self.water = lakes | rivers
        self.falls = [(cell, side) for cell in sorted(rivers) for side in (SE, SW) if beside(cell, side) not in self.heights]
        self._raise_knolls(source)
        self._raise_hills(source.get("hills", []))
        self._keep_sight_lines()
        self._crumble_shore(source.get("chasms", []))
        self.isles = {(x, y) for x, y, _ in source.get("isles", [])}
        self.heights |= dict.fromkeys(sorted(self.isles), 0)

    def top(self, cell):
        """The point in the middle of a cell's upper face."""
        x, y = centre(cell)
        return x, y - self.heights[cell]

    def surface_at(self, x, y):
        """The cell whose upper face shows at a point; None over a cliff or the sky."""
        near = cell_at(x, y)
        for cell in reversed(cells_within(near[0], near[1] + 1, 2.3)):
            if cell in self.heights:
                top_x, top_y = self.top(cell)
                half = 41 - abs(x - top_x) / 2
                if half >= 0 and -half <= y - top_y <= half + 85:
                    return cell if y - top_y <= half else None
        return None

    def _swell(self, cells):
        """{cell: -1..1}, changing gently from each cell to the next."""
        first, second = (self._rng.uniform(0, math.tau) for _ in range(2))
        return {(x, y): (math.sin(x * .55 + y * .2 + first) + math.sin(y * .5 - x * .3 + second)) / 2 for x, y in cells}

    def _land(self, source, lakes):
        spots = [(*cell, source["verge"] + .8 * swell) for cell, swell in self._swell(self.road_sides).items()]
        spots += [spot[:3] for key in ("hills", "groves") for spot in source.get(key, [])]
        spots += [(x, y, 1.6) for x, y, _ in source["landmarks"]]
        land = {cell for spot in spots for cell in cells_within(*spot)}
        land |= {cell for clearing in source.get("clearings", []) for cell in cells_within(*clearing)}
        land |= {cell for cell in _fringe(land) if sum(other in land for other in neighbours(cell)) >= 3}
        land -= {cell for chasm in source.get("chasms", []) for cell in cells_within(*chasm)}
        land |= set(self.road_sides) | {cell for lake in lakes for cell in cells_within(*lake, 1.5)}
        land = {(x, y) for x, y in land if x >= 0 and y >= 0}
        return set().union(*(region for region in regions(land) if len(region) > 3))

    def _raise_knolls(self, source):
        """Low rises in the bends of the road, wherever nothing needs level ground."""
        level = {near for cell in [*self.road_sides, *self.water] for near in cells_within(*cell, 1)}
        level |= {near for x, y, _ in source["landmarks"] for near in cells_within(x, y, 1.5)}
        level |= {near for clearing in source.get("clearings", []) for near in cells_within(*clearing)}
        for cell, swell in self._swell(self.heights).items():
            if cell not in level and swell > .1:
                self.heights[cell] = TERRACE

    def _raise_hills(self, hills):
        for x, y, radius, height in hills:
            for cell in cells_within(x, y, radius):
                if cell in self.heights:
                    terraces = math.ceil((1.01 - tiles_apart(cell, (x, y)) / radius) * height / TERRACE * 1.3)
                    self.heights[cell] = max(self.heights[cell], min(height, terraces * TERRACE, MAX_HEIGHT))

    def _keep_sight_lines(self):
        """Roads and water are painted over all the blocks, so no hill may stand in front of them."""
        for x, y in [*self.road_sides, *self.water]:
            for dx, dy, most in ((0, 0, 0), (-1, 1, 0), (1, 1, 0), (0, 2, 0), (-1, 3, 80), (1, 3, 80), (0, 4, 80)):
                if (x + dx, y + dy) in self.heights:
                    self.heights[x + dx, y + dy] = min(self.heights[x + dx, y + dy], most)

    def _crumble_shore(self, chasms):
        level = {near for cell in [*self.road_sides, *self.water] for near in cells_within(*cell, 1.5)}
        level |= {near for x, y, radius in chasms for near in cells_within(x, y, radius + 1)}
        for cell, height in self.heights.items():
            open_front = sum(beside(cell, side) not in self.heights for side in (SE, SW))
            if not height and cell not in level and self._rng.random() < .4 * open_front:
                self.heights[cell] = -20 * open_front


def _fringe(cells):
    return {other for cell in cells for other in neighbours(cell)} - cells


def _walk(corners):
    cells = [tuple(corners[0])]
    for x, y in corners[1:]:
        dx, dy = x - cells[-1][0], y - cells[-1][1]
        if abs(dx) != abs(dy) or not dx or (x + y) % 2:
            raise BakeError(f"{[x, y]} is not a cell on a diagonal from {list(cells[-1])}")
        for _ in range(abs(dx)):
            cells.append(beside(cells[-1], (dx // abs(dx), dy // abs(dy))))
    if len(set(cells)) < len(cells):
        raise BakeError(f"the way from {corners[0]} crosses itself")
    return cells


def _sides(road):
    """Each cell of a road with the sides by which the road comes in and goes out."""
    steps = [(b[0] - a[0], b[1] - a[1]) for a, b in zip(road, road[1:])]
    for cell, before, after in zip(road, steps[:1] + steps, steps + steps[-1:]):
        yield cell, (SIDES[SIDES.index(before) - 2], after)
