"""What stands in a shot's way: wood, brick, steel and ice, in every shape."""
import math
import random

from art.kit import *
from art.playfield.grid import cell, hexagon

# Outlines about the middle of the base cell, which is the first cell of the top row.
_PAIR = [(-28, -17), (-12, -27), (73, -27), (89, -17), (89, 17), (73, 27), (-12, 27), (-28, 17)]
_TRIO = [(-28, -16), (-12, -27), (73, -27), (89, -16), (89, 12), (52, 76), (30.5, 82), (9, 76), (-28, 12)]
_DIAMOND = [(-15, -25), (15, -25), (49, 34), (49, 72), (15, 131), (-15, 131), (-49, 72), (-49, 34)]
_PYRAMID = [(-16, -25), (16, -25), (79, 88), (79, 116), (66, 131), (-66, 131), (-79, 116), (-79, 88)]
_SLAB = [(-12, -23), (73, -23), (111, 40), (111, 66), (73, 129), (-12, 129), (-50, 66), (-50, 40)]
_SINGLE = [(x, y) for x, y, _ in around(6, 33.5)]


def block_pieces():
    return {
        "bubble_wooden_block": cell(70, 70, (-4, -4), wooden_block()),
        "bubble_brick_block": cell(70, 70, (-4, -4), brick_block()),
        "bubble_unbreakable_block": cell(66, 72, (-2, -4.5), steel_block()),
        "bubble_unbreakable_block_glow": cell(64, 66, (-1, -1.5), fill(hexagon(32), radial(WHITE, "#6fb6ff"), .85)),
        "bubble_wooden_block_large_1": cell(126, 64, (-1, 0), crate(_PAIR)),
        "bubble_wooden_block_large_2": cell(124, 118, (0, 0), crate(_TRIO)),
        "bubble_wooden_block_large_3": cell(168, 160, (-22.5, 5), crate(_SLAB)),
        "bubble_big_ice_single_spritesheet": _cracking(68, 76, (-3, -6), _SINGLE),
        "bubble_big_ice_diamond_spritesheet": _cracking(106, 166, (-21.5, 2), _DIAMOND),
        "bubble_big_ice_triangular_spritesheet": _cracking(166, 166, (-51.5, 2), _PYRAMID),
        "bubble_big_ice_large_spritesheet": _cracking(168, 162, (-22.5, 4), _SLAB),
    }


def wooden_block():
    return crate([(x, y) for x, y, _ in around(6, 32.5)], border=7)


def brick_block():
    rng = random.Random(4)
    bricks = "".join(
        solid(box(23, 12.5, 2.5, x + row % 2 * 13, 15.5 * row), mix("#e2673f", "#a83a2c", rng.random()), line=0, bevel=1.8, drop=0)
        for row in range(-2, 3) for x in (-39, -13, 13, 39))
    shade = fill(hexagon(33), linear((0, WHITE, .2), (.45, WHITE, 0), (.55, INK, 0), (1, INK, .35), end=(.5, 1)))
    chips = stroke("M-16 -3l4 3l-2 3M8 13l4 3h4M12 -19l-3 4", shades("brick").dark, 1.1, .8)
    return solid(hexagon(32.5), "brick", bricks, chips, shade, line=2, bevel=0, drop=0, paint="#e6c9a8")


def steel_block():
    tread = "".join(at(x, y, fill(oval(4.6, 1.5, .4, 1), INK, .5), fill(oval(4.6, 1.5), WHITE, .8), turn=45 if (x + y) % 16 else -45)
                    for x in range(-16, 17, 8) for y in range(-16, 17, 8))
    bolts = "".join(at(x, y, rivet(2.4, "silver")) for x, y, _ in around(6, 25.5))
    return (metal(hexagon(32.5), "steel", line=2, bevel=3, drop=0)
            + inset(hexagon(20.5, 3), "steel", tread, streaks(40, .25), depth=2, line=1) + bolts)


