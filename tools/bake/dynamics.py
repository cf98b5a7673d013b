"""What the bake does to sounds sample by sample, where sox falls short: a limiter that looks ahead, and the level of
the loudest moment."""

import math
import re

import numpy

from common import BakeError, run

RATE = 44100
# What the results depend on besides the bake's own code.
LIBRARY = f"numpy {numpy.__version__}"
# The gain falls over the look-ahead before a peak, slowly enough not to click.
_LOOK_AHEAD = 0.005
_MOMENT = 0.05
# The limiter works through a sound this many frames at a time, so that a whole tune is never held in memory.
_BLOCK = 1 << 15
# Repeatable noise and dither, so that the same source always gives the same file.
SOX = ("sox", "-R")


def sox(*arguments):
    """Runs sox to make a sound, refusing the result if it had to clip any sample of it."""
    said = run(*SOX, *arguments).stderr.decode()
    clipped = re.search(r"clipped (\d+) samples", said)
    if clipped:
        raise BakeError(f"sox clipped {clipped.group(1)} samples of it")


def limit(sound, limited, ceiling, work, release, loops=False):
    """Writes the sound with no sample above the ceiling (dBFS), turning it down smoothly before each peak and back up
    over the release (seconds) after it. Both channels are turned alike, by the louder of the two."""
    decoded, turned = work / f"{limited.stem}.au", work / f"{limited.stem}.f32"
    sox(sound, "-e", "floating-point", "-b", 32, decoded)
    frames = _Frames(decoded)
    width = round(_LOOK_AHEAD * RATE)
    # Gone round once before, and on into the start after, the limiter meets the seam as a listener does.
    laps = 2 if loops else 1
    stream = _Stream(_peaks(frames), 10 ** (ceiling / 20), laps * frames.count + width if loops else frames.count)
    depth = -math.inf
    with turned.open("wb") as out:
        for lap in range(laps):
            at = lap * frames.count
            for start, stop in _blocks(frames.count):
                gains, depth = _gains(stream, at + start, at + stop, width, depth, release)
                if lap == laps - 1:
                    out.write((frames.read(start, stop) * gains[:, None]).astype(numpy.float32).tobytes())
    decoded.unlink()
    sox("-t", "f32", "-r", RATE, "-c", frames.channels, turned, "-b", 32, limited)
    turned.unlink()


def loudest(sound):
    """The RMS level, in dB, of the loudest 50 ms of the sound's mono mix, which is how loud a short sound seems."""
    samples = numpy.frombuffer(run("sox", sound, "-t", "f32", "-c", 1, "-").stdout, numpy.float32)
    width = round(_MOMENT * RATE)
    sums = numpy.concatenate(([0.0], numpy.cumsum(numpy.square(samples, dtype=numpy.float64))))
    # A sound shorter than the moment is measured whole.
    energy = (sums[width:] - sums[:-width]).max(initial=sums[min(width, len(samples))])
    if energy <= 0:
        raise BakeError("is silent, so it cannot be levelled")
    return 10 * math.log10(energy / width)


class _Frames:
    """A sound in the Sun format, whose short header gives the channels, of 32-bit floats read a block at a time."""

    def __init__(self, path):
        _, self.offset, _, _, _, self.channels = (int(word) for word in numpy.fromfile(path, ">u4", 6))
        self.path, self.count = path, (path.stat().st_size - self.offset) // (4 * self.channels)

    def read(self, start, stop):
        count, offset = (stop - start) * self.channels, self.offset + start * 4 * self.channels
        return numpy.fromfile(self.path, ">f4", count, offset=offset).reshape(-1, self.channels)


def _peaks(frames):
    """Each frame's louder channel, kept as the 32-bit float that it was read as: half the memory of a gain."""
    peaks = numpy.zeros(frames.count, numpy.float32)
    for start, stop in _blocks(frames.count):
        block = numpy.abs(frames.read(start, stop))
        for channel in range(frames.channels):
            numpy.maximum(peaks[start:stop], block[:, channel], out=peaks[start:stop])
    return peaks


def _blocks(count):
    return ((start, min(start + _BLOCK, count)) for start in range(0, count, _BLOCK))


class _Stream:
    """The gains that hold each frame's peak at the threshold as the limiter meets them: round and round the sound for
    `length` frames, and 1 before and after."""

    def __init__(self, peaks, threshold, length):
        self.peaks, self.threshold, self.length = peaks, threshold, length

    def __getitem__(self, frames):
        # Piece by piece, each of which lies outside the stream or within one round, so that it is a slice.
        pieces, at = [], frames.start
        while at < frames.stop:
            if 0 <= at < self.length:
                offset = at % len(self.peaks)
                end = min(frames.stop, self.length, at + len(self.peaks) - offset)
                peaks = self.peaks[offset:offset + end - at].astype(numpy.float64)
                pieces.append(self.threshold / numpy.maximum(peaks, self.threshold))
            else:
                end = min(frames.stop, 0) if at < 0 else frames.stop
                pieces.append(numpy.ones(end - at))
            at = end
        return numpy.concatenate(pieces)


def _gains(stream, start, stop, width, depth, release):
    """A gain for each frame from start to stop that holds its peak at the threshold, and the log of how far the last
    one lies below 1. Each gain is the mean of the least ones needed over a look-ahead, so it has fallen far enough
    when a peak arrives; then it rises back at the release's pace, from the depth that the frames before left."""
    needed = stream[start - width + 1:stop + width - 1]
    # Turned down by 1 - mean and recovering towards 1 by a constant factor each frame, the depth below 1 at frame t
    # is the largest of each frame's own depth decayed since: a running maximum, in logarithms.
    pace = 1 / (release * RATE)
    steps = numpy.arange(stop - start) * pace
    if needed.min() == 1:
        # Nothing to hold down here: the gain only recovers.
        logs = depth - pace - steps
    else:
        least = _sliding_min(needed, width)
        sums = numpy.concatenate(([0.0], numpy.cumsum(least)))
        mean = (sums[width:] - sums[:-width]) / width
        # A mean that rounding lifts above 1 turns nothing down.
        with numpy.errstate(divide="ignore"):
            own = numpy.log1p(-numpy.minimum(mean, 1))
        logs = numpy.maximum(numpy.maximum.accumulate(own + steps), depth - pace) - steps
    return 1 - numpy.exp(logs), logs[-1]


def _sliding_min(values, width):
    """The least of each run of `width` values, from the running minima forwards and backwards through each stretch of
    that width."""
    count = len(values) - width + 1
    blocks = numpy.full(-(-len(values) // width) * width, numpy.inf)
    blocks[:len(values)] = values
    blocks = blocks.reshape(-1, width)
    ahead = numpy.minimum.accumulate(blocks, axis=1).ravel()
    behind = numpy.minimum.accumulate(blocks[:, ::-1], axis=1)[:, ::-1].ravel()
    return numpy.minimum(behind[:count], ahead[width - 1:width - 1 + count])
