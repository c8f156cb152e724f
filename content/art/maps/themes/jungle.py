"""Mystical Jungle: overgrown temples and things that glow."""
from art.kit import *
from art.maps.forms import *
from art.maps.props import Theme, airborne, standing
from art.maps.skies import HEIGHT, WIDTH, shafts, sky, specks, treeline, veil

TURF = ("#8fe88a", "#35ab62", "#0f5f4a")
RUIN = ("#e3ead0", "#a3b39a", "#4c6260")
LEAF = ("#c9f57a", "#5fc22e", "#1a6b2c")
DEEP = ("#7fe6b4", "#149a78", "#0a4a52")


def props():
    return {
        "palm": standing(28, palm(LEAF)),  # 0 sways
        "glowcaps": standing(24, at(0, -34, glow(54, "cyan", .55)), at(-8, -2, mushroom(26, "cyan", 1.5)),
                             at(20, 6, mushroom(15, "magenta", 1.3))),  # 1 squashes
        "canopy": standing(38, _canopy(DEEP)),
        "mystic_tree": standing(38, _canopy(("#f0b4ff", "#a54ee0", "#48208a")), at(0, -110, sparkles(110, 60, 5))),
        "banana": standing(28, palm(DEEP, 76, "yellow")),
        "fern": standing(24, *(mirrored(at(0, -4, frond(length, LEAF), turn=turn)) for length, turn in ((46, -72), (48, -42), (40, -12))),
                         lean=6),
        "bromeliad": standing(20, blades(DEEP, 44, 7, 25), at(0, -4, blades("red", 46, 3, 20, 6)), lean=6),
        "bamboo": standing(20, _bamboo()),
        "flytrap": standing(20, _flytrap()),
        "corpse_flower": standing(26, blades(LEAF, 38, 4, 54, 11), at(0, -12, blossom(28, "orange", "plum"), scale=(1, .68))),
        "rocks": standing(28, rocks(RUIN, LEAF)),
        "crystals": standing(22, at(0, -30, glow(52, "magenta", .5)), crystals("magenta")),
        "pillar": standing(24, column(44, RUIN, True), stem("M-15 -14Q0 -16 15 -34", LEAF, 3), lean=5),
        "torch": standing(12, stem("M0 0V-44", "wood", 6), at(0, -66, glow(36, "orange", .6), flame(34)), part("M-13 -54H13L7 -40H-7Z",
                                                                                                               "bronze")),
        "totem": standing(28, _totem()),
        "stone_head": standing(44, _stone_head()),
        "arch": standing(60, ruined_arch(RUIN, LEAF)),
        "temple": standing(100, _temple()),
        "hut": standing(46, cylinder(40, 48, "wood", stroke("".join(f"M{x} 20V-50" for x in range(-32, 40, 11)), "bark", 1.6, .7)),
                        archway(26, 40, y=16),
                        at(0, -48, cone(60, 76, "gold", stroke("".join(f"M0 -76L{x} 24" for x in range(-60, 61, 15)), "bronze", 1.6, .7)))),
        "volcano": standing(90, _volcano()),
        "wisps": airborne(*(at(x, y, glow(r * 3, "#d8ff7a", .8), fill(disc(r * .6), WHITE))
                            for x, y, r in ((-40, -20, 6), (10, -60, 8), (44, -14, 5)))),
        "lily": lily_pad("magenta"),
        "crocodile": standing(26, part("M-30 0Q-26 -12 -8 -10Q-6 -22 4 -16Q12 -22 16 -9L32 -7Q36 0 30 2Z", LEAF),
                              at(5, -13, eyes(4.5, 11, lid=.3, lid_tone="green"))),
        "orchids": sprinkling(lambda i: blossom(7, ("magenta", "orange", "foam")[i]), 2, 3),
        "pebbles": pebbles(RUIN),
        "tuft": tuft(TURF[2]),
        "shade": patch(TURF[2], .45),
        "moss": patch("#c9f57a", .5),
    }


def _canopy(tone):
    vines = "".join(stem(f"M{x} -96q5 {drop / 2} 0 {drop}", LEAF, 2.5) + at(x, drop - 96, part(oval(4, 6), LEAF, bevel=0, line=1.5))
                    for x, drop in ((-50, 42), (-30, 26), (44, 50)))
    return (stem("M0 -56L-34 -100M0 -62L34 -102", "bark", 8) + trunk(104, 20) + vines
            + foliage(tone, [(29, -18, -136), (27, 22, -136), (23, -50, -114), (23, 52, -114), (25, -18, -110), (24, 20, -110)]))


def _bamboo():
    return "".join(at(x, y, stem(f"M0 0V{-height}", LEAF, 8), stroke("".join(f"M-5 {-knot}h10" for knot in range(18, height, 22)), INK, 2),
                      at(0, 14 - height, blades(LEAF, 30, 2, 100, 5)), turn=x / 2)
                   for x, y, height in ((0, -6, 122), (-13, 0, 94), (13, 3, 74)))


