"""What the worlds' backgrounds are made of. Plants and rocks stand on the origin; nothing has an outline."""
import math

from art.kit import *

WIDTH, HEIGHT = 640, 1136
CANVAS = box(WIDTH, HEIGHT, 0, WIDTH / 2, HEIGHT / 2)


def wash(*stops):
    return fill(CANVAS, linear(*stops))


def mist(y, depth, colour, strength=.5):
    """A band of haze, which sets what is behind it further off."""
    return fill(box(WIDTH, 2 * depth, 0, WIDTH / 2, y), linear((0, colour, 0), (.5, colour, 1), (1, colour, 0)), strength)


def lit(colour, light=.2, shade=.22):
    """A gentle paint with the light from the upper left."""
    return linear(mix(colour, WHITE, light), (.5, colour), mix(colour, INK, shade), start=(.15, 0), end=(.85, 1))


def ridge(y, swell, waves, phase):
    """The height of rolling ground at each x."""
    def height(x):
        angle = 2 * math.pi * waves * x / WIDTH + phase
        return y + swell * (math.sin(angle) + .3 * math.sin(2.3 * angle + 1))
    return height


def land(height, top, bottom, rim=.3):
    crest = "M" + "L".join(f"{x} {height(x):.1f}" for x in range(-16, WIDTH + 17, 8))
    return fill(f"{crest}V{HEIGHT + 9}H-16Z", linear(top, (.45, bottom), bottom)) + stroke(crest, mix(top, WHITE, .5), 3, rim)


def planted(height, places, draw):
    """`draw(i)` on the ground at each (x, scale)."""
    return "".join(at(x, height(x) + 8 * scale, ground_shadow(34, 7, .2), draw(i), scale=scale) for i, (x, scale) in enumerate(places))


def row(rng, step, small, large):
    return [(x + rng.uniform(-.3, .3) * step, rng.uniform(small, large)) for x in range(0, WIDTH + step, step)]


def motes(rng, count, top, bottom, colour, size=7, strength=.7):
    return "".join(at(rng.uniform(10, WIDTH - 10), rng.uniform(top, bottom), glow(size * rng.uniform(.4, 1), colour, strength))
                   for _ in range(count))


def beams(x, y, angles, colour, strength=.2, reach=1000):
    paint = radial((0, colour, 1), (1, colour, 0), centre=(0, 0), radius=reach, absolute=True)
    shafts = "".join(polygon([(0, 0), polar(reach, angle), polar(reach, angle + 2 + i % 3 * 1.2)]) for i, angle in enumerate(angles))
    return blur(7, at(x, y, fill(shafts, paint, strength)))


def foliage(rng, rx, ry, colour, count=16):
    """A crown of clumps, centred on the origin and lighter toward the top."""
    spots = sorted((polar(math.sqrt(rng.random()), rng.uniform(0, 360)) for _ in range(count)), key=lambda spot: -spot[1])
    size = min(rx, ry) * .5
    clumps = "".join(fill(disc(size * rng.uniform(.75, 1.1), x * rx * .78, y * ry * .72),
                          lit(mix(colour, INK if y > 0 else WHITE, abs(y) * .14), .13, .1)) for x, y in spots)
    return fill(oval(rx * .9, ry * .85), mix(colour, INK, .16)) + clumps


def tree(rng, leaves, bark):
    trunk = "M-13 0Q-5 -14 -6 -50L-24 -82L-18 -85L-1 -62L16 -88L22 -84L6 -50Q5 -14 13 0Z"
    return fill(trunk, lit(bark)) + at(0, -112, foliage(rng, 56, 50, leaves))


def fir(colour, snow):
    tiers = []
    for y, half in ((-12, 44), (-44, 35), (-74, 25)):
        shape = f"M0 {y - 56}Q{half * .4} {y - 18} {half} {y}Q0 {y + 14} {-half} {y}Q{-half * .4} {y - 18} 0 {y - 56}Z"
        cap = "".join(disc(half * .36, half * x, y - 23 - 5 * x) for x in (-.7, -.2, .35)) + box(90, 40, 0, 0, y - 46)
        tiers.append(fill(shape, lit(colour)) + clip(shape, fill(cap, lit(snow, .1))))
    return fill(box(9, 20, 2, 0, -6), mix(colour, INK, .4)) + "".join(tiers)


def peak(rng, half, height, rock, snow):
    outline = polygon([(-half, 0), (-half * .42, -height * .52), (-half * .3, -height * .56), (0, -height), (half * .34, -height * .6),
                       (half * .48, -height * .55), (half, 0)], 7)
    cap = polygon([(-half, -height), (half, -height)] + [(half * (.6 - i * .15), -height * (rng.uniform(.4, .5) if i % 2 else .62)) for i in range(9)], 4)
    shade = polygon([(0, -height), (half, -height), (half, 0), (half * .1, 0), (half * .2, -height * .3), (-half * .04, -height * .58)])
    return fill(outline, rock) + clip(outline, fill(cap, snow), fill(shade, "#1b2470", .22))


