"""Traps, machines and the special shots."""
import random

from art.kit import *
from art.playfield.grid import cell, loop, marble_cell, soft_shadow, spun

_SKULL = "M0 -19C13 -19 19 -11 19 -2C19 5 15 8 11 10V16Q11 19 8 19H-8Q-11 19 -11 16V10C-15 8 -19 5 -19 -2C-19 -11 -13 -19 0 -19Z"
_SOCKETS = "M-15 -6L-3 -2C-3 8 -17 7 -15 -6ZM15 -6C17 7 3 8 3 -2ZM0 5L3 10.5H-3Z"
_TEETH = "M-5.5 14V19M0 14V19M5.5 14V19"
_SPARK = "#8ff6ff"


def special_pieces():
    return {
        "bubble_marblemine": cell(68, 68, (-3, -3), marble_mine()),
        "bubble_marblemine_glow": picture(60, 60, glow(22, WHITE, .55), fill(_down_arrow(), WHITE)),
        "bubble_skull_medallion": cell(74, 72, (-6, -4.5), skull_medallion()),
        "bubble_skull_medallion_silhouette": picture(150, 150, glow(74, WHITE, .4), at(0, 0, cut(_SOCKETS, fill(_SKULL, WHITE)), scale=2.8)),
        "bubble_lightning_orb": Sheet([picture(102, 82, lightning_orb(seed)) for seed in range(6)]),
        "bubble_horizontal_lightning_orb": Sheet([picture(176, 84, horizontal_lightning_orb(seed)) for seed in range(6)], 3),
        "lightning_orb_aim": picture(36, 91, _beam(), origin=(18, 91)),
        "color_mine_lightning": _bolts(lambda path: stroke(path, WHITE, 5, .35) + stroke(path, WHITE, 2.4)),
        "color_mine_lightning_thick": _bolts(lambda path: blur(2.4, stroke(path, WHITE, 11)) + stroke(path, WHITE, 6)),
        "bubble_spinner": picture(80, 80, spinner_wheel()),
        "bubble_spinner_shadow": picture(80, 80, blur(1.5, fill(_cog(), INK, .35))),
        "bubble_spinner_spiral": picture(48, 48, spinner_spiral()),
        "bubble_teleporter": picture(116, 116, teleporter()),
        "bubble_steel_ball": marble_cell(steel_ball(62)),
        # This size puts the pivot on which it spins in flight at the middle of its ball.
        "bubble_bomb": cell(70, 100, (1.5, -11), bomb()),
        "bubble_bomb_shadow": cell(70, 100, (1.5, -11), soft_shadow(29)),
        # The margin on the right keeps its tutorial's text clear of the wing.
        "bubble_winged_bomb": picture(88, 84, wingless_bomb(), origin=(33, 51)),
        # The hinges are the game's pivots: (13, -3) and (-22, -3) from the middle.
        "bubble_winged_bomb_left_wing": picture(76, 60, at(13, -3, wing(), scale=(-1, 1))),
        "bubble_winged_bomb_right_wing": picture(60, 60, at(-22, -3, wing())),
    }


def marble_mine():
    horn = metal(polygon([(-6, -20), (0, -34), (6, -20)], 2), "steel", line=1.6, bevel=1.2, drop=0)
    hazard = stroke(disc(18), "yellow", 5) + spun(8, fill("M-3 -20.5H3L5 -15H0Z", INK))
    return (spun(8, horn, start=22.5) + ball(26, "iron", hazard, drop=0)
            + solid(disc(13.5), ("#c2343c", "#6e0f22", "#3a0a1c"), fill(_down_arrow(), "#ff8a5c"), line=1.4, bevel=0, drop=0))


def skull_medallion():
    embers = mirrored(at(8.5, 0, glow(6, "red"), fill(disc(1.9), "#ffe9a0")))
    face = solid(_SKULL, "cream", fill(_SOCKETS, INK), stroke(_TEETH, INK, 1.5), stroke("M4 -19l-2 5l3 3", "#a07a50", 1.2),
                 line=1.8, bevel=2, drop=0)
    return (metal(star_path(33, 12, .83, 2), "bronze", line=2, bevel=2, drop=0)
            + inset(disc(24.5), ("#d63048", "#7d1030", "#3a0a1c"), depth=3, line=1.2) + at(0, 0, face, embers, scale=.98))


def lightning_orb(seed=0):
    rng = random.Random(seed)
    arcs = "".join(at(0, 0, _electric(_zigzag(0, 24, 4, 4.5, rng), 1.5), turn=angle + rng.uniform(-25, 25)) for _, _, angle in around(5, 1))
    leaks = "".join(at(0, 0, _electric(_zigzag(27, 37, 3, 3.5, rng), 1.2), turn=rng.uniform(0, 360)) for _ in range(3))
    clamp = metal(box(11, 9, 3, 0, -26), line=1.5, bevel=1.5, drop=0)
    return (glow(40, "sky", .8) + leaks + ball(28, ("#5a8cff", "#2a2fa8", "#15124d"), arcs, glow(15 + seed % 3 * 2, _SPARK), drop=0)
            + stroke(disc(26), _SPARK, 1.4, .8) + spun(4, clamp, start=45)
            + solid(bolt_path(12), "yellow", line=1.2, bevel=0, drop=0))


