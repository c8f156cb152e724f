"""Wealth in every size, for the stores and the offers. Each stands on y = 0."""
import math
import random

from art.kit import *

SUNLIGHT = "#fff6b8"


def heap(width, height, r=15, seed=1):
    """A mound of loose coins."""
    rng = random.Random(seed)
    loose = coin_stack(r, 1)
    half = width / 2 - r
    parts = [fill(f"M{-half} {-r * .4}Q{-half * .5} {-height * .45} 0 {r * .7 - height}Q{half * .5} {-height * .45} {half} {-r * .4}Z", shades("gold").dark)]
    layers = max(2, round(height / (r * .6)) - 1)
    for layer in range(layers):
        down = layer / (layers - 1)
        reach = half * (math.acos(1 - 2 * down) / math.pi * .55 + down * .45)
        count = 1 + round(2 * reach / (r * 1.35))
        spots = [reach * (2 * i / (count - 1) - 1) if count > 1 else 0 for i in range(count)]
        rng.shuffle(spots)
        for x in spots:
            y = -r * .75 - (height - r * 1.5) * (1 - down) + rng.uniform(-.15, .15) * r
            standing = rng.random() < .14
            parts.append(at(x + rng.uniform(-.15, .15) * r, y - standing * r * .25, coin(r * .9, rng.uniform(-40, 40), drop=0) if standing else loose,
                            turn=rng.uniform(-16, 16) + 22 * x / half * (1 - down)))
    return "".join(parts)


def stacks(r, *columns):
    """Columns of coins, each an (x, count), with the tallest at the back."""
    return "".join(at(x, -r * (.7 + .03 * count), coin_stack(r, count)) for x, count in sorted(columns, key=lambda column: -column[1]))


def sack(size, tone="red"):
    """An open money bag, `size` high."""
    dark = shades(tone).dark
    body = "M-17 -66C-44 -52 -54 -24 -46 -10Q-40 0 -22 0H22Q40 0 46 -10C54 -24 44 -52 17 -66Z"
    frill = "M-17 -64L-34 -82Q-24 -88 -17 -81Q-8 -76 0 -81Q8 -76 17 -81Q24 -88 34 -82L17 -64Z"
    folds = stroke("M-12 -62Q-26 -52 -30 -40M12 -62Q26 -52 30 -40", dark, 2.4, .55)
    spill = "".join(at(x, y, coin(11, x * 2, drop=0)) for x, y in ((0, -92), (-15, -86), (15, -86)))
    return at(0, 0, spill, solid(frill, tone, bevel=2, drop=0), solid(body, tone, folds, at(-32, -34, gloss(oval(6, 14), .5), turn=22), paint=domed(tone)),
              tube("M-18 -65Q0 -59 18 -65", "gold", 6, 2, 0), at(0, -28, star(19)), scale=size / 100)


def hoard(size, tone="wood", seed=2):
    """A chest, `size` wide, too full to close."""
    bands = mirrored(metal(box(12, 50, 2, 30, -22), line=1.4, bevel=2, drop=0), *(at(30, y, rivet(2.2, "bronze")) for y in (-10, -26)))
    lid = (metal("M-45 -40L-50 -78Q-48 -96 -28 -96H28Q48 -96 50 -78L45 -40Z", line=2)
           + inset(polygon([(-38, -40), (-44, -89), (44, -89), (38, -40)], 14), "red", at(0, -50, glow(56, SUNLIGHT))))
    jewels = at(-24, -54, gem(10, "cyan"), turn=-18) + at(22, -56, gem(11), turn=16)
    body = wood("M-48 -42H48L44 -4Q44 0 39 0H-39Q-44 0 -44 -4Z", bands, tone=tone, size=(100, 100), line=2)
    latch = metal(box(20, 24, 7, 0, -33), bevel=2, line=1.6) + fill(disc(3.4, 0, -35) + box(3.2, 9, 1, 0, -30), INK)
    return at(0, 0, lid, at(0, -36, heap(96, 42, 9, seed)), jewels, body, metal(box(100, 9, 4, 0, -40), bevel=2, line=1.6), latch, scale=size / 100)


def present(size, tone="teal"):
    """A wrapped box, `size` wide."""
    def tape(y, height):
        return metal(box(20, height, 0, 0, y), line=1.5, bevel=2, drop=0)

    dots = fill("".join(disc(4, x, y) for x, y in ((-32, -14), (-22, -32), (-35, -46), (32, -14), (22, -32), (35, -46))), WHITE, .55)
    loop = solid("M0 -76C8 -108 46 -108 38 -86Q32 -74 0 -76Z", "gold", fill(oval(9, 4, 24, -88), shades("gold").dark), bevel=2, drop=0)
    return at(0, 0, solid(box(86, 62, 7, 0, -31), tone, dots, tape(-31, 70)), mirrored(loop),
              solid(box(100, 22, 6, 0, -65), tone, tape(-65, 30)), at(0, -79, ball(10, "gold", drop=0)), scale=size / 100)


def radiance(rx, ry):
    """The light behind a treasure, centred on the origin."""
    return at(0, 0, glow(100, "#ffd23c", .6), rays(100, 16, strength=.55), scale=(rx / 100, ry / 100))


def power_up_lot(name, size, count):
    """A power-up with the number of them that come in a pack; centred on the origin."""
    wings = 1.18 if name == "flying_bomb" else 1
    return POWER_UPS[name](size * wings) + at(size * .3, size * .38, headline(f"x{count}", size * .46, "cream"))


def no_ads_seal(r):
    """Centred on the origin."""
    return at(0, 0, rosette(r, "blue", at(0, -r * .24, label("Removes", r * .36, width=r * 1.4)), at(0, r * .2, headline("ADS", r * .56, "cream"))), turn=12)
