"""The request for a rating."""
from art.kit import *
from art.screens.logos import game_logo, logo_number


@icon
def envelope():
    return solid(box(90, 64, 9), "foam", stroke("M-44 -28L0 8L44 -28M-44 30L-13 -2M44 30L13 -2", "sky", 5), line=5, bevel=4)


def five_stars():
    stars = "".join(at(78 * place, 5 * place ** 2 - 10, star(48 - 5 * abs(place)), turn=9 * place) for place in (-2, 2, -1, 1, 0))
    return picture(440, 130, at(0, 0, glow(64, "#fff6b8", .6), scale=(3.2, 1)), stars, at(34, -42, sparkle(15)), at(-118, -26, sparkle(10)))


@recipe
def rate_dialog(out):
    atlas = out.atlas("graphics/rate_dialog_atlas.png", {
        "bg": picture(560, 620, at(0, 8, panel(544, 588))),
        "logo": picture(380, 230, at(0, -24, game_logo(), at(4, 118, logo_number(), scale=.8), scale=.65)),
        "stars": five_stars(),
        "text_1": picture(460, 64, headline("Having fun?", 48)),
        "text_2": picture(460, 44, label("Please take a moment to rate the game!", 26, width=440)),
        "text_3": picture(460, 40, label("Questions or ideas? Write to us.", 24, "#e3d2ff")),
        "rate_button": picture(280, 108, text_button(266, 94, "green", "Rate it!")),
        "email_button": picture(216, 80, button(204, 66, "sky", at(-60, 0, envelope(42)), at(22, 0, caption("E-mail", 28, "sky")))),
        "no_button": picture(216, 76, button(200, 62, "red", caption("No, thanks", 26, "red"))),
    })
    places = {"bg": (320, 500), "logo": (320, 214), "text_1": (320, 356), "stars": (320, 452), "text_2": (320, 524),
              "rate_button": (320, 598), "text_3": (320, 672), "email_button": (320, 728), "no_button": (320, 808)}
    out.layout("graphics/rate_dialog.bin", ["rate_dialog_atlas.png"], [atlas.centred(name, *place) for name, place in places.items()])
