"""The video's gift, the starter pack and the super sale: what each lays on the shared dialog board."""
from art.kit import *
from art.screens.mascot import zing
from art.screens.riches import heap, hoard, no_ads_seal, power_up_lot, present, radiance, sack, stacks

STARTER_PACKS = {"small": (2000, 2), "large": (5500, 3)}  # Coins, and how many of each power-up.


def purchase_pieces(name, width):
    """The game writes the price 3 below the middle of the tag."""
    return {
        f"{name}_button_purchase": picture(width, 110, at(0, -3, button(width - 12, 92, "green", at(0, -3, caption("Buy", 46, "green"))))),
        f"{name}_button_purchase_price_tag": picture(160, 60, at(0, 3, plaque(144, 42))),
    }


def discount(r, percent):
    face = at(0, -r * .16, headline(f"{percent}%", r * .62, "yellow")) + at(0, r * .4, label("OFF", r * .38))
    return picture(2 * r + 16, 2 * r + 16, at(0, -2, rosette(r, "red", face), turn=-12))


@recipe
def your_gift(out):
    treasure = (at(0, 0, radiance(230, 112)) + at(168, 72, present(104), turn=5) + at(-178, 4, zing("cheer"), scale=.6)
                + at(0, 52, heap(230, 118, 20, 4), stacks(20, (-92, 4), (96, 3))) + at(0, -16, sparkles(300, 90, 7, 13, seed=5)))
    pieces = {
        "your_gift_headline": picture(460, 220, at(0, -28, ribbon(430, 82, "Your Gift"))),
        "your_gift_piles_of_coins": picture(540, 230, treasure),
    }
    # The game draws each amount from its own height, so that all three centre 222 below the top of the board. On a
    # tablet the board shrinks but its OK button does not, and an amount must end about 230 below the board's top to
    # stay clear of it.
    for coins, drop in ((100, 0), (500, 2), (1000, 6)):
        pieces[f"your_gift_{coins}_coins"] = picture(260, 84 + 2 * drop, at(0, -18, headline(f"+{coins}", 50, rim=WHITE)))
    out.atlas("graphics/your_gift_atlas.png", pieces)


def starter_content(coins, count):
    money = at(0, -14, radiance(128, 88)) + at(0, 54, at(-42, -6, sack(104)), at(30, 0, heap(140, 80, 16, 3))) + at(0, 62, headline(str(coins), 54))
    lots = "".join(at(x, y, glow(52, shades(POWER_UP_TONES[name]).light, .6), power_up_lot(name, 72, count))
                   for name, x, y in (("flying_bomb", 128, -12), ("steel_ball", 66, 48), ("bumper", 200, 44)))
    return picture(512, 210, at(-122, 4, money), at(4, 0, plus_icon(40, "yellow")), lots)


@recipe
def starter_pack(out):
    crest = (at(-104, 44, present(70, "red"), turn=-14) + at(104, 44, present(70, "sky"), turn=14) + at(0, -12, zing("cheer"), scale=.46))
    out.atlas("graphics/starter_pack_atlas.png", {
        "starter_pack_headline": picture(440, 130, at(4, -14, ribbon(420, 72, "Starter Pack", "teal", bend=10))),
        "starter_pack_headline_symbol": picture(330, 170, at(0, -10, crest)),
        **{f"starter_pack_content_{size}": starter_content(*pack) for size, pack in STARTER_PACKS.items()},
        "starter_pack_80_off": discount(62, 80),
        **purchase_pieces("starter_pack", 200),
    })


@recipe
def super_sale(out):
    crest = (at(0, 0, radiance(140, 66)) + at(-76, -4, star(30), turn=-22) + at(76, -4, star(30), turn=22) + at(0, -17, star(48))
             + at(0, -20, sparkles(230, 50, 4, 11, seed=3)))
    treasure = (at(0, 0, radiance(146, 100)) + at(0, 58, hoard(124)) + at(-70, 66, heap(104, 56, 13, 5)) + at(70, 66, heap(104, 62, 13, 6))
                + at(0, -14, sparkles(200, 90, 5, 11, seed=8)))
    out.atlas("graphics/super_sale_atlas.png", {
        "super_sale_headline": picture(420, 130, at(0, -14, ribbon(400, 74, "Super Sale", "red", bend=10))),
        "super_sale_headline_symbol": picture(290, 140, crest),
        "super_sale_large_pile_of_coins": picture(292, 204, treasure),
        "super_sale_40_off": discount(54, 40),
        "super_sale_removes_ads": picture(160, 140, at(12, 0, no_ads_seal(60))),
        "super_sale_hourglas": picture(46, 64, at(-1, 6, hourglass(40), turn=-8)),
        **purchase_pieces("super_sale", 198),
    })
