"""Shrinky: a desert toad king, blown up with self-importance, which leaks out of him hit by hit."""
from art.bosses.rig import *

TOAD = Tone("#fbffd0", "#cfdc62", "#6c8a2a")
# He is drawn at the size of the other bosses, then enlarged.
ZOOM = 3.2
SPAN = 208 * ZOOM


def _body():
    warts = [(5, -76, -14), (3, -84, 2), (3.5, -70, 2), (5, 78, -10), (3, 69, 1), (3, 85, 6), (4, -12, -50), (3, 10, -44), (2.5, -2, -36), (3, -68, -36), (3, 69, -34)]
    skin = "".join(solid(disc(*wart), "orange", line=0, bevel=1, drop=0) for wart in warts)
    belly = (fill(oval(70, 44, 0, 56), domed("cream")) + stroke(oval(70, 44, 0, 56), TOAD.dark, 1.2, .6)
             + stroke("M-58 46Q0 62 58 46M-52 59Q0 74 52 59M-36 71Q0 81 36 71", "#dfb277", 1.3))
    trunk = hide("M0 -66C56 -66 94 -38 94 8C94 54 52 82 0 82C-52 82 -94 54 -94 8C-94 -38 -56 -66 0 -66Z" + disc(29, -42.5, -30) + disc(29, 42.5, -30),
                 TOAD, skin, belly, sheen(-44, -56, 18, 4, -20), line=2, bevel=4, drop=1)
    toes = "".join(at(0, 0, solid(box(7, 18, 3.5, 0, 8) + disc(4.6, 0, 16), TOAD, line=1.6, bevel=1.5, drop=0), turn=turn) for turn in (-45, 45, 0))
    arm = tube("M82 26Q80 42 66 44", TOAD, 10, 1.6, 1) + at(65, 44, toes, fill(disc(5), TOAD.base), turn=80, scale=.8)
    foot = at(46, 68, toes, solid(oval(11, 7), TOAD, line=0, bevel=1.5, drop=0), turn=-35)
    crown = at(0, -70, metal("M-19 10L-24 -12L-11 -3L0 -17L11 -3L24 -12L19 10Q0 14 -19 10Z", line=1.8, bevel=2, drop=1), at(0, 3, ball(5, "red", drop=0)), turn=7)
    gape = maw("M-62 14Q0 22 62 10Q44 40 0 40Q-44 40 -62 14Z", tooth(-24, 19, 11, 13), tooth(26, 18, 11, 13), tongue=(22, 4, 43), line=2.2)
    plaster = at(34, 60, *(at(0, 0, solid(box(22, 7, 3), "pink", line=1, bevel=1, drop=0), turn=turn) for turn in (35, -45)))
    features = mirrored(at(-42.5, -22.2, socket(22, "cream")), at(-41, -44, brow(52, "orange", 14, 1.6)), fill(oval(2, 3, 7, 3), INK),
                        stroke("M60 6q7 3 7 11", INK, 2))
    return at(0, 0, trunk, mirrored(arm, foot), plaster, crown, gape, features, scale=ZOOM)


BODY = Piece.pivoted(680, 640, _body(), (-20, -20))
EYE = slit_pupil(37, "red")


def assembled():
    return BODY.drawing + "".join(at(x, -64, EYE.drawing) for x in (-130, 130))


@recipe
def atlas(out):
    write_atlas(out, "shrinky", {"": BODY, "_eye_left": EYE, "_eye_right": EYE})
