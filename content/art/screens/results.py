"""The screens after a won and a lost level."""
import random

from art.kit import *
from art.screens import shop
from art.screens.mascot import zing
from art.screens.pause_menu import labelled_button
from art.screens.score_strip import MEDAL_TONES, medallion, strip_fade, strip_pieces, strip_window
from art.screens.symbols import map_icon

DUSK = ("#7fa6ee", "#3f5cb8", "#1f2a6e")


def star_socket(r, tone="night"):
    shape = star_path(r, inner=.56, rounding=r * .17)
    return inset(shape, tone, depth=7) + tube(shape, "gold" if tone == "night" else "steel", 4, 1.4, 0)


def balloon(tone, string):
    """`string` is where it is tied, from its centre."""
    skin = "M0 -40C42 -40 44 18 0 42C-44 18 -42 -40 0 -40Z"
    return (stroke(f"M0 46Q{-string[0] * .2} {string[1] * .7} {string[0]} {string[1]}", WHITE, 2, .9)
            + solid("M0 38L7 50H-7Z", tone, line=2, bevel=0, drop=0)
            + solid(skin, tone, bevel=0, drop=0, paint=domed(tone)) + at(-13, -20, gloss(oval(8, 13), .9), turn=28))


def confetti(width, height, count, seed):
    rng = random.Random(seed)
    shapes = (box(13, 7, 1.5), disc(4), star_path(8, rounding=1), polygon([(0, -6), (6, 5), (-6, 5)], 1))
    return "".join(at(rng.uniform(-.5, .5) * width, rng.uniform(-.5, .5) * height, fill(rng.choice(shapes), shaded(rng.choice(RAINBOW))),
                      turn=rng.uniform(0, 360)) for _ in range(count))


def bunting(width, sag, count):
    def pennant(i):
        t = 2 * (i + .5) / count - 1
        flag = solid("M-15 0H15L0 30Z", RAINBOW[i % len(RAINBOW)], line=1.8, bevel=2, drop=2)
        return at(t * width / 2, sag * (1 - t * t), flag, turn=-t * sag * 200 / width)

    return "".join(map(pennant, range(count))) + tube(f"M{-width / 2} 0Q0 {2 * sag} {width / 2} 0", "cream", 3, 1.4, 0)


def laurel():
    """The right half of a wreath, which rises from the origin."""
    leaf = solid(leaf_path(13), "gold", line=1.8, bevel=2, drop=0)
    leaves = "".join(at(x, y, at(-9, -11, leaf, turn=-72), at(11, -9, leaf, turn=4), turn=turn)
                     for x, y, turn in ((40, -52, 2), (36, -32, 18), (25, -15, 40), (8, -4, 62)))
    return at(41, -76, leaf, turn=-48) + leaves + tube("M-6 2Q42 -12 41 -62", "gold", 3, 1.4, 0)


def winners_board():
    """The strip's window lies at (58, 538)."""
    spotlight = at(0, -70, glow(270, "#ff9ae0", .55), rays(300, 16, "#ffe9ff", .22))
    party = clip(box(544, 562, 30), spotlight, at(0, -40, confetti(530, 400, 46, 4), opacity=.55), sparkles(520, 480, 14, 10, seed=3))
    high_score = at(0, 218, inset(box(300, 78, 22), "night", depth=5))
    return picture(610, 676, at(305, 360, panel(598, 616), party, high_score), origin=(0, 0))


def winners_headline():
    bunch = [(-252, -182, "red", -12), (-178, -208, "yellow", 4), (-204, -138, "cyan", -4),
             (252, -182, "green", 12), (178, -208, "magenta", -4), (204, -138, "orange", 4)]
    balloons = "".join(at(x, y, balloon(tone, ((228 if x > 0 else -228) - x, -24 - y)), turn=turn, scale=.95) for x, y, tone, turn in bunch)
    showers = "".join(at(side * 205, -160, confetti(190, 180, 16, seed)) for side, seed in ((-1, 7), (1, 12)))
    return picture(640, 532, showers, balloons, ribbon(612, 92, "Completed!", bend=16))


