"""The colours. Wherever a tone is asked for, a name from TONES, a Tone or any "#rrggbb" will do."""
from typing import NamedTuple

INK = "#2b1647"
WHITE = "#ffffff"


class Tone(NamedTuple):
    light: str
    base: str
    dark: str


TONES = {
    "red": Tone("#ff9a8a", "#f0262f", "#8c0a24"),
    "cyan": Tone("#d6ffff", "#35d6ec", "#0d7fa8"),
    "yellow": Tone("#fffbc4", "#ffe01f", "#d19400"),
    "green": Tone("#c3ff8f", "#43c42a", "#14691f"),
    "magenta": Tone("#ffc0f4", "#ec3fc8", "#86128a"),
    "blue": Tone("#8fb0ff", "#2b54ec", "#141f86"),
    "orange": Tone("#ffd9a0", "#ff8a14", "#b04400"),
    "gold": Tone("#fff6b8", "#ffc531", "#c46f0a"),
    "silver": Tone("#ffffff", "#d3dcea", "#7c89a6"),
    "bronze": Tone("#ffd2a6", "#d9823f", "#80391a"),
    "steel": Tone("#f2f7ff", "#9dabc2", "#46506a"),
    "iron": Tone("#8f95b8", "#464868", "#201c3a"),
    "stone": Tone("#d9d3d6", "#9a929f", "#575068"),
    "brick": Tone("#f5a37e", "#c9583a", "#7a2722"),
    "wood": Tone("#efba7a", "#bd7533", "#6f3a17"),
    "bark": Tone("#b57c4a", "#7d4622", "#45220f"),
    "plum": Tone("#b48cf5", "#7040c4", "#381c73"),
    "night": Tone("#6247ad", "#3d2580", "#22124d"),
    "sky": Tone("#c4ecff", "#46aef7", "#1a5cb8"),
    "teal": Tone("#a8ffe4", "#1fc4a0", "#0a6a6e"),
    "pink": Tone("#ffe0ea", "#ff85ad", "#c23a74"),
    "cream": Tone("#fffdf2", "#ffefc9", "#dfb277"),
    "foam": Tone("#ffffff", "#e9f5ff", "#8fb4e6"),
    "ice": Tone("#ffffff", "#b5ecff", "#58a6e0"),
    "fire": Tone("#fff07a", "#ff8a14", "#d6201f"),
    "grey": Tone("#e4e2ea", "#a5a1b3", "#625d75"),
}
# In the order of the game's colour indexes.
MARBLES = ("red", "cyan", "yellow", "green", "magenta", "blue", "orange")
RAINBOW = ("red", "orange", "yellow", "green", "cyan", "blue", "magenta")


def mix(first, second, share=.5):
    """The "#rrggbb" that lies `share` of the way from one to the other."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def shades(tone):
    """The (light, base, dark) of a tone."""
    if not isinstance(tone, str):
        return Tone(*tone)
    return Tone(mix(tone, WHITE, .6), tone, mix(tone, INK, .5)) if tone.startswith("#") else TONES[tone]
