"""The faces in the score lists: ten rivals and the player's own."""
from art.kit import *

SIZE = 60
TILE = 53  # The game writes names and scores right up to a portrait, so it keeps a margin.


def yeti():
    return (mirrored(solid("M22 -26Q44 -28 42 -50Q34 -38 14 -38Z", "cream", bevel=2)) + solid(star_path(46, 13, .84, 4), "foam")
            + solid(box(60, 50, 23, 0, 6), "sky", line=1.5, drop=0) + at(0, -4, eyes(9, 24, 12)) + at(0, 16, mouth(32, fangs=True)))


def windy():
    gusts = stroke("M14 24H38a7 7 0 1 0 -7 -7M14 32H32a6 6 0 1 1 -6 6", WHITE, 3.5)
    cloud = disc(22, -26, 6) + disc(25, -6, -16) + disc(20, 22, -8) + disc(28, -4, 10)
    return solid(cloud, "ice", bevel=4) + at(-4, -6, eyes(9, 24, look=(.8, .2), iris="teal")) + at(-4, 12, cheeks(7, 44)) + at(4, 18, mouth(26, "gasp")) + gusts


def smokey():
    puffs = "".join(disc(19, x, y + 6) for x, y, _ in around(7, 26)) + disc(28, 0, 6)
    return (solid(disc(7, 34, -38), "grey", bevel=2) + solid(puffs, "iron", bevel=4)
            + at(0, -2, eyes(11, 28, iris="orange", lid=.45, lid_tone="grey")) + at(0, 22, mouth(30, "snarl")))


def shieldy():
    shield = "M0 -44Q20 -32 39 -34Q44 24 0 47Q-44 24 -39 -34Q-20 -32 0 -44Z"
    return (metal(shield, "silver") + at(0, 0, solid(shield, "blue", drop=0), scale=.8) + at(0, -8, eyes(10, 25, 18, iris="gold"))
            + at(0, 14, mouth(26)))


def painty():
    drips = "M-50 -50H50V-12Q40 -20 34 -10C32 2 22 2 22 -14Q8 -26 -8 -20Q-22 -22 -24 -12C-24 4 -36 4 -36 -10L-50 -12Z"
    return (at(0, 6, ball(41, "cream", solid(drips, "magenta", line=1.5, drop=0))) + at(0, 6, eyes(9.5, 25, iris="magenta")) + at(0, 25, mouth(28))
            + tube("M12 -32L40 -46", "wood", 6) + at(6, -31, solid(drop_path(11), "cyan", bevel=2), turn=-112))


def moley():
    return (solid(box(74, 100, 36, 0, 18), "bark") + solid("M-36 -16A36 30 0 0 1 36 -16Z" + box(86, 8, 4, 0, -16), "yellow")
            + at(0, -31, glow(18), ball(9, "foam")) + at(0, 2, eyes(8, 28, lid=.35, lid_tone="wood"))
            + solid(box(14, 13, 3, 0, 33), "foam", line=1.5, bevel=0) + solid(oval(19, 11, 0, 21), "wood", line=1.5, drop=0) + at(0, 15, ball(9, "pink")))


def leafy():
    return (tube("M-32 34L-42 44", "bark", 6) + solid(leaf_path(47), "green", stroke("M14 -18L38 -38M24 -26V-36M24 -26H36", "#14691f", 2, .6))
            + at(-2, -4, eyes(10, 25, iris="bark")) + at(-2, 12, cheeks(6, 46)) + at(-2, 14, mouth(26, "smile")))


def heavy():
    return (at(0, -32, metal(ring(15, 7), "steel")) + metal(polygon([(-30, -24), (30, -24), (45, 42), (-45, 42)], 10), "steel")
            + at(0, 0, eyes(10, 27, 10, lid=.4, lid_tone="steel")) + at(0, 23, mouth(32, "frown")))


def flamey():
    return at(0, 0, flame(112, .4)) + at(0, 12, eyes(9.5, 24, 16, iris="red")) + at(0, 30, mouth(26))


def bouncy():
    return (tube("M0 20L16 30L-16 37L16 44L-16 51", "silver", 5) + at(0, -10, ball(37, "pink"), at(0, -5, eyes(10.5, 25, iris="blue", look=(.3, -.4))),
                                                                  at(0, 14, mouth(28)), turn=-10))


RIVALS = [(yeti, "blue"), (windy, "teal"), (smokey, "orange"), (shieldy, "red"), (painty, "sky"),
          (moley, "green"), (leafy, "yellow"), (heavy, "plum"), (flamey, "night"), (bouncy, "cyan")]


def portrait(face, tone):
    tile = box(TILE, TILE, 6)
    return picture(SIZE, SIZE, fill(tile, domed(tone)), clip(tile, rays(48, 10, WHITE, .4), at(0, 1, face, scale=.51)))


def portrait_pieces():
    pieces = {f"level_selection_portrait_{number}": portrait(face(), tone) for number, (face, tone) in enumerate(RIVALS, 1)}
    pieces["level_selection_portrait_mascot"] = portrait(at(0, 13, mascot(40)), "sky")
    pieces["fb_friend_border"] = picture(76, 76, tube(box(TILE - 2, TILE - 2, 8, 0, -1.5), "gold", 4.5, 1.4, 1))
    return pieces
