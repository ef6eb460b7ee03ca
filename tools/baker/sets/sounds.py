"""Music and sound effects, from the sources that assets/sound/README.md describes."""
import re
import subprocess
import tempfile
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path

RATE = 44100
INSTRUMENTS = "/usr/share/sounds/sf2/TimGM6mb.sf2"
HALL = "reverb 55 50 85 100 12 -3".split()
TAIL_SECONDS = 4

# Levels in dB of full scale. Music is judged as a whole, an effect by its loudest moment.
MUSIC_LOUDNESS = -21
EFFECT_LOUDNESS = -17
PEAK_CEILING = -1.5
AS_HEARD = "highpass 60 treble 4 1500".split()
METER_SETTLING = "pad 0.3".split()  # sox ignores the first quarter second when it seeks the loudest moment

FLOAT = "-e floating-point -b 32".split()


def run(*command):
    """Runs a tool and returns all that it printed."""
    done = subprocess.run([str(word) for word in command], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(done.args)}\n{done.stdout}")
    return done.stdout


def sox(*arguments):
    return run("sox", "-R", *arguments)  # -R: the same noise in every bake


def measure(sound, statistic, *filters):
    return float(re.search(rf"{statistic} dB +(\S+)", sox(sound, "-n", *filters, "stats"))[1])


def gain_to(loudness, statistic, sound, *filters):
    """The gain that brings a sound to a loudness, or as near to it as its peaks allow."""
    return min(loudness - measure(sound, statistic, *AS_HEARD, *filters), PEAK_CEILING - measure(sound, "Pk lev"))


@dataclass
class Sound:
    path: str
    source: Path

    @property
    def recipe(self):
        return self.source.read_text() + Path(__file__).read_text()

    def bake(self, output):
        with tempfile.TemporaryDirectory() as scratch:
            self.render(Path(scratch), output)


class Tune(Sound):
    """An ABC score, baked to a seamless loop in PATH.ogg."""

    def loop_samples(self):
        score = self.source.read_text()
        metre = Fraction(re.search(r"^M:(.+)", score, re.M)[1])
        beat, per_minute = re.search(r"^Q:(.+)=(\d+)", score, re.M).groups()
        bars = re.split(r"^V:", score, flags=re.M)[1].count("|")
        return round(bars * metre / Fraction(beat) / int(per_minute) * 60 * RATE)

    def render(self, scratch, output):
        midi, dry, wet, tail, loop = (scratch / name for name in ("a.mid", "dry.wav", "wet.wav", "tail.wav", "loop.wav"))
        report = run("abc2midi", self.source, "-o", midi)
        if re.search("Error|Warning", report):
            raise ValueError(f"{self.source}:\n{report}")
        run("fluidsynth", "-niq", "-R0", "-C0", "-g0.3", "-r", RATE, "-O", "float", "-F", dry, INSTRUMENTS, midi)
        sox(dry, wet, "highpass", 35, "pad", 0, TAIL_SECONDS, *HALL)

        length = f"{self.loop_samples()}s"
        sox(wet, tail, "trim", length)
        sox("-m", "-v1", wet, "-v1", tail, loop, "trim", 0, length)
        sox(loop, "-C4", output / f"{self.path}.ogg", "gain", gain_to(MUSIC_LOUDNESS, "RMS lev", loop))


class Effect(Sound):
    """Layers of sox synthesis, baked to PATH.wav."""

    def render(self, scratch, output):
        layers, finish = [], []
        for number, line in enumerate(self.source.read_text().splitlines()):
            words = line.split()
            if not words or line.startswith("#"):
                continue
            if words[0] == "mix":
                finish += words[1:]
            else:
                layer = scratch / f"{number}.wav"
                sox("-r", RATE, "-c1", "-n", *FLOAT, layer, *words)
                layers += ["-v0.2", layer]  # room for the sum

        mixed = scratch / "mixed.wav"
        sox("-m", *layers, mixed, *finish)
        gain = gain_to(EFFECT_LOUDNESS, "RMS Pk", mixed, *METER_SETTLING)
        sox(mixed, "-b16", output / f"{self.path}.wav", "gain", gain, "fade", "h", 0, "-0", 0.02)


def jobs(assets):
    for score in sorted((assets / "sound/music").glob("*.abc")):
        yield Tune(f"Sound/BGM/{score.stem}", score)
    for recipe in sorted((assets / "sound/effects").glob("*.sox")):
        yield Effect(f"Sound/SE/{recipe.stem}", recipe)
