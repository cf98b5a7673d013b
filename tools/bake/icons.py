"""Draws a piece of a picture as the game's icon in the desktop's icon theme."""

import pieces
from common import BakeError, in_parallel, run
from source import Source

# From a menu's 16 up to a software centre's 256, and twice that for screens of high density.
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def bake(svg, piece_id, name, output):
    """hicolor/scalable/apps/NAME.svg, and hicolor/SIZExSIZE/apps/NAME.png for each size, all under `output`."""
    source = Source(svg)
    piece = next((piece for piece in source.pieces if piece.get("id") == piece_id), None)
    if piece is None:
        raise BakeError(f"there is no piece '{piece_id}' to make the icon of")
    box = pieces.box_of(source, piece)
    if box.width != box.height:
        raise BakeError(f"the icon '{piece_id}' must be square, not {box.width} x {box.height}")
    vector = output / "hicolor/scalable/apps" / f"{name}.svg"
    vector.parent.mkdir(parents=True)
    vector.write_bytes(source.standalone(piece, box))

    # Each size is drawn from the vector, so that small ones are as sharp as the renderer can make them.
    def draw(size):
        picture = output / f"hicolor/{size}x{size}/apps/{name}.png"
        picture.parent.mkdir(parents=True)
        run("rsvg-convert", "--width", size, "--height", size, "--output", picture, vector)

    in_parallel(draw, SIZES)
