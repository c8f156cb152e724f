"""The sky behind the menus, and the clouds that close in behind a dialog."""
import random

from art.kit import *

WIDTH, HEIGHT = 640, 1136
HAZE = "#d9f1ff"


@recipe
def sky(out):
    """Pale, because a zoom into it is also the game's fade to white."""
    rng = random.Random(7)
    air = linear("#7cc4f7", (.28, "#b4e4ff"), (.52, "#e4f6ff"), (.76, "#ffdfec"), "#ffe3c9")
    bow = "".join(stroke(disc(470 - 19 * i, 330, 800), tone, 21) for i, tone in enumerate(RAINBOW))
    far = [(70, 330, .55), (575, 250, .42), (545, 700, .8), (92, 790, .95), (380, 880, .4)]
    wisps = [(120, 130, 230), (560, 110, 170), (600, 480, 220), (10, 540, 200), (330, 250, 110)]
    banks = [(930, "#f3c4e6", 46), (1010, "#d9c0f7", 60), (1100, "#b4c0f7", 76)]
    out.picture("general_bg.jpg", picture(
        WIDTH, HEIGHT, fill(box(WIDTH, HEIGHT, 0, WIDTH / 2, HEIGHT / 2), air),
        blur(5, at(320, 540, rays(760, 16, WHITE, .4)), at(0, 0, bow, opacity=.24)), at(320, 560, glow(300, WHITE, .85)),
        blur(1.2, *(at(x, y, cloud(width, rng), opacity=.85) for x, y, width in wisps),
             *(at(x, y, far_isle(.72 - size * .3, rng), scale=size) for x, y, size in far),
             *(cloud_bank(y, shade, size, rng) for y, shade, size in banks)),
        at(320, 520, sparkles(620, 980, 34, 10, WHITE, seed=3)), origin=(0, 0)))


@recipe
def dialog_clouds(out):
    out.atlas("graphics/dialog_fade_atlas.png", {"dialog_fade_left": cloud_wall(1, seed=2), "dialog_fade_right": cloud_wall(-1, seed=5)})


def puff(r, x, y, shade):
    return fill(disc(r, x, y), linear(WHITE, (.22, mix(WHITE, shade, .25)), (.7, shade), start=(.4, 0), end=(.55, 1)))


def cloud(width, rng):
    puffs = "".join(disc(width * (.2 - abs(share) * .26) * rng.uniform(.85, 1.15), width * share, -width * (.1 - abs(share) * .16))
                    for share in (-.38, -.2, 0, .2, .38))
    return fill(puffs + box(width, width * .16, width), linear(WHITE, (.55, WHITE), "#d3e6fb"))


def cloud_bank(y, shade, size, rng):
    puffs = [(size * rng.uniform(.75, 1.25), x, y - abs(x - WIDTH / 2) ** 2 / 1800 + rng.uniform(-14, 14))
             for x in range(-20, WIDTH + size, size)]
    rng.shuffle(puffs)
    floor = f"M-10 {y - 50}Q{WIDTH / 2} {y + 60} {WIDTH + 10} {y - 50}V{HEIGHT + 10}H-10Z"
    return fill(floor, shade) + "".join(puff(*each, shade) for each in puffs)


def far_isle(haze, rng):
    """A floating island with trees and a waterfall, `haze` of the way to the colour of the air."""
    def far(tone):
        return linear(*(mix(colour, HAZE, haze) for colour in shades(tone)[:2]))

    rock = polygon([(-88, 0), (88, 0), (72, 40), (44, 52), (12, 112), (-14, 72), (-34, 84), (-62, 40)], 9)
    facets = fill("M10 0H88L72 40L44 52L12 112L22 48ZM-40 0L-34 84L-14 72L-20 0Z", "#7a68b8", .14)
    trees = "".join(fill(box(6, 30, 2, x, -14), far("bark"))
                    + fill(disc(r, x, -30 - r) + disc(r * .75, x - r * .8, -26 - r * .4) + disc(r * .75, x + r * .8, -26 - r * .4), far(tone))
                    for x, r, tone in zip((-52, 50, -4), (15, 17, 23), rng.sample(("green", "pink", "teal", "orange"), 3)))
    turf = oval(92, 17) + "".join(disc(12, x, 13 - abs(x) / 9) for x in range(-76, 77, 19))
    fall = fill(box(15, 150, 6, 34, 78), linear((0, "#c4f1ff", 1), (.5, WHITE, .8), (1, WHITE, 0)))
    return fill(rock, far("bronze")) + clip(rock, facets) + fill(turf, far("green")) + fall + trees


def cloud_wall(side, seed):
    """Half the size at which it is seen, and solid along the screen's edge."""
    rng = random.Random(seed)
    width, height = 130, 568
    layers = []
    for reach, shade in ((58, "#b9c4f2"), (30, "#cfdcfa"), (0, "#e0ecff")):
        layers += [puff(rng.uniform(26, 38), reach * (.55 + abs(y / height - .5) * 1.5) + rng.uniform(-8, 8), y, shade)
                   for y in range(-10, height + 40, 36)]
    return picture(width, height, blur(1, at(-side * width / 2, -height / 2, *layers, scale=(side, 1))))
