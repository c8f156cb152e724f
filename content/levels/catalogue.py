"""The level catalogue of each world."""
from bake import recipe

# From the bonus world to the last.
LEVEL_COUNTS = (33, 20, 39, 45, 51, 57)
DEFAULTS = {"BALLTYPES": 3, "GROUPS": 4, "SPEED": 0.1, "ONESTAR": 1000, "TWOSTARS": 5000, "THREESTARS": 10000}


@recipe
def level_catalogues(out):
    for world, count in enumerate(LEVEL_COUNTS):
        lines = [f"{keyword} {value}" for keyword, value in DEFAULTS.items()]
        lines += [f"LEVEL {number}" for number in range(1, count + 1)]
        out.file(f"levels/levels{world}.txt", "\n".join(lines) + "\n")
