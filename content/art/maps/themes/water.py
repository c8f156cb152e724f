"""Deep Blue Reef: corals, wrecks and a sunken city."""
import math

from art.kit import *
from art.maps.forms import *
from art.maps.props import Theme, airborne, lying, standing
from art.maps.skies import HEIGHT, WIDTH, ridge, shafts, sky, specks, veil

TURF = ("#b4f5e4", "#5fcfcb", "#23849e")
REEF = ("#a9a4f0", "#6462bd", "#2b2a70")
MARBLE = ("#f2fffb", "#b9dfe0", "#56889f")


def props():
    grooves = stroke("M-24 -10q4 -14 12 -6t8 -10t12 2t12 4M-14 -2q6 -8 12 -2t10 -6t14 4M-14 -26q8 -8 14 -4", "#c23a74", 2.2, .7)
    return {
        "kelp": standing(18, _weed("green", ((-10, 96), (2, 132), (13, 74)))),  # 0 and 1 sway
        "red_weed": standing(17, _weed("magenta", ((-9, 52), (2, 78), (12, 44)))),
        "staghorn": standing(25, _staghorn("orange"), lean=6),
        "pink_coral": standing(25, _staghorn("pink"), lean=6),
        "sponges": standing(22, *(at(x, y, cylinder(r, h, "yellow"), fill(oval(r * .66, r * .26, 0, -h), "#8a4a10"), turn=x * .7)
                                  for x, y, r, h in ((0, -5, 12, 62), (-15, 1, 10, 38), (14, 3, 10, 26)))),
        "anemone": standing(22, *(at(0, -10, stem("M0 0Q5 -16 0 -30", "plum", 6), at(0, -31, ball(5.5, "cyan", drop=0)), turn=turn)
                                  for turn in (0, -24, 24, -50, 50, -76, 76)),
                            part(oval(17, 10, 0, -6), "magenta")),  # 5 squashes
        "brain_coral": standing(27, part("M-30 0C-34 -50 34 -50 30 0Q0 14 -30 0Z", "pink", grooves, paint=domed("pink"))),
        "sea_fan": standing(24, _fan(60, ("#ffc2a8", "#ff6f61", "#b02a55")), lean=8),
        "rocks": standing(28, rocks(REEF, "teal")),
        "clam": standing(24, _fan(48, ("#f0dcff", "#bd94f0", "#6a43b0")), part(oval(29, 11, 0, -4), "pink"), at(0, -14, glow(26, WHITE, .7),
                                                                                                                ball(11, "foam", drop=0))),
        "crab": standing(20, _crab()),
        "pillar": standing(24, column(58, MARBLE, True), lean=9),
        "vent": standing(20, part("M-9 -26H9L22 2Q0 12 -22 2Z", REEF, paint=sideways(REEF)), part(oval(9, 3.5, 0, -26), "night", bevel=0)),
        "anchor": standing(34, at(0, 0, stem("M0 -4V-84M-20 -70H20M-38 -32Q-30 -2 0 -2Q30 -2 38 -32", "steel", 9),
                                  stem(disc(10, 0, -96), "steel", 5), turn=14), at(-16, 8, rock(16, REEF))),
        "treasure": standing(36, at(0, -34, chest(82, True)), at(38, 4, coin_stack(12, 3)), at(-38, 0, gem(13, "red"))),
        "wreck": standing(90, _wreck()),
        "arch": standing(60, ruined_arch(MARBLE, "pink")),
        "palace": standing(84, castle(("#fff0f5", "#ffc4d6", "#b86a9e"), "teal"), at(-50, 44, _staghorn("orange"), scale=.7),
                           at(54, 44, _weed("green", ((0, 70), (10, 50))))),
        "submarine": airborne(_submarine()),
        "octopus": standing(52, _octopus()),
        "shoal": airborne(*(at(x, y, _fish("orange"), scale=size) for x, y, size in ((-44, -52, .8), (6, -70, .7), (40, -40, 1),
                                                                                     (-14, -22, .85)))),
        "blue_shoal": airborne(*(at(x, y, _fish("yellow"), scale=size) for x, y, size in ((-36, -24, .7), (0, -52, .8), (34, -20, .65)))),
        "jellyfish": airborne(at(0, -60, glow(64, "pink", .4)), stroke("".join(f"M{x} -54q-8 14 0 26t0 26" for x in (-18, -6, 6, 18)),
                                                                       "#ffc0f4", 3.5, .85),
                              part("M-32 -56C-34 -108 34 -108 32 -56" + "q-8 10 -16 0" * 4 + "Z", "pink", paint=domed("pink")),
                              at(0, -72, eyes(6, 20))),
        "glimmer": lying(16, glow(26, "cyan", .5), sparkles(40, 16, 3, 7, WHITE)),
        "starfish": lying(16, at(0, 0, part(star_path(17, inner=.45, rounding=4), "orange",
                                            fill("".join(disc(1.4, x, y) for x, y, _ in around(5, 7)), "cream"), line=1.6),
                                 scale=(1, .66))),
        "shells": sprinkling(lambda i: _fan(12, ("cream", "pink")[i]), 2, 2),
        "ripples": lying(24, stroke("M-28 -6q10 -6 20 0t20 0M-18 3q10 -6 20 0t20 0", TURF[0], 2.4, .7)),
        "shade": patch(TURF[2], .4),
        "sand": patch("#fff6d0", .6),
    }


