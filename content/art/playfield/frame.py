"""The cabinet around the field, drawn in screen coordinates.

The top is measured from the top inset; the bottom from the playable height, so its y are negative.
"""
from art.kit import *
from art.playfield.fire import fire_wall
from art.playfield.grid import loop

WIDTH = 640
# How far the top and the bottom run on, to cover the screen's insets.
OVERHANG = 120
LAUNCHER = (320, -99)
NEXT_MARBLE = (230, -44)
LEVEL_RING = (56, 56.5)
# The two ends and the radius of each power-up's window. They slant the way that the game slides their fills.
METER_WINDOWS = {
    "bumper": ((52, -112), (140, -55), 36),
    "flying_bomb": ((415, -40), (468, -56.3), 33),
    "steel_ball": ((547, -84), (591, -110), 34),
}
# The left combo lights, from the launcher outward: (top left of the piece, its side, middle of the star, its radius).
_LIGHTS = (((233, -128), 42, (254, -109), 11), ((195, -140), 50, (220, -119), 12.5), ((150, -158), 57, (178.5, -134), 14),
           ((101, -183), 67, (134.5, -157.5), 15.5), ((61, -219), 67, (94.5, -186), 17))
_RIM = "M32 -244C85 -180 170 -122 272 -106Q281 -104 281 -94V-40Q281 -12 309 -12H320"
_BOWL = ("M0 -244H32C85 -180 170 -122 272 -106Q281 -104 281 -94V-40Q281 -12 309 -12H331Q359 -12 359 -40V-94Q359 -104 368 -106"
         f"C470 -122 555 -180 608 -244H640V{OVERHANG}H0Z")
_BROW = "M-10 106H120C200 106 220 120 320 120C420 120 440 106 520 106H650"
_LACQUER = ("#8d5be0", "#5d31ad", "#35196e")


def frame_pieces():
    pieces = {
        "gi_interface_top": placed(0, -OVERHANG, WIDTH, 327 + OVERHANG, _top()),
        "gi_interface_middle_left": placed(0, 0, 24, 256, _rail(-10, 266)),
        "gi_interface_middle_right": placed(WIDTH - 24, 0, 24, 256, _flipped(_rail(-10, 266))),
        "gi_interface_bottom": placed(0, -256, WIDTH, 256 + OVERHANG, _bottom()),
        "gi_interface_bottom_shadow": placed(41, -256, 558, 170, fill(box(558, 170, 0, 320, -171), linear((.08, INK, 0), (1, INK, .6)))),
        "gi_interface_bottom_corner_left": placed(0, -60, 84, 60, _corner()),
        "gi_interface_bottom_corner_right": placed(WIDTH - 84, -60, 84, 60, _flipped(_corner())),
        "gi_marble_press": placed(-6, -76, 652, 88, _press()),
        "gi_glowing_line": picture(WIDTH, 48, _danger_line("#35d6ff")),
        "gi_glowing_line_red": picture(WIDTH, 48, _danger_line("#ff2f3c")),
    }
    for number, ((left, top), side, middle, r) in enumerate(_LIGHTS, 1):
        lit = at(*middle, glow(r * 1.6, "#ffe24a"), star(r, "yellow", 0), glow(r * .8, WHITE, .8))
        pieces[f"gi_lightstar_left_{number}"] = placed(left, top, side, side, lit)
        pieces[f"gi_lightstar_right_{number}"] = placed(WIDTH - left - side, top, side, side, _flipped(lit))
    for number, phase in enumerate(loop(4), 1):
        pieces[f"frame_of_fire_{number}"] = picture(242, 214, at(0, 0, at(-320, 284, _burning_rim(phase)), scale=1 / 2.66))
    return pieces


def placed(left, top, width, height, *parts):
    """The piece that shows this rectangle of the screen."""
    return picture(width, height, *parts, origin=(-left, -top))


def capsule(start, end, r):
    (x0, y0), (x1, y1) = start, end
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** .5
    dx, dy = r * (y1 - y0) / length, r * (x0 - x1) / length
    return (f"M{x0 + dx:.2f} {y0 + dy:.2f}L{x1 + dx:.2f} {y1 + dy:.2f}A{r} {r} 0 0 1 {x1 - dx:.2f} {y1 - dy:.2f}"
            f"L{x0 - dx:.2f} {y0 - dy:.2f}A{r} {r} 0 0 1 {x0 + dx:.2f} {y0 + dy:.2f}Z")


def _flipped(*parts):
    return at(WIDTH, 0, *parts, scale=(-1, 1))


def _both_sides(*parts):
    return "".join(parts) + _flipped(*parts)


def _lacquered(path, top, bottom, *inside):
    """The quilted body of the cabinet."""
    seams = "".join(f"M{x} {top - 130}l{way * 520} 520" for x in range(-512, 1200, 32) for way in (-1, 1))
    sheen = radial((0, "#d9b8ff", .35), (1, "#d9b8ff", 0), centre=(320, top), radius=340, absolute=True)
    return (fill(path, linear(*_LACQUER, start=(0, top), end=(0, bottom), absolute=True))
            + clip(path, at(0, 1.4, stroke(seams, WHITE, 1, .1)), stroke(seams, INK, 1.3, .2), fill(path, sheen), *inside))


