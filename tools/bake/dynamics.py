"""What the bake does to sounds sample by sample, where sox falls short: a limiter that looks ahead, and the level of
the loudest moment."""

import array
import math
import re
from collections import deque
from itertools import accumulate

from common import BakeError, run

RATE = 44100
# The gain falls over the look-ahead before a peak, slowly enough not to click.
_LOOK_AHEAD = 0.005
_MOMENT = 0.05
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
    over the release (seconds) after it."""
    channels = int(run("soxi", "-c", sound).stdout)
    samples = _read(sound, channels)
    frames = len(samples) // channels
    width = round(_LOOK_AHEAD * RATE)
    if loops:
        # Gone round twice and into the start once more, the limiter meets the seam as a listener does.
        samples = samples * 2 + samples[:width * channels]
    gains = _gains(_peaks(samples, channels), 10 ** (ceiling / 20), width, release)
    if loops:
        samples, gains = samples[frames * channels:2 * frames * channels], gains[frames:2 * frames]
    raw = work / f"{limited.stem}.f32"
    turned = (sample * gains[index // channels] for index, sample in enumerate(samples))
    raw.write_bytes(array.array("f", turned).tobytes())
    sox("-t", "f32", "-r", RATE, "-c", channels, raw, "-b", 32, limited)
    raw.unlink()


def loudest(sound):
    """The RMS level, in dB, of the loudest 50 ms of the sound's mono mix, which is how loud a short sound seems."""
    samples = _read(sound, 1)
    width = round(_MOMENT * RATE)
    sums = [0.0, *accumulate(sample * sample for sample in samples)]
    energy = max((sums[end] - sums[max(end - width, 0)] for end in range(1, len(sums))), default=0)
    if energy <= 0:
        raise BakeError("is silent, so it cannot be levelled")
    return 10 * math.log10(energy / width)


def _read(sound, channels):
    """The samples, interleaved; sox mixes the channels down where there are more than asked for."""
    samples = array.array("f")
    samples.frombytes(run("sox", sound, "-t", "f32", "-c", channels, "-").stdout)
    return samples


def _peaks(samples, channels):
    return [max(map(abs, samples[frame:frame + channels])) for frame in range(0, len(samples), channels)]


def _gains(peaks, threshold, width, release):
    """A gain for each frame that holds its peak at the threshold. Each gain is the mean of the least ones needed
    over a look-ahead, so it has fallen far enough when a peak arrives; then it rises back at the release's pace."""
    needed = [min(1.0, threshold / peak) if peak > threshold else 1.0 for peak in peaks] + [1.0] * width
    least, window = [], deque()
    for index, gain in enumerate(needed):
        while window and needed[window[-1]] >= gain:
            window.pop()
        window.append(index)
        if window[0] <= index - width:
            window.popleft()
        least.append(needed[window[0]])
    sums = [0.0, *accumulate(least)]
    recovery = 1 - math.exp(-1 / (release * RATE))
    gains, gain = [], 1.0
    for frame in range(len(peaks)):
        gain = min((sums[frame + width] - sums[frame]) / width, gain + (1 - gain) * recovery)
        gains.append(gain)
    return gains
