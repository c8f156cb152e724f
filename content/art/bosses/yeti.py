"""Yeti: a horned ball of white fur, whose scream freezes the marbles about him."""
from art.bosses.rig import *

FUR = Tone("#ffffff", "#f0f8ff", "#86a8e0")
SKIN = Tone("#d6f2ff", "#7cc4f7", "#3568c4")
SPAN = 194


def _body():
    horn = solid("M48 -34C70 -32 92 -44 84 -72C76 -58 62 -58 44 -58Z", "gold", stroke("M60 -58q6 12 2 26M73 -60q7 8 6 20", "#c46f0a", 1.8), bevel=3, drop=0)
    locks = stroke("M58 -8q10 10 8 24M66 22q4 12 -2 22M50 44q2 10 -4 16M22 -56q10 2 16 10", FUR.dark, 2.2, .8)
    face = solid("M0 -26C22 -44 54 -36 52 -8C60 30 46 66 0 66C-46 66 -60 30 -52 -8C-54 -36 -22 -44 0 -26Z", SKIN, line=2.2, bevel=0, drop=0)
    icicles = "".join(ice(polygon([(x - 8, -46), (x, -46 - height), (x + 8, -46), (x, -40)], 1.5), line=1.8, bevel=2, drop=1.5)
                      for x, height in ((-15, 17), (15, 17), (0, 27)))
    teeth = "".join(tooth(x, 18, 11, 13) for x in (-11, 0, 11)) + fang(-24, 14, 13, 22) + fang(24, 14, 13, 22)
    gape = maw("M-36 24Q-34 12 0 14Q34 12 36 24V58Q30 72 0 72Q-30 72 -36 58Z", teeth, tongue=(20, 0, 64))
    return (mirrored(horn) + hide(shag(91, 73, 20), FUR, mirrored(locks), drop=2) + face + at(0, -12, eyes(13, 50, iris="red", look=(0, .4)))
            + icicles + mirrored(at(-27, -26, brow(48, "night", 20))) + solid("M-11 0Q0 -7 11 0Q8 9 0 9Q-8 9 -11 0Z", "night", line=1.5, bevel=2, drop=0) + gape)


def _jaw():
    """Drawn in the body's own coordinates."""
    beard = "M-37 42H37Q40 60 35 72L28 68L22 82L12 75L0 88L-12 75L-22 82L-28 68L-35 72Q-40 60 -37 42Z"
    teeth = mirrored(fang(32, 42, 11, -20), tooth(7, 42, 12, 12))
    return teeth + solid(beard, FUR, stroke("M-14 60l2 13M14 60l-2 13", FUR.dark, 2), line=2.2, drop=0) + tube("M-34 42Q0 52 34 42", SKIN, 9, 2, 1)


BODY = Piece(195, 160, _body(), (97.5, 77))
JAW = Piece(85, 76, _jaw(), (97.5 - 55, 77 - 96))


def assembled():
    return at(0, -6, BODY.drawing, at(0, 4, JAW.drawing))


@recipe
def atlas(out):
    write_atlas(out, "yeti", {"": BODY, "_jaw": JAW})
