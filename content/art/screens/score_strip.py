"""The strip of a level's top scores, for the screens before and after the level."""
from art.kit import *

MEDAL_TONES = ("gold", "silver", "bronze")


def medallion(tone):
    """The game writes the place at (18, 17)."""
    tails = mirrored(solid("M1 6L11 4L15 24L9 21L4 26Z", "red", line=1.5, bevel=0, drop=0))
    return picture(38, 46, tails, metal(star_path(16.5, 12, .86, 1.5), tone, line=1.5, bevel=1.5, drop=0), origin=(18, 17.5))


def strip_arrow(side):
    return picture(26, 44, at(0, -1, solid(polygon([(-9 * side, -19), (12 * side, 0), (-9 * side, 19)], 6), "gold", line=2, bevel=2, drop=0)))


def strip_window(width, height, tone="night"):
    return picture(width, height, inset(box(width - 6, height - 6, 14), tone, depth=5))


def strip_fade(width, height, tone="night"):
    """Lies over the window, so that rows sink into its ends."""
    dark = mix(shades(tone).base, shades(tone).dark, .5)
    return picture(width, height, fill(box(width - 2, height - 4, 10), linear((0, dark, 1), (.012, dark, 1), (.035, dark, 0), (.965, dark, 0),
                                                                              (.988, dark, 1), (1, dark, 1), end=(1, 0))))


def strip_pieces():
    """Those that have the same name on every screen."""
    return {
        "level_selection_prepare_status_top_10": picture(34, 36, solid(disc(13.5), "sky", line=2, bevel=2, drop=0), origin=(16, 17.5)),
        "level_selection_prepare_status_top_5_next": strip_arrow(1),
        "level_selection_prepare_status_top_5_previous": strip_arrow(-1),
    }
