"""Bakes each world's map file, atlas and background from its .toml and its theme."""
import tomllib

from art.maps.figures import boss_figure, contest_figures
from art.maps.ground import block, plaza, road_piece
from art.maps.props import cut_out
from art.maps.signs import sign_pieces
from art.maps.themes import desert, forest, jungle, snow, sweet, water
from art.maps.waters import water_body
from bake import CONTENT, recipe
from maps.checks import check, from_scroll
from maps.dots import road_points, spread, step_aside
from maps.geometry import ROAD_PIECES, regions
from maps.map_file import MapFile
from maps.scenery import Placed, Scenery
from maps.terrain import Terrain

CONTEST_LEVELS = 7


@recipe(data=["maps/achievements.toml"])
def sweet_map(out):
    bake_map(out, "achievements", "A", sweet.THEME, sign_pieces() | contest_figures())


@recipe(data=["maps/forest.toml"])
def forest_map(out):
    bake_map(out, "forest", 1, forest.THEME)


@recipe(data=["maps/jungle.toml"])
def jungle_map(out):
    bake_map(out, "jungle", 2, jungle.THEME)


@recipe(data=["maps/snow.toml"])
def snow_map(out):
    bake_map(out, "snow", 3, snow.THEME)


@recipe(data=["maps/desert.toml"])
def desert_map(out):
    bake_map(out, "desert", 4, desert.THEME)


@recipe(data=["maps/water.toml"])
def water_map(out):
    bake_map(out, "water", 5, water.THEME)


def bake_map(out, name, world, theme, extra_pieces=None):
    source = tomllib.loads((CONTENT / "maps" / f"{name}.toml").read_text())
    terrain = Terrain(source)
    roads = [road_points(road, terrain.road_sides) for road in terrain.roads]
    dots = _dots(source, terrain, roads)
    bosses = [dot for dot in dots if dot.name in source.get("bosses", {})]

    drawings = theme.props() | {"plaza": plaza(theme)} | {dot.boss: boss_figure(dot.boss) for dot in bosses}
    decorations = []
    for i, cells in enumerate(regions(terrain.water)):
        drawings[f"water_{i}"], origin = water_body(theme, terrain, cells)
        decorations.append(Placed(f"water_{i}", *origin))
    props = cut_out(drawings)

    ends = [point for road in roads for point in (road[0], road[-1])]
    decorations += [Placed("plaza", *dot.figure_foot, .8) for dot in bosses]
    decorations += [Placed("plaza", dot.x, dot.y + 6, 1 if dot.boss else .85) for dot in dots if dot.boss or (dot.x, dot.y) in ends]
    scenery = Scenery(source, terrain, props, dots, sum(roads, []))
    for kind, position in source.get("boards", {}).items():
        scenery.put_board(kind, *from_scroll(terrain, *position))
    for position in source.get("vents", []):
        scenery.put_if_free("vent", *from_scroll(terrain, *position))
    scenery.plant(source)
    decorations += scenery.placed
    check(source, terrain, dots, decorations, props)

    figures = [Placed(dot.boss, *dot.figure_foot) for dot in bosses]
    out.file(f"levels/level_selection_{name}_0001.json", MapFile(terrain, props, _piece_name).text(decorations, figures, dots))
    out.atlas(f"level_select_world_{world}_atlas.png", {
        f"level_selection_block_{theme.name}": block(theme),
        **{f"level_selection_road_{theme.name}_{i:02}": road_piece(theme, *piece) for i, piece in enumerate(ROAD_PIECES, 1)},
        **{_piece_name(key): prop.image for key, prop in props.items()}, **(extra_pieces or {})})
    for path, art in theme.backdrops().items():
        out.picture(path, art)


def _dots(source, terrain, roads):
    names = [str(level) for level in range(1, source["levels"] + 1)] + ["0"] * source.get("last_world", False)
    dots = spread(roads[0], names, source.get("bosses", {}))
    dots = [step_aside(dot, dots, terrain, roads[0]) if dot.boss else dot for dot in dots]
    if "contest_road" in source:
        names = [f"T{level}" for level in range(1, CONTEST_LEVELS + 1)]
        dots += spread(roads[1], names, {names[-1]: "contest"})
    return dots


def _piece_name(prop):
    return f"decoration_{prop}"
