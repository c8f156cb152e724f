"""Rainbow Forest: meadows, and trees in every colour of marble."""
from art.kit import *
from art.maps.forms import *
from art.maps.props import Theme, airborne, standing
from art.maps.skies import far_clouds, ridge, sky, treeline

TURF = ("#d2f78a", "#82d444", "#2f8f34")


def props():
    apples = (at(x, y, ball(6.5, "red", drop=0)) for x, y in ((-34, -76), (-8, -120), (26, -98), (6, -70), (40, -66)))
    return {
        "oak": standing(33, tree("green", *apples)),  # 0 and 1 stretch
        "fir": standing(30, fir(("#8fe8a0", "#23a566", "#0d5a48"))),
        "pink_tree": standing(33, tree("pink")),
        "amber_tree": standing(33, tree("orange")),
        "violet_tree": standing(33, tree(("#e2c4ff", "#a66cf2", "#54289c"))),
        "sunflower": standing(14, flower(56, 20, "yellow", "bark")),  # 5 and 6 sway
        "poppies": standing(16, at(-11, -2, flower(40, 13, "red")), at(11, 2, flower(28, 12, "sky"))),
        "golden_tree": standing(33, tree("yellow", bark="cream")),
        "blue_tree": standing(33, tree("cyan", bark="cream")),
        "bush": standing(26, bush("green", "magenta")),
        "toadstools": standing(21, at(-7, -2, mushroom(22, "red")), at(19, 5, mushroom(12, "orange")), lean=8),
        "rocks": standing(28, rocks(cap="green")),
        "stump": standing(20, cylinder(18, 18, "bark", top="#efba7a"), stroke(oval(11, 4.4, 0, -18) + oval(4, 1.6, 0, -18), "wood", 1.5)),
        "fence": standing(30, wall(-1, stem("M-32 -12H32M-32 -26H32", "wood", 5), *(stem(f"M{x} 0V-34", "cream", 7)
                                                                                    for x in (-24, 0, 24)))),
        "rabbit": standing(16, _rabbit()),
        "cottage": standing(62, cottage("cream", "red")),
        "windmill": standing(46, _windmill()),
        "castle": standing(84, castle("cream", "magenta")),
        "toadstool_house": standing(48, mushroom(74, "red", 1.2), archway(24, 40, "#7d4622", -4, 4), part(disc(7, 15, -48), "gold",
                                                                                                          bevel=0)),
        "rainbow": airborne(rainbow()),
        "balloon": airborne(balloon("red", "yellow")),
        "cloud": airborne(cloud()),
        "lily": lily_pad("pink"),
        "duck": standing(16, part("M-18 -14Q-6 -10 4 -14Q20 -14 16 -2Q0 8 -12 0Z", "yellow"), part("M16 -25l10 3l-10 4Z", "orange",
                                                                                                   bevel=0),
                         part(disc(9, 9, -22), "yellow"), fill(disc(1.8, 12, -24), INK)),
        "daisies": sprinkling(lambda i: blossom(6.5, "foam"), 1),
        "clover": sprinkling(lambda i: blossom(6, ("pink", "yellow", "sky")[i]), 2, 3),
        "tuft": tuft(TURF[2]),
        "shade": patch(TURF[2], .3),
        "sunspot": patch("#f0ff9a", .6),
    }


def rainbow():
    bows = "".join(stroke(arc(150 - 10 * i, -88, 88), mix(shades(tone).base, WHITE, .15), 11) for i, tone in enumerate(RAINBOW))
    return at(0, -20, stroke(arc(120, -88, 88), WHITE, 78, .55), bows) + mirrored(at(120, 14, cloud(), scale=.8))


def balloon(tone, stripe):
    bag = "M-16 -44C-80 -100 -52 -160 0 -160C52 -160 80 -100 16 -44Z"
    gores = (fill(oval(36, 64, 0, -100), stripe) + fill(oval(14, 64, 0, -100), tone)
             + fill(bag, radial((0, WHITE, .5), (.5, WHITE, 0), (1, INK, .35), centre=(.35, .25), radius=.8)))
    return stroke("M-14 -44L-10 -18M14 -44L10 -18", INK, 2) + part(bag, tone, gores) + part(box(28, 20, 5, 0, -10), "wood")


def _windmill():
    sail = (part(box(22, 66, 2, 13, -52), "foam", stroke("M13 -86V-18M2 -36h24M2 -52h24M2 -68h24", "wood", 1.6), bevel=0)
            + stem("M0 0V-88", "bark", 4))
    body = part("M-28 -120H28L42 -4Q0 22 -42 -4Z", "cream", stroke("M-40 -56Q0 -36 40 -56", "wood", 5), paint=sideways("cream"), bevel=0)
    return (body + archway(22, 34, "#7d4622", -4, 8) + at(0, -118, cone(38, 56, "sky"))
            + at(-6, -116, *(at(0, 0, sail, turn=turn) for turn in (35, 125, 215, 305)), rivet(8)))


def _rabbit():
    ears = "".join(at(x, -32, part(oval(4.5, 13, 0, -10), "foam", fill(oval(2, 8, 0, -10), "pink"), bevel=0), turn=turn)
                   for x, turn in ((-11, -14), (-3, 12)))
    return (part(disc(5, 17, -8), "foam") + part(oval(15, 13, 2, -11), "foam") + ears + part(oval(12, 10, -8, -26), "foam")
            + fill(disc(1.7, -13, -27) + disc(1.7, -4, -27), INK) + fill(disc(1.8, -9, -23), "pink"))


def backdrops():
    bow = "".join(stroke(arc(470 - 17 * i, -90, 90), tone, 17.5) for i, tone in enumerate(RAINBOW))
    return {"bg_forest.jpg": sky(("#3f95ea", "#93d6fa", "#e6f9ee", "#e6f9ee"), at(400, 760, bow, opacity=.2), far_clouds(120, 640, 7),
                                 ridge(790, 190, 150, "#93cfd6", "#cdeee4"), treeline(880, 30, "#7cc8ac", "#b5e6cf"),
                                 treeline(1010, 44, "#58b294", "#86ceae"))}


THEME = Theme("forest", TURF, ("#e0a566", "#ad6a36", "#5e3220"), "scallops", ("#fff6d8", "#f7dfa6", "#c9975a"), "dirt",
              ("#d8f8ff", "#4cc4f5", "#1f78d1"), props, backdrops)
