"""The pieces that the menus' atlas and the play field's both hold."""
from art.kit import *


def shared_pieces(mote_size=1, mote_opacity=1):
    return {
        # The game puts the point that it means 54 left of the centre and 46 above it.
        "gi_hand": picture(132, 128, at(-8, -1, pointing_hand(118))),
        "star4": Sheet([picture(40, 40, soft_star(r, turn)) for r, turn in ((18, 0), (16, 20), (14, 45), (11, 10), (8, 30))]),
        "star4_sharp": Sheet([picture(40, 40, sharp_star(r, turn)) for r, turn in ((18, 0), (17, 45), (14, 15), (11, 0), (8, 30))]),
        "bubble_particles": Sheet([picture(36, 36, bubble(r)) for r in (16, 13, 10, 7.5, 5.5)]),
        "game_interface_progress_bar_particles": Sheet([picture(24, 24, at(0, 0, mote, scale=mote_size, opacity=mote_opacity))
                                                        for mote in motes()], 3),
        "particle_energy_bumper": orb("bumper"),
        "particle_energy_steel_ball": orb("steel_ball"),
        "particle_energy_grenade": orb("flying_bomb"),
    }


def soft_star(r, turn):
    return glow(r, WHITE, .75) + at(0, 0, fill(twinkle_path(r * .9, .22), WHITE, .9), turn=turn)


def sharp_star(r, turn):
    return glow(r * .45) + at(0, 0, fill(twinkle_path(r, .06), WHITE), turn=turn)


def motes():
    """White, as the game tints them."""
    return [*(glow(r) + fill(disc(r * .28), WHITE) for r in (10, 8, 5.5)), *(sparkle(r, WHITE) for r in (10.5, 8, 6)),
            *(glow(r * 1.3, WHITE, .5) + fill(star_path(r, rounding=1), WHITE) for r in (8, 6, 4.5))]


def orb(power_up):
    tone = POWER_UP_TONES[power_up]
    return picture(56, 56, glow(28, tone), ball(21, tone, glow(20, WHITE, .9), line=1.2, drop=0), POWER_UPS[power_up](34), shine(20))