def _flytrap():
    teeth = fill("M2 0L22 -14L20 -5L15 -9L13 -2L8 -4ZM2 0L24 11L17 1L15 7L11 0Z", WHITE)
    head = (fill(disc(19), "#5c1030") + part("M0 0L20 -15A24 24 0 1 0 22 12Z", "red", fill(disc(4, -10, -10) + disc(3, -12, 7)
                                                                                           + disc(3, 3, -16), "yellow")))
    return stem("M0 0Q-18 -26 -4 -50", LEAF, 6) + blades(LEAF, 32, 4, 48, 8) + at(2, -60, head, teeth, turn=-16)


def _totem():
    wings = mirrored(part("M18 -112L58 -124Q52 -92 18 -88Z", "yellow", stroke("M24 -100L50 -114", "red", 4)))
    faces = "".join(at(0, -40 * i, cylinder(22, 40, tone), at(0, -20, eyes(6.5, 19, 16)), at(0, -5, mouth(22, mood)))
                    for i, (tone, mood) in enumerate((("wood", "snarl"), ("teal", "grin"), ("red", "gasp"))))
    return wings + at(0, -122, blades("orange", 34, 5, 26)) + faces


def _stone_head():
    face = (mirrored(at(19, -68, inset(box(22, 12, 5), "night", depth=2), glow(17, "cyan"))) + part(box(76, 11, 4, 0, -82), RUIN)
            + part("M-6 -78H6L13 -44H-13Z", RUIN) + inset(box(40, 10, 5, 0, -24), "night", depth=2))
    return (mirrored(part(box(14, 44, 6, 44, -60), RUIN)) + stone(box(84, 122, 24, 0, -56), tone=RUIN, size=(84, 230), drop=0,
                                                                  paint=sideways(RUIN)) + face
            + at(-12, -102, bush(LEAF), scale=.8) + at(36, 8, blades(LEAF, 34)))


def _temple():
    tiers = "".join(at(0, -30 * i, prism(128 - 24 * i, 30, RUIN, courses=15)) for i in range(4))
    steps = stroke("".join(f"M{-84 + 4.3 * i} {24 - 11.4 * i}l38 19" for i in range(1, 13)), RUIN[2], 2, .7)
    stair = part("M-84 24L-46 43L-12 -98L-44 -114Z", RUIN, steps, bevel=0, paint=RUIN[0])
    shrine = (prism(40, 44, RUIN, archway(20, 34, "#5ff5e0", 20))
              + at(0, -44, prism(48, 10, "gold"), at(0, -34, glow(54, "cyan", .8), gem(26, "teal"))))
    return (tiers + stair + at(0, -120, shrine) + at(70, -34, bush(LEAF), scale=.75) + at(104, 20, bush(DEEP))
            + at(-104, -26, bush(DEEP), scale=.6))


def _volcano():
    lava = fill("M-36 -170H36L44 -118Q34 -100 26 -122Q22 -58 8 -72Q2 -80 0 -116Q-10 -132 -16 -104Q-28 -84 -32 -122L-44 -124Z",
                linear("yellow", "orange", "red"))
    slope = part("M-30 -156H30Q56 -50 118 0Q70 44 0 40Q-70 44 -118 0Q-56 -50 -30 -156Z", "iron",
                 stroke("M-34 -80L-62 10M40 -84L70 8M-4 -50L-8 30", INK, 3, .3), lava,
                 paint=sideways(("#b79ac9", "#7a5c94", "#35254f")))
    return (at(12, -176, cloud("grey"), scale=.6) + slope + part(oval(30, 10, 0, -156), "fire", bevel=0)
            + at(0, -160, glow(52, "orange", .6)) + at(-80, 30, bush(LEAF)) + at(70, 36, bush(DEEP)))


def backdrops():
    trunks = "".join(stroke(f"M{x} {HEIGHT}Q{x + bend} 600 {x - bend} 0", "#0d4a58", width, .3)
                     for x, bend, width in ((40, 30, 54), (210, -24, 26), (440, 20, 34), (610, -30, 60)))
    lianas = stroke("M-20 120Q160 380 340 60M240 40Q460 460 670 170M-20 380Q90 460 200 80", "#0d4a58", 7, .35)
    roof = at(0, 130, treeline(60, 52, "#0e4656", "#0e4656"), scale=(1, -1), opacity=.8)
    mist = "".join(at(x, y, glow(r, "#dcfff0", .45), scale=(1.7, .5)) for x, y, r in ((90, 200, 220), (560, 470, 200), (120, 780, 190),
                                                                                      (480, 1000, 260)))
    return {"bg_jungle.jpg": sky(("#1a5a70", "#2f9490", "#73c9a4", "#2a7f78"), treeline(700, 38, "#3f9f8e", "#5fb89c"), trunks, lianas,
                                 roof,
                                 shafts("#eaffc4", .16), treeline(930, 52, "#1f7672", "#174f62"), specks(40, 9, "#e4ff9a")),
            "fg_jungle_fog.png": veil(mist, at(WIDTH / 2, HEIGHT, glow(400, "#c9b4ff", .3), scale=(1.4, .6)))}


THEME = Theme("jungle", TURF, ("#a8927c", "#6f5a58", "#33283f"), "blades", ("#f0ecc4", "#d6cf9c", "#857f5c"), "slabs",
              ("#c9fff0", "#2fd0cf", "#127f9e"), props, backdrops)
