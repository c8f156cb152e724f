"""Plants, rocks and masonry that several themes dress in their own colours. All stand on the origin."""
import random

from art.kit import *
from art.maps.ground import band, flat, wall
from art.maps.props import lying


def part(path, tone, *inside, **options):
    """A `solid` without a shadow of its own."""
    return solid(path, tone, *inside, **{"drop": 0, "line": 2.2} | options)


def sideways(tone):
    """The paint of a column."""
    light, base, dark = shades(tone)
    return linear(mix(light, base, .5), (.22, mix(light, base, .2)), (.55, base), mix(base, dark, .75), end=(1, 0))


def stem(path, tone, width):
    return tube(path, tone, width, 2.2, 0)


def foliage(tone, puffs, *inside):
    """One outline around (radius, x, y) puffs, given from back to front."""
    light, _, dark = shades(tone)
    body = "".join(fill(disc(*puff), domed(tone)) for puff in puffs)
    flecks = "".join(f"M{x - r * .5} {y - r * .3}q4 5 9 1M{x - r * .1} {y - r * .55}q4 5 9 1" for r, x, y in puffs if r > 17)
    folds = "".join(f"M{x + r * .1} {y + r * .35}q5 6 11 0" for r, x, y in puffs if r > 17)
    return (stroke("".join(disc(*puff) for puff in puffs), INK, 4.6) + body + stroke(flecks, light, 2.2, .8) + stroke(folds, dark, 2.2, .45)
            + "".join(inside))


def trunk(height, width, tone="bark"):
    w = width / 2
    return part(f"M{-w * .8} {-height}H{w * .8}Q{w * .6} {-w * 2} {w * 2} 0Q{w} 3 {w * .6} 0Q0 8 {-w * .6} 1Q{-w} 3 {-w * 2} 0Q{-w * .6} {-w * 2} {-w * .8} {-height}Z",
                tone, stroke(f"M{w * .2} -6v{-height * .3}M{-w * .3} {-height * .3}v{-height * .3}", shades(tone).dark, 1.6, .6),
                paint=sideways(tone), bevel=0)


def tree(tone, *inside, bark="bark"):
    return (trunk(62, 17, bark) + foliage(tone, [(31, 2, -118), (26, -30, -96), (26, 32, -96), (22, -36, -68), (22, 36, -70), (31, 0, -78)],
                                          *inside))


def bush(tone, berries=None):
    dots = [at(x, y, ball(5, berries, drop=0)) for x, y in ((-20, -18), (2, -34), (10, -12), (24, -20))] if berries else []
    return foliage(tone, [(21, 0, -26), (16, -22, -14), (16, 22, -14), (16, 1, -11)], *dots)


def fir(tone, tiers=3, snow=False):
    layers = []
    for i in range(tiers):
        w, y = 48 - i * 30 / tiers, -20 - i * 29
        skirt = f"M0 {y - 58}Q{w * .4} {y - 22} {w} {y - 4}Q{w * .75} {y + 6} {w * .45} {y + 1}Q0 {y + 14} {-w * .45} {y + 1}Q{-w * .75} {y + 6} {-w} {y - 4}Q{-w * .4} {y - 22} 0 {y - 58}Z"
        cap = (f"M{-w} {y - 70}H{w}V{y - 18}" + f"q{-w / 4} 16 {-w / 2} 2q{-w / 4} 12 {-w / 2} 0"
               + f"q{-w / 4} 12 {-w / 2} 0q{-w / 4} 14 {-w / 2} -2Z")
        layers.append(part(skirt, tone, fill(cap, sideways("foam")) if snow else "", paint=sideways(tone)))
    return trunk(30, 13) + "".join(layers)


def frond(length, tone, droop=.3):
    """A notched leaf growing to the right."""
    edge = f"M0 0Q.4 -.42 1 {droop}L.8 {droop * .5}L.74 {droop * .2}L.66 {droop * .55}L.52 {droop * .3}L.47 0L.38 .12Q.2 .06 0 .06Z"
    return part(scaled_path(edge, length), tone, stroke(scaled_path(f"M0 .02Q.42 -.24 .95 {droop * .85}", length), shades(tone).dark, 1.6,
                                                        .6), bevel=2)


def palm(tone="green", height=130, fruit="bark"):
    course = f"M0 -4Q-8 {-height * .55} 14 {-height}"
    crown = "".join(mirrored(at(0, 0, frond(length, tone), turn=turn)) for length, turn in ((52, -66), (68, -30), (64, 8)))
    return (stem(course, "wood", 14) + band(course, "bark", 14, .6, "3 11")
            + at(14, -height, crown, at(-7, 8, ball(8, fruit, drop=0)), at(7, 9, ball(8, fruit, drop=0))))


def blades(tone, height, count=5, spread=24, width=7):
    """A fan of pointed leaves."""
    blade = part(f"M{-width * .4} 0Q{-width * 1.5} {-height * .5} 0 {-height}Q{width * 1.5} {-height * .5} {width * .4} 0Z", tone,
                 stroke(f"M0 0V{-height * .75}", shades(tone).dark, 1.3, .5), bevel=0, line=1.8)
    steps = sorted((i - (count - 1) / 2 for i in range(count)), key=abs)
    return "".join(at(step * 2, 0, blade, turn=step * spread, scale=1 - abs(step) * .1) for step in steps)


