"""What every map shows: level dots, their stars and glows, the player's marker and the buttons."""
from art.kit import *
from art.maps.buttons import corner_button_pieces, map_button_pieces
from art.screens.level_start import level_start_pieces
from maps.dots import BOSS_DOT_SIZE, DOT_SIZE


@recipe
def level_select_shared_atlas(out):
    out.atlas("level_select_shared_atlas.png", dot_pieces() | marker_pieces() | corner_button_pieces() | map_button_pieces()
              | level_start_pieces())


def dot_pieces():
    # The game draws a dot a few pixels right of its number and stars.
    def dot(*parts):
        return picture(*DOT_SIZE, *parts, origin=(48, 31))

    spikes = mirrored(*(at(x, y, metal("M-7 4L0 -17L7 4Q0 8 -7 4Z", "steel", bevel=0, line=2, drop=0), turn=turn)
                        for x, y, turn in ((50, -6, 32), (36, -19, 18))))
    pieces = {
        "level_selection_level_button_green": dot(pedestal(44, "green")),
        "level_selection_level_button_red": dot(pedestal(44, "red", "silver")),
        "level_selection_button_red_locked": dot(pedestal(44, "red", "silver"), at(0, -11, lock(36))),
        "level_selection_level_button_boss": picture(*BOSS_DOT_SIZE, spikes, pedestal(56, "plum"), origin=(64, 38)),
        "level_selection_level_button_glow": picture(170, 116, at(2, -1, glow(82, "#fff6b8"), stroke(disc(56), WHITE, 5, .8),
                                                                  scale=(1, .66))),
        "level_selection_level_button_boss_top_glow": picture(150, 150, glow(74, "magenta")),
        "hard_level_glow": picture(140, 104, _hard_glow(1)),
        "hard_level_glow_large": picture(164, 122, _hard_glow(1.18)),
        "level_selection_gold_ticket": picture(68, 60, at(0, 0, ticket(56), turn=-18)),
    }
    for count in (1, 2, 3):
        pieces[f"level_selection_button_stars_{count}"] = picture(100, 48, _stars(count, 14, 28))
        pieces[f"level_selection_button_boss_stars_{count}"] = picture(120, 64, at(0, 6, _stars(count, 16, 34)))
    return pieces


def marker_pieces():
    pin = metal("M0 46L-20 25A38.5 38.5 0 1 1 20 25Z", bevel=3, drop=0)
    return {
        "level_selection_player_marker": picture(88, 112, at(0, -4, pin, at(0, -8, inset(disc(32), "sky"), at(0, 3, mascot(28))))),
        # Dozens of these swirl over the mascot's face, so they are faint.
        "sphere_particle": Sheet([picture(12, 12, at(0, 0, art, opacity=.45)) for art in (glow(2, "gold"), sparkle(3), sparkle(5, "sky"))]),
        "boss_particle": Sheet([picture(28, 28, glow(r, tone), fill(twinkle_path(r * .6), WHITE, .7))
                                for r, tone in ((13, "magenta"), (10, "plum"), (8, "red"))]),
    }


def pedestal(r, tone, rim="gold"):
    """A candy button in a metal ring, seen from above at a slant."""
    light, base, dark = shades(tone)
    ry, cap = r * .54, r * .83
    face = oval(cap, cap * .56, 0, -8)
    return (solid(oval(r, ry) + oval(r, ry, 0, 7) + box(2 * r, 7, 0, 0, 3.5), rim, bevel=0, drop=1, line=2.2, paint=shades(rim).dark)
            + fill(oval(r, ry), polished(rim))
            + solid(face + oval(cap, cap * .56, 0, -2), tone, line=1.6, bevel=0, drop=0, paint=dark)
            + fill(face, radial(mix(light, base, .35), (.6, base), mix(base, dark, .25), centre=(.45, .3), radius=.75))
            + clip(face, stroke(face, light, 3, .6), at(-cap * .5, -8 - cap * .28, gloss(oval(cap * .26, cap * .1), .9), turn=-22)))


def _stars(count, r, pitch):
    slots = ((-pitch, -7, -16), (0, 0, 0), (pitch, -7, 16))
    return "".join(at(x, y, star(r, "gold" if i < count else "iron", 1), turn=turn, scale=1 if i < count else .8)
                   for i, (x, y, turn) in enumerate(slots))


def _hard_glow(scale):
    """A ring of fire, clear in the middle because it is drawn over the dot."""
    heat = radial((.58, "yellow", 0), (.66, "yellow", .95), (.76, "orange", .9), (1, "red", .25), centre=(0, 0), radius=66, absolute=True)
    outer = radial((.55, "magenta", 0), (.72, "magenta", .6), (1, "magenta", 0))
    return at(-2, 0, fill(disc(68 * scale), outer), fill(star_path(64 * scale, 16, .8, 3), heat), scale=(1, .72))
