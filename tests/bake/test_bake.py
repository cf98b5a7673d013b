"""Run with: /usr/bin/python3 -m unittest discover -s tests/bake"""

import contextlib
import io
import os
import re
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path
from unittest import mock

from PIL import Image, ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))

import dynamics
import icons
import pictures
from assemble import assemble, assemble_icon
from common import BakeError, run

ROOM = """
<rect width="100%" height="100%" fill="#357"/>
<rect id="plank" width="40" height="10" fill="#a63"/>
<g transform="translate(10 0)">
  <g class="piece" id="box">
    <rect x="10" y="50" width="40" height="10" opacity="0.4"/>
    <rect x="10" y="10" width="40" height="40" fill="#c33"/>
  </g>
  <use href="#plank" x="10" y="10"/>
</g>
<rect x="40" width="10" height="100" fill="#fff" opacity="0.5"/>
<use class="piece" id="anchor" href="props.svg#anchor" x="110" y="20" width="60" height="60"/>
<rect class="light" width="50%" height="100%" fill="#fc0" opacity="0.3"/>"""

# A badge whose gradient is made from another, clipped, and placed by its group; beside it what it must leave out.
SHEET = """
<defs>
  <linearGradient id="g-base"><stop offset="0" stop-color="#fc0"/><stop offset="1" stop-color="#06c"/></linearGradient>
  <linearGradient id="g-tilted" href="#g-base" x2="0" y2="1"/>
  <linearGradient id="g-unused"><stop offset="0" stop-color="#f00"/></linearGradient>
  <clipPath id="c-round"><circle cx="20" cy="20" r="18"/></clipPath>
</defs>
<rect width="100%" height="100%" fill="#333"/>
<g transform="translate(40 0)">
  <g class="piece" id="badge" data-box="90 10 40 40">
    <g transform="translate(50 10)"><rect width="40" height="40" fill="url(#g-tilted)" clip-path="url(#c-round)"/></g>
  </g>
</g>
<rect class="piece" id="plank" data-box="10 60 40 20" x="10" y="60" width="40" height="20" fill="#a63"/>"""


