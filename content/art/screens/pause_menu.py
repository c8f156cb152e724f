"""The pause menu."""
from art.kit import *
from art.screens.logos import maker_mark
from art.screens.mascot import zing
from art.screens.symbols import gear_icon, help_icon, map_icon


def labelled_button(tone, symbol, text):
    return picture(120, 140, at(0, -14, round_button(50, tone, symbol)), at(0, 53, label(text, 24)))


def link_button(tone, symbol, text):
    return picture(232, 88, button(218, 74, tone, at(-70, 0, symbol), at(22, 0, caption(text, 27, tone, 132))))


def napping_zing():
    """He dozes against the stopped clock, behind the title."""
    snores = "".join(at(x, y, label("Z", size), turn=-14) for x, y, size in ((-138, -24, 28), (-162, -58, 38)))
    return picture(380, 220, at(78, -4, clock(170), turn=12), at(-56, 14, zing("nap"), scale=.8, turn=8), snores)


@recipe
def pause_menu(out):
    atlas = out.atlas("graphics/pause_menu_atlas.png", {
        "pause_background": picture(600, 480, panel(584, 464)),
        "pause_clock": napping_zing(),
        "pause_text": picture(480, 170, at(0, -16, ribbon(460, 96, "Paused"))),
        "play_btn": picture(190, 190, round_button(88, "green", at(7, 0, play_icon(104)))),
        "levels_btn": labelled_button("orange", map_icon(58), "Map"),
        "replay_btn": labelled_button("teal", replay_icon(58), "Replay"),
        "options_btn": labelled_button("sky", gear_icon(60), "Options"),
        "help_btn": labelled_button("magenta", help_icon(54), "Help"),
        "follow_btn": link_button("blue", heart(42), "Follow us"),
        "more_btn": link_button("plum", maker_mark(48), "More games"),
    })
    places = {
        "pause_background": (320, 510), "pause_clock": (320, 168), "pause_text": (320, 300), "play_btn": (320, 448),
        "levels_btn": (134, 626), "replay_btn": (258, 626), "options_btn": (382, 626), "help_btn": (506, 626),
        "follow_btn": (194, 826), "more_btn": (446, 826),
    }
    out.layout("graphics/pause_menu_layout.bin", ["pause_menu_atlas.png"], [atlas.centred(name, *place) for name, place in places.items()])
