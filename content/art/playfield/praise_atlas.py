"""The play field's second atlas: praise, banners, blasts, the steel ball's cone and the revive sale."""
import math
import random

from art.kit import *
from art.menus.dialogs import REVIVE_PRICE

# Text, size and tone. The game pops these up to twice their size.
PRAISE = {
    "nice": ("Nice!", 62, "green"),
    "perfect": ("Perfect!", 64, "cyan"),
    "excellent": ("Excellent!", 66, "sky"),
    "amazing": ("Amazing!", 74, "magenta"),
    "marbelous": ("Marbelous!", 76, "fire"),
    "great_shot": ("Great Shot!", 58, "gold"),
    "great_bank_shot": ("Great Bank Shot!", 50, "teal"),
    "new_high_score": ("New High Score!", 58, "gold"),
    "combo": ("Combo", 52, "gold"),
}
# The steps of a combo, from warm to hot, with their bonus.
COMBO_STEPS = (("green", 250), ("yellow", 500), ("orange", 1000), ("fire", 2000), ("magenta", 4000))
STEEL_BALL_SLOPE = .525
SALE_COINS = 5750


@recipe
def praise_atlas(out):
    out.atlas("graphics/amazing_text_atlas.png", word_pieces() | banner_pieces() | blast_pieces() | cone_pieces() | sale_pieces())


def lettering(text, size, tone, bend=None):
    width = text_width(text, size, HEADLINE_FONT)
    return headline(text, size, tone, bend=width / 40 if bend is None else bend, rim=WHITE), round(width + size * .5)


def with_glow(name, art, width, height, tone):
    """The glow is drawn enlarged, so it needs a margin but no detail."""
    light = blur(5, silhouette(shades(tone).base, art, grow=4)) + blur(4, at(0, 0, art, opacity=.4))
    return {name: picture(width, height, art), f"{name}_glow": picture(width + 28, height + 28, at(0, 0, light, opacity=.8))}


def word(name, text, size, tone, **options):
    art, width = lettering(text, size, tone, **options)
    glint = at(size * .55 - width / 2, -size * .2, sparkle(size * .2))
    return with_glow(name, at(0, -size * .1, art, glint), width, round(size * 1.62), tone)


def word_pieces():
    pieces = word("gi_minikey_missed", "Minikey Missed!", 52, "red")
    for name, look in PRAISE.items():
        pieces |= word(f"gi_amazing_text_{name}", *look)
    for step, (tone, bonus) in enumerate(COMBO_STEPS, 1):
        pieces |= word(f"gi_amazing_text_combo_x{step}", f"x{step}", 48 + 7 * step, tone, bend=0)
        size = 32 + 3 * step
        art, width = lettering(f"+{bonus}", size, "cream", bend=0)
        pieces[f"combo_bonus_score_{bonus}"] = picture(width, round(size * 1.4), at(0, -2, art))
    return pieces


def banner_pieces():
    """A banner swells to one and a half times this size, which must still fit the screen."""
    shout, width = lettering("Zingbolt!", 65, "gold")
    bolts = mirrored(at(width / 2 + 12, 6, solid(bolt_path(33), "sky", line=3.5)))
    return (word("gi_get_ready", "Get Ready!", 70, "cyan") | word("gi_times_up", "Time's Up!", 74, "red")
            | with_glow("gi_nuvari_on", at(0, -6, bolts, shout), width + 96, 124, "gold"))


def blast(r, colours, seed):
    """A fireball of tongues around a white heart."""
    rng = random.Random(seed)
    heart, middle, rim = colours

    def tongues(reach, count):
        return polygon([polar(reach * (rng.uniform(.4, .55) if i % 2 else rng.uniform(.74, 1)), 180 * (i + rng.uniform(-.3, .3)) / count)
                        for i in range(2 * count)], reach * .05)

    fading = radial((0, heart, 1), (.35, middle, .95), (.75, rim, .6), (1, rim, .1), centre=(0, 0), radius=r, absolute=True)
    return (glow(r, rim, .7) + blur(1.6, fill(tongues(r * .96, 13), fading), fill(tongues(r * .62, 9), heart, .55))
            + glow(r * .5, WHITE) + sparkles(r * 1.2, r * 1.2, 9, r * .09, middle, seed))


def shock_wave(r, colours):
    heart, middle, rim = colours
    return fill(disc(r), radial((.35, rim, 0), (.66, rim, .35), (.8, middle, .85), (.86, heart, 1), (.91, middle, .6), (1, rim, 0)))


