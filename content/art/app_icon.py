"""The icon of the window and of the desktop's menu."""
from art.kit import *
from art.screens.mascot import zing
from bake import recipe


@recipe
def app_icon(out):
    out.picture("icon.png", picture(256, 256, solid(box(236, 232, 52), "plum", line=5), at(0, 2, zing("cheer"), scale=.76)))
