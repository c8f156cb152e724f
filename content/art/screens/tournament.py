"""The tournament's front page, its leaderboard and its prizes."""
from art.kit import *
from art.screens.riches import heap, radiance
from art.screens.score_lists import (BOARD_TOP, BUTTON_Y, CAPTION_Y, PODIUM, board_elements, list_pieces, place_medal, symbol_button,
                                     title)
from art.screens.symbols import help_icon
from bake import Element

# What each tier grants, as in game/online/tournament_manager.cpp.
PRIZES = (
    {"ticket": 3, "flying_bomb": 5, "bumper": 5, "steel_ball": 5, "coins": 2500},
    {"ticket": 3, "flying_bomb": 3, "bumper": 3, "steel_ball": 3, "coins": 1500},
    {"ticket": 3, "flying_bomb": 2, "bumper": 2, "steel_ball": 2, "coins": 1000},
    {"ticket": 2, "bumper": 1, "steel_ball": 1, "coins": 500},
    {"ticket": 1, "flying_bomb": 1},
    {"ticket": 1, "coins": 250},
)
# On the board: where the game puts each row's picture, and the middle of the first place that it writes there.
ROW_CORNERS = ((122, 133), (127, 229), (124, 281), (106, 378), (106, 452), (106, 524))
PLACE_CENTRES = ((140, 206), (143, 277), (142, 348), (120, 420), (120, 491), (120, 559))
ROWS_TOP, ROW_PITCH = 175, 70
# How far below the top of the prize dialog the game puts each tier's picture.
PRIZE_TOPS = (53, 53, 53, 56, 80, 61)


def goods(kind, size):
    if kind == "ticket":
        return at(0, 0, ticket(size * 1.08), turn=-14)
    return POWER_UPS[kind](size * (1.18 if kind == "flying_bomb" else 1))


def place_badge(index):
    if index < len(PODIUM):
        tails = mirrored(solid("M1 6L11 4L13 28L7 24L2 29Z", "red", line=1.5, bevel=0, drop=0))
        crown = metal(polygon([(-11, -14), (-14, -30), (-6, -23), (0, -33), (6, -23), (14, -30), (11, -14)], 1), line=1.5, bevel=1.5, drop=0)
        return tails + (crown if index == 0 else "") + place_medal(PODIUM[index], 14.4 if index == 1 else 16.4)
    return at(25, 0, solid(box(74, 30, 12), "wood", line=1.6, bevel=2, drop=0), stroke("M-5 0H5", INK, 6), stroke("M-5 0H5", WHITE, 2.6))


def prize_row(index):
    """Drawn in the board's coordinates."""
    left, top = ROW_CORNERS[index]
    middle = ROWS_TOP + ROW_PITCH * index + 33
    items = []
    for column, (kind, count) in enumerate(PRIZES[index].items()):
        x = 220 + 60 * column
        if kind == "coins":
            items.append(at(x - 4, middle, coin(17)) + at(x + 16, middle, label(f"{count}", 25, "#ffe45c", align="start")))
        else:
            items.append(at(x, middle - 4, goods(kind, 44)) + at(x + 15, middle + 15, label(f"x{count}", 21)))
    return picture(550 - left, middle + 36 - top, at(*PLACE_CENTRES[index], place_badge(index)), *items, origin=(-left, -top))


def ticket_counter():
    """The game writes "You have" from 16 in, and the count from 30 before the end."""
    return picture(220, 58, at(0, -1, plaque(218, 52, "plum", corner=16)), at(44, -1, ticket(44), turn=-10))


def tickets_button(width):
    face = at(38 - width / 2 + 8, 0, ticket(48), turn=-14) + at(26, 0, caption("Get\nTickets", 27, "orange"))
    return picture(width + 14, 104, at(0, -3, button(width, 88, "orange", face)))


def podium(size):
    steps = "".join(solid(box(30, height, 4, x, 38 - height / 2), tone, bevel=3) for x, height, tone in ((-31, 36, "silver"), (31, 24, "bronze"), (0, 52, "gold")))
    return at(0, 0, steps, at(0, -33, star(18)), scale=size / 100)


