"""Windy: a flying ace, all cheeks, who blows marbles off their course."""
from art.bosses.rig import *

AIR = Tone("#ffffff", "#aef0ee", "#3f9fc4")
SPAN = 204


def _body():
    feathers = "M0 12C-2 -14 16 -34 42 -42C45 -30 40 -24 34 -20C41 -14 35 -5 27 -3C30 8 14 18 0 12Z"
    wing = at(54, -30, solid(feathers, "foam", stroke("M34 -20L14 -8M27 -3L10 2", AIR.dark, 1.8), drop=0))
    head = hide(oval(60, 64, 0, -4) + disc(38, -44, 28) + disc(38, 44, 28), AIR)
    cheek = at(46, 28, fill(disc(33), radial((0, "#ff8fb8", .85), (1, "#ff8fb8", 0))), stroke(arc(33, 215, 320), AIR.dark, 2.6),
               at(4, 0, stroke(curl(14), WHITE, 3, .9)))
    cap = solid("M-64 -8C-72 -56 -36 -78 0 -78C36 -78 72 -56 64 -8Q54 -10 52 -32Q0 -46 -52 -32Q-54 -10 -64 -8Z", "wood",
                stroke("M-66 -46Q0 -66 66 -46", "bark", 10), bevel=4)
    goggle = at(21, -56, solid(disc(14), "sky", streaks(26, .7), bevel=0), tube(disc(14), "gold", 4.5, 1.8, 0))
    lips = solid(oval(18, 16, 1, 55), "pink", fill(oval(8, 8, 1, 57), THROAT), bevel=3)
    return (mirrored(wing) + head + mirrored(cheek) + at(0, -9, eyes(15, 46, iris="blue", look=(0, .8), lid=.3, lid_tone=AIR.base, slant=16))
            + cap + mirrored(goggle, at(-24, -25, brow(38, "foam", 18))) + solid(oval(9, 7, 0, 16), AIR, line=2, bevel=2, drop=2) + lips)


def _gust():
    """Leaves the lips at the middle of its top edge."""
    fade = linear((0, WHITE, .75), (.6, "#d6ffff", .3), (1, "#d6ffff", 0))
    streams = "M-4 -90C-8 -50 -20 -10 -34 20c-12 24 -34 6 -20 -6M4 -90C8 -40 18 10 32 46c10 22 34 6 20 -8M0 -88C2 -20 -6 30 -10 64c-3 24 -28 18 -20 2M14 -50Q24 -18 40 -4c12 8 18 -8 8 -10M8 20Q12 50 12 80"
    return fill("M-7 -93H7Q26 -20 66 92H-66Q-26 -20 -7 -93Z", fade) + stroke(streams, AIR.dark, 7, .45) + stroke(streams, WHITE, 4, .95)


BODY = Piece.pivoted(220, 176, _body(), (-7, 0))
GUST = Piece(140, 192, _gust())


def assembled():
    return at(0, -10, BODY.drawing, at(1.5, 60 + 96 * .26, GUST.drawing, scale=(.6, .26)))


@recipe
def atlas(out):
    write_atlas(out, "windy", {"": BODY, "_blow": GUST})
