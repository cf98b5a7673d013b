"""Renders music and effects to Ogg. art/README.md describes their sources."""

import math
import re
import tempfile
from fractions import Fraction
from pathlib import Path

import dynamics
from common import BakeError, run
from dynamics import RATE, SOX, sox

_SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
_TICKS_PER_WHOLE_NOTE = 4 * 480
# A tune's loudness is its RMS level above the deep bass; an effect's, which its source sets, is the level of its
# loudest moment, some 8 dB above the music's, so that it stands out of the tune it plays over. At the default volume
# of one half the game plays both 6 dB lower.
_MUSIC_LOUDNESS_DB = -17
# An effect quieter or louder at its loudest than this band is lost in the music or drowns it.
_EFFECT_BAND_DB = (-11, -7)
# No file peaks above the ceiling, so that music and an effect together stay clear of full scale.
_CEILING_DB = -1
# Encoding may lift a peak by a fraction of a dB, so the mastering aims this much lower.
_ENCODING_MARGIN_DB = 0.5
_LOUDNESS_TOLERANCE_DB = 0.1
_LIMITER_PASSES = 8
# A tune's limiter lets go slowly, so that the tune does not pump; an effect's at once, so that it holds down each crack
# of a noise on its own instead of the whole sound.
_MUSIC_RELEASE = 0.3
_EFFECT_RELEASE = 0.01


def bake_music(source, output):
    with tempfile.TemporaryDirectory() as name:
        work = Path(name)
        midi = _compile(source, work)
        length = f"{_loop_samples(source, midi)}s"
        played, tail, loop = _play(midi, work, reverberance=65), work / "tail.wav", work / "loop.wav"
        # What rings on after the last bar is heard under the first, as if the players had gone round again.
        sox(played, tail, "trim", length)
        sox("-m", "-v", 1, played, "-v", 1, tail, loop, "trim", 0, length)
        _encode(_master(loop, work, _MUSIC_LOUDNESS_DB, _loudness, _MUSIC_RELEASE, loops=True), source, output)


def bake_effect(source, output):
    loudness = int(_header(source, r"^[%#] loudness (-\d+) dB", "a comment such as 'loudness -9 dB'").group(1))
    with tempfile.TemporaryDirectory() as name:
        work = Path(name)
        if source.suffix == ".abc":
            sound = _play(_compile(source, work), work, reverberance=40)
        else:
            sound = _synthesize(source, work)
        # Some instruments of the sound font lean to one side, so an effect that places none of its voices is mixed
        # down to come from the middle throughout.
        placed = re.search(r"^%%MIDI control 10 ", source.read_text(), re.MULTILINE)
        trimmed = work / "trimmed.wav"
        sox(sound, trimmed, *(() if placed else ("channels", 1)), "gain", "-n", -1, "reverse", "silence", 1, "1s",
            "-48d", "fade", "t", 0.02, "reverse")
        encoded = _encode(_master(trimmed, work, loudness, dynamics.loudest, _EFFECT_RELEASE), source, output)
    # A sound too short or too peaky for its loudness reaches the ceiling first.
    reached = dynamics.loudest(encoded)
    low, high = _EFFECT_BAND_DB
    if not low <= reached <= high:
        raise BakeError(f"reaches {reached:.1f} dB at its loudest, outside {low} to {high} dB, with no peak above "
                        f"{_CEILING_DB} dBFS")


def _master(sound, work, loudness, measure, release, loops=False):
    """Brings a sound to a loudness by a measure, or as near as its peaks allow below the ceiling, limiting them where
    that helps."""
    ceiling = _CEILING_DB - _ENCODING_MARGIN_DB
    choices = [_level(sound, loudness, measure, ceiling)]
    # Holding the peaks down takes a little off the loudness too, which the next pass makes up.
    for limited in (work / f"limited{index}.wav" for index in range(_LIMITER_PASSES)):
        source, _, reached = choices[-1]
        if reached > loudness - _LOUDNESS_TOLERANCE_DB:
            break
        # The peaks are held where the gain that brings the sound to its loudness takes them to the ceiling. The
        # limiter only ever turns a sound down, and the gain comes after it, so nothing clips on the way.
        dynamics.limit(source, limited, ceiling - loudness + measure(source), work, release, loops)
        choices.append(_level(limited, loudness, measure, ceiling))
    source, gain, _ = max(choices, key=lambda choice: choice[2])
    mastered = work / "mastered.wav"
    sox(source, mastered, "gain", f"{gain:.2f}")
    return mastered


def _level(sound, loudness, measure, ceiling):
    """The gain that brings a sound nearest a loudness without a peak above the ceiling, and the loudness it gives."""
    level = measure(sound)
    gain = min(loudness - level, ceiling - _measure(sound, "Pk lev dB"))
    return sound, gain, level + gain


def _loudness(sound):
    # The ear makes little of deep bass, so it does not count.
    return _measure(sound, "RMS lev dB", "highpass", 100)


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
    last_tick = max((int(tick) for tick in re.findall(r"^\d+ (\d+) ", notes, re.MULTILINE)), default=None)
    if last_tick is None:
        raise BakeError("plays no note, so it has no length")
    # Notes may end a few ticks late.
    bars = math.ceil((last_tick - 30) / (bar * _TICKS_PER_WHOLE_NOTE))
    return round(bars * bar / Fraction(beat) * 60 / int(per_minute) * RATE)


def _play(midi, work, reverberance):
    if not _SOUNDFONT.exists():
        raise BakeError("timgm6mb-soundfont is not installed")
    dry, wet = work / "dry.wav", work / "wet.wav"
    run("fluidsynth", "-niq", "-R", 0, "-C", 0, "-g", 0.4, "-r", RATE, "-O", "s32", "-F", dry, _SOUNDFONT, midi)
    sox(dry, wet, "highpass", 40, "treble", -3, 6000, "pad", 0, 4, "reverb", reverberance, 60, 90)
    return wet


def _synthesize(source, work):
    """Mixes the layers of a .sox file, each a line of sox effects."""
    lines = [line for line in source.read_text().splitlines() if line.strip() and not line.startswith("#")]
    inputs = []
    for index, line in enumerate(lines):
        layer = work / f"layer{index}.wav"
        sox("-r", RATE, "-c", 1, "-n", "-b", 32, layer, *line.split())
        inputs += ["-v", 1 / len(lines), layer]
    mix = work / "mix.wav"
    sox(*(["-m"] if len(lines) > 1 else []), *inputs, mix)
    return mix


def _measure(sound, statistic, *effects):
    report = run(*SOX, sound, "-n", *effects, "stats").stderr.decode()
    # Silence has no level, and sox says so by leaving the statistic out or calling it infinite.
    found = re.search(rf"^{statistic} +(\S+)", report, re.MULTILINE)
    if not found or not math.isfinite(float(found.group(1))):
        raise BakeError("is silent, so it cannot be levelled")
    return float(found.group(1))


def _encode(sound, source, output):
    folder = output / "Sounds"
    folder.mkdir(exist_ok=True)
    encoded = folder / f"{source.stem}.ogg"
    # A sharp edge may ring above the margin; the sound a little softer then rings less.
    gain = 0
    for _ in range(5):
        sox(sound, "-C", 4, encoded, "gain", f"{gain:.2f}")
        peak = _measure(encoded, "Pk lev dB")
        if peak <= _CEILING_DB:
            return encoded
        gain += _CEILING_DB - _ENCODING_MARGIN_DB / 5 - peak
    raise BakeError(f"peaks at {peak} dB when encoded")
