"""Pictures for the artist, made from the baked files: contact sheets and composed layouts."""
import re

from PIL import Image, ImageDraw, ImageFont

from bake.layout import decode_layout
from bake.picture import FAINT_ALPHA

PIECE = re.compile(r'name="(.*)\.png" x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)"')
PAGE_WIDTH, PAGE_HEIGHT, GAP, CAPTION = 1500, 1300, 8, 13
BACKDROP, CANVAS = "#39466b", "#56689a"


def write_previews(root, paths, folder):
    """Writes the previews of some baked files, and yields the path of each."""
    folder.mkdir(parents=True, exist_ok=True)
    for path in (root / path for path in paths):
        if path.suffix in (".png", ".jpg"):
            pages = _contact_sheets(atlas_pieces(path, path.name))
        elif path.suffix == ".bin" and path.parent.name == "graphics":
            pages = [_compose(path)]
        else:
            continue
        for number, page in enumerate(pages, 1):
            target = folder / (f"{path.stem}.png" if number == 1 else f"{path.stem}-{number}.png")
            page.convert("RGB").save(target, compress_level=1)
            yield target


def atlas_pieces(path, own_name):
    image = Image.open(path).convert("RGBA")
    if not path.with_suffix(".xml").exists():
        return {own_name: image}
    pieces = {}
    for name, *rect in PIECE.findall(path.with_suffix(".xml").read_text()):
        x, y, width, height = map(int, rect)
        pieces[name] = image.crop((x, y, x + width, y + height))
    return pieces


def _contact_sheets(pieces):
    font = ImageFont.load_default()
    placed, x, y, bottom = [], GAP, GAP, 0
    for name, piece in sorted(pieces.items(), key=lambda item: -item[1].height):
        caption = f"{name} {piece.width}x{piece.height}"
        width = max(piece.width, int(font.getlength(caption)))
        if placed and x + width > PAGE_WIDTH:
            x, y = GAP, bottom + GAP
            if y + piece.height > PAGE_HEIGHT:
                yield _page(placed, font)
                placed, y, bottom = [], GAP, 0
        placed.append((x, y, width, caption, piece))
        x, bottom = x + width + GAP, max(bottom, y + CAPTION + piece.height)
    yield _page(placed, font)


def _page(placed, font):
    size = (max(x + width for x, _, width, _, _ in placed) + GAP,
            max(y + piece.height for _, y, _, _, piece in placed) + CAPTION + GAP)
    page = Image.new("RGBA", size, BACKDROP)
    for x, y, _, caption, piece in placed:
        ImageDraw.Draw(page).text((x, y), caption, "#ff8080" if _touches_edge(piece) else "white", font)
        page.paste(Image.alpha_composite(Image.new("RGBA", piece.size, CANVAS), piece), (x, y + CAPTION))
    return page


def _touches_edge(piece):
    alpha = piece.getchannel("A")
    alpha.paste(0, (1, 1, piece.width - 1, piece.height - 1))
    return alpha.getextrema()[1] > FAINT_ALPHA


def _compose(path):
    pictures, elements, size = decode_layout(path.read_bytes())
    pieces = {}
    for name in reversed(pictures):
        pieces |= atlas_pieces(path.parent / name, f"{path.parent.name}/{name}")
    page = Image.new("RGB", size, CANVAS)
    for element in elements:
        if element.image:
            page.paste(pieces[element.image], (element.x, element.y), pieces[element.image])
    draw = ImageDraw.Draw(page)
    for name, x, y, image, _ in elements:
        if not image:
            draw.ellipse((x - 3, y - 3, x + 3, y + 3), "red", "white")
            draw.text((x + 6, y - 5), name, "red")
    return page
