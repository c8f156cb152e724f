"""The coin store and the power-up store."""
from art.kit import *
from art.screens.mascot import zing
from art.screens.offers import STARTER_PACKS
from art.screens.riches import heap, hoard, no_ads_seal, power_up_lot, radiance, sack, stacks
from bake import Element

COUNTER_Y = 244  # The middle of the slot in which the game writes the player's coins.
BUTTONS_Y = 874
ROW_X, ROW_WIDTH = 100, 440
LARGE_ROW, SMALL_ROW = 114, 98
GOLD_PACK_COINS = 5000


def board():
    return picture(576, 760, at(0, -3, panel(564, 746)), at(0, COUNTER_Y - 520, plaque(250, 56)))


def sign(text, tone):
    return picture(480, 150, at(0, -16, ribbon(460, 84, text, tone, bend=10)))


def counter_coin():
    """The game writes the total beside it, from x = 106."""
    return picture(104, 68, at(78, 33, coin(21)), origin=(0, 0))


def ok_button():
    return picture(190, 104, at(0, -3, text_button(176, 88, "green", "OK")))


def card(width, height, tone, *inside, corner=24):
    """A gold-rimmed tile with a sheen."""
    shape = box(width - 8, height - 8, corner)
    sheen = gloss(box(width - 26, height * .3, corner * .7, 0, -height * .28), .22)
    return solid(shape, tone, *inside, sheen, line=4, bevel=5) + tube(shape, "gold", 4, 1.3, 0)


def price_button(width, height=58, tone="green"):
    return button(width, height, tone, corner=22, rim=None)


def coin_row(height, tone):
    """The game writes the amount about x = -20 and the price about x = 122."""
    return (card(ROW_WIDTH - 12, height - 10, tone, at(-146, 6, rays(120, 12, WHITE, .5)))
            + at(-20, 0, inset(box(108, 40, 20), "night", depth=3)) + at(122, 2, price_button(148)))


def tag(text, tone):
    return solid(box(128, 26, 9), tone, bevel=2, drop=2) + at(0, -1, caption(text, 19, tone, 116))


def deal_heaps():
    """From the largest pack to the smallest."""
    return [
        at(0, -2, hoard(92, "red")) + at(-36, 2, heap(54, 34, 10, 3)) + at(38, 2, heap(56, 40, 10, 4)) + at(34, -76, sparkle(13)) + at(-44, -46, sparkle(9)),
        at(-10, 0, hoard(76)) + at(36, 2, stacks(13, (0, 5), (14, 2))) + at(-42, -58, sparkle(10)),
        at(-18, 0, sack(82, "teal")) + at(24, 2, heap(72, 42, 11, 7)) + at(30, -52, sparkle(11)),
        heap(104, 60, 13, 9) + at(24, -48, sparkle(10)),
        stacks(16, (-2, 4), (-24, 2)) + at(20, -15, coin(16, -20), turn=10),
    ]


def starter_card(title, tone, *contents):
    """It lies over the first three rows. The game writes the amount about y = 29 and the price about y = 88."""
    return picture(536, 372, at(0, -14, card(440, 304, tone, at(0, -20, rays(280, 18, WHITE, .45)), corner=30)), *contents,
                   at(0, -146, ribbon(360, 54, title, "red", bend=6)), at(0, 90, price_button(210, 64)))


def starter_goods(count):
    lots = (("steel_ball", -152, -62), ("flying_bomb", 148, -62), ("bumper", 148, 28))
    return (at(0, 2, at(-28, -4, sack(104)), at(32, 0, heap(120, 68, 14, 3))) + at(0, 29, plaque(150, 50))
            + at(-152, 58, zing("wave"), scale=.46) + "".join(at(x, y, power_up_lot(name, 66, count)) for name, x, y in lots))


def gold_goods():
    return (at(0, 16, hoard(128)) + at(-112, 24, heap(150, 84, 15, 5)) + at(112, 24, heap(150, 92, 15, 6))
            + at(0, -56, sparkles(340, 80, 8, 12, seed=4)) + at(0, 24, headline(str(GOLD_PACK_COINS), 56, rim=WHITE)))


def video_button(tone, symbol_tone):
    face = at(-62, 0, video_icon(48, symbol_tone)) + at(30, -14, caption("Free", 25, tone)) + at(-4, 15, coin(13)) + at(42, 14, headline("100", 28))
    return picture(232, 104, at(0, -3, button(218, 88, tone, face)))


