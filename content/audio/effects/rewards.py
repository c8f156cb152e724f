"""Bonuses, keys, coins, stars and fanfares. Their notes agree with the keys of the music."""

from audio.effect import LOUD, SOFT, effect, write_effects
from audio.instruments import bell, blast, coin, crackle, horn, marimba, metal, pop, sparkle, thump, whoosh, wood
from audio.synth import after, decay, flutter, mix, noise, note, room, run, scatter, swell, tone, vibrato
from bake import recipe


def _chain(notes, glitter):
    """Each link of a chain starts higher than the last and glitters more."""
    arpeggio = mix(run(marimba, notes, 0.06), 0.7 * run(bell, notes, 0.06, 0.5))
    return room(mix(arpeggio, after(0.1, 0.2 * sparkle(glitter, 0.35))))


def _star(chord):
    return room(mix(0.7 * thump(150, 0.14), run(bell, chord, 0.015, 0.9), 0.4 * sparkle(7, 0.45)), 0.25, 0.5)


def _bonus(notes, step=0.06):
    return room(mix(pop(440), after(0.03, 0.7 * run(bell, notes, step, 0.4))))


def _fanfare(lead_in, chord):
    arrival = 0.11 * len(lead_in.split())
    held = mix(0.6 * run(horn, chord, 0, 0.75), 0.5 * sparkle(10, 0.7))
    return room(mix(run(horn, lead_in, 0.11, 0.13), after(arrival, held)), 0.3, 0.6)


@effect()
def chain_bonus_x1():
    return _chain("C5 E5 G5", 1)


@effect()
def chain_bonus_x2():
    return _chain("E5 G5 C6", 3)


@effect()
def chain_bonus_x3():
    return _chain("G5 A5 C6 E6", 5)


@effect(LOUD)
def chain_bonus_x4():
    return _chain("A5 C6 E6 G6", 8)


@effect(LOUD)
def chain_bonus_x5():
    return _chain("C6 D6 E6 G6 A6 C7", 12)


@effect()
def gold_star_1():
    return _star("C5 G5 C6")


@effect()
def gold_star_2():
    return _star("E5 C6 E6")


@effect(LOUD)
def gold_star_3():
    return _star("C5 G5 C6 E6 G6")


@effect()
def nice2():
    return room(
        mix(run(marimba, "G4 C5 E5 G5", 0.05), after(0.22, 0.7 * run(bell, "E5 G5 C6 E6", 0.012, 0.8))),
        0.3,
    )


@effect(LOUD)
def new_highscore():
    return _fanfare("G4 C5 E5 G5 E5", "C5 E5 G5 C6")


@effect()
def get_achievement():
    return _fanfare("G4 G4 A4", "E4 G4 C5")


@effect(LOUD)
def world_unlock():
    latch = mix(metal(700, 0.1), after(0.12, metal(460, 0.3)), after(0.12, thump(130)))
    return room(mix(latch, after(0.3, _chain("C5 E5 G5 C6 E6 G6 C7", 12))), 0.25, 0.7)


@effect()
def bubble_multi_hit_x2():
    return _bonus("G5 D6", 0.1)


@effect()
def bubble_multi_hit_x3():
    return _bonus("G5 D6 G6", 0.09)


@effect()
def bubble_boost_hit():
    return mix(_bonus("A5 E6"), 0.3 * swell(tone((400, 1600), 0.25)))


@effect(SOFT)
def bubble_boost_pop():
    return mix(pop(360), after(0.04, 0.4 * decay(tone((700, 330), 0.2))))


@effect(SOFT)
def bubble_boost_recharge():
    charge = swell(flutter(tone((330, 1047), 0.25, (1, 0.3)), 30), 0.7)
    return room(mix(0.5 * charge, after(0.2, bell(note("C6"), 0.35))))


@effect()
def hourglass_hit():
    return mix(_bonus("E6 A6"), 0.6 * run(wood, "A5 E5 A5 E5", 0.11, 0.05), 0.1 * swell(noise(0.5, 4000, 8000)))


@effect()
def key_bubble_hit():
    return mix(_bonus("C6 G6 C7", 0.08), 0.5 * scatter(lambda pitch: metal(pitch, 0.14), 6, 0.25, 1800, 3000))


@effect(SOFT)
def key_bubble_mini_hit():
    return mix(_bonus("A6"), 0.4 * scatter(lambda pitch: metal(pitch, 0.1), 3, 0.12, 2400, 3400))


@effect()
def treasury_bubble_hit_first():
    creak = flutter(tone((240, 300, 470), 0.3, (0.4, 0.7, 1, 0.6, 0.5, 0.3)), (35, 70), 1)
    return room(mix(wood(220, 0.16), 0.4 * metal(880, 0.12), after(0.07, 0.4 * swell(creak))))


@effect(LOUD)
def treasury_bubble_hit_second():
    return mix(wood(200, 0.18), 0.6 * scatter(coin, 12, 0.55, 1600, 2800), 0.6 * _chain("C5 G5 C6 E6", 5))


@effect()
def token_bubble_burst():
    return room(mix(pop(480), after(0.03, 0.8 * run(coin, "G6 A6", 0.08))))


@effect(SOFT)
def token_bubble_disappear():
    return mix(pop(420), after(0.04, 0.5 * run(marimba, "E6 C6 G5", 0.06, 0.16)))


@effect()
def token_pay():
    return room(mix(scatter(coin, 7, 0.35, 1700, 2600), after(0.35, 0.7 * bell(note("C7"), 0.4))))


@effect(SOFT)
def score_count_up_long():
    # One tick: the results screen repeats it while the score climbs.
    return mix(bell(note("G6"), 0.08), 0.5 * marimba(note("G5"), 0.08))


@effect(SOFT)
def level_complete_firework_fireaway():
    whistle = swell(tone(vibrato((900, 1900, 2400), 0.6, 23, 0.012), 0.6), 0.3)
    return mix(0.6 * thump(170, 0.08), 0.25 * whistle, 0.6 * whoosh((1200, 4000), 0.55, 0.2))


@effect()
def level_complete_firework_pop():
    return room(mix(blast(140, 0.3), after(0.12, 0.5 * crackle(22, 0.5))), 0.3, 0.5)


@recipe
def sounds(out):
    write_effects(out, globals())
