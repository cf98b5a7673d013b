"""Cuts the baked content into asset packs, and the plain content that goes with them. See docs/asset-packs.md."""

import io
import json
import re
import zipfile
from xml.etree import ElementTree

from assemble import mirror
from common import BakeError

_CATALOGUE = "Templates/AssetPacks.xml"
# The map, the stand and the story screens show these of every location, whichever packs have arrived.
_SHARED_PICTURES = ("picture", "thumbnail")


def make(content, packs, plain):
    files = {
        str(file.relative_to(content)): file
        for file in sorted(content.rglob("*"))
        if file.is_file() and not file.name.startswith(".")
    }
    packs.mkdir(parents=True, exist_ok=True)
    for name, paths in _plan(content, files).items():
        _write_if_changed(packs / f"{name}.zip", _zip({path: files.pop(path) for path in paths}))

    settings = json.loads(files.pop("settings.json").read_text()) | {"useAssetBundles": True}
    plain.mkdir(parents=True, exist_ok=True)
    mirror(files, plain)
    _write_if_changed(plain / "settings.json", json.dumps(settings, indent=2).encode())


def _plan(content, files):
    """Maps each pack's name to the paths that go into it."""
    catalogue = ElementTree.parse(content / _CATALOGUE).find("GameAssetManager")
    kinds = {"scenes": "installtimeAssetPackNameList", "scenes_ondemand": "ondemandAssetPackNameList"}
    level_packs = [
        (name, scenes) for scenes, field in kinds.items() for name in catalogue.get(field).split() if name != scenes
    ]
    folders = catalogue.get("foldersList").split()
    if len(folders) != len(level_packs):
        raise BakeError(f"{_CATALOGUE}: {len(folders)} folders for {len(level_packs)} packs")

    # Any scene may use a template, so what the templates name stays with them.
    templates = " ".join(file.read_text() for file in content.glob("Templates/**/*.xml"))
    named_by_templates = set(re.findall(r"Images/[\w/]+", templates))

    plan = {scenes: [] for scenes in kinds}
    for folder, (name, scenes) in zip(folders, level_packs):
        plan[name] = [
            path
            for path, file in files.items()
            if path.startswith(f"Images/{folder}/")
            and not file.stem.endswith(_SHARED_PICTURES)
            and path.removesuffix(file.suffix) not in named_by_templates
        ]
        plan[scenes] += [
            f"Scenes/{level.stem}.xml"
            for level in sorted(content.glob("Levels/*.xml"))
            if next(ElementTree.parse(level).iter("scene")).get("name") == folder
        ]
    return plan


def _zip(files):
    """The same files always give the same bytes."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for path, file in files.items():
            method = zipfile.ZIP_DEFLATED if path.endswith(".xml") else zipfile.ZIP_STORED
            archive.writestr(zipfile.ZipInfo(path), file.read_bytes(), method)
    return buffer.getvalue()


def _write_if_changed(file, data):
    if not file.exists() or file.read_bytes() != data:
        # A running game may have the old file open.
        file.unlink(missing_ok=True)
        file.write_bytes(data)
