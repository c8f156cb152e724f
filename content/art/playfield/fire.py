"""Everything that burns. A `phase` in 0..1 runs through one loop of the flicker."""
import math
import random

from art.kit import *
from art.playfield.grid import cell, loop

# From the rim of a flame to its heart: (share of its size, colour at the tip, colour at the root).
_LAYERS = ((1, "#e0261c", "#ff5a14"), (.76, "#ff7d14", "#ffab1f"), (.52, "#ffd22e", "#fff07a"), (.27, "#fff6b8", WHITE))
_EDGE = "#7a1020"


def fire_pieces():
    return {
        "bubble_fire_obstacle_spritesheet": Sheet([cell(82, 146, (-10, -81), bonfire(phase)) for phase in loop(6)]),
        "bubble_fire_in_the_hole_spritesheet": Sheet([picture(58, 58, fire_hoop(phase)) for phase in loop(12)], 6),
        "bubble_fire_bubble_spritesheet": Sheet([picture(64, 64, at(-2, -3, fire_imp(phase))) for phase in loop(24)], 6),
        "bubble_fire_ball_spritesheet": Sheet([picture(92, 92, fire_ball(phase)) for phase in loop(24)], 6),
        "circle_of_fire": picture(300, 300, fire_circle()),
        "meteorite_lavablob": picture(60, 60, lava_rock(24)),
        "meteorite_bg": picture(150, 84, _comet_tail()),
        "meteorite_bg_glow": picture(150, 110, at(-12, 0, glow(54, "#ff7a1a"), scale=(1.15, 1))),
        "meteorite_lavablob_particles": Sheet([picture(28, 28, glow(13, "#ff5a14", .7), at(0, 0, lava_rock(r), turn=r * 50))
                                               for r in (8.5, 7, 5.5, 4.5)]),
        "fire_particles": Sheet([picture(32, 32, _ember(r)) for r in (15, 13, 11, 8)]),
        "big_fire_particles": Sheet([picture(72, 72, glow(35, "#ff4a0a", .35), at(0, 10, _tongues([(0, 0, 0, 15, 40, phase)]), opacity=.45))
                                     for phase in loop(4)]),
        "fireball_particles": Sheet([picture(72, 24, _streak(length, tone)) for length, tone in (
            (34, "#ff8a14"), (27, "#ffc531"), (31, "#ff4a1c"), (21, "#ffe98a"))], 1),
    }


def bonfire(phase=0):
    """Fills its cell and licks some way into the row above."""
    tongues = [(-14, 10, -9, 14, 50, phase + .35), (14, 10, 9, 14, 56, phase + .7), (0, 6, 0, 23, 80, phase)]
    embers = ""
    for i, x in enumerate((-16, 14, 3)):
        age = (phase + i / 3) % 1
        embers += at(x + 6 * _wave(age + i), -48 - 52 * age, _ember(8 - 5 * age))
    return (glow(33, "#ff7a1a") + embers + _tongues(tongues, edge=2)
            + at(0, 6, eyes(6, 17, 22, iris="red"), at(0, 13, mouth(13 + 2 * _wave(phase), "snarl", fangs=True))))


def fire_hoop(phase=0):
    return (fill(disc(18), radial((0, "#3a0a1c", .55), (1, "#d6201f", .85)))
            + _tongues(_corona(13, 16.5, 4, 10.5, phase, lean=38), edge=1) + stroke(disc(15), "#ffd22e", 3.6) + stroke(disc(14.4), WHITE, 1.3))


def fire_imp(phase=0):
    """The spark that grows inside a fire bubble."""
    tongues = [(-8, 8, -16, 9, 24, 2 * phase + .3), (8, 8, 16, 9, 24, 2 * phase + .6), (0, 7, 0, 15, 31, 2 * phase)]
    return (glow(28, "#ff5a14") + _tongues(tongues, edge=1.4)
            + at(0, 7, eyes(4.6, 12, 20, iris="red", look=(_wave(phase), .4)), at(0, 9, mouth(9, "grin"))))


