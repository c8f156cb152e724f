"""The power-up counter and the star bonuses, for the screens before and after a level."""
from art.kit import *

PRICES = {"steel_ball": 400, "bumper": 600, "flying_bomb": 500}


def purchase_button(name, r=62):
    """The orb sets off from the picture, and the coins land on the one in the price tag."""
    x, y = (82, 80) if name == "flying_bomb" else (79, 76)
    tone = POWER_UP_TONES[name]
    face = clip(disc(50), rays(64, 10, WHITE, .55)) + POWER_UPS[name](84 if name == "flying_bomb" else 74)
    tag = plaque(116, 46) + at(-27, 0, coin(14, drop=0)) + at(16, -1, label(str(PRICES[name]), 27, "#ffe45c"))
    return picture(2 * x, y + 92, at(0, 58 - r, round_button(62, tone, face), scale=r / 62), at(0, 61, tag), origin=(x, y))


def not_available(r=62):
    """Lies over a purchase button of the same radius."""
    veil = fill(disc(42), radial((0, INK, .8), (.8, INK, .7), (1, INK, 0)))
    return picture(86, 90, at(0, 59 - r, veil, lock(64), scale=r / 62))


def purchase_glow():
    return picture(198, 198, at(0, -7, fill(disc(90), radial((0, "#fff6b8", .15), (.55, "#fff6b8", .3), (.69, "#ffe45c", .95), (1, "#ffc531", 0)))))


def coins_button():
    """The game writes the total from x = 104, and all of that takes touches."""
    return picture(200, 70, at(26, 34, round_button(17, "green", plus_icon(20), rim=None)), at(74, 34, coin(22)), origin=(0, 0))


def stock_badge(name, symbol, count):
    """A tab with the power-up at one point of the picture, and room for its count about another."""
    (x, y), (count_x, count_y) = symbol, count
    end = (count_x + (count_x - x) * .12, count_y + (count_y - y) * .12)
    tab = f"M{x} {y}L{end[0]:.1f} {end[1]:.1f}"
    return picture(100, 80, stroke(tab, INK, 32), stroke(tab, POWER_UP_TONES[name], 28), stroke(tab, shades("night").dark, 23),
                   at(x - (count_x - x) * .12, y - (count_y - y) * .12, POWER_UPS[name](42 if name == "flying_bomb" else 34)), origin=(0, 0))


def starter_pack_button():
    """Only its middle, 64 in from every edge, takes touches."""
    gifts = at(-30, -30, steel_ball(40)) + at(30, -30, bumper(40)) + at(0, -42, flying_bomb(54))
    crate = solid(box(88, 58, 8, 0, 12), "red", metal(box(18, 64, 0, 0, 12), line=1.5, drop=0)) + solid(box(100, 20, 6, 0, -14), "red", metal(
        box(20, 24, 0, 0, -14), line=1.5, drop=0))
    return picture(248, 248, gifts, crate, at(0, 62, label("Starter pack", 24)))


def starter_pack_glow():
    return picture(200, 200, glow(92, "#ffd23c", .9), rays(98, 14, strength=.9))


def star_bonus(coins):
    """What an empty place would pay."""
    return picture(76, 76, at(0, -13, coin(19)), at(0, 16, headline(f"+{coins}", 28, "cream")))
