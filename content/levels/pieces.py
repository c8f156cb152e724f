"""Everything that a level's picture can hold: its name, its symbol, and the code that the game reads."""
from dataclasses import dataclass

from levels.hexgrid import shape

COLOURS = {"r": "red", "c": "cyan", "y": "yellow", "g": "green", "p": "pink", "b": "blue", "o": "orange"}

SINGLE, PAIR, WEDGE = shape(1), shape(2), shape(2, 1)
DIAMOND, PYRAMID, HEXAGON = shape(1, 2, 1), shape(1, 2, 3), shape(2, 3, 2)
GIANT = shape(5, 6, 7, 8, 9, 8, 7, 6, 5)


@dataclass(frozen=True, eq=False)
class Piece:
    name: str
    symbol: str       # Empty when a level has to choose one itself.
    kind: str         # What the rules know it as; the seven colours of a piece share it.
    codes: dict       # Shape -> code, the largest shape first.
    counter: str = ""  # The catalogue's keyword for the number of these in a level.
    art: str = ""     # Its picture in the play field's atlas, without "bubble_"; "|" parts those of the shapes.


def _cell(name, symbol, code, counter="", art="", kind=""):
    return Piece(name, symbol, kind or name, {SINGLE: code}, counter, art)


def _coloured():
    for i, (letter, colour) in enumerate(COLOURS.items()):
        yield _cell(colour, letter, 1 + i, "", f"marble_{colour}_patterned", "marble")
        yield _cell(f"{colour} mine", "", 12 + i, "COLORMINE", f"colormine_{colour}", "colour mine")
        yield _cell(f"{colour} colorizer", "", 31 + i, "SMALLCOLOR", f"small_color_bubble_{colour}", "colorizer")
        yield Piece(f"big {colour}", letter.upper(), "big marble", {HEXAGON: 2035 + 10 * i}, "BIGBUBBLE",
                    f"marble_{colour}_patterned_large")


_HEXAGON_BOSSES = {"Leafy": 3005, "Yeti": 3015, "Smokey": 3025, "Painty": 3045, "Heavy": 3065, "Flamey": 3075,
                   "Windy": 3085, "Moley": 3105, "Huey": 3115, "Scary": 3125, "Bouncy": 3135, "Foamy": 3145,
                   "Shieldy": 3165}

PIECES = (
    *_coloured(),
    _cell("bubble", "~", 27, "BUBBLE", "empty_bubble"),
    _cell("coin", "$", 21, "", "empty_bubble"),
    _cell("key", "K", 29, "", "key_spritesheet"),
    _cell("small key", "k", 28, "", "mini_key_spritesheet"),
    _cell("hourglass", "h", 20, "", "hour_glass"),
    _cell("chest", "T", 3000, "TREASURE", "bubble_boost_chest"),
    _cell("steel-ball orb", "s", 22, "STEELORB", "bubble_boost_steel_ball"),
    _cell("bumper orb", "u", 38, "BUMPERORB", "bubble_boost_bumper"),
    _cell("flying-bomb orb", "v", 19, "GRENADEORB", "bubble_boost_grenade"),
    _cell("wood", "w", 11, "WOODEN", "wooden_block"),
    _cell("brick", "#", 30, "BRICK", "brick_block"),
    _cell("steel block", "X", 67, "UNBREAKABLE", "unbreakable_block"),
    _cell("colour line", "!", 63, "COLORLINE", "color_bottle"),
    _cell("x2", "2", 24, "SCORE2X", "bubble_multiplier_x2_text"),
    _cell("x3", "3", 25, "SCORE3X", "bubble_multiplier_x3_text"),
    _cell("fire in the hole", "^", 23, "FIREHOLE", "fire_in_the_hole_spritesheet"),
    _cell("turning lightning", "z", 42, "LIGHTNING", "lightning_orb", "lightning"),
    _cell("level lightning", "Z", 62, "DOUBLELIGHTNING", "horizontal_lightning_orb", "lightning"),
    _cell("spinner", "%", 54, "SPINNER", "spinner"),
    _cell("fire bubble", "f", 40, "METEORITE", "fire_bubble_spritesheet"),
    _cell("mine", "m", 8, "MINE", "marblemine"),
    _cell("skull", "x", 64, "SKULL", "skull_medallion"),
    Piece("big wood", "W", "big wood", {HEXAGON: 2015, WEDGE: 2011, PAIR: 2014}, "BIGWOOD",
          "wooden_block_large_3|wooden_block_large_2|wooden_block_large_1"),
    Piece("ice", "I", "ice", {HEXAGON: 2005, PYRAMID: 2003, DIAMOND: 2002, SINGLE: 2000}, "BIGICE",
          "|".join(f"big_ice_{form}_spritesheet" for form in ("large", "triangular", "diamond", "single"))),
    Piece("fire", "F", "fire", {HEXAGON: 2025, PYRAMID: 2023, DIAMOND: 2022, WEDGE: 2021, PAIR: 2024, SINGLE: 2020},
          "BIGFIRE", "fire_obstacle_spritesheet"),
    _cell("Jumpy", "J", 3030),
    _cell("Confetti", "N", 3050),
    Piece("Spikey", "S", "Spikey", {HEXAGON: 3155}),
    Piece("Shrinky", "", "boss", {GIANT: 3090}),
    *(Piece(name, "", "boss", {HEXAGON: code}) for name, code in _HEXAGON_BOSSES.items()),
)
BY_NAME = {piece.name: piece for piece in PIECES}
BY_SYMBOL = {piece.symbol: piece for piece in PIECES if piece.symbol}

# Shots fly through these, so they neither hang nor hold anything.
PASS_THROUGH = {"colorizer", "x2", "x3", "fire in the hole"}
# These hold up whatever touches them, as the ceiling does.
HOVERING = {"boss", "Confetti", "Spikey"}
OBSTACLES = HOVERING | {"Jumpy", "big marble", "big wood", "ice", "fire", "chest"}
