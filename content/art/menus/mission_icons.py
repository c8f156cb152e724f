"""The round pictures of the daily missions, each drawn within a circle of radius 50, and the banner that shows one."""
from art.bosses.figures import figure
from art.kit import *
from art.menus.achievement_icons import burst, comet, ghost_driver, portal, tag, trail
from art.playfield.blocks import wooden_block
from art.playfield.fire import fire_ball, fire_hoop, fire_imp, lava_rock
from art.playfield.marbles import colour_bottle, colour_mine
from art.playfield.specials import bomb, lightning_orb, marble_mine, skull_medallion, teleporter
from art.playfield.treasure import multiplier

SIZE = 84
COLUMNS = 9
# The banner's code puts the frame's top left at (28, 44), and the icon's middle at this pixel of the frame.
_FRAME_MIDDLE = (41.75, 39)


def _big(*cell, scale=1.25, y=0):
    return at(0, y, *cell, scale=scale)


def _marbles(*placed):
    return "".join(at(x, y, marble(colour, r)) for x, y, colour, r in placed)


def _tick():
    return at(22, 23, tick_icon(34, "green"))


def _shake():
    return mirrored(stroke(arc(33, 68, 112) + arc(41, 74, 106), WHITE, 3.5))


def _speed_lines(turn):
    return at(0, 0, stroke("M-16 14V40M0 20V48M16 14V40", WHITE, 4.5, .85), turn=turn)


def _world(sky, ground, far, *near):
    land = solid("M-60 22Q-24 8 4 20T60 16V60H-60Z", ground, line=2, drop=0)
    return fill(disc(50), linear(shades(sky).base, shades(sky).light)) + far + land + "".join(near)


def _forest():
    bow = "".join(stroke(arc(46 - 4.5 * i, -90, 90), tone, 5) for i, tone in enumerate(RAINBOW))
    tree = tube("M0 34V6", "wood", 8) + solid(disc(13, -12, 4) + disc(13, 12, 4) + disc(15, 0, -10), "green")
    return _world("sky", "green", at(0, 14, bow), at(0, 4, tree))


def _jungle():
    steps = "".join(stone(box(width, 13, 2, 0, y), tone="cream", size=(60, 60), line=2, bevel=2) for width, y in ((22, -22), (36, -9), (50, 4), (64, 17)))
    return _world("teal", "green", steps + fill(box(9, 12, 4, 0, -20), INK) + stroke("M-7 -2H7M-8 5H8M-9 12H9", "bark", 3), mirrored(at(27, 40, sprig(34, "teal"))))


def _hills():
    def peak(x, y, scale):
        return at(x, y, solid(polygon([(-40, 34), (0, -36), (40, 34)], 5), "sky", fill("M-30 -4L-10 -8L-3 0L6 -9L14 -2L30 -10L0 -50Z", WHITE)), scale=scale)

    return _world("blue", "foam", peak(24, 6, .7) + peak(-10, -2, 1), at(24, -28, sparkle(11, WHITE)))


def _sands():
    pyramid = solid(polygon([(-44, 26), (-8, -28), (32, 26)], 2), "gold", fill("M-8 -30L4 30H40Z", "#c46f0a", .6))
    cactus = tube("M-9 8V16Q-9 22 0 22M9 2V11Q9 17 0 17", "green", 5, 2, 0) + tube("M0 -2V34", "green", 8, 2)
    return _world("orange", "cream", at(20, -24, glow(24), fill(disc(11), "#fffbc4")) + pyramid, at(25, 0, cactus))


def _reef():
    fish = (solid(polygon([(12, 0), (34, -14), (34, 14)], 4), "yellow") + solid(oval(23, 17), "yellow", stroke("M0 -18V18M12 -18V18", "blue", 5))
            + at(-11, -3, eye(5.5)))
    coral = tube("M0 40V20M0 32Q-10 30 -10 18M0 28Q10 26 10 14", "pink", 5, 2, 0)
    return _world("blue", "cream", at(-29, -24, bubble(6)), at(-20, 0, coral), at(2, -10, fish), at(18, 30, star(10, "red")))


def _boss(name, tone):
    return figure(name, 88), tone


def _super_scorer(amount, metal_tone, tone):
    return at(0, -10, trophy(64, metal_tone)) + tag(amount, "foam"), tone


