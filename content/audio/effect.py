"""A sound effect is a function named as its file, marked with how loud it should be."""

import zlib
from dataclasses import dataclass
from typing import Callable

from audio import synth
from audio.checks import check_one_shot
from audio.mastering import master_effect

SOFT = -21  # heard all the time
NORMAL = -18
LOUD = -15  # blasts and fanfares


@dataclass(frozen=True)
class Effect:
    name: str
    synthesise: Callable
    decibels: float = NORMAL

    @property
    def path(self):
        return f"sfx/{'boss/' if self.name.startswith('boss_') else ''}{self.name}.ogg"

    def render(self):
        synth.chance.seed(zlib.crc32(self.name.encode()))
        return master_effect(self.synthesise(), self.decibels)


def effect(decibels=NORMAL):
    return lambda function: Effect(function.__name__, function, decibels)


def write_effects(out, namespace):
    """Bakes every effect among a module's globals."""
    for item in namespace.values():
        if isinstance(item, Effect):
            sound = item.render()
            check_one_shot(item.path, sound)
            out.ogg(item.path, sound, synth.RATE)
