"""Puts the whole content folder together, doing only the work that is not done yet."""

import os
import shutil
from functools import partial
from typing import Callable, NamedTuple

import cache
import dynamics
import icons
import pictures
import props
import sounds
from common import ROOT, TOOLS, BakeError, in_parallel

# Lists what the bake put into a folder, so that it never removes anything else, and so that the game can tell
# when a file is missing or cut short: a line of "SIZE PATH" for each, then the line "end".
_MANIFEST = "manifest.txt"


class _Recipe(NamedTuple):
    sources: str
    bake: Callable
    code: list


_PICTURE_CODE = [TOOLS / name for name in ("pictures.py", "pieces.py", "props.py", "source.py")] + [props.LOCK_FILE]
_ICON_CODE = [TOOLS / "icons.py", *_PICTURE_CODE]
_SOUND_CODE = [TOOLS / name for name in ("sounds.py", "dynamics.py")] + [dynamics.LIBRARY]
_RECIPES = [
    _Recipe("art/pictures/*.svg", pictures.bake, _PICTURE_CODE),
    _Recipe("art/music/*.abc", sounds.bake_music, _SOUND_CODE),
    _Recipe("art/effects/*.abc", sounds.bake_effect, _SOUND_CODE),
    _Recipe("art/effects/*.sox", sounds.bake_effect, _SOUND_CODE),
]


def assemble(output, project=ROOT):
    jobs = [(source, recipe) for recipe in _RECIPES for source in sorted(project.glob(recipe.sources))]
    baked = in_parallel(lambda job: _bake(*job, project), jobs)
    files = _gather([("content", project / "content"), *baked])
    output.mkdir(parents=True, exist_ok=True)
    with cache.locked(output):
        mirror(files, output)


def assemble_icon(svg, piece, name, output):
    """Brings the icon theme's files of one piece up to date in `output`."""
    key = cache.digest(svg, *_ICON_CODE)
    try:
        folder = cache.entry(f"icons/{svg.stem}-{piece}-{name}-{key}", partial(icons.bake, svg, piece, name))
    except BakeError as error:
        raise BakeError(f"{svg}: {error}") from None
    output.mkdir(parents=True, exist_ok=True)
    with cache.locked(output):
        mirror(_gather([("the icon", folder)]), output)


def _bake(source, recipe, project):
    """The source's name for messages, and the cache folder that holds its results."""
    name = source.relative_to(project)
    key = cache.digest(source, *recipe.code)

    def make(folder):
        print(f"bake: {name}\n", end="", flush=True)
        recipe.bake(source, folder)
        if cache.digest(source, *recipe.code) != key:
            raise BakeError("changed while it was being baked; bake again")

    try:
        return name, cache.entry(f"{source.parent.name}/{source.stem}-{key}", make)
    except BakeError as error:
        raise BakeError(f"{name}: {error}") from None


def _gather(folders):
    """Maps each path of the finished content to the file that it is a copy of."""
    files, origins = {}, {}
    for origin, folder in folders:
        for file in filter(os.path.isfile, folder.rglob("*")):
            path = str(file.relative_to(folder))
            if path in files:
                raise BakeError(f"{path} comes from both {origins[path]} and {origin}")
            files[path], origins[path] = file, origin
    return files


def mirror(files, output):
    manifest = output / _MANIFEST
    old = manifest.read_text() if manifest.exists() else ""
    before = {line.split(" ", 1)[1] for line in old.splitlines()[:-1]}
    for path in before - files.keys():
        _remove(output / path, output)
    new = "".join(f"{files[path].stat().st_size} {path}\n" for path in sorted(files)) + "end\n"
    if new != old:
        manifest.write_text(new)
    for path, file in files.items():
        target = output / path
        if not target.exists() or _stamp(target) != _stamp(file):
            target.parent.mkdir(parents=True, exist_ok=True)
            # A running game may be streaming the old file.
            target.unlink(missing_ok=True)
            shutil.copy2(file, target)


def _remove(file, output):
    file.unlink(missing_ok=True)
    for folder in file.parents:
        if folder == output or not folder.is_dir() or any(folder.iterdir()):
            break
        folder.rmdir()


def _stamp(file):
    status = file.stat()
    return status.st_size, status.st_mtime_ns
