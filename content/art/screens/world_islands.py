"""The floating islands of the world selection, furnished from the maps of their worlds."""
import math
import random

from art.bosses.figures import figure
from art.kit import *
from art.maps.forms import part
from art.maps.themes import desert, forest, jungle, snow, sweet, water

SIZE = (620, 700)
HALF, DEPTH = 268, 98  # The radii of an island's top.


def island(theme, *surface, half=HALF, depth=DEPTH, keel=225, seed=1):
    """A slab of a theme's turf on a hanging rock, with `surface` painted on its top."""
    rng = random.Random(seed)
    light, base, dark = theme.cliff
    unit = half / HALF
    line = max(2.2, 3.5 * unit)

    def crag(x, width, length, shade):
        corners = [(x - width, 0), (x + width, 0), (x + width * .9, length * .5), (x * .9 + width * .45, length * .74),
                   (x * .84, length), (x * .9 - width * .5, length * .7), (x - width * .92, length * .46)]
        facet = polygon([(x + width * .25, 0), (x + width * 2, 0), (x + width * 2, length), (x * .84, length), (x + width * .1, length * .6)])
        strata = "".join(f"M{-half} {y:.0f}Q0 {y + depth * 1.3:.0f} {half} {y:.0f}" for y in (keel * .2, keel * .38, keel * .56))
        paint = linear((.25, mix(light, dark, shade)), (.6, mix(base, dark, shade)), dark)
        return solid(polygon(corners, 14 * unit), theme.cliff, stroke(strata, dark, 5 * unit, .3), at(0, 5 * unit, stroke(strata, light, 3 * unit, .3)),
                     fill(facet, INK, .2), paint=paint, line=line, bevel=3 * unit, drop=0)

    crags = [crag(x * half, width * half, keel * length * rng.uniform(.94, 1.04), shade) for x, width, length, shade in (
        (-.8, .18, .52, .3), (.8, .18, .56, .5), (-.55, .25, .84, .15), (.56, .25, .8, .35), (.26, .27, 1.04, .2), (-.14, .32, 1.16, 0))]
    rim = [(half * math.cos(turn) * rng.uniform(.97, 1.03), depth * math.sin(turn) * rng.uniform(.95, 1.05))
           for turn in (i * math.tau / 18 for i in range(18))]
    top = polygon(rim, 99)
    fringe = "".join(oval(half * .075, depth * rng.uniform(.14, .27), half * .93 * math.cos(turn), depth * (.94 * math.sin(turn) + .15))
                     for turn in (i * math.pi / 22 for i in range(23)))
    turf_light, turf, turf_dark = theme.turf
    return "".join([*crags, solid(top + fringe, theme.turf, paint=mix(turf, turf_dark, .6), line=line, bevel=3 * unit, drop=5 * unit),
                    fill(top, radial(turf_light, (.7, turf), mix(turf, turf_dark, .2), centre=(.42, .4), radius=.65)),
                    clip(top, *surface, stroke(top, turf_light, 7 * unit, .7))])


def road(theme, course):
    _, base, dark = theme.road
    return stroke(course, dark, 30) + stroke(course, base, 24)


def pool(theme, rx, ry, x, y):
    ripples = stroke(f"M{x - rx * .5} {y}h{rx * .4}M{x + rx * .1} {y + ry * .4}h{rx * .35}", WHITE, 3, .7)
    return inset(oval(rx, ry, x, y), theme.water, ripples, depth=5, line=2)


def fall(tone, x, y, length, width=46):
    """A stream that pours over the edge and thins into mist."""
    light, base, dark = shades(tone)
    sheet = f"M{-width / 2} 0Q0 -8 {width / 2} 0q8 14 6 {length}h{-width - 12}q-2 {14 - length} 6 {-length}Z"
    threads = "".join(f"M{width * across} {length * start}v{length * run}" for across, start, run in ((-.3, .12, .3), (0, .3, .4), (.3, .08, .22), (.26, .5, .25)))
    return at(x, y, fill(sheet, linear((0, base, 1), (.12, light, 1), (.3, base, 1), (.75, mix(base, dark, .2), .9), (1, light, 0))),
              stroke(threads, WHITE, 3.5, .7))