def star_stage():
    """The stars land 84 and 142 below its top."""
    sockets = "".join(at(x, y + 4, star_socket(68)) for x, y in ((-150, 142), (150, 142), (-3, 84)))
    garlands = mirrored(at(178, 22, bunting(186, 14, 5), at(-93, 0, rivet(6)), turn=10))
    return picture(580, 230, garlands, sockets, origin=(290, 0))


def level_plate(text_y, tone):
    return picture(260, text_y + 50, at(130, text_y, plaque(232, 62, tone), mirrored(at(92, 0, star(11, drop=0)))), origin=(0, 0))


def record_stamp():
    tails = mirrored(solid("M6 30L40 20L56 82L36 72L22 88Z", "sky", bevel=2))
    return picture(160, 196, at(0, 0, tails, rosette(70, "red", at(0, -17, headline("New", 34, "cream")), at(0, 17, headline("Best!", 38))), turn=10))


def lay_out(out, name, pieces, centres, corners, mascot):
    """`mascot` is the piece that the element "dude" shows, and its centre."""
    atlas = out.atlas(f"graphics/{name}_menu_atlas.png", pieces)
    elements = [atlas.centred(piece, *place) for piece, place in centres.items()]
    elements += [Element(piece, x, y, piece) for piece, (x, y) in corners.items()]
    out.layout(f"graphics/{name}_menu_layout.bin", [f"{name}_menu_atlas.png"], [*elements, atlas.centred(*mascot, name="dude")])


@recipe
def level_completed(out):
    def hero(blink):
        return picture(240, 240, at(0, 0, zing("cheer", blink), scale=.82))

    pieces = {
        "level_completed_background": winners_board(),
        "level_completed_top_banner": level_plate(63, "teal"),
        "level_completed_headline": winners_headline(),
        "level_completed_stars_background": star_stage(),
        "level_completed_highscore_banner": picture(460, 184, at(230, 125, mirrored(at(140, 40, laurel())), plaque(290, 96, corner=30)), origin=(0, 0)),
        "shine": picture(560, 560, rays(278, 12, WHITE, .9)),
        "level_completed_star": picture(250, 250, at(0, 6, star(114))),
        "level_completed_star_glow": picture(400, 400, glow(198, "#ffc531"), fill(star_path(160, inner=.54, rounding=28), "#fff6b8", .8)),
        "level_completed_star_shine": picture(280, 280, glow(130, "#fff6b8"), rays(138, 10, WHITE, 1)),
        "level_completed_new_highscore": record_stamp(),
        "level_completed_mascot": hero(False),
        "level_completed_mascot_eyelids": hero(True),
        "level_completed_bonus_gold_ticket": picture(104, 76, at(0, 0, ticket(84), turn=-8)),
        "level_completed_top_10_background": strip_window(500, 98),
        "level_complete_topscore_fade": strip_fade(498, 88),
        "level_completed_continue_btn": picture(256, 118, at(0, -3, button(244, 102, "green", at(-26, 0, caption("Next", 50, "green")),
                                                                           at(72, 0, play_icon(44))))),
        "level_completed_levels_btn": labelled_button("orange", map_icon(58), "Map"),
        "level_completed_replay_btn": labelled_button("teal", replay_icon(58), "Replay"),
        **{f"level_completed_bonus_{coins}_coins": shop.star_bonus(coins) for coins in (5, 10, 25)},
        **{f"level_selection_prepare_status_top_{place}_medallion": medallion(tone) for place, tone in enumerate(MEDAL_TONES, 1)},
        **strip_pieces(),
    }
    top = 146  # The game lowers it all by 14, and raises the score's banner by 16.
    centres = {"level_completed_headline": (320, top + 116), "shine": (320, top + 290)}
    corners = {
        "level_completed_background": (15, top), "level_completed_top_banner": (190, top - 13),
        "level_completed_stars_background": (30, top + 172), "level_completed_highscore_banner": (90, top + 372),
        # Without the first, the other two close up about the middle.
        "level_completed_continue_btn": (342, top + 650), "level_completed_levels_btn": (44, top + 650),
        "level_completed_replay_btn": (170, top + 634),
    }
    lay_out(out, "level_completed", pieces, centres, corners, ("level_completed_mascot", 320, top - 22))


