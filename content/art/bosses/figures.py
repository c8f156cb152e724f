"""Each boss as one drawing, put together from the pieces of its fight, for the maps and the mission icons."""
from art.bosses import (bouncy, confetti, flamey, foamy, heavy, huey, jumpy, leafy, moley, painty, scary, shieldy,
                        shrinky, smokey, spikey, windy, yeti)
from art.kit import at

BOSSES = {module.__name__.rpartition(".")[2]: module for module in (
    bouncy, confetti, flamey, foamy, heavy, huey, jumpy, leafy, moley, painty, scary, shieldy, shrinky, smokey, spikey,
    windy, yeti)}


def figure(name, size):
    """The boss of that lower-case name, centred in a square of side `size`."""
    boss = BOSSES[name]
    return at(0, 0, boss.assembled(), scale=size / boss.SPAN)
