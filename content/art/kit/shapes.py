"""Outlines, as SVG path data. All run clockwise, so adding two of them gives their union."""
import math


def polar(radius, angle):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def around(count, radius, start=0):
    """(x, y, angle) for points spread evenly on a circle."""
    return [(*polar(radius, start + 360 * i / count), start + 360 * i / count) for i in range(count)]


def oval(rx, ry, x=0, y=0):
    return f"M{x - rx:.2f} {y:.2f}A{rx:.2f} {ry:.2f} 0 0 1 {x + rx:.2f} {y:.2f}A{rx:.2f} {ry:.2f} 0 0 1 {x - rx:.2f} {y:.2f}Z"


def disc(r, x=0, y=0):
    return oval(r, r, x, y)


def ring(outer, inner, x=0, y=0):
    return disc(outer, x, y) + disc(inner, x, y).replace(" 0 0 1 ", " 0 0 0 ")


def box(width, height, r=0, x=0, y=0):
    """A rounded rectangle centred on (x, y)."""
    r = min(r, width / 2, height / 2)
    across, down, corner = width - 2 * r, height - 2 * r, f"a{r:.2f} {r:.2f} 0 0 1 "
    return (f"M{x - across / 2:.2f} {y - height / 2:.2f}h{across:.2f}{corner}{r:.2f} {r:.2f}v{down:.2f}"
            f"{corner}{-r:.2f} {r:.2f}h{-across:.2f}{corner}{-r:.2f} {-r:.2f}v{-down:.2f}{corner}{r:.2f} {-r:.2f}Z")


def arc(r, start, end):
    """An open arc, to be stroked."""
    return "M%.2f %.2f" % polar(r, start) + f"A{r} {r} 0 {int(end - start > 180)} 1 " + "%.2f %.2f" % polar(r, end)


def polygon(points, rounding=0):
    """A closed outline whose corners are rounded over `rounding` pixels; a large one gives a smooth blob."""
    def towards(corner, other):
        share = min(.5, rounding / (math.dist(corner, other) or 1))
        return "%.2f %.2f" % tuple(a + (b - a) * share for a, b in zip(corner, other))

    points = list(points)
    corners = zip(points[-1:] + points, points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(corner, before)}Q{corner[0]:.2f} {corner[1]:.2f} {towards(corner, after)}"
                          for before, corner, after in corners) + "Z"


def star_path(r, points=5, inner=.52, rounding=0):
    return polygon((polar(r * (inner if i % 2 else 1), 180 * i / points) for i in range(2 * points)), rounding)


def twinkle_path(r, waist=.12):
    """A four-pointed star with hollow sides."""
    w = r * waist
    return f"M0 {-r}Q{w} {-w} {r} 0Q{w} {w} 0 {r}Q{-w} {w} {-r} 0Q{-w} {-w} 0 {-r}Z"


def heart_path(r):
    return scaled_path("M0 .92C-1.5 -.1 -.82 -1.3 0 -.48C.82 -1.3 1.5 -.1 0 .92Z", r)


def drop_path(r):
    return scaled_path("M0 -1.05C.3 -.55 .74 -.15 .74 .28C.74 1.2 -.74 1.2 -.74 .28C-.74 -.15 -.3 -.55 0 -1.05Z", r)


def leaf_path(r):
    return scaled_path("M-.8 .8C-1.08 -.5 -.12 -.94 .86 -.86C.94 .12 .5 1.08 -.8 .8Z", r)


def moon_path(r):
    return scaled_path("M.22 -.92C-.3 -.3 .1 .6 .9 .36C.6 1.1 -.5 1.15 -.84 .36C-1.1 -.3 -.55 -1.02 .22 -.92Z", r)


def bolt_path(r):
    return scaled_path("M.36 -1.08L.14 -.24L.74 -.24L-.36 1.08L-.14 .24L-.74 .24Z", r)


def flame_path(r, sway=0):
    """`sway` in -1..1 leans the tongues."""
    return scaled_path(f"M{.05 + sway * .25:.3f} -1.1C.15 -.6 .45 -.5 .48 -.12Q.62 -.22 {.66 + sway * .1} -.46C1.1 .4 .6 1 0 1"
                       f"C-.7 1 -1 .36 {-.62 + sway * .1} -.34Q-.52 -.14 -.4 -.08C-.5 -.55 -.25 -.85 {.05 + sway * .25:.3f} -1.1Z", r)


def scaled_path(path, factor):
    """Path data (without arcs) scaled about the origin, so that outlines keep their width."""
    spaced = "".join(f" {c} " if c.isalpha() else c for c in path)
    return " ".join(word if word.isalpha() else f"{float(word) * factor:.2f}" for word in spaced.split())
