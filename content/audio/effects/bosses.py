"""What the bosses do, and how each of them cries out."""

from audio.effect import LOUD, SOFT, effect, write_effects
from audio.instruments import (
    blast,
    boing,
    bubble,
    bubbles,
    crackle,
    flame,
    glass,
    metal,
    pop,
    sparkle,
    splat,
    stone,
    thump,
    voice,
    whoosh,
    wood,
)
from audio.synth import after, decay, drive, flutter, mix, noise, room, run, scatter, swell, tone, wind
from bake import recipe


def _hurt(impact, cry):
    return room(mix(impact, after(0.04, 0.8 * cry)), 0.15, 0.25)


@effect()
def boss_general_hit_normal():
    return _hurt(mix(thump(160, 0.14), wood(480)), voice("aou", (290, 330, 200), 0.3))


@effect()
def boss_general_hit_soft():
    return _hurt(decay(noise(0.15, 200, 1500), 0.008), voice("ium", (380, 450, 310), 0.26, 0.85))


@effect()
def boss_general_hit_thud():
    return _hurt(mix(thump(95, 0.25), wood(210)), voice("ou", (180, 120), 0.25, 1.15, breath=0.25))


@effect()
def boss_general_hit_punch():
    return _hurt(blast(120, 0.18), voice("aum", (135, 140, 85), 0.34, 1.25, growl=0.5))


@effect()
def boss_general_hit_foam_gas():
    return _hurt(
        mix(0.7 * decay(noise(0.4, 1500, 6000)), 0.6 * bubbles(6, 0.25)),
        flutter(voice("uou", (240, 160), 0.32), 19),
    )


@effect()
def boss_bouncy_hit_bumper():
    return mix(boing((210, 420, 380), 0.4, 22), 0.5 * thump(150, 0.1))


@effect()
def boss_confetti_hit():
    toot = voice("ei", (400, 560, 540, 580), 0.32, 0.75, growl=0.35)
    return _hurt(mix(pop(300), 0.6 * crackle(16, 0.4)), toot)


@effect()
def boss_flamey_transform_marble():
    return mix(
        flame(0.55),
        0.6 * bubbles(5, 0.35, 130, 320),
        0.3 * voice("ea", (150, 190), 0.35, growl=0.7, breath=0.6),
    )


@effect()
def boss_foamy():
    return mix(bubbles(20, 0.55, 350, 1500), 0.3 * swell(noise(0.65, 2500, 7000), 0.25))


@effect()
def boss_growy_grow():
    return room(mix(flutter(voice("muoa", (110, 150, 300), 0.55), 14, 0.4), after(0.42, pop(380))))


@effect()
def boss_huey_hit():
    return _hurt(0.6 * run(glass, "G6 E6 C6", 0.05), voice("uiui", (340, 520, 380, 560), 0.36, 0.85))


@effect()
def boss_jumpy_hit():
    return _hurt(thump(190, 0.1), voice("iai", (520, 720, 430), 0.24, 0.75))


@effect()
def boss_jumpy_jump():
    return mix(boing((180, 480, 760), 0.4), 0.4 * voice("ui", (380, 620), 0.18, 0.8))


@effect()
def boss_jumpy_bounce():
    return mix(boing((190, 330), 0.22, 26), 0.6 * thump(130, 0.08))


@effect()
def boss_leafy_break():
    return mix(wood(620, 0.07), crackle(8, 0.08), 0.4 * flutter(swell(noise(0.35, 2200, 6500), 0.15), 24))


@effect()
def boss_leafy_reach_out():
    stalk = flutter(tone((150, 210, 380), 0.5, (1, 0.6, 0.8, 0.4, 0.3)), (22, 48), 0.9)
    return mix(0.7 * swell(stalk, 0.6), 0.5 * flutter(whoosh((2200, 4200), 0.55), 15))


@effect()
def boss_moley_dig():
    scoops = (after(0.15 * i, whoosh((1300, 450), 0.15, 0.2)) for i in range(4))
    return mix(*scoops, 0.5 * scatter(stone, 12, 0.6, 300, 1100))


