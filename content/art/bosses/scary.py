"""Scary: an armoured crab, all teeth, whose only soft spots are the eyes on his stalks."""
from art.bosses.rig import *

SHELL = Tone("#ffe9dc", "#ff9c86", "#b83a52")
SPAN = 232


def _body():
    spikes = "".join(at(x, y * .92, fang(0, 0, 17, -20), turn=angle) for x, y, angle in around(14, 56) if not 80 < angle < 280)
    barbs = mirrored(*(at(*polar(60, angle), fang(0, 0, 15, -17), turn=angle) for angle in (84, 106)))
    plates = stroke("M-22 -56L-14 -28L0 -20L14 -28L22 -56M0 -20V-8M-66 2L-30 -2L-14 -28M66 2L30 -2L14 -28", SHELL.dark, 2.2, .8)
    shell = hide("M0 -56C40 -56 66 -34 66 2C66 40 36 62 0 62C-36 62 -66 40 -66 2C-66 -34 -40 -56 0 -56Z", SHELL, plates, sheen(-8, -45, 14, 5, -5))
    teeth = ("".join(fang(x, 7 - x * x / 260, 14, 22 - abs(x) * .16) for x in range(-35, 36, 14))
             + "".join(fang(x, 53 - x * x / 110, 12, -16) for x in range(-28, 29, 14)))
    claw = at(53, 48, hide("M6 18C-14 22 -26 8 -24 -4L-6 2L-14 -18C4 -24 20 -10 18 4Q16 15 6 18Z", "red", sheen(2, -10, 7, 3, 30), line=2.4, bevel=3, drop=0))
    return (spikes + barbs + shell + maw("M-48 2Q0 18 48 2Q44 52 0 52Q-44 52 -48 2Z", teeth, tongue=(18, 0, 46))
            + mirrored(claw, at(39.5, -23, metal(disc(15), "gold", bevel=2))))


def _stalk(side):
    """Points right from its root. The left one is seen turned half round, so it is the right one upside down."""
    path = "M0 0C40 -4 60 -34 96 -26Q112 -22 124 -16"
    veins = stroke("M-23 4l7 -1l3 4M-14 17l5 -6l4 1M22 9l-6 -2l-2 4M20 -12l-6 4", "red", 1.2, .7)
    eyeball = at(144, -12.6, hide(disc(28, -2), "plum", line=2.5, bevel=3, drop=0), socket(23, "cream"), veins)
    rings = f'<g stroke-linecap="butt">{stroke(path, SHELL.dark, 14, .55, "2.5 11")}</g>'
    return Piece.pivoted(200, 112, at(0, 0, tube(path, SHELL, 15, drop=0), rings, eyeball, scale=(1, side)), (-78, 20 * side))


BODY = Piece(160, 152, _body(), (79.5, 74))
LEFT_STALK, RIGHT_STALK = _stalk(-1), _stalk(1)
EYE = slit_pupil(16, "green")


def assembled():
    """With the stalks raised and drawn in, to fit a square."""
    stalk = at(*BODY.pixel(119, 51), RIGHT_STALK.drawing, turn=-66, scale=.72)
    return at(0, 36, BODY.drawing, mirrored(stalk, at(73, -119, EYE.drawing, scale=.64)))


@recipe
def atlas(out):
    write_atlas(out, "scary", {"": BODY, "_left_eye_arm": LEFT_STALK, "_right_eye_arm": RIGHT_STALK, "_left_eye": EYE, "_right_eye": EYE})
