"""Baked results, kept by a hash of what went into them and shared between processes."""

import fcntl
import hashlib
import os
import shutil
from contextlib import contextmanager
from pathlib import Path

from common import ROOT


def folder():
    path = Path(os.environ.get("GULLPOINT_BAKE_CACHE") or ROOT / "build" / "bake-cache").resolve()
    path.mkdir(parents=True, exist_ok=True)
    return path


def digest(*parts):
    """A short hash of the files' contents, wherever they lie, and of texts such as a library's version."""
    hasher = hashlib.sha256()
    for part in parts:
        hasher.update(hashlib.sha256(part.encode() if isinstance(part, str) else part.read_bytes()).digest())
    return hasher.hexdigest()[:16]


@contextmanager
def locked(path):
    """Keeps out every other thread and process that locks the same file or folder."""
    descriptor = os.open(path, os.O_RDONLY if path.is_dir() else os.O_RDONLY | os.O_CREAT, 0o666)
    try:
        fcntl.flock(descriptor, fcntl.LOCK_EX)
        yield
    finally:
        os.close(descriptor)


def entry(name, make):
    """The entry's folder. If it is missing, `make(folder)` fills it; it appears whole or not at all."""
    path = folder() / name
    if path.is_dir():
        return path
    path.parent.mkdir(exist_ok=True)
    with locked(path.with_name(path.name + ".lock")):
        if not path.is_dir():
            unfinished = path.with_name(path.name + ".unfinished")
            shutil.rmtree(unfinished, ignore_errors=True)
            unfinished.mkdir()
            make(unfinished)
            unfinished.rename(path)
    return path