def _weed(tone, strands):
    def strand(height):
        sides = [[(7 * math.sin(y / 13) + side * (7.5 - 6 * (y / height) ** 3), -y) for y in range(0, height, 8)] for side in (-1, 1)]
        return part(polygon([*sides[0], (7 * math.sin(height / 13), -height), *reversed(sides[1])], 8), tone, bevel=2, line=1.8)

    return "".join(at(x, 0, strand(height), turn=x * .8) for x, height in strands)


def _staghorn(tone):
    return stem("M0 0V-30Q-2 -52 6 -74M0 -16Q-26 -22 -28 -56M-22 -30L-40 -36M0 -24Q26 -28 30 -58M24 -36L40 -38M1 -48L-13 -66", tone, 10)


def _fan(r, tone):
    rim = [polar(r * .8, angle) for angle in range(-50, 51, 20)]
    shape = "".join(disc(r * .19, *point) for point in rim) + polygon([(0, 0), polar(r * .8, -63), *rim, polar(r * .8, 63)])
    return part(shape, tone, stroke("".join("M0 0L%.1f %.1f" % polar(r, angle) for angle in range(-40, 41, 20)), shades(tone).dark,
                                    min(2, r / 14), .55),
                bevel=0, line=min(2.2, r / 10))


def _crab():
    claw = stem("M12 -6L24 2M12 -9L28 -5M12 -14L24 -24", "red", 3) + part("M26 -30L22 -40A10 10 0 1 0 32 -39Z", "red", bevel=0)
    return mirrored(claw) + part(oval(18, 12, 0, -12), "red") + at(0, -25, eyes(5, 12)) + at(0, -11, mouth(12, "smile"))


def _fish(tone):
    return (part("M-14 0L-30 -12Q-25 0 -30 12Z", tone, bevel=0, line=1.8)
            + part(oval(20, 13), tone, stroke("M-8 -14q4 14 0 28M4 -14q4 14 0 28", WHITE, 4), line=1.8)
            + fill(disc(2.4, 12, -3), INK))


