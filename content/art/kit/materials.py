"""What things are made of. None of these uses a filter, so a picture can afford hundreds of them."""
import random

from art.kit.palette import INK, WHITE, mix, shades
from art.kit.shapes import box, disc, oval, polygon
from art.kit.svg import at, clip, define, fill, linear, radial, stroke


def shaded(tone):
    """The paint of a flat face."""
    light, base, dark = shades(tone)
    return linear(mix(light, base, .3), (.5, base), mix(base, dark, .4))


def domed(tone):
    """The paint of a round body."""
    light, base, dark = shades(tone)
    return radial(light, (.45, base), mix(base, dark, .85), centre=(.36, .28), radius=.8)


def polished(tone):
    """The paint of a metal, with a horizon in it."""
    light, base, dark = shades(tone)
    return linear(light, (.3, base), (.55, mix(base, dark, .5)), (.62, base), (.8, mix(light, base)), base, end=(.35, 1))


def gloss(path, strength=.8):
    return fill(path, linear((0, WHITE, 1), (1, WHITE, .08)), strength)


def shadow(path, drop=3, spread=2.5):
    """Reaches `spread` + 2 beyond the path, and `drop` more below it."""
    edges = "".join(stroke(path, INK, 2 * (spread + reach), .07) for reach in (0, 1, 2))
    return at(drop * .2, drop, edges, fill(path, INK, .2))


def solid(path, tone, *inside, line=2.5, bevel=3, drop=3, paint=None):
    """The basic material. `inside` is painted on its face; the outline lies `line` outside the path."""
    light, base, dark = shades(tone)
    face = paint or shaded(tone)
    parts = [shadow(path, drop, line) if drop else "", stroke(path, INK, 2 * line) if line else ""]
    if not bevel:
        return "".join([*parts, fill(path, face), clip(path, *inside) if inside else ""])
    lifted = f"translate({-bevel * .3:.2f} {-bevel:.2f})"
    lit = define("clipPath", "", f'<path d="{path}" transform="{lifted}"/>')
    return "".join([*parts, fill(path, mix(base, dark, .8)), clip(
        path, at(-bevel * .15, -bevel * .5, fill(path, face, .35)),
        f'<g clip-path="{lit}">{fill(path, mix(light, WHITE, .35))}{at(bevel * .25, bevel * .65, fill(path, face))}</g>',
        *inside)])


def inset(path, tone, *inside, depth=4, line=1.5):
    """A hollow sunk into a surface."""
    light, base, dark = shades(tone)
    face = linear(mix(base, dark, .2), (.3, base), mix(base, light, .25))
    floor = "".join(at(0, depth * step, fill(path, face, share)) for step, share in ((.4, .4), (.8, .5), (1.2, 1)))
    return (at(0, 1.5, stroke(path, WHITE, 2 * line + 1, .4)) + stroke(path, mix(dark, INK, .7), 2 * line)
            + fill(path, dark) + clip(path, floor, *inside))


def tube(path, tone, width, line=2.5, drop=2):
    """A rod or wire along an open or closed path."""
    light, base, dark = shades(tone)
    return "".join([at(0, drop, stroke(path, INK, width + 2 * line + 1, .22)) if drop else "",
                    stroke(path, INK, width + 2 * line) if line else "", stroke(path, mix(base, dark, .7), width),
                    at(-width * .04, -width * .11, stroke(path, base, width * .74)),
                    at(-width * .08, -width * .22, stroke(path, light, width * .26, .9))])


def shine(r):
    """The reflections on a glossy ball."""
    return at(0, 0, at(-29, -57, gloss(oval(42, 24), .85), turn=-26), fill(disc(7, -66, -22), WHITE, .7),
              fill("M-42 76Q38 108 84 26Q40 88 -42 76Z", WHITE, .5), scale=r / 100)


def ball(r, tone, *inside, line=None, drop=2):
    """A glossy sphere, lit through from below. Its outline is within `r`."""
    line = min(3, .8 + r / 24) if line is None else line
    body = disc(r - line)
    light = shades(tone).light
    through = radial((0, light, .75), (1, light, 0), centre=(.64, .9), radius=.42)
    return solid(body, tone, fill(body, through), *inside, line=line, bevel=0, drop=drop, paint=domed(tone)) + shine(r - line)


def metal(path, tone="gold", *inside, **options):
    """Gold, silver, bronze, steel or iron. The options of this and the following are those of `solid`."""
    return solid(path, tone, *inside, paint=polished(tone), **options)


def wood(path, *inside, tone="wood", size=(200, 200), seed=1, **options):
    """With grain running across `size` about the origin."""
    light, _, dark = shades(tone)
    rng = random.Random(seed)
    width, height = size
    grain = []
    for y in range(-int(height / 2), int(height / 2), 7):
        x = -width / 2 - rng.uniform(0, 60)
        while x < width / 2:
            length = rng.uniform(40, 150)
            grain.append(f"M{x:.0f} {y + rng.uniform(-2, 2):.1f}q{length / 4:.0f} {rng.uniform(-3, 3):.1f} {length / 2:.0f} 0t{length / 2:.0f} 0")
            x += length + rng.uniform(8, 50)
    return solid(path, tone, stroke("".join(grain[::2]), dark, 1.4, .3), stroke("".join(grain[1::2]), light, 1.4, .28),
                 *inside, **options)


def stone(path, *inside, tone="stone", size=(200, 200), seed=1, **options):
    """With chips and pits across `size` about the origin."""
    light, _, dark = shades(tone)
    rng = random.Random(seed)
    pits = "".join(oval(rng.uniform(1.5, 5), rng.uniform(1, 2.6), rng.uniform(-.5, .5) * size[0], rng.uniform(-.5, .5) * size[1])
                   for _ in range(int(size[0] * size[1] / 330)))
    return solid(path, tone, at(.4, 1.2, fill(pits, light, .5)), fill(pits, dark, .4), *inside, **options)


def streaks(size, opacity=.45):
    """The two slanting reflections on a pane of about `size`."""
    return at(0, 0, fill(box(size * .16, size * 2, 0, -size * .2) + box(size * .05, size * 2, 0, -size * .03), WHITE, opacity), turn=38)


def ice(path, *inside, size=60, **options):
    facet = polygon([(size * .6, -size * .2), (size, size), (-size * .3, size * .6), (size * .12, size * .16)])
    return solid(path, "ice", *inside, fill(facet, shades("ice").dark, .25), streaks(size, .55), **options)


def glass(path, *inside, tone="ice", size=60, line=2):
    """See-through: what lies behind it shows."""
    light, base, dark = shades(tone)
    return (fill(path, radial((0, light, .1), (.7, base, .25), (1, base, .6), radius=.62))
            + clip(path, *inside, stroke(path, light, line * 3.4, .65), streaks(size, .3)) + stroke(path, mix(dark, INK, .65), line))


def ground_shadow(rx, ry, opacity=.35):
    """What a standing thing casts on the floor."""
    return fill(oval(rx, ry), radial((0, INK, 1), (.55, INK, .75), (1, INK, 0)), opacity)
