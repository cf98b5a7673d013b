"""Renders music and effects to Ogg. art/README.md describes their sources."""

import math
import re
import tempfile
from fractions import Fraction
from pathlib import Path

from common import BakeError, run

_SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
_RATE = 44100
_TICKS_PER_WHOLE_NOTE = 4 * 480
_MUSIC_LOUDNESS_DB = -25
_MUSIC_CEILING_DB = -3
# Repeatable noise and dither, so that the same source always gives the same file.
_SOX = ("sox", "-R")


def bake_music(source, output):
    with tempfile.TemporaryDirectory() as name:
        work = Path(name)
        midi = _compile(source, work)
        length = f"{_loop_samples(source, midi)}s"
        played, tail, loop = _play(midi, work, reverberance=65), work / "tail.wav", work / "loop.wav"
        # What rings on after the last bar is heard under the first, as if the players had gone round again.
        run(*_SOX, played, tail, "trim", length)
        run(*_SOX, "-m", "-v", 1, played, "-v", 1, tail, loop, "trim", 0, length)
        # The ear makes little of deep bass, so it does not count towards loudness.
        gain = min(_MUSIC_LOUDNESS_DB - _measure(loop, "RMS lev dB", "highpass", 100),
                   _MUSIC_CEILING_DB - _measure(loop, "Pk lev dB"))
        _encode(loop, source, output, "gain", gain)


def bake_effect(source, output):
    peak = _header(source, r"^[%#] peak (-\d+) dB", "a comment such as 'peak -12 dB'").group(1)
    with tempfile.TemporaryDirectory() as name:
        work = Path(name)
        if source.suffix == ".abc":
            sound = _play(_compile(source, work), work, reverberance=40)
        else:
            sound = _synthesize(source, work)
        drop_silent_end = ("reverse", "silence", 1, "1s", "-48d", "fade", "t", 0.02, "reverse")
        _encode(sound, source, output, "gain", "-n", -1, *drop_silent_end, "gain", "-n", peak)


def _header(source, pattern, wanted):
    found = re.search(pattern, source.read_text(), re.MULTILINE)
    if not found:
        raise BakeError(f"needs {wanted}")
    return found


def _compile(source, work):
    midi = work / "tune.mid"
    said = run("abc2midi", source, "-o", midi).stdout.decode()
    # abc2midi carries on past a bar of the wrong length, which would put the voices out of step.
    complaints = re.findall(r"^(?:Error|Warning).*", said, re.MULTILINE)
    if complaints or not midi.exists():
        raise BakeError("; ".join(complaints) or "holds no tune")
    return midi


def _loop_samples(source, midi):
    """The length of the tune up to the end of its last bar."""
    bar = Fraction(_header(source, r"^M: *(\d+/\d+)", "a metre such as M:3/4").group(1))
    beat, per_minute = _header(source, r"^Q: *(\d+/\d+)=(\d+)", "a tempo such as Q:1/4=90").groups()
    notes = run("midi2abc", "-f", midi, "-midigram").stdout.decode()
    last_tick = max(int(tick) for tick in re.findall(r"^\d+ (\d+) ", notes, re.MULTILINE))
    # Notes may end a few ticks late.
    bars = math.ceil((last_tick - 30) / (bar * _TICKS_PER_WHOLE_NOTE))
    return round(bars * bar / Fraction(beat) * 60 / int(per_minute) * _RATE)


def _play(midi, work, reverberance):
    if not _SOUNDFONT.exists():
        raise BakeError("timgm6mb-soundfont is not installed")
    dry, wet = work / "dry.wav", work / "wet.wav"
    run("fluidsynth", "-niq", "-R", 0, "-C", 0, "-g", 0.4, "-r", _RATE, "-O", "s32", "-F", dry, _SOUNDFONT, midi)
    run(*_SOX, dry, wet, "highpass", 40, "treble", -3, 6000, "pad", 0, 4, "reverb", reverberance, 60, 90)
    return wet


def _synthesize(source, work):
    """Mixes the layers of a .sox file, each a line of sox effects."""
    lines = [line for line in source.read_text().splitlines() if line.strip() and not line.startswith("#")]
    inputs = []
    for index, line in enumerate(lines):
        layer = work / f"layer{index}.wav"
        run(*_SOX, "-r", _RATE, "-c", 1, "-n", "-b", 32, layer, *line.split())
        inputs += ["-v", 1 / len(lines), layer]
    mix = work / "mix.wav"
    run(*_SOX, *(["-m"] if len(lines) > 1 else []), *inputs, mix)
    return mix


def _measure(sound, statistic, *effects):
    report = run(*_SOX, sound, "-n", *effects, "stats").stderr.decode()
    return float(re.search(rf"^{statistic} +(\S+)", report, re.MULTILINE).group(1))


def _encode(sound, source, output, *effects):
    folder = output / "Sounds"
    folder.mkdir(exist_ok=True)
    run(*_SOX, sound, "-C", 4, folder / f"{source.stem}.ogg", *effects)