def fire_ball(phase=0):
    blotches = "".join(at(*polar(r, 360 * phase * way + start), glow(11, "#fffdf2", .8))
                       for r, way, start in ((12, 1, 0), (15, -1, 120), (9, 1, 220)))
    return (glow(45, "#ff7a1a", .9) + _tongues(_corona(14, 21, 8.5, 22, 2 * phase, lean=32), edge=1.2)
            + fill(disc(24), radial("#fffdf2", (.3, "#ffe24a"), (.7, "#ff8a14"), "#e8341c")) + blotches + shine(23))


def fire_circle():
    return (fill(disc(148), radial((.45, "#ff5a14", 0), (.68, "#ff7a1a", .8), (1, "#ff3a14", 0)))
            + blur(1.5, _tongues(_corona(28, 94, 14, 52, 0, lean=42)), stroke(disc(90), "#fff07a", 9)))


def fire_wall(roots, phase):
    """A row of flames from (x, y, height)."""
    rng = random.Random(3)
    return _tongues([(x, y, (320 - x) / 30, height * rng.uniform(.2, .3), height * rng.uniform(.55, 1.25), phase + rng.random())
                     for x, y, height in roots])


def lava_rock(r):
    rock = polygon([polar(24 - i * 5 % 3, 40 * i) for i in range(9)], 6)
    veins = "M-22 -6L-9 -3L-3 -12L-5 -23M-9 -3L-4 8L-12 19M-4 8L9 7L14 18M9 7L12 -5L-3 -12M12 -5L22 -9"
    return at(0, 0, solid(rock, ("#9c5a4a", "#5a2a30", "#2c1224"), stroke(rock, "#ff7d14", 5, .8), stroke(veins, "#ff4a14", 5.5, .7),
                          stroke(veins, "#ffe24a", 2), line=1.6, drop=0), scale=r / 24)


def _comet_tail():
    """Flying to the right."""
    return _tongues([(-4, -12, -84, 16, 52, .2), (-4, 12, -96, 16, 50, .7), (0, 0, -90, 30, 70, 0)], edge=1.2)


def _ember(r):
    return fill(disc(r), radial("#fffdf2", (.22, "#ffd84a"), (.5, "#ff7a1a", .7), (1, "#e0261c", 0)))


def _streak(length, colour):
    shape = f"M{-length} 0Q{length * .6} -11 {length} 0Q{length * .6} 11 {-length} 0Z"
    return at(4, 0, glow(11, colour, .8), scale=(length / 12, 1)) + fill(shape, linear((0, colour, 0), (.6, colour), WHITE, end=(1, 0)))


def _wave(phase):
    return math.sin(2 * math.pi * phase)


def _corona(count, radius, width, height, phase, lean):
    """Uneven, or it would look like a saw."""
    rng = random.Random(count)
    return [(x, y, angle + lean * rng.uniform(.4, 1.2), width * rng.uniform(.85, 1.15), height * rng.uniform(.7, 1.05), phase + rng.random())
            for x, y, angle in around(count, radius)]


def _tongue(r, height, phase):
    """Round at the origin; a ripple runs up it to the tip."""
    h = height * (.9 + .1 * _wave(phase + .2))
    waist, tip = r * .42 * _wave(phase), r * .5 * _wave(phase - .3)
    return (f"M{-r:.1f} 0C{-r:.1f} {-h * .38:.1f} {waist - r * .3:.1f} {-h * .55:.1f} {tip:.1f} {-h:.1f}"
            f"C{waist + r * .55:.1f} {-h * .62:.1f} {r:.1f} {-h * .38:.1f} {r:.1f} 0A{r:.1f} {r:.1f} 0 0 1 {-r:.1f} 0Z")


def _tongues(tongues, edge=0):
    """One fire from (x, y, turn, radius, height, phase), painted layer by layer so that the tongues merge."""
    def layer(share, paint):
        return "".join(at(x, y, paint(_tongue(r * share ** .8, height * share, phase - (1 - share) * .3)), turn=turn)
                       for x, y, turn, r, height, phase in tongues)

    outline = layer(1, lambda path: stroke(path, _EDGE, 2 * edge)) if edge else ""
    return outline + "".join(layer(share, lambda path: fill(path, linear(tip, root))) for share, tip, root in _LAYERS)
