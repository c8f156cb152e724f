"""Bakes the level files, and each world's catalogue, star table and rival ladders."""
import struct
from collections import Counter

from bake import BakeError, recipe
from levels.campaign import BONUS_WORLD, LEVEL_COUNTS
from levels.hexgrid import row_width
from levels.pieces import PIECES
from levels.rules import campaign_problems, level_problems
from levels.source import FOLDER, SETTINGS, LevelError, level_paths, read_level
from levels.tuning import estimate, read_tunings

COUNTERS = list(dict.fromkeys(piece.counter for piece in PIECES if piece.counter))


def read_levels(folder=FOLDER):
    """Every level that can be read, as {id: Level}, and every problem found."""
    levels, problems = {}, []
    for level_id, path in level_paths(folder).items():
        try:
            levels[level_id] = read_level(level_id, path.read_text())
            problems += level_problems(levels[level_id])
        except LevelError as error:
            problems.append(str(error))
    return levels, problems + campaign_problems(levels)


def level_file(level):
    codes = {placed.anchor: placed.code for placed in level.placed}
    grid = [codes.get((column, row), 0) for row in range(level.rows) for column in range(row_width(row))]
    return _integers(len(level.balls)) + level.balls.upper().encode() + _integers(level.rows, *grid)


def catalogue_entry(number, level, tuning):
    """Names every value, zeros too, because the game carries a value over from one level to the next."""
    values = {"LEVEL": number, "SPEED": f"{tuning.speed:.4f}"} | dict.fromkeys([*COUNTERS, *SETTINGS.values()], 0)
    if level:
        values["BALLTYPES"] = len({placed.piece for placed in level.all_of("marble")})
        values |= Counter(placed.piece.counter for placed in level.placed if placed.piece.counter)
        values |= {SETTINGS[name]: value for name, value in level.settings.items()}
    return "".join(f"{keyword} {value}\n" for keyword, value in values.items())


def _integers(*values):
    return struct.pack(f"<{len(values)}i", *values)


def _score_table(entries):
    return _integers(len(entries)) + b"".join(_integers(number, *scores) for number, scores in enumerate(entries, 1))


def _bake_world(out, world, levels, measured):
    ids = [(world, number) for number in range(1, LEVEL_COUNTS[world] + 1)]
    tunings = {level: measured.get(level) or estimate(level, levels.get(level)) for level in ids}
    out.file(f"levels/levels{world}.txt",
             "".join(catalogue_entry(level[1], levels.get(level), tunings[level]) for level in ids))
    out.file(f"levels/w{world}s.dat", _score_table([tuning.stars for tuning in tunings.values()]))
    if world != BONUS_WORLD:
        out.file(f"levels/w{world}hs.dat", _score_table([tuning.rivals for tuning in tunings.values()]))


@recipe(data=["levels/world*/*.txt", "levels/tuning.txt"])
def all_levels(out):
    levels, problems = read_levels()
    if problems:
        raise BakeError("\n".join(problems))
    for (world, number), level in levels.items():
        out.file(f"levels/world{world}/level{number}.bin", level_file(level))
    measured = read_tunings((FOLDER / "tuning.txt").read_text())
    for world in LEVEL_COUNTS:
        _bake_world(out, world, levels, measured)
