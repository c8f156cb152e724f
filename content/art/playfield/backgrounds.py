"""The scenery behind the marbles, one for each world.

The top half, where the marbles hang, stays dim and plain. The sights stand between there and the launcher's bowl, which
hides everything below y = 1000 and the corners from y = 880.
"""
import random

from art.kit import *
from art.playfield.scenery import *


def background(out, name, far, near):
    shade = radial((.55, INK, 0), (1, INK, .42), centre=(.5, .56), radius=.78)
    out.picture(f"bg_{name}_ig.jpg", picture(WIDTH, HEIGHT, far[0], blur(1.6, *far[1:]), *near, fill(CANVAS, shade), origin=(0, 0)))


def cloud(width, colour, strength):
    puffs = "".join(disc(width * r, width * x, -width * r * .55) for x, r in ((-.3, .12), (-.1, .2), (.14, .16), (.32, .1)))
    return fill(puffs + box(width, width * .13, width), linear((0, colour, 1), (1, colour, .3)), strength)


def clouds(colour, strength, *places):
    return "".join(at(x, y, cloud(width, colour, strength)) for x, y, width in places)


def night_stars(rng, bottom):
    return motes(rng, 60, 90, bottom, WHITE, 4, .6) + at(WIDTH / 2, bottom / 2, sparkles(600, bottom, 9, 7, WHITE), opacity=.5)


def stream(x, top, source, mouth):
    """Winds down from the distance to the launcher."""
    course = (f"M{x - 8} {top}C{x - 90} {top + 34} {x + 50} {top + 52} {x - 60} {top + 110}S{x - 190} {top + 220} {x - 170} {HEIGHT}H{x + 150}"
              f"C{x + 20} {top + 220} {x - 10} {top + 170} {x + 50} {top + 110}S{x - 30} {top + 34} {x + 14} {top}Z")
    ripples = "".join(f"M{x + dx} {top + dy}h{length}" for dx, dy, length in ((-18, 38, 18), (-8, 78, 34), (-52, 122, 44), (-86, 160, 30), (-40, 176, 36)))
    return stroke(course, mix(mouth, INK, .3), 6, .5) + fill(course, linear(source, (.6, mouth))) + stroke(ripples, WHITE, 2.5, .3)


@recipe
def rainbow_forest(out):
    rng = random.Random(1)
    bow = "".join(stroke(disc(330 - 17 * i, 330, 740), mix(shades(tone).base, WHITE, .3), 18) for i, tone in enumerate(RAINBOW))
    hills, woods, meadow, bank = ridge(690, 26, 1.3, 1), ridge(760, 16, 1, 4), ridge(815, 12, 1, 1.4), ridge(905, 34, 1, 4.6)
    crowns = ("#4f9c7e", "#b9789f", "#58a377", "#c39a68", "#4a9290", "#8a7cba")
    background(out, "forest", [
        wash("#27488f", (.3, "#3f72b8"), (.52, "#7fb0d6"), (.64, "#e2d5c4")), at(330, 690, glow(300, "#fff2c9", .6)),
        at(0, 0, bow, opacity=.36), clouds(WHITE, .2, (110, 250, 220), (540, 190, 180), (470, 370, 150)),
        clouds(WHITE, .5, (80, 590, 210), (570, 560, 190)), land(hills, "#82aebf", "#8fbdb8"),
        planted(woods, row(rng, 36, .4, .62), lambda i: tree(rng, mix(crowns[i % 6], "#86b5bd", .6), "#6e93a0")),
        land(woods, "#6aa99b", "#5b9d8c"), mist(770, 60, "#d9efe4", .3),
    ], [
        land(meadow, "#62a877", "#37795f"), stream(340, 806, "#a9d7de", "#4a8fb8"), tufts(rng, meadow, "#2c6b55", 26, 60),
        planted(meadow, [(205, .7), (452, .75), (135, 1.05), (520, 1.1)], lambda i: tree(rng, crowns[(1, 3, 2, 5)[i]], "#6b5560")),
        at(14, 900, tree(rng, "#2f7d68", "#54404f"), scale=2.3), at(636, 900, tree(rng, "#357f62", "#54404f"), scale=2.5),
        *(at(x, bank(x) + 22, foliage(rng, 62, 36, "#2c745c")) for x in (70, 150, 490, 570)),
        at(150, 890, mushroom("#bf5f6e", "#dccbb8", "#f7e6d9"), scale=.75), at(186, 898, mushroom("#bf5f6e", "#dccbb8", "#f7e6d9"), scale=.45),
        at(480, 886, mushroom("#c98a58", "#dccbb8", "#f7e6d9"), scale=.6), motes(rng, 26, 560, 950, "#fff6b8"),
    ])


