"""Shieldy: a pompous knight's helmet behind five circling shields."""
from art.bosses.rig import *

SPAN = 192


def _body():
    plume = "".join(at(0, -42, solid("M0 0C-13 -10 -11 -24 0 -30C11 -24 13 -10 0 0Z", "red", line=2, bevel=2, drop=0), turn=turn) for turn in (-62, 62, -31, 31, 0))
    helm = hide("M-70 4C-72 -38 -40 -54 0 -54C40 -54 72 -38 70 4C70 48 40 70 0 70C-40 70 -70 48 -70 4Z", "silver", sheen(-34, -40, 20, 7, -20))
    opening = inset("M-62 -26L0 -14L62 -26V10Q30 22 0 16Q-30 22 -62 10Z", "night")
    slots = "".join(box(6, 26 - abs(x) * .26, 3, x, 42 - abs(x) * .12) for x in (-40, -26, -11, 11, 26, 40))
    visor = metal("M-68 12Q-30 22 0 14Q30 22 68 12C64 46 30 62 0 72C-30 62 -64 46 -68 12Z", "silver", fill(slots, INK),
                  fill("M0 0H80V80H0Z", INK, .12), drop=0) + tube("M-67 13Q-30 23 0 15Q30 23 67 13", "gold", 4.5, 1.6, 0)
    peak = metal("M-71 -39L0 -27L71 -39L69 -27L7 -13L0 12L-7 -13L-69 -27Z", "gold", line=2.2, bevel=2.5, drop=2)
    return (helm + at(0, 2, plume) + opening + mirrored(at(-37, -6, socket(17))) + visor + peak + at(0, -34, ball(9, "sky"))
            + mirrored(at(69, 6, rivet(6.5))))


def _shield():
    """The lowest of the ring, its point outward."""
    plate = "M-34 -20Q0 -8 34 -20L43 3Q26 19 0 25Q-26 19 -43 3Z"
    return (solid(plate, "blue", fill("M0 -30H50V30H0Z", "sky", .7), streaks(50, .25), line=4, bevel=0, drop=0) + tube(plate, "gold", 4.5, 1, 0)
            + at(0, 5, star(11, drop=0)))


BODY = Piece(160, 158, _body(), (80, 75))
EYE = roving_pupil(13, "teal")
SHIELD = Piece(98, 62, _shield())


def assembled():
    """With only two of his shields, as the whole ring would hide his outline."""
    shields = mirrored(at(*polar(80, 130), SHIELD.drawing, turn=-50, scale=.9))
    return at(0, -6, BODY.drawing, BODY.carry(EYE, (44, 71), (116, 71), scale=.8), shields)


@recipe
def atlas(out):
    write_atlas(out, "shieldy", {"": BODY, "_left_eye": EYE, "_right_eye": EYE, "_shield": SHIELD})
