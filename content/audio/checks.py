"""Stops the bake at a sound that would be silent or click. (`Output.ogg` refuses clipping.)"""

import numpy as np

from bake import BakeError

FAINTEST_PEAK = 0.05
LARGEST_END_SAMPLE = 0.005
SEAM_CONTEXT = 256  # samples


def _check_audible(path, sound):
    if not np.abs(sound).max() >= FAINTEST_PEAK:
        raise BakeError(f"{path} is silent")


def check_one_shot(path, sound):
    _check_audible(path, sound)
    if np.abs(sound[[0, -1]]).max() > LARGEST_END_SAMPLE:
        raise BakeError(f"{path} starts or ends with a click")


def check_loop(path, sound):
    """The step from the last sample to the first must not stand out among its neighbours."""
    _check_audible(path, sound)
    end, start = sound[-SEAM_CONTEXT:], sound[:SEAM_CONTEXT]
    usual = max(np.abs(np.diff(side, axis=0)).max() for side in (end, start))
    if np.abs(start[0] - end[-1]).max() > 1.5 * usual:
        raise BakeError(f"{path} clicks where it loops")