def rock(r, tone="stone", cap=None):
    light, _, dark = shades(tone)
    body = polygon([(x * r, y * r) for x, y in ((-1, -.05), (-.85, -.7), (-.25, -1.15), (.5, -1), (1, -.35), (.9, .12), (0, .28))], r * .22)
    facets = (fill(scaled_path("M-.85 -.7L-.25 -1.2L.55 -1L.2 -.55Z", r), light, .6)
              + fill(scaled_path("M.2 -.55L.55 -1L1.1 -.35L1 .3L.1 .3Z", r), dark, .35))
    return part(body, tone, facets, fill(scaled_path("M-1 -1.3H1V-.6Q.7 -.4 .45 -.62Q.1 -.3 -.2 -.6Q-.6 -.35 -1 -.6Z", r),
                                         shaded(cap)) if cap else "")


def rocks(tone="stone", cap=None):
    return at(-6, -3, rock(29, tone, cap)) + at(23, 4, rock(15, tone, cap)) + at(-27, 7, rock(9, tone))


def mushroom(r, tone, stalk=1):
    spots = "".join(oval(r * a, r * a * .7, r * x, r * y) for a, x, y in ((.2, -.45, -.35), (.16, .15, -.62), (.2, .55, -.2),
                                                                          (.12, -.02, -.1)))
    return (part(scaled_path(f"M-.28 {-stalk}H.28L.4 -.05Q0 .2 -.4 -.05Z", r), "cream", paint=sideways("cream"), bevel=0)
            + at(0, -r * stalk * .85, part(scaled_path("M-1 0C-1 -1.15 1 -1.15 1 0C.9 .3 -.9 .3 -1 0Z", r), tone, fill(spots, WHITE, .92),
                                           paint=domed(tone))))


def blossom(r, tone, heart="yellow", petals=5):
    return (part("".join(disc(r * .46, x, y) for x, y, _ in around(petals, r * .58)), tone, bevel=0, line=min(2, r / 7), paint=domed(tone))
            + fill(disc(r * .32), domed(heart)))


def flower(height, r, tone, heart="yellow"):
    return (stem(f"M0 0Q-5 {-height / 2} 0 {-height}", "green", 3.5) + blades("green", height * .45, 2, 80, 6)
            + at(0, -height, blossom(r, tone, heart, 6)))


def crystals(tone, size=1):
    light, _, dark = shades(tone)
    shard = part("M-9 0L-13 -48L0 -68L13 -48L9 0Q0 4 -9 0Z", tone, fill("M3 4L4 -46L0 -70L16 -48V4Z", dark, .4),
                 fill("M-7 -6L-10 -47L-1 -62L-4 -45Z", mix(light, WHITE), .8), bevel=0)
    return at(0, 0, shard, at(-12, 2, shard, turn=-28, scale=.66), at(13, 3, shard, turn=26, scale=.56), at(8, -52, sparkle(9, WHITE)),
              scale=size)


def prism(half, height, tone, left="", right="", top=None, courses=0):
    """A square block `2 * half` across. `left` and `right` are drawn on its walls, from the foot of the near corner."""
    light, base, dark = shades(tone)
    face, h = f"M0 {-height}H{half}V0H0Z", half / 2
    joints = "".join(f"M0 {-y}H{half}" + "".join(f"M{x} {-y}v{-courses}" for x in range(courses + y // courses % 2 * courses, half,
                                                                                        2 * courses))
                     for y in range(0, height, courses)) if courses else ""
    walls = "".join(wall(side, fill(face, paint), clip(face, stroke(joints, dark, 1.3, .5)), inside)
                    for side, paint, inside in ((-1, base, left), (1, mix(base, dark, .5), right)))
    lid = polygon([(0, -h - height), (half, -height), (0, h - height), (-half, -height)])
    outline = polygon([(0, -h - height), (half, -height), (half, 0), (0, h), (-half, 0), (-half, -height)])
    return (stroke(outline, INK, 4.6) + at(0, h, walls) + fill(lid, top or mix(light, base, .3))
            + stroke(f"M{-half + 2} {1 - height}L0 {h - height}", WHITE, 1.5, .5))


def cylinder(r, height, tone, *inside, top=None):
    return (part(oval(r, r * .42) + box(2 * r, height, 0, 0, -height / 2) + oval(r, r * .42, 0, -height), tone, *inside,
                 paint=sideways(tone), bevel=0)
            + fill(oval(r, r * .42, 0, -height), top or shades(tone).light))


def cone(r, height, tone, *inside):
    return part(f"M0 {-height}Q{r * .35} {-height * .35} {r} 0Q0 {r * .75} {-r} 0Q{-r * .35} {-height * .35} 0 {-height}Z", tone, *inside,
                paint=sideways(tone), bevel=0)


