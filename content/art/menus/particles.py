"""Particles and other small things that fly about the screens."""
from art.kit import *


def particle_pieces():
    small_key = at(0, 0, key(150), turn=40)
    return {
        "snow_particles": Sheet([picture(28, 28, flake) for flake in (
            snowflake(12), at(0, 0, snowflake(9.5), turn=30), snowflake(7), snow_dot(8), snow_dot(5))]),
        "big_star_particles": Sheet([picture(48, 48, glow(r * 1.35, WHITE, .7), at(0, 0, fill(star_path(r, rounding=r / 7), WHITE), turn=r * 9))
                                     for r in (17, 14, 11, 8)]),
        "firework_particles": Sheet([picture(40, 40, at(0, 0, spark, scale=.7, opacity=.6)) for spark in (
            glow(18) + fill(disc(4), WHITE), sparkle(18, WHITE), glow(14) + fill(star_path(17, 8, .22), WHITE),
            rays(18, 6, WHITE, 1) + glow(10))], 2),
        # A coin's faces are alike, so half a turn loops.
        "coin_spritesheet": Sheet([picture(36, 36, coin(16.5, 180 * i / 24, drop=0)) for i in range(24)], 6),
        "aim_dot": Sheet([aim_dot(tone) for tone in (*MARBLES, "silver")], 4),
        "hourglass_large": picture(176, 184, glow(88, "#bfeaff", .7), hourglass(160)),
        "gi_minikey_missed_26": picture(180, 180, small_key),
        "gi_minikey_missed_26_glow": picture(180, 180, halo(5, "red", small_key), at(0, 0, key(150, "red"), turn=40)),
        "gi_thinking_progressbar": picture(104, 104, metal(ring(45, 15), bevel=2), inset(ring(40, 20), "night"), star(13, drop=0)),
        "gi_thinking_progressbar_particle": picture(26, 26, glow(13, "#8ff6ff"), fill(disc(4.5), WHITE)),
    }


def snowflake(r):
    arms = "".join(at(0, 0, stroke("M0 0V-11M-3.4 -9L0 -6L3.4 -9", WHITE, 1.8), turn=angle) for _, _, angle in around(6, 1))
    return glow(r, "#bfe4ff", .7) + at(0, 0, arms, scale=r / 12)


def snow_dot(r):
    return glow(r) + fill(disc(r * .45), WHITE)


def aim_dot(tone):
    """Seen at a third of this size, so its rims are thick."""
    return picture(52, 52, fill(disc(24), INK, .55), fill(disc(21), WHITE), fill(disc(16.5), domed(tone)))