def _wreck():
    hull = wood("M-118 -84L-64 -80L-58 -58H70L122 -80Q110 -6 56 10H-84Q-112 -20 -118 -84Z", stroke("M-120 -36H120M-120 -14H120", "bark", 2),
                stroke("M-120 -54H120", "gold", 5),
                fill("M18 14L26 -22L38 -12L48 -34L62 14Z", INK), size=(250, 180), drop=0)
    sail = part("M-44 -176Q0 -168 52 -176Q62 -140 50 -104L34 -118L22 -96L4 -112L-14 -98L-24 -118L-42 -104Q-32 -140 -44 -176Z", "cream",
                fill(disc(7, 22, -146), REEF[2], .6))
    ship = stem("M2 -56V-200M-50 -178H58M-84 -80V-122M108 -74L150 -98", "bark", 7) + at(2, -196, pennant("night")) + sail + hull
    return (at(0, 0, ship, *(at(x, -34, metal(disc(9), drop=0), fill(disc(5.5), "night")) for x in (-72, -40, -8)), turn=-8)
            + at(-76, 24, rocks(REEF)) + at(66, 16, _weed("green", ((0, 70), (12, 50)))) + at(10, 24, _staghorn("pink"), scale=.6))


def _submarine():
    return (fill("M66 -44L210 -76V10Z", linear((0, "#fff6b8", .6), (1, "#fff6b8", 0), end=(1, 0))) + stem("M4 -84V-112H18", "steel", 5)
            + part("M-62 -42L-92 -66V-18Z", "red")
            + part(box(44, 34, 9, 0, -78), "yellow") + part(oval(72, 36, 0, -42), "yellow", paint=domed("yellow"))
            + "".join(at(x, -42, metal(disc(13), "bronze", drop=0), ball(10, "sky", drop=0)) for x in (-34, 0, 34)))


def _octopus():
    arms = mirrored(*(stem(arm, "plum", 13) for arm in ("M20 -30Q60 -16 66 -46Q68 -62 54 -60", "M16 -24Q36 8 64 0Q76 -6 70 -16",
                                                        "M6 -24Q8 14 28 14")))
    return (arms + part(oval(40, 42, 0, -62), "plum", fill(disc(5, 18, -88) + disc(3, 28, -76), "pink", .6), paint=domed("plum"))
            + at(0, -56, eyes(11, 28))
            + at(0, -38, mouth(18, "smile")) + at(-4, -100, metal("M-16 0L-20 -22L-8 -12L0 -26L8 -12L20 -22L16 0Z", drop=0), turn=-8))


def backdrops():
    weeds = "".join(stroke(f"M{x} {HEIGHT}" + "q-22 -40 0 -80t0 -80" * bends, "#0c2f7a", 13, .4)
                    for x, bends in ((30, 3), (70, 2), (250, 1), (520, 2), (570, 3), (610, 2)))
    whale = at(400, 400, fill("M-130 0Q-120 -52 -40 -46Q50 -40 104 -6L140 -36Q136 -6 126 4Q142 16 146 34L102 14Q40 40 -10 38L-4 66L-44 38Q-126 38 -130 0Z", "#14469e", .3), turn=8)
    caustics = "".join(f"M-40 {y}" + f"q40 {-26 - y % 23} 80 0t80 0" * 5 if i % 2 else f"M-110 {y}" + f"q55 {30 + y % 17} 110 0t110 0" * 4
                       for i, y in enumerate(range(20, 700, 44)))
    return {"bg_water.jpg": sky(("#2fb0e6", "#1a72cc", "#14449f", "#121f66"), shafts("#d0fbff", .2), whale, ridge(900, 200, 90, "#1a4fab",
                                                                                                                  "#143788", 50),
                                weeds, ridge(1090, 170, 120, "#112f80", "#101c5e", 60), specks(50, 6, "#b8f2ff")),
            "fg_water_waves.png": veil(blur(7, stroke(caustics, linear((0, "#e6ffff", .24), (1, "#e6ffff", 0)), 9)), shafts("#e6ffff", .13),
                                       fill(box(WIDTH, HEIGHT, 0, WIDTH / 2, HEIGHT / 2), linear((.5, "#1a3fc4", 0), (1, "#1a3fc4", .25))))}


THEME = Theme("water", TURF, REEF, "waves", ("#fff6dc", "#f5e0b0", "#bfa07a"), "pebbles", ("#7fb8ff", "#2a55cf", "#151f7d"), props,
              backdrops)
