"""The game's logo, the maker's logo, and the splash that the game opens with."""
from art.kit import *


def game_logo():
    """556 x 272. The main menu's sparks fly off its outline, so the shield behind the letters keeps that shape."""
    shield = polygon([(-282, -30), (-146, -112), (7, -134), (170, -114), (282, -34), (232, 60), (176, 50), (140, 132),
                      (10, 108), (-132, 134), (-166, 56), (-222, 58)], 26)
    face = inset(shield, "plum", at(0, 20, rays(330, 20, "#e9c4ff", .55), glow(170, "#ff8ae4", .55)), sparkles(480, 220, 16, 8, WHITE, seed=4), depth=8)
    bolts = mirrored(at(118, -84, solid(bolt_path(27), "yellow", line=3), turn=32))
    crown = "".join(at(x, y, marble(colour, r, drop=2)) for colour, x, y, r in
                    (("green", -58, -92, 22), ("cyan", 58, -92, 22), ("red", 0, -99, 27)))
    base = "".join(at(x, y, marble(colour, r, drop=2)) for colour, x, y, r in
                   (("yellow", -112, 82, 31), ("magenta", 116, 82, 31)))
    return (at(0, 0, face, tube(shield, "gold", 10, 3), scale=.94) + bolts + crown + base
            + at(0, -22, headline("Zingbolt!", 132, "gold", width=540, bend=22, rim=WHITE))
            + at(-212, -48, sparkle(22)) + at(168, -52, sparkle(15)))


def logo_number():
    """170 x 170: the sequel's number, on a marble of its own."""
    return (metal(star_path(78, 12, .84, 7), "gold", line=3) + ball(61, "sky") + at(0, -7, headline("2", 112, "foam"), turn=-6)
            + at(48, -48, sparkle(17)))


def maker_mark(size):
    """A cloud with a star rising from it."""
    cloud = disc(19, -27, 14) + disc(27, -2, 2) + disc(20, 27, 13) + box(60, 24, 0, 0, 21)
    smile = stroke("M-17 10q5 -7 10 0M5 10q5 -7 10 0M-6 18q5 6 10 0", INK, 3) + at(-1, 18, cheeks(5, 46))
    return at(0, 0, at(22, -24, star(23), turn=16), solid(cloud, "foam", smile, line=3.5, bevel=4), scale=size / 100)


def maker_logo():
    """220 x 70."""
    return at(-72, 2, maker_mark(66)) + at(36, 2, headline("nuvari", 46, "sky", width=146))


@recipe
def splash(out):
    night = radial("#6a45c9", (.55, "#35207a"), "#190e3d", radius=.75)
    out.picture("nuvari_splash.jpg", picture(
        640, 1136, fill(box(640, 1136), night), sparkles(620, 1100, 60, 8, "#c9d8ff", seed=8),
        at(0, -90, rays(460, 14, "#b48cf5", .3), glow(260, "#b48cf5", .6), maker_mark(300)),
        at(0, 96, headline("nuvari", 132, "sky", rim=WHITE)), at(0, 206, label("p r e s e n t s", 32, "#d9c8ff"))))
