"""Buttons, dialogs and the map."""

from audio.effect import LOUD, SOFT, effect, write_effects
from audio.instruments import bell, bubble, marimba, whoosh, wood
from audio.synth import after, decay, mix, note, room, run, tone
from bake import recipe


@effect(LOUD)
def bubble_click():
    # The game plays this one at a quarter of its level.
    return mix(bubble(480, 0.1), 0.4 * marimba(note("C6"), 0.1))


@effect(SOFT)
def checkbox_on():
    return mix(0.4 * wood(900, 0.04), run(marimba, "G5 C6", 0.055, 0.13))


@effect(SOFT)
def checkbox_off():
    return mix(0.4 * wood(700, 0.04), run(marimba, "G5 D5", 0.055, 0.13))


@effect()
def dialog_appear():
    return room(mix(0.7 * whoosh((400, 1800), 0.22, 0.6), after(0.12, run(bubble, "G4 C5", 0.06, 0.14))))


@effect()
def dialog_disappear():
    return mix(whoosh((1800, 400), 0.26, 0.3), 0.4 * decay(tone((780, 330), 0.2), 0.01))


@effect(SOFT)
def dialog_ask():
    return room(run(marimba, "E5 D5 A5", 0.085))


@effect(SOFT)
def tutorial_appear():
    return room(mix(0.4 * whoosh((500, 2000), 0.2), after(0.08, run(bell, "G5 E6", 0.1, 0.45))))


@effect(SOFT)
def tutorial_disappear():
    return mix(0.6 * whoosh((2000, 500), 0.24), run(marimba, "E6 G5", 0.07, 0.18))


@effect()
def world_zoom_in():
    return room(mix(whoosh((250, 700, 2600), 0.65, 0.65), 0.25 * run(bell, "C5 G5 C6 G6", 0.12, 0.3)))


@effect()
def world_zoom_out():
    return room(mix(whoosh((2600, 700, 250), 0.65, 0.3), 0.25 * run(bell, "G6 C6 G5 C5", 0.12, 0.3)))


@recipe
def sounds(out):
    write_effects(out, globals())
