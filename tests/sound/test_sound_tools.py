#!/usr/bin/env python3
"""The clip builder and the clip checker, on small scores, recipes and clips made for each case."""
import subprocess
import tempfile
import textwrap
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent.parent / "tools" / "sound"
BUILD_CLIP = TOOLS / "build-clip.sh"
CHECK_CLIPS = TOOLS / "check-clips.py"
RATE = 44100

# Two bars of 3/4 at 90 crotchets a minute: four seconds. It opens on a rest, which the last note rings into.
WALTZ_LOOP = """\
    X:1
    T:Waltz
    %%loop
    M:3/4
    L:1/8
    Q:1/4=90
    K:G
    z2 B2 d2 | A4 F2 |
    """


def sox_info(path, flag):
    return subprocess.run(["sox", "--i", flag, str(path)], capture_output=True, text=True, check=True).stdout.strip()


def level_db(path, name="Pk lev dB", *effects):
    err = subprocess.run(["sox", str(path), "-n", *effects, "stats"], capture_output=True, text=True, check=True).stderr
    return next(float(line.split()[len(name.split())]) for line in err.splitlines() if line.startswith(name))


def peak_db(path):
    return level_db(path)


class Folder(unittest.TestCase):
    def setUp(self):
        self._tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self._tmp.name)

    def tearDown(self):
        self._tmp.cleanup()

    def write(self, relative, text):
        path = self.dir / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text))
        return path

    def build(self, source, out):
        return subprocess.run([str(BUILD_CLIP), str(source), str(out)], capture_output=True, text=True)


class BuildClip(Folder):
    def test_a_loop_lasts_exactly_its_bars_in_stereo(self):
        source = self.write("src/music/Waltz.abc", WALTZ_LOOP)
        out = self.dir / "out/music/Waltz.ogg"
        run = self.build(source, out)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(int(sox_info(out, "-s")), 4 * RATE)
        self.assertEqual(sox_info(out, "-c"), "2")
        self.assertEqual(sox_info(out, "-r"), str(RATE))
        self.assertTrue(-1.5 <= peak_db(out) <= -0.5, peak_db(out))
        self.assertGreater(level_db(out, "RMS lev dB", "trim", "0", "0.05"), -50, "the ring is not carried round")

    def test_an_effect_is_mono_without_its_silent_edges(self):
        source = self.write("src/ui/Beep.sox", "# a beep between silences\nsynth 0.2 sine 660  # the tone\npad 0.5 0.5\n")
        out = self.dir / "out/ui/Beep.ogg"
        run = self.build(source, out)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(sox_info(out, "-c"), "1")
        self.assertAlmostEqual(float(sox_info(out, "-D")), 0.2, delta=0.01)
        self.assertTrue(-1.5 <= peak_db(out) <= -0.5, peak_db(out))

    def test_a_loud_noise_burst_is_encoded_below_full_scale(self):
        source = self.write("src/kitchen/Crash.sox", "synth 0.3 whitenoise synth 0.3 exp amod 20 0 0 1 30\n")
        out = self.dir / "out/kitchen/Crash.ogg"
        run = self.build(source, out)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertLessEqual(peak_db(out), -0.5)

    def test_a_bad_input_fails_with_one_line_naming_it(self):
        cases = {
            "broken.abc": "X:1\nT:t\nM:4/4\nL:1/8\nK:G\nGAB|c2d2 e2f2|(((]]\n",
            "short-bar.abc": "X:1\nT:t\nM:4/4\nL:1/8\nK:G\nGABc dBAG|GA|c8|\n",
            "no-tune.abc": "hello\n",
            "half-bar-loop.abc": "X:1\nT:t\n%%loop\nM:4/4\nL:1/8\nK:G\nGABc dBAG|c4|\n",
            "unknown-effect.sox": "synth 0.2 sine 440 wobble 3\n",
            "empty.sox": "# nothing but a comment\n",
            "silent.sox": "synth 0.2 sine 440 vol 0\n",
            "clipping.sox": "synth 0.2 sine 440 vol 3\n",
            "notes.txt": "GABc\n",
        }
        for name, text in cases.items():
            with self.subTest(name):
                source = self.write(f"src/{name}", text)
                out = self.dir / f"out/{name}.ogg"
                run = self.build(source, out)
                self.assertNotEqual(run.returncode, 0)
                lines = run.stderr.strip().splitlines()
                self.assertEqual(len(lines), 1, run.stderr)
                self.assertIn(str(source), lines[0])
                self.assertFalse(out.exists())

    def test_a_missing_input_fails(self):
        run = self.build(self.dir / "nowhere.abc", self.dir / "out.ogg")
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("nowhere.abc", run.stderr)


