"""Moley: a buck-toothed miner with a lamp on his helmet and shovels for hands."""
from art.bosses.rig import *

FUR = Tone("#f7dcc0", "#c99a78", "#7a4a3c")
SPAN = 228


def _body():
    fur = hide(shag(76, 76, 22, .08), FUR, fill(oval(44, 30, 0, 62), "cream", .75))
    helmet = (hide("M-58 -38C-56 -70 -26 -80 0 -80C26 -80 56 -70 58 -38Z", "yellow", sheen(-32, -62, 13, 5, -35), bevel=3)
              + solid("M-70 -34Q0 -56 70 -34Q72 -26 62 -26Q0 -42 -62 -26Q-72 -26 -70 -34Z", "gold", bevel=2)
              + at(0, -58, metal(disc(16), "steel", bevel=2), solid(disc(10), "cream", line=1.5, drop=0, bevel=0), glow(24, "#fffbc4", .9), sparkle(13)))
    lens = at(26, -11, solid(disc(18), "night", at(0, 0, streaks(30, .5)), line=0, bevel=0), tube(disc(18), "bronze", 3.5, 1.6, 0))
    whiskers = stroke("M26 21L56 14M28 27L58 28M26 32L52 41", INK, 1.8)
    snout = (maw("M-28 32H28Q22 60 0 60Q-22 60 -28 32Z", tongue=(14, 0, 62)) + tooth(-7, 44, 13, 22) + tooth(7, 44, 13, 22)
             + solid(oval(20, 14, -14, 26) + oval(20, 14, 14, 26), "cream", stroke("M0 20V40", INK, 2), line=2.2)
             + hide(oval(16, 12, 0, 14), "pink", sheen(-5, 9, 7, 3, -15), line=2.2, bevel=2, drop=2))
    feet = mirrored(at(36, 70, solid(oval(20, 9), "pink", stroke("M4 0v9M12 -1v9M-4 0v9", INK, 1.5), bevel=2), turn=-8))
    return fur + feet + tube("M-9 -12Q0 -18 9 -12", "bronze", 3, 1.5, 0) + mirrored(lens, whiskers, at(-26, -28, brow(38, "bark", 14))) + helmet + snout


def _hand(side):
    """Hinged at the shoulder."""
    claws = "".join(at(18, 14, fang(0, 11, 10, 22), turn=turn) for turn in (-92, -62, -32, -2))
    return at(0, 0, tube("M0 0L14 11", FUR, 20), claws, hide(disc(16, 18, 14), "pink", line=2.4, bevel=3, drop=0), scale=(side, 1))


def _hole():
    """Shown at 0.4 of its size, hence the heavy outlines."""
    clods = [(17 + i * 5 % 4, x, y * .92) for i, (x, y, _) in enumerate(around(12, 50))]
    return (billows(clods, "wood", line=5, drop=0) + solid(oval(42, 38), "bark", fill(oval(38, 32, 0, 9), "#14081f"), line=4, bevel=0, drop=0)
            + at(-40, 40, stone(oval(10, 8), size=(20, 20), line=3)) + at(48, -28, stone(oval(8, 6), size=(20, 20), line=3)))


BODY = Piece.pivoted(180, 216, _body(), (-6, -20))
LEFT_HAND = Piece.pivoted(84, 88, _hand(-1), (15, -8))
RIGHT_HAND = Piece.pivoted(88, 88, _hand(1), (-27, -8))


def assembled():
    return BODY.drawing + at(-60, -3, LEFT_HAND.drawing, turn=10) + at(60, -3, RIGHT_HAND.drawing, turn=10)


@recipe
def atlas(out):
    write_atlas(out, "moley", {"": BODY, "_hand_left": LEFT_HAND, "_hand_right": RIGHT_HAND, "_hole": Piece(154, 150, _hole())})