def temple(stone_colour):
    steps = "".join(fill(polygon([(-half + 10, y - 34), (half - 10, y - 34), (half, y), (-half, y)], 3), lit(stone_colour, .12))
                    + fill(box(2 * half - 16, 5, 2, 0, y - 33), mix(stone_colour, WHITE, .2))
                    for half, y in ((150, 0), (122, -34), (96, -68), (72, -102)))
    stairs = fill("M-20 -136H20L36 0H-36Z", mix(stone_colour, WHITE, .14)) + stroke("".join(
        f"M{-35 + y / 8.5:.0f} {-y}h{70 - y / 4.25:.0f}" for y in range(6, 136, 9)), INK, 2, .2)
    shrine = fill(box(76, 50, 3, 0, -161) + box(94, 12, 4, 0, -188) + box(44, 16, 4, 0, -200), lit(stone_colour, .12))
    return steps + stairs + shrine + at(0, -154, glow(64, "#b8ffd9", .7), fill(box(24, 36, 9), "#d9ffe0", .9))


@recipe
def mystical_jungle(out):
    rng = random.Random(2)
    canopy, floor = ridge(740, 18, 1.5, 0), ridge(822, 10, 1, 1.5)
    trunk = "M-30 0C30 200 -10 420 20 640Q26 820 -40 940H150Q70 880 66 700C50 480 80 220 44 0Z"
    giant = fill(trunk, linear("#16303f", "#28505a", end=(1, 0))) + stroke("M28 60Q50 250 34 430M44 520Q40 740 76 880", "#3d7370", 3, .5)

    def glowing(cap):
        return at(0, -44, glow(70, cap, .45)) + mushroom(cap, "#9cc4c4", "#f0e6ff")

    background(out, "jungle", [
        wash("#151c45", (.3, "#1b4060"), (.55, "#2f7d82"), (.68, "#72bba3")), at(330, 600, glow(280, "#b8ffd9", .35)),
        *(stroke(f"M{x} 0Q{x + lean} 400 {x} 800", "#1c4a5e", width, .4) for x, lean, width in ((140, 30, 26), (225, -20, 13), (440, 24, 16), (515, -30, 30))),
        beams(420, -120, range(176, 212, 7), "#b8ffd9", .24),
        planted(canopy, [(120, .85), (180, .6), (470, .65), (530, .9)], lambda i: palm("#3a8382", "#38707a")),
        *(at(x, canopy(x) + 20, foliage(rng, 64, 46, "#3d8885")) for x in range(0, 700, 80)), land(ridge(790, 4, 1, 0), "#3d8885", "#2f7074", 0),
        at(325, 812, temple("#58888c")), mist(810, 70, "#a8f0dc", .4),
    ], [
        land(floor, "#2f7568", "#173f4d"), tufts(rng, floor, "#4f9c84"),
        *(fill(oval(26 + 7 * i, 6 + 2 * i, 325 + (-1) ** i * 9, 832 + i * (17 + 2.4 * i)), lit("#4c7b80")) for i in range(6)),
        at(-14, 0, giant), at(WIDTH + 14, 0, giant, scale=(-1, 1)),
        *(at(x, 60, vine(rng, length, "#2b6e69")) for x, length in ((92, 520), (150, 300), (250, 170), (410, 210), (486, 380), (552, 560))),
        *(at(x, 96, foliage(rng, 100, 66, "#1a4552")) for x in range(0, 700, 128)),
        at(84, 880, fern(135, "#2f8570")), at(560, 884, fern(145, "#2b7f78")),
        at(180, 880, glowing("#9a6fd1")), at(218, 892, glowing("#9a6fd1"), scale=.55), at(462, 884, glowing("#c46fb5"), scale=.85),
        motes(rng, 44, 380, 940, "#d9ff9c", 8),
    ])


