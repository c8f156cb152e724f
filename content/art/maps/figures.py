"""The bosses as they stand on the maps."""
from art.bosses.figures import figure
from art.kit import *
from art.maps.props import Drawing

# The piece of each boss that can end a contest.
CONTEST_BOSSES = {name: name for name in ("bouncy", "flamey", "huey", "moley", "scary", "windy")} | {"shrinky": "growy"}


def boss_figure(name):
    return Drawing(at(0, -70, figure(name, 150)))


def contest_figures():
    """The game puts their bottom edge 42 below that of the dot, so they are padded to stand on it."""
    return {f"level_selection_boss_{piece}": picture(170, 250, at(0, -30, figure(name, 150))) for name, piece in CONTEST_BOSSES.items()}
