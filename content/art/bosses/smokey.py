"""Smokey: a masked bandit of smoke, ringed by the nine puffs that he sends out."""
from art.bosses.rig import *

SMOKE = Tone("#faf6ff", "#c9c0dc", "#6f6394")
SOOT = Tone("#e9e2f5", "#a397c0", "#54477c")
SPAN = 200


def _body():
    wisp = "M-56 8C-60 -30 -34 -46 -16 -54C-2 -60 2 -70 -6 -82C22 -80 34 -64 30 -48C48 -38 58 -18 56 8C54 42 28 57 0 57C-28 57 -54 42 -56 8Z"
    return hide(wisp, SMOKE, stroke("M8 -70Q22 -56 4 -44", SMOKE.dark, 2.5, .5), sheen(-24, -34, 17, 7))


def _face():
    mask = "M0 -16C16 -32 42 -34 58 -22C56 0 44 13 26 11Q10 9 0 1Q-10 9 -26 11C-44 13 -56 0 -58 -22C-42 -34 -16 -32 0 -16Z"
    slit = "M8 -6L42 -19C44 -2 34 5 24 4Q13 3 8 -6Z"
    glance = "".join(at(0, 0, fill(slit, linear("#fffbc4", "#ffc531")), clip(slit, fill(disc(7, 26 + side * 4, -7), INK), fill(disc(2, 24 + side * 4, -8), WHITE)),
                        scale=(side, 1)) for side in (-1, 1))
    teeth = fill(box(90, 50, 0, 0, 28), WHITE) + stroke("M-16 16v30M-3 16v30M10 16v30M23 10v30", INK, 1.6)
    return at(-3, 0, solid(mask, "night", line=2, bevel=2.5, drop=2), glance, maw("M-27 25Q6 30 35 15Q28 43 2 42Q-18 41 -27 25Z", teeth))


def _puff():
    lumps = [(14 + i % 2, x, y) for i, (x, y, _) in enumerate(around(6, 15, 15))] + [(17, -1, -1)]
    return billows(lumps, SOOT, line=2.2, drop=0) + stroke(curl(12), SOOT.dark, 2.4, .7)


BODY = Piece(132, 176, _body())
FACE = Piece(136, 96, _face())
PUFF = Piece(70, 70, _puff())


def assembled():
    return "".join(at(x, y, PUFF.drawing) for x, y, _ in around(9, 64, 126)) + BODY.drawing + at(3, 0, FACE.drawing)


@recipe
def atlas(out):
    haze = "".join(at(x, y, glow(17, SMOKE.base, .7)) for x, y, _ in around(5, 9))
    write_atlas(out, "smokey", {"": BODY, "_eyes": FACE, "_body_part": PUFF, "_particle": Piece(56, 56, haze)})