def igloo():
    dome = "M-56 0C-56 -74 56 -74 56 0Z"
    joints = stroke("M-56 -16Q0 -8 56 -16M-46 -36Q0 -28 46 -36M-30 0V-13M30 0V-13M-18 -31L-22 -13M20 -31L24 -13M0 -32V-52", "#5f7cba", 1.6, .6)
    return (fill(dome, lit("#b4caec")) + clip(dome, joints) + fill("M-38 3C-38 -40 4 -40 4 3Z", lit("#c4d8f2"))
            + at(-18, -6, glow(40, "#ffc970", .6)) + fill("M-30 3C-30 -28 -6 -28 -6 3Z", "#ffd98a"))


@recipe
def icy_hills(out):
    rng = random.Random(3)

    def aurora(height, colour):
        light = linear((0, "#9a6fe6", 0), (.5, colour, .4), (.92, colour, 1), (1, colour, 0))
        return "".join(fill(box(12, tall, 0, x, height(x) - tall / 2), light, .24)
                       for x, tall in ((x, rng.uniform(130, 200)) for x in range(0, WIDTH + 6, 6)))

    far, slope, near = ridge(760, 12, 1.2, 0), ridge(805, 18, 1, 2), ridge(900, 26, 1, 1.6)
    lake = oval(170, 34, 310, 880)
    background(out, "snow", [
        wash("#151a4d", (.3, "#263a82"), (.52, "#4f6cb0"), (.66, "#c2a8d1")), night_stars(rng, 520),
        blur(3, aurora(ridge(400, 50, 1.1, .4), "#5ff0c4"), aurora(ridge(520, 34, .9, 3), "#6fd0f5")),
        *(at(x, 780, peak(rng, half, tall, rock, snow)) for x, half, tall, rock, snow in (
            (220, 170, 190, "#7784c0", "#bcc3ea"), (590, 190, 220, "#7784c0", "#bcc3ea"), (50, 200, 250, "#6274b5", "#c4d1f2"),
            (400, 210, 270, "#6274b5", "#cfdaf7"))), mist(765, 70, "#d6cdee", .6),
        planted(far, row(rng, 24, .25, .42), lambda i: fir("#5a78ab", "#a9bce3")), land(far, "#a5b8e3", "#8aa0d6"),
    ], [
        land(slope, "#a9c0e8", "#5f7cbd", .6), stroke(lake, "#c4d8f5", 7, .7), fill(lake, linear("#7fc0dc", "#4779b8")),
        clip(lake, at(300, 880, streaks(220, .16))), at(440, 826, igloo(), scale=.9),
        planted(slope, [(196, .55), (140, .9), (540, 1)], lambda i: fir("#38658c", "#bcd0ef")),
        planted(near, [(44, 2), (612, 2.2)], lambda i: fir("#28507a", "#a9c0e8")),
        at(132, 906, crystals("#86c4e8"), scale=.85), at(508, 912, crystals("#9ab4f0"), scale=.7), motes(rng, 90, 300, 980, WHITE, 5),
    ])


def pyramid(half, colour):
    tip = -half * 1.05
    faces = polygon([(-half, 0), (0, tip), (half, 0)], 2)
    courses = stroke("".join(f"M{-half} {y}h{2 * half}" for y in range(0, int(tip), -12)), INK, 1.4, .12)
    return fill(faces, lit(colour)) + clip(faces, fill(f"M0 {tip}L{half} 0H{half * .3}Z", "#4a2463", .4), courses)


def dune(height, top, bottom):
    ripples = "".join("M" + "L".join(f"{x} {height(x + i * 9) + 20 + i * 15:.1f}" for x in range(0, WIDTH + 1, 16)) for i in range(5))
    return land(height, top, bottom, .5) + stroke(ripples, mix(bottom, INK, .4), 2, .2, "90 50 30 70")


