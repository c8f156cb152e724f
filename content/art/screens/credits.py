"""The credits screen and its list of names."""
from art.kit import *
from art.screens.logos import game_logo, logo_number, maker_logo
from bake import CONTENT


@recipe
def credits_screen(out):
    atlas = out.atlas("graphics/credits_atlas.png", {
        "title": picture(460, 146, at(0, -24, ribbon(440, 88, "Credits"))),
        "credits_zingbolt2_logo": picture(440, 270, at(0, -28, game_logo(), at(4, 118, logo_number(), scale=.8), scale=.76)),
        "credits_nuvari_logo": picture(300, 100, at(0, 0, maker_logo(), scale=1.3)),
        "back": picture(140, 140, round_button(62, "orange", arrow_icon(68, left=True))),
        "policy": picture(400, 110, button(384, 92, "blue", caption("Terms of Service", 38, "blue", 320))),
    })
    places = {"title": (320, 104), "back": (84, 880), "policy": (450, 880)}
    out.layout("graphics/credits_layout.bin", ["credits_atlas.png"], [atlas.centred(name, *place) for name, place in places.items()])


@recipe(data=["art/screens/credits.txt"])
def credits_list(out):
    """A line that starts with "[" is a heading. The game's fonts are Latin-1."""
    out.file("credits.txt", (CONTENT / "art/screens/credits.txt").read_text("utf-8").encode("latin-1"))
