"""SVG as strings: placing, painting, clipping and filtering."""
import hashlib
import re

from art.kit.palette import INK, TONES
from bake import Picture

_DEFINITIONS = {}
_REFERENCE = re.compile(r"#(def[0-9a-f]{10})")


def picture(width, height, *parts, origin=None):
    """A piece. (0, 0) is its centre, or the pixel `origin`: (0, 0) draws from the top left."""
    x, y = origin or (width / 2, height / 2)
    body = "".join(parts)
    used = list(dict.fromkeys(_REFERENCE.findall(body)))
    for name in used:
        used += [inner for inner in _REFERENCE.findall(_DEFINITIONS[name]) if inner not in used]
    return Picture(width, height, f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                                  f'viewBox="{-x} {-y} {width} {height}" stroke-linejoin="round" stroke-linecap="round">'
                                  f'<defs>{"".join(map(_DEFINITIONS.get, used))}</defs>{body}</svg>')


def define(tag, attributes, body):
    """The url of a gradient, clip, mask, pattern or filter; `picture` includes those that it uses."""
    name = "def" + hashlib.sha1(f"{tag}{attributes}{body}".encode()).hexdigest()[:10]
    _DEFINITIONS[name] = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
    return f"url(#{name})"


def at(x, y, *parts, scale=1, turn=0, opacity=1):
    """Parts scaled (by a number or an (x, y) pair), turned, then moved."""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    fade = f' opacity="{opacity:.3f}"' if opacity != 1 else ""
    return (f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({across:.4f} {down:.4f})"{fade}>'
            f'{"".join(parts)}</g>')


def mirrored(*parts):
    """Parts together with their reflection in x = 0."""
    return "".join(parts) + at(0, 0, *parts, scale=(-1, 1))


def fill(path, paint, opacity=1):
    """A flat shape. A paint is a colour, a gradient or the name of a tone (its base)."""
    return f'<path d="{path}" fill="{_paint(paint)}" fill-opacity="{opacity:.3f}"/>'


def stroke(path, paint=INK, width=3, opacity=1, dash=""):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<path d="{path}" fill="none" stroke="{_paint(paint)}" stroke-width="{width:.2f}" '
            f'stroke-opacity="{opacity:.3f}"{dashes}/>')


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, by default down a shape's box. A stop is colour, (offset, colour) or (offset, colour, opacity)."""
    return define("linearGradient", f'x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}"{_units(absolute)}',
                  _stops(stops))


def radial(*stops, centre=(.5, .5), radius=.5, absolute=False):
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"{_units(absolute)}', _stops(stops))


def clip(path, *parts):
    region = define("clipPath", "", f'<path d="{path}"/>')
    return f'<g clip-path="{region}">{"".join(parts)}</g>'


def cut(path, *parts):
    """Parts with a hole in them."""
    everywhere = 'x="-4000" y="-4000" width="8000" height="8000"'
    mask = define("mask", f'maskUnits="userSpaceOnUse" {everywhere}', f'<rect {everywhere} fill="#fff"/><path d="{path}"/>')
    return f'<g mask="{mask}">{"".join(parts)}</g>'


def blur(radius, *parts):
    """Each call costs as much as the whole canvas, so blur many parts at once; `glow` costs nothing."""
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', parts)


def silhouette(colour, *parts, grow=0):
    """The shape of some parts in one colour, optionally fattened."""
    fatten = (f'<feGaussianBlur stdDeviation="{grow / 1.5:.2f}"/><feComponentTransfer>'
              '<feFuncA type="linear" slope="16" intercept="-.6"/></feComponentTransfer>') if grow else ""
    red, green, blue = (channel / 255 for channel in bytes.fromhex(_paint(colour)[1:]))
    return _filtered(f'{fatten}<feColorMatrix values="0 0 0 0 {red:.3f} 0 0 0 0 {green:.3f} 0 0 0 0 {blue:.3f} 0 0 0 1 0"/>',
                     parts)


def greyed(*parts):
    return _filtered('<feColorMatrix type="saturate" values=".08"/>', parts)


def _filtered(primitives, parts):
    effect = define("filter", 'filterUnits="userSpaceOnUse" x="-3000" y="-3000" width="6000" height="6000" '
                              'color-interpolation-filters="sRGB"', primitives)
    return f'<g filter="{effect}">{"".join(parts)}</g>'


def _paint(paint):
    return TONES[paint].base if paint in TONES else paint


def _units(absolute):
    return ' gradientUnits="userSpaceOnUse"' if absolute else ""


def _stops(stops):
    def stop(offset, colour, opacity=1):
        return f'<stop offset="{offset:.3f}" stop-color="{_paint(colour)}" stop-opacity="{opacity:.3f}"/>'

    return "".join(stop(i / (len(stops) - 1), each) if isinstance(each, str) else stop(*each)
                   for i, each in enumerate(stops))
