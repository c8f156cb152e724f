"""What the rest of the game expects of the levels: how many, in which modes, and where each thing is first met.

A level is named by (world, number), the number counted from 1.
"""

LEVEL_COUNTS = {0: 33, 1: 20, 2: 39, 3: 45, 4: 51, 5: 57}
ALL_LEVELS = [(world, number) for world, count in LEVEL_COUNTS.items() for number in range(1, count + 1)]
BONUS_WORLD = 0


def _spans(*spans):
    return {number for first, last in spans for number in range(first, last + 1)}


SMALL_KEY_LEVELS = {
    1: _spans((10, 13), (17, 19)),
    2: _spans((18, 23)),
    3: _spans((1, 6), (14, 16), (32, 35), (39, 43)),
    4: _spans((1, 5), (11, 14), (20, 22), (28, 31), (41, 45)),
    5: _spans((1, 2), (4, 5), (12, 15), (25, 27), (32, 34), (41, 42), (50, 52)),
}
TIME_LEVELS = {
    2: {1, 2, 3, 10, 29, 38},
    3: {7, 17, 21, 25, 38, 44},
    4: {6, 10, 23, 27, 36, 46},
    5: {3, 6, 16, 21, 28, 29, 31, 35, 39, 40, 43, 44, 45, 49, 55, 56},
}
BOSSES = {
    (1, 9): "Foamy", (1, 20): "Painty",
    (2, 11): "Smokey", (2, 24): "Shieldy", (2, 39): "Leafy",
    (3, 13): "Windy", (3, 28): "Bouncy", (3, 45): "Huey",
    (4, 15): "Moley", (4, 32): "Flamey", (4, 51): "Shrinky",
    (5, 17): "Scary", (5, 36): "Heavy", (5, 57): "Yeti",
}

# The tutorials, the store and the missions count on these. The keys are kinds of piece.
FIRST_IN_GRID = {
    "colour line": (1, 3), "wood": (1, 8), "small key": (1, 10), "brick": (1, 16), "steel-ball orb": (1, 18),
    "hourglass": (2, 1), "bumper orb": (2, 3), "flying-bomb orb": (2, 6), "colorizer": (2, 8), "colour mine": (2, 12),
    "Jumpy": (2, 15), "x2": (2, 19), "steel block": (2, 25), "Spikey": (2, 27), "lightning": (2, 33),
    "ice": (3, 1), "Confetti": (3, 3), "fire bubble": (3, 14), "x3": (3, 29),
    "fire": (4, 16), "mine": (5, 1), "skull": (5, 18), "fire in the hole": (5, 37),
}
# The keys are settings.
FIRST_DEALT = {"rainbow": (1, 5), "bomb": (1, 13), "steel ball": (1, 18), "flying bomb": (2, 6), "ghost": (3, 8),
               "teleporters": (4, 1), "fire ball": (4, 33)}
# These are dealt in their first level only; afterwards the player earns them with orbs.
DEALT_ONCE = {"steel ball", "flying bomb"}
# Here the game turns the flying bomb's chance into fire balls, which the player has not met yet.
NO_FLYING_BOMB_CHANCE = {(3, number) for number in range(33, 46)}

# What the daily missions need on the day that they are first offered: (by level, at least, pieces of these names).
MISSION_SUPPLIES = [
    *(((1, 9), 50, (name,)) for name in ("bubble", "red", "yellow", "green", "pink", "blue", "orange")),
    ((3, 9), 1, ("ice", "big wood")),
    ((3, 29), 5, ("chest",)),
]
# Likewise for the special balls, which one level that deals them supplies without end: {setting: by level}.
MISSION_BALLS = {"bomb": (1, 14), "rainbow": (2, 9), "ghost": (3, 14), "fire ball": (4, 39)}


def mode_of(level):
    world, number = level
    if level in BOSSES:
        return "boss"
    if number in SMALL_KEY_LEVELS.get(world, ()):
        return "small key"
    return "hourglass" if number in TIME_LEVELS.get(world, ()) else "key"


def label(level):
    return "{}-{}".format(*level)
