"""A sample of the news that a score server can publish: the splash that opens over the map, and the map's button."""
from art.kit import *
from art.screens.mascot import zing
from art.screens.riches import radiance
from bake import recipe


@recipe
def news_examples(out):
    prizes = (at(-120, 26, ticket(92), turn=-16) + at(120, 30, ticket(92), turn=14) + at(0, 0, radiance(170, 120))
              + at(0, -4, trophy(168)) + at(-160, -92, star(24), turn=-12) + at(160, -96, star(20), turn=10))
    message = label("A new tournament starts\nevery Monday and Thursday.\nClimb its list for a prize!", 31)
    out.picture("news/example_splash.png", picture(
        520, 600, panel(508, 588), at(0, -222, ribbon(460, 84, "Tournament!")), at(0, -40, prizes),
        at(0, 146, message), at(-176, 222, zing("cheer"), scale=.3),
        at(0, -60, sparkles(440, 300, 7, 11, seed=4))))
    out.picture("news/example_button.png", picture(
        130, 130, round_button(58, "magenta", at(0, 2, ticket(74), turn=-14), at(24, -24, star(18), turn=12))))
