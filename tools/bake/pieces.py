"""Cuts one piece out of a picture, and draws its contour."""

from PIL import Image, ImageChops

from common import BakeError
from source import Box, has_class

_SEARCH_STEP = 4
_FAINTEST_ALPHA = 3
_NEARLY_OPAQUE = 224

_CONTOUR_SIZE = 128
_CONTOUR_MARGIN = 4
_CONTOUR_COLOUR = (250, 238, 208)


def box_of(source, piece):
    """What the piece is cut out of: its data-box, else a box a little larger than what it draws."""
    return _fixed_box(piece) or _find(source, piece)


def cut(source, piece, light):
    """The piece's image and its box. `light` is the rendering of the picture's lights, if any."""
    box = box_of(source, piece)
    image = source.render_crop(source.all_but(piece), box)
    alpha = image.getchannel("A")
    # Whatever lies over the piece is painted onto it, so that glass and shadows look as they do in the
    # whole picture; the piece is cut away only where nothing of it shows through.
    image.putalpha(255)
    if cover := _cover(source, piece, box):
        image.alpha_composite(cover)
        showing = cover.getchannel("A").point(lambda a: min(255, 255 * (255 - a) // (255 - _NEARLY_OPAQUE)))
        alpha = ImageChops.multiply(alpha, showing)
    if light:
        image.alpha_composite(light.crop(box))
    image.putalpha(alpha)
    # Colour under no alpha would only make the file larger.
    image.paste((0, 0, 0, 0), mask=alpha.point(lambda a: 255 * (a == 0)))
    if "data-box" in piece.attrib:
        return image, box
    trimmed = _bounds(alpha, _FAINTEST_ALPHA, piece, "is wholly covered")
    return image.crop(trimmed), trimmed.moved(box.left, box.top)


def contour(source, piece):
    """The silhouette of the whole piece, covered or not, without its shadows."""
    box = _find(source, piece)
    shadows = [element for element in piece.iter() if has_class(element, "shadow")]
    image = source.render(source.all_but(piece) + shadows, box, 4 * _CONTOUR_SIZE / max(box.width, box.height))
    # Shadows are dark and translucent; glass is translucent too, but pale.
    alpha = image.getchannel("A")
    pale_glass = ImageChops.darker(_at_least(alpha, 110), _at_least(image.convert("L"), 90))
    shape = ImageChops.lighter(_at_least(alpha, _NEARLY_OPAQUE), pale_glass)
    shape = shape.crop(_bounds(shape, 255, piece, "is too faint to have a contour"))
    scale = (_CONTOUR_SIZE - 2 * _CONTOUR_MARGIN) / max(shape.size)
    shape = shape.resize([max(1, round(side * scale)) for side in shape.size], Image.LANCZOS)
    mask = Image.new("L", (_CONTOUR_SIZE, _CONTOUR_SIZE))
    mask.paste(shape, [(_CONTOUR_SIZE - side) // 2 for side in shape.size])
    result = Image.new("RGB", mask.size, _CONTOUR_COLOUR)
    result.putalpha(mask)
    return result


def _fixed_box(piece):
    if "data-box" not in piece.attrib:
        return None
    try:
        x, y, width, height = (round(float(word)) for word in piece.get("data-box").split())
    except ValueError:
        raise BakeError(f"data-box of piece '{piece.get('id')}' must be \"x y width height\"") from None
    return Box(x, y, x + width, y + height)


def _find(source, piece):
    """A box a little larger than the piece, from a coarse rendering."""
    coarse = source.render(source.all_but(piece), scale=1 / _SEARCH_STEP)
    found = _bounds(coarse.getchannel("A"), 1, piece, "draws nothing inside the picture")
    return Box(*(edge * _SEARCH_STEP for edge in found.grown(2))).within(source.box)


def _cover(source, piece, box):
    if piece.get("data-free") == "yes" or "data-layer" in piece.attrib:
        return None
    return source.render_crop(source.drawn_before(piece) + source.pieces + source.lights, box)


def _at_least(channel, level):
    return channel.point(lambda value: 255 * (value >= level))


def _bounds(channel, level, piece, complaint):
    bounds = _at_least(channel, level).getbbox()
    if not bounds:
        raise BakeError(f"piece '{piece.get('id')}' {complaint}")
    return Box(*bounds)
