"""Jumpy: a scaredy cat with his fur on end."""
from art.bosses.rig import *

FUR = Tone("#fff6dc", "#ffcb7a", "#d2702a")
SPAN = 88


def _body():
    ear = solid(polygon([(8, -18), (30, -30), (30, -4)], 3), FUR, fill(polygon([(16, -17), (27, -23), (26, -10)], 1), "pink"), line=2, bevel=1.5, drop=0)
    tail = tube("M24 24C40 26 34 10 38 2", FUR, 5.5, 1.8, 0)
    stripes = stroke("M0 -24v9M-8 -23l2 7M8 -23l-2 7", FUR.dark, 2.8)
    head = hide(shag(35, 29, 16, .14), FUR, stripes, fill(oval(16, 11, 0, 15), "cream"), line=2, bevel=3, drop=0)
    paws = mirrored(solid(oval(8, 5, 14, 28), "cream", stroke("M12 28v5M17 28v5", INK, 1.1), line=1.8, bevel=1.5, drop=0))
    stare = mirrored(at(-12.5, -2, socket(9.5), at(1.5, 0, slit_pupil(6, "green").drawing)))
    yowl = maw("M-8 21Q-7 13 0 13Q7 13 8 21Q0 24 -8 21Z", fang(-3.5, 12, 4, 6), fang(3.5, 12, 4, 6), line=1.8)
    return tail + mirrored(ear) + at(0, 3, head, stare, yowl, solid(polygon([(-4, 7), (4, 7), (0, 12)], 1.5), "pink", line=1.2, bevel=0, drop=0),
                                     mirrored(stroke("M19 10L39 7M19 14L38 17", INK, 1.3))) + at(0, 3, paws)


BODY = Piece(88, 72, _body(), (44, 33))


def assembled():
    return at(0, -3, BODY.drawing)


@recipe
def atlas(out):
    write_atlas(out, "jumpy", {"": BODY})
