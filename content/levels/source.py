"""Reads a level's text: a few `name: value` lines, an empty line, and the picture."""
from collections import namedtuple
from dataclasses import dataclass, field

from bake import CONTENT, BakeError
from levels.campaign import ALL_LEVELS, label
from levels.hexgrid import row_width, step
from levels.pieces import BY_NAME, BY_SYMBOL, GIANT, PASS_THROUGH

FOLDER = CONTENT / "levels"
EMPTY = "."
# A special ball is dealt about once in so many balls. The values are the catalogue's keywords.
CHANCES = {"rainbow": "RAINBOWCHANCE", "bomb": "BOMBCHANCE", "steel ball": "STEELCHANCE",
           "fire ball": "FIREBALLCHANCE", "flying bomb": "GRENADECHANCE", "ghost": "GHOSTCHANCE"}
SETTINGS = CHANCES | {"teleporters": "TELEPORTER"}


class LevelError(BakeError):
    def __init__(self, level, problem, row=None):
        super().__init__(f"level {label(level)}{'' if row is None else f', row {row}'}: {problem}")


class Placed(namedtuple("Placed", "piece shape cells")):
    """One piece on the grid; its cells are in reading order."""

    @property
    def code(self):
        return self.piece.codes[self.shape]

    @property
    def anchor(self):
        """The cell that carries the code in the level file."""
        return self.cells[len(self.cells) // 2 if self.shape == GIANT else 0]

    @property
    def row(self):
        return self.anchor[1]


@dataclass
class Level:
    id: tuple
    title: str = ""
    idea: str = ""
    balls: str = ""
    settings: dict = field(default_factory=lambda: dict.fromkeys(SETTINGS, 0))
    rows: int = 0
    cells: dict = field(default_factory=dict)   # (column, row) -> Piece
    placed: list = field(default_factory=list)

    def all_of(self, *kinds):
        return [placed for placed in self.placed if placed.piece.kind in kinds]

    def solid_cells(self):
        return {cell for cell, piece in self.cells.items() if piece.kind not in PASS_THROUGH}

    def lowest_row(self):
        return max((row for _, row in self.solid_cells()), default=0)


def read_level(level_id, text):
    level = Level(level_id)
    head, _, picture = text.partition("\n\n")
    symbols = _read_head(level, head.splitlines())
    _read_picture(level, picture.rstrip().splitlines(), symbols)
    _find_pieces(level)
    return level


def level_paths(folder=FOLDER):
    """{(world, number): path} of the levels that have a file."""
    known = {folder / f"world{world}" / f"{number:02}.txt": (world, number) for world, number in ALL_LEVELS}
    paths = sorted(folder.glob("world*/*.txt"))
    for path in paths:
        if path not in known:
            raise BakeError(f"{path.relative_to(folder)} is not a level of the game")
    return {known[path]: path for path in paths}


def _read_head(level, lines):
    """Fills in the level's settings, and returns what the symbols of its picture mean."""
    symbols = dict(BY_SYMBOL)
    for line in lines:
        name, _, value = (part.strip() for part in line.partition(":"))
        if name in ("title", "idea", "balls"):
            setattr(level, name, value)
        elif name in SETTINGS and value.isdecimal():
            level.settings[name] = int(value)
        elif len(name) == 1 and name not in (*symbols, EMPTY) and value in BY_NAME:
            symbols[name] = BY_NAME[value]
        else:
            raise LevelError(level.id, f'cannot read "{line}"')
    return symbols


def _read_picture(level, lines, symbols):
    level.rows = len(lines)
    for row, line in enumerate(lines):
        marks = line.split()
        if len(marks) != row_width(row):
            raise LevelError(level.id, f"{len(marks)} cells where {row_width(row)} belong", row)
        for column, mark in enumerate(marks):
            if mark in symbols:
                level.cells[column, row] = symbols[mark]
            elif mark != EMPTY:
                raise LevelError(level.id, f'unknown symbol "{mark}"', row)


def _find_pieces(level):
    """Cuts the picture into pieces: in reading order, each takes the largest of its shapes that fits."""
    free = dict(level.cells)
    for cell, piece in level.cells.items():
        if cell not in free:
            continue
        for shape in piece.codes:
            cells = [step(cell, *offset) for offset in shape]
            if all(free.get(covered) is piece for covered in cells):
                break
        else:
            raise LevelError(level.id, f"{piece.name} is not drawn whole", cell[1])
        level.placed.append(Placed(piece, shape, cells))
        for covered in cells:
            del free[covered]
