"""Loading and firing the launcher, and what the marbles do when they meet."""

from audio.effect import LOUD, SOFT, effect, write_effects
from audio.instruments import (
    bell,
    blast,
    boing,
    bubble,
    crackle,
    flame,
    glass,
    horn,
    marimba,
    metal,
    pop,
    stone,
    thump,
    whoosh,
    wood,
)
from audio.synth import after, flutter, mix, noise, note, room, run, scatter, swell, tone, vibrato
from bake import recipe


def _clack(pitch):
    return mix(glass(pitch, 0.07), 0.5 * wood(pitch / 3, 0.06), after(0.035, 0.25 * glass(pitch, 0.05)))


def _launch(pitch):
    return mix(thump(pitch, 0.13), 0.6 * whoosh((600, 2200), 0.2, 0.2))


@effect(LOUD)
def marble_launch():
    # The game plays this one at a fifth of its level.
    return mix(_launch(220), 0.5 * bubble(380, 0.1))


@effect(SOFT)
def marble_bounce():
    return mix(wood(520, 0.08), 0.4 * glass(1570, 0.06))


@effect(SOFT)
def marble_pop():
    return room(mix(pop(520), 0.35 * glass(note("C7"), 0.13)), 0.1, 0.15)


@effect(SOFT)
def marbles_collide2():
    return _clack(1760)


@effect(SOFT)
def marbles_collide3():
    return _clack(1976)


@effect(SOFT)
def marbles_collide4():
    return _clack(2217)


@effect(SOFT)
def marbles_collide_several():
    return mix(_clack(1850), after(0.03, 0.6 * scatter(_clack, 3, 0.09, 1600, 2500)))


@effect(SOFT)
def unbreakable_marble_hit():
    return mix(metal(930, 0.16), 0.7 * stone(420))


@effect(LOUD)
def unbreakable_steel_ball_hit():
    return room(mix(metal(610, 0.5), 0.6 * metal(1490, 0.3), 0.5 * thump(140, 0.1)))


@effect(SOFT)
def load_launch_pad():
    return mix(0.6 * wood(700, 0.05), after(0.06, wood(440)), after(0.06, 0.5 * boing((260, 520), 0.25)))


@effect()
def grenade_steel_load():
    return mix(0.5 * run(metal, "A5 B5 C6", 0.045, 0.07), after(0.18, mix(metal(480, 0.22), thump(150, 0.1))))


@effect()
def bomb_launch():
    return mix(_launch(120), 0.3 * swell(noise(0.45, 3000, 7000), 0.2), 0.4 * crackle(10, 0.4))


@effect(LOUD)
def bomb_hit():
    return room(mix(blast(75, 0.8), after(0.1, 0.2 * scatter(stone, 9, 0.45, 500, 1800))))


@effect()
def fire_ball_launch():
    return mix(0.6 * _launch(150), flame(0.55), 0.5 * whoosh((300, 1500), 0.45))


@effect(LOUD)
def fire_ball_hit():
    return room(mix(blast(95, 0.5), 0.9 * flame(0.8, 0.1)))


@effect(LOUD)
def rainbow_launch():
    return room(mix(0.6 * _launch(240), 0.6 * run(bell, "C5 E5 G5 A5 C6 E6 G6", 0.035, 0.3)))


@effect()
def steel_ball_launch():
    return mix(_launch(110), 0.6 * metal(392, 0.45), 0.5 * whoosh((1800, 500), 0.35))


@effect()
def ghost_marble_launch():
    wail = swell(tone(vibrato((420, 760, 560), 0.5, 9, 0.04), 0.5, (1, 0.15)), 0.3)
    return room(mix(0.5 * wail, 0.5 * _launch(200)), 0.4)


@effect()
def grenade_launch():
    return mix(_launch(140), wood(260, 0.14), 0.25 * swell(tone((1000, 1900, 1700), 0.45), 0.3))


@effect(SOFT)
def fast_forward():
    return mix(flutter(whoosh((350, 1600), 0.4, 0.6), (18, 40)), 0.3 * run(marimba, "G4 C5 E5 G5", 0.07, 0.15))


@effect()
def glowing_line_alarm():
    return mix(run(horn, "A4 F4", 0.16, 0.17), 0.5 * thump(90))


@recipe
def sounds(out):
    write_effects(out, globals())
