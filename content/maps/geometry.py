"""The map's grid and projection.

A cell is (x, y) as the player sees it: x counts half tiles to the right, y half tiles down, and x + y is even.
A point is in pixels from the centre of cell (0, 0).
"""
import math

STEP_X, STEP_Y = 82, 41
BLOCK_SIZE = (164, 167)
MAP_MARGIN = 100
NW, NE, SE, SW = SIDES = ((-1, -1), (1, -1), (1, 1), (-1, 1))
# The game's six road pictures: the sides that each joins, and its offset within the tile.
ROAD_PIECES = (({NW, SE}, (16, 7)), ({NE, SW}, (19, 7)), ({NE, SE}, (64, 8)),
               ({NW, SW}, (12, 9)), ({SW, SE}, (21, 25)), ({NW, NE}, (20, 6)))


def centre(cell):
    return cell[0] * STEP_X, cell[1] * STEP_Y


def cell_at(x, y):
    column, row = round((x / STEP_X + y / STEP_Y) / 2), round((y / STEP_Y - x / STEP_X) / 2)
    return column - row, column + row


def beside(cell, side):
    return cell[0] + side[0], cell[1] + side[1]


def neighbours(cell):
    return [beside(cell, side) for side in SIDES]


def tiles_apart(a, b):
    return math.dist(a, b) / math.sqrt(2)


def cells_within(x, y, radius):
    reach = math.ceil(radius * 1.5) + 1
    return [(i, j) for j in range(int(y) - reach, int(y) + reach + 1) for i in range(int(x) - reach, int(x) + reach + 1)
            if (i + j) % 2 == 0 and tiles_apart((i, j), (x, y)) <= radius + 1e-6]


def overlap(a, b):
    """Whether two (left, top, right, bottom) boxes meet."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def regions(cells):
    """The groups of cells that are joined by their sides."""
    left = set(cells)
    while left:
        region = [min(left)]
        left.remove(region[0])
        for cell in region:
            joined = [other for other in neighbours(cell) if other in left]
            left.difference_update(joined)
            region += joined
        yield set(region)


def outlines(cells):
    """The clockwise loops of points around some cells; those around holes run the other way."""
    edges = {}
    for x, y in sorted(cells):
        corners = [(x - 1, y), (x, y - 1), (x + 1, y), (x, y + 1)]
        for i, side in enumerate(SIDES):
            if beside((x, y), side) not in cells:
                edges.setdefault(corners[i], []).append(corners[(i + 1) % 4])
    while edges:
        corner, loop = min(edges), []
        while corner in edges:
            loop.append(centre(corner))
            following = edges[corner].pop()
            if not edges[corner]:
                del edges[corner]
            corner = following
        yield loop
