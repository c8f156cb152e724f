"""Shifting Sands: mesas, canyons, oases and pyramids."""
from art.kit import *
from art.maps.forms import *
from art.maps.props import Theme, airborne, lying, standing
from art.maps.skies import far_clouds, ridge, sky
from art.maps.themes.forest import balloon

TURF = ("#fff0b8", "#f8cf7a", "#dc9238")
CACTUS = ("#b9ee86", "#4fb04f", "#1c6444")
SANDSTONE = ("#fff0c4", "#efbd72", "#a8602f")
CLAY = ("#ffb98a", "#dc7247", "#83332e")


def props():
    ribs = stroke(oval(8, 20, 0, -17) + oval(16, 20, 0, -17), CACTUS[2], 1.4, .5)
    return {
        "saguaro": standing(24, _saguaro()),  # 0 and 2 squash
        "palm": standing(28, palm("green", 120, "orange")),
        "barrel_cactus": standing(19, part(oval(22, 20, 0, -17), CACTUS, ribs, paint=domed(CACTUS)), at(0, -37, blossom(10, "pink"))),
        "prickly_pear": standing(20, _prickly_pear(), lean=8),
        "agave": standing(20, blades("teal", 42, 7, 25)),
        "rocks": standing(28, rocks(CLAY)),
        "butte": standing(42, _butte(), at(36, 10, rock(13, CLAY))),
        "bones": standing(28, stem("M-34 -4L30 6", "cream", 4), *(stem(f"M{x} {x * .16}q-14 {-h * .7} 6 {-h}", "cream", 4)
                                                                  for x, h in ((-20, 26), (-6, 36), (8, 34), (22, 24)))),
        "urns": standing(21, at(-8, -2, _urn("brick")), at(17, 6, _urn("teal"), scale=.66), lean=7),
        "pillar": standing(24, column(52, SANDSTONE, True), lean=7),
        "tumbleweed": standing(17, *(at(0, -17, stroke(oval(18, 9 + i), "bark" if i % 2 else "wood", 2), turn=i * 37) for i in range(6))),
        "treasure": standing(30, at(0, -28, chest(66, True)), at(30, 2, coin_stack(11, 3))),
        "obelisk": standing(30, prism(32, 12, SANDSTONE),
                            at(0, -12, prism(18, 120, SANDSTONE, stroke("M9 -14V-108", "teal", 5, 1, "2 9 8 9")),
                               at(0, -120, _pyramid(18, 30, "gold")))),
        "pyramid": standing(104, _pyramid(136, 170, SANDSTONE), at(0, -134, _pyramid(29, 36, "gold")),
                            at(0, 68, wall(-1, archway(26, 40, x=62, y=-2))), at(4, -164, sparkle(16))),
        "small_pyramid": standing(60, _pyramid(76, 96, SANDSTONE)),
        "tent": standing(52, _tent()),
        "palace": standing(84, _palace()),
        "camel": standing(34, _camel()),
        "arch": standing(60, ruined_arch(SANDSTONE, CACTUS)),
        "balloon": airborne(balloon("teal", "cream")),
        "cloud": airborne(cloud("cream")),
        "lily": lily_pad("foam"),
        "dune": lying(34, fill("M-48 8Q-16 -4 2 -20Q20 -2 48 6Q0 20 -48 8Z", TURF[0], .8), fill("M2 -20Q-6 0 10 13Q34 11 48 6Q20 -2 2 -20Z",
                                                                                                TURF[2], .45)),
        "ripples": lying(24, stroke("M-28 -6q10 -6 20 0t20 0M-18 3q10 -6 20 0t20 0M-22 11q10 -6 20 0", TURF[2], 2, .5)),
        "pebbles": pebbles(CLAY),
        "tuft": tuft("#a88a3a"),
        "shade": patch(TURF[2], .35),
    }


def _saguaro():
    return (stem("M0 -36H-16Q-27 -36 -27 -48V-68M0 -52H16Q27 -52 27 -64V-82", CACTUS, 15)
            + part(box(25, 110, 12, 0, -52), CACTUS, stroke("M-5 0V-102M5 0V-102", CACTUS[2], 1.4, .5), paint=sideways(CACTUS), bevel=0)
            + stroke("M-12 -80l-5 -2M12 -30l5 -2M-12 -18l-5 -2M12 -90l5 -2", "cream", 1.6) + at(4, -106, blossom(8, "red")))


def _butte():
    strata = "".join(stroke(f"M-52 {y}Q0 {y + 22} 52 {y}", colour, width, .6) for y, colour, width in ((-66, CLAY[0], 7), (-48, CLAY[2], 3),
                                                                                                       (-30, CLAY[0], 4)))
    cliff = polygon([(-52, 0), (-36, -26), (-33, -82), (16, -86), (19, -56), (35, -54), (39, -22), (52, 0), (0, 18)], 6)
    return (part(cliff, CLAY, strata, fill("M4 -90L8 -30L2 20H60V-90Z", CLAY[2], .3), paint=sideways(CLAY))
            + part(polygon([(-33, -82), (-10, -93), (17, -85), (-4, -74)], 5), TURF, bevel=0, line=1.5))


