"""Bakes one SVG into what the game loads: background or tiles, pieces, overviews, placements."""

from functools import partial

from PIL import Image

import pieces
from common import BakeError, in_parallel
from source import Box, Source

_KINDS = ("location", "panorama", "picture", "sheet")
_PICTURE_WIDTH = 1600
_THUMBNAIL_WIDTH = 512
_PANORAMA_VIEW_WIDTH = 2560
_TILES = 8
# Neighbours overlap so that no gap opens between them at any zoom.
_TILE_OVERLAP = 2


def preview(svg, target):
    source = Source(svg)
    source.render().save(target, compress_level=1)


def bake(svg, output):
    source = Source(svg)
    kind = source.attribute("data-kind")
    if kind not in _KINDS:
        raise BakeError(f"data-kind must be one of {', '.join(_KINDS)}, not '{kind}'")
    sprites = source.attribute("data-folder")
    if sprites.startswith("/") or ".." in sprites:
        raise BakeError("data-folder must lie inside the content")
    folder = output / sprites
    folder.mkdir(parents=True, exist_ok=True)

    steps = [_save_pieces]
    if kind != "sheet":
        steps.append(partial(_save_overviews, kind=kind))
    if kind == "location":
        steps.append(_save_background)
    if kind == "panorama":
        steps.append(_save_tiles)
    boxes, *others = in_parallel(lambda step: step(source, folder), steps)

    if kind == "location":
        _save_placements(folder, sprites, boxes, partial(_anchors, source.box))
    if kind == "panorama":
        _save_placements(folder, sprites, others[-1] | boxes, partial(_position_and_size, source.box))


def _save_pieces(source, folder):
    light = source.render(source.all_but_lights()) if source.lights and source.pieces else None

    def save(piece):
        name = piece.get("id")
        image, box = pieces.cut(source, piece, light)
        image.save(folder / f"{name}.png")
        if source.root.get("data-contours") == "yes":
            pieces.contour(source, piece).save(folder / f"{name}_contour.png")
        return name, box

    return dict(in_parallel(save, source.pieces))


def _save_overviews(source, folder, kind):
    hidden = [piece for piece in source.pieces if piece.get("data-hidden") == "yes"]
    view = source.box
    if kind == "panorama":
        left = round(source.number("data-view-x"))
        view = Box(left, 0, left + _PANORAMA_VIEW_WIDTH, source.box.bottom)
        if view.within(source.box) != view:
            raise BakeError("the view that starts at data-view-x leaves the picture")
    image = source.render(hidden, view)
    if kind == "picture":
        name = source.attribute("data-name")
        _save_jpeg(image, folder / f"{name}.jpg")
        _save_jpeg(image, folder / f"{name}_thumbnail.jpg", _THUMBNAIL_WIDTH)
    else:
        _save_jpeg(image, folder / "picture.jpg", _PICTURE_WIDTH)
        _save_jpeg(image, folder / "thumbnail.jpg", _THUMBNAIL_WIDTH)


def _save_background(source, folder):
    _save_jpeg(source.render(source.pieces), folder / "background.jpg")


def _save_tiles(source, folder):
    background = source.render(source.pieces)
    width, height = background.size
    wrapped = Image.new("RGBA", (width + _TILE_OVERLAP, height))
    wrapped.paste(background, (0, 0))
    wrapped.paste(background, (width, 0))
    boxes = {f"tile{index}": Box(width * index // _TILES, 0, width * (index + 1) // _TILES + _TILE_OVERLAP, height)
             for index in range(_TILES)}
    for name, box in boxes.items():
        _save_jpeg(wrapped.crop(box), folder / f"{name}.jpg")
    return boxes


def _save_jpeg(image, path, width=None):
    image = image.convert("RGB")
    if width:
        image = image.resize((width, round(image.height * width / image.width)), Image.LANCZOS)
    image.save(path, quality=90, subsampling=0)


def _anchors(picture, box):
    fractions = (box.left / picture.width, 1 - box.bottom / picture.height,
                 box.right / picture.width, 1 - box.top / picture.height)
    return 'anchors="{:.6f} {:.6f} {:.6f} {:.6f}"'.format(*fractions)


def _position_and_size(picture, box):
    x = (box.left + box.right - picture.width) / 2
    y = (picture.height - box.top - box.bottom) / 2
    return f'position="{x:g} {y:g}" size="{box.width} {box.height}"'


def _save_placements(folder, sprites, boxes, place):
    objects = "".join(f'  <object name="{name}" {place(box)}><Image sprite="{sprites}/{name}"/></object>\n'
                      for name, box in boxes.items())
    (folder / "placements.xml").write_text(f"<templates>\n{objects}</templates>\n")
