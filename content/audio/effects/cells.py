"""Blocks, obstacles and the special cells of the field."""

from audio.effect import LOUD, SOFT, effect, write_effects
from audio.instruments import (
    bell,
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
    zap,
)
from audio.synth import after, decay, mix, noise, note, room, run, scatter, swell, tone, vibrato
from bake import recipe


@effect(SOFT)
def brick_block_hit():
    return mix(stone(560, 0.08), 0.5 * thump(170, 0.08))


@effect()
def brick_block_destroyed():
    return room(mix(stone(330, 0.12), 0.6 * blast(130, 0.25), 0.7 * scatter(stone, 12, 0.35, 400, 1700)))


@effect(SOFT)
def wooden_block_hit():
    return room(wood(340, 0.13), 0.12, 0.15)


@effect()
def wooden_block_destroyed():
    return room(mix(wood(260, 0.15), crackle(9, 0.1), 0.6 * scatter(wood, 7, 0.26, 380, 1000)))


@effect(LOUD)
def big_wood_destroyed():
    return room(mix(thump(95, 0.3), wood(170, 0.25), crackle(20, 0.25), 0.8 * scatter(wood, 14, 0.55, 220, 850)))


@effect()
def big_ice_hit():
    return room(mix(glass(1320, 0.22), 0.7 * crackle(8, 0.1), 0.4 * thump(200, 0.07)))


@effect(LOUD)
def big_ice_destroyed():
    shards = scatter(glass, 28, 0.6, 1400, 5200)
    return room(mix(glass(880, 0.3), decay(noise(0.3, 1800, 8000)), 0.5 * thump(130), 0.7 * shards))


@effect()
def big_fire_hit():
    return mix(flame(0.35, 0.12), 0.3 * thump(130, 0.12))


@effect()
def big_fire_destroyed():
    return mix(flame(0.3), 0.7 * whoosh((5000, 3500, 1800), 0.8, 0.12), 0.4 * thump(90))


@effect()
def fire_in_the_hole_hit():
    return room(mix(thump(110, 0.25), 0.8 * whoosh((300, 1800), 0.45), flame(0.6)))


@effect()
def fire_bubble_hit():
    return mix(pop(330), 0.9 * flame(0.4))


@effect()
def fire_bubble_fires():
    return mix(flame(0.65, 0.3), 0.7 * whoosh((2000, 800, 350), 0.65, 0.25))


@effect()
def fire_bubble_shot_hit():
    return mix(blast(150, 0.3), 0.5 * glass(1500), 0.5 * flame(0.35))


@effect()
def fire_bubble_glowing_line_hit():
    return mix(0.7 * thump(120), decay(noise(0.5, 2200, 6500), 0.01), 0.6 * crackle(12, 0.35))


@effect(SOFT)
def spinner_hit():
    return mix(metal(740, 0.15), 0.5 * run(wood, "D6 C6 B5", 0.045, 0.04))


@effect()
def spinner_rotate():
    return mix(run(wood, "G5 A5 G5 A5 C6", 0.05, 0.045), 0.3 * whoosh((500, 1000), 0.28))


@effect()
def bumber_wave():
    return room(mix(boing((170, 260, 300), 0.45), 0.6 * thump(110), 0.5 * whoosh((1800, 400), 0.4, 0.15)))


@effect(LOUD)
def marble_mine_hit_and_explosion():
    # It implodes: a gasp inwards, then the bang.
    return room(mix(0.6 * whoosh((400, 2600), 0.1, 0.85), after(0.08, blast(100, 0.55))))


@effect(LOUD)
def lightning_orb_hit():
    return room(mix(zap((900, 200, 130), 0.65), 0.5 * blast(80, 0.6), 0.7 * crackle(18, 0.4)))


@effect()
def lightning_orb_unbreakable_hit():
    return mix(zap((500, 900), 0.2), 0.5 * metal(1100, 0.25))


@effect()
def skull_hit():
    cackle = run(lambda f: voice("ea", (f * 1.15, f), 0.13, 1.2, 0.4, 0.3), "G3 E3 C3", 0.14)
    return room(mix(cackle, 0.6 * scatter(wood, 6, 0.2, 700, 1400)), 0.35, 0.5)


@effect()
def teleporter_hit():
    warp = tone(vibrato((1100, 260, 700, 2000), 0.45, 32, 0.12), 0.45, (1, 0.3))
    return room(mix(swell(warp, 0.3), after(0.3, 0.3 * sparkle(3, 0.12))), 0.3)


@effect(SOFT)
def small_color_bubble_hit():
    return mix(run(bubble, "G4 D5", 0.05, 0.1), after(0.08, 0.4 * bell(note("G6"), 0.25)))


@effect(SOFT)
def color_mine_hit():
    # The game plays it twice at once, which doubles it.
    return room(mix(splat(340), 0.6 * blast(140, 0.25), 0.5 * bubbles(10, 0.4)))


@effect()
def color_line_hit():
    return room(mix(glass(1180, 0.2), splat(450), 0.7 * whoosh((700, 3200), 0.5, 0.3)))


@recipe
def sounds(out):
    write_effects(out, globals())
