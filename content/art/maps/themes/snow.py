"""Icey Hills: a climb past frozen lakes to a palace of ice."""
from art.kit import *
from art.maps.forms import *
from art.maps.props import Theme, airborne, lying, standing
from art.maps.skies import ridge, sky, specks

TURF = ("#ffffff", "#e2effd", "#9dbbe8")
PINE = ("#7fe0c4", "#1f9a8a", "#0e4f66")
SLATE = ("#c9d0ee", "#8790c0", "#434478")


def props():
    baubles = (at(x, y, ball(6, tone, drop=0)) for x, y, tone in ((-26, -24, "red"), (18, -20, "gold"), (-8, -50, "magenta"),
                                                                  (22, -56, "red"), (-14, -82, "gold"), (10, -108, "red")))
    return {
        "fir": standing(30, fir(PINE, 3, True)),  # 0 and 1 stretch
        "spruce": standing(30, fir(("#a8c8ff", "#4f7fdb", "#232f8a"), 4, True)),
        "frost_tree": standing(32, tree(("#ffffff", "#d9d2ff", "#8c7fd6"), at(0, -96, sparkles(90, 60, 4, colour=WHITE)), bark=SLATE)),
        "bare_tree": standing(20, stem("M0 -40L-26 -70L-30 -92M-26 -70L-44 -74M0 -52L24 -82L40 -88M24 -82L22 -102M0 -50L-2 -106", "bark",
                                       5), trunk(56, 12),
                              stroke("M-44 -78l14 2M26 -87l14 -5M-18 -66l12 13", WHITE, 4), lean=5),
        "holly": standing(26, bush("foam", "red")),
        "rocks": standing(28, rocks(SLATE, "foam")),
        "crystals": standing(22, crystals("ice"), lean=8),
        "ice_blocks": standing(30, at(-10, -4, prism(26, 28, "ice", stroke("M8 -8l10 -12", WHITE, 3))), at(20, 8, prism(17, 18, "ice"))),
        "snowman": standing(24, _snowman(), lean=6),
        "penguin": standing(16, _penguin(), lean=8),
        "lantern": standing(12, stem("M0 0V-62", "iron", 4), at(0, -72, glow(36, "gold", .7), part("M-10 -10H10L7 10H-7Z", "gold"),
                                                                at(0, -11, cone(14, 14, "foam")))),
        "sledge": standing(28, stem("M-30 -8L14 8Q30 12 30 -2", "gold", 3), at(-3, -6, prism(26, 6, "red")), at(-3, -14, _gift("teal"))),
        "festive_tree": standing(40, at(0, 0, fir("green", 4), *baubles, at(0, -166, glow(34, "gold"), star(15)), scale=1.15),
                                 at(-34, 14, _gift("red")), at(30, 16, _gift("plum"))),
        "igloo": standing(58, _igloo()),
        "cabin": standing(62, cottage("wood", "foam", 10)),
        "palace": standing(84, castle("ice", ("#d9c8ff", "#8f7af0", "#43359e")), at(0, -130, sparkles(220, 200, 7, 13, WHITE))),
        "peak": standing(88, at(52, -8, _peak(), scale=.66), at(-14, 8, _peak()), at(-84, 30, fir(PINE, 3, True), scale=.55),
                         at(52, 36, rocks(SLATE, "foam"))),
        "cloud": airborne(cloud()),
        "floe": lying(22, part(polygon([(-26, 0), (-10, -11), (18, -9), (27, 3), (4, 13)], 4), "foam", bevel=4, line=1.5)),
        "penguin_afloat": standing(22, part(oval(27, 11), "foam", bevel=4, line=1.5), at(0, -1, _penguin(), scale=.8)),
        "drift": lying(24, fill("M-34 6Q-20 -14 0 -8Q18 -16 34 6Q0 14 -34 6Z", linear(WHITE, (.5, WHITE), "#bcd4f5")),
                       stroke("M-26 8Q0 14 30 7", TURF[2], 2, .5)),
        "tracks": lying(22, fill("".join(oval(4, 2.2, x, x * .4 + (5 if i % 2 else -3)) for i, x in enumerate(range(-25, 26, 10))), TURF[2],
                                 .7)),
        "glints": sprinkling(lambda i: fill(twinkle_path(7 - i), "#8fcbff"), 1, 3),
        "shade": patch(TURF[2], .45),
    }


