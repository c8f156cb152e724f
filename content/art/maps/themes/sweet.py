"""Sweet Contest: a land of cake and candy."""
import math

from art.kit import *
from art.maps.forms import *
from art.maps.props import Theme, airborne, lying, standing
from art.maps.signs import board
from art.maps.skies import far_clouds, ridge, sky

TURF = ("#ffe6f2", "#ffb0d2", "#d9609c")
CHOCOLATE = ("#c48a5c", "#85492c", "#48231c")
BISCUIT = ("#ffe6ad", "#efb765", "#a8662c")
MINT = ("#e0fff0", "#7fe8c4", "#249a8c")


def props():
    return {
        "board": board(),
        "lollipop": standing(22, _lollipop("red", "foam"), lean=7),
        "blue_lollipop": standing(22, _lollipop("sky", "foam"), lean=7),
        "candy_cane": standing(16, _striped("M0 0V-74a17 17 0 0 1 34 0v6", "red", 12), lean=8),
        "floss_tree": standing(32, tree(("#f0e0ff", "#c49af7", "#7a4ac4"), bark="cream")),
        "red_gumdrop": standing(19, _gumdrop("red")),  # 5 to 11 squash
        "green_gumdrop": standing(19, _gumdrop("green")),
        "gold_gumdrop": standing(19, _gumdrop("yellow")),
        "cupcake": standing(28, _cupcake()),
        "jelly": standing(28, cylinder(34, 3, "foam"), *(at(0, -4 - 14 * i, cylinder(26 - 6 * i, 14, "orange")) for i in range(3)),
                          at(0, -46, _cherry())),
        "marshmallows": standing(24, at(-12, -3, cylinder(16, 22, "foam")), at(15, 6, cylinder(14, 18, MINT))),
        "macarons": standing(22, *(at(x, -21 * i, cylinder(21, 5, tone), at(0, -6, cylinder(18, 3, "cream")),
                                      at(0, -11, cylinder(21, 5, tone)))
                                   for i, (x, tone) in enumerate(((0, "plum"), (3, "yellow"), (-1, "teal"))))),
        "mint_tree": standing(32, tree(MINT, *(at(x, y, ball(6, "red", drop=0)) for x, y in ((-30, -80), (0, -118), (28, -86))),
                                       bark=CHOCOLATE)),
        "ice_cream": standing(22, _ice_cream(), lean=6),
        "doughnut": standing(30, at(0, -10, _doughnut(), scale=(1, .68))),
        "chocolate": standing(28, prism(34, 8, CHOCOLATE), *(at(x, y - 8, prism(12, 5, CHOCOLATE))
                                                             for x, y in ((0, -8), (-16, 0), (16, 0), (0, 8)))),
        "cake": standing(76, _cake()),
        "gingerbread_house": standing(62, cottage(BISCUIT, "magenta"), at(-58, 22, _gumdrop("green"), scale=.6),
                                      at(40, 28, _gumdrop("red"), scale=.6)),
        "castle": standing(84, castle(BISCUIT, "red")),
        "trophy": standing(42, cylinder(52, 18, "plum"), at(0, -78, rays(104), trophy(138))),
        "cloud": airborne(cloud("pink")),
        "swim_ring": lying(22, at(0, 0, _doughnut(), scale=(.7, .42))),
        "sprinkles": sprinkling(lambda i: at(0, 0, stroke("M-4 0h8", (WHITE, "yellow", "sky", "green", "plum")[i], 4), turn=i * 50), 1, 5),
        "buttons": sprinkling(lambda i: part(oval(7, 4.6), ("sky", "orange", "green")[i], line=1.3, bevel=1.5), 2, 3),
        "icing": patch(WHITE, .65),
        "shade": patch(TURF[2], .25),
    }


def _striped(path, tone, width):
    return stem(path, "foam", width) + band(path, tone, width, .9, "9 10")