@recipe
def coin_store(out):
    crest = (at(0, 10, radiance(220, 90)) + at(-104, 84, heap(190, 96, 18, 11)) + at(104, 84, heap(190, 104, 18, 12))
             + at(0, -3, zing("cheer"), scale=.58) + at(0, -16, sparkles(360, 70, 6, 13, seed=6)))
    sale_row = metal(box(ROW_WIDTH, LARGE_ROW - 2, 30), line=2, drop=0) + coin_row(LARGE_ROW, "red")
    atlas = out.atlas("graphics/coin_store_atlas.png", {
        "coins_dialog": board(),
        "coins_headline_symbol": picture(450, 204, crest),
        "coins_headline": sign("Coin Store", "magenta"),
        "coins_have": counter_coin(),
        "coins_panel_best": picture(ROW_WIDTH, LARGE_ROW, coin_row(LARGE_ROW, "orange")),
        "coins_panel_large": picture(ROW_WIDTH, LARGE_ROW, coin_row(LARGE_ROW, "magenta")),
        "coins_panel_large_sale": picture(ROW_WIDTH + 30, LARGE_ROW + 34, sale_row),
        "coins_panel_small": picture(ROW_WIDTH, SMALL_ROW, coin_row(SMALL_ROW, "sky")),
        **{f"coins_heap_{row}": picture(156, 116, art, origin=(78, 104)) for row, art in enumerate(deal_heaps(), 1)},
        "coins_best": picture(148, 48, tag("Best Value", "red")),
        "coins_hot": picture(148, 48, tag("Hot Deal", "orange")),
        "coins_super": picture(188, 88, at(0, 0, tag("Super Sale", "blue"), scale=1.15, turn=-4)),
        "coins_sticker_removes_ads": picture(92, 92, at(0, -2, no_ads_seal(38))),
        **{f"coins_starter_pack_{size}": starter_card("Starter Pack", "teal", starter_goods(count)) for size, (_, count) in STARTER_PACKS.items()},
        "coins_starter_pack_gold_small": starter_card("Gold Pack", "blue", gold_goods()),
        "coins_button_watch_video": video_button("sky", "plum"),
        "coins_button_watch_video_timer": video_button("grey", "iron"),
        "coins_button_watch_video_timer_banner_top": picture(160, 68, at(-4, 11, plaque(142, 38))),
        "coins_button_watch_video_timer_hour_glas": picture(44, 44, at(-7, 5, hourglass(24))),
        "coins_button_ok": ok_button(),
    })
    elements = [
        atlas.centred("coins_dialog", 320, 520, "bg"), atlas.centred("coins_headline_symbol", 320, 88, "coins"),
        atlas.centred("coins_headline", 320, 186, "logo"), atlas.centred("coins_have", 320, COUNTER_Y, "ply_coins"),
        atlas.centred("coins_button_watch_video", 214, BUTTONS_Y, "video_button"), atlas.centred("coins_button_ok", 444, BUTTONS_Y, "ok_button"),
        Element("starter_pack", 52, 270, "coins_starter_pack_small"),
    ]
    top = 284
    rows = (("best", "best"), ("small", ""), ("large", "hot super"), ("small", ""), ("small", ""))
    for row, (size, badges) in enumerate(rows, 1):
        height = atlas.size(f"coins_panel_{size}")[1]
        elements += [Element(f"deal_{row}_button", ROW_X, top, f"coins_panel_{size}"),
                     Element(f"deal_{row}_coins", ROW_X, top + height - 120, f"coins_heap_{row}"),
                     *(atlas.centred(f"coins_{badge}", 312, top + 14, badge) for badge in badges.split())]
        top += height
    out.layout("graphics/coin_store.bin", ["coin_store_atlas.png"], elements)


def power_up_row(name):
    """The game writes the name about x = -16 and the price about x = 115."""
    return picture(450, 150, at(0, 8, card(438, 122, POWER_UP_TONES[name], at(-146, 0, rays(130, 12, WHITE, .6)), corner=30),
                                at(-16, 0, inset(box(104, 72, 20), "night", depth=3)), at(117, 7, price_button(144, 66, "orange"))))


def stock_plate(name):
    """The game writes the count from x = 102."""
    return picture(184, 78, at(110, 39, plaque(126, 50)), at(64, 38, POWER_UPS[name](68 if name == "flying_bomb" else 56)), origin=(0, 0))


@recipe
def power_up_store(out):
    wares = (("bumper", "bumpers"), ("flying_bomb", "grenades"), ("steel_ball", "steel_balls"))
    orbs = "".join(at(x, y, POWER_UPS[name](r * 1.45), bubble(r), turn=x / 8) for name, x, y, r in
                   (("bumper", -114, 6, 46), ("steel_ball", 114, 6, 46), ("flying_bomb", 0, -8, 62)))
    froth = "".join(at(x, y, bubble(r)) for x, y, r in ((-180, 8, 15), (-78, -58, 11), (-168, -34, 8), (84, -58, 13), (180, 0, 11), (162, -44, 7)))
    pieces = {
        "power_up_dialog": board(),
        "power_up_headline_symbol": picture(430, 184, radiance(210, 90), orbs, froth),
        "power_up_headline": sign("Power-ups", "teal"),
        "power_up_locked": picture(160, 84, at(-2, 5, price_button(146, 68, "grey"), at(0, -3, lock(46)))),
        "power_up_coins_have": counter_coin(),
        "power_up_coins_cost": picture(40, 54, at(-3, 0, coin(15, drop=0))),
        "power_up_button_coins": picture(232, 104, at(0, -3, button(218, 88, "orange", at(-56, -2, coin_pile(66)), at(34, 0, caption("Coins", 36, "orange"))))),
        "power_up_button_ok": ok_button(),
    }
    for name, _ in wares:
        pieces |= {f"power_up_{name}": picture(140, 140, glow(68, WHITE, .6), POWER_UPS[name](116 if name == "flying_bomb" else 92)),
                   f"power_up_{name}_panel": power_up_row(name), f"power_up_{name}_have": stock_plate(name)}
    atlas = out.atlas("graphics/power_up_store_atlas.png", pieces)
    elements = [
        atlas.centred("power_up_dialog", 320, 520, "bg"), atlas.centred("power_up_headline_symbol", 320, 86, "bubbles"),
        atlas.centred("power_up_headline", 320, 186, "logo"), atlas.centred("power_up_coins_have", 320, COUNTER_Y, "ply_coins"),
        atlas.centred("power_up_button_coins", 214, BUTTONS_Y, "coins_button"), atlas.centred("power_up_button_ok", 444, BUTTONS_Y, "ok_button"),
    ]
    for row, (name, element) in enumerate(wares):
        top = 268 + 150 * row
        elements += [Element(element, 95, top, f"power_up_{name}_panel"), atlas.centred(f"power_up_{name}", 176, top + 82, f"{element}_icon"),
                     Element(f"ply_{element}", 62 + 154 * row, 732, f"power_up_{name}_have")]
    out.layout("graphics/power_up_store.bin", ["power_up_store_atlas.png"], elements)