def furnish(theme, *placed):
    """(prop, x, y, scale) of a theme's props, drawn from back to front."""
    props = theme.props()
    return "".join(at(x, y, props[name].svg, scale=scale) for name, x, y, scale in sorted(placed, key=lambda each: each[2]))


def rainbow_forest():
    theme = forest.THEME
    brook = stroke("M150 10Q110 40 160 100", theme.water[2], 44) + stroke("M150 10Q110 40 160 100", theme.water[1], 38)
    return at(0, 4, at(0, -62, forest.rainbow(), scale=1.16), island(theme, road(theme, "M0 -30Q-70 10 -20 40T-70 110"), brook, pool(theme, 66, 26, 140, 8)),
              fall(theme.water, 150, 74, 210, 40),
              furnish(theme, ("castle", 6, -24, .78), ("pink_tree", -128, -48, .8), ("fir", 128, -52, .8), ("oak", -206, -4, .9),
                      ("amber_tree", 214, -14, .8), ("toadstool_house", -132, 46, .66), ("duck", 146, 12, .9), ("sunflower", 68, 62, .8),
                      ("rabbit", 26, 78, .9), ("poppies", -206, 48, .8), ("bush", 222, 36, .7), ("daisies", 50, 30, 1)),
              at(226, -176, figure("foamy", 104), turn=8))


def mystical_jungle():
    theme = jungle.THEME
    return at(0, 14, at(0, -120, glow(190, "#a8ffe4", .6)), island(theme, road(theme, "M10 0Q60 50 20 110"), pool(theme, 78, 32, -136, 50), seed=2),
              fall(theme.water, -146, 72, 220), *(at(x, y, stroke(f"M0 0q10 {drop / 2} 0 {drop}", INK, 8), stroke(f"M0 0q10 {drop / 2} 0 {drop}", "green", 4),
                                                     at(0, drop, sprig(20), turn=180)) for x, y, drop in ((-236, 66, 70), (170, 96, 90), (222, 74, 60))),
              furnish(theme, ("volcano", 104, -56, .86), ("canopy", -112, -62, 1.1), ("palm", -212, -14, 1.05), ("mystic_tree", 210, -12, .9),
                      ("temple", -8, 4, 1.02), ("totem", 150, 48, .72), ("glowcaps", 214, 44, .8), ("crocodile", -136, 54, .85),
                      ("fern", -222, 34, .8), ("torch", -24, 78, .8), ("bromeliad", 92, 80, .8), ("wisps", -150, -90, 1)),
              at(-196, -212, figure("leafy", 104), turn=-8))


def icey_hills():
    theme = snow.THEME
    icicles = "".join(at(HALF * .94 * math.cos(i * .24), DEPTH * math.sin(i * .24) + 22, part(f"M-9 0H9L0 {34 + i * 17 % 34}Z", "ice", bevel=2))
                      for i in (1, 2, 3, 4, 9, 10, 11, 12))
    return at(0, 84, island(theme, road(theme, "M0 0Q-50 50 10 110"), pool(theme, 76, 28, 124, 44), seed=3), icicles,
              furnish(theme, ("peak", -104, -46, 1.08), ("peak", 112, -50, .94), ("palace", 4, 0, .92), ("fir", -222, 0, .85), ("spruce", 216, -6, .85),
                      ("igloo", -140, 52, .72), ("snowman", -58, 80, .7), ("penguin", 52, 80, .9), ("penguin_afloat", 128, 48, .85),
                      ("crystals", 222, 40, .75)),
              at(216, -204, figure("windy", 108), turn=6))


def shifting_sands():
    theme = desert.THEME
    sun = rays(170, 14, "#fff6b8", .9) + glow(130, "#fff6b8") + fill(disc(66), linear("#fffbc4", "#ffb13d"))
    return at(0, 86, at(-66, -222, sun), island(theme, road(theme, "M20 0Q70 60 10 110"), pool(theme, 70, 26, -122, 46), seed=4),
              fall(theme.turf, 178, 70, 170, 34),
              furnish(theme, ("small_pyramid", -140, -40, 1), ("palace", 150, -44, .8), ("pyramid", 0, -6, 1.22), ("palm", -212, 24, .9),
                      ("saguaro", 228, 20, .85), ("camel", 122, 64, .9), ("agave", -176, 70, .7), ("treasure", -24, 80, .75)),
              at(196, -262, figure("flamey", 100), turn=8))


