"""The round pictures of the 33 achievements, each drawn within a circle of radius 50."""
from art.kit import *

SIZE = 72


def tag(text, tone="gold", y=29):
    return at(0, y, headline(text, 30, tone, width=70))


def trail(path, colour=WHITE):
    return stroke(path, colour, 4.5, dash=".1 9")


def burst(r, tone="yellow", points=9):
    return solid(star_path(r, points, .62, 2), tone, line=2, bevel=2, drop=0)


def target(r, tone):
    return solid(disc(r), tone, fill(ring(r * .72, r * .46), WHITE), fill(disc(r * .2), WHITE))


def dart(x, y, turn):
    flights = mirrored(solid("M0 -28L9 -36V-48L0 -41Z", "yellow", line=1.8, bevel=0, drop=0))
    return at(x, y, flights, tube("M0 0V-42", "wood", 4, 1.8), turn=turn)


def danger_line(y):
    return at(0, y, at(0, 0, glow(14, "cyan"), scale=(6, 1)), stroke("M-50 0H50", "#d6ffff", 4))


def comet(head, turn):
    return at(0, 0, at(0, -12, flame(84)), at(0, 12, head), turn=turn)


def portal(r, tone):
    swirl = "".join(at(0, 0, stroke(f"M0 0Q{r * .7} {-r * .1} {r * .4} {-r * .9}", shades(tone).light, r / 8, .8), turn=angle)
                    for _, _, angle in around(5, 1))
    return solid(disc(r), "night", glow(r * 1.3, tone), swirl, glow(r * .5), bevel=0) + tube(disc(r), tone, r / 4.5, 1.8, 0)


def super_hot():
    thermometer = solid(box(16, 62, 8, 0, -8) + disc(15, 0, 25), "foam") + fill(box(7, 54, 4, 0, -6) + disc(10, 0, 25), "red")
    return at(15, 0, flame(62)) + at(-16, 0, thermometer, turn=-8)


def on_a_roll():
    return "".join(at(x, y, marble(colour, r)) for x, y, colour, r in ((-29, 4, "yellow", 12), (-9, -6, "red", 16), (19, -12, "blue", 21))) + tag("15")


def super_shot():
    return at(0, -7, burst(38), marble("red", 19)) + tag("50K", "foam")


def sharp_shooter():
    return at(-3, 4, target(33, "red")) + dart(-3, 4, 45)


def bubble_buddies():
    return at(19, 4, mascot(22, "green", "smile", (-.7, .2)), turn=12) + at(-15, 11, mascot(26, look=(.6, .1)), turn=-8)


def like_us():
    return at(-3, 4, heart(70)) + at(24, -22, heart(28, "pink"), turn=18)


def wood_chopper():
    blade = "M-6 -34L14 -32Q24 -40 32 -42Q42 -22 30 -4Q22 -12 14 -16L-6 -16Z"
    return at(0, 22, wood(box(62, 30, 6), size=(70, 40))) + at(-6, 0, tube("M0 -36V30", "bark", 8), metal(blade, "silver"), turn=32, scale=.9)


def burning_up():
    return at(-23, 10, flame(46, -1)) + at(23, 10, flame(46, 1)) + at(0, -3, flame(78)) + at(0, 10, eyes(7, 17, 16, iris="red"))


def multiplication_master():
    return ball(37, "magenta", drop=0) + at(0, -2, headline("x2", 46))


def big_hero():
    return stone(polygon([(-38, 4), (-24, -28), (12, -38), (38, -12), (34, 24), (-12, 36)], 8),
                 stroke("M8 -38L-2 -16L10 -4L-4 12L2 36M10 -4L34 2", INK, 3), size=(80, 80)) + at(-20, 16, burst(22, "orange"))


def splendid_shot():
    return at(0, -7, burst(40, "cyan", 12), gem(26)) + tag("75K")


def ultra_sharp_shooter():
    return at(0, 9, target(31, "blue")) + "".join(dart(turn / 14, 8, turn) for turn in (-42, 0, 42))


def bank_robbery():
    sack = "M-9 -18L-17 -34Q0 -28 17 -34L9 -18C38 2 38 34 0 34C-38 34 -38 2 -9 -18Z"
    return solid(sack, "cream") + tube("M-10 -18H10", "red", 5, 1.8) + at(0, 10, coin(16)) + trail("M-26 34L-42 0L-26 -32")


def rainbow_master():
    cloud = solid(disc(9, 22, 4) + disc(10, 31, 0) + disc(7, 39, 5), "foam", line=1.8, bevel=2, drop=0)
    bow = "".join(stroke(arc(40 - 4.5 * i, -90, 90), tone, 5) for i, tone in enumerate(RAINBOW[:6]))
    return at(0, 4, clip(box(100, 50, 0, 0, -25), stroke(arc(29, -90, 90), INK, 30), bow), mirrored(cloud)) + at(0, 17, rainbow_marble(23))


def ghost_driver():
    sheet = "M-29 32V-6A29 31 0 0 1 29 -6V32Q22 20 14 31Q7 40 0 28Q-7 40 -14 31Q-22 20 -29 32Z"
    return at(0, 0, solid(sheet, "foam", bevel=4), at(0, -8, eyes(8.5, 22, iris="sky")), at(0, 9, mouth(24, "gasp")), turn=10)


def line_guardian():
    return danger_line(29) + at(3, -8, comet(stone(star_path(20, 7, .88, 4), tone="iron", size=(40, 40)), 35), scale=.85)


