"""Flamey: a hot-headed fire demon with basalt horns and a crown of flames."""
from art.bosses.rig import *

MAGMA = Tone("#fffbc4", "#ffc23a", "#e8481a")
SPAN = 212
_PIVOT = (-8, -11)
_TONGUES = [(-44, -52, 21, -26), (44, -52, 21, 26), (-24, -62, 30, -12), (24, -62, 30, 12), (0, -68, 39, 0)]


def _blaze(share, draw, *style):
    return "".join(at(x, y + r * (1 - share) * .8, draw(flame_path(r * share, turn / 26), *style), turn=turn) for x, y, r, turn in _TONGUES)


def _body():
    head = ("M0 78C-44 78 -70 56 -76 26Q-86 8 -86 -14Q-78 -4 -70 -4C-74 -44 -40 -62 0 -62C40 -62 74 -44 70 -4Q78 -4 86 -14"
            "Q86 8 76 26C70 56 44 78 0 78Z")
    horn = solid("M42 -46C58 -50 66 -60 66 -80C86 -62 84 -34 62 -22Z", "iron", stroke("M56 -50l14 14M65 -60l13 9", "orange", 2), bevel=3)
    slit = "M9 6L52 -16C58 6 46 19 31 18Q16 17 9 6Z"
    glare = fill(slit, WHITE) + clip(slit, at(30, 5, pupil(10.5, "red"))) + stroke(slit, INK, 3)
    furnace = "M-50 28L-34 36L-26 29L-14 39L0 31L14 39L26 29L34 36L50 28Q44 58 24 64L16 56L8 67H-8L-16 56L-24 64Q-44 58 -50 28Z"
    embers = fill(disc(3, -60, 24) + disc(2, -64, 14) + disc(3, 61, 22) + disc(2, 57, 44), MAGMA.dark, .6)
    # The crown fades as it pulses, and these duller flames then show through it.
    smoulder = _blaze(1, fill, linear("#b8141f", "#f0501a"))
    return (mirrored(horn) + _blaze(1, stroke, INK, 5) + hide(head, MAGMA, embers) + smoulder
            + mirrored(glare, at(-32, -9, brow(58, "iron", 27)))
            + maw(furnace, at(0, 68, glow(44, "#ff5a14"), glow(20, "yellow"))))


def _crown():
    layers = [(1, linear("#ff4a1f", "#ff8a14")), (.7, linear("#ffa01f", "#ffd83a")), (.4, "#fffbc4")]
    return "".join(_blaze(share, fill, paint) for share, paint in layers)


BODY = Piece.pivoted(204, 256, _body(), _PIVOT)
CROWN = Piece.pivoted(204, 256, _crown(), _PIVOT)


def assembled():
    return at(0, 16, BODY.drawing, CROWN.drawing)


@recipe
def atlas(out):
    write_atlas(out, "flamey", {"": BODY, "_flames": CROWN, "_fire_particle": Piece(48, 48, glow(23, "orange") + flame(30))})