def horizontal_lightning_orb(seed=0):
    rng = random.Random(seed)
    electrode = metal(polygon([(22, -11), (41, 0), (22, 11)], 3), line=1.6, bevel=2, drop=0)
    arcs = "".join(at(0, 0, _electric(_zigzag(38, 80, 6, 6, rng), 1.8), turn=turn) for turn in (0, 180))
    return arcs + mirrored(electrode) + lightning_orb(seed)


def spinner_wheel():
    """Has six teeth, as it turns by a sixth, and a window for the spiral."""
    arrows = spun(6, fill("M-3.5 -32L3.5 -28L-3.5 -24Z", WHITE, .95), start=30)
    return cut(disc(19), solid(_cog(), "teal", arrows, line=2, bevel=2, drop=0)) + tube(disc(19.5), "gold", 4, 1.3, 0) + rivet(4)


def spinner_spiral():
    return fill(disc(21), domed("cream")) + clip(disc(21), spun(3, fill("M0 0C-2 -12 8 -22 22 -18L25 -2C18 -12 6 -12 0 0Z", "magenta")))


def spinner():
    return spinner_spiral() + spinner_wheel()


def teleporter():
    def arms(count, colour, scale):
        arm = fill("M0 -5C14 -24 42 -18 53 8C38 -10 18 -14 5 1Z", linear((0, WHITE, .95), (.45, colour, .95), (1, colour, .3), end=(1, 0)))
        return at(0, 0, spun(count, arm), scale=scale, turn=scale * 100)

    motes = "".join(at(*polar(38 + i % 3 * 5, 360 * phase), sparkle(3.5 + i % 2 * 2, _SPARK)) for i, phase in enumerate(loop(7)))
    return (glow(57, "#b45cff") + fill(disc(41), radial("#12062e", (.6, "#4a1aa8"), (.88, "#9a4cf0"), (1, "#e6b8ff", 0)))
            + arms(6, "#d070ff", 1) + arms(4, "#4fe6ff", .7) + glow(15, "#12062e") + motes)


def bomb():
    band = at(0, 2, solid(star_path(15, 8, .58, 1.5), "fire", fill(star_path(8, 8, .6), "#fffbc4"), line=0, bevel=0, drop=0))
    return (tube("M14 -24Q18 -36 26 -33", "cream", 3.6, 1.6, 0) + at(13, -23, metal(box(17, 12, 3), line=2, bevel=2, drop=0), turn=30)
            + ball(28.5, "iron", band, drop=0) + at(27, -33, glow(9, "orange"), sparkle(8, "yellow")))


def wingless_bomb():
    """The flying bomb, whose wings the game beats."""
    return (tube("M0 -31Q0 -42 10 -41", "cream", 3.5, 1.6, 0) + metal(box(17, 12, 3, 0, -29), bevel=2, line=2, drop=0)
            + ball(30, "blue", drop=0) + at(0, 1, eyes(8, 19, 16, iris="sky")) + at(0, 16, mouth(15, "smirk"))
            + at(12, -41, glow(10, "orange"), sparkle(9, "yellow")))


def wing():
    """The right one, hinged at the origin."""
    feathers = "M0 2C2 -14 24 -22 47 -20C48 -12 43 -8 37 -7C40 -1 34 4 27 3C28 10 20 13 14 10C10 14 0 11 0 2Z"
    return solid(feathers, "foam", stroke("M37 -7L21 -6M27 3L15 0M14 10L8 4", shades("foam").dark, 1.6), line=2, bevel=2.5, drop=0)


def _down_arrow():
    return polygon([(-3.5, -9), (3.5, -9), (3.5, -1), (9, -1), (0, 10), (-9, -1), (-3.5, -1)], 1)


def _cog():
    return polygon([polar(r, angle + turn) for _, _, angle in around(6, 1, 30) for r, turn in ((26, -21), (36, -12), (36, 12), (26, 21))], 3)


def _zigzag(start, end, steps, stray, rng):
    """Along the x axis."""
    return f"M{start} 0" + "".join(f"L{start + (end - start) * i / steps:.1f} {rng.uniform(-stray, stray) * (i < steps):.1f}"
                                   for i in range(1, steps + 1))


def _electric(path, width):
    return stroke(path, "sky", width * 4, .35) + stroke(path, _SPARK, width * 2, .7) + stroke(path, WHITE, width * .9)


def _bolts(paint):
    """The thin and the thick sheet follow the same lines."""
    return Sheet([picture(320, 48, paint(_zigzag(-149, 149, 16, 12, random.Random(seed)))) for seed in range(4)], 1)


def _beam():
    """Points up from the origin."""
    chevrons = "".join(stroke(f"M-7 {y + 7}L0 {y}L7 {y + 7}", WHITE, 3.4, opacity) for y, opacity in ((-44, 1), (-60, .9), (-76, .75)))
    return fill("M-4 -14L-15 -90H15L4 -14Z", linear((0, _SPARK, 0), (.6, _SPARK, .55), (1, WHITE, .8))) + chevrons
