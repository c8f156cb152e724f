"""What the player is after: keys, hourglasses, orbs, multipliers and chests."""
import math

from art.kit import *
from art.playfield.grid import cell, loop, marble_cell

# Tutorials show this cel of the turning key, so it is the one that faces the player.
_FACING_CEL = 19
_KEY_CELS = 48


def treasure_pieces():
    big_key = at(3, -6, key(164), turn=35)
    bonus = headline("+20 s", 58, "cyan")
    return {
        "bubble_empty_bubble": marble_cell(field_bubble()),
        "bubble_hour_glass": marble_cell(in_bubble("sky", at(0, 0, hourglass(45), turn=14))),
        "bubble_bubble_boost_bumper": marble_cell(orb_bubble("bumper")),
        "bubble_bubble_boost_steel_ball": marble_cell(orb_bubble("steel_ball")),
        "bubble_bubble_boost_grenade": marble_cell(orb_bubble("flying_bomb")),
        "bubble_bubble_multiplier_x2": picture(48, 48, multiplier(2)),
        "bubble_bubble_multiplier_x3": picture(48, 48, multiplier(3)),
        "bubble_bubble_multiplier_x2_text": picture(60, 48, at(0, -2, headline("x2", 38, "gold"))),
        "bubble_bubble_multiplier_x3_text": picture(60, 48, at(0, -2, headline("x3", 38, "pink"))),
        "bubble_bubble_boost_chest": _chest_cell(chest(66)),
        "bubble_bubble_boost_chest_open_bottom": _chest_cell(_open_chest_back()),
        "bubble_bubble_boost_chest_open_top": _chest_cell(_open_chest_front()),
        "key_spritesheet": _turning_key(54, 49),
        "mini_key_spritesheet": _turning_key(38, 35),
        "gi_3d_key_std_028": picture(176, 176, big_key),
        "gi_3d_key_028": picture(208, 208, at(0, 0, halo(6, "gold", big_key), opacity=.6)),
        "gi_25s": picture(200, 100, bonus),
        "gi_25s_glow": picture(200, 100, at(0, 0, halo(5, "cyan", bonus), opacity=.55)),
        "large_ingame_star": picture(150, 150, at(0, 3, star(68))),
        "particle_energy_high_scores": picture(56, 56, glow(28, "gold"), trophy(36)),
    }


def field_bubble():
    """Rimmed in ink and shimmering, so that it shows against a bright sky too."""
    shimmer = linear((0, "#ffb8f0", .9), (.35, WHITE, .7), (.65, "#8ff6ff", .9), (1, "#fff07a", .9), end=(1, 1))
    return (fill(disc(29), radial((.6, "#2a4fb0", 0), (1, "#2a4fb0", .35))) + bubble(28.5) + stroke(disc(27), shimmer, 2.6)
            + stroke(disc(29.2), INK, 1.6, .75))


def in_bubble(tone, *contents):
    light, base, dark = shades(tone)
    return fill(disc(29), radial((0, light, .95), (.6, base, .75), (1, dark, .6))) + "".join(contents) + field_bubble()


def orb_bubble(power_up):
    tone = POWER_UP_TONES[power_up]
    size = 47 if power_up == "flying_bomb" else 38
    return in_bubble(tone, rays(29, 10, WHITE, 1), POWER_UPS[power_up](size))


def multiplier(times):
    tone = "orange" if times == 2 else "plum"
    return (solid(star_path(22.5, 12, .82, 2), tone, glow(20, shades(tone).light, .7), line=1.4, bevel=1.5, drop=0)
            + label(f"x{times}", 25, font=HEADLINE_FONT))


def turned_key(size, angle):
    """Turned about its shaft; copies stacked behind the face give it thickness."""
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    squeeze = math.copysign(max(.3, abs(cos)), cos)
    depth = size * .035 * sin * math.copysign(1, cos)
    edge = at(0, 0, key(size), scale=(squeeze, 1))
    return at(size * .02, -size * .04, at(-depth, 0, edge), at(0, 0, silhouette("#c46f0a", edge), scale=(1, .92)), at(depth, 0, edge), turn=35)


def _turning_key(side, size):
    """Lingers on its faces and hurries past its edges."""
    def cel(phase):
        turn = 2 * math.pi * (phase - _FACING_CEL / _KEY_CELS)
        burst = at(0, 0, rays(side / 2 - 1, 8, WHITE, 1), turn=90 * phase)
        light = fill(disc(side / 2 - 1), radial((0, "#fffbc4", 1), (.6, "#ffd84a", .75), (1, "#ffb020", 0)))
        return picture(side, side, light, burst, turned_key(size, math.degrees(turn - .36 * math.sin(2 * turn))))

    return Sheet([cel(phase) for phase in loop(_KEY_CELS)], 8)


def _chest_cell(drawing):
    return cell(70, 70, (-3, -3), drawing)


def _open_chest_back():
    return (metal("M-28 0L-30 -22Q-29 -31 -18 -31H18Q29 -31 30 -22L28 0Z", line=2, bevel=2, drop=0)
            + inset(box(48, 24, 6, 0, -14), "red", depth=3, line=1) + solid(box(56, 22, 3, 0, 7), "bark", line=2, bevel=0, drop=0)
            + at(0, 2, rays(33, 10, strength=1), glow(28, "#fff6b8")))


def _open_chest_front():
    bands = mirrored(metal(box(8, 18, 1, 18, 22), line=1, bevel=1.4, drop=0))
    return (wood("M-29 14H29L27 28Q27 31 23 31H-23Q-27 31 -27 28Z", bands, size=(60, 70), line=2, bevel=2, drop=0)
            + metal(box(61, 6, 3, 0, 14), line=1.6, bevel=1.5, drop=0) + metal(box(12, 13, 4, 0, 19), line=1.4, bevel=1.5, drop=0)
            + fill(disc(2.4, 0, 19), INK))
