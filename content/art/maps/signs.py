"""The bonus map's four notice boards and what the game shows on them."""
from art.kit import *
from art.maps.buttons import podium
from art.maps.ground import band
from art.maps.props import Drawing


def board():
    """Blank, on two candy posts. The game writes between 216 and 80 above its feet."""
    post = "M108 -90V-12"
    legs = mirrored(at(108, -9, ground_shadow(30, 9)), tube(post, "foam", 17, drop=0), band(post, "red", 17, .9, "10 11"))
    return Drawing(legs + at(0, -160, panel(296, 208, border=15, corner=28)))


def sign_pieces():
    titles = {"tournament": "Tournament", "leaderboard": "Leaderboard", "fun_stats": "Fun Stats", "bonus_levels": "Bonus Levels"}
    crossed = stroke("".join(arc(r, -45, 45) for r in (12, 24, 36)), WHITE, 6) + fill(disc(4.5), WHITE) + tube("M-22 -38L22 2", "red", 6)
    pieces = {
        "banner": picture(310, 108, at(0, -10, ribbon(300, 50, bend=6))),
        **{f"{name}_headline": picture(230, 52, at(0, -2, headline(title, 30, width=216, bend=4))) for name, title in titles.items()},
        "tournament_locked": picture(44, 48, at(0, 3, lock(38))),
        "tournament_no_connection": picture(220, 110, at(0, -2, crossed), at(0, 28, label("No connection", 24))),
        "tournament_closed": picture(220, 120, at(0, -40, label("Get ready!", 22, "#fff6b8")), _countdown(-78, -9, 30)),
        "tournament_open": picture(220, 100, _countdown(-70, -11, 25)),
        "levels": picture(32, 30, ball(13, "green", stroke("M-6 0l4 5l8 -9", WHITE, 3.5), drop=0)),
        "stars": picture(42, 44, star(14, drop=0)),
        "bosses": picture(32, 32, ball(14, "red", drop=0), at(0, -1, eyes(4.6, 11, 22)), at(0, 7, mouth(10, "frown"))),
        "marbles": picture(32, 34, marble("cyan", 13)),
        "time": picture(38, 34, clock(28)),
        "silver_tickets": picture(48, 36, ticket(42, "silver")),
    }
    return {f"contest_sign_{name}": art for name, art in pieces.items()} | {
        "button_tournament": picture(140, 140, round_button(63, "red", at(0, -4, trophy(78)))),
        "button_leaderboard": picture(140, 140, round_button(63, "blue", at(0, -2, podium(80)))),
    }


def _countdown(clock_x, clock_y, ticket_y):
    return at(clock_x, clock_y, clock(28)) + at(-4, ticket_y, ticket(44))
