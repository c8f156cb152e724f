"""The world selection: its islands, their names and locks, and its buttons."""
from art.kit import *
from art.maps.buttons import corner_button, corner_button_pieces, map_button_pieces
from art.screens.world_islands import island_pieces, path_pieces

NAMES = {"1": ("Rainbow Forest", "green"), "2": ("Mystical Jungle", "teal"), "3": ("Icey Hills", "sky"),
         "4": ("Shifting Sands", "orange"), "5": ("Deep Blue Reef", "blue"), "A": ("Sweet Contest", "magenta")}


@recipe
def chapter_select_atlas(out):
    out.atlas("chapter_select_atlas.png", island_pieces() | path_pieces() | label_pieces() | button_pieces() | marble_pieces())


def label_pieces():
    names = {f"world_{world}_name": picture(400, 124, at(0, -14, ribbon(388, 58, name, tone, "cream")))
             for world, (name, tone) in NAMES.items()}
    return names | {
        "world_locked": picture(150, 178, at(0, -1, lock(154))),
        # The count beside it begins 8 inside the picture.
        "world_selection_star": picture(68, 72, at(-4, 0, star(25))),
    }


def button_pieces():
    pieces = corner_button_pieces()
    pieces["world_selection_button_achievement"] = pieces.pop("level_selection_button_achievement")
    pieces["world_selection_button_contests"] = map_button_pieces()["level_selection_button_contests"]
    # The time starts at the button's middle here, so its plate is wider than on the maps.
    pieces["coins_button_watch_video_timer_banner_top"] = picture(148, 48, at(11, 7, solid(box(116, 24, 8), "night", bevel=2, drop=0)))
    pieces["button_watch_video_timer_hour_glas"] = picture(44, 28, at(10, 0, hourglass(21)))
    pieces["level_selection_button_back"] = corner_button("orange", arrow_icon(54, left=True))
    return pieces


def marble_pieces():
    # The game holds a drifting marble by a point 4 above and left of its picture's centre.
    return {f"bubble_marble_{'pink' if colour == 'magenta' else colour}_patterned": picture(76, 76, at(-4, -4, marble(colour)))
            for colour in MARBLES}
