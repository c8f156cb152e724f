"""Contact sheets of levels, drawn with the baked art of the play field."""
from PIL import Image, ImageDraw, ImageFont

from art.bosses.figures import figure
from art.kit import picture
from bake import render
from bake.preview import BACKDROP, CANVAS, atlas_pieces
from levels.campaign import label

COLUMN_PITCH, ROW_PITCH, MARGIN, FIELD_WIDTH = 61, 53, 15, 640
SHRINK, LEVELS_ACROSS, LINES_DOWN, GAP, CAPTION = 3, 8, 2, 10, 14
# Columns and rows of the pieces that are sheets of cels; the first cel is shown.
CEL_GRIDS = {"key_spritesheet": (8, 6), "mini_key_spritesheet": (8, 6), "fire_bubble_spritesheet": (6, 4),
             "fire_obstacle_spritesheet": (6, 1), "fire_in_the_hole_spritesheet": (6, 2), "lightning_orb": (6, 1),
             "horizontal_lightning_orb": (3, 2),
             **{f"big_ice_{form}_spritesheet": (3, 1) for form in ("large", "triangular", "diamond", "single")}}


class Painter:
    """Draws levels with the pictures found in a resource folder."""

    def __init__(self, resources):
        self._art = {}
        for name, image in atlas_pieces(resources / "graphics" / "game_elements_interface_atlas.png", "").items():
            name = name.removeprefix("bubble_")
            columns, rows = CEL_GRIDS.get(name, (1, 1))
            self._art[name] = image.crop((0, 0, image.width // columns, image.height // rows))

    def level(self, level):
        image = Image.new("RGB", (FIELD_WIDTH, level.rows * ROW_PITCH + MARGIN), CANVAS)
        for placed in level.placed:
            # Fire burns cell by cell, whatever its shape.
            for cells in [[cell] for cell in placed.cells] if placed.piece.kind == "fire" else [placed.cells]:
                art = self._picture(placed)
                x, y = _middle(cells)
                image.paste(art, (x - art.width // 2, y - art.height // 2), art)
                if placed.piece.kind == "coin":
                    ImageDraw.Draw(image).ellipse((x - 16, y - 16, x + 16, y + 16), "gold", "brown", 3)
        return image.reduce(SHRINK)

    def _picture(self, placed):
        piece = placed.piece
        if not piece.art:
            size = COLUMN_PITCH * len({row for _, row in placed.cells}) + MARGIN
            return render(picture(size, size, figure(piece.name.lower(), size)))
        names = piece.art.split("|")
        return self._art[names[list(piece.codes).index(placed.shape) % len(names)]]


def _middle(cells):
    xs = [MARGIN + (2 * column + row % 2 + 1) * COLUMN_PITCH // 2 for column, row in cells]
    ys = [row * ROW_PITCH + COLUMN_PITCH // 2 for _, row in cells]
    return (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2


def _batches(items, size):
    return [items[start:start + size] for start in range(0, len(items), size)]


def _page(lines, painter):
    pitch = FIELD_WIDTH // SHRINK + GAP
    heights = [max(level.rows for level in line) * ROW_PITCH // SHRINK + CAPTION + 2 * GAP for line in lines]
    page = Image.new("RGB", (LEVELS_ACROSS * pitch + GAP, sum(heights)), BACKDROP)
    for i, line in enumerate(lines):
        for j, level in enumerate(line):
            x, y = GAP + j * pitch, GAP // 2 + sum(heights[:i])
            ImageDraw.Draw(page).text((x, y), f"{label(level.id)} {level.title}", "white", ImageFont.load_default())
            page.paste(painter.level(level), (x, y + CAPTION))
    return page


def write_sheets(levels, resources, folder):
    """Yields the path of each page, which is named for its first level."""
    folder.mkdir(parents=True, exist_ok=True)
    painter = Painter(resources)
    for lines in _batches(_batches(levels, LEVELS_ACROSS), LINES_DOWN):
        path = folder / f"levels-{label(lines[0][0].id)}.png"
        _page(lines, painter).save(path, compress_level=1)
        yield path
