"""Buttons, panels, ribbons and bars. Sizes include the outline; leave 6 pixels more all round for the shadow."""
from art.kit.materials import gloss, inset, metal, shaded, solid, tube, wood
from art.kit.objects import rivet
from art.kit.palette import INK, WHITE, mix, shades
from art.kit.shapes import box, disc, leaf_path, oval, star_path
from art.kit.svg import at, clip, fill, greyed, linear, mirrored, radial, stroke
from art.kit.text import HEADLINE_FONT, headline, label, text_width


def button(width, height, tone, *face, state="up", corner=None, rim="gold"):
    """A candy button, a pill unless `corner` is given. `state` is up, pressed or disabled; `rim` may be None."""
    light, base, dark = shades(tone)
    corner = height / 2 if corner is None else corner
    border = 2.5 + (min(7, height * .065) if rim else 0)
    w, h, r = width - 2 * border, height - 2 * border, max(2, corner - border)
    lip = h * (.03 if state == "pressed" else .1)
    top = box(w, h - lip, r, 0, -lip / 2)
    sweet = solid(box(w, h, r), tone, line=1.5 if rim else 2.5, bevel=0, drop=0 if rim else 3, paint=dark)
    sweet += fill(top, linear(mix(light, base, .35), (.5, base), mix(base, dark, .2))) + clip(
        top, fill(top, radial((0, light, .7), (1, light, 0), centre=(.5, 1.1), radius=.55)), stroke(top, light, 3, .5),
        gloss(box(w - max(8, r * .75), h * .38, r * .8, 0, -h * .26), .55))
    sweet += at(-w / 2 + r * .55 + 2, -h * .27, fill(oval(h * .085, h * .045), WHITE, .9), turn=-42)
    if state == "pressed":
        sweet += fill(top, INK, .2)
    frame = metal(box(width - 5, height - 5, corner - 2.5), rim, bevel=2) if rim else ""
    whole = frame + sweet + at(0, h * .05 - lip, *face)
    return greyed(whole) if state == "disabled" else whole


def round_button(r, tone, *face, **options):
    return button(2 * r, 2 * r, tone, *face, **options)


def caption(text, size, tone, width=None):
    """White letters for a button of that tone."""
    return label(text, size, font=HEADLINE_FONT, width=width, outline=mix(shades(tone).dark, INK, .6))


def text_button(width, height, tone, text, **options):
    return button(width, height, tone, caption(text, height * .48, tone, width - height * .5), **options)


def panel(width, height, tone="plum", frame="wood", border=22, corner=46):
    """A dialog's board: a frame with gold corners around a sunken face. Dark faces suit the game's white text."""
    outer = box(width - 6, height - 6, corner)
    w, h = width - 2 * border - 6, height - 2 * border - 6
    inner = box(w, h, max(6, corner - border * .7))
    body = wood(outer, size=(width, height), line=3, bevel=5) if frame == "wood" else metal(outer, frame, line=3, bevel=4)
    light = shades(tone).light
    dots = "".join(disc(5, x + y % 56 / 2, y) for y in range(-28 * int(h / 56 + 1), int(h / 2), 28)
                   for x in range(-28 * int(w / 56 + 1), int(w / 2), 28))
    face = inset(inner, tone, fill(dots, light, .07), fill(inner, radial((0, light, .4), (1, light, 0), centre=(.5, .45), radius=.62)), depth=8)
    bend = corner - border / 2
    bracket = f"M0 {bend + border * .7}V{bend}A{bend} {bend} 0 0 1 {bend} 0H{bend + border * .7}"
    x, y = (width - border) / 2 - 3, (height - border) / 2 - 3
    corners = "".join(at(-x, -y * side, at(0, 0, tube(bracket, "gold", border * .72, 2, 0), scale=(1, side)),
                         at(bend * .29, side * bend * .29, rivet(border * .2, "red"))) for side in (1, -1))
    return body + face + tube(inner, "gold", min(5, border / 4), 1.3, 0) + mirrored(corners)


def plaque(width, height, tone="night", rim="gold", corner=None):
    """A small plate with a thin rim, for a counter, a row or a notice."""
    shape = box(width - 9, height - 9, min(height / 2, 22) if corner is None else corner)
    return solid(shape, tone, line=4.5, bevel=0) + inset(shape, tone, depth=5) + tube(shape, rim, 5, 1.5, 0)


def ribbon(width, height, text="", tone="magenta", text_tone="gold", bend=None):
    """An arched banner with forked tails. Its middle is `height` high; it reaches `bend` + 0.8 height + 8 below the origin."""
    light, base, dark = shades(tone)
    bend = width / 30 if bend is None else bend
    half, h = width / 2 - height * .62, height / 2 - 2.5
    end, sag = width / 2 - 3, bend + height * .26

    def edge(y, way=1):
        return f"{-half * way} {y + bend}Q0 {y - bend} {half * way} {y + bend}"

    tail = solid(f"M{half - h} {sag - h}L{end} {sag - h + 5}L{end - h * .62} {sag + 3}L{end - 2} {sag + h + 3}L{half - h} {sag + h - 3}Z",
                 (base, mix(base, dark, .4), dark), bevel=2)
    fold = solid(f"M{half - h} {bend}H{half}V{bend + h}L{half - h} {sag + h - 3}Z", tone, bevel=0, drop=0, line=2, paint=mix(dark, INK, .4))
    band = f"M{edge(-h)}L{edge(h, -1)}Z"
    curl = fill(band, linear((0, dark, .55), (.14, dark, 0), (.4, light, .2), (.86, dark, 0), (1, dark, .55), end=(1, 0)))
    trim = stroke(f"M{edge(-h * .8)}M{edge(h * .76)}", "gold", max(1.5, height / 36))
    room = 2 * half - height * .35
    span = min(room, text_width(text, height * .6, HEADLINE_FONT)) / 2
    words = at(0, -height * .04, headline(text, height * .6, text_tone, room, bend * (span / half) ** 2)) if text else ""
    return mirrored(tail, fold) + solid(band, tone, curl, trim) + words


def bar_track(width, height, tone="night"):
    return inset(box(width - 3, height - 3, height), tone, depth=height / 6)


def bar_fill(width, height, tone="green"):
    shape = box(width, height, height)
    stripes = "".join(f"M{x} {height}l{height} {-2 * height}" for x in range(-int(width / 2 + height), int(width / 2), int(height * 1.3)))
    return fill(shape, shaded(tone)) + clip(shape, stroke(stripes, WHITE, height * .4, .16),
                                            gloss(box(width - height * .5, height * .36, height, 0, -height * .22), .7))


def rosette(r, tone="red", *face):
    """A scalloped seal, for offers and badges."""
    return (solid(star_path(r, 14, .84, r * .08), tone, bevel=r / 18)
            + stroke(disc(r * .72), shades(tone).light, max(1, r / 30), .8, f"{r / 12:.1f} {r / 11:.1f}") + "".join(face))


def sprig(size, tone="green"):
    """Three leaves growing up from the origin, to dress a corner."""
    leaf = at(0, -24, solid(leaf_path(20), tone, stroke("M-14 14L9 -9", shades(tone).dark, 2, .6), bevel=2, line=2.2, drop=0), turn=-45)
    return at(0, 0, at(0, 0, leaf, turn=-52, scale=.8), at(0, 0, leaf, turn=52, scale=.8), leaf, scale=size / 50)
