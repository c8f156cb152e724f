"""Tests how a map's source becomes land and dots, and which sources are refused."""
import json
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from bake import BakeError
from maps.checks import check
from maps.dots import road_points, spread
from maps.map_file import HEIGHT_GID, MapFile
from maps.terrain import Terrain

SOURCE = {"seed": 1, "verge": 2, "levels": 5, "road": [[4, 10], [8, 14], [12, 10]], "landmarks": []}


def lay_out(**changes):
    source = SOURCE | changes
    terrain = Terrain(source)
    names = [str(level + 1) for level in range(source["levels"])]
    dots = spread(road_points(terrain.roads[0], terrain.road_sides), names, source.get("bosses", {}))
    check(source, terrain, dots, [], {})
    return terrain, dots


class MapsTest(unittest.TestCase):
    def test_unsound_sources_are_refused(self):
        for changes, fault in [
            ({"road": [[4, 10], [8, 10]]}, "not a cell on a diagonal"),
            ({"road": [[4, 10], [8, 14], [10, 12], [8, 10], [4, 14]]}, "crosses itself"),
            ({"levels": 12}, "covers dot"),
            ({"bosses": {"6": "foamy"}}, "not there"),
            ({"isles": [[5, 9, "oak"]]}, "open sky"),
            ({"least_size": [4000, 100]}, "only"),
        ]:
            with self.subTest(fault), self.assertRaisesRegex(BakeError, fault):
                lay_out(**changes)

    def test_a_hill_gives_way_to_the_road_and_its_view(self):
        terrain, dots = lay_out(hills=[[8, 14, 4, 100]])
        self.assertGreater(terrain.heights[8, 12], 0)
        for dot in dots:
            self.assertIn(terrain.surface_at(dot.x, dot.y), terrain.road_sides)

    def test_the_file_puts_a_dot_on_its_tile(self):
        terrain, dots = lay_out(hills=[[8, 8, 1, 40]])
        layers = {layer["name"]: layer for layer in json.loads(MapFile(terrain, {}, str).text([], [], dots))["layers"]}
        first, road = layers["Levels"]["objects"][0], layers["Road"]
        # The file holds the dot's bottom edge, half its height below the middle of the tile.
        (column, x), (row, y) = divmod(first["x"] - 34, 82), divmod(first["y"] - 34, 82)
        self.assertEqual((x, y), (41, 41))
        self.assertTrue(road["data"][int(row * road["width"] + column)])
        self.assertIn(HEIGHT_GID + 3, layers["GroundHeight"]["data"])


if __name__ == "__main__":
    unittest.main()