@effect()
def boss_moley_hit():
    return _hurt(wood(400, 0.14), flutter(voice("ie", (680, 880, 560), 0.26, 0.7), 16, 0.5))


@effect()
def boss_painty_shoot_color():
    return mix(run(bubble, "A3 E4", 0.06, 0.13), 0.7 * whoosh((700, 2600), 0.26, 0.25))


@effect(SOFT)
def boss_painty_color_hit_marble():
    return splat(420)


@effect()
def boss_scary_hit_eyes():
    return room(mix(0.7 * splat(520), voice("aiuu", (300, 470, 400, 220), 0.55, 1.1, breath=0.4)), 0.45, 0.6)


@effect()
def boss_shieldy_shield_hit():
    return room(mix(metal(440, 0.55), 0.6 * metal(1170, 0.25), 0.5 * thump(150, 0.1)))


@effect()
def boss_smokey_smoke():
    coughs = (after(t, voice("ou", (150, 105), 0.14, 1.2, 0.6, 1.2)) for t in (0, 0.17))
    return mix(*coughs, after(0.15, whoosh((1100, 400), 0.55, 0.2)))


@effect()
def boss_spikey_extend():
    return room(mix(whoosh((1500, 5200), 0.15, 0.8), after(0.11, 0.8 * metal(1650, 0.38))))


@effect(SOFT)
def boss_spikey_retract():
    return mix(whoosh((4500, 1100), 0.2, 0.2), after(0.16, 0.7 * metal(620, 0.1)))


@effect(SOFT)
def boss_windy_only_inhale():
    return mix(whoosh((450, 800, 1700), 0.6, 0.8), 0.4 * swell(wind((700, 1400), 0.6, 70), 0.8))


@effect()
def boss_windy_blow_wind():
    return mix(whoosh((900, 1300, 700, 450), 1.2, 0.2), 0.6 * swell(wind((600, 950, 720, 480), 1.2, 50), 0.3))


@effect(LOUD)
def boss_yeti_scream():
    return room(drive(voice("oaaau", (105, 175, 185, 150, 90), 0.95, 1.25, 0.65, 0.3), 2), 0.3, 0.5)


@effect()
def boss_yeti_freeze():
    frost = scatter(glass, 18, 0.7, 2200, 5000)
    return room(mix(0.6 * whoosh((1800, 5500), 0.7), 0.6 * frost, 0.4 * crackle(14, 0.7)))


@effect()
def boss_heavy_move():
    return mix(swell(flutter(noise(0.6, 90, 700), 21), 0.3), 0.3 * voice("mu", (85, 105), 0.45, 1.3, 0.5))


@effect(LOUD)
def boss_heavy_land():
    return room(mix(blast(58, 0.55), stone(190, 0.15), after(0.08, 0.3 * scatter(stone, 8, 0.35, 300, 900))))


@effect()
def boss_death_buildup():
    # Lasts the 175 ticks for which the game holds back the explosion.
    wail = flutter(voice("uoaaei", (130, 170, 260, 480), 1.9, growl=0.3), (6, 20), 0.6)
    bangs = (after(t, 0.4 * blast(110 + 50 * t, 0.25)) for t in (0, 0.45, 0.8, 1.1, 1.3, 1.5))
    return mix(0.6 * wail, 0.7 * whoosh((200, 500, 3000), 1.85, 0.9), *bangs)


@effect(LOUD)
def boss_death():
    fall = voice("aaou", (480, 380, 230, 110), 0.9)
    return room(mix(blast(55, 1.3), after(0.15, 0.3 * fall), after(0.4, 0.2 * sparkle(12, 0.8))), 0.3, 0.7)


@effect(LOUD)
def boss_death_mini():
    return room(mix(blast(105, 0.5), after(0.05, 0.5 * voice("iau", (700, 560, 260), 0.45, 0.75))))


@recipe
def sounds(out):
    write_effects(out, globals())
