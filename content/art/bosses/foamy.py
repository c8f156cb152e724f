"""Foamy: a cheeky heap of bath suds with a rubber duck aboard."""
from art.bosses.rig import *

SUDS = Tone("#ffffff", "#f1f4ff", "#a79cf0")
SPAN = 180
_FILMS = ("pink", "cyan", "plum", "ice", "teal", "sky", "magenta")


def _duck():
    return (solid("M-19 -6Q-12 0 -4 -2H12Q17 13 0 13Q-17 13 -19 -6Z", "yellow", stroke("M-9 3Q-3 10 4 4", "#d19400", 1.8), line=2, bevel=2, drop=0)
            + solid(oval(6, 3, 17, -6), "orange", line=1.8, bevel=1, drop=0) + solid(disc(8.5, 7, -8), "yellow", line=2, bevel=2, drop=0)
            + fill(disc(1.8, 9.5, -10), INK))


def _film(r, tone):
    return fill(disc(r), tone, .35) + bubble(r, tone)


def _body():
    lumps = [(24, -40, -36), (24, 40, -34), (27, 0, -32), (23, -62, -4), (23, 62, -2), (23, -59, 31), (22, 60, 32),
             (22, -33, 50), (21, 34, 51), (22, 0, 51), (13, -18, -54)]
    face = fill(oval(66, 52, 0, 6), radial((0, WHITE, 1), (.7, SUDS.base, 1), (1, SUDS.base, 0)))
    films = "".join(at(x, y, _film(r, _FILMS[i])) for i, (r, x, y) in enumerate(
        [(11, -71, 46), (12, 72, -34), (8, -68, -42), (7, -50, -64), (10, 56, 58), (6, 62, -58), (5, -50, 64)]))
    grin = maw("M-38 16Q0 30 42 11Q36 54 2 54Q-30 54 -38 16Z", tooth(-6, 27, 14, 16), tooth(9, 26, 14, 16), tongue=(19, 6, 53))
    return (at(16, -60, _duck(), turn=8) + billows(lumps, SUDS) + face + films + at(0, 14, cheeks(11, 108))
            + mirrored(at(-36, -14, socket(19))) + at(-35, -35, brow(42, "sky", 17)) + at(36, -41, brow(40, "sky", -2), scale=(-1, 1)) + grin)


def _splat():
    lumps = [(24 - i * 7 % 9, x, y * .85) for i, (x, y, _) in enumerate(around(11, 50))]
    lumps += [(27, x, y * .85) for x, y, _ in around(5, 25, 20)] + [(20, 0, 0)]
    return (billows(lumps, SUDS, line=0, drop=2)
            + "".join(at(x, y * .85, _film(6 + i * 5 % 7, _FILMS[i])) for i, (x, y, _) in enumerate(around(7, 48, 10))))


BODY = Piece(180, 160, _body())
EYE = roving_pupil(11.5, "sky")


def assembled():
    return BODY.drawing + BODY.carry(EYE, (54, 68), (126, 68))


@recipe
def atlas(out):
    bubbles = {f"_particles_{i + 1}": Piece(36, 36, _film(8 + i * 1.4, tone)) for i, tone in enumerate(_FILMS)}
    write_atlas(out, "foamy", {"": BODY, "_eye": EYE, "_proectile": Piece(164, 150, _splat())} | bubbles)