class CheckClips(Folder):
    """Each case is a clip made directly with sox, so that it can be as faulty as the case needs."""

    def make_clip(self, relative, *sox_args, channels=1):
        path = self.dir / "clips" / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["sox", "-R", "-r", str(RATE), "-n", "-c", str(channels), str(path), *sox_args], check=True,
                       capture_output=True)

    def check(self):
        run = subprocess.run([str(CHECK_CLIPS), str(self.dir / "clips"), "--scores", str(self.dir / "src")],
                             capture_output=True, text=True)
        lines = run.stdout.strip().splitlines()
        return run.returncode, {line.split()[1]: line for line in lines[:-1]}, lines[-1]

    def test_each_fault_fails_its_clip_only(self):
        # Eight seconds of 4/4 at 120 a minute are four bars; sixteen are 32 s.
        self.write("src/music/Short.abc", "X:1\nT:t\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n")
        self.write("src/music/Long.abc", "X:1\nT:t\n%%loop\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n")
        self.write("src/music/Gap.abc", "X:1\nT:t\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n")
        self.write("src/music/Odd.abc", "X:1\nT:t\n%%loop\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n")
        self.write("src/ui/Lost.sox", "synth 0.1 sine 440\n")
        self.make_clip("ui/Good.ogg", "synth", "0.3", "sine", "440", "gain", "-3")
        self.make_clip("ui/Quiet.ogg", "synth", "0.3", "sine", "440", "gain", "-50")
        # Encoded at full scale, a clip comes back clipped and flat-topped.
        self.make_clip("ui/Loud.ogg", "synth", "0.3", "square", "220", "gain", "-0.01")
        self.make_clip("music/Long.ogg", "synth", "32", "sine", "220", "gain", "-3", channels=2)
        self.make_clip("music/Short.ogg", "synth", "8", "sine", "220", "gain", "-3", channels=2)
        self.make_clip("music/Gap.ogg", "synth", "32", "sine", "220", "gain", "-3", "pad", "0", "0.1", channels=2)
        self.make_clip("music/Odd.ogg", "synth", "33", "sine", "220", "gain", "-3", channels=2)
        self.make_clip("music/NoScore.ogg", "synth", "32", "sine", "220", "gain", "-3", channels=2)

        status, lines, summary = self.check()
        self.assertNotEqual(status, 0)
        expected = {
            "ui/Good.ogg": "ok",
            "ui/Quiet.ogg": "silent",
            "ui/Loud.ogg": "clipped",
            "music/Long.ogg": "ok",
            "music/Short.ogg": "bars long",
            "music/Gap.ogg": "gap",
            "music/Odd.ogg": "not a whole number",
            "music/NoScore.ogg": "needs a score",
            "ui/Lost.ogg": "missing",
        }
        self.assertEqual(lines.keys(), expected.keys())
        for clip, words in expected.items():
            with self.subTest(clip):
                self.assertIn(words, lines[clip])
                self.assertEqual(lines[clip].startswith("ok"), words == "ok")
        self.assertEqual(summary, "2 passed, 7 failed")

    def test_good_clips_pass(self):
        self.make_clip("ui/Good.ogg", "synth", "0.3", "sine", "440", "gain", "-3")
        status, verdicts, summary = self.check()
        self.assertEqual((status, summary), (0, "1 passed, 0 failed"))

    def test_no_clips_at_all_fail(self):
        (self.dir / "clips").mkdir()
        status, _, summary = self.check()
        self.assertNotEqual(status, 0)
        self.assertEqual(summary, "0 passed, 1 failed")


if __name__ == "__main__":
    unittest.main()
