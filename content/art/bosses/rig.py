"""What the bosses share: pieces that are placed as the game places them, and the features of a villain's face."""
from dataclasses import dataclass

from art.kit import *

THROAT = "#4a0d2e"


@dataclass(frozen=True)
class Piece:
    """A drawing on its canvas. `origin` is the pixel at which its (0, 0) lies, by default the middle."""
    width: int
    height: int
    drawing: str
    origin: tuple = None

    @classmethod
    def pivoted(cls, width, height, drawing, pivot):
        """For a piece that the game turns about `pivot`, measured from the middle; that point is its (0, 0)."""
        return cls(width, height, drawing, (width / 2 + pivot[0], height / 2 + pivot[1]))

    def pixel(self, x, y):
        """The point of the drawing that lies at (x, y) from the top left."""
        left, top = self.origin or (self.width / 2, self.height / 2)
        return x - left, y - top

    def carry(self, other, *pixels, **pose):
        """Another piece at each of some pixels of this one."""
        return "".join(at(*self.pixel(*pixel), other.drawing, **pose) for pixel in pixels)


def write_atlas(out, boss, pieces):
    """`pieces` is keyed by what follows the boss's name; the body's key is empty."""
    out.atlas(f"graphics/boss_{boss}_atlas.png",
              {f"boss_{boss}{suffix}": picture(piece.width, piece.height, piece.drawing, origin=piece.origin)
               for suffix, piece in pieces.items()})


def roving_pupil(r, iris):
    side = 2 * round(r) + 4
    return Piece(side, side, pupil(r, iris))


def slit_pupil(r, iris):
    light, base, dark = shades(iris)
    side = 2 * round(r) + 4
    return Piece(side, side, fill(disc(r), INK) + fill(disc(r * .86), linear(dark, (.45, base), light))
                 + fill(oval(r * .3, r * .78), INK) + fill(disc(r * .26, -r * .36, -r * .38), WHITE))


def socket(r, tone="foam"):
    """The white of an eye, shaded by its brow."""
    white = oval(r, r * 1.05)
    return solid(white, tone, at(0, r * .2, stroke(oval(r * 1.2, r * 1.2), shades(tone).dark, r * .36, .45)),
                 line=2.4, bevel=0, drop=0, paint=radial(WHITE, (.7, shades(tone).light), shades(tone).base))


def brow(length, tone, slant, line=2):
    """The left one, thick at the nose. A positive `slant` scowls."""
    shape = scaled_path("M-.5 .06Q-.1 -.26 .46 -.16Q.58 0 .46 .13Q0 -.02 -.5 .06Z", length)
    return at(0, 0, solid(shape, tone, line=line, bevel=1.5, drop=1.5), turn=slant)


def maw(outline, *inside, tongue=None, line=3):
    """An open mouth. `tongue` is (radius, x, y)."""
    licker = ""
    if tongue:
        r, x, y = tongue
        licker = fill(oval(r, r * .7, x, y), linear("#ff8fa8", "#e23a68")) + stroke(f"M{x} {y - r * .6}v{r * .5}", "#c02a58", 1.6)
    return (at(0, 2, stroke(outline, WHITE, line + 1, .45)) + fill(outline, linear("#26061f", THROAT))
            + clip(outline, licker, *inside) + stroke(outline, INK, line))


def fang(x, y, width, length, turn=0):
    """Hangs from (x, y); a negative length stands up."""
    half = width / 2
    shape = f"M{-half} 0Q{-half * .8} {length * .6} 0 {length}Q{half * .8} {length * .6} {half} 0Z"
    return at(x, y, solid(shape, "foam", line=1.3, bevel=0, drop=0, paint=linear(WHITE, "#dfe6f7", end=(1, 0))), turn=turn)


def tooth(x, y, width, height):
    return solid(box(width, height, 3, x, y), "foam", line=1.3, bevel=1.5, drop=0)


def hide(path, tone, *inside, **options):
    """The rounded skin of a body."""
    return solid(path, tone, *inside, **{"line": 3, "bevel": 6, "paint": domed(tone)} | options)


def sheen(x, y, rx, ry, turn=-28, strength=.75):
    return at(x, y, gloss(oval(rx, ry), strength), turn=turn)


def billows(lumps, tone, line=3, drop=3):
    """One cloud from (radius, x, y), back to front, each lump lit on its own."""
    light, base, dark = shades(tone)
    lit = radial(light, (.55, base), mix(base, dark, .75), centre=(.4, .3), radius=.75)
    return (solid("".join(disc(*lump) for lump in lumps), tone, line=line, bevel=0, drop=drop)
            + "".join(fill(disc(*lump), lit) for lump in lumps))


def curl(r, turns=1.6):
    """An open spiral that winds clockwise inward from (0, -r)."""
    steps = int(turns * 24)
    return "M" + "L".join("%.1f %.1f" % polar(r * (1 - .85 * i / steps), 15 * i) for i in range(steps + 1))


def shag(rx, ry, tufts, depth=.16):
    """An oval of fur whose tufts hang down on both sides."""
    def point(share, angle):
        x, y = polar(share, angle)
        return f"{x * rx:.1f} {y * ry:.1f}"

    step = 360 / tufts
    path = f"M{point(1 - depth, 0)}"
    for i in range(tufts):
        start, end = i * step, (i + 1) * step
        if end <= 180:
            path += f"Q{point(1, start + step * .4)} {point(1, end + step * .15)}L{point(1 - depth, end)}"
        else:
            path += f"L{point(1, start - step * .15)}Q{point(1, end - step * .4)} {point(1 - depth, end)}"
    return path + "Z"