def frond(length, colour, leaflets=11):
    """Arches out to the right."""
    def spine(t):
        return length * t, -length * (1.05 * t - .85 * t * t)

    blade = "M0 0Q15 -13 0 -34Q-10 -14 0 0Z"
    blades = "".join(at(*spine(t), fill(blade, mix(colour, tint, .1)), turn=turn + 85 * t, scale=length / 130 * (1.12 - t * .75))
                     for t in ((i + 1) / leaflets for i in range(leaflets)) for turn, tint in ((-6, WHITE), (104, INK)))
    return blades + stroke(f"M0 0Q{length * .5} {-length * .525} {length} {-length * .2}", mix(colour, WHITE, .15), length / 55)


def fern(size, colour):
    return mirrored(*(at(0, 0, frond(size * share, mix(colour, INK, dim)), turn=turn) for turn, share, dim in ((-42, .85, .18), (-14, 1, .08), (14, .9, 0))))


def palm(colour, bark):
    trunk = "M0 0Q26 -80 6 -170"
    return stroke(trunk, bark, 13) + stroke(trunk, mix(bark, INK, .25), 13, .5, ".1 20") + at(6, -168, fern(78, colour), at(0, 0, mirrored(
        at(0, 0, frond(64, colour), turn=48))))


def mushroom(cap, stem, spots):
    dots = disc(5, -15, -48) + disc(6.5, 5, -56) + disc(4, 20, -44) + disc(3, -2, -42) + disc(3, -26, -39)
    return (fill("M-8 -36Q-6 -14 -12 0Q0 6 12 0Q6 -14 8 -36Z", lit(stem)) + fill(oval(33, 6, 0, -34), mix(cap, INK, .4))
            + fill("M-35 -35C-32 -76 32 -76 35 -35Q0 -40 -35 -35Z", lit(cap)) + fill(dots, spots, .75))


def boulder(colour):
    shape = polygon([(-46, 4), (-38, -26), (-10, -42), (26, -34), (48, 4)], 12)
    return at(0, 3, ground_shadow(60, 10, .3)) + fill(shape, lit(colour)) + clip(shape, fill("M-4 -20L30 -36L60 8H8Z", INK, .14))


def tufts(rng, height, colour, count=40, below=120):
    places = ((rng.uniform(0, WIDTH), rng.uniform(14, below)) for _ in range(count))
    return stroke("".join(f"M{x:.0f} {height(x) + y:.0f}m-5 -7l3 7l2 -11l2 11l4 -8" for x, y in places), colour, 2, .45)


def vine(rng, length, colour):
    """Hangs from the origin."""
    def sway(y):
        return 9 * math.sin(y / 42 + length)

    leaves = "".join(at(sway(y), y, at(8, -8, fill(leaf_path(9), lit(colour))), turn=rng.uniform(60, 100) + i % 2 * 110)
                     for i, y in enumerate(range(20, length, 24)))
    return stroke("M" + "L".join(f"{sway(y):.1f} {y}" for y in range(0, length, 8)), mix(colour, INK, .2), 3) + leaves


def crystals(colour):
    shard = fill("M-9 0L-13 -52L0 -72L13 -52L9 0Z", lit(colour, .35)) + fill("M0 -72L13 -52L9 0H1Z", INK, .16)
    return "".join(at(x, 0, shard, turn=turn, scale=scale) for x, turn, scale in ((-14, -32, .65), (16, 28, .8), (0, -4, 1.15)))


def cactus(colour):
    limbs = "M0 0V-104M0 -36H-16Q-28 -36 -28 -50V-74M0 -52H15Q26 -52 26 -64V-88"
    return stroke(limbs, mix(colour, INK, .22), 18) + at(-2, -1, stroke(limbs, colour, 12)) + at(-4, -1, stroke(limbs, mix(colour, WHITE, .25), 2))


def coral(rng, colour, length=38, depth=4):
    """Forks again and again."""
    twig = stroke(f"M0 0Q{rng.uniform(-6, 6):.1f} {-length / 2:.1f} 0 {-length:.1f}", mix(colour, WHITE, .2 - depth * .05), 4 + depth * 2.2)
    forks = (at(0, -length, coral(rng, colour, length * rng.uniform(.66, .86), depth - 1), turn=side * rng.uniform(18, 38))
             for side in (-1, 1) if depth)
    return twig + "".join(forks)


def kelp(length, colour, phase):
    def edge(side):
        return [(13 * math.sin(y / 38 + phase) + side * 12 * math.sin(math.pi * (y / length * .9 + .1)), -y) for y in range(0, length + 1, 10)]
    return fill(polygon(edge(-1) + edge(1)[::-1], 5), lit(colour, .14))


def lollipop(colour, cream):
    spiral = "M" + "L".join("%.1f %.1f" % polar(angle / 26, angle) for angle in range(0, 1060, 15))
    return (fill(box(7, 100, 3, 0, -48), lit(cream)) + at(0, -128, fill(disc(40), lit(colour)), clip(disc(40), stroke(spiral, cream, 6, .8)),
                                                        stroke(arc(33, -75, -20), WHITE, 4, .4)))


def candy_cane(colour, cream):
    cane = "M0 0V-110a24 24 0 0 1 48 0v10"
    stripes = stroke(cane, colour, 15, dash="13 13").replace("<path", '<path stroke-linecap="butt"')
    return stroke(cane, cream, 15) + stripes + at(-3, -2, stroke(cane, WHITE, 3, .3))
