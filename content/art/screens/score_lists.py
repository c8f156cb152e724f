"""The board and the rows of the online score lists, and the high-score screen."""
from art.kit import *
from art.screens.mascot import zing
from bake import Element

BOARD_TOP = 100  # In the layout. The game places the list from there: its window is 158..660.
BUTTON_Y = BOARD_TOP + 730
CAPTION_Y = BOARD_TOP + 116
WELL_WIDTH = 516
BAR = box(454, 60, 18)
PODIUM = ("gold", "silver", "bronze")


def board(face, floor):
    well = box(WELL_WIDTH, 512, 20, 320, 409)
    return picture(640, 770, at(320, 384, panel(612, 744, face)), fill(well, floor), tube(well, "gold", 4, 1.5, 0), origin=(0, 0))


def fade(floor, top):
    """Rows sink into it at an end of the window. It stops short of the well's round corners."""
    stops = ((0, floor, 1), (.15, floor, 1), (.55 if top else .9, floor, 0))
    start, end = ((0, 0), (0, 1)) if top else ((0, 1), (0, 0))
    return picture(640, 32, fill(box(WELL_WIDTH - 34, 29, 0, 0, 1.5 if top else -1.5), linear(*stops, start=start, end=end)))


def bar(tone, *extras):
    sheen = gloss(box(436, 18, 9, 0, -17), .4)
    score_well = fill(box(150, 38, 14, 142, -1), shades(tone).dark, .45)
    return picture(460, 68, at(0, -1, solid(BAR, tone, sheen, score_well, line=2, drop=0), *extras))


def stripe(strength):
    """Drawn additively."""
    return picture(460, 68, at(0, -1, fill(BAR, linear("#d8c8ff", "#8f7fe0"), strength), stroke(BAR, "#d8c8ff", 1.5, strength * .8)))


def place_medal(tone, r):
    """The game writes the place on it."""
    return metal(star_path(r, 14, .88, 1.5), tone, line=1.6, bevel=1.5, drop=0) + fill(disc(r * .68), shades(tone).dark, .55)


def podium_bar(tone):
    laurel = mirrored(at(15, 12, sprig(19), turn=62))
    return bar(tone, at(-184.5, -1, laurel, place_medal(tone, 23)))


def portrait_frame():
    return picture(64, 62, tube(box(45, 45, 8), "gold", 4.5, 1.5, 0))


def lost_signal():
    return picture(198, 230, at(0, 112, ground_shadow(62, 3)), at(-6, 24, zing("sad"), scale=.68),
                   at(56, -76, *(tube(arc(r, -44, 44), "foam", 6) for r in (15, 28)), ball(7, "foam"), at(20, 2, close_icon(28, "red"))))


def title(text):
    return picture(420, 90, at(0, -6, headline(text, 54, "gold", 390, 10)))


def ok_button():
    return picture(196, 104, at(0, -3, text_button(182, 88, "green", "OK")))


def symbol_button(tone, symbol, text):
    return picture(120, 128, at(0, -10, round_button(46, tone, symbol)), at(0, 46, label(text, 24)))


def list_pieces(face, floor, banner_tone):
    """What every screen on this board has."""
    return {
        "tournament_background": board(face, floor),
        "tournament_headline_banner": picture(580, 170, at(0, -16, ribbon(564, 92, tone=banner_tone))),
        **{f"tournament_list_bar_{place}": podium_bar(tone) for place, tone in enumerate(PODIUM, 1)},
        "tournament_list_bar_player": bar("green"),
        "tournament_list_bar_player_glow": picture(486, 94, at(0, -1, blur(4, stroke(BAR, "#fff07a", 13)))),
        "tournament_light_list_bar_background": stripe(.27),
        "tournament_dark_list_bar_background": stripe(.12),
        "tournament_picture_frame": portrait_frame(),
        "tournament_wooden_medal": picture(36, 34, at(-1, -1, solid(disc(14.4), "wood", stroke(disc(11.5), shades("wood").dark, 1, .5), line=1.4, bevel=1.5, drop=0))),
        "tournament_top_fade": fade(floor, top=True),
        "tournament_btm_fade": fade(floor, top=False),
        # The thumb is dark and faint, so it needs something pale to run on.
        "scrollbar_groove": picture(16, 454, fill(box(14, 452, 7), shades(face).light, .7)),
        "no_connection": lost_signal(),
        "ok_button": ok_button(),
    }


def board_elements(atlas, title_piece):
    return [Element("bg", 0, BOARD_TOP, "tournament_background"), atlas.centred("tournament_headline_banner", 320, BOARD_TOP + 36, "banner"),
            atlas.centred(title_piece, 320, BOARD_TOP + 22, "title")]


def globe(r):
    lands = "M-14 -13Q-4 -20 1 -12Q-5 -7 -3 -1Q3 3 -2 15Q-9 9 -9 2Q-18 -3 -14 -13ZM8 -11Q16 -12 20 -2Q17 10 11 8Q12 0 6 -3Z"
    return at(0, 0, ball(20, "sky", fill(lands, "green"), drop=0), scale=r / 20)


def region_switch(knob_x, text):
    """The game draws the player's flag at (104, 29)."""
    return picture(300, 60, at(70, 29, bar_track(138, 54)), at(knob_x, 29, button(68, 50, "green", rim=None, corner=22)), at(36, 28, globe(18)),
                   at(152, 29, label(text, 30, align="start", width=144)), origin=(0, 0))


@recipe
def leaderboard(out):
    atlas = out.atlas("graphics/leaderboard_atlas.png", {
        **list_pieces(("#7cc4fa", "#2f7ad8", "#17408f"), "#1f4c9c", "magenta"),
        "leaderboard_headline": title("Leaderboard"),
        "leaderboard_global_button": region_switch(36, "All players"),
        "leaderboard_country_button": region_switch(104, "My country"),
        "leaderboard_top": symbol_button("orange", trophy(58), "Top"),
        "leaderboard_me": symbol_button("sky", at(0, 7, mascot(25)), "Me"),
    })
    out.layout("graphics/leaderboard.bin", ["leaderboard_atlas.png"], [
        *board_elements(atlas, "leaderboard_headline"), atlas.centred("leaderboard_global_button", 320, CAPTION_Y + 2, "region_cb"),
        atlas.centred("ok_button", 320, BUTTON_Y, "ok_btn"), atlas.centred("leaderboard_top", 506, BUTTON_Y + 6, "switch_btn")])
