"""The round buttons in the corners of the maps and of the world selection, and their timers."""
from art.kit import *


def corner_button(tone, *face):
    return picture(112, 112, round_button(50, tone, *face))


def corner_button_pieces():
    cog = "".join(at(0, 0, solid(box(14, 60, 4), "foam", bevel=0, drop=0), turn=turn) for turn in (0, 45, 90, 135))
    cog += solid(disc(22), "foam", line=0, drop=0) + inset(disc(9), "sky", depth=2, line=2.5)
    return {
        "level_selection_button_settings": corner_button("sky", cog),
        "level_selection_button_achievement": corner_button("magenta", medal(64)),
        "button_daily_missions": corner_button("teal", _checklist()),
        "button_watch_video": corner_button("green", at(0, -6, video_icon(54)), at(-20, 22, coin(13)),
                                            at(11, 24, label("100", 22, "#fff6b8"))),
        "button_watch_video_timer": corner_button("grey", at(0, -10, video_icon(50, "iron"))),
        "button_super_sale": picture(128, 128, rosette(58, "red", at(0, -16, coin_pile(58)), at(0, 17, headline("SALE", 30), turn=-6))),
        "button_super_sale_no_ads": picture(128, 128, rosette(58, "red", at(0, -14, headline("SALE", 31), turn=-6),
                                                              at(2, 17, label("NO ADS", 22), turn=-6))),
        "coins_button_watch_video_timer_banner_top": picture(116, 48, at(0, 7, solid(box(104, 24, 8), "night", bevel=2, drop=0))),
        "button_watch_video_timer_banner_botom": picture(136, 56, mirrored(solid("M30 0H63L56 12L63 24H30Z", "plum", bevel=2, drop=0))),
        "button_watch_video_timer_hour_glas": picture(28, 28, at(-3, 0, hourglass(21))),
    }


def map_button_pieces():
    lands = "M-30 -14Q-14 -30 -4 -18Q-2 -6 -12 -4Q-8 10 -18 12Q-32 2 -30 -14Z" + "M6 -4Q20 -16 30 -4Q30 16 14 24Q4 20 9 10Q0 4 6 -4Z"
    return {
        "level_selection_button_zoom_out_to_world": corner_button("orange", ball(30, "sky", fill(lands, "green"),
                                                                                 stroke(lands, "#14691f", 1.5))),
        "level_selection_button_contests": corner_button("red", trophy(62)),
    }


def podium(size):
    steps = "".join(solid(box(30, height, 3, x, 36 - height / 2), tone, bevel=3, drop=0)
                    for x, height, tone in ((-30, 32, "silver"), (30, 22, "bronze"), (0, 48, "gold")))
    return at(0, 0, steps, at(0, 12, label("1", 28)), at(0, -32, star(19)), scale=size / 100)


def _checklist():
    rows = "".join(stroke(f"M-15 {y}l4 4l7 -9", "green", 4) + stroke(f"M2 {y}h13", "plum", 4) for y in (-10, 4, 18))
    return at(0, 0, solid(box(46, 56, 7, 0, 2), "cream", rows), metal(box(24, 11, 4, 0, -26), bevel=2, drop=0), turn=-7)
