"""Where a drawing sits on the grid. The drawings of cells are centred on the cell and about 60 across."""
from art.kit import *

# From a cell's top left corner to the middle of its marble, both ways.
CELL_MIDDLE = 31


def cell(width, height, offset, *parts):
    """A piece that the game draws at `offset` from the corner of its cell."""
    return picture(width, height, *parts, origin=(CELL_MIDDLE - offset[0], CELL_MIDDLE - offset[1]))


def marble_cell(*parts):
    return cell(66, 66, (-2, -2), *parts)


def piece_colour(colour):
    """A colour as the names of pieces spell it."""
    return "pink" if colour == "magenta" else colour


def soft_shadow(r):
    return fill(disc(r), radial((0, INK, .45), (.85, INK, .4), (1, INK, 0)))


def hexagon(r, rounding=5):
    """Standing on a corner, as the cells do."""
    return polygon([(x, y) for x, y, _ in around(6, r)], rounding)


def spun(count, *parts, start=0):
    """Parts repeated evenly around the origin."""
    return "".join(at(0, 0, *parts, turn=start + 360 * i / count) for i in range(count))


def loop(count):
    """The phases, in 0..1, of an animation of `count` cels."""
    return [i / count for i in range(count)]
