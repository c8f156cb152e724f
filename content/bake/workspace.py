"""Where the sources are, and the cache that bakes share."""
import contextlib
import fcntl
import hashlib
import os
import threading
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent
CACHE = Path(os.environ.get("ZINGBOLT_BAKE_CACHE") or CONTENT.parent / "build" / "bake-cache")
JOBS = int(os.environ.get("ZINGBOLT_BAKE_JOBS") or len(os.sched_getaffinity(0)))


class BakeError(Exception):
    """A source that breaks a rule of its format."""


def digest(data):
    return hashlib.sha256(data).hexdigest()[:32]


def write_whole(path, data):
    """Writes through a rename, so that no reader ever sees half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    temporary.write_bytes(data)
    temporary.replace(path)


class Store:
    """One kind of cached thing, filed by a hash of what it was made from."""

    def __init__(self, kind):
        self.folder = CACHE / kind

    def path(self, key):
        return self.folder / key[:2] / key

    def get(self, key):
        try:
            return self.path(key).read_bytes()
        except FileNotFoundError:
            return None

    def put(self, key, data):
        write_whole(self.path(key), data)


@contextlib.contextmanager
def locked(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield
