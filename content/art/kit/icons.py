"""Symbols and props. Each takes first the side of the square that it fills: `key(60)`, `chest(120, opened=True)`."""
import functools

from art.kit.effects import glow, sparkle
from art.kit.faces import eyes
from art.kit.materials import ball, glass, gloss, metal, shaded, solid, streaks, tube, wood
from art.kit.objects import coin, rivet, star
from art.kit.palette import INK, WHITE, shades
from art.kit.shapes import arc, around, box, disc, flame_path, heart_path, oval, polygon, ring, star_path
from art.kit.svg import at, fill, linear, mirrored, stroke


def icon(draw):
    """Turns a drawing within -50..50 into a function of its size."""
    @functools.wraps(draw)
    def sized(size, *arguments, **options):
        return at(0, 0, draw(*arguments, **options), scale=size / 100)
    return sized


def _symbol(path, tone):
    return solid(path, tone, line=6, bevel=6, drop=4)


@icon
def plus_icon(tone="foam"):
    return _symbol(box(84, 27, 11) + box(27, 84, 11), tone)


@icon
def close_icon(tone="foam"):
    return _symbol(polygon([(0, -20), (25, -45), (45, -25), (20, 0), (45, 25), (25, 45), (0, 20), (-25, 45), (-45, 25),
                            (-20, 0), (-45, -25), (-25, -45)], 9), tone)


@icon
def tick_icon(tone="foam"):
    return _symbol(polygon([(-48, 4), (-28, -15), (-11, 4), (30, -40), (49, -21), (-11, 43)], 9), tone)


@icon
def play_icon(tone="foam"):
    return _symbol(polygon([(-32, -50), (52, 0), (-32, 50)], 17), tone)


@icon
def pause_icon(tone="foam"):
    return _symbol(box(25, 80, 10, -22) + box(25, 80, 10, 22), tone)


@icon
def arrow_icon(tone="foam", left=False):
    points = [(-44, -17), (-2, -17), (-2, -48), (50, 0), (-2, 48), (-2, 17), (-44, 17)]
    return _symbol(polygon([(-x if left else x, y) for x, y in points], 8), tone)


@icon
def replay_icon(tone="foam"):
    return _symbol("M36 22A42 42 0 1 1 24 -34L36 -45L43 -4L1 -7L10 -19A22 22 0 1 0 19 11Z", tone)


@icon
def video_icon(tone="plum"):
    holes = "".join(box(9, 8, 2, x, y) for x in range(-32, 33, 16) for y in (-27, 26))
    return solid(box(90, 74, 12), tone, fill(holes, WHITE, .9), fill(box(90, 38), INK, .35), line=4, bevel=4) + play_icon(36)


@icon
def lock(tone="gold", opened=False):
    shackle = "M-20 0V-22a20 20 0 0 1 40 0" + ("v2" if opened else "V0")
    keyhole = disc(8.5, 0, 12) + polygon([(-3, 12), (3, 12), (7, 34), (-7, 34)], 2)
    return (at(0, -2, tube(shackle, "steel", 11, 3.5), turn=-18 if opened else 0)
            + metal(box(72, 56, 15, 0, 18), tone, streaks(70, .25), at(0, 2, fill(keyhole, WHITE, .6)), fill(keyhole, INK), line=3.5, bevel=4))


@icon
def key(tone="gold"):
    """Upright; turn it with `at`."""
    body = (disc(13, 0, -35) + disc(13, -13, -20) + disc(13, 13, -20) + box(12, 60, 5, 0, 16) + box(24, 8, 4, 0, 0)
            + box(24, 9, 3, 11, 37) + box(19, 9, 3, 9, 22))
    return metal(body, tone, line=3.2, bevel=3) + at(0, -25, ball(10, "red", drop=0))


@icon
def hourglass(sand="sky"):
    bulbs = "M-25 -38H25C27 -12 6 -8 5 0C6 8 27 12 25 38H-25C-27 12 -6 8 -5 0C-6 -8 -27 -12 -25 -38Z"
    grains = fill("M-30 -22Q0 -16 30 -22V0H1.6V18Q14 22 30 34V40H-30V34Q-14 22 -1.6 18V0H-30Z", shaded(sand))
    return (mirrored(tube("M31 -38V38", "wood", 5, 2.2)) + fill(bulbs, WHITE, .7) + glass(bulbs, grains, size=50, line=2.6)
            + "".join(metal(box(78, 12, 6, 0, y), "gold", bevel=2.5) for y in (-41, 40)))


@icon
def clock(tone="red"):
    marks = "".join(disc(2, x, y) for x, y, _ in around(12, 24))
    return (metal(box(22, 11, 4, 0, -42) + box(9, 14, 0, 0, -34), "gold", bevel=2) + at(0, 7, solid(disc(39), tone), solid(
        disc(30), "foam", fill(marks, INK, .6), line=2, drop=0, bevel=0), stroke("M0 -19V0L13 8", INK, 5), rivet(4)))


@icon
def ticket(tone="gold"):
    stub = "M-42 -28H42Q47 -28 47 -23V-9A9 9 0 0 0 47 9V23Q47 28 42 28H-42Q-47 28 -47 23V9A9 9 0 0 0 -47 -9V-23Q-47 -28 -42 -28Z"
    dark = shades(tone).dark
    return metal(stub, tone, stroke(box(64, 41, 6), dark, 2, dash="4 4"), streaks(80, .25), line=3) + star(17, "red", 0)


@icon
def chest(opened=False, tone="wood"):
    def bands(y, height):
        return mirrored(metal(box(12, height, 2, 27, y), "gold", line=1.6, bevel=2, drop=0))

    lid = "M-44 -2V-12Q-44 -38 -22 -38H22Q44 -38 44 -12V-2Z"
    if opened:
        top = (metal("M-42 -4L-46 -34Q-44 -47 -28 -47H28Q44 -47 46 -34L42 -4Z") + solid(box(72, 36, 8, 0, -21), "bark", line=1.5, drop=0)
               + at(0, -10, glow(46, "#fff6b8")) + "".join(at(x, y, coin(13, x, drop=0)) for x, y in ((-8, -15), (12, -13), (-26, -5), (28, -4), (0, -3))))
    else:
        top = wood(lid, bands(-20, 44), gloss(box(70, 10, 5, 0, -28), .4), tone=tone, size=(90, 80), line=3)
    return (top + wood("M-44 0H44L40 38Q40 42 35 42H-35Q-40 42 -40 38Z", bands(22, 46), tone=tone, size=(90, 90), line=3)
            + metal(box(92, 9, 4), "gold", bevel=2, line=2) + metal(box(20, 24, 7, 0, 6), "gold", bevel=2, line=2)
            + fill(disc(3.6, 0, 4) + box(3.4, 9, 1, 0, 9), INK))


@icon
def trophy(tone="gold"):
    cup = "M-30 -42H30C32 -8 18 8 6 11V24L18 32H-18L-6 24V11C-18 8 -32 -8 -30 -42Z"
    return (mirrored(tube("M26 -32C52 -36 46 -2 18 -2", tone, 6)) + metal(cup, tone, streaks(60, .3), line=3)
            + metal(box(68, 9, 4, 0, -42), tone, bevel=2, drop=0) + solid(box(52, 14, 4, 0, 38), "bark") + at(0, -16, star(13, "cream", 0)))


@icon
def medal(tone="gold", *face):
    return (mirrored(solid("M10 -47H33L10 0H-13Z", "blue", stroke("M22 -47L-1 0", WHITE, 5), bevel=2))
            + at(0, 15, metal(disc(31), tone, stroke(disc(23), shades(tone).dark, 2, .7), line=3), *(face or [star(17, tone, 0)])))


@icon
def heart(tone="red"):
    return solid(heart_path(50), tone, at(-22, -20, gloss(oval(14, 8)), turn=-35), line=3.5, bevel=5)


@icon
def flame(sway=0, tone="fire"):
    light, base, dark = shades(tone)
    return (solid(flame_path(44, sway), tone, bevel=0, drop=0, paint=linear(dark, base))
            + at(0, 13, fill(flame_path(29, -sway), linear(base, light))) + at(0, 26, fill(flame_path(15, sway), "#fffdf2")))


@icon
def pointing_hand():
    """Its fingertip is at (-39, -39) hundredths of its size."""
    glove = (box(19, 62, 9.5, -12, -24) + box(17, 34, 8.5, 4, 0) + box(16, 32, 8, 18, 4) + box(14, 28, 7, 30, 9)
             + box(58, 38, 18, 8, 20) + "M-20 34L-40 10C-46 0 -34 -6 -27 1L-14 14Z")
    creases = stroke("M-3 -10V5M12 -7V7M25 -2V10M-21 6V13", shades("foam").dark, 2.2)
    return at(-1, -5, solid(glove, "foam", creases, line=3, bevel=4), solid(box(48, 13, 6, 8, 43), "sky", line=3), turn=-36, scale=.92)


@icon
def bumper():
    """The green power-up."""
    lamps = "".join(at(x, y, rivet(3.6, "yellow")) for x, y, _ in around(10, 38))
    return (metal(disc(46), "green", line=3, bevel=4) + lamps + metal(ring(30, 22), "silver", line=2, bevel=2)
            + ball(24, "green", fill(star_path(17, rounding=2), WHITE), drop=0))


@icon
def steel_ball():
    """The pink power-up."""
    mirror = linear(WHITE, (.3, "#c9d6ea"), (.52, "#7f8cab"), (.56, "#353a58"), (.8, "#7c86a8"), "#f0d9f5", end=(.25, 1))
    seam = "M-48 2Q0 34 48 2"
    studs = "".join(at(x, y, rivet(3.2, "silver")) for x, y in ((-34, 10), (-18, 16), (0, 18), (18, 16), (34, 10)))
    return ball(48, "steel", fill(disc(48), mirror), stroke(seam, INK, 15), stroke(seam, "magenta", 11), studs)


@icon
def flying_bomb(flap=0):
    """The blue power-up. `flap` in -1..1 beats its wings."""
    feathers = "M0 4C0 -14 14 -26 29 -28C31 -20 28 -16 24 -14C28 -9 24 -4 18 -3C20 4 10 10 0 4Z"
    wing = at(20, 2, solid(feathers, "foam", stroke("M24 -14L12 -8M18 -3L9 -1", shades("foam").dark, 1.6), bevel=2.5, drop=0), turn=18 * flap - 4)
    return (mirrored(wing) + tube("M0 -24Q0 -38 12 -38", "cream", 3.5, 1.8, 0) + metal(box(18, 12, 3, 0, -21), "gold", bevel=2, line=2)
            + at(0, 12, ball(33, "blue"), at(0, 2, eyes(8.5, 20, 16, iris="sky"))) + at(14, -38, glow(12, "orange"), sparkle(11, "yellow")))


POWER_UPS = {"bumper": bumper, "steel_ball": steel_ball, "flying_bomb": flying_bomb}
POWER_UP_TONES = {"bumper": "green", "steel_ball": "magenta", "flying_bomb": "sky"}
