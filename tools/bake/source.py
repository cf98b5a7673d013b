"""A picture's SVG source, and the rendering of chosen parts of it. art/README.md has the format."""

import copy
import io
import math
import re
import tempfile
import xml.etree.ElementTree as ET
from typing import NamedTuple

from PIL import Image

import cache
import props
from common import BakeError, in_parallel, run

_SVG = "http://www.w3.org/2000/svg"
_XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
_PROP_PREFIX = "props.svg#"
_BLUR_ROOM = 96
_WIDEST_WHOLE = 3000
_STRIP_WIDTH = 1000
_URL_REFERENCE = re.compile(r"url\(#([^)]+)\)")
_DRAWN = {f"{{{_SVG}}}{tag}" for tag in
          "a circle ellipse g image line path polygon polyline rect svg switch text use".split()}
ET.register_namespace("", _SVG)


class Box(NamedTuple):
    """Whole picture units, y down; a tuple as Pillow takes it."""

    left: int
    top: int
    right: int
    bottom: int

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    def grown(self, by):
        return Box(self.left - by, self.top - by, self.right + by, self.bottom + by)

    def moved(self, x, y):
        return Box(self.left + x, self.top + y, self.right + x, self.bottom + y)

    def within(self, other):
        return Box(max(self.left, other.left), max(self.top, other.top),
                   min(self.right, other.right), min(self.bottom, other.bottom))


def has_class(element, name):
    return name in element.get("class", "").split()


def _references(element):
    """The ids that an element's own attributes refer to: by url(#id), and by its link."""
    for value in element.attrib.values():
        yield from _URL_REFERENCE.findall(value)
    link = element.get("href") or element.get(_XLINK_HREF, "")
    if link.startswith("#"):
        yield link[1:]


def _drawn_children(element):
    return [child for child in element if child.tag in _DRAWN]


