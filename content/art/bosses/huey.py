"""Huey: a chameleon. His face, frill and tail are worn by a big marble of the colour that hurts him."""
from art.bosses.rig import *

SCALES = Tone("#ffffff", "#e4fbd0", "#6fb88a")
SPAN = 178


def _body():
    """The origin is between the eyes. The middle is left open, so that the marble's emblem shows."""
    turret = at(36.5, 0, hide(disc(25), SCALES, stroke(disc(23), SCALES.dark, 3, .6, "2 5"), line=2.4, bevel=2, drop=0), socket(19.5))
    frill = "".join(at(x, y + 17, solid(polygon([(-10, 5), (0, -13), (10, 5)], 3), SCALES, line=2, bevel=2, drop=0), turn=angle)
                    for (x, y), angle in ((polar(69, angle), angle) for angle in (72, 90, 108)))
    nostril = fill(oval(2, 3, 6, 34), INK, .8)
    tail = at(56, 78, tube(curl(16, 1.5), SCALES, 7, 2.2), turn=-70)
    brows = mirrored(at(-33, -15, brow(40, "teal", 14)))
    teeth = "".join(fang(x, 55 - x * x / 125, 11, 9) for x in range(-33, 34, 11))
    lips = "M-48 38Q0 72 48 38Q36 80 0 80Q-36 80 -48 38Z"
    tongue = at(-17, 85, tube("M17 -14Q14 -10 0 -10", "pink", 6, 1.8, 0), at(0, 0, tube(curl(10, 1.2), "pink", 5, 1.8, 0), scale=(-1, 1)))
    return tail + mirrored(frill, turret, nostril) + brows + maw(lips, teeth) + tube(lips, SCALES, 4, 1.6, 0) + tongue


def _rainbow():
    bands = "".join(fill(oval(170, 110, 0, 26 + 21 * i), tone) for i, tone in enumerate(RAINBOW))
    depth = radial((0, WHITE, .55), (.5, WHITE, .1), (.75, INK, 0), (1, INK, .45), centre=(.44, .4), radius=.62)
    return ball(76, "foam", bands, fill(disc(76), depth), drop=0)


BODY = Piece(170, 132, _body(), (84.5, 28))
EYE = roving_pupil(10, "orange")
RAINBOW_MARBLE = Piece(156, 156, _rainbow())


def assembled():
    return RAINBOW_MARBLE.drawing + at(1, -17, BODY.drawing, BODY.carry(EYE, (53, 31), (124, 25)))


@recipe
def atlas(out):
    write_atlas(out, "huey", {"": BODY, "_eye_left": EYE, "_eye_right": EYE, "_rainbow": RAINBOW_MARBLE})
