"""Plays the scores of scores/ on sampled instruments."""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from audio.checks import check_loop, check_one_shot
from audio.mastering import audible_span, limited
from audio.synth import RATE, fade
from bake import CONTENT, BakeError, recipe

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
SYNTH_SETTINGS = (
    "synth.dynamic-sample-loading=1",  # decodes only the instruments that play
    "synth.chorus.active=0",
    "synth.reverb.room-size=0.5",
    "synth.reverb.damp=0.4",
    "synth.reverb.level=0.6",
)
# Mean levels in dB. The loops stay under the effects; a jingle has the stage to itself.
LOOP_LEVEL = -23
JINGLE_LEVEL = -19


def _perform(score):
    """The stereo recording of a score, with the ring of its last notes."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        report = subprocess.check_output(["abc2midi", score, "-o", midi], text=True)
        # abc2midi succeeds even when a bar is the wrong length, which would put the voices out of step.
        if re.search("Error|Warning", report):
            raise BakeError(f"{score.name}: {report}")
        settings = [word for setting in SYNTH_SETTINGS for word in ("-o", setting)]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
        subprocess.run(["fluidsynth", "-niq", *settings, *output, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2)


def _written_length(score):
    """In samples. A loop is a list of parts of eight bars of four beats each."""
    text = score.read_text()
    parts = re.search(r"^P:(\w+)", text, re.M)[1]
    tempo = int(re.search(r"^Q:1/4=(\d+)", text, re.M)[1])
    return round(len(parts) * 8 * 4 * 60 / tempo * RATE)


def _levelled(sound, decibels):
    return limited(sound * 10 ** (decibels / 20) / np.sqrt(np.mean(sound**2)))


def _write_loop(out, name):
    score, path = CONTENT / f"audio/scores/{name}.abc", f"music/{name}.ogg"
    sound, overhang = np.split(_perform(score), [_written_length(score)])
    # What still rings at the end sounds on under the beginning, as if the band had played on.
    sound[: len(overhang)] += overhang
    sound = _levelled(sound, LOOP_LEVEL)
    check_loop(path, sound)
    out.ogg(path, sound, RATE)


def _write_jingle(out, name):
    sound, path = _perform(CONTENT / f"audio/scores/{name}.abc"), f"music/{name}.ogg"
    sound = sound[audible_span(np.abs(sound).max(axis=1))]
    sound = np.column_stack([fade(side, 0.005, 0.4) for side in _levelled(sound, JINGLE_LEVEL).T])
    check_one_shot(path, sound)
    out.ogg(path, sound, RATE)


@recipe(data=["audio/scores/menu.abc"])
def menu(out):
    _write_loop(out, "menu")


@recipe(data=["audio/scores/ingame1.abc"])
def ingame1(out):
    _write_loop(out, "ingame1")


@recipe(data=["audio/scores/ingame2.abc"])
def ingame2(out):
    _write_loop(out, "ingame2")


@recipe(data=["audio/scores/win1.abc"])
def win1(out):
    _write_jingle(out, "win1")


@recipe(data=["audio/scores/fail1.abc"])
def fail1(out):
    _write_jingle(out, "fail1")
