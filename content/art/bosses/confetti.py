"""Confetti: a party clown who will not stop celebrating."""
from art.bosses.rig import *

SPAN = 108


def _body():
    ruff = "".join(solid(disc(8.5, x, y + 2), tone, line=1.8, bevel=2, drop=0)
                   for (x, y), tone in zip((polar(31, angle) for angle in (118, 242, 143, 217, 168, 192)), ("cyan", "cyan", "yellow", "yellow", "magenta", "magenta")))
    hair = mirrored(billows([(8, 30, -14), (8, 35, -3), (7, 24, -21)], "orange", line=2, drop=0))
    stripes = stroke("M-20 2L20 -10M-20 -10L20 -22", "yellow", 5)
    hat = at(4, -24, solid("M-15 2L0 -23L15 2Q0 8 -15 2Z", "blue", stripes, line=2, bevel=2, drop=1), at(0, -23, solid(star_path(6, 7, .7, 1), "pink", line=1.5, bevel=0, drop=0)), turn=12)
    wink = at(11, -6, stroke("M7 -4L-5 1L7 4", INK, 2.8))
    laugh = maw("M-17 8Q0 14 17 8Q14 25 0 25Q-14 25 -17 8Z", tooth(0, 11, 20, 7), tongue=(8, 0, 25), line=2)
    return (ruff + hair + hide(disc(28), "cream", at(0, 6, cheeks(6, 42)), line=2.2, bevel=3, drop=1) + hat
            + at(-11, -6, eye(8.5, iris="green")) + wink + laugh + at(0, 4, ball(6.5, "red", drop=1)))


def _scrap(index):
    tone = RAINBOW[index % len(RAINBOW)]
    shapes = (box(13, 8, 1), star_path(8.5), disc(5.5), "M-9 1q4 -9 9 -3t9 -3v5q-4 9 -9 3t-9 3Z")
    return Piece(26, 26, at(0, 0, solid(shapes[index % 4], tone, line=1, bevel=1, drop=0), turn=47 * index))


BODY = Piece(94, 112, _body())


def assembled():
    return at(0, 6, BODY.drawing)


@recipe
def atlas(out):
    write_atlas(out, "confetti", {"": BODY} | {f"_particle_{i + 1}": _scrap(i) for i in range(16)})
