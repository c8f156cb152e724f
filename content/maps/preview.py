"""Draws each whole baked map, projected as the game does it."""
import argparse
import json
import sys
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image, ImageDraw, ImageOps

CONTENT = Path(__file__).resolve().parent.parent
sys.path[0] = str(CONTENT)

from maps.geometry import BLOCK_SIZE, MAP_MARGIN, ROAD_PIECES  # noqa: E402
from maps.map_file import DECORATION_GID, HEIGHT_GID, ROAD_GID  # noqa: E402

WORLDS = {"achievements": "A", "forest": 1, "jungle": 2, "snow": 3, "desert": 4, "water": 5}


def read_atlas(stem):
    image, pieces = Image.open(f"{stem}.png"), {}
    for piece in ElementTree.parse(f"{stem}.xml").getroot():
        x, y, width, height = (int(piece.get(key)) for key in ("x", "y", "width", "height"))
        pieces[piece.get("name").removesuffix(".png")] = image.crop((x, y, x + width, y + height))
    return pieces


def tiles(layer):
    """The index, gid and top left corner of each tile that is not empty."""
    for i, gid in enumerate(layer["data"]):
        row, column = divmod(i, layer["width"])
        if gid:
            yield i, gid, (column - row) * 82, (column + row) * 41


def anchor(thing):
    offset = int(thing.get("properties", {}).get("yOffset", 0))
    return thing["x"] - thing["y"] + 82, (thing["x"] + thing["y"]) / 2 + offset


def standing(thing, image):
    """An object's picture and its top left corner."""
    x, y = anchor(thing)
    image = image.resize((thing.get("width", image.width), thing.get("height", image.height)), Image.BILINEAR)
    if "isFlipped" in thing.get("properties", {}):
        image = ImageOps.mirror(image)
    if not thing.get("rotation"):
        return image, x - image.width / 2, y - image.height
    image = image.crop((0, 0, image.width, 2 * image.height)).rotate(-thing["rotation"], Image.BILINEAR, expand=True)
    return image, x - image.width / 2, y - image.height / 2


def draw_map(resources, name):
    file = json.loads((resources / f"levels/level_selection_{name}_0001.json").read_text())
    pieces = read_atlas(resources / f"level_select_world_{WORLDS[name]}_atlas") | read_atlas(resources / "level_select_shared_atlas")
    layers = {layer["name"]: layer for layer in file["layers"]}
    theme = name.removesuffix("s")
    steps = {i: gid - HEIGHT_GID for i, gid, _, _ in tiles(layers["GroundHeight"])}
    heights = {i: 10 * (step + 1 if step < 10 else 9 - step) for i, step in steps.items()}
    draws = [(pieces[f"level_selection_block_{theme}"], x, y - heights.get(i, 0)) for i, _, x, y in tiles(layers["Ground"])]
    left, top = (min(draw[axis] for draw in draws) - MAP_MARGIN for axis in (1, 2))
    size = [max(draw[axis] for draw in draws) + BLOCK_SIZE[axis - 1] + MAP_MARGIN - start for axis, start in ((1, left), (2, top))]
    for _, gid, x, y in tiles(layers["Road"]):
        dx, dy = ROAD_PIECES[gid - ROAD_GID][1]
        draws.append((pieces[f"level_selection_road_{theme}_{gid - ROAD_GID + 1:02}"], x + dx, y + dy))

    def decorated(things):
        names = file["tilesets"][-1]["tiles"]
        return [standing(thing, pieces[names[str(thing["gid"] - DECORATION_GID)]["image"].removesuffix(".png")]) for thing in things]

    dots = layers["Levels"]["objects"]
    draws += decorated(sorted(layers["Decorations"]["objects"], key=lambda thing: anchor(thing)[1]))
    draws += [standing(dot, pieces[f"level_selection_level_button_{dot['type'] or 'green'}"]) for dot in dots]
    draws += decorated(layers["LevelsDecor"]["objects"])
    canvas = Image.open(resources / f"bg_{name.replace('achievements', 'achiev')}.jpg").resize(size)
    for image, x, y in draws:
        canvas.paste(image, (round(x - left), round(y - top)), image)
    for dot in dots:
        x, y = anchor(dot)
        ImageDraw.Draw(canvas).text((x - left - 6, y - top - 48), dot["name"])
    return canvas


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where to write the pictures")
    parser.add_argument("--resources", type=Path, default=CONTENT.parent / "build" / "resources")
    arguments = parser.parse_args()
    arguments.folder.mkdir(parents=True, exist_ok=True)
    for world in WORLDS:
        draw_map(arguments.resources, world).save(arguments.folder / f"{world}.jpg", quality=90)