class Source:
    def __init__(self, path):
        try:
            self.root = ET.parse(path).getroot()
        except (ET.ParseError, OSError) as error:
            raise BakeError(str(error)) from None
        self.box = Box(0, 0, round(self.number("width")), round(self.number("height")))
        self._parents = {child: parent for parent in self.root.iter() for child in parent}
        self.lights = [child for child in self.root if has_class(child, "light")]
        self.pieces = [element for element in self.root.iter() if has_class(element, "piece")]
        self._check_pieces()
        self._supply_props()

    def attribute(self, name):
        if name not in self.root.attrib:
            raise BakeError(f"the <svg> element needs {name}")
        return self.root.get(name)

    def number(self, name):
        try:
            return float(self.attribute(name))
        except ValueError:
            raise BakeError(f"{name} of the <svg> element must be a plain number") from None

    def drawn_before(self, element):
        return [sibling for siblings, place in self._places(element) for sibling in siblings[:place]]

    def drawn_after(self, element):
        return [sibling for siblings, place in self._places(element) for sibling in siblings[place + 1:]]

    def all_but(self, element):
        return self.drawn_before(element) + self.drawn_after(element)

    def all_but_lights(self):
        return [child for child in _drawn_children(self.root) if child not in self.lights]

    def render(self, without=(), box=None, scale=1):
        """An RGBA image of `box` (default: the whole picture) that leaves out the given elements."""
        box = box or self.box
        if scale == 1 and box.width > _WIDEST_WHOLE:
            return self._render_in_strips(without, box)
        width, height = math.ceil(box.width * scale), math.ceil(box.height * scale)
        root = self._copy(self.root, set(without))
        root.attrib = {**root.attrib, "width": str(width), "height": str(height),
                       "viewBox": f"{box.left} {box.top} {width / scale} {height / scale}"}
        if box != self.box or scale != 1:
            self._keep_viewport(root)
        # librsvg loads bitmaps only from below the document's own folder.
        with tempfile.NamedTemporaryFile(dir=cache.folder(), suffix=".svg") as file:
            file.write(ET.tostring(root))
            file.flush()
            png = run("rsvg-convert", file.name).stdout
        return Image.open(io.BytesIO(png)).convert("RGBA")

    def render_crop(self, without, box):
        """Like `render`, with what lies just outside the box blurring into it as in the whole picture."""
        roomy = box.grown(_BLUR_ROOM)
        return self.render(without, roomy).crop(box.moved(-roomy.left, -roomy.top))

    def standalone(self, element, box):
        """An SVG document of `box` that draws `element` alone, with only the definitions that it needs."""
        root = self._pruned(self.root, {element, *self._needed_by(element)})
        root.attrib = {name: value for name, value in root.attrib.items() if not name.startswith("data-")}
        root.attrib.update(width=str(box.width), height=str(box.height),
                           viewBox=f"{box.left} {box.top} {box.width} {box.height}")
        self._keep_viewport(root)
        return ET.tostring(root)

    def _render_in_strips(self, without, box):
        """librsvg gives every translucent element a surface as large as the canvas: minutes, for a panorama."""
        strips = [Box(left, box.top, left + _STRIP_WIDTH, box.bottom)
                  for left in range(box.left, box.right, _STRIP_WIDTH)]
        image = Image.new("RGBA", (box.width, box.height))
        for strip, part in zip(strips, in_parallel(lambda strip: self.render_crop(without, strip), strips)):
            image.paste(part, (strip.left - box.left, 0))
        return image

    def _keep_viewport(self, root):
        """Percentages must go on meaning parts of the picture, not of the crop."""
        viewport = ET.Element(root.tag, width=str(self.box.width), height=str(self.box.height), overflow="visible")
        viewport.extend(root)
        root[:] = [viewport]

    def _copy(self, element, without):
        twin = copy.copy(element)
        twin[:] = [self._copy(child, without) for child in element]
        if element not in without:
            return twin
        # Kept as a definition, because something that is drawn may refer to it.
        definitions = ET.Element(f"{{{_SVG}}}defs")
        definitions.append(twin)
        return definitions

    def _pruned(self, element, wanted):
        """A copy that keeps, below `element`, the wanted elements whole and whatever holds one of them."""
        if element in wanted:
            return copy.deepcopy(element)
        twin = copy.copy(element)
        twin[:] = [self._pruned(child, wanted) for child in element
                   if any(inner in wanted for inner in child.iter())]
        return twin

    def _needed_by(self, element):
        """The definitions that `element`, its ancestors and in turn those definitions refer to."""
        by_id = {item.get("id"): item for item in self.root.iter() if "id" in item.attrib}
        needed = []
        referring = [*element.iter(), *self._ancestors(element)]
        while referring:
            for name in _references(referring.pop()):
                target = by_id.get(name)
                if target is not None and target not in needed:
                    needed.append(target)
                    referring.extend(target.iter())
        return needed

    def _ancestors(self, element):
        while element is not self.root:
            element = self._parents[element]
            yield element

    def _places(self, element):
        """For the element and each of its ancestors: its drawn siblings and its place among them."""
        for parent in self._ancestors(element):
            siblings = _drawn_children(parent)
            yield siblings, siblings.index(element)
            element = parent

    def _check_pieces(self):
        seen = set()
        for piece in self.pieces:
            name = piece.get("id", "")
            if not re.fullmatch(r"[a-z0-9_]+", name):
                raise BakeError(f"a piece needs a lower-case snake_case id, not '{name}'")
            if name in seen:
                raise BakeError(f"two pieces are called '{name}'")
            if any(has_class(ancestor, "piece") for ancestor in self._ancestors(piece)):
                raise BakeError(f"piece '{name}' lies inside another piece")
            if any(element.tag not in _DRAWN for element in (piece, *self._ancestors(piece))):
                raise BakeError(f"piece '{name}' is only defined, not drawn")
            seen.add(name)

    def _supply_props(self):
        wanted = {}
        for use in self.root.iter(f"{{{_SVG}}}use"):
            link = use.get("href") or use.get(_XLINK_HREF, "")
            if _PROP_PREFIX not in link:
                continue
            name, graded = link.partition(_PROP_PREFIX)[2], not has_class(use, "raw")
            width = float(re.match(r"[\d.]*", use.get("width", "")).group() or 0)
            pixels = 256 if width <= 200 else 768
            identifier = f"prop_{name}_{int(graded)}_{pixels}"
            wanted[identifier] = (identifier, name, graded, pixels)
            use.attrib.pop(_XLINK_HREF, None)
            use.set("href", "#" + identifier)
        symbols = in_parallel(lambda prop: props.bitmap_symbol(*prop), wanted.values())
        self.root.append(ET.fromstring(f'<defs xmlns="{_SVG}">{"".join(symbols)}</defs>'))