def crate(corners, border=11):
    """Planks and a brace within a nailed frame."""
    x, y = _middle(corners)
    corners = [(a - x, b - y) for a, b in corners]
    size = (200, 200) if border > 8 else (70, 70)
    inner = polygon(_shrunk(corners, border), 3)
    seams = "".join(f"M{across} -90V90" for across in range(-77, 78, int(border * 2)))
    planks = (at(0, 0, wood(box(*size), tone=("#dc9d58", "#a96429", "#63300f"), size=size, line=0, bevel=0, drop=0), turn=90)
              + at(1.4, 0, stroke(seams, shades("wood").light, 1.2, .5)) + stroke(seams, "#4d240d", 1.6))
    pale = ("#ffdca0", "#e0a058", "#8a4c1c")
    braces = "".join(at(0, 0, wood(box(220, border * 1.25), tone=pale, size=(220, 20), line=1.1, bevel=1.6, drop=1), turn=turn)
                     for turn in ((-32, 32) if border > 8 else (-32,)))
    nails = "".join(at(a, b, rivet(border * .24, "steel")) for a, b in _shrunk(corners, border * .55))
    return at(x, y, wood(polygon(corners, 5), tone=pale, size=size, line=2, bevel=2.5, drop=0),
              clip(inner, planks, braces, at(0, 1.5, stroke(inner, INK, 5, .3))), stroke(inner, "#4d240d", 1.5), nails,
              rivet(border * .36, "steel") if border > 8 else "")


def ice_block(corners=_SINGLE, cracks=0):
    """A cut crystal, after 0, 1 or 2 hits."""
    x, y = _middle(corners)
    corners = [(a - x, b - y) for a, b in corners]
    reach = max(math.hypot(*corner) for corner in corners)
    table = _shrunk(corners, 4 + reach * .14)
    facets = ""
    for a, b, c, d in zip(corners, corners[1:] + corners, table[1:] + table, table):
        lit = -((a[0] + b[0]) * .5 + (a[1] + b[1]) * .86) / math.hypot(a[0] + b[0], a[1] + b[1])
        facet = polygon([a, b, c, d])
        facets += fill(facet, mix("#3f95dd", WHITE, (lit + 1) / 2), .85) + stroke(facet, WHITE, 1, .6)
    rng = random.Random(2)
    frost = "".join(disc(rng.uniform(.8, 2.4), *polar(rng.uniform(0, reach * .6), rng.uniform(0, 360))) for _ in range(int(reach / 5)))
    # A single block is also the shell of a frozen marble, whose colour must show through.
    density = .22 if reach < 40 else .85
    face = clip(polygon(table), fill(polygon(table), linear("#e6fbff", "#9fe0fb", "#7cc6f2", end=(.6, 1)), density),
                streaks(reach * 1.3, .55), fill(frost, WHITE, .7))
    outline = polygon(corners, 5)
    return at(x, y, fill(outline, "ice", density), clip(outline, facets, face, _cracks(reach, cracks)), stroke(outline, "#23407f", 2.4),
              at(*table[0], sparkle(4 + reach * .07, WHITE)))


def _cracking(width, height, offset, corners):
    return Sheet([cell(width, height, offset, ice_block(corners, cracks)) for cracks in range(3)])


def _cracks(reach, stage):
    if not stage:
        return ""
    rng = random.Random(7)
    lines = ""
    for angle in (20, 150, 265, 85, 205, 320)[:3 * stage]:
        points = [polar(reach * step * (.14 + .06 * stage), angle + rng.uniform(-34, 34) / step ** .7) for step in range(1, 5)]
        twig = polar(reach * (.3 + .2 * stage), angle + 30)
        lines += "M0 0" + "".join("L%.1f %.1f" % point for point in points) + "M%.1f %.1fL%.1f %.1f" % (*points[1], *twig)
    width = 1.2 + reach / 70
    return (fill(star_path(reach * .17 * stage, 7, .5), WHITE, .75) + at(1, 1.2, stroke(lines, WHITE, width + 1))
            + stroke(lines, "#2a62ad", width))


def _middle(corners):
    return tuple(sum(values) / len(corners) for values in zip(*corners))


def _shrunk(corners, distance):
    """The corners of a clockwise outline whose sides have all moved inward."""
    def inward(a, b):
        length = math.dist(a, b)
        return (a[1] - b[1]) / length, (b[0] - a[0]) / length

    moved = []
    for before, corner, after in zip(corners[-1:] + corners, corners, corners[1:] + corners):
        (ax, ay), (bx, by) = inward(before, corner), inward(corner, after)
        mitre = distance / (1 + ax * bx + ay * by)
        moved.append((corner[0] + (ax + bx) * mitre, corner[1] + (ay + by) * mitre))
    return moved
