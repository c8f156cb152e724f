"""The launcher, the meters, the bars and the buttons, in the screen coordinates of the frame."""
from art.kit import *
from art.playfield.frame import LAUNCHER, LEVEL_RING, METER_WINDOWS, NEXT_MARBLE, capsule, placed
from art.playfield.grid import spun

# Power-up: (name in its pieces, top left of its background, of its fill when full and of its overlay, (x, y, size) of its icon).
_METERS = {
    "bumper": ("bumper", (13, -156), (9, -163), (6, -164), (70, -101, 70)),
    "flying_bomb": ("grenade", (380, -91), (352, -102), (372, -99), (418, -46, 68)),
    "steel_ball": ("steelball", (511, -156), (484, -156), (503, -164), (549, -85, 54)),
}
# The star bar sags as the game's stars do.
_STAR_BAR = "M192 81Q312 101 448 80"


def hud_pieces():
    pieces = _launcher_pieces() | _progress_pieces() | _button_pieces() | _boss_bar("", 132, 22) | _boss_bar("_small", 64, 15)
    for power_up in _METERS:
        pieces |= _meter_pieces(power_up)
    return pieces


def ring_fill(tone):
    """The disc of which the game shows a slice."""
    light, base, dark = shades(tone)
    return picture(84, 84, fill(disc(42), radial((.58, dark), (.7, base), (.79, light), (.88, base), (1, dark))))


def _meter_pieces(power_up):
    name, (left, top), full, overlay, (x, y, size) = _METERS[power_up]
    start, end, r = METER_WINDOWS[power_up]
    light, base, dark = shades(POWER_UP_TONES[power_up])
    window, wide = capsule(start, end, r), capsule(start, end, r + 2)
    width, height = int(end[0] + r + 4 - left), int(max(start[1], end[1]) + r + 4 - top)
    middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
    fizz = "".join(at(middle[0] + across, middle[1] + down, bubble(radius)) for across, down, radius in (
        (-38, 6, 4), (-16, -22, 3), (6, 22, 4.5), (20, -14, 3), (38, 8, 5), (56, 34, 3), (-54, -26, 3.5)))
    hollow = fill(wide, linear(mix(dark, INK, .8), mix(dark, INK, .35))) + clip(wide, at(x, y, rays(70, 12, base, .4)))
    liquid = fill(wide, linear(light, (.35, base), mix(base, dark, .4))) + clip(wide, stroke(wide, light, 7, .7), fizz)
    pane = clip(window, at(0, 3, stroke(window, INK, 9, .3)), at(-1, 7, stroke(capsule(start, end, r - 1), linear((0, WHITE, .6), (.45, WHITE, 0)), 4)))
    return {
        f"gi_{name}button_background": placed(left, top, width, height, hollow),
        f"gi_{name}button_fill": placed(*full, width + 32, height + 12, liquid),
        f"gi_{name}button_overlay": placed(*overlay, width + 16, height + 18, pane,
                                           tube(capsule(start, end, r + 1), "gold", 5.5, 1.7), at(x, y, POWER_UPS[power_up](size))),
    }


def _launcher_pieces():
    x, y = LAUNCHER
    coil = "".join(stroke(f"M{x + 10} {top + 4}L{x - 10} {top + 9}", "#7c89a6", 4) for top in range(-59, 36, 9))
    coil += "".join(tube(f"M{x - 10} {top}L{x + 10} {top + 4}", "silver", 4.4, 1.2, 0) for top in range(-59, 36, 9))
    cup = metal("M293 -82Q320 -55 347 -82Q349 -64 332 -59H308Q291 -64 293 -82Z", line=2, bevel=2, drop=0)
    shaft = fill(box(84, 104, 0, x, -52), linear("#120a2e", "#3d2580", "#120a2e", end=(1, 0)))
    dial = at(x, y + 12, metal(disc(50), line=2, bevel=2, drop=0), fill(disc(45), radial("#6247ad", "#1c0f42")),
              spun(24, stroke("M0 -42V-37", "#c9adff", 1.6, .8)))
    return {
        "gi_launchpad_background": placed(252, -140, 136, 140, dial, clip(box(84, 90, 0, x, -45), shaft), at(x, y, glow(40, "plum"))),
        "gi_launchpad_marbleholder": placed(289, -86, 62, 34, cup, at(x, -62.5, rivet(3.4, "red"))),
        "gi_launchpad_spring": placed(305, -63, 30, 100, coil),
        "gi_launchpad_aim": picture(140, 48, _aim_arrow()),
        "gi_nextmarble_background": placed(199, -91, 66, 82, at(*NEXT_MARBLE, fill(disc(33), radial("#4d3399", "#120a2e")))),
        "gi_nextmarble_shadow": placed(199, -91, 66, 82, at(*NEXT_MARBLE, fill(disc(31), radial((.85, INK, 0), (1, INK, .4))))),
        "gi_topwire": placed(194, -65, 74, 64, at(*NEXT_MARBLE, tube(arc(31, 105, 255), "silver", 4, 1.3, 0),
                                                  *(at(*polar(31, angle), rivet(3.4, "silver")) for angle in (105, 180, 255)))),
    }


