"""The options, with the pictures of the question that comes before a restart."""
from art.kit import *
from art.maps.buttons import podium
from art.screens.symbols import gear_icon, help_icon

BAR = (340, 30)
SWITCH = (89, 44)


@icon
def speaker_icon(tone="foam"):
    cone = polygon([(-46, -17), (-24, -17), (6, -42), (6, 42), (-24, 17), (-46, 17)], 7)
    return solid(cone, tone, line=5, bevel=5) + "".join(tube(arc(r, 52, 128), tone, 7, 4) for r in (25, 43))


@icon
def note_icon(tone="foam"):
    notes = oval(17, 14, -26, 29) + oval(17, 14, 24, 19) + box(10, 56, 0, -14, 0) + box(10, 56, 0, 36, -10)
    return solid(notes + polygon([(-19, -34), (41, -46), (41, -22), (-19, -10)], 3), tone, line=5, bevel=4)


@icon
def share_icon(tone="foam"):
    return (tube("M26 -29L-26 0L26 29", tone, 10, 5)
            + "".join(solid(disc(16, x, y), tone, line=5, bevel=4) for x, y in ((26, -29), (-26, 0), (26, 29))))


@icon
def shield_icon(tone="foam"):
    shield = "M0 -44Q18 -32 38 -32Q42 24 0 46Q-42 24 -38 -32Q-18 -32 0 -44Z"
    return solid(shield, tone, line=5, bevel=5) + fill(disc(11, 0, -8) + polygon([(-4, -4), (4, -4), (9, 22), (-9, 22)], 2), INK)


@icon
def gamepad_icon(tone="foam"):
    pad = "M-26 -28H26C44 -28 54 22 44 30C34 38 24 14 14 14H-14C-24 14 -34 38 -44 30C-54 22 -44 -28 -26 -28Z"
    return (solid(pad, tone, line=5, bevel=4) + fill(box(24, 8, 2, -23, -6) + box(8, 24, 2, -23, -6), INK)
            + fill(disc(6, 17, -1), "red") + fill(disc(6, 29, -11), "green"))


@icon
def info_icon(tone="foam"):
    return solid(disc(13, 0, -32) + box(24, 54, 9, 0, 17), tone, line=6, bevel=5)


def wide_button(tone, symbol, text):
    return picture(240, 88, button(228, 74, tone, at(-74, 0, symbol), at(24, 0, caption(text, 28, tone, 142))))


def small_button(tone, symbol):
    return picture(116, 88, button(104, 74, tone, symbol))


def dial(tone, symbol):
    return picture(84, 84, metal(disc(35), "gold", bevel=2), inset(disc(29), tone), symbol)


def knob(tone):
    return picture(72, 72, metal(disc(27), "gold", bevel=2), ball(22, tone, drop=0))


def control_pieces():
    track = picture(*BAR, bar_track(BAR[0], BAR[1] - 2, ("#3d2580", "#22124d", "#12082e")))
    return {
        "options_sliderbar": track,
        "options_sliderbar_filled": picture(*BAR, bar_fill(BAR[0] - 8, BAR[1] - 9)),
        "options_sfx_symbol": dial("orange", speaker_icon(42)),
        "options_music_symbol": dial("magenta", at(-2, 0, note_icon(38))),
        "options_sfx_slider": knob("orange"),
        "options_music_slider": knob("magenta"),
        "options_popupscore_text": picture(330, 84, at(-123, 0, metal(disc(35), "gold", bevel=2), inset(disc(29), "sky"), headline("+50", 27)),
                                           at(-72, 0, label("Pop-up scores", 33, align="start"))),
        "options_toggle_popupscore_background": picture(*SWITCH, bar_track(SWITCH[0], SWITCH[1] - 2, "iron"), stroke(disc(7, 24), "steel", 3.5)),
        "options_togglebar_filled": picture(*SWITCH, bar_fill(SWITCH[0] - 8, SWITCH[1] - 9), at(-23, 0, tick_icon(22))),
        "options_popupscore_toggle": knob("sky"),
    }


def button_pieces():
    return {
        "options_button_help": wide_button("sky", help_icon(42), "Help"),
        "options_button_share": wide_button("magenta", share_icon(42), "Share"),
        "privacy_button": wide_button("blue", shield_icon(44), "Privacy"),
        "options_button_gpg": wide_button("teal", gamepad_icon(48), "Sign in"),
        "options_button_ach": small_button("teal", trophy(48)),
        "options_button_lb": small_button("teal", podium(50)),
        "options_button_restart_game": picture(332, 84, button(320, 70, "red", at(-118, 0, replay_icon(40)),
                                                               at(22, 0, caption("Restart game", 28, "red")))),
        "options_info_btn": picture(196, 100, button(184, 80, "orange", at(-56, 0, info_icon(40)), at(15, 0, caption("Credits", 29, "orange")))),
        "options_confirm_btn": picture(196, 108, button(184, 94, "green", tick_icon(60))),
    }


def restart_pieces():
    return {
        "restart_game_headline": picture(440, 96, at(4, 6, headline("Restart game?", 54, width=400))),
        "yes_button_restart_game": picture(184, 100, at(0, -1, text_button(172, 86, "red", "Yes"))),
        "no_button_restart_game": picture(184, 100, at(0, -5, text_button(172, 86, "green", "No"))),
    }


@recipe
def options_menu(out):
    wells = "".join(inset(box(490, 78, 39, 0, y), "night") for y in (-238, -148, -58))
    gears = at(-50, -60, gear_icon(74, "steel"), turn=12) + at(56, -58, gear_icon(62, "bronze")) + at(4, -70, gear_icon(96, "gold"), turn=20)
    atlas = out.atlas("graphics/options_menu_atlas.png", {
        "options_background": picture(600, 760, panel(584, 744), wells),
        "options_headline": picture(480, 236, gears, ribbon(460, 92, "Options")),
        **control_pieces(), **button_pieces(), **restart_pieces(),
    })
    places = {
        "options_background": (320, 506), "options_headline": (320, 130),
        "options_music_symbol": (116, 268), "options_music_slider": (360, 268),
        "options_sfx_symbol": (116, 358), "options_sfx_slider": (360, 358),
        "options_popupscore_text": (239, 448), "options_toggle_popupscore_background": (486, 448), "options_popupscore_toggle": (508, 448),
        "options_button_help": (196, 556), "options_button_share": (444, 556), "privacy_button": (196, 648),
        "options_button_gpg": (444, 648), "options_button_ach": (383, 648), "options_button_lb": (505, 648),
        "options_button_restart_game": (320, 746), "options_info_btn": (212, 864), "options_confirm_btn": (428, 864),
    }
    bars = [atlas.centred("options_sliderbar", 356, y, name=f"options_{name}bar_background") for name, y in (("music", 268), ("sfx", 358))]
    out.layout("graphics/options_menu_layout_android_eu.bin", ["options_menu_atlas.png"],
               [atlas.centred(name, *place) for name, place in places.items()] + bars)
