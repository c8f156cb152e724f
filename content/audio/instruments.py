"""Things that can be struck, burst, burnt or made to speak. Each peaks at about 1."""

import numpy as np

from audio import synth
from audio.synth import decay, drive, fade, flutter, glide, mix, noise, scatter, swell, tone, vibrato
from audio.synth import wind

# The modes of a material: (ratio to the lowest mode, gain, share of its ringing time).
GLASS = ((1, 1, 1), (2.32, 0.45, 0.6), (4.25, 0.2, 0.35), (6.63, 0.08, 0.2))
WOOD = ((1, 1, 1), (1.58, 0.5, 0.6), (2.57, 0.45, 0.5), (4.1, 0.25, 0.3))
METAL = ((1, 1, 1), (1.47, 0.7, 0.8), (2.09, 0.6, 0.9), (2.76, 0.5, 0.6), (5.4, 0.25, 0.35))
STONE = ((1, 1, 1), (1.31, 0.8, 0.8), (1.83, 0.7, 0.7), (2.9, 0.5, 0.5), (4.7, 0.3, 0.4))
BELL = ((1, 1, 1), (1.003, 0.3, 1), (2, 0.35, 0.7), (3, 0.14, 0.45), (5.4, 0.07, 0.2))
MARIMBA = ((1, 1, 1), (4, 0.3, 0.35), (9.9, 0.06, 0.12))

# The first three formants of each vowel; "m" is a closed mouth.
VOWELS = {
    "a": (800, 1200, 2700),
    "e": (520, 1850, 2600),
    "i": (310, 2300, 3100),
    "o": (480, 820, 2600),
    "u": (330, 700, 2400),
    "m": (240, 1000, 2200),
}


def struck(material, pitch, seconds, knock=0.0):
    """A ringing body; `knock` is how much of the contact itself is heard."""
    modes = (
        gain * decay(tone(pitch * ratio, seconds * share), rise=0.001)
        for ratio, gain, share in material
        if pitch * ratio < synth.HIGHEST_PARTIAL
    )
    contact = decay(noise(0.025, pitch, min(pitch * 6, 9000)), rise=0.001)
    return mix(*modes, knock * contact) / (0.7 * sum(gain for _, gain, _ in material))


def glass(pitch, seconds=0.12):
    return struck(GLASS, pitch, seconds, knock=0.4)


def wood(pitch, seconds=0.1):
    return struck(WOOD, pitch, seconds, knock=1.2)


def metal(pitch, seconds=0.4):
    return struck(METAL, pitch, seconds, knock=1)


def stone(pitch, seconds=0.06):
    return struck(STONE, pitch, seconds, knock=4)


def bell(pitch, seconds=0.6):
    return struck(BELL, pitch, seconds)


def marimba(pitch, seconds=0.3):
    return struck(MARIMBA, pitch, seconds)


def coin(pitch):
    return mix(0.6 * metal(pitch, 0.12), synth.after(0.035, 0.7 * bell(pitch * 4 / 3, 0.25)))


def horn(pitch, seconds=0.3):
    pitches = vibrato(pitch, seconds, 6, (0, 0.008))
    blare = decay(tone(pitches, seconds, (0, 0.5, 0.7, 0.6, 0.5, 0.3, 0.2)), rise=0.03)
    return fade(0.5 * tone(pitches, seconds, (1, 0.6, 0.3, 0.15)) + blare, 0.02, seconds * 0.6)


def bubble(pitch, seconds=0.08):
    """A drop's "plip": the pitch climbs as the bubble closes."""
    return decay(tone((pitch, pitch * 1.7, pitch * 2.2), seconds, (1, 0.12)))


def pop(pitch):
    return mix(bubble(pitch), 0.5 * decay(noise(0.02, 1200, 6000), rise=0.001))


def thump(pitch, seconds=0.2):
    return drive(decay(tone((pitch * 2, pitch, pitch * 0.8, pitch * 0.7), seconds)), 2)


def boing(pitches, seconds, rate=18):
    return decay(tone(vibrato(pitches, seconds, rate, (0.2, 0.05)), seconds, (1, 0.5, 0.25, 0.1)))


def whoosh(pitches, seconds, peak=0.4):
    return swell(wind(pitches, seconds, np.mean(pitches) * 0.7), peak)


def splat(pitch):
    spray = decay(wind((pitch * 6, pitch * 2), 0.2, 1400))
    return mix(spray, 0.6 * thump(pitch / 2, 0.1), 0.5 * bubbles(5, 0.15, pitch, pitch * 3))


def bubbles(count, seconds, low=400, high=1200):
    return scatter(bubble, count, seconds, low, high)


def sparkle(count, seconds):
    """Tiny bells, kept to the pentatonic scale that suits every piece of the music."""
    scale = np.array([synth.note(name) for name in "C7 D7 E7 G7 A7 C8".split()])
    return scatter(lambda f: bell(scale[abs(scale - f).argmin()], 0.22), count, seconds, 2000, 4200)


def crackle(count, seconds):
    return scatter(lambda f: decay(noise(0.02, f, f * 2), 0.001), count, seconds, 900, 4000)


def flame(seconds, peak=0.2):
    roar = flutter(noise(seconds, 130, 1100), (27, 17), 0.4) + 0.2 * noise(seconds, 1500, 5000)
    return mix(swell(roar, peak), 0.4 * crackle(round(seconds * 25), seconds))


def blast(pitch, seconds):
    crack = decay(noise(seconds * 0.3, 400, 4500))
    rumble = decay(noise(seconds, 60, pitch * 9), rise=0.01)
    return drive(mix(thump(pitch, seconds * 0.6), 0.7 * crack, 1.5 * rumble), 2.5)


def zap(pitches, seconds):
    jitter = np.exp(0.3 * noise(seconds, 20, 120))
    buzz = tone(glide(pitches, seconds) * jitter, seconds, (1, 0.8, 0.7, 0.5, 0.5, 0.3, 0.3))
    return decay(flutter(buzz + 0.6 * noise(seconds, 2000, 7000), (70, 45)))


def voice(vowels, pitches, seconds, size=1.0, growl=0.0, breath=0.08):
    """A creature that slides through `vowels`. A `size` above 1 is a bigger throat."""
    pitch = vibrato(pitches, seconds, 7, 0.02) * (1 + 0.02 * noise(seconds, 5, 60))
    tracks = np.array([VOWELS[vowel] for vowel in vowels]).T / size
    formants = [glide(track, seconds) for track in tracks]
    cords = 0
    for n in range(1, int(4500 / pitch.max()) + 1):
        resonance = sum(
            gain / (1 + ((n * pitch - centre) / width) ** 2)
            for centre, gain, width in zip(formants, (1, 0.8, 0.4), (110, 140, 200))
        )
        cords = cords + tone(n * pitch, seconds) * (resonance + 0.03) / n**0.5
    air = wind(formants[0], seconds, 300) + 0.6 * wind(formants[1], seconds, 400)
    throat = flutter(cords / np.abs(cords).max() + breath * air, (38, 27), growl)
    return fade(throat, 0.02, seconds * 0.5)