def deep_blue_reef():
    """The reef keeps its sea about it, in one great drop."""
    theme = water.THEME
    dome = "M-262 10C-330 -250 -170 -400 0 -400C170 -400 330 -250 262 10Q0 120 -262 10Z"
    shafts = "".join(polygon([(x, -400), (x + width, -400), (x + width * 2 + 90, 0), (x + 90, 0)]) for x, width in ((-190, 26), (-90, 44), (30, 22)))
    sea = fill(dome, linear((0, "#6fe0f7", .92), (.5, "#2a8fe6", .95), (1, "#1a3fae", 1))) + clip(dome, fill(shafts, linear((0, WHITE, .4), (1, WHITE, 0))))
    skin = clip(dome, stroke(dome[:dome.index("Q")], "#d6ffff", 16, .45)) + stroke(dome[:dome.index("Q")], "#17408f", 3.5)
    return at(0, 76, sea, skin, island(theme, road(theme, "M-20 0Q-70 60 0 110"), seed=5),
              furnish(theme, ("shoal", -150, -170, .85), ("jellyfish", 196, -150, .8), ("submarine", 30, -226, .66), ("kelp", -200, -36, 1.15),
                      ("red_weed", 206, -34, 1.1), ("palace", -62, -26, .9), ("wreck", 116, 4, .8), ("staghorn", -206, 36, .85),
                      ("octopus", -110, 70, .66), ("pink_coral", 214, 44, .75), ("treasure", 120, 72, .7), ("crab", 30, 80, .85)),
              stroke("M-218 -226Q-186 -322 -96 -358M-234 -180l3 -14", WHITE, 11, .7))


def sweet_contest():
    theme = sweet.THEME
    return at(0, -22, at(0, -130, rays(190, 14)), island(theme, road(theme, "M0 0Q50 50 0 110"), pool(theme, 62, 24, 146, 46), seed=6),
              fall(theme.water, 156, 62, 200, 42),
              furnish(theme, ("floss_tree", -124, -54, .85), ("castle", 132, -42, .66), ("lollipop", -218, -4, .95), ("candy_cane", 232, 10, .9),
                      ("cake", 0, 6, .92), ("gingerbread_house", -140, 46, .66), ("cupcake", -52, 80, .66), ("red_gumdrop", 74, 80, .75)),
              at(0, -178, trophy(112)), at(44, -208, sparkle(20)))


def stepping_stones(course, centre, size, first, second, count):
    """Islets along a quadratic curve in the field's coordinates, half of them of each theme."""
    def point(t):
        return [(1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(*course)]

    trail = stroke("M%d %dQ%d %d %d %d" % sum(course, ()), WHITE, 7, .85, "1 16")
    steps = sorted(((*point((i + .5) / count), i) for i in range(count)), key=lambda step: step[1])
    islets = (at(x, y, island(first if i < count / 2 else second, half=30, depth=13, keel=32, seed=i)) for x, y, i in steps)
    return picture(*size, at(-centre[0], -centre[1], trail, *islets))


def island_pieces():
    islands = {"forest": rainbow_forest, "jungle": mystical_jungle, "snow": icey_hills, "desert": shifting_sands,
               "water": deep_blue_reef, "achievement": sweet_contest}
    return {f"world_selection_{name}": picture(*SIZE, draw()) for name, draw in islands.items()}


def path_pieces():
    # The centres are those at which the game draws them.
    return {
        "path_1": stepping_stones(((600, 1560), (400, 1500), (340, 1260)), (512, 1284), (400, 600), forest.THEME, jungle.THEME, 4),
        "path_2": stepping_stones(((76, 960), (0, 680), (280, 580)), (318, 724), (600, 500), jungle.THEME, snow.THEME, 5),
        "path_3": stepping_stones(((690, 550), (810, 440), (926, 560)), (778, 420), (320, 310), snow.THEME, desert.THEME, 3),
        "path_4": stepping_stones(((1336, 570), (1600, 660), (1526, 1020)), (1328, 742), (520, 590), desert.THEME, water.THEME, 5),
    }
