"""The week of daily treasures. The game places every piece itself, and pays the amounts that are painted here."""
from art.kit import *

SMALL, BIG = 146, 306  # The widths of a day's card.
# Day: coins, the stacks that show them, and how far the game shifts the picture.
COINS = {
    1: (100, (2, 1), (6, -4)), 2: (150, (3, 2), (0, -4)), 3: (250, (2, 4, 3), (2, -8)), 4: (450, (3, 5, 3), (0, -8)),
    5: (550, (2, 4, 5, 3), (0, -8)), 6: (650, (4, 6, 7, 4), (0, -8)),
}
POWER_UP_DAYS = {4: steel_ball, 5: flying_bomb, 6: bumper}
CHESTS = {"day1": ("wood", 70), "day2": ("bronze", 74), "day3": ("teal", 78), "day4_power_up": ("magenta", 82),
          "day5_power_up": ("sky", 84), "day6_power_up": ("green", 86)}


def board():
    counters = "".join(at(x, 612, symbol) for x, symbol in ((128, bumper(46)), (230, flying_bomb(54)), (341, steel_ball(44)), (448, coin(21))))
    timer = at(492, 662, label("Next in", 19, "#ffe45c")) + at(428, 675, clock(38))
    return picture(640, 760, at(320, 388, panel(616, 692)), at(334, 613, plaque(508, 58)), counters, timer,
                   at(142, 674, label("Come back\nevery day!", 23, "#ffe45c")), origin=(0, 0))


def hoard():
    heap = "".join(at(x, y, part, turn=turn) for x, y, turn, part in (
        (-84, -24, 0, coin_pile(100)), (84, -24, 0, coin_pile(100, (3, 4, 2))), (0, -46, 0, chest(116, opened=True)),
        (-140, -6, -20, gem(21, "cyan")), (142, -6, 18, gem(21))))
    return picture(528, 260, at(0, -36, rays(94, 14)), heap, at(0, 34, ribbon(516, 80, tone="red", bend=9)), at(52, -88, sparkle(14)))


def card(width, height, today):
    shape = box(width - 10, height - 10, 20)
    tone = ("#fff0a8", "#ffab2e", "#c4560a") if today else "night"
    face = rays(width * .62, 14, WHITE, .7) if today else glow(height * .45, "#b48cf5", .45)
    band = fill(box(width, 38, 0, 0, 21 - height / 2), "#d6201f" if today else INK, .85 if today else .45)
    return solid(shape, tone, at(0, 14, face), band, bevel=0, line=4, drop=0) + tube(shape, "gold" if today else "plum", 4, 1.4, 0)


def amount(text, size=27):
    return headline(str(text), size, "foam")


def treasure(shift, *parts, width=140):
    """Drawn about the middle of its card, whatever the shift."""
    return picture(width, 180, *parts, origin=(width / 2 - shift[0], 90 - shift[1]))


def treasure_pieces():
    pieces = {f"treasure_day{day}": treasure(shift, at(0, 6, coin_pile(58 + 12 * len(stacks), stacks)), at(0, 44, amount(coins)))
              for day, (coins, stacks, shift) in COINS.items()}
    for day, power_up in POWER_UP_DAYS.items():
        pieces[f"treasure_day{day}_power_up"] = treasure((4, -6), at(0, 1, power_up(62)), at(-26, 47, coin(12)), at(12, 46, amount("+50", 25)))
    for number, power_up in enumerate((steel_ball, flying_bomb, bumper), 1):
        pieces[f"treasure_day7_power_up{number}"] = picture(96, 128, at(0, 22, power_up(74)))
    piles = mirrored(at(78, 18, coin_pile(84))) + at(0, 4, coin_pile(130, (4, 6, 5, 3)))
    pieces["treasure_day7"] = treasure((0, -8), piles, at(0, 46, amount(1000, 34)), width=280)
    pieces["treasure_day7_coins"] = treasure((6, -18), at(0, 6, coin_pile(82, (2, 3))), at(0, 46, amount(100, 30)))
    return pieces


def chest_pieces():
    pieces = {f"chest_{name}": picture(130, 130, at(0, 51, ground_shadow(size * .62, 9)), at(0, 51 - size * .42, chest(size, tone=tone)))
              for name, (tone, size) in CHESTS.items()}
    jewels = mirrored(at(84, 32, coin_pile(62, (3, 2)))) + at(-56, 42, gem(15, "cyan"), turn=-18) + at(56, 42, gem(15), turn=18)
    pieces["chest_day7_power_up"] = picture(250, 140, at(0, 55, ground_shadow(120, 10)), at(0, 15, chest(98, tone="red"), scale=(1.14, 1)), jewels,
                                            at(0, -5, gem(12, "green")), at(52, -14, sparkle(13)))
    return pieces


@recipe
def daily_treasure(out):
    names = {**{f"day{day}": f"Day {day}" for day in range(1, 8)}, "today": "Today", "tomorrow": "Tomorrow"}
    pieces = {
        "dialog": board(),
        "headline_symbol": hoard(),
        "headline": picture(374, 190, at(0, 1, headline("Daily Treasure", 50, width=366, bend=6))),
        "button_ok": picture(158, 96, text_button(148, 82, "green", "OK")),
        "panel_day1-6": picture(SMALL + 16, 142, card(SMALL, 140, False)),
        "panel_day1-6_today": picture(SMALL, 144, card(SMALL, 140, True)),
        "panel_day7": picture(BIG + 18, 148, card(BIG, 146, False)),
        "panel_day7_today": picture(BIG, 148, card(BIG, 146, True)),
        **{name: picture(130, 30, at(0, -1, label(text, 21, font=HEADLINE_FONT))) for name, text in names.items()},
        **chest_pieces(), **treasure_pieces(),
    }
    out.atlas("graphics/daily_treasure_atlas.png", {f"daily_treasure_{name}": piece for name, piece in pieces.items()})
