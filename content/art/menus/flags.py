"""Country flags, from the system's set."""
from pathlib import Path

from PIL import Image

from art.kit import *
from bake import BakeError, render

FOLDER = Path("/usr/share/iso-flags-png-320x240")
CLOTH = (27, 27, 293, 213)
WIDTH, HEIGHT = 20, 14
# Codes that the score server may send but that no country has any more.
NEUTRAL = ("an", "cs", "fam")


def flag_pieces():
    files = sorted(FOLDER.glob("[a-z][a-z].png"))
    if not files:
        raise BakeError(f"there are no flags in {FOLDER}")
    backing = render(picture(WIDTH, HEIGHT, fill(box(WIDTH, HEIGHT, 2), INK)))
    return {path.stem: flag(path, backing.copy()) for path in files} | dict.fromkeys(NEUTRAL, neutral_flag())


def flag(path, backing):
    backing.alpha_composite(Image.open(path).convert("RGBA").crop(CLOTH).resize((WIDTH - 2, HEIGHT - 2), Image.LANCZOS), (1, 1))
    return backing


def neutral_flag():
    return picture(WIDTH, HEIGHT, fill(box(WIDTH, HEIGHT, 2), INK), fill(box(WIDTH - 2, HEIGHT - 2, 1), shaded("sky")),
                   stroke(disc(4.2) + oval(1.7, 4.2) + "M-4 0H4", WHITE, .9))