def flame_ring(r, colours):
    rng = random.Random(4)
    heart, middle, rim = colours
    paint = linear((0, rim, .25), (.45, middle, .8), (1, heart, .9))
    flames = "".join(at(x, y, fill(flame_path(r * rng.uniform(.16, .24), rng.uniform(-1, 1)), paint), turn=angle + 16)
                     for x, y, angle in around(20, r * .7))
    return blur(1.5, flames) + shock_wave(r * .76, colours)


def lightning_bolt(length, seed):
    """It starts at the left edge and thins out toward the right."""
    rng = random.Random(seed)
    points = [(x, rng.uniform(-9, 9) * min(1, (x - 16) / 40)) for x in range(16, length - 12, 17)]
    bolt = "M" + "L".join(f"{x} {y:.1f}" for x, y in points)
    forks = "".join(f"M{x} {y:.1f}l12 {side * 7}l9 {side * -2}l14 {side * 6}" for (x, y), side in zip(points[2:-3:3], (1, -1) * 9))

    def fading(colour):
        return linear((0, colour, 1), (.8, colour, 1), (1, colour, 0), end=(length - 12, 0), absolute=True)

    return picture(length, 68, blur(3, stroke(bolt, fading("#3d7bff"), 11), stroke(forks, "#3d7bff", 4)), stroke(forks, "#b5ecff", 1.2),
                   stroke(bolt, fading("#9be4ff"), 5), stroke(bolt, fading(WHITE), 2.4), origin=(0, 34))


def blast_pieces():
    fire, frost = ("#fff6b8", "#ffa51f", "#f0401f"), ("#e4fbff", "#46c4f7", "#2b54ec")
    gold = (WHITE, "#ffe01f", "#ff9d14")
    return {
        "fire_explosion_in": picture(176, 176, blast(84, fire, seed=2)),
        "blue_explosion_in": picture(176, 176, blast(84, frost, seed=6)),
        "fire_explosion_out": picture(216, 216, flame_ring(106, fire)),
        "yellow_bumper_out": picture(256, 256, shock_wave(125, gold), at(0, 0, shock_wave(88, gold), opacity=.4)),
        "lightning": Sheet([lightning_bolt(420, seed) for seed in (1, 2)], 1),
    }


def cone_pieces():
    """The directions in which a steel ball may fly. The tip is the launcher, 189 below the top edge."""
    reach, half_angle = 178, math.degrees(math.atan(STEEL_BALL_SLOPE))
    edges = mirrored(stroke("M%.1f %.1fL%.1f %.1f" % (*polar(44, half_angle), *polar(reach, half_angle)), WHITE, 3.5))
    wedge = arc(reach, -half_angle, half_angle) + "L0 0Z"
    chevrons = "".join(stroke(f"M{-size} {-y + size * .7}L0 {-y}L{size} {-y + size * .7}", WHITE, 4, 1.25 - y / 200)
                       for y, size in ((88, 12), (118, 16), (148, 20)))
    outline = edges + stroke(arc(reach, -half_angle, half_angle), WHITE, 3, .8, ".1 10") + chevrons
    light = radial((0, "#ffc0f4", .6), (.55, "magenta", .34), (1, "magenta", .04), centre=(0, 0), radius=reach, absolute=True)
    return {name: picture(252, 196, art, origin=(126, 189)) for name, art in {
        "narrow_aim": outline, "narrow_aim_glow": halo(2.5, "#ff7ae6", edges), "narrow_aim_inner_glow": blur(1.5, fill(wedge, light))}.items()}


def sale_pieces():
    price = at(-32, 0, coin(16)) + at(17, -1, headline(REVIVE_PRICE, 33))
    offer = (at(0, 8, rays(104, 14, strength=.7)), at(-14, -44, headline("Super Sale", 36, width=164, bend=3)), at(0, 4, coin_pile(96)),
             at(0, 46, caption(f"{SALE_COINS} coins", 23, "magenta")))
    face = box(206, 134, 28)
    return {
        "revive_button_continue_playing_small": picture(
            172, 108, at(0, -3, button(162, 94, "green", at(0, -18, caption("Continue", 24, "green")), at(0, 15, price), corner=32))),
        # The game hangs the price tag 86 below its centre, and writes the price on it. The margin clears the question.
        "revive_button_continue_playing_super_sale": picture(240, 270, at(0, -15, button(228, 174, "magenta", clip(face, *offer), corner=38))),
        "revive_button_purchase_price_tag": picture(152, 60, at(0, -1, button(140, 46, "green"))),
        "revive_super_sale_40_off": picture(108, 108, at(0, -2, rosette(46, "red", at(0, -9, headline("40%", 30, "cream")),
                                                                       at(0, 18, caption("OFF", 19, "red"))), turn=14)),
    }
