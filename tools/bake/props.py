"""The prop set: small things from an npm package, graded so that they sit in our pictures."""

import difflib
import functools
import json
import re
import threading

import cache
from common import ART, TOOLS, BakeError, run

LOCK_FILE = ART / "package-lock.json"
_ICONS = ART / "node_modules" / "@iconify-json" / "noto" / "icons.json"
_GRID = 128
_SHADOW_ROOM = 16
_NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
_SHARED = f"""<clipPath id="prop_box"><rect width="{_GRID}" height="{_GRID}"/></clipPath>
<filter id="prop_grade" filterUnits="userSpaceOnUse" x="-16" y="-16" width="160" height="160"
    color-interpolation-filters="sRGB">
  <feColorMatrix type="saturate" values="0.6"/>
  <feColorMatrix values="0.95 0 0 0 0.01  0 0.86 0 0 0.005  0 0 0.72 0 0  0 0 0 1 0"/>
  <feDropShadow dx="2" dy="3.5" stdDeviation="3" flood-color="#140a04" flood-opacity="0.55"/>
</filter>"""

_loading = threading.Lock()
# A failed install is remembered, since every prop of every picture would otherwise try it again.
_install_error = None


@functools.cache
def _bodies():
    global _install_error
    if _install_error:
        raise _install_error
    with cache.locked(ART):
        if not _ICONS.exists():
            print("bake: installing the prop set", flush=True)
            try:
                run("npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", "--prefer-offline", cwd=ART)
            except BakeError as error:
                _install_error = BakeError(f"installing the prop set: {error}")
                raise _install_error from None
    package = json.loads(_ICONS.read_bytes())
    bodies = {name: icon["body"] for name, icon in package["icons"].items()}
    return bodies | {name: bodies[alias["parent"]] for name, alias in package["aliases"].items()}


def _drawing(name, graded):
    with _loading:
        bodies = _bodies()
    if name not in bodies:
        alike = ", ".join(difflib.get_close_matches(name, bodies))
        raise BakeError(f"there is no prop '{name}'" + (f" (alike: {alike})" if alike else ""))
    # The package uses the same ids in many bodies.
    body = re.sub(r'(\bid="|url\(#|href="#)', rf"\g<1>{name}_", bodies[name])
    clipped = f'<g clip-path="url(#prop_box)">{body}</g>'
    return f'<g filter="url(#prop_grade)">{clipped}</g>' if graded else clipped


def _symbol(identifier, content):
    return f'<symbol id="{identifier}" viewBox="0 0 {_GRID} {_GRID}" overflow="visible">{content}</symbol>'


@functools.cache
def _version():
    return cache.digest(TOOLS / "props.py", LOCK_FILE)


def bitmap_symbol(identifier, name, graded, pixels):
    """A <symbol> that shows the prop as a bitmap, for a document that lies in the cache folder.

    librsvg gives every filter a surface as large as the whole picture, so grading a hundred
    props in place would take longer than all the rest of the drawing.
    """
    room = _SHADOW_ROOM if graded else 0
    side = _GRID + 2 * room

    def make(folder):
        source = folder / "prop.svg"
        source.write_text(f'<svg {_NAMESPACES} viewBox="{-room} {-room} {side} {side}">'
                          f"{_SHARED}{_drawing(name, graded)}</svg>")
        size = pixels * side // _GRID
        run("rsvg-convert", "-w", size, "-h", size, "-o", folder / "prop.png", source)
        source.unlink()

    entry = f"props-{_version()}/{name}-{'graded' if graded else 'raw'}-{pixels}"
    cache.entry(entry, make)
    return _symbol(identifier, f'<image href="{entry}/prop.png" x="{-room}" y="{-room}" '
                               f'width="{side}" height="{side}"/>')


def write_library(pictures, target):
    """Writes the props that the pictures use into the file that an editor looks for."""
    names = {name for picture in pictures for name in re.findall(r'props\.svg#([\w-]+)', picture.read_text())}
    symbols = "\n".join(_symbol(name, _drawing(name, graded=True)) for name in sorted(names))
    target.write_text(f"<svg {_NAMESPACES}>\n{_SHARED}\n{symbols}\n</svg>\n")
