"""The title screen: logo, buttons, and the things that float about them."""
from art.kit import *
from art.menus.dialogs import island, palm, toadstool
from art.screens.logos import game_logo, logo_number, maker_logo, maker_mark
from art.screens.mascot import zing
from art.screens.symbols import gear_icon


def afloat(r, *content):
    """Something adrift in a soap bubble."""
    return picture(2 * r + 6, 2 * r + 6, glow(r, WHITE, .7), *content, bubble(r))


def hero_isle():
    return picture(190, 300, at(-2, 58, island(86, "green")), at(-68, 64, toadstool()), at(66, 64, sprig(30)),
                   at(0, 62, ground_shadow(58, 10)), at(-4, -26, zing("wave"), scale=.7))


def treasure_isle():
    """A chest on a rock, held up by a bunch of marbles on strings."""
    balloons = (("blue", -42, -104, 29), ("magenta", 42, -110, 29), ("yellow", 0, -142, 32), ("red", 2, -86, 30))
    strings = "".join(f"M{x} {y}Q{x * .6} -10 {x * .3} 50" for _, x, y, _ in balloons)
    return picture(160, 360, stroke(strings, INK, 2, .55), *(at(x, y, marble(colour, r)) for colour, x, y, r in balloons),
                   at(0, 96, island(70, "pink")), at(0, 58, glow(70, "#fff6b8"), chest(92, opened=True)), at(46, 24, sparkle(14)))


def decorations():
    """The game has their places; the sizes keep them clear of the buttons."""
    pieces = [
        afloat(46, at(0, 0, key(68), turn=28)),
        afloat(27, marble("green", 18)),
        afloat(44, rainbow_marble(31)),
        treasure_isle(),
        hero_isle(),
        picture(150, 130, at(0, 6, island(58, "ice")), at(-16, -20, gem(26, "cyan"), turn=-12), at(22, -10, gem(17), turn=14)),
        picture(150, 160, at(0, 24, island(56, "gold")), at(-8, 22, palm()), at(28, 14, coin(13, 20))),
    ]
    return {f"main_menu_bubble_{number}": piece for number, piece in enumerate(pieces, 1)}


@recipe
def main_menu(out):
    play = round_button(138, "green", at(10, -26, play_icon(132)), at(0, 72, caption("Play", 56, "green")))
    atlas = out.atlas("graphics/main_menu_atlas.png", {
        "zt2_logo": picture(556, 272, game_logo()),
        "zt2_logo_number": picture(170, 170, logo_number()),
        "nv_logo": picture(220, 70, maker_logo()),
        "play_btn": picture(300, 300, play),
        "settings_btn": picture(156, 156, round_button(70, "sky", gear_icon(84))),
        "nv_btn": picture(156, 156, round_button(70, "magenta", at(0, 2, maker_mark(92)))),
        **decorations(),
    })
    # The game moves the two small buttons 40 inward and 32 down.
    out.layout("graphics/main_menu_layout.bin", ["main_menu_atlas.png"], [
        atlas.centred("zt2_logo", 320, 206), atlas.centred("zt2_logo_number", 320, 326), atlas.centred("play_btn", 320, 590),
        atlas.centred("settings_btn", 218, 840), atlas.centred("nv_btn", 422, 840), atlas.centred("nv_logo", 320, 1070),
    ], size=(640, 1136))
