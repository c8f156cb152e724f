"""Zing, the game's hero, from quiff to trainers."""
from art.kit import *

# The right arm as (elbow, hand, turn of the glove); the left one is given mirrored.
_RAISED = ((100, 6), (108, -44), 14)
_ON_HIP = ((112, 22), (86, 52), 215)
_HANGING = ((92, 34), (90, 68), 172)
_ARMS = {"cheer": (_RAISED, _RAISED), "wave": (_ON_HIP, _RAISED), "stand": (_ON_HIP, _ON_HIP),
         "sad": (_HANGING, _HANGING), "nap": (_HANGING, _HANGING)}


def zing(pose="wave", blink=False):
    """Poses are cheer, wave, stand, sad and nap. He fills 280 x 280 about the origin, and his soles are at y = 126."""
    sad = pose == "sad"
    left, right = _ARMS[pose]
    quiff = at(40 if sad else 12, -84 if sad else -96, solid(bolt_path(36), "yellow", gloss(bolt_path(22), .7), line=3, drop=0),
               turn=62 if sad else 16)
    return "".join([_cape(limp=left is _HANGING), mirrored(_leg()), at(0, 0, _arm(*left), scale=(-1, 1)), _arm(*right), quiff, _body(),
                    at(0, 0, _glove(*left), scale=(-1, 1)), _glove(*right), _sleeping_face() if pose == "nap" else _face(sad, blink)])


def _body():
    light = shades("orange").light
    muzzle = fill(oval(62, 44, 0, 34), radial((0, "#fff0c8", .85), (.6, light, .45), (1, light, 0)))
    glint = at(-34, -54, gloss(oval(27, 13), .9), turn=-32) + fill(disc(4.5, -63, -30), WHITE, .8)
    return solid(oval(80, 77), "orange", muzzle, glint, line=3.5, bevel=5, drop=0, paint=domed(("#ffd98a", "#ff961c", "#d9500a")))


def _cape(limp):
    cloth = "M-62 10H62Q84 60 76 104Q40 92 0 102Q-40 92 -76 104Q-84 60 -62 10Z" if limp else \
        "M-62 0H62Q96 40 118 82Q92 76 72 98Q40 84 0 98Q-44 86 -70 102Q-90 82 -112 90Q-98 40 -62 0Z"
    return solid(cloth, "teal", fill(oval(74, 50, 0, 50), shades("teal").dark, .55), line=3, drop=0)


def _leg():
    shoe = "M12 120Q8 96 28 96Q44 96 50 103Q72 104 70 120Z"
    return (tube("M26 62Q30 84 28 102", "orange", 14, 3, 0)
            + solid(shoe, "red", fill(oval(15, 16, 66, 118), WHITE), stroke("M34 101l-3 7M42 103l-3 7", WHITE, 2.5), line=3, bevel=2, drop=0)
            + solid(box(64, 8, 4, 41, 121), "foam", line=2.5, bevel=1.5, drop=0))


def _arm(elbow, hand, _):
    return tube(f"M64 14Q{elbow[0]} {elbow[1]} {hand[0]} {hand[1]}", "orange", 14, 3, 0)


def _glove(_, hand, turn):
    fingers = [((-9, -6), (-21, -10)), ((-6, -10), (-9, -27)), ((2, -12), (3, -30)), ((8, -9), (14, -24))]
    bones = "".join(f"M{a[0]} {a[1]}L{b[0]} {b[1]}" for a, b in fingers)
    palm = disc(14, 0, -6)
    return at(*hand, stroke(bones, INK, 16), stroke(palm, INK, 5.5), stroke(bones, WHITE, 10.5), fill(palm, linear(WHITE, (.5, WHITE), "#c9dcf5")),
              stroke("M-3 -19l1 5M8 -18l-2 5", "#8fb4e6", 1.8), solid(box(25, 9, 4.5, 0, 9), "foam", line=2.5, bevel=2, drop=0), turn=turn)


def _eye(side, sad, blink):
    if blink:
        return stroke("M-17 4Q0 20 17 4" if sad else "M-17 8Q0 -14 17 8", INK, 6)
    iris = at(-side * 3, 4 if sad else 2, pupil(17.5, "sky"), scale=(1, 1.14))
    return solid(oval(22, 26), "foam", iris, line=2.8, bevel=0, drop=0, paint=linear("#d6e4fa", (.3, WHITE), WHITE))


def _sleeping_face():
    lids = mirrored(stroke("M12 -4Q29 14 46 -4", INK, 6))
    return at(0, 24, cheeks(13, 104)) + lids + at(0, 34, mouth(30, "smile"))


def _face(sad, blink):
    pair = "".join(at(side * 29, -6, _eye(side, sad, blink)) for side in (-1, 1))
    brows = mirrored(stroke("M16 -46Q28 -40 46 -35" if sad else "M20 -43Q32 -51 44 -42", "#8a2f08", 5))
    if sad:
        lips = stroke("M-14 46Q0 31 14 46", INK, 5) + at(52, 26, solid(drop_path(10), "cyan", line=1.8, bevel=2, drop=0))
    else:
        smile = "M-22 28Q0 36 22 28Q21 57 0 57Q-21 57 -22 28Z"
        lips = fill(smile, "#6b1230") + clip(smile, fill(oval(15, 11, 0, 55), "#ff7d9c"), fill(box(12, 14, 3, 7, 31), WHITE)) + stroke(smile, INK, 4)
    return at(0, 28, cheeks(13, 104)) + pair + brows + lips