def archway(width, height, paint="#3a2350", x=0, y=0):
    r = width / 2
    shape = f"M{x - r} {y}V{y - height + r}a{r} {r} 0 0 1 {width} 0V{y}Z"
    return stroke(shape, INK, 3.5) + fill(shape, paint)


def pennant(tone):
    return stroke("M0 0V-30", INK, 3) + part("M1 -30Q14 -32 27 -22Q14 -20 1 -15Z", tone, bevel=0, line=1.6)


def tower(r, height, tone, roof, flag="yellow"):
    rings = stroke("".join(f"M{-r} {-y}q{r} {r * .8} {2 * r} 0" for y in range(16, height, 16)), shades(tone).dark, 1.3, .4)
    return (cylinder(r, height, tone, rings) + archway(r * .55, r * .9, "#ffe27a", 0, -height + r * 1.7)
            + at(0, -height - r * 2.1, pennant(flag)) + at(0, -height, cone(r * 1.3, r * 2.4, roof)))


def castle(tone, roof):
    merlons = "".join(at(side * x, -70 + (72 - x) / 2, prism(9, 12, tone)) for x in (48, 24, 0) for side in (-1, 1))
    gate = archway(30, 46, "#7d4622", 34) + stroke("M34 0V-44", INK, 1.5)
    return (prism(76, 70, tone, gate, archway(13, 22, "#ffe27a", 34, -26), courses=12) + at(0, -68, tower(29, 92, tone, roof, "red"))
            + merlons
            + mirrored(at(76, 4, tower(22, 104, tone, roof))))


def cottage(tone, roof, courses=0):
    def window(x):
        return part(box(18, 18, 3, x, -30), "gold", stroke(f"M{x} -40v20M{x - 10} -30h20", "bark", 2), bevel=0, line=1.8)

    gable = part("M-62 -50L-31 -86L0 -19Z", tone, bevel=0, line=0, paint=shades(tone).base)
    slope = part(polygon([(-33, -92), (36, -126), (76, -50), (6, -14)], 6), roof,
                 stroke("M-22 -68L47 -102M-11 -46L58 -80M0 -26L68 -60", shades(roof).dark, 2, .4))
    return (prism(62, 52, tone, archway(22, 38, "#7d4622", 31), window(18) + window(44), courses=courses) + gable
            + stem("M-69 -46L-32 -91", roof, 8) + slope
            + at(24, -92, prism(11, 30, "brick", top=INK)) + at(28, -140, fill(disc(7) + disc(9, 8, -13) + disc(6, 20, -24), WHITE, .75)))


def column(height, tone, broken=False):
    flutes = stroke("".join(f"M{x} 6V{-height}" for x in (-8, 0, 8)), shades(tone).dark, 1.6, .45)
    return prism(27, 9, tone) + at(0, -10, cylinder(15, height, tone, flutes), "" if broken else at(0, -height, prism(25, 9, tone)))


def ruined_arch(tone, growth):
    span = part("M-66 -92Q-66 -166 0 -166Q66 -166 66 -92H36Q36 -136 0 -136Q-36 -136 -36 -92Z", tone,
                stroke("M-14 -168l4 34M14 -168l-4 34M-52 -148l24 24M52 -148l-24 24", shades(tone).dark, 2, .6))
    return span + mirrored(at(51, 0, column(72, tone))) + at(-44, -136, bush(growth), scale=.6) + at(70, 12, bush(growth), scale=.6)


def cloud(tone="foam"):
    puffs = ((34, -8, -44), (27, 36, -32), (25, -48, -26), (19, 68, -17), (17, -78, -15), (24, -18, -18), (23, 22, -17))
    _, base, dark = shades(tone)
    return at(0, 0, *(fill(disc(*puff), linear(WHITE, (.45, mix(WHITE, base)), mix(base, dark, .45))) for puff in puffs), opacity=.93)


def patch(colour, opacity=.4):
    """A soft stain that breaks up the evenness of the ground."""
    return lying(24, fill(oval(40, 17, -5, -2) + oval(26, 12, 18, 6), radial((0, colour, 1), (.6, colour, .7), (1, colour, 0)), opacity))


def tuft(colour):
    return lying(11, stroke("M-12 2l-4 -9M-8 2v-12M-4 2l4 -8M10 7l-2 -8M14 7l3 -7", colour, 2.4, .75))


def sprinkling(draw, seed, count=4):
    """A few small things lying close together; `draw` takes the number of each."""
    rng = random.Random(seed)
    return lying(19, *(at(x * rng.uniform(.5, 1.1), y * rng.uniform(.25, .55), draw(i))
                       for i, (x, y, _) in enumerate(around(count, 22, seed * 40))))


def pebbles(tone):
    return sprinkling(lambda i: part(oval(7 - i * 1.3, 4.5 - i * .7), tone, line=1.2, bevel=1.5), 3, 3)


def lily_pad(tone):
    return lying(20, flat(part("M0 0L20 6A21 21 0 1 1 20 -8Z", "green", bevel=0, line=1.6)), at(-2, -2, blades(tone, 15, 5, 36, 4)))
