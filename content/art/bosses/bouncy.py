"""Bouncy: a rubber bruiser whose underbite is a pinball bumper."""
from art.bosses.rig import *

RUBBER = Tone("#fff0f6", "#ff9cc6", "#c23a84")
SPAN = 190


def _body():
    dome = "M-72 30C-80 -30 -44 -62 0 -62C44 -62 80 -30 72 30Q70 44 54 43Q0 36 -54 43Q-70 44 -72 30Z"
    band = "M-80 -18Q0 -50 80 -18"
    ear = at(46, -42, tube("M0 0l-8 -3l16 -4l-16 -4l16 -4l-8 -3", "silver", 2.6, 1.5, 0), at(0, -24, ball(10, "red", drop=0)), turn=38)
    teeth = "".join(tooth(x, 45 + abs(x) * .06, 17, 20) for x in (-36, 36, -18, 18, 0))
    return (teeth + mirrored(ear) + hide(dome, RUBBER, stroke(band, INK, 21), stroke(band, WHITE, 17), stroke(band, "sky", 6), sheen(-28, -51, 17, 5, -18))
            + at(0, -34, star(14)) + mirrored(at(-37.5, 7, socket(18)), at(-36, -11, brow(44, "plum", 18)))
            + solid(oval(11, 8, 0, 23), "red", sheen(-3, 20, 5, 2.5), line=2, bevel=2, drop=2))


def _jaw():
    """Drawn in the body's own coordinates, behind it."""
    rim = "M-51 44C-49 96 49 96 51 44"
    lamps = "".join(at(x, y, glow(9, "yellow"), rivet(4, "yellow")) for x, y in ((-48, 54), (-38, 70), (-21, 80), (0, 83), (21, 80), (38, 70), (48, 54)))
    tusks = mirrored(fang(30, 72, 14, -20, -14))
    return (maw("M-56 10H56V44C50 96 -50 96 -56 44Z", tongue=(24, 0, 76)) + tusks + tube(rim, "yellow", 22, 3) + stroke(rim, "blue", 13) + lamps)


BODY = Piece(157, 152, _body(), (78.5, 76))
JAW = Piece(135, 110, _jaw(), (78.5 - 11, 76 - 70))
EYE = roving_pupil(11, "green")


def assembled():
    return at(0, -12, JAW.drawing, BODY.drawing, BODY.carry(EYE, (42, 85), (115, 85)))


@recipe
def atlas(out):
    write_atlas(out, "bouncy", {"": BODY, "_jaw": JAW, "_eye": EYE})
