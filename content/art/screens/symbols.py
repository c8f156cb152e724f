"""Symbols for the menus' round buttons. Like the kit's icons, each takes its size first."""
from art.kit import *


@icon
def gear_icon(tone="foam"):
    teeth = [polar(radius, angle + offset) for _, _, angle in around(8, 1)
             for radius, offset in ((32, -15), (44, -10), (44, 10), (32, 15))]
    return solid(polygon(teeth, 3), tone, line=6, bevel=6, drop=4) + fill(disc(15), INK) + fill(disc(9), "steel")


@icon
def map_icon():
    sheet = "M-44 -30L-15 -40L15 -30L44 -40V30L15 40L-15 30L-44 40Z"
    trail = stroke("M-30 22Q-22 -8 -2 8T22 -8", "#c9583a", 5, dash="1 9")
    return solid(sheet, "cream", fill("M-15 -40L15 -30V40L-15 30Z", "#dfb277", .45), trail, stroke("M20 -26l14 14m0 -14l-14 14", "red", 6),
                 line=5, bevel=4, drop=4)


@icon
def help_icon(tone="foam"):
    return tube("M-21 -20C-20 -46 24 -44 22 -18C21 -4 0 -4 0 10", tone, 18, 6, 4) + solid(disc(10, 0, 37), tone, line=6, drop=4)
