"""Leafy: a one-eyed man-eating plant in a mane of leaves."""
from art.bosses.rig import *

SAP = Tone("#f2ffc4", "#a5e64e", "#3f9428")
SPAN = 180
_VINE_LENGTH = 150


def _leaf(length, tone):
    """Grows up from the origin."""
    blade = scaled_path("M0 0C-.46 -.25 -.36 -.72 0 -1C.36 -.72 .46 -.25 0 0Z", length)
    veins = scaled_path("M0 0V-.85M-.17 -.62L0 -.48L.17 -.62M-.2 -.42L0 -.28L.2 -.42", length)
    return solid(blade, tone, stroke(veins, shades(tone).dark, 1.6, .6), line=2.2, bevel=2.5, drop=0)


def _body():
    mane = "".join(at(x, y, _leaf(length, tone), turn=angle) for tone, length, start in (("teal", 54, 0), ("green", 50, 20))
                   for x, y, angle in around(9, 29, start))
    spots = fill(disc(5, -42, -10) + disc(3, -46, 4) + disc(4, 44, -6) + disc(3, 38, -26) + disc(2.5, 47, 7), SAP.dark, .45)
    teeth = "".join(fang(x, 35 - x * x / 105, 11, 12) for x in range(-30, 31, 12))
    lips = "M-42 20Q0 46 42 20Q34 58 0 58Q-34 58 -42 20Z"
    bloom = "".join(solid(disc(7, x, y), "pink", line=1.8, bevel=1.5, drop=0) for x, y, _ in around(5, 9)) + ball(6, "yellow", drop=0)
    return (mane + hide(oval(56, 58, 0, 8), SAP, spots, sheen(-26, -34, 15, 6)) + socket(25)
            + solid("M-35 -36Q-14 -36 0 -27Q14 -36 35 -36Q28 -21 0 -16Q-28 -21 -35 -36Z", "green", line=2.2, bevel=2, drop=2)
            + maw(lips, teeth, tongue=(16, 0, 59)) + tube(lips, "magenta", 3.5, 1.5, 0) + at(40, -50, bloom))


def _vine():
    """Rooted at its left edge; the noose closes round a marble 30 from the right one."""
    stem = "M7 0C30 -14 50 14 72 4S90 -4 96 -10C108 -32 143 -26 143 0C143 26 110 30 99 12"
    leaves = "".join(at(x, y, _leaf(size, "green"), turn=turn) for x, y, size, turn in ((44, 0, 25, 30), (62, 6, 24, 150), (84, -2, 22, -10)))
    return leaves + tube(stem, SAP, 7.5, 2.2, 0) + at(100, 13, _leaf(18, "pink"), turn=-150)


BODY = Piece(182, 178, _body(), (91, 86))
EYE = slit_pupil(14, "orange")


def assembled():
    return BODY.drawing + BODY.carry(EYE, (91, 88))


@recipe
def atlas(out):
    # The left vine is drawn turned half round, so it is flipped here to keep its light on top.
    left, right = (Piece(_VINE_LENGTH, 72, at(0, 0, _vine(), scale=(1, side)), (0, 36)) for side in (-1, 1))
    write_atlas(out, "leafy", {"": BODY, "_eye": EYE, "_arm_left": left, "_arm_right": right})