def svg(body, kind="location", width=200):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="100" viewBox="0 0 {width} 100" '
            f'data-kind="{kind}" data-folder="Room" data-contours="yes" data-view-x="0">{body}</svg>')


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, GULLPOINT_BAKE_CACHE=str(self.project / "cache")))
        self.output = self.project / "out"

    def write(self, path, text):
        file = self.project / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        return file

    def bake(self):
        """Returns what the bake says that it worked on."""
        with contextlib.redirect_stdout(io.StringIO()) as said:
            assemble(self.output, self.project)
        return said.getvalue()

    def image(self, name):
        with Image.open(self.output / "Room" / name) as image:
            return image.convert("RGBA")

    def placements(self, attribute):
        return {item.get("name"): [float(word) for word in item.get(attribute).split()]
                for item in ET.parse(self.output / "Room/placements.xml").getroot()}

    def test_pieces_laid_on_the_background_make_the_whole_picture(self):
        source = self.write("art/pictures/Room.svg", svg(ROOM))
        self.bake()
        pictures.preview(source, self.output / "Room/whole.png")
        laid = self.image("background.jpg")
        anchors = self.placements("anchors")
        for name, (left, _, _, top) in anchors.items():
            laid.alpha_composite(self.image(f"{name}.png"), (round(left * 200), round((1 - top) * 100)))
        difference = ImageChops.difference(laid, self.image("whole.png")).convert("L")
        self.assertLess(difference.getextrema()[1], 16)
        # The plank takes the top off the box; its contour is the whole square, without the shadow.
        self.assertEqual(anchors["box"], [0.1, 0.4, 0.3, 0.8])
        self.assertEqual(self.image("box_contour.png").getchannel("A").getbbox(), (4, 4, 124, 124))

    def test_panorama_wraps_round_and_leaves_parallax_pieces_free(self):
        self.write("art/pictures/Room.svg", svg("""
            <rect width="3200" height="100"/>
            <rect class="piece" id="reed" data-layer="near" x="100" y="10" width="40" height="20" fill="#0f0"/>
            <rect width="120" height="100" fill="#fff"/>""", "panorama", 3200))
        self.bake()
        self.assertEqual(self.placements("position")["reed"], [-1480, 30])
        self.assertEqual(self.placements("position")["tile7"], [1401, 0])
        self.assertEqual(self.placements("size")["tile7"], [402, 100])
        last = self.image("tile7.jpg").convert("L")
        self.assertEqual([last.getpixel((x, 50)) > 128 for x in (399, 400, 401)], [False, True, True])
        self.assertLess(self.image("tile0.jpg").getpixel((130, 20))[1], 16)

    def test_only_changes_are_baked_and_only_its_own_stale_files_are_removed(self):
        picture = self.write("art/pictures/Room.svg", svg(ROOM))
        self.write("content/Scenes/a.xml", "one")
        self.write("out/notes.txt", "mine")
        self.assertIn("Room.svg", self.bake())
        self.write("content/Scenes/a.xml", "three")
        self.assertEqual(self.bake(), "")
        self.assertEqual((self.output / "Scenes/a.xml").read_text(), "three")
        picture.write_text(svg(ROOM.replace('id="box"', 'id="crate"')))
        self.bake()
        self.assertEqual([(self.output / f"Room/{name}.png").exists() for name in ("box", "crate")], [False, True])
        picture.unlink()
        self.bake()
        self.assertEqual(sorted(os.listdir(self.output)), ["Scenes", "manifest.txt", "notes.txt"])
        self.assertEqual((self.output / "manifest.txt").read_text(), "5 Scenes/a.xml\nend\n")

    def test_music_is_as_long_as_its_bars_and_rings_on_into_its_start(self):
        self.write("art/music/air.abc", "X:1\nT:Air\nM:3/4\nL:1/4\nQ:1/4=180\nK:C\nz3 | z c z |]\n")
        self.bake()
        samples = run("sox", self.output / "Sounds/air.ogg", "-t", "s16", "-", "remix", 1).stdout
        samples = memoryview(samples).cast("h")
        self.assertEqual(len(samples), 2 * 44100)
        self.assertGreater(max(samples[:4410]), 100)

    def level(self, name, statistic, *effects):
        report = run("sox", self.output / f"Sounds/{name}.ogg", "-n", *effects, "stats").stderr.decode()
        return float(re.search(rf"^{statistic} +(\S+)", report, re.MULTILINE).group(1))

    def test_music_and_effects_are_brought_to_their_loudness_below_their_ceiling(self):
        # Loud chords whose attacks would rise above full scale at that loudness, unless they are limited.
        self.write("art/music/reel.abc", "X:1\nT:Reel\nM:2/4\nL:1/8\nQ:1/4=160\nK:C\n"
                   + "[CEGc]2 z2 | [DFAd]2 z2 | [EGBe]2 z2 | [CEGc]4 |]\n")
        self.write("art/effects/hum.sox", "# loudness -9 dB\nsynth 0.5 sine 440\n")
        # A sharp click over a faint hiss; its edges ring when encoded.
        self.write("art/effects/tick.sox", "# loudness -6 dB\nsynth 0.01 square 2000\nsynth 0.5 whitenoise gain -40\n")
        # A full-scale snap over a faint hum, far louder at its loudest than on the whole: a limiter too slow for its
        # attack lets it clip, or leaves it quiet.
        self.write("art/effects/snap.sox", "# loudness -8 dB\nsynth 0.5 sine 300 gain -26\n"
                   + "synth 0.02 sine 1800 fade l 0 0.02 0.02 pad 0.2\n")
        self.bake()
        above_bass = lambda name: self.level(name, "RMS lev dB", "highpass", 100)
        loudest = lambda name: dynamics.loudest(self.output / f"Sounds/{name}.ogg")
        cases = [("reel", above_bass, -17, -1), ("hum", loudest, -9, None), ("tick", None, None, -1),
                 ("snap", loudest, -8, -1)]
        for name, measure, loudness, ceiling in cases:
            with self.subTest(name):
                if loudness is not None:
                    self.assertAlmostEqual(measure(name), loudness, delta=0.5)
                if ceiling is not None:
                    self.assertLessEqual(self.level(name, "Pk lev dB"), ceiling)
                    self.assertGreater(self.level(name, "Pk lev dB"), ceiling - 2)

    def test_an_effect_comes_from_the_middle_unless_it_places_its_voices(self):
        # The harp of the sound font leans to the left.
        harp = "X:1\nT:Pluck\n% loudness -9 dB\nM:none\nL:1/16\nQ:1/4=120\nK:D\n%%MIDI program 46\n{}d f a d'8 |]\n"
        self.write("art/effects/middle.abc", harp.format(""))
        self.write("art/effects/left.abc", harp.format("%%MIDI control 10 20\n"))
        self.bake()
        lean = {name: self.level(name, "RMS lev dB", "channels", 2, "remix", 1)
                - self.level(name, "RMS lev dB", "channels", 2, "remix", 2) for name in ("middle", "left")}
        self.assertLess(abs(lean["middle"]), 0.5)
        self.assertGreater(lean["left"], 6)

    def test_faults_name_the_source_and_the_cause(self):
        piece = '<rect class="piece" id="cup" width="9" height="9"/>'
        cases = [
            ("pictures/Bad.svg", svg("<g>"), "mismatched tag"),
            ("pictures/Bad.svg", svg(piece * 2), "two pieces are called 'cup'"),
            ("pictures/Bad.svg", svg(piece + '<rect width="20" height="20"/>'), "'cup' is wholly covered"),
            ("pictures/Bad.svg", svg('<use href="props.svg#ankor"/>'), "no prop 'ankor'.*anchor"),
            ("music/bad.abc", "X:1\nT:Bad\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\nc3 | c2 | c3 | c3 |]\n", "Bar 1 has 2"),
            ("music/bad.abc", "X:1\nT:Bad\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\nz3 | z3 |]\n", "plays no note"),
            ("effects/bad.sox", "# peak -12 dB\nsynth 0.1 sine 440\n", "'loudness -9 dB'"),
            ("effects/bad.sox", "# loudness -18 dB\nsynth 0.1 sine 440 gain 6\n", "clipped \\d+ samples"),
            ("effects/bad.sox", "# loudness -18 dB\nsynth 1 sine 440 vol 0\n", "is silent"),
            # Over in 5 ms, a tenth of the moment that its loudness is measured over, it cannot be loud enough.
            ("effects/bad.sox", "# loudness -9 dB\nsynth 0.005 sine 1000\n", "reaches -1[2-9]\\.\\d dB at its loudest"),
        ]
        for path, text, complaint in cases:
            with self.subTest(complaint):
                source = self.write(f"art/{path}", text)
                with self.assertRaisesRegex(BakeError, f"art/{path}: .*{complaint}"):
                    self.bake()
                source.unlink()

    def test_an_icon_is_drawn_alone_from_the_vector_in_every_size(self):
        sheet = self.write("art/pictures/Sheet.svg", svg(SHEET, "sheet"))
        self.bake()
        assemble_icon(sheet, "badge", "game", self.output / "icons")
        theme = self.output / "icons/hicolor"
        for size in icons.SIZES:
            with Image.open(theme / f"{size}x{size}/apps/game.png") as image:
                self.assertEqual(image.size, (size, size))
        vector = theme / "scalable/apps/game.svg"
        run("rsvg-convert", "--output", self.project / "vector.png", vector)
        with Image.open(self.project / "vector.png") as drawn:
            difference = ImageChops.difference(drawn.convert("RGBA"), self.image("badge.png"))
        self.assertLess(max(high for _, high in difference.getextrema()), 16)
        for left_out in ("g-unused", "plank", "#333"):
            self.assertNotIn(left_out, vector.read_text())

        for piece, complaint in [("nothing", "no piece 'nothing'"), ("plank", "must be square, not 40 x 20")]:
            with self.subTest(complaint), self.assertRaisesRegex(BakeError, f"Sheet.svg: .*{complaint}"):
                assemble_icon(sheet, piece, "game", self.output / "icons")


class PropInstallTest(unittest.TestCase):
    def test_a_failed_install_is_tried_once_and_named_at_every_prop(self):
        import props

        with tempfile.TemporaryDirectory() as folder, \
                mock.patch.object(props, "_ICONS", Path(folder) / "icons.json"), \
                mock.patch.object(props, "_install_error", None), \
                mock.patch.object(props, "run", side_effect=BakeError("npm failed: no registry")) as npm:
            props._bodies.cache_clear()
            for _ in range(3):
                with self.assertRaisesRegex(BakeError, "installing the prop set: npm failed: no registry"):
                    props._drawing("anchor", graded=False)
            props._bodies.cache_clear()
        self.assertEqual(npm.call_count, 1)
