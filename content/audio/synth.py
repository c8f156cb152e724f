"""The building blocks of every sound effect: curves, oscillators, noise, filters and a room.

A sound is a mono numpy array at RATE. Times are in seconds and pitches in hertz. Where a "curve" is
asked for, give one number or several, which are spread evenly over the length of the sound.
"""

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 14000

# All chance comes from here. It is seeded anew for each effect, so that a bake is repeatable.
chance = np.random.RandomState(0)


def note(name):
    """The pitch of a note such as "A4" or "F#5"."""
    semitone = "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b")
    return 440 * 2 ** (int(name[-1]) - 4 + (semitone - 9) / 12)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(points, count):
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def glide(pitches, seconds):
    """A curve that moves evenly in pitch rather than in hertz."""
    return np.exp(curve(np.log(pitches), len(clock(seconds))))


def vibrato(pitches, seconds, rate, depth):
    return glide(pitches, seconds) * (1 + curve(depth, len(clock(seconds))) * tone(rate, seconds))


def _phase(pitches, seconds):
    return 2 * np.pi * np.cumsum(glide(pitches, seconds)) / RATE


def _unit(sound):
    return sound / np.abs(sound).max()


def tone(pitches, seconds, harmonics=(1,)):
    phase = _phase(pitches, seconds)
    return _unit(sum(gain * np.sin(n * phase) for n, gain in enumerate(harmonics, 1)))


def noise(seconds, low, high):
    return _unit(band(chance.standard_normal(len(clock(seconds))), low, high))


def wind(pitches, seconds, width):
    """Noise about `width` hertz wide whose centre follows a curve."""
    phase = _phase(pitches, seconds)
    cosine, sine = (noise(seconds, 5, width / 2) for _ in range(2))
    return _unit(cosine * np.cos(phase) + sine * np.sin(phase))


def filtered(sound, response):
    """Applies `response`, a gain for each frequency, without shifting phase."""
    size = 1 << (len(sound) + 2048).bit_length()
    hertz = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound, size) * response(hertz), size)[: len(sound)]


def band(sound, low, high):
    return filtered(sound, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 6)) ** -0.5)


def fade(sound, rise=0.002, fall=0.01):
    time = np.arange(len(sound)) / RATE
    edges = np.clip(time / rise, 0, 1) * np.clip(time[::-1] / fall, 0, 1)
    return sound * np.sin(edges * np.pi / 2) ** 2


def decay(sound, rise=0.002):
    """Dies away by 45 dB over the length of the sound, as a struck thing does."""
    return fade(sound * np.exp(np.linspace(0, -5.2, len(sound))), rise)


def swell(sound, peak=0.4):
    """Grows until the fraction `peak` of its length, then ebbs."""
    ramp = np.interp(np.linspace(0, 1, len(sound)), (0, peak, 1), (0, 1, 0))
    return sound * np.sin(ramp * np.pi / 2) ** 2


def flutter(sound, rates, depth=0.7):
    return sound * (1 - depth * (0.5 + 0.5 * tone(rates, len(sound) / RATE)))


def drive(sound, amount):
    """Saturates. The overtones let a small loudspeaker suggest a bass that it cannot play."""
    return np.tanh(amount * _unit(sound)) / np.tanh(amount)


def after(seconds, sound):
    return np.pad(sound, (round(seconds * RATE), 0))


def mix(*sounds):
    total = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        total[: len(sound)] += sound
    return total


def run(instrument, notes, step, *args):
    """Plays the notes named in a string one after another; a step of 0 makes a chord."""
    return mix(*(after(i * step, instrument(note(n), *args)) for i, n in enumerate(notes.split())))


def scatter(grain, count, seconds, low, high):
    """Sprinkles `grain(pitch)` over a time, ever sparser and softer, as debris falls."""
    grains = []
    for i in range(count):
        progress = (i + chance.rand()) / count
        pitch = low * (high / low) ** chance.rand()
        gain = chance.uniform(0.5, 1) * (1 - 0.8 * progress)
        grains.append(after(seconds * progress**1.5, gain * grain(pitch)))
    return mix(*grains)


def room(sound, wet=0.2, seconds=0.35):
    echo = after(0.012, decay(noise(seconds, 250, 5000)))
    echo *= wet / np.sqrt(np.sum(echo**2))
    count = len(sound) + len(echo)
    size = 1 << count.bit_length()
    return mix(sound, np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo, size))[:count])
