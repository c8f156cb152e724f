"""Bakes the game's resources from the recipes under content/."""
import argparse
import os
import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent
# A recipe must give the same bytes in every run, and keep to one core.
ENVIRONMENT = {"PYTHONHASHSEED": "0", "OPENBLAS_NUM_THREADS": "1", "RAYON_NUM_THREADS": "1"}


def parse_arguments():
    parser = argparse.ArgumentParser(prog="python3 content/bake", description=__doc__)
    parser.add_argument("names", nargs="*", help="bake only the recipes whose names contain one of these")
    parser.add_argument("--out", type=Path, default=CONTENT.parent / "build" / "resources", help="the resource folder")
    parser.add_argument("--sheets", type=Path, metavar="DIR", help="write contact sheets and composed layouts here")
    parser.add_argument("--list", action="store_true", help="print the names of the recipes")
    return parser.parse_args()


def main():
    from bake.driver import ResourceFolder, bake
    from bake.sources import Sources
    from bake.workspace import digest, locked

    arguments = parse_arguments()
    recipes = list(Sources(CONTENT, digest).recipes())
    for name in arguments.names:
        if not any(name in recipe.name for recipe in recipes):
            return f"error: no recipe is called {name}"
    chosen = [recipe for recipe in recipes if any(name in recipe.name for name in arguments.names or [""])]
    if arguments.list:
        print(*(recipe.name for recipe in chosen), sep="\n")
        return 0
    with locked(arguments.out / ".lock"):
        folder = ResourceFolder(arguments.out)
        folder.keep_only(recipe.name for recipe in recipes)
        broken = bake(chosen, folder)
    if arguments.sheets:
        from bake.preview import write_previews
        paths = [path for recipe in chosen for path in folder.files_of(recipe.name)]
        print(*write_previews(folder.root, paths, arguments.sheets), sep="\n")
    return f"error: could not bake {', '.join(broken)}" if broken else 0


if __name__ == "__main__":
    if not ENVIRONMENT.items() <= os.environ.items():
        os.execve(sys.executable, sys.orig_argv, os.environ | ENVIRONMENT)
    sys.path[0] = str(CONTENT)
    sys.exit(main())