def _icons():
    """(drawing, background tone) by cel, as the mission table numbers them."""
    hoop = fire_hoop()
    return [
        (at(-4, -3, key(76), turn=35) + _tick(), "teal"),
        (_big(hoop, scale=1.6) + _marbles((0, 0, "blue", 20)), "night"),
        (solid(box(22, 110, 0, -44), "wood") + trail("M8 42L-29 8L6 -16") + at(-29, 8, sparkle(13)) + _marbles((16, -18, "red", 20)), "sky"),
        (at(14, 14, wooden_block(), scale=.85) + at(-3, -2, burst(20)) + stroke("M-14 -12L6 -52", INK, 5, dash="5 4") + at(-19, -6, ball(22, "iron")), "orange"),
        (_big(bomb(), scale=1.05, y=3), "yellow"),
        (at(-10, 7, bubble(28)) + at(22, -18, bubble(16)) + at(26, 22, bubble(10)), "blue"),
        (at(0, -5, burst(44, "yellow", 12)) + _big(colour_mine("magenta"), scale=1, y=-6) + tag("15K", "foam"), "plum"),
        (at(0, 26, stroke("M-40 0H40", "magenta", 16)) + at(0, -4, colour_bottle(), scale=1.05, turn=-14), "cyan"),
        (_big(colour_mine("green")), "magenta"),
        (_forest(), "sky"), (_jungle(), "teal"), (_hills(), "blue"), (_sands(), "orange"), (_reef(), "blue"),
        _boss("confetti", "teal"),
        (silhouette(INK, figure("yeti", 88)) + at(0, -3, headline("?", 62)), "red"),
        (at(-20, -13, figure("flamey", 54)) + at(21, -11, figure("leafy", 50)) + at(0, 20, figure("foamy", 56)), "plum"),
        _boss("bouncy", "sky"), _boss("flamey", "night"), _boss("foamy", "teal"), (figure("heavy", 76), "blue"), _boss("huey", "night"),
        _boss("leafy", "plum"), _boss("moley", "green"), _boss("painty", "yellow"), _boss("scary", "blue"), _boss("shieldy", "red"),
        _boss("shrinky", "magenta"), _boss("smokey", "orange"), _boss("windy", "blue"), _boss("yeti", "plum"),
        (at(-14, 0, play_icon(52, "yellow")) + at(19, 0, play_icon(52, "yellow")), "sky"),
        (at(-7, 7, _big(fire_imp(), scale=1.3), bubble(31, "fire")) + at(22, -20, solid(drop_path(19), "sky"), turn=20), "night"),
        (_big(hoop, scale=1.35, y=-6) + at(0, -10, flame(38)) + tag("20K", "foam"), "plum"),
        (at(3, -3, comet(at(0, 0, fire_ball(), scale=.75), -135)), "blue"),
        (_big(ghost_driver(), scale=1.05), "plum"),
        (at(6, -6, comet(lava_rock(22), 40)) + at(-24, -22, lava_rock(9)), "night"),
        (at(-25, 17, star(17), turn=-16) + at(25, 17, star(17), turn=16) + at(0, -6, star(35)), "blue"),
        _boss("jumpy", "plum"),
        (at(-7, -2, hourglass(70), turn=-12) + at(24, 17, headline("3", 44)), "green"),
        (_big(lightning_orb(), scale=1.1) + at(23, 12, solid(bolt_path(24), "yellow")), "night"),
        (_big(teleporter(), scale=1.35) + _marbles((0, 0, "orange", 14)), "teal"),
        (_marbles((0, -18, "red", 20), (-20, 16, "yellow", 20), (20, 16, "green", 20)) + at(24, -20, sparkle(13)), "sky"),
        (fill("M-13 -50H13L27 28H-27Z", linear((0, WHITE, .2), (1, "#d6ffff", .9))) + at(0, 27, portal(28, "cyan"), scale=(1, .42)) + _marbles((0, -10, "magenta", 20)), "plum"),
        (_big(marble_mine(), scale=1.15, y=-2) + _tick(), "yellow"),
        (_shake() + at(0, 0, key(78), turn=14), "red"),
        (_big(multiplier(2), scale=1.6), "green"),
        (_marbles((-30, 2, "cyan", 12), (-10, -8, "yellow", 16)) + at(19, -12, burst(27), marble("red", 16)) + tag("x10"), "magenta"),
        (_marbles((-31, -15, "red", 13), (-31, 15, "red", 13), (31, -15, "blue", 13), (31, 15, "blue", 13)) + rainbow_marble(27), "green"),
        (at(-11, -5, clock(66)) + at(21, 15, hourglass(46), turn=14), "cyan"),
        _super_scorer("1M", "gold", "red"), _super_scorer("250K", "bronze", "teal"), _super_scorer("500K", "silver", "plum"),
        (_speed_lines(60) + _marbles((6, -8, "green", 25)) + at(20, 22, clock(40)), "orange"),
        (at(0, -8, _speed_lines(180)) + _big(skull_medallion(), scale=1.1, y=9), "teal"),
        _boss("spikey", "yellow"),
        (at(0, -5, flame(84)) + at(0, 16, ball(20, "red"), at(0, -2, eyes(6, 15, 16))), "blue"),
        (at(0, -7, burst(40, "orange", 11), marble("blue", 20)) + tag("25K", "foam"), "green"),
        (mirrored(at(26, 10, star(21), turn=18)) + at(0, -12, star(26)) + at(0, 33, headline("x3", 26, "foam")), "magenta"),
        ("".join(solid(box(25, height, 3, x, 40 - height / 2), tone) for x, height, tone in ((-25, 30, "silver"), (25, 22, "bronze"), (0, 42, "gold")))
         + at(0, 14, label("1", 26)) + at(0, -23, trophy(42)), "blue"),
        (chest(74, opened=True), "plum"),
        # The last two cels only fill the sheet.
        (coin_pile(76), "green"), (gem(34), "sky"),
    ]


def _cel(drawing, tone):
    face = disc(50)
    return picture(SIZE, SIZE, at(0, 0, fill(face, domed(tone)), clip(face, rays(60, 12, WHITE, .35), drawing),
                                  stroke(disc(49), INK, 2), scale=(SIZE - 2) / 100))


def _banner():
    """The game writes the mission's title under the heading."""
    return picture(520, 142, at(272, 83, plaque(444, 100, "plum", corner=30)), at(69.75, 83, rosette(50, "green"), fill(disc(28), INK)),
                   at(260, 58, label("Mission accomplished!", 21, "#ffe45c")), at(452, 83, tick_icon(48, "green")), origin=(0, 0))


@recipe
def mission_atlas(out):
    out.atlas("graphics/daily_missions_icons_atlas.png", {
        "dm_icons_spritesheet": Sheet([_cel(*each) for each in _icons()], COLUMNS),
        "mission_accomplished_dialog": _banner(),
        "mission_accomplished_dialog_icon_frame": picture(84, 80, tube(disc(30), "gold", 7, 2), origin=_FRAME_MIDDLE),
    })
