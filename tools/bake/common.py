"""What every step of the bake needs: the project's folders, outside programs, threads."""

import os
import subprocess
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
ROOT = TOOLS.parent.parent
ART = ROOT / "art"

_CORES = len(os.sched_getaffinity(0))
# Steps nest their thread pools, so the limit on running programs is kept here.
_running = threading.Semaphore(_CORES)


class BakeError(Exception):
    """A fault that the author of a source can mend; shown without a traceback."""


def run(*command, cwd=None):
    """Runs a program to its end and returns the finished process, with both its outputs."""
    words = [str(word) for word in command]
    try:
        with _running:
            done = subprocess.run(words, cwd=cwd, stdin=subprocess.DEVNULL, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{words[0]} is not installed") from None
    if done.returncode != 0:
        said = (done.stderr or done.stdout).decode(errors="replace").strip()
        raise BakeError(f"{words[0]} failed: {said}")
    return done


def in_parallel(function, items):
    """The results of `function` for each item, in order."""
    with ThreadPoolExecutor(_CORES) as pool:
        return list(pool.map(function, items))
