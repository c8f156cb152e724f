"""The dialog before a level. Its pieces travel in the maps' shared atlas; a hard level brings an atlas of its own."""
from art.kit import *
from art.maps.buttons import corner_button, podium
from art.screens import shop
from art.screens.score_strip import MEDAL_TONES, medallion, strip_fade, strip_pieces, strip_window

PREFIX = "level_selection_prepare_"
EMBER = ("#e8607a", "#9c2150", "#4d0f38")
SOOT = ("#8a2c58", "#54143f", "#2e0b2c")
SHOP_RADIUS = 51  # Any larger, and the middle button touches the level's number.
GOALS = (("Free the Key", "magenta"), ("Collect the Keys", "teal"), ("Beat the Clock", "sky"), ("Defeat the Boss", "red"))


def level_start_pieces():
    prepared = goal_pieces() | star_pieces() | shop_pieces() | button_pieces()
    return ({PREFIX + name: piece for name, piece in prepared.items()} | board_pieces("plum", "wood", "night") | strip_pieces()
            | {f"level_completed_{tone}_medal": medallion(tone) for tone in MEDAL_TONES}
            | {"tournament_leaderboard_button": picture(128, 128, round_button(54, "red", at(0, -3, podium(68))))})


@recipe
def level_select_shared_hard_atlas(out):
    pieces = {name + "_hard": piece for name, piece in board_pieces(EMBER, "iron", SOOT).items()}
    word = headline("HARD", 44, "fire")
    out.atlas("level_select_shared_hard_atlas.png", pieces | {
        "level_selection_headline_hard": picture(156, 56, word),
        # It pulses over the word.
        "level_selection_headline_hard_glow": picture(186, 86, halo(6, "#ff5a1f", word), headline("HARD", 44, "gold")),
    })


def board_pieces(face, frame, hollow):
    """What a hard level has in other colours. The top of the panel stays clear for the goal's icon."""
    return {
        PREFIX + "base": picture(620, 800, at(0, 76, panel(572, 628, face, frame))),
        PREFIX + "star_holder": picture(120, 120, at(0, 2, inset(star_path(56, inner=.56, rounding=9), hollow, depth=6, line=2))),
        "level_selection_top_10_marking": strip_window(480, 88, hollow),
        "level_selection_topscore_fade": strip_fade(434, 84, hollow),
    }


def goal_pieces():
    def crest(tone, *emblem):
        return picture(190, 130, at(0, -6, mirrored(at(48, 24, sprig(44, "gold"), turn=58)), round_button(55, tone, at(0, -10, *emblem))))

    small_keys = "".join(at(x, y, key(50, "silver"), turn=x * 1.3) for x, y in ((-22, 6), (22, 6), (0, -2)))
    horns = mirrored(solid("M10 -20Q30 -22 30 -38Q44 -12 22 -4Z", "cream", bevel=2, drop=0))
    fiend = horns + ball(29, "plum") + at(0, -3, eyes(8, 20, iris="red")) + mirrored(stroke("M3 -9L19 -17", INK, 4.5)) + at(0, 12, mouth(22, "grin"))
    icons = {"key": at(0, 2, key(74), turn=50), "minikey": small_keys, "time": at(0, 2, clock(68)), "boss": at(0, 4, fiend)}
    return ({f"headline_{number}": picture(480, 124, at(0, -26, ribbon(468, 64, *goal, bend=12))) for number, goal in enumerate(GOALS, 1)}
            | {f"icon_{name}": crest(tone, emblem) for (name, emblem), (_, tone) in zip(icons.items(), GOALS)}
            | {"level_text": picture(106, 28, at(0, -2, label("LEVEL", 21, "#ffe9a8")))})


def star_pieces():
    return {"star": picture(128, 128, at(0, 2, star(55))),
            "star_glow": picture(180, 180, glow(76, "#ffd23c", .7), rays(88, 8, strength=.8)),
            **{f"bonus_{coins}_coins": shop.star_bonus(coins) for coins in (5, 10, 25)}}


def shop_pieces():
    # Where each badge has its symbol, and where the game writes its count.
    badges = {"steel_ball": ((27, 34), (54, 23)), "bumper": ((29, 23), (56, 32)), "flying_bomb": ((53, 28), (69, 53))}
    return {**{f"purchase_{name}": shop.purchase_button(name, SHOP_RADIUS) for name in badges},
            **{f"status_{name}s": shop.stock_badge(name, *points) for name, points in badges.items()},
            "purchase_coins": shop.coins_button(), "purchase_not_available": shop.not_available(SHOP_RADIUS),
            "button_starter_pack": shop.starter_pack_button(), "button_starter_pack_glow": shop.starter_pack_glow()}


def button_pieces():
    timer = "button_watch_video_timer"
    return {
        "close": picture(96, 96, at(0, -2, round_button(36, "red", close_icon(37)))),
        "contest_map": corner_button("red", trophy(62)),
        "button_watch_video": corner_button("sky", at(0, -6, video_icon(54)), at(-20, 22, coin(13)), at(11, 24, label("100", 22, "#fff6b8"))),
        timer: corner_button("grey", at(0, -6, video_icon(52, "iron"))),
        timer + "_banner_top": picture(164, 56, at(14, 9, solid(box(126, 28, 9), "night", bevel=2, drop=0))),
        timer + "_banner_botom": picture(188, 68, at(14, 0, mirrored(solid("M30 2H75L67 16L75 30H30Z", "plum", bevel=2, drop=0)))),
        timer + "_hour_glas": picture(56, 30, at(15, 2, hourglass(23))),
    }
