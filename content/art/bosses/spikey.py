"""Spikey: a one-eyed urchin, fierce with his spikes out and anxious without them."""
from art.bosses.rig import *

SKIN = Tone("#f8e9ff", "#c79cf7", "#6c38b8")
SPAN = 132


def _spikes(length, start):
    spike = metal(polygon([(-8, 0), (0, -length), (8, 0)], 1.5), "silver", fill(box(10, 80, 0, 5), INK, .22), line=2, bevel=0, drop=0)
    return "".join(at(x, y, spike, turn=angle) for x, y, angle in around(9, 28, start))


def _form(spikes, *face):
    """The origin is the middle of the eye."""
    freckles = fill(disc(2.4, -24, 2) + disc(1.8, -21, 11) + disc(2.4, 24, 4) + disc(1.8, 21, 12), SKIN.dark, .5)
    body = at(0, 0, spikes, hide(disc(32), SKIN, freckles, sheen(-13, -23, 10, 4), line=2.5, bevel=4, drop=0))
    return Piece(128, 140, at(0, -2, body) + at(0, 0, socket(15), scale=(1.08, .95)) + "".join(face), (65, 77))


SPIKES_OUT = _form(_spikes(26, 20) + _spikes(33, 0), solid("M-21 -22L0 -15L21 -22L19 -14L0 -8L-19 -14Z", "night", line=1.5, bevel=1.5, drop=0),
                   maw("M-14 19Q0 21 14 19Q9 27 0 27Q-9 27 -14 19Z", *(fang(x, 18, 6, 7) for x in (-7, 0, 7)), line=1.8))
SPIKES_IN = _form(_spikes(11, 0), stroke("M-13 -18Q0 -27 13 -18", INK, 3.5), stroke("M-9 23q3 -4 6 0t6 0t6 0", INK, 2.2),
                  at(24, -18, solid(drop_path(6), "ice", line=1.3, bevel=1, drop=0)))
EYE = roving_pupil(11, "red")


def assembled():
    return at(0, 3, SPIKES_OUT.drawing, SPIKES_OUT.carry(EYE, (65, 78), scale=.8))


@recipe
def atlas(out):
    write_atlas(out, "spikey", {"": SPIKES_IN, "_out": SPIKES_OUT, "_eye": EYE})