@recipe
def tournament(out):
    atlas = out.atlas("graphics/tournament_atlas.png", {
        **list_pieces("plum", "#40248a", "red"),
        **{f"tournament_price_{index + 1}": prize_row(index) for index in range(len(PRIZES))},
        "tournament_headline_text": title("Tournament"),
        "tournament_headline_finished": title("Tournament Finished"),
        "tournament_end_results": picture(380, 60, mirrored(at(126, 6, sprig(32), turn=66)), headline("End Results", 38, "cream")),
        "tournament_hourglass": picture(74, 66, at(10, 0, hourglass(50), turn=-10)),
        "tournament_gold_tickets": ticket_counter(),
        "tournament_get_tickets_button": tickets_button(200),
        "join_button": picture(196, 104, at(0, -3, button(182, 88, "green", at(0, -13, caption("Join", 38, "green")),
                                                          at(-14, 22, ticket(30), turn=-8), at(18, 21, label("x3", 21))))),
        "help_button": symbol_button("sky", help_icon(50), "Rules"),
        "prizes_button": symbol_button("magenta", chest(58, opened=True), "Prizes"),
        "standings_button": symbol_button("magenta", podium(62), "Ranking"),
        "close_button": picture(96, 96, at(0, -2, round_button(36, "red", close_icon(37)))),
    })

    def layout(name, *elements):
        out.layout(f"graphics/{name}.bin", ["tournament_atlas.png"], elements)

    def pill(piece, x, name):
        return atlas.centred(piece, x, BUTTON_Y, name)

    def round_one(piece, x, name):
        return atlas.centred(piece, x, BUTTON_Y + 6, name)

    running = (*board_elements(atlas, "tournament_headline_text"), Element("time", 0, CAPTION_Y - 33))
    front = (*running, Element("panel", 90, BOARD_TOP + ROWS_TOP))
    ok, rules = pill("ok_button", 320, "ok_btn"), round_one("help_button", 134, "help_btn")
    close = atlas.centred("close_button", 584, CAPTION_Y - 6, "close_btn")
    layout("tournament_dialog_1", *front, ok)
    layout("tournament_dialog_2_1", *front, close, round_one("help_button", 104, "help_btn"), pill("join_button", 264, "join_btn"),
           pill("tournament_get_tickets_button", 472, "tickets_btn"))
    layout("tournament_dialog_2_2", *front, close, rules, pill("join_button", 320, "join_btn"))
    layout("tournament_dialog_3", *front, rules, ok, round_one("standings_button", 506, "leaderboard_btn"))
    layout("tournament_lb", *running, rules, ok, round_one("prizes_button", 506, "prize_btn"))
    layout("tournament_lb_final", *board_elements(atlas, "tournament_headline_finished"),
           atlas.centred("tournament_end_results", 320, CAPTION_Y, "end_results"), ok)


def won_prize(index):
    """Centred 156 below the top of the dialog, wherever the picture begins."""
    prize = PRIZES[index]
    pitch = min(150, 510 / len(prize))
    size = min(96, pitch * .8)
    items = []
    for column, (kind, count) in enumerate(prize.items()):
        coins = kind == "coins"
        thing = at(0, size * .42, heap(size * 1.15, size * .8, size * .17)) if coins else goods(kind, size)
        items.append(at((column - (len(prize) - 1) / 2) * pitch, -18, radiance(pitch * .62, 56), thing,
                        at(0, 68, headline(f"{count}" if coins else f"x{count}", 36, "gold" if coins else "cream"))))
    return picture(540, 244 - PRIZE_TOPS[index], *items, origin=(270, 156 - PRIZE_TOPS[index]))


@recipe
def tournament_prize(out):
    laurels = mirrored(*(at(x, y, sprig(size, "green"), turn=turn) for x, y, size, turn in ((108, 30, 48, 68), (74, 22, 54, 44), (46, 12, 50, 26))))
    out.atlas("graphics/tournament_prize_atlas.png", {
        "tournament_your_prize_background": picture(600, 320, at(0, -3, panel(590, 308, frame="gold"))),
        "tournament_your_prize_headline_background": picture(426, 150, at(0, 0, radiance(200, 74)), laurels, at(0, -14, trophy(112)), sparkles(300, 90, 7, 12)),
        "tournament_your_prize_headline_text": picture(448, 124, at(0, -16, ribbon(436, 72, "Your Prize", "red", bend=8))),
        "tournament_your_prize_ok_button": picture(174, 100, at(0, -3, text_button(162, 84, "green", "OK"))),
        **{f"tournament_your_prize_{index + 1}": won_prize(index) for index in range(len(PRIZES))},
    })