def rock_and_roll():
    guitar = (tube("M0 0V-42", "bark", 7) + solid(box(12, 14, 3, 0, -44), "cream", bevel=2)
              + solid(disc(21, 0, 22) + disc(15, 0, -1), "red", fill(disc(7, 0, 8), INK), fill(box(16, 4, 2, 0, 28), "gold"))
              + stroke("M-2 28V-40M2 28V-40", WHITE, .9))
    return at(0, 0, guitar, turn=40, scale=.92) + at(-22, -24, headline("20", 25))


def hundred_stars():
    return at(0, -6, star(35)) + tag("100", "foam")


def zingbolter():
    return at(0, -7, clock(70)) + tag("3 h")


def mighty_teleporter():
    return trail("M-28 0Q-34 -40 6 -30") + at(-18, 17, portal(19, "cyan")) + at(19, -15, portal(19, "orange"))


def fire_maker():
    return at(-3, 3, comet(ball(22, "red", glow(20, "yellow")), -135))


def brick_breaker():
    bricks = "".join(solid(box(27, 15, 2, x, y), "brick", line=1.6, bevel=2, drop=0)
                     for x, y in ((-15, 30), (15, 30), (-29, 12), (0, 12), (29, 12), (-24, -6)))
    return bricks + at(10, -14, burst(22)) + at(14, -18, solid(box(30, 16, 2), "brick", line=2), turn=-28)


def marble_magician():
    hat = solid(box(44, 36, 7, 0, 20), "iron", fill(box(44, 9, 0, 0, 15), "magenta")) + solid(oval(35, 9, 0, 2), "iron", fill(oval(21, 4.5, 0, 1), INK))
    return hat + at(0, -22, glow(28), marble("green", 16)) + at(-27, -20, sparkle(11)) + at(27, -24, sparkle(9))


def bubble_blaster():
    drops = "".join(at(x + 14, y - 13, fill(box(4, 10, 2), WHITE), turn=angle) for x, y, angle in around(9, 21))
    return at(-14, 11, bubble(26)) + at(22, 25, bubble(11)) + drops + at(14, -13, sparkle(14, WHITE))


def many_stars():
    return at(-18, -4, star(25), turn=-14) + at(15, -11, star(28), turn=12) + tag("250", "foam")


def bubble_lover():
    return at(0, -6, heart(50, "pink"), bubble(35)) + tag("10 h")


def close_caller():
    return (danger_line(30) + at(0, -3, ball(29, "yellow"), at(0, -4, eyes(9, 21, -20, look=(0, 1))), at(0, 13, mouth(20, "frown")))
            + at(28, -22, solid(drop_path(9), "ice", line=1.6, bevel=1.5)))


def like_a_bird():
    return at(0, -2, flying_bomb(90, -.6), turn=-10)


def eager_beaver():
    return (mirrored(solid(disc(9, 22, -31), "bark")) + solid(oval(30, 27, 0, -12), "wood") + at(0, -20, eyes(7.5, 21))
            + solid(box(14, 15, 3, 0, 7), "foam", stroke("M0 0V15", INK, 1.4), line=1.6, bevel=0)
            + solid(disc(9, -7, -3) + disc(9, 7, -3), "cream", line=1.5, drop=0, bevel=2) + fill(oval(6, 4, 0, -9), INK)
            + at(-9, 31, play_icon(25, "green")) + at(10, 31, play_icon(25, "green")))


def avid_burner():
    return solid(oval(38, 14, 0, 22), "stone") + fill(oval(29, 8, 0, 20), INK) + at(0, -8, flame(72, -.6, ("#fff07a", "#ff5ca8", "#8a1fd6")))


def boss_beater():
    crosses = mirrored(stroke("M8 -2l12 12m0 -12l-12 12", INK, 4.5))
    crown = metal("M-20 8L-25 -16L-11 -5L0 -20L11 -5L25 -16L20 8Z", bevel=2)
    return at(0, 7, ball(33, "plum"), at(0, -5, crosses), at(0, 16, mouth(24, "snarl", True))) + at(11, -27, crown, turn=20, scale=.9)


def most_stars():
    return mirrored(at(26, 0, star(19), turn=18)) + at(0, -14, star(30)) + tag("500", "foam")


def living_in_a_bubble():
    house = (solid(box(32, 26, 2, 0, 9), "cream", fill(box(10, 22, 5, 0, 16), "bark"), line=2)
             + solid(polygon([(-26, -1), (0, -24), (26, -1)], 4), "red", line=2))
    return at(0, -7, house, bubble(36)) + tag("50 h")


ICONS = [
    (super_hot, "night"), (on_a_roll, "green"), (super_shot, "blue"), (sharp_shooter, "teal"), (bubble_buddies, "sky"),
    (like_us, "sky"), (wood_chopper, "green"), (burning_up, "plum"), (multiplication_master, "cyan"), (big_hero, "teal"),
    (splendid_shot, "plum"), (ultra_sharp_shooter, "orange"), (bank_robbery, "green"), (rainbow_master, "sky"),
    (ghost_driver, "night"), (line_guardian, "blue"), (rock_and_roll, "cyan"), (hundred_stars, "blue"), (zingbolter, "teal"),
    (mighty_teleporter, "plum"), (fire_maker, "blue"), (brick_breaker, "sky"), (marble_magician, "magenta"),
    (bubble_blaster, "blue"), (many_stars, "magenta"), (bubble_lover, "plum"), (close_caller, "red"), (like_a_bird, "orange"),
    (eager_beaver, "sky"), (avid_burner, "teal"), (boss_beater, "red"), (most_stars, "red"), (living_in_a_bubble, "green"),
]


def achievement_icon(index):
    draw, tone = ICONS[index]
    face = disc(50)
    return picture(SIZE, SIZE, at(0, 0, fill(face, domed(tone)), clip(face, rays(60, 12, WHITE, .35), draw()),
                                  stroke(disc(49), INK, 2), scale=SIZE / 101))