def rain_cloud():
    puffs = disc(24, -30, 4) + disc(32, 0, -8) + disc(23, 32, 5) + box(70, 26, 13, 0, 15)
    drops = "".join(at(x, y, solid(drop_path(7), "cyan", line=1.5, bevel=0, drop=0)) for x, y in ((-30, 44), (-4, 52), (24, 43)))
    return drops + solid(puffs, "steel", bevel=5) + at(0, 2, mirrored(stroke("M7 0Q13 6 19 0", INK, 3)), at(0, 10, mouth(14, "frown")))


def losers_board():
    rng = random.Random(2)
    rain = "".join(f"M{rng.uniform(-270, 280):.0f} {rng.uniform(-300, -20):.0f}l-7 22" for _ in range(50))
    weather = clip(box(544, 616, 30), stroke(rain, "#cfe6ff", 2.5, .25))
    counter = at(0, 170, inset(box(520, 250, 28), DUSK, depth=6), at(0, 92, plaque(270, 60)))
    return picture(610, 690, panel(598, 670, DUSK), weather, counter)


@recipe
def level_failed(out):
    def hero(blink):
        # The game draws him 13 to the right.
        return picture(250, 240, at(-13, 0, zing("sad", blink), scale=.78))

    sockets = mirrored(at(172, 20, star_socket(52, DUSK), turn=14))
    pieces = {
        "level_failed_background": losers_board(),
        "level_failed_top_banner": level_plate(57, "night"),
        "level_failed_headline": picture(620, 290, mirrored(at(206, -84, rain_cloud())), ribbon(580, 84, "Try Again!", "plum", "ice", bend=14)),
        "level_failed_stars_background": picture(480, 240, at(0, 96, ground_shadow(96, 16, .6)), sockets),
        "level_failed_highscore_banner": picture(320, 156, at(160, 107, plaque(300, 84, corner=28)), origin=(0, 0)),
        "level_failed_mascot": hero(False),
        "level_failed_mascot_eyelids": hero(True),
        "level_failed_levels_btn": labelled_button("orange", map_icon(58), "Map"),
        "level_failed_replay_btn": picture(170, 170, round_button(62, "green", replay_icon(72)), at(0, 67, label("Replay", 24))),
        "level_failed_steelball_btn": shop.purchase_button("steel_ball"),
        "level_failed_bumper_btn": shop.purchase_button("bumper"),
        "level_failed_grenade_btn": shop.purchase_button("flying_bomb"),
        "level_failed_coins_btn": shop.coins_button(),
        "level_failed_starterpack_btn": shop.starter_pack_button(),
        "level_failed_button_starter_pack_glow": shop.starter_pack_glow(),
        "level_failed_purchase_not_available": shop.not_available(),
        "level_failed_purchase_powerup_glow": shop.purchase_glow(),
        "level_failed_status_steel_balls": shop.stock_badge("steel_ball", (26, 38), (49, 27)),
        "level_failed_status_bumpers": shop.stock_badge("bumper", (31, 24), (56, 31)),
        "level_failed_status_flying_bombs": shop.stock_badge("flying_bomb", (54, 30), (69, 53)),
    }
    centres = {
        "level_failed_background": (320, 440), "level_failed_headline": (320, 146), "level_failed_stars_background": (320, 290),
        "level_failed_levels_btn": (166, 872), "level_failed_replay_btn": (474, 858), "level_failed_starterpack_btn": (314, 858),
    }
    corners = {
        # The game moves this one 12 to the left for a level of two digits, and the next one 8 to the right.
        "level_failed_top_banner": (196, 24), "level_failed_highscore_banner": (152, 330),
        "level_failed_steelball_btn": (76, 494), "level_failed_bumper_btn": (241, 494), "level_failed_grenade_btn": (403, 490),
        "level_failed_coins_btn": (220, 667),
    }
    lay_out(out, "level_failed", pieces, centres, corners, ("level_failed_mascot", 320, 288))
