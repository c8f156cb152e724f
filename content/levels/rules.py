"""The rules that keep a level playable and in its place in the game. Each yields (problem, row or None)."""
from levels import campaign
from levels.campaign import label
from levels.hexgrid import flood, mirrored, neighbours
from levels.pieces import COLOURS, HOVERING, OBSTACLES, PASS_THROUGH, PIECES
from levels.source import CHANCES, LevelError

MAX_ROWS = 80
# The lowest speed level takes 5 off a chance, and one in 1 would deal nothing else.
MIN_CHANCE = 7
# The smallest screen shows this many rows clear of the HUD when play starts.
OPENING_ROWS = 4
GOAL_COUNTS = {"key": 1, "hourglass": 4, "boss": 1}
FIRST_TAP = (3, 11)
BANK_SHOT_ROWS = (16, 17)


def _head(level):
    if not level.title or not level.idea:
        yield "needs a title and an idea", None
    if not 5 <= len(level.balls) <= 10 or not set(level.balls) <= COLOURS.keys():
        yield "balls must be five to ten colour letters", None
    for name in CHANCES:
        if 0 < level.settings[name] < MIN_CHANCE:
            yield f"the {name} chance must be 0 or at least {MIN_CHANCE}", None


def _size(level):
    if level.rows > MAX_ROWS:
        yield f"more than {MAX_ROWS} rows", MAX_ROWS
    if not level.all_of("marble"):
        yield "has no marbles", None


def _everything_hangs(level):
    solid = level.solid_cells()
    holds = [cell for cell in solid if cell[1] == 0 or level.cells[cell].kind in HOVERING]
    if loose := solid - flood(holds, solid):
        yield f"{len(loose)} cell(s) from here down hang from nothing", min(row for _, row in loose)


def _one_goal(level):
    mode = campaign.mode_of(level.id)
    for stray in level.all_of(*{"key", "small key", "hourglass", "boss"} - {mode}):
        yield f"{stray.piece.name} in a {mode} level", stray.row
    goals = level.all_of(mode)
    if not goals or len(goals) != GOAL_COUNTS.get(mode, len(goals)):
        yield f"{len(goals)} of {mode} where {GOAL_COUNTS.get(mode, 'some')} belong", goals[-1].row if goals else None


def _key_has_room(level):
    # The game packs two rings of marbles around the key.
    for key in level.all_of("key"):
        if key.row < 2:
            yield "the key must lie in row 2 or lower", key.row


def _small_keys_are_mirrored(level):
    # The game dresses the left half of such a level and copies the changes to the right.
    if campaign.mode_of(level.id) == "small key":
        for row in sorted({cell[1] for cell, piece in level.cells.items() if level.cells.get(mirrored(cell)) != piece}):
            yield "the two halves must mirror each other", row


def _right_boss(level):
    for boss in level.all_of("boss"):
        if boss.piece.name != campaign.BOSSES.get(level.id, boss.piece.name):
            yield f"the boss here is {campaign.BOSSES[level.id]}", boss.row
        if boss.piece.name == "Shrinky" and (boss.row % 2 == 0 or boss.row < 5):
            yield "Shrinky's middle must lie in an odd row from 5", boss.row


def _spinners_can_turn(level):
    fixed = OBSTACLES | PASS_THROUGH | {"key", "lightning"}
    # The topmost hourglass becomes the chest.
    chests = [hourglass.anchor for hourglass in level.all_of("hourglass")[:1]]
    for spinner in level.all_of("spinner"):
        around = neighbours(spinner.anchor)
        if len(around) < 6:
            yield "a spinner needs six cells around it", spinner.row
        for cell in around:
            if cell in chests or (cell in level.cells and level.cells[cell].kind in fixed):
                yield f"a spinner cannot move {level.cells[cell].name}", spinner.row


def _specials_are_in_the_field(level):
    for special in level.all_of(*PASS_THROUGH):
        if special.row > level.lowest_row():
            yield f"{special.piece.name} lies below the lowest marble", special.row