def _gift(tone):
    return prism(15, 15, tone, *[stroke("M7.5 -1V-14", "gold", 3.5)] * 2) + at(0, -17, blades("gold", 11, 2, 90, 4))


def _snowman():
    return (mirrored(stem("M16 -42L38 -56M30 -51L38 -47", "bark", 2.5)) + at(0, -20, ball(26, "foam", drop=0))
            + at(0, -56, ball(20, "foam", drop=0))
            + stem("M-15 -42Q0 -34 15 -42M9 -38L13 -22", "red", 6) + fill(disc(2.3, -7, -60) + disc(2.3, 6, -60) + disc(2.3, -2, -24)
                                                                          + disc(2.3, -2, -13), INK)
            + part("M-1 -57L-19 -51L0 -50Z", "orange", bevel=0, line=1.4) + at(2, -72, part(oval(19, 6), "iron"), cylinder(11, 16, "iron"),
                                                                               turn=8))


def _penguin():
    return (mirrored(part(oval(7, 3.5, 8, 0), "orange", bevel=0, line=1.6), part("M12 -32Q26 -22 23 -10Q14 -14 12 -32Z", "iron", bevel=0))
            + part(oval(16, 24, 0, -24), "iron", fill(oval(11, 15, 0, -15) + disc(7, -5, -33) + disc(7, 5, -33), WHITE))
            + fill(disc(2, -5, -34) + disc(2, 5, -34), INK) + part("M-4 -30H4L0 -24Z", "orange", bevel=0, line=1.2))


def _igloo():
    joints = stroke("M-62 -16Q0 16 62 -16M-54 -42Q0 -16 54 -42M-34 -64Q0 -50 34 -64M10 0V22M40 -6V14M24 -31V-3M-8 -29V0M46 -38V-10M8 -57V-29M-22 -59V-31M32 -62L38 -36", "#7fa8dd", 1.8)
    return (at(0, -74, pennant("red")) + part("M-62 0C-66 -104 66 -104 62 0Q0 44 -62 0Z", "foam", joints, paint=domed("foam"))
            + part("M-56 18V-8C-56 -44 -6 -44 -6 -4V30Z", "foam") + archway(26, 38, "#ffc861", -33, 24))


def _peak():
    snow = fill("M-70 -220H70V-108L40 -92L24 -112L6 -84L-12 -110L-32 -90L-44 -110L-70 -100Z", WHITE)
    return part(polygon([(0, -200), (34, -136), (48, -128), (104, 0), (10, 34), (-104, 0), (-56, -96), (-42, -104)], 9), SLATE, snow,
                fill("M0 -204L-6 -140L14 -96L-2 -40L14 40L120 10L70 -160Z", "#3b3f9a", .28))


def backdrops():
    aurora = "".join(fill(f"M-60 {y}C160 {y - 170} 380 {y + 130} 700 {y - 110}v-190C380 {y - 60} 160 {y - 360} -60 {y - 190}Z",
                          linear((0, colour, 0), (.55, colour, .36), (1, colour, 0))) for y, colour in ((330, "#6cffd0"), (500, "#e59aff")))
    return {"bg_snow.jpg": sky(("#232a7d", "#4a63c4", "#9db4ee", "#e9d9f5"), blur(12, aurora), specks(70, 4, WHITE),
                               ridge(780, 250, 105, "#d5defc", "#8499dc", 10), ridge(950, 230, 135, "#b4c5f5", "#667fcb", 10),
                               ridge(1090, 110, 26, "#4f6bb8", "#41579f", 2))}


THEME = Theme("snow", TURF, ("#c4f0ff", "#6cb6ea", "#3556ad"), "icicles", ("#cfeaff", "#9fcdf7", "#5f8fd6"), "tracks",
              ("#e6fdff", "#5cc8f0", "#2a74cf"), props, backdrops)
