"""Checks the levels, and draws contact sheets of them with the art of the last bake."""
import argparse
import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent


def parse_arguments():
    parser = argparse.ArgumentParser(prog="python3 content/levels", description=__doc__)
    parser.add_argument("names", nargs="*", help="draw only these worlds (2) or levels (2-15)")
    parser.add_argument("--sheets", type=Path, metavar="DIR", help="write contact sheets here")
    parser.add_argument("--resources", type=Path, default=CONTENT.parent / "build" / "resources")
    return parser.parse_args()


def main():
    from levels.campaign import ALL_LEVELS, label
    from levels.files import read_levels
    from levels.sheets import write_sheets

    arguments = parse_arguments()
    levels, problems = read_levels()
    if arguments.sheets:
        chosen = [level for level in levels.values()
                  if not arguments.names or {str(level.id[0]), label(level.id)} & set(arguments.names)]
        print(*write_sheets(chosen, arguments.resources, arguments.sheets), sep="\n")
    print(f"{len(levels)} of {len(ALL_LEVELS)} levels read")
    return "\n".join(problems) or 0


if __name__ == "__main__":
    sys.path[0] = str(CONTENT)
    sys.exit(main())
