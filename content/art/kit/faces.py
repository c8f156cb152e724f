"""Eyes and mouths."""
from art.kit.materials import domed, solid
from art.kit.palette import INK, WHITE, shades
from art.kit.shapes import box, disc, oval
from art.kit.svg import at, clip, fill, linear, mirrored, stroke

_MOUTHS = {
    "grin": "M-50 -14Q0 2 50 -14Q44 44 0 44Q-44 44 -50 -14Z",
    "snarl": "M-50 26Q-44 -18 0 -16Q44 -18 50 26Q0 14 -50 26Z",
    "gasp": oval(24, 30, 0, 10),
}
_LIPS = {"smile": "M-42 -4Q0 40 42 -4", "frown": "M-36 20Q0 -14 36 20", "smirk": "M-36 12Q10 28 42 -6"}


def pupil(r, iris="plum"):
    """On its own, for an eye that the game moves."""
    light, base, dark = shades(iris)
    return (fill(disc(r), INK) + fill(disc(r * .88), linear(dark, (.6, base), light)) + fill(disc(r * .56), INK)
            + fill(disc(r * .32, -r * .34, -r * .38), WHITE) + fill(disc(r * .14, r * .38, r * .36), WHITE, .85))


def eye(r, look=(0, .3), iris="plum", lid=0, lid_tone="plum", slant=0):
    """`look` is in -1..1 each way, or None for the white alone; `lid` is the share closed, `slant` its angle."""
    inside = [at(look[0] * r * .36, look[1] * r * .4, pupil(r * .62, iris))] if look else []
    if lid:
        cover = box(4 * r, 2 * r, 0, 0, r * (2.2 * lid - 2.1))
        inside.append(at(0, 0, fill(cover, lid_tone), stroke(cover, INK, r * .16), turn=slant))
    return solid(oval(r, r * 1.08), "foam", *inside, line=min(3, .6 + r * .1), bevel=0, drop=0, paint=domed("foam"))


def eyes(r, apart, brows=0, **options):
    """A pair, `apart` between centres. Brows slant down to the nose when positive (cross), up when negative."""
    slant = options.pop("slant", 0)
    pair = "".join(at(side * apart / 2, 0, eye(r, slant=-side * slant, **options)) for side in (-1, 1))
    brow = at(-apart / 2, -r * 1.15, stroke(f"M{-r * .9} 0Q0 {-r * .3} {r * .9} 0", INK, r * .42), turn=brows)
    return pair + (mirrored(brow) if brows else "")


def mouth(width, mood="grin", fangs=False):
    """Open (grin, snarl, gasp) or closed (smile, frown, smirk)."""
    if mood in _LIPS:
        return at(0, 0, stroke(_LIPS[mood], INK, min(14, 400 / width + 3)), scale=width / 100)
    teeth = mirrored(fill("M-38 -24L-26 14L-12 -24Z", WHITE)) if fangs else fill(box(70, 26, 9, 0, -9), WHITE)
    shape = _MOUTHS[mood]
    return at(0, 0, fill(shape, "#5c1030"), clip(shape, fill(oval(27, 18, 0, 40), "#ff6f91"), teeth), stroke(shape, INK, 8),
              scale=width / 100)


def cheeks(r, apart):
    return mirrored(fill(oval(r, r * .62, apart / 2), "#ff5c8a", .5))
