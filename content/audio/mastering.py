"""Brings finished sounds to a common loudness, clear of clipping and without dead air."""

import numpy as np

from audio.synth import RATE, band, fade, filtered

# Effects pile up in a big chain and Vorbis overshoots a little, so both need room above this.
CEILING = 0.75
INAUDIBLE = 10 ** (-46 / 20)  # of a sound's peak
EAR_WINDOW = RATE // 10


def loudness(sound):
    """The level in dB of the loudest tenth of a second, weighted roughly as the ear hears."""
    heard = filtered(
        np.pad(sound, EAR_WINDOW),
        lambda f: (1 + 0.6 / (1 + (1500 / f) ** 2)) / np.sqrt(1 + (120 / f) ** 2),
    )
    energy = np.cumsum(heard**2)
    return 10 * np.log10((energy[EAR_WINDOW:] - energy[:-EAR_WINDOW]).max() / EAR_WINDOW)


def limited(sound):
    """Rounds off whatever comes near the ceiling and leaves the rest alone."""
    knee = 0.7 * CEILING
    excess = np.maximum(np.abs(sound) - knee, 0)
    rounded = (CEILING - knee) * np.tanh(excess / (CEILING - knee))
    return np.clip(sound, -knee, knee) + np.sign(sound) * rounded


def audible_span(levels):
    audible = np.flatnonzero(levels > INAUDIBLE * levels.max())
    return slice(audible[0], audible[-1] + 1)


def master_effect(sound, decibels):
    sound = band(sound, 45, 12000)
    sound = fade(sound[audible_span(np.abs(sound))], rise=0.001, fall=0.02)
    sound *= 10 ** ((decibels - loudness(sound)) / 20)
    # The moment of silence in front takes the encoder's pre-echo, which would else be a click.
    return np.pad(limited(sound), (RATE // 250, 0))
