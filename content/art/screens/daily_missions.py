"""The board of the day's three missions. The game places every piece itself."""
from art.kit import *
from art.screens.progress_medal import icon_frame, medal_pieces, row_card
from art.screens.symbols import help_icon

MIDDLE = 329


def background():
    rows = "".join(at(MIDDLE, y, row_card(490, 158)) for y in (206, 372, 536))
    return picture(664, 750, at(MIDDLE, 396, panel(592, 684, "night")), rows, at(MIDDLE, 58, ribbon(540, 80, tone="teal", bend=10)), origin=(0, 0))


def title():
    darts = "".join(fill(disc(r), colour) for r, colour in ((29, "red"), (21, WHITE), (13, "red"), (5, "yellow")))
    emblem = mirrored(at(40, 22, sprig(34), turn=62)) + metal(disc(35), "gold") + darts + shine(29)
    return picture(380, 160, at(0, -41, emblem), at(0, 10, headline("Daily Missions", 50, width=372, bend=7)))


@recipe
def daily_missions(out):
    pieces = {
        "background": background(),
        "headline": title(),
        "button_help": picture(186, 96, button(174, 74, "sky", at(-46, 0, help_icon(40)), at(18, 0, caption("Help", 32, "sky"))), origin=(93, 51)),
        "button_ok": picture(186, 96, text_button(174, 74, "green", "OK")),
        "current_coins": picture(90, 56, coin(17), origin=(66, 33)),
        "time_left": picture(76, 56, clock(36), origin=(53, 29)),
        "medal_icon_frame": icon_frame(110, 112, 40),
        # The game writes the reward on these two.
        "medal_reward_coins": picture(84, 64, at(38, 44, plaque(74, 34, rim="steel")), at(14, 44, coin(12.5)), origin=(0, 0)),
        "medal_earned_reward_coins": picture(110, 130, at(55, 40, coin_pile(68)), at(54, 77, plaque(70, 34)),
                                             at(55, 107, button(88, 28, "green", caption("Claim", 18, "green"), rim=None)), origin=(0, 0)),
        **medal_pieces(),
    }
    out.atlas("graphics/daily_missions_atlas.png", {f"daily_missions_{name}": piece for name, piece in pieces.items()})
