"""The atlas that stays loaded for the whole run."""
from art.kit import recipe
from art.menus.achievement_icons import ICONS, achievement_icon, bubble_buddies
from art.menus.dialogs import board_pieces, button_pieces, revive_pieces, tournament_pieces
from art.menus.flags import flag_pieces
from art.menus.particles import particle_pieces
from art.menus.portraits import portrait_pieces
from art.menus.praise import praise_pieces
from art.menus.shared_pieces import shared_pieces


@recipe
def atlas(out):
    pieces = {f"achievement_panel_icon_{index + 1}": achievement_icon(index) for index in range(len(ICONS))}
    for group in (board_pieces, button_pieces, revive_pieces, tournament_pieces, portrait_pieces, particle_pieces,
                  praise_pieces, shared_pieces, flag_pieces):
        pieces |= group()
    out.atlas("graphics/perm_atlas.png", pieces)


@recipe
def buddies_icon(out):
    out.picture("graphics/bubble_buddies.png", achievement_icon([draw for draw, _ in ICONS].index(bubble_buddies)))