@recipe
def shifting_sands(out):
    rng = random.Random(4)
    far, middle, near = ridge(742, 10, 1.4, 2), ridge(800, 22, 1, .2), ridge(880, 26, .9, 3.2)
    mesa = polygon([(-110, 0), (-74, -50), (-64, -130), (-10, -134), (-2, -96), (30, -98), (42, -44), (100, 0)], 6)
    butte = fill(mesa, lit("#9c5f7c")) + clip(mesa, stroke("M-90 -104H90M-90 -78H90M-110 -44H110", INK, 6, .1))
    background(out, "desert", [
        wash("#241a52", (.26, "#4d2f73"), (.46, "#96527f"), (.58, "#d98378"), (.67, "#f2bd88")), night_stars(rng, 380),
        at(520, 270, fill(moon_path(30), "#ffe6c9", .45)), at(236, 664, glow(270, "#ffd9a0", .55), fill(disc(66), linear("#fff0c4", "#ffc48a"))),
        clouds("#f7b09c", .36, (110, 500, 240), (520, 450, 200), (340, 596, 170)), at(64, 752, butte, scale=.85),
        at(540, 756, pyramid(92, "#cf8d7c")), at(410, 764, pyramid(142, "#dc9a7a")), dune(far, "#d99878", "#b5716e"), mist(750, 40, "#ffd9a0", .3),
    ], [
        dune(middle, "#cf8c68", "#8f5266"), fill(oval(88, 17, 226, 846), "#6f7a66"), fill(oval(78, 12, 228, 846), linear("#e8c4a5", "#4f8fa8")),
        at(140, 846, palm("#4a6e6b", "#6b4455"), scale=.85), at(176, 838, palm("#587a6b", "#6b4455"), scale=(-.55, .55)),
        at(296, 842, fern(34, "#587a6b")), dune(near, "#b0705f", "#6b3d5e"),
        planted(near, [(566, 1.6), (486, .7), (44, 1.25)], lambda i: cactus("#4f7568")),
        at(520, 920, boulder("#855064"), scale=.8), at(118, 908, boulder("#855064"), scale=.6), motes(rng, 22, 600, 940, "#ffe0b0", 5),
    ])


def fish(colour):
    return fill("M-16 0Q0 -14 16 0Q0 14 -16 0ZM-12 0L-25 -8Q-21 0 -25 8Z", colour)


def jellyfish(colour):
    arms = "".join(f"M{x} 0q-7 14 0 28t0 28" for x in (-14, -5, 5, 14))
    return glow(60, colour, .3) + stroke(arms, colour, 2.5, .4) + fill("M-25 2C-28 -36 28 -36 25 2Q0 9 -25 2Z", lit(colour, .4), .55)


def wreck(colour):
    hull = "M-120 -62L-70 -54L-64 -40H62L68 -72H116Q112 -10 84 6H-66Q-104 -14 -120 -62Z"
    masts = stroke("M-24 -40V-190M-66 -156H18M42 -40V-128M-116 -62L-160 -82", colour, 7)
    sail = fill("M-62 -152H14Q24 -116 12 -84L-4 -102L-18 -80L-34 -108L-58 -92Q-50 -122 -62 -152Z", mix(colour, WHITE, .2), .7)
    return masts + sail + fill(hull, colour) + fill("".join(disc(6, x, -20) for x in (-44, -8, 28, 64)), "#7fd0d9", .5)


def sponges(colour):
    return "".join(at(x, 0, fill(f"M-8 0L-13 {-tall}H13L8 0Z", lit(colour)), fill(oval(13, 5, 0, -tall), mix(colour, WHITE, .3)),
                      fill(oval(9, 3, 0, -tall), mix(colour, INK, .5)), turn=x * .7) for x, tall in ((-20, 48), (20, 60), (0, 80)))


@recipe
def deep_blue_reef(out):
    rng = random.Random(5)
    far, bed = ridge(770, 22, 1.3, 1), ridge(846, 12, 1, 1.5)
    shoal = "".join(at(rng.gauss(220, 60), rng.gauss(560, 26), fish("#6fb8d1"), scale=rng.uniform(.4, .7), turn=-10, opacity=.5) for _ in range(22))
    background(out, "water", [
        wash("#1f6a9c", (.25, "#174a85"), (.5, "#174f87"), (.7, "#2f8aa8")), beams(200, -160, range(150, 196, 7), "#b5f5ff", .3, 1150), shoal,
        at(330, 760, glow(260, "#6fe0dc", .3)), at(384, 776, wreck("#1c5480"), turn=-9),
        planted(far, row(rng, 90, .4, .7), lambda i: coral(rng, "#256a94")), land(far, "#27729c", "#20608f"), mist(820, 60, "#5fc4cc", .35),
    ], [
        at(520, 520, jellyfish("#e6a0e0"), turn=12), at(112, 400, jellyfish("#b0a8f5"), turn=-10, scale=.7),
        land(bed, "#6fa5a8", "#2f5f87"), stroke("".join(f"M{rng.uniform(120, 460):.0f} {y}q14 -6 28 0t28 0" for y in range(866, 990, 9)), "#b5f5ff", 2, .2),
        *(at(x, 900, kelp(length, colour, x)) for x, length, colour in (
            (24, 420, "#1d6e78"), (58, 310, "#27857f"), (616, 460, "#1d6e78"), (582, 300, "#27857f"))),
        at(128, 872, coral(rng, "#b8659a"), scale=1.25), at(520, 872, coral(rng, "#c47c78"), scale=1.1),
        at(112, 892, boulder("#35568c"), scale=1.3), at(536, 892, boulder("#35568c"), scale=1.2),
        at(200, 886, sponges("#7f6cc0"), scale=.8), at(452, 890, sponges("#bda070"), scale=.55),
        at(384, 912, fill(star_path(20, inner=.42, rounding=4), lit("#d18a7c")), scale=(1, .6), turn=12),
        at(262, 760, fish(lit("#d9b06f"))), at(228, 782, fish(lit("#d9b06f")), scale=.7),
        *(at(x + rng.uniform(-16, 16), y, bubble(rng.uniform(3, 8)), opacity=.4) for x in (84, 566) for y in range(300, 780, 52)),
        motes(rng, 40, 200, 900, "#b5f5ff", 4, .5),
    ])