def _lollipop(tone, swirl):
    spiral = "M0 0" + "".join("L%.1f %.1f" % polar(angle / 30, angle) for angle in range(0, 1080, 15))
    return stem("M0 0V-70", "cream", 6) + at(0, -92, ball(35, tone, stroke(spiral, swirl, 5.5), drop=0))


def _gumdrop(tone):
    sugar = "".join(disc(1.2, 13 * math.sin(i * 2.4), -4 - i * 2.4) for i in range(11))
    return part("M-21 0C-20 -46 20 -46 21 0Q0 12 -21 0Z", tone, fill(sugar, WHITE, .8), at(-8, -23, gloss(oval(6, 3.5)), turn=-45),
                paint=domed(tone))


def _cherry():
    return stroke("M0 -12Q2 -24 10 -26", INK, 2) + at(0, -6, ball(9.5, "red", drop=0))


def _cupcake():
    case = part("M-29 -30H29L21 0Q0 10 -21 0Z", "sky", stroke("M-18 -30L-13 4M-6 -30L-4 6M6 -30L4 6M18 -30L13 4", "#1a5cb8", 1.8, .5))
    return case + "".join(part(oval(r, 12, 0, y), "cream") for r, y in ((33, -34), (25, -47), (15, -59))) + at(0, -68, _cherry())


def _ice_cream():
    waffle = stroke("".join(f"M{x} -60l40 60M{-x} -60l-40 60" for x in range(-56, 20, 12)), BISCUIT[2], 1.4, .6)
    return (part("M-22 -58H22L5 2H-5Z", BISCUIT, waffle)
            + "".join(at(0, y, part(disc(23) + disc(8, -18, 14) + disc(9, 0, 18) + disc(8, 18, 14), tone, paint=domed(tone)))
                                                                   for y, tone in ((-74, CHOCOLATE), (-104, MINT)))
            + at(0, -126, _cherry()))


def _doughnut():
    sprinkles = "".join(at(x, y, stroke("M-2.5 0h5", (WHITE, "yellow", "red")[i % 3], 3), turn=i * 70)
                        for i, (x, y, _) in enumerate(around(9, 21)))
    return part(ring(34, 9, 0, 8), BISCUIT) + part(ring(32, 11), "sky", sprinkles)


def _cake():
    def tier(r, tone, icing):
        drips = "".join(box(r / 3.6, 24 + i % 3 * 9, r, r * i / 3.6, -44 + r * .42 * math.sqrt(1 - (i / 3.6) ** 2)) for i in range(-3, 4))
        return cylinder(r, 44, tone, fill(drips, icing), top=icing)

    candles = "".join(at(x, y, _striped("M0 0V-24", "sky", 6), at(0, -38, glow(18, "gold", .7), flame(20)))
                      for x, y in ((0, -148), (-19, -140), (19, -140)))
    berries = "".join(at(x, y, _cherry()) for x, y in ((-66, -44), (-40, -26), (0, -20), (40, -26), (66, -44)))
    return (cylinder(92, 5, "foam") + at(0, -6, tier(80, CHOCOLATE, "#fffdf2")) + at(0, -52, tier(56, MINT, "#ff85ad"))
            + at(0, -98, tier(35, BISCUIT, "#fffdf2")) + berries + candles)


def backdrops():
    return {"bg_achiev.jpg": sky(("#7a5ce0", "#b48cf5", "#8fd4f7", "#d0f5f0"), at(320, 420, rays(760, 14, WHITE, .2),
                                                                                  sparkles(620, 760, 22, 10, WHITE)),
                                 far_clouds(140, 760, 7, "pink", .45), ridge(930, 240, 110, "#b9a8f2", "#cfe0f7"),
                                 ridge(1090, 220, 150, "#9a86e3", "#b4b8f0"))}


THEME = Theme("achievement", TURF, BISCUIT, "drips", ("#ffffff", "#fff3dc", "#a05ad6"), "stripes", ("#dba877", "#9a5a34", "#5c2c1e"), props,
              backdrops)
