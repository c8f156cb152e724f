"""Heavy: a sunken ten-ton weight, barnacled and in no mood to be moved."""
from art.bosses.rig import *

CAST = Tone("#f6fbff", "#b4c4dc", "#56628a")
SPAN = 184


def _barnacle(x, y, r):
    return at(x, y, solid(star_path(r, 7, .82, 1), "cream", fill(disc(r * .36), INK), line=1.6, bevel=1.5, drop=1))


def _body():
    block = polygon([(-58, -52), (58, -52), (86, 78), (-86, 78)], 16)
    foot = fill(box(200, 20, 0, 0, 70), CAST.dark, .45) + stroke("M-90 60H90", INK, 2, .6)
    weed = fill("M-90 46q10 -10 16 2t14 4t10 10t16 18H-90Z", "teal", .75)
    scar = stroke("M44 -52l-5 11l7 6", INK, 2, .7)
    iron = solid(block, CAST, streaks(150, .2), foot, weed, scar, line=3, bevel=7)
    bolts = "".join(at(x, 69, rivet(3.6, "silver")) for x in (-42, -14, 14, 42, 70))
    teeth = fill(box(110, 50, 0, 0, 38), WHITE) + fill(box(14, 14, 0, 21, 32), "gold") + stroke("M-50 44Q0 32 50 44" + "".join(f"M{x} 20v40" for x in range(-28, 29, 14)), INK, 1.8)
    scowl = maw("M-43 46Q-42 25 0 25Q42 25 43 46Q42 55 30 52Q0 46 -30 52Q-42 55 -43 46Z", teeth)
    ledge = solid("M-54 -20L0 -10L54 -20L55 -9L0 1L-55 -9Z", "iron", line=2, bevel=2.5)
    return (tube(oval(25, 20, 0, -55), "gold", 11, 3) + iron + bolts + at(0, -33, headline("10 t", 27, "foam"))
            + at(0, 2, eyes(15, 58, iris="orange", look=(0, .5))) + ledge + scowl
            + _barnacle(64, 42, 8) + _barnacle(58, 27, 5.5) + _barnacle(-66, 62, 7) + at(-57, -44, star(17, "pink"), turn=-20))


BODY = Piece(197, 188, _body(), (91, 86))


def assembled():
    return BODY.drawing


@recipe
def atlas(out):
    write_atlas(out, "heavy", {"": BODY})
