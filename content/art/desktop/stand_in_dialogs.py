"""The dialogs that the desktop shows in place of a phone's own. A blue face sets them apart from the game's."""
from art.kit import *
from bake import recipe

FACE = ("#6f9df0", "#3558c4", "#1b2a78")
PANEL_HEIGHTS = {"short": 380, "medium": 620, "tall": 820}


@recipe
def stand_in_atlas(out):
    panels = {f"panel_{name}": picture(612, height + 16, panel(600, height, FACE)) for name, height in PANEL_HEIGHTS.items()}
    out.atlas("graphics/stand_in_atlas.png", panels | controls() | pictures() | {
        "ribbon": picture(580, 160, at(0, -12, ribbon(564, 84, bend=5))),
        "row": picture(512, 64, fill(box(508, 60, 18), INK, .38)),
        "row_done": picture(48, 48, tick_icon(38, "green")),
        "bar_track": picture(448, 36, bar_track(440, 30)),
        "bar_fill": picture(436, 26, bar_fill(430, 20)),
    })


def controls():
    hollow = box(48, 48, 12)
    check_box = inset(hollow, "cream") + tube(hollow, "gold", 5, 1.5)
    pills = {f"button_{tone}": picture(236, 104, button(220, 86, tone)) for tone in ("green", "red", "sky")}
    return pills | {
        "button_previous": picture(96, 96, round_button(38, "sky", arrow_icon(38, left=True))),
        "button_next": picture(96, 96, round_button(38, "sky", arrow_icon(38))),
        "box_empty": picture(84, 84, check_box),
        "box_ticked": picture(84, 84, check_box, at(5, -5, tick_icon(54, "green"))),
        "text_field": picture(496, 100, plaque(480, 84)),
        "focus": picture(52, 52, at(0, 0, play_icon(36, "gold"))),
    }


def pictures():
    crest = "M0 -50Q22 -36 42 -36C44 6 30 36 0 52C-30 36 -44 6 -42 -36Q-22 -36 0 -50Z"
    shield = metal(crest, "silver", at(0, 0, solid(crest, "teal", drop=0), scale=.76), tick_icon(40))
    stall = at(0, 8, chest(128, opened=True)) + mirrored(at(104, 46, coin_stack(24, 3))) + at(-118, -20, coin(20, 35)) + at(116, -30, coin(17, -30))
    return {
        "guardian": picture(300, 170, at(0, 0, glow(84, "#c4ecff", .6)), at(-40, 14, mascot(50)), at(52, 16, shield, turn=10), sparkles(250, 110, 5, 10)),
        "till": picture(340, 190, rays(92), stall, sparkles(280, 130, 5, 10, seed=3)),
        "cinema": cinema(),
        "star_turn": picture(130, 190, at(0, 16, mascot(46, "magenta", look=(0, -.4)))),
    }


def cinema():
    """A little stage between curtains; the game bounces the star on it."""
    screen = box(460, 236, 22)
    folds = stroke("M196 -118Q204 -20 216 30M214 -118Q218 -20 224 30M214 44L206 118", shades("red").dark, 3, .6)
    curtain = solid("M166 -124H236V124H190Q196 70 210 38Q170 -20 166 -124Z", "red", folds) + tube("M206 38L236 32", "gold", 7, 1.5)
    chorus = "".join(at(x, 70, marble(colour, 19)) for x, colour in ((-150, "green"), (-104, "yellow"), (104, "cyan"), (150, "orange")))
    boards = wood(box(470, 40, 0, 0, 108), size=(470, 260), drop=0)
    return picture(480, 256, inset(screen, "night", at(0, 10, rays(210, 16)), sparkles(340, 150, 9), boards, chorus, mirrored(curtain)),
                   tube(screen, "gold", 6, 1.5))