def cake_castle(sponge, icing):
    def tier(width, height, x, y):
        drips = "".join(box(14, 18 + i % 3 * 7, 7, x + dx, y - height + 9 + i % 3 * 3.5) for i, dx in enumerate(range(7 - width // 2, width // 2, 14)))
        return fill(box(width, height, 5, x, y - height / 2), lit(sponge)) + fill(drips + box(width + 6, 12, 6, x, y - height + 2), icing)

    def tower(x, y, height):
        swirl = "".join(oval(24 - 6 * i, 9, x, y - height - 6 - 11 * i) for i in range(4))
        return tier(42, height, x, y) + fill(swirl, lit("#e695bd", .3)) + fill(box(10, 18, 5, x, y - height + 44), "#ffe6b0")

    return (tower(0, -100, 70) + tier(98, 52, 0, -60) + tier(154, 64, 0, 0) + tower(-88, 0, 104) + tower(88, 0, 104)
            + fill("M-17 0V-20a17 17 0 0 1 34 0V0Z", "#7a4466"))


@recipe
def candy_land(out):
    rng = random.Random(6)
    far, middle, near = ridge(720, 24, 2, 1), ridge(800, 12, 1, 1.5), ridge(890, 26, 1, 1.6)
    sweets, cream = ("#d1709f", "#6fb5b8", "#d9a56f", "#947cd1"), "#f2d9e3"

    def gumdrop(colour):
        sugar = "".join(disc(1.3, rng.uniform(-15, 15), rng.uniform(-30, -3)) for _ in range(14))
        return fill("M-23 0C-24 -52 24 -52 23 0Q0 8 -23 0Z", lit(colour, .3)) + fill(sugar, WHITE, .5)

    sprinkles = "".join(at(rng.uniform(0, WIDTH), rng.uniform(826, 990), fill(box(10, 3.5, 2), mix(sweets[i % 4], WHITE, .35)), turn=rng.uniform(-50, 50))
                        for i in range(90))
    background(out, "achiev", [
        wash("#33205f", (.28, "#5c3a8c"), (.5, "#a566ab"), (.65, "#f0b4c0")), night_stars(rng, 480), at(325, 690, rays(520, 14, "#ffe0ea", .2)),
        clouds("#ffc4e6", .22, (120, 290, 230), (530, 380, 200)), clouds("#ffd9ee", .5, (90, 600, 220), (560, 570, 200)),
        land(far, "#e0b4d6", "#a878b8", .7), planted(far, [(40, .4), (130, .3), (500, .34), (590, .42)], lambda i: lollipop("#c48cc4", "#e6c4e0")),
        at(325, 800, cake_castle("#b87f94", "#f2d6e3"), scale=1.05), mist(800, 50, "#ffd9e6", .3),
    ], [
        land(middle, "#c983ad", "#7a488c", .6), sprinkles, stream(330, 796, "#96606b", "#5c3347"),
        planted(middle, [(150, .75), (500, .8)], lambda i: lollipop(sweets[1 + i], cream)),
        at(46, 900, lollipop(sweets[0], cream), scale=1.7, turn=5), at(596, 910, candy_cane("#c45f7f", cream), scale=(-1.7, 1.7), turn=4),
        planted(near, [(120, 1), (166, .65), (474, .7), (524, 1.05)], lambda i: gumdrop(sweets[3 - i])), motes(rng, 26, 500, 940, "#ffe6f5"),
    ])
