"""Writes a map in the dialect of Tiled's JSON that the game reads."""
import json

from maps.geometry import ROAD_PIECES, STEP_X, STEP_Y

GROUND_GID, ROAD_GID, HEIGHT_GID, DECORATION_GID = 1, 2, 8, 28


class MapFile:
    """Turns cells into the file's columns and rows, and points into its object coordinates."""

    def __init__(self, terrain, props, piece_name):
        self._terrain, self._props, self._piece_name = terrain, props, piece_name
        columns, rows = zip(*(((x + y) // 2, (y - x) // 2) for x, y in terrain.heights))
        self._columns, self._rows = range(min(columns), max(columns) + 1), range(min(rows), max(rows) + 1)

    def text(self, decorations, figures, dots):
        terrain = self._terrain
        roads = [sides for sides, _ in ROAD_PIECES]
        layers = [
            self._tiles("Ground", dict.fromkeys(terrain.heights, GROUND_GID)),
            self._tiles("Road", {cell: ROAD_GID + roads.index(set(sides)) for cell, sides in terrain.road_sides.items()}),
            self._tiles("GroundHeight", {cell: HEIGHT_GID + (height // 10 - 1 if height > 0 else 9 - height // 10)
                                         for cell, height in terrain.heights.items() if height}),
            self._tiles("WobblyTiles", dict.fromkeys(terrain.isles, GROUND_GID)),
            self._layer("Decorations", type="objectgroup", objects=[self._decoration(each) for each in decorations]),
            self._layer("Levels", type="objectgroup", objects=[self._dot(dot) for dot in dots]),
            self._layer("LevelsDecor", type="objectgroup", objects=[self._decoration(each) for each in figures]),
        ]
        pictures = {str(i): {"image": f"{self._piece_name(name)}.png"} for i, name in enumerate(self._props)}
        tilesets = [{"name": "Ground", "firstgid": GROUND_GID}, {"name": "RoadMap", "firstgid": ROAD_GID},
                    {"name": "GroundHeight", "firstgid": HEIGHT_GID},
                    {"name": "Decorations", "firstgid": DECORATION_GID, "tiles": pictures}]
        return json.dumps({"orientation": "isometric", "tilewidth": 2 * STEP_X, "tileheight": 2 * STEP_Y, "width": len(self._columns),
                           "height": len(self._rows), "tilesets": tilesets, "layers": layers}, separators=(",", ":"))

    def _layer(self, name, **content):
        return {"name": name, "width": len(self._columns), "height": len(self._rows), **content}

    def _tiles(self, name, gids):
        return self._layer(name, type="tilelayer", data=[gids.get((c - r, c + r), 0) for r in self._rows for c in self._columns])

    def _position(self, x, y):
        return {"x": round(y + x / 2 + STEP_Y - STEP_X * self._columns[0], 1), "y": round(y - x / 2 + STEP_Y - STEP_X * self._rows[0], 1)}

    def _dot(self, dot):
        return {"name": dot.name, "type": "boss" if dot.boss and dot.name.isdigit() else "",
                **self._position(dot.x, dot.y + dot.size[1] / 2)}

    def _decoration(self, placed):
        prop = self._props[placed.prop]
        properties = {"isFlipped": "true"} if placed.flipped else {}
        if offset := round(prop.anchor * placed.scale):
            properties["yOffset"] = str(offset)
        return {"gid": DECORATION_GID + list(self._props).index(placed.prop), "type": placed.kind,
                **self._position(placed.x, placed.y), "width": round(prop.image.width * placed.scale),
                "height": round(prop.image.height * placed.scale), "rotation": 180 if prop.flat else placed.turn,
                "properties": properties}
