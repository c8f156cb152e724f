"""Brings a resource folder up to date with the recipes."""
import importlib
import json
import multiprocessing
import sys
import time
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed

from bake.workspace import JOBS, BakeError, Store, digest, locked, write_whole

MANIFESTS = Store("recipes")
FILES = Store("files")


class ResourceFolder:
    """The baked files, with a ledger of the recipe and the key that each came from."""

    def __init__(self, root):
        self.root = root
        self._ledger_path = root / ".baked.json"
        self._ledger = json.loads(self._ledger_path.read_text()) if self._ledger_path.exists() else {}

    def files_of(self, name):
        return self._ledger.get(name, {}).get("files", [])

    def is_current(self, recipe):
        return (self._ledger.get(recipe.name, {}).get("key") == recipe.key
                and all((self.root / path).exists() for path in self.files_of(recipe.name)))

    def keep_only(self, names):
        for name in self._ledger.keys() - set(names):
            self.remove(name)

    def remove(self, name):
        for path in self.files_of(name):
            (self.root / path).unlink(missing_ok=True)
        if self._ledger.pop(name, None):
            self._save()

    def install(self, recipe, manifest):
        for other in self._ledger:
            for path in manifest.keys() & self.files_of(other):
                raise BakeError(f"{other} also makes {path}")
        for path, key in manifest.items():
            write_whole(self.root / path, FILES.get(key))
        self._ledger[recipe.name] = {"key": recipe.key, "files": list(manifest)}
        self._save()

    def _save(self):
        write_whole(self._ledger_path, json.dumps(self._ledger, indent=1, sort_keys=True).encode())


def bake(recipes, folder):
    """Bakes the recipes that are out of date, and returns the names of those that are broken."""
    stale = [recipe for recipe in recipes if not folder.is_current(recipe)]
    if not stale:
        return []
    for recipe in stale:
        folder.remove(recipe.name)
    # Loaded before the fork, so that the workers share one limit on renderers.
    importlib.import_module("bake.output")
    broken = []
    with ProcessPoolExecutor(min(JOBS, len(stale)), multiprocessing.get_context("fork")) as pool:
        jobs = {pool.submit(_make, recipe): recipe for recipe in stale}
        for done, job in enumerate(as_completed(jobs), 1):
            recipe = jobs[job]
            try:
                manifest, seconds = job.result()
                folder.install(recipe, manifest)
                print(f"[{done}/{len(stale)}] {recipe.name} ({seconds:.1f} s)", flush=True)
            except BakeError as error:
                print(f"error: {recipe.name}: {error}", file=sys.stderr, flush=True)
                broken.append(recipe.name)
    return broken


def _make(recipe):
    """A recipe's {path: hash of the file}, and the time it took. Of two bakes that want it, one waits."""
    start = time.monotonic()
    with locked(MANIFESTS.path(recipe.key).with_suffix(".lock")):
        manifest = json.loads(MANIFESTS.get(recipe.key) or "null")
        if manifest is None or not all(FILES.path(key).exists() for key in manifest.values()):
            manifest = {}
            for path, data in _run(recipe).items():
                manifest[path] = digest(data)
                FILES.put(manifest[path], data)
            MANIFESTS.put(recipe.key, json.dumps(manifest).encode())
    return manifest, time.monotonic() - start


def _run(recipe):
    out = importlib.import_module("bake.output").Output()
    try:
        getattr(importlib.import_module(recipe.module), recipe.function)(out)
    except BakeError:
        raise
    except Exception:
        raise BakeError(traceback.format_exc()) from None
    return out.files
