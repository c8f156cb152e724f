"""What the rows of the missions and of the achievements have in common."""
from art.kit import *

STAR = star_path(31, inner=.55, rounding=5)


def _seal(metal_tone, tone, *inside):
    """The game draws the star's pieces 28 down from the top of the seal."""
    return picture(110, 112, metal(star_path(50, 14, .86, 4), metal_tone), inset(disc(35), tone, *inside),
                   at(0, 2, fill(STAR, INK, .6)))


def medal_pieces():
    return {
        "medal_not_complete_bg": _seal("steel", "plum"),
        "medal_complete_bg": _seal("gold", "green", rays(46, 10, WHITE, .7)),
        "medal_progress_bar_filled": picture(74, 56, fill(STAR, domed("gold")), clip(STAR, streaks(50, .3)), origin=(37, 30)),
        "medal_progress_bar": picture(74, 56, stroke(STAR, INK, 2.6), at(-5, -9, fill(oval(2, 5.5), WHITE, .6), turn=26), origin=(37, 30)),
        "medal_complete_glow": picture(150, 150, cut(disc(36), rays(75, 14, "#fff6b8", 1), glow(72, "#ffe45c", .9)),
                                       at(33, -33, sparkle(14)), at(-40, 14, sparkle(9))),
    }


def icon_frame(width, height, hole):
    """A gold ring around a round icon of radius `hole`."""
    studs = "".join(at(x, y, rivet(2.6, "red")) for x, y, _ in around(4, hole + 4, 45))
    return picture(width, height, metal(ring(hole + 8, hole), "gold", line=2, bevel=2, drop=0), studs)


def row_card(width, height):
    shape = box(width - 6, height - 6, 26)
    return solid(shape, ("#9a72e8", "#6540bd", "#33196e"), gloss(box(width - 26, 38, 18, 0, 30 - height / 2), .14),
                 stroke(box(width - 18, height - 18, 20), "#c9aaff", 1.5, .45), bevel=4, drop=2)
