"""The numbers that are measured by playing a level, or estimated from its picture until they are."""
from collections import namedtuple

from bake import BakeError
from levels.campaign import ALL_LEVELS, LEVEL_COUNTS, label
from levels.source import LevelError

# `stars` are the three thresholds. `rivals` are the 1st, 4th, 7th and 10th scores of the ladder; the game fills in
# the rest.
Tuning = namedtuple("Tuning", "speed stars rivals")

STAR_POINTS_PER_CELL = (20, 200, 350)
RIVAL_POINTS_PER_CELL = (520, 340, 200, 80)
TYPICAL_CELLS = 150


def read_tunings(text):
    """{(world, number): Tuning} from the lines of tuning.txt."""
    ids = {label(level): level for level in ALL_LEVELS}
    tunings = {}
    for line in text.splitlines():
        fields = line.partition("#")[0].split()
        if not fields:
            continue
        try:
            name, speed, *scores = fields
            level, scores = ids[name], [int(score) for score in scores]
            tunings[level] = _checked(level, Tuning(float(speed), scores[:3], scores[3:]))
        except (KeyError, ValueError):
            raise BakeError(f'tuning.txt: cannot read "{line}"') from None
    return tunings


def estimate(level_id, level):
    """`level` is None for one that has no picture."""
    world, number = level_id
    cells = max(len(level.solid_cells()), 10) if level else TYPICAL_CELLS
    speed = 0.11 + 0.02 * (world or 2) + 0.03 * number / LEVEL_COUNTS[world]
    stars, rivals = ([round(cells * points, -2) for points in table]
                     for table in (STAR_POINTS_PER_CELL, RIVAL_POINTS_PER_CELL))
    return Tuning(speed, stars, rivals)


def _checked(level, tuning):
    if len(tuning.rivals) != 4 or not tuning.speed > 0:
        raise LevelError(level, "its tuning needs a speed, three star scores and four rivals' scores")
    if not _rises([0, *tuning.stars]):
        raise LevelError(level, "its star scores must rise from above 0")
    if not _rises([0, *reversed(tuning.rivals)]):
        raise LevelError(level, "its rivals' scores must descend")
    return tuning


def _rises(scores):
    return all(low < high for low, high in zip(scores, scores[1:]))