def _aim_arrow():
    """Points right; white, as the game tints it."""
    shaft = fill("M-66 -4L30 -9V9L-66 4Z", linear((0, WHITE, 0), (1, WHITE, .85), end=(1, 0)))
    return shaft + fill(polygon([(24, -21), (66, 0), (24, 21), (32, 0)], 4), WHITE)


def _progress_pieces():
    ticks = spun(12, stroke("M0 -28V-40", INK, 1.4, .35))
    ring_overlay = at(*LEVEL_RING, ticks, gloss(ring(40, 29), .25), tube(disc(43.5), "gold", 6.5, 1.7, 0),
                      solid(disc(25), "blue", gloss(oval(19, 11, 0, -13), .4), line=0, bevel=0, drop=0, paint=domed("blue")),
                      tube(disc(26), "gold", 3.6, 1.3, 0))
    stripes = "".join(f"M{x} 104l22 -36" for x in range(170, 460, 18))
    green = tube(_STAR_BAR, "green", 19, 0, 0)
    channel = "M192 71.5Q312 91.5 448 70.5A9.5 9.5 0 0 1 449 89.5Q312 110.5 191 90.5A9.5 9.5 0 0 1 192 71.5Z"
    counters = {"gi_mini_key": (38, 72, at(0, 0, key(56), turn=35), "gold"), "gi_hour_glas": (32, 64, hourglass(50), "sky")}
    pieces = {
        "gi_level_unfilled": placed(6, 7, 100, 100, ring_overlay),
        "gi_starprogress_background": placed(180, 66, 280, 38, fill(channel, linear("#0d0724", "#2c1a63"))),
        "gi_starprogress_fill": placed(180, 66, 280, 38, clip(channel, green, stroke(stripes, WHITE, 6, .2))),
        "gi_starprogress_unfilled": placed(171, 58, 298, 54, tube(channel, "gold", 3.6, 1.4, 1)),
        "gi_starprogress_goldstar": picture(52, 52, glow(26, "#fff6b8", .7), star(19, drop=0)),
        "gi_starprogress_emptystar": picture(52, 52, star(16, "steel", 1)),
    }
    for name, (x, width, symbol, tone) in counters.items():
        pieces[name] = picture(width, 92, at(x - width / 2, 28, inset(box(56, 25, 12), "night", depth=3)), at(x - width / 2, -13, symbol))
        pieces[f"{name}_glow"] = picture(width, 92, at(0, -13, glow(32, shades(tone).light, .7)))
    return pieces


def _button_pieces():
    chevrons = at(-9, 0, play_icon(24)) + at(10, 0, play_icon(24))
    turn = "M-24 -6A25 25 0 0 1 12 -22L16 -29L27 -9L4 -7L8 -14A16 16 0 0 0 -15 -4Z"
    return {
        "gi_pausebutton": picture(88, 90, at(0, -1, round_button(39, "orange", pause_icon(36)))),
        "gi_fastforwardbutton": picture(80, 80, at(-2, 0, round_button(33, "sky", chevrons))),
        "gi_swap_button": picture(72, 72, round_button(29, "teal"), at(0, -1, spun(2, solid(turn, "foam", line=2.4, bevel=0, drop=0)), scale=.72)),
        "gi_swap_button_glow_below": picture(88, 88, glow(44, "cyan"), fill(disc(28), "teal")),
    }


def _boss_bar(suffix, width, height):
    """The life is cut off from the right, so its margin is as thin as the bar's rim allows."""
    inner = (width - 8, height - 8)
    return {
        f"bosses_progress_bar{suffix}": picture(width, height, metal(box(width - 3, height - 3, height), line=1.5, bevel=1, drop=0),
                                                fill(box(inner[0] + 1.6, inner[1] + 1.6, height), "#1c0f42")),
        f"bosses_progress_bar_life{suffix}": picture(width, height, bar_fill(*inner, "red")),
    }