def _rail(top, bottom):
    """The same all the way down, as the game stretches it."""
    def strip(left, right, paint):
        return fill(f"M{left} {top}H{right}V{bottom}H{left}Z", paint)

    light, base, dark = shades("gold")
    return (strip(14, 24, linear((0, INK, .35), (1, INK, 0), end=(1, 0))) + strip(0, 15, INK) + strip(0, 4, _LACQUER[1])
            + strip(5.5, 13, linear(base, (.3, light), (.55, base), dark, end=(1, 0))))


def _scroll():
    """A curl of gold wire that starts at the origin and runs right."""
    return tube("M0 0C14 6 30 6 40 -2C48 -10 40 -20 32 -15C27 -11 32 -6 35 -9", "gold", 3.4, 1.2, 1)


def _top():
    body = f"{_BROW}V{-OVERHANG}H-10Z"
    score_plate = box(268, 84, 24, 320, 46)
    coin_plate = box(66, 25, 12, 133, 74)
    leaves = at(13, 112, sprig(27), turn=135)
    return (_both_sides(_rail(100, 340)) + "".join(at(0, drop, stroke(_BROW, INK, 14, .12)) for drop in (4, 8, 12))
            + _lacquered(body, 0, 130, stroke(_BROW, INK, 22, .25)) + _both_sides(leaves) + tube(_BROW, "gold", 9, 2, 0)
            + _both_sides(at(10, 107, rivet(8), ball(5.5, "red", drop=0)))
            + inset(score_plate, "night", at(320, 30, glow(60, "plum", .7), scale=(2.2, .8)), depth=6) + tube(score_plate, "gold", 3.5, 1.3, 0)
            + inset(coin_plate, "night", depth=3) + at(133, 37, coin(20))
            + at(*LEVEL_RING, shadow(disc(47)), fill(disc(45), radial((.55, "#120a2e"), (.8, "#2c1a63"), (1, "#120a2e")))))


def _bottom():
    windows = "".join(capsule(*window) for window in METER_WINDOWS.values()) + disc(31, *NEXT_MARBLE)
    sockets = "".join(at(*middle, metal(disc(r + 2), line=1.8, bevel=1.5, drop=1), fill(disc(r - .5), linear("#1c0f42", "#452a8c")),
                         fill(star_path(r * .82, rounding=1.5), "#8d6bd8")) for _, _, middle, r in _LIGHTS)
    emitter = at(22, -235, at(4, 12, sprig(32), turn=160), metal(disc(18), line=2, bevel=2.5, drop=0), ball(12, "cyan", drop=0))
    trim = stroke(_RIM, INK, 34, .2) + stroke(_RIM, INK, 24, .2)
    scrolls = at(28, -186, _scroll(), turn=35, scale=.9)
    body = _lacquered(_BOWL, -230, 20, _both_sides(trim, scrolls))
    rim = _RIM + "H331Q359 -12 359 -40V-94Q359 -104 368 -106C470 -122 555 -180 608 -244"
    return (_both_sides(_rail(-270, -240)) + cut(windows, body) + tube(rim, "gold", 10, 2, 0) + _both_sides(sockets, emitter)
            + tube(disc(33, *NEXT_MARBLE), "gold", 4.5, 1.5, 0))


def _corner():
    return (at(18, -12, _scroll()) + at(14, -14, sprig(38), turn=30)
            + metal(disc(22, 0, 0), line=2, bevel=2, drop=0) + at(7, -8, ball(6, "red", drop=0)))


def _press():
    """The ceiling that the marbles hang from."""
    stripes = "".join(f"M{x} -4l16 -20h18l-16 20Z" for x in range(-20, 660, 36))
    bolts = "".join(at(x, -48, rivet(5.5)) for x in range(45, 640, 61))
    return (fill(box(660, 12, 0, 320, 6), linear((0, INK, .45), (1, INK, 0)))
            + metal(box(680, 54, 0, 320, -46), "steel", line=2.5, bevel=4, drop=0) + inset(box(680, 22, 0, 320, -48), "iron") + bolts
            + solid(box(680, 19, 0, 320, -11), "yellow", fill(stripes, INK, .85), gloss(box(680, 7, 0, 320, -17), .5), drop=0))


def _danger_line(colour):
    beads = "".join(at(x, 0, glow(9, colour), fill(twinkle_path(6), WHITE)) for x in range(-244, 245, 61))
    return (fill(box(WIDTH, 46), linear((0, colour, 0), (.3, colour, .14), (.5, colour, .75), (.7, colour, .14), (1, colour, 0)))
            + fill(box(WIDTH, 5), colour) + fill(box(WIDTH, 2), WHITE) + beads)


def _burning_rim(phase):
    """Flames along the bowl and up the rails, clear of the launcher."""
    along = [(x, -126 - 128 * ((280 - x) / 248) ** 1.75, 36 + (280 - x) * .17) for x in range(32, 270, 13)]
    up = [(6, y, 92 + (y + 250) * .2) for y in range(-490, -240, 22)]
    left = up + along
    roots = left + [(WIDTH - x, y, height) for x, y, height in left]
    heat = "".join(at(x, y - height / 4, glow(height, "#ff5a14", .22)) for x, y, height in roots)
    return heat + blur(2.5, fire_wall(roots, phase))
