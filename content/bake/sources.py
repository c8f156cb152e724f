"""Finds the recipes, and hashes everything that each depends on, without importing any of them."""
import ast
import functools
import re
from collections import namedtuple

FOLDERS = ("art", "audio", "fonts", "levels", "maps")
RECIPE = re.compile(r"^@recipe(?:\(\s*data=(\[.*?\]),?\s*\))?\ndef (\w+)", re.M | re.S)
MARK = re.compile(r"^@recipe\b", re.M)
IMPORT = re.compile(r"^[ \t]*(?:from ([\w.]+) )?import (\([^)]*\)|.*)", re.M)

Recipe = namedtuple("Recipe", "name module function key")


class Sources:
    """The tree of content sources under one root."""

    def __init__(self, root, digest):
        self.root = root
        self.digest = digest
        self.modules = {".".join(path.relative_to(root).with_suffix("").parts).removesuffix(".__init__"): path
                        for folder in (*FOLDERS, "bake") for path in sorted((root / folder).rglob("*.py"))}

    def recipes(self):
        for module, path in self.modules.items():
            text = self._bytes(path).decode()
            found = RECIPE.findall(text)
            if len(found) != len(MARK.findall(text)):
                raise SystemExit(f"{path}: write `@recipe` or `@recipe(data=[...])` directly above a def")
            for data, function in found:
                name = f"{module}.{function}"
                yield Recipe(name, module, function, self._key(name, module, ast.literal_eval(data or "[]")))

    def _key(self, name, module, patterns):
        paths = {self.modules[used] for used in self._closure(module)}
        paths |= {path for pattern in patterns for path in self.root.glob(pattern) if path.is_file()}
        return self.digest("\n".join([name, *sorted(map(self._fingerprint, paths))]).encode())

    def _closure(self, module):
        seen, waiting = set(), [module]
        while waiting:
            name = waiting.pop()
            if name and name not in seen:
                seen.add(name)
                waiting += [name.rpartition(".")[0], *self._imports(name)]
        return seen & self.modules.keys()

    @functools.cache
    def _imports(self, module):
        """Every dotted name that the module's imports could mean; those that are no modules do no harm."""
        path = self.modules.get(module)
        names = []
        for base, items in IMPORT.findall(self._bytes(path).decode()) if path else ():
            if base.startswith("."):
                rest = base.lstrip(".")
                package = path.relative_to(self.root).parts[:len(rest) - len(base)]
                base = ".".join(filter(None, [*package, rest]))
            names += [base, *(f"{base}.{item}".lstrip(".") for item in re.findall(r"[\w.]+", items))]
        return [name for name in names if name in self.modules]

    @functools.cache
    def _bytes(self, path):
        return path.read_bytes()

    @functools.cache
    def _fingerprint(self, path):
        return f"{path.relative_to(self.root)} {self.digest(self._bytes(path))}"