def _prickly_pear():
    pad = part(oval(12, 17, 0, -16), CACTUS, fill(disc(1.2, -4, -22) + disc(1.2, 4, -16) + disc(1.2, -3, -9), "cream"))
    return (at(-6, -26, pad, at(0, -34, ball(5, "magenta", drop=0)), turn=-34, scale=.85) + at(7, -27, pad, turn=30, scale=.75)
            + at(0, 2, pad, scale=1.1))


def _urn(tone):
    return (part("M-10 -44H10L7 -36C26 -28 20 -6 9 0Q0 4 -9 0C-20 -6 -26 -28 -7 -36Z", tone, stroke("M-20 -22Q0 -14 20 -22", "gold", 4),
                 paint=domed(tone)) + part(oval(10, 3.5, 0, -44), "night", bevel=0))


def _pyramid(half, height, tone):
    light, base, dark = shades(tone)
    courses = "".join(f"M{-half * t} {-height * (1 - t)}L0 {-height * (1 - t) + half * t / 2}L{half * t} {-height * (1 - t)}"
                      for t in (y / height for y in range(17, height, 17)))
    return part(f"M0 {-height}L{half} 0L0 {half / 2}L{-half} 0Z", tone, fill(f"M0 {-height}L{half} 0L0 {half / 2}Z", mix(base, dark, .55)),
                stroke(courses, dark, 1.5, .5),
                bevel=0, paint=linear(light, base))


def _tent():
    stripes = "".join(f"M0 -64L{x} 30h16Z" for x in range(-88, 80, 32))
    return (cylinder(50, 40, "cream", stroke("".join(f"M{x} 24V-44" for x in range(-42, 50, 21)), "red", 9, .85))
            + part("M-8 -26Q-2 6 12 21H-28Q-14 6 -8 -26Z", "night", bevel=0)
            + at(0, -98, pennant("teal")) + at(0, -42, cone(62, 62, "red", fill(stripes, "cream", .9))))


def _palace():
    def dome(r):
        return (stem(f"M0 0V{-r * 2.2}", "gold", 3)
                + part(scaled_path("M0 -1.9C.3 -1.3 1.2 -1.2 1.1 -.4Q1 .3 0 .3Q-1 .3 -1.1 -.4C-1.2 -1.2 -.3 -1.3 0 -1.9Z", r), "teal",
                       paint=domed("teal")))

    arcade = "".join(archway(15, 36, "#5a2c66", x, -4) for x in (18, 40, 62))
    minaret = cylinder(14, 126, "cream") + at(0, -92, cylinder(19, 6, "gold"), at(0, -6, cylinder(13, 28, "cream"))) + at(0, -128, dome(17))
    return (prism(80, 62, "cream", arcade, arcade) + at(0, -62, cylinder(38, 20, "gold"), at(0, -22, dome(44)))
            + mirrored(at(84, 6, minaret)))


def _camel():
    legs = stem("M-20 -36L-23 0M-12 -36L-10 3M16 -36L14 0M24 -36L27 3", "wood", 5)
    body = "M-28 -40Q-46 -44 -44 -74L-58 -74Q-62 -88 -44 -90Q-32 -92 -32 -76Q-32 -58 -20 -60Q0 -96 22 -62Q36 -56 32 -40Q26 -26 0 -28Q-22 -28 -28 -40Z"
    return (legs + part(body, "wood", fill("M-14 -90H16V-44H-14Z", "magenta"), stroke("M-14 -45H16", "gold", 4))
            + fill(disc(2, -44, -83), INK))


def backdrops():
    far = fill("M60 760L150 640L240 760ZM200 760L256 690L312 760Z", "#e58f72", .7)
    return {"bg_desert.jpg": sky(("#6a5ac4", "#e886a0", "#ffc48a", "#ffd9a0"), at(450, 520, glow(330, "#fff0b8", .7),
                                                                                  fill(disc(62), "#fff6d0", .9)),
                                 far_clouds(130, 520, 5, "pink", .3), far, ridge(800, 110, 190, "#e8946f", "#f2b184"),
                                 ridge(940, 150, 230, "#d1745e", "#e0936c"), ridge(1090, 160, 260, "#ad5456", "#bd6a5c"))}


THEME = Theme("desert", TURF, CLAY, "waves", ("#f5a877", "#e38a5a", "#9c4a35"), "slabs", ("#d9fff5", "#35d3dc", "#1489c4"), props,
              backdrops)
