"""The boards, buttons and badges that many dialogs share."""
from art.kit import *

REVIVE_PRICE = "900"


def board_pieces():
    return {
        "dialog_base": picture(620, 350, at(0, -3, panel(612, 340))),
        # The game centres the text on the picture, so the margin below keeps five lines clear of the headline.
        "tutorial_dialog": picture(620, 324, at(0, -15, panel(612, 290, ("#6fb6f5", "#2c6fd1", "#17347f"), "silver", border=14, corner=40))),
        # The game draws this one 8 to the right of its text.
        "sync_in_progress_dialog": picture(400, 150, at(-8, -3, panel(372, 130, border=14, corner=36))),
        "achievement_panel": achievement_panel(),
        "tutorial_bank_shot": bank_shot(),
        "vertical_scrollbar": picture(12, 176, fill(box(10, 174, 5), WHITE)),
    }


def button_pieces():
    price = at(-40, 0, coin(19)) + at(20, -1, headline(REVIVE_PRICE, 40))
    return {
        "dialog_ok_button": picture(176, 100, at(0, -3, text_button(164, 86, "green", "OK"))),
        "dialog_close_button": picture(96, 96, at(0, -2, round_button(39, "red", close_icon(40)))),
        # Round and set low, because the level-start dialogs fan their stock badges out above it.
        "level_selection_prepare_play": picture(156, 156, at(0, 6, round_button(61, "green", caption("Play", 42, "green")))),
        "revive_button_continue_playing": revive_button("green", price),
        "revive_button_continue_playing_free": revive_button("green", headline("Free", 42)),
        "revive_button_continue_playing_rewarded_ads": revive_button("sky", at(-54, 1, video_icon(42)) + at(24, 0, headline("Free", 40))),
        "gi_add_powerups_button": picture(44, 44, at(-1, -2, round_button(17, "green", plus_icon(20), rim=None))),
        "rewarded_ad_notification": picture(44, 44, ball(18, "red", stroke(disc(15), WHITE, 2)), label("!", 25, font=HEADLINE_FONT)),
        "level_selection_prepare_daily_missions_reward": picture(64, 56, at(0, 1, coin_pile(56, (4, 2)))),
        "no_connection_symbol": no_connection(),
    }


def revive_pieces():
    feathers = "M0 10C4 -26 50 -44 104 -52C106 -34 96 -26 86 -22C94 -10 82 0 68 0C72 14 56 22 42 18C38 30 14 30 0 10Z"
    wing = at(26, -8, solid(feathers, "foam", stroke("M86 -22L46 -12M68 0L34 2", shades("foam").dark, 2.5), bevel=4), turn=-6)
    return {
        "revive_headline": picture(440, 156, at(0, -8, ribbon(424, 76, "Revive!"))),
        # It peeps over the headline, and the game draws it 12 to the right.
        "revive_headline_symbol": picture(320, 264, at(-12, -52, glow(72, "#fff6b8"), mirrored(wing), at(0, -8, heart(92)))),
    }


def tournament_pieces():
    medals = "".join(at(x, y, medal(size, tone)) for x, y, size, tone in ((-24, 0, 42, "silver"), (24, 0, 42, "bronze"), (0, 0, 54, "gold")))
    return {
        # The game draws it 7 to the left.
        "tournament_tutorial_headline": picture(430, 100, at(7, -15, ribbon(400, 64, "Tournament", "red", bend=6))),
        "tournament_tutorial_help_ticket": picture(84, 64, at(-5, -5, ticket(56), turn=-22), at(4, 5, ticket(62), turn=-6)),
        "tournament_tutorial_help_medals": picture(88, 60, medals),
        "tournament_tutorial_help_prize": picture(84, 72, chest(64, opened=True)),
        "tournament_tutorial_replay_medals": picture(124, 144, at(-14, -32, medals, scale=1.15), at(-14, 30, round_button(30, "green", replay_icon(34)))),
        "tournament_tutorial_mystical_jungle": picture(116, 160, at(0, 26, island(52, "teal"), at(6, 2, palm()), at(-28, 6, toadstool()),
                                                                    at(32, 8, sprig(24))), sparkles(90, 110, 5, 7, "#a8ffe4")),
        "dialog_small_achievement_world": picture(140, 190, at(-6, 0, trophy_island(), scale=.9)),
    }


def trophy_island():
    ground = island(60, "green") + mirrored(at(40, 4, sprig(26)))
    return at(0, -14, rays(70)) + at(0, 30, ground, at(0, -40, trophy(96))) + at(30, -56, sparkle(14))


def revive_button(tone, offer):
    return picture(212, 124, at(0, -3, button(202, 110, tone, at(0, -21, caption("Continue", 29, tone)), at(0, 17, offer), corner=36)))


def achievement_panel():
    """The game puts the icon at (45, 43) and the title under the heading."""
    return picture(600, 142, at(312, 79, plaque(524, 104, "plum", corner=30)), at(81, 79, rosette(54, "gold"), fill(disc(38), INK)),
                   at(298, 55, label("Achievement unlocked!", 21, "#ffe45c")), at(516, 79, star(30), turn=12), origin=(0, 0))


def bank_shot():
    """Off the left wall, where the hand points."""
    blockers = at(30, -2, marble("blue", 12)) + at(6, -2, marble("green", 12))
    goal = at(24, -44, marble("red", 12)) + at(0, -44, marble("red", 12))
    path = stroke("M-12 46L40 2L14 -30", WHITE, 4.5, dash=".1 8.5")
    view = box(96, 132, 14)
    shot = at(0, 0, path, at(40, 2, sparkle(13)), scale=(-1, 1)) + at(14, 48, marble("red", 12))
    return picture(96, 128, at(0, 0, inset(view, "night", shot, blockers, goal), tube(view, "gold", 4, 1.5), scale=.87))


def no_connection():
    waves = "".join(tube(arc(r, -44, 44), "foam", 8) for r in (20, 36, 52))
    return picture(100, 92, at(-3, 20, waves, ball(9, "foam")), at(26, 20, close_icon(36, "red")))


def island(r, tone):
    """A floating rock whose turf is centred on the origin."""
    rock = polygon([(-50, 0), (50, 0), (40, 22), (22, 28), (6, 50), (-14, 32), (-36, 26)], 5)
    turf = oval(52, 14) + "".join(disc(9, x, 11 - abs(x) / 7) for x in range(-42, 43, 14))
    return at(0, 0, stone(rock, tone="bark", size=(100, 100)), solid(turf, tone), scale=r / 54)


def palm():
    frond = solid("M0 0C10 -20 34 -18 44 4Q24 -8 0 0Z", "green", line=2, bevel=2, drop=0)
    fronds = "".join(at(0, 0, frond, turn=turn) for turn in (-48, 34, -6))
    return tube("M0 0Q8 -30 -4 -56", "wood", 9) + at(-4, -56, mirrored(fronds), at(-5, 5, ball(6, "magenta")), at(6, 5, ball(6, "magenta")), scale=.95)


def toadstool():
    spots = fill(disc(3, -7, -19) + disc(2.4, 6, -22) + disc(2, 10, -15), WHITE)
    return solid(box(9, 16, 4, 0, -7), "cream", line=2, bevel=2) + solid("M-16 -11C-16 -32 16 -32 16 -11Z", "magenta", spots, line=2, bevel=2)
