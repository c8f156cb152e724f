"""The hexagonal grid: even rows have ten cells, odd rows nine, set half a cell to the right."""


def row_width(row):
    return 10 - row % 2


def mirrored(cell):
    column, row = cell
    return row_width(row) - 1 - column, row


def step(cell, half_columns, rows):
    """The cell that lies so many half columns to the right and so many rows down; it may be off the grid."""
    column, row = cell
    return (2 * column + row % 2 + half_columns) // 2, row + rows


def neighbours(cell):
    around = (step(cell, *offset) for offset in ((-2, 0), (2, 0), (-1, -1), (1, -1), (-1, 1), (1, 1)))
    return [(column, row) for column, row in around if row >= 0 and 0 <= column < row_width(row)]


def flood(starts, cells):
    """Those of `cells` that are joined to one of `starts` through `cells`."""
    found, waiting = set(), list(starts)
    while waiting:
        cell = waiting.pop()
        if cell in cells and cell not in found:
            found.add(cell)
            waiting += neighbours(cell)
    return found


def shape(*widths):
    """The steps from the top-left cell to every cell of a shape whose centred rows have these widths."""
    return tuple((widths[0] - width + 2 * i, row) for row, width in enumerate(widths) for i in range(width))
