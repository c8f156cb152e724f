"""The words that end a level, and the warning that time is short."""
from art.kit import *

WORDS = {"gi_well_done": ("Well Done!", "green", 1), "gi_fantastic": ("Fantastic!", "cyan", 2), "gi_smashing": ("Smashing!", "gold", 3)}


def praise_pieces():
    pieces = {"gi_times_up_red_interface_glow": time_glow()}
    for name, (text, tone, stars) in WORDS.items():
        word = headline(text, 112, tone, width=530, bend=16, rim=WHITE)
        crown = "".join(at(64 * place, -84 + 7 * place ** 2, star(31 - 5 * abs(place)), turn=14 * place)
                        for place in (i - (stars - 1) / 2 for i in range(stars)))
        pieces[name] = picture(620, 244, crown, word, at(-208, -28, sparkle(20)), at(168, 38, sparkle(15)))
        # Added over the word, so it is kept faint.
        pieces[f"{name}_glow"] = picture(620, 244, at(0, 0, halo(10, tone, word), opacity=.5))
    return pieces


def time_glow():
    """Drawn at twice this size, over the top of the frame."""
    rim = "M-2 230V40Q-2 22 20 22H300Q322 22 322 40V230"
    red = linear((0, "#ff2a2a", 1), (.35, "#ff2a2a", .8), (.9, "#ff2a2a", 0))
    return picture(320, 220, blur(6, stroke(rim, red, 20)), origin=(0, 0))
