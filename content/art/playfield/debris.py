"""Dust, shards and sparks."""
import random

from art.kit import *
from art.playfield.grid import piece_colour

_SHARDS = ([(-10, -6), (3, -11), (11, 2), (-2, 10)], [(-9, 8), (-1, -11), (10, 6)], [(-7, -5), (8, -7), (5, 7), (-5, 5)])
_SPLINTERS = ([(-19, -2), (-8, -6), (18, -5), (12, 0), (19, 4), (-12, 6)], [(-15, -5), (16, -2), (7, 2), (10, 5), (-13, 5)],
              [(-11, 0), (-4, -6), (11, -4), (8, 5), (-5, 5)])


def debris_pieces():
    pieces = {
        "dust_particles": _dust("foam"),
        "gi_particles": Sheet([picture(24, 24, glow(r), fill(disc(r * .3), WHITE)) for r in (11, 9.5, 8, 6.5, 5)]),
        "game_interface_particles": Sheet([picture(44, 44, at(0, 0, sparkle(r, colour), turn=r * 7))
                                           for colour in ("#fff6b8", "#bfeaff") for r in (12, 10, 8.5, 7, 5.5)], 5),
        "particle_stars": Sheet([picture(28, 28, glow(r * 1.6, "#fff6b8", .4), at(0, 0, fill(star_path(r, rounding=.6), colour), turn=r * 20))
                                 for r in (5, 4, 3) for colour in (WHITE, "#ffe24a")]),
        "particle_explosion_1": picture(160, 160, _blast(("#ffb347", "#f2571c", "#8c1c24"), 1)),
        "particle_explosion_2": picture(160, 160, _blast((WHITE, "#ffe24a", "#ff8a14"), 2)),
    }
    for index, colour in enumerate(MARBLES):
        pieces[f"dust_particles_{piece_colour(colour)}"] = _dust(colour)
        pieces[f"marble_particles_{index}_hd"] = Sheet([*(picture(28, 28, _shard(points, colour)) for points in _SHARDS),
                                                        picture(28, 28, ball(6.5, colour, drop=0))])
    for number, (shard, splinter) in enumerate(zip(_SHARDS, _SPLINTERS), 1):
        pieces |= {
            f"particle_glas_splitter_{number}": picture(36, 36, at(0, 0, _shard(shard, "ice"), scale=1.35)),
            f"particle_brick_splitter_{number}": picture(34, 34, at(0, 0, stone(
                polygon(shard, 2), tone="brick", size=(26, 26), seed=number, line=1.2, bevel=2, drop=0), scale=1.25)),
            f"particle_wood_splitter_{number}": picture(44, 20, wood(polygon(splinter), size=(44, 20), seed=number, line=1.4, bevel=2, drop=0)),
        }
    return pieces


def _shard(points, tone):
    light, base, dark = shades(tone)
    outline = polygon(points, 1.5)
    return (stroke(outline, dark, 2.4) + fill(outline, base) + fill(polygon([points[0], points[1], (0, 0)]), light)
            + fill(polygon([points[-1], points[-2], (0, 0)]), mix(base, dark, .4)) + fill(disc(1.4, -1, -3), WHITE))


def _dust(tone):
    def puff(seed):
        rng = random.Random(seed)
        clouds = "".join(at(x, y, glow(rng.uniform(14, 20), shades(tone).base, .55)) for x, y, _ in around(5, 10, seed * 40))
        specks = "".join(disc(rng.uniform(.8, 1.8), *polar(rng.uniform(6, 24), rng.uniform(0, 360))) for _ in range(7))
        return clouds + glow(15, shades(tone).light, .5) + fill(specks, shades(tone).light)

    return Sheet([picture(64, 64, puff(seed)) for seed in range(4)])


def _blast(tone, seed):
    """Billows within billows, hottest in the middle."""
    rng = random.Random(seed)

    def cloud(r):
        return disc(r * .7) + "".join(disc(r * rng.uniform(.24, .4), x, y) for x, y, _ in around(10, r * .62, rng.uniform(0, 36)))

    light, base, dark = tone
    layers = (fill(cloud(r), radial((.5, inner), (1, outer))) for r, inner, outer in ((68, base, dark), (52, light, base), (32, light, light)))
    return glow(79, base, .8) + blur(1.6, *layers)
