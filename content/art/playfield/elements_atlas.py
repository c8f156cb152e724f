"""The atlas of the play field, and the two rings that are drawn as slices and so need textures of their own."""
from art.kit import recipe
from art.menus.shared_pieces import shared_pieces
from art.playfield.blocks import block_pieces
from art.playfield.debris import debris_pieces
from art.playfield.fire import fire_pieces
from art.playfield.frame import frame_pieces
from art.playfield.hud import hud_pieces, ring_fill
from art.playfield.marbles import marble_pieces
from art.playfield.specials import special_pieces
from art.playfield.treasure import treasure_pieces


def _shared_pieces():
    """Dozens of motes glint on the gauges at once, so here they are small and faint."""
    return shared_pieces(mote_size=.58, mote_opacity=.7)


@recipe
def atlas(out):
    pieces = {}
    for group in (frame_pieces, hud_pieces, marble_pieces, block_pieces, special_pieces, treasure_pieces, fire_pieces,
                  debris_pieces, _shared_pieces):
        pieces |= group()
    out.atlas("graphics/game_elements_interface_atlas.png", pieces)


@recipe
def rings(out):
    out.picture("graphics/gi_level_fill.png", ring_fill("green"))
    out.picture("graphics/gi_timer_fill.png", ring_fill("orange"))
