"""Pictures and cel sheets, and their rendering to pixels."""
import io
import multiprocessing
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass

import numpy as np
from PIL import Image

from bake.workspace import JOBS, BakeError, Store, digest

RENDERS = Store("renders")
# Made before the workers fork, so that all of them together run no more renderers than there are jobs.
RENDERERS = multiprocessing.BoundedSemaphore(JOBS)
# The tail of a shadow or glow this faint may be cut off at a cel's edge unseen.
FAINT_ALPHA = 28


@dataclass(frozen=True)
class Picture:
    """A whole SVG document. A Pillow image may stand wherever one of these does."""
    width: int
    height: int
    svg: str


@dataclass
class Sheet:
    """Cels of one size, row by row; one row unless `columns` is given. Only `tiles` may touch their edges."""
    cels: list
    columns: int = 0
    tiles: bool = False


def render(art):
    """The RGBA pixels of a Picture, a Sheet or a Pillow image."""
    if isinstance(art, Sheet):
        return _join(art, list(render_all({f"cel {i}": cel for i, cel in enumerate(art.cels)}).values()))
    if isinstance(art, Picture):
        art = Image.open(io.BytesIO(_rasterise(art.svg.encode())))
    return art.convert("RGBA")


def render_all(arts):
    """Renders the values of a dict side by side; an error names its key."""
    def render_named(name):
        try:
            return render(arts[name])
        except BakeError as error:
            raise BakeError(f"{name}: {error}") from None

    with ThreadPoolExecutor(JOBS) as pool:
        return dict(zip(arts, pool.map(render_named, arts)))


def bleed(image):
    """Gives clear texels the colour of their neighbours, or filtering would draw a dark fringe."""
    pixels = np.array(image)
    clear = pixels[..., 3] == 0
    if not clear.any():
        return image
    weights = np.where(clear[..., None], 0, pixels).astype(np.uint16)
    weights[..., 3] = ~clear
    sums = np.pad(weights, ((1, 1), (1, 1), (0, 0)))
    sums = sums[:-2] + sums[1:-1] + sums[2:]
    sums = sums[:, :-2] + sums[:, 1:-1] + sums[:, 2:]
    fringe = clear & (sums[..., 3] > 0)
    pixels[fringe, :3] = sums[fringe, :3] // sums[fringe, 3:]
    return Image.fromarray(pixels)


def encode(image, path):
    """The bytes of a .png or .jpg file."""
    file = io.BytesIO()
    if path.endswith(".jpg"):
        image.convert("RGB").save(file, "JPEG", quality=92, subsampling=0)
    else:
        image.save(file, "PNG", compress_level=2)
    return file.getvalue()


def _rasterise(svg):
    key = digest(svg)
    png = RENDERS.get(key)
    if png is None:
        with RENDERERS:
            result = subprocess.run(["rsvg-convert"], input=svg, capture_output=True)
        if result.returncode:
            raise BakeError(result.stderr.decode().strip())
        png = result.stdout
        RENDERS.put(key, png)
    return png


def _join(sheet, cels):
    columns = sheet.columns or len(cels)
    if len(cels) % columns:
        raise BakeError(f"{len(cels)} cels do not fill {columns} columns")
    if len(cels) > 1 and len({cel.tobytes() for cel in cels}) == 1:
        raise BakeError("all cels are the same")
    width, height = cels[0].size
    image = Image.new("RGBA", (width * columns, height * len(cels) // columns))
    for i, cel in enumerate(cels):
        if cel.size != (width, height):
            raise BakeError(f"cel {i} is not the size of the first")
        if not cel.getchannel("A").getbbox():
            raise BakeError(f"cel {i} is blank")
        image.paste(cel if sheet.tiles else _clear_edge(cel, i), (i % columns * width, i // columns * height))
    return image


def _clear_edge(cel, index):
    pixels = np.array(cel)
    for edge in (pixels[0], pixels[-1], pixels[:, 0], pixels[:, -1]):
        if edge[:, 3].max() > FAINT_ALPHA:
            raise BakeError(f"cel {index} touches its edge")
        edge[:] = 0
    return Image.fromarray(pixels)