def _first_appearances(level):
    if level.id[0] == campaign.BONUS_WORLD:
        return
    for kind, first in campaign.FIRST_IN_GRID.items():
        found = level.all_of(kind, *(["big wood"] if kind == "wood" and level.id < first else []))
        if level.id < first and found:
            yield f"{kind} is first met in {label(first)}", found[0].row
        if level.id == first and not any(p.cells[-1][1] > level.lowest_row() - OPENING_ROWS for p in found):
            yield f"must show {kind} in its lowest {OPENING_ROWS} rows", level.lowest_row()
    for setting, first in campaign.FIRST_DEALT.items():
        if level.id < first and level.settings[setting]:
            yield f"{setting} is first met in {label(first)}", None
    if level.id in campaign.NO_FLYING_BOMB_CHANCE and level.settings["flying bomb"]:
        yield "a flying bomb chance would deal fire balls here", None


def _tutorials_work(level):
    names = {piece.name for piece in level.cells.values()}
    if level.id == (1, 1):
        first_colour = {cell for cell, piece in level.cells.items() if piece.symbol == level.balls[:1]}
        # The dressing may break up any larger group.
        if level.lowest_row() != FIRST_TAP[1] or len(flood([FIRST_TAP], first_colour)) != 2:
            yield f"the lowest row needs a pair of the first ball's colour at {FIRST_TAP}", FIRST_TAP[1]
    if level.id == (1, 7) and level.lowest_row() not in BANK_SHOT_ROWS:
        yield "the bank-shot tutorial needs row 16 or 17 to be the lowest", level.lowest_row()
    if level.id == campaign.FIRST_IN_GRID["lightning"] and "level lightning" not in names:
        yield "the lightning tutorial needs level lightning", None
    if level.id == campaign.FIRST_DEALT["ghost"] and "red" not in names:
        yield "the first ghost marble is red, and needs red marbles", None
    if level.id == campaign.FIRST_DEALT["teleporters"] and not level.settings["teleporters"]:
        yield "must have teleporters", None


LEVEL_RULES = (_head, _size, _everything_hangs, _one_goal, _key_has_room, _small_keys_are_mirrored, _right_boss,
               _spinners_can_turn, _specials_are_in_the_field, _first_appearances, _tutorials_work)


def level_problems(level):
    return [str(LevelError(level.id, problem, row)) for rule in LEVEL_RULES for problem, row in rule(level)]


def campaign_problems(levels):
    """What no single level of {id: Level} can show. A rule waits until all the levels that it looks at exist."""
    problems = list(_short_supplies(levels))
    if len(levels) == len(campaign.ALL_LEVELS):
        problems += [*_things_met_once(levels), *_unused_codes(levels)]
    return problems


def _levels_up_to(last, levels):
    """The regular levels from the first to `last`; none while one of them is missing."""
    ids = [level for level in campaign.ALL_LEVELS if (1, 1) <= level <= last]
    return [levels[level] for level in ids] if all(level in levels for level in ids) else []


def _short_supplies(levels):
    for last, wanted, names in campaign.MISSION_SUPPLIES:
        if played := _levels_up_to(last, levels):
            count = sum(placed.piece.name in names for level in played for placed in level.placed)
            if count < wanted:
                yield f"the missions need {wanted} of {' or '.join(names)} by {label(last)}, not {count}"
    for setting, last in campaign.MISSION_BALLS.items():
        played = _levels_up_to(last, levels)
        if played and not any(level.settings[setting] for level in played):
            yield f"the missions need a {setting} chance by {label(last)}"


def _things_met_once(levels):
    for name, first in (campaign.FIRST_IN_GRID | campaign.FIRST_DEALT).items():
        if name in campaign.DEALT_ONCE:
            continue
        if not any(level.all_of(name) or level.settings.get(name) for level in levels.values() if level.id > first):
            yield f"{name} never recurs after {label(first)}"


def _unused_codes(levels):
    used = {placed.code for level in levels.values() for placed in level.placed}
    for piece in PIECES:
        for shape, code in piece.codes.items():
            if code not in used:
                yield f"no level has {piece.name} of {len(shape)} cell(s)"
