"""The list of achievements."""
from art.kit import *
from art.menus.achievement_icons import ICONS, achievement_icon
from art.screens.progress_medal import icon_frame, medal_pieces, row_card

WELL = "#22124d"
TOP = 150  # Of the board, in the layout.


def board():
    well = box(516, 496, 14, 320, 390)
    return picture(640, 760, at(320, 364, panel(620, 720)), fill(well, WELL), fill(box(12, 452, 6, 566, 382), "#8a68d8"),
                   tube(well, "gold", 4, 1.5, 0), origin=(0, 0))


def fade(*stops):
    """Rows sink into the well at the ends of the window."""
    return picture(640, 32, fill(box(484, 30, 0, -2), linear(*((offset, WELL, opacity) for offset, opacity in stops))))


def counter(width, symbol, symbol_x=61):
    """The game's flights end on the symbol, and it writes the number beside it."""
    return picture(width + 44, 66, at(40 + width / 2, 33, plaque(width, 46)), at(symbol_x, 32, symbol), origin=(0, 0))


def row_pieces():
    thumb = "M-12 -2L-2 -22C6 -24 8 -14 4 -6H18C24 -6 24 2 21 4C23 10 20 22 12 22H-12Z"
    like = at(4, -12, solid(thumb, "foam", line=2), solid(box(10, 26, 3, -20, 10), "sky", line=2, bevel=2))
    return {
        "panel": picture(476, 163, row_card(470, 156)),
        "medal_icon_frame": icon_frame(96, 98, 35),
        "achievement_icon_not_unlocked": picture(72, 72, fill(disc(36), domed("iron")), lock(44, "steel"), origin=(35, 37)),
        "like_us_button": picture(120, 104, at(0, -2, button(96, 92, "blue", like, at(0, 26, caption("Like", 20, "blue")), corner=24))),
        "reward": picture(134, 66, at(72, 42, plaque(110, 34)), at(27, 41, ticket(40, "silver"), turn=-18), at(60, 42, coin(12.5)), origin=(0, 0)),
        **medal_pieces(),
        **{f"achievement_icon_{i + 1}": achievement_icon(i) for i in range(len(ICONS))},
    }


@recipe
def achievement_list(out):
    crown = mirrored(at(52, -44, sprig(44), turn=56)) + at(0, -66, glow(64, "#fff6b8", .7), trophy(96))
    pieces = {
        "base": board(),
        "headline_banner": picture(560, 250, crown, ribbon(540, 78, tone="red", bend=8)),
        "headline": picture(420, 90, headline("Achievements", 52, width=400, bend=6)),
        "current_coins": counter(140, coin(21)),
        "current_silver_tickets": counter(104, at(0, 0, ticket(56, "silver"), turn=-14), 62),
        "num_completed": picture(156, 74, at(86, 41, plaque(124, 46)), at(46, 39, medal(52)), origin=(0, 0)),
        **row_pieces(),
    }
    atlas = out.atlas("graphics/achievement_dialog_atlas.png", {
        **{f"achievement_list_{name}": piece for name, piece in pieces.items()},
        "achievement_dialog_top_fade": fade((0, 1), (.15, 1), (1, 0)),
        "achievement_dialog_btm_fade": fade((0, 0), (.85, 1), (1, 1)),
        "ok_btn": picture(196, 100, text_button(184, 86, "green", "OK")),
    })
    out.layout("graphics/achievement_dialog.bin", ["achievement_dialog_atlas.png"], [
        Element("bg", 0, TOP, "achievement_list_base"),
        atlas.centred("achievement_list_headline_banner", 320, TOP + 4, name="banner"),
        atlas.centred("achievement_list_headline", 320, TOP, name="title"),
        Element("tokens", 50, TOP + 74, "achievement_list_current_coins"),
        Element("achievements", 242, TOP + 66, "achievement_list_num_completed"),
        Element("tickets", 388, TOP + 74, "achievement_list_current_silver_tickets"),
        atlas.centred("ok_btn", 320, TOP + 696),
    ])
