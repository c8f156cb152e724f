"""Painty: an overflowing paint pot with a beret, a brush and an artist's moustache."""
from art.bosses.rig import *

SPAN = 196
_BLOBS = {"_red": "red", "_cyan": "cyan", "_yellow": "yellow", "_green": "green", "_purple": "magenta", "": "blue", "_orange": "orange"}


def _brush():
    return (tube("M0 40V-2", "wood", 10) + solid("M-9 -12C-17 -30 -2 -34 4 -46C14 -32 16 -22 9 -12Z", "cream",
                                                 fill("M-20 -24q6 6 10 0t10 0t10 0t10 0V-50H-20Z", "green"), bevel=2, drop=0)
            + metal(box(18, 13, 3, 0, -7), "gold", bevel=2, drop=0))


def _drips():
    runs = [("red", -66, 46), ("orange", -44, 12), ("yellow", -21, 6), ("green", 0, 24), ("cyan", 22, 6), ("blue", 45, 11), ("magenta", 66, 58)]
    shapes = [(tone, box(27, 24, 10, x, -42 - abs(x) * .08) + box(12, length + 20, 6, x * 1.03, -36 + length / 2)) for tone, x, length in runs]
    return (solid("".join(shape for _, shape in shapes), "red", bevel=0)
            + "".join(solid(shape, tone, line=0, drop=0, bevel=2.5) for tone, shape in shapes))


def _body():
    tin = linear("#c9cfe6", (.2, WHITE), (.6, "#f1eef8"), "#98a0c4", end=(1, 0))
    ribs = stroke("M-70 62Q0 86 70 62", "#7c89a6", 2.5, .7)
    stains = fill(star_path(12, 7, .6, 3), "cyan") + fill(disc(2.5, 13, -9) + disc(2, -3, -17), "cyan")
    pot = solid("M-75 -46H75L63 68Q60 84 0 86Q-60 84 -63 68Z", "silver", ribs, at(-46, 60, stains), at(50, 62, fill(star_path(9, 6, .6, 2), "orange")),
                line=3, bevel=5, paint=tin)
    handle = mirrored(tube("M74 -22C100 -14 96 30 68 40", "steel", 5), at(75, -20, rivet(6, "silver")))
    beret = at(-16, -65, tube("M0 -16l3 -9", "plum", 5), hide("M-58 8C-66 -20 30 -30 52 -2C56 12 30 12 0 13C-30 16 -54 18 -58 8Z", "plum", sheen(-22, -7, 20, 5, -8), bevel=4), turn=-9)
    moustache = mirrored(solid("M0 31C12 22 22 34 36 35C44 35 47 29 45 23C57 32 48 48 31 48C16 48 6 44 0 38Z", "night", line=2, bevel=2, drop=2))
    return (handle + at(55, -50, _brush(), turn=24) + pot + _drips() + beret + mirrored(at(-32.5, 3, socket(20)))
            + at(-31, -18, brow(38, "night", 16)) + at(33, -22, brow(38, "night", -6), scale=(-1, 1))
            + maw("M-19 46H21Q18 68 1 68Q-16 68 -19 46Z", tooth(1, 48, 26, 10), tongue=(11, 1, 68)) + moustache + at(0, 27, ball(9, "red")))


def _blob(tone):
    """Flies head down."""
    return Piece(48, 68, at(0, 6, solid(drop_path(24), tone, sheen(-7, 2, 4, 8, 20), line=2, drop=0, paint=domed(tone)))
                 + solid(disc(3.5, 10, -22) + disc(2.5, -8, -27), tone, line=1.5, bevel=0, drop=0))


BODY = Piece(202, 198, _body(), (102.5, 99))
EYE = roving_pupil(11, "magenta")


def assembled():
    return at(0, 2, BODY.drawing, BODY.carry(EYE, (71, 104), (134, 104)))


@recipe
def atlas(out):
    write_atlas(out, "painty", {"": BODY, "_eye": EYE} | {f"_particle{name}": _blob(tone) for name, tone in _BLOBS.items()})
