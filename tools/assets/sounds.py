"""Effects, voices and tunes into Sounds/<name>.wav and .ogg."""

import re
import tempfile
from dataclasses import dataclass
from pathlib import Path

from output import ToolError, code_version, run
from sources import SourceError, find

RATE = 22050
RAW = ("-t", "f32", "-r", RATE, "-c", 1)
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
SPEAKERS = {"female": ("f3", 62), "male": ("m3", 38)}  # espeak-ng variant and pitch

# The level of a sound's loudest moment, in dB below full scale.
MOMENT = RATE // 25
EFFECT_LEVEL = -17
VOICE_LEVEL = -13
MUSIC_LEVEL = -20
HIGHEST_PEAK = 0.7

LINE = re.compile(r"(effect|recipe|voice|female|male)\s+(\S+)\s+(?:([-+]\d+)dB\s+)?(.+)")
LAYER = re.compile(r'(?:@([\d.]+)\s+)?(?:notes\s+(\d+)\s+(\d+)\s+"([^"]*)"|(\S+))\s*(.*)')


@dataclass
class Line:
    kind: str
    name: str
    gain: int
    body: str
    path: Path
    number: int

    def error(self, message):
        return SourceError(self.path, self.number, message)


def build(root, output):
    lines = _read_lines(root / "sounds")
    version = code_version("sounds")

    def make(line, file, produce, *recipe):
        def reported():
            try:
                return produce(*recipe)
            except ToolError as error:
                raise line.error(error) from None

        output.make(f"Sounds/{file}", (version, recipe), reported)

    for name, line in lines.items():
        if line.kind == "effect":
            make(line, f"{name}.wav", _effect, _layers(line, lines), line.gain)
        elif line.kind == "tune":
            make(line, f"{name}.ogg", _music, line.body)
        elif line.kind in SPEAKERS:
            make(line, f"{name}.wav", _voice, line.kind, line.body, line.gain)


def _read_lines(folder):
    lines = {}

    def add(kind, name, *rest):
        line = Line(kind, name, *rest)
        if name in lines:
            raise line.error(f"the sound '{name}' already exists at {lines[name].path}:{lines[name].number}")
        lines[name] = line

    for path in find(folder, "*.abc"):
        add("tune", path.stem, 0, path.read_text(), path, 1)
    for path in find(folder, "*.sounds"):
        for number, text in enumerate(map(str.strip, path.read_text().splitlines()), 1):
            if not text or text.startswith("#"):
                continue
            match = LINE.fullmatch(text)
            if not match:
                raise SourceError(path, number, "expected effect, recipe, voice, female or male, a name and a sound")
            kind, name, gain, body = match.groups()
            rest = (int(gain or 0), body, path, number)
            if kind == "voice":
                add("female", name, *rest)
                add("male", name + "_man", *rest)
            else:
                add(kind, name, *rest)
    return lines


def _layers(line, lines, outer=()):
    """(start, source, sox effects) for each layer. A source is None, a tune, or further layers."""
    layers = []
    for text in re.split(r"\s+\+\s+", line.body):
        start, program, tempo, notes, name, effects = LAYER.fullmatch(text).groups()
        if notes:
            source = f"X:1\nM:none\nL:1/8\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n{notes}\n"
        elif name == "synth":
            source, effects = None, f"synth {effects}"
        elif name in lines and lines[name].kind in ("effect", "recipe") and name not in outer:
            source = _layers(lines[name], lines, (*outer, name))
        else:
            raise line.error(f"unknown recipe '{name}'")
        layers.append((float(start or 0), source, effects.split()))
    return layers


def _samples(data):
    import numpy

    return numpy.frombuffer(data, numpy.float32)


def _sox(samples, *effects):
    return _samples(run("sox", "-R", *RAW, "-", *RAW, "-", *effects, stdin=samples.tobytes()))


def _overlay(parts):
    import numpy

    mixed = numpy.zeros(max(start + len(samples) for start, samples in parts), numpy.float32)
    for start, samples in parts:
        mixed[start : start + len(samples)] += samples
    return mixed


def _half_scale(samples):
    """Every source starts equally high, with room for its effects."""
    if not samples.any():
        raise ToolError("the sound is silent")
    return samples * (0.5 / float(abs(samples).max()))


def _mix(layers):
    parts = []
    for start, source, effects in layers:
        if source is None:
            samples = _samples(run("sox", "-R", "-n", *RAW, "-", *effects)) / 2
        else:
            samples = _half_scale(_play(source)[0] if isinstance(source, str) else _mix(source))
            samples = _sox(samples, *effects) if effects else samples
        parts.append((round(start * RATE), samples))
    return _overlay(parts)


def _play(tune):
    """The samples of an ABC tune with its dying echo, and how many of them its beats last."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, wave = (Path(folder) / name for name in ("tune.abc", "tune.mid", "tune.wav"))
        abc.write_text(tune)
        for report in run("abc2midi", abc, "-o", midi).decode(errors="replace").splitlines():
            if report.startswith("Error"):
                raise ToolError(report)
        run("fluidsynth", "-niq", "-g", 0.5, "-r", RATE, "-O", "float", "-F", wave, SOUND_FONT, midi)
        samples = _samples(run("sox", "-R", wave, *RAW, "-"))
        events = run("mftext", midi).decode(errors="replace")
    ticks_per_beat = int(re.search(r"division=(\d+)", events)[1])
    seconds_per_beat = int(re.search(r"quarter-note=(\d+)", events)[1]) / 1e6
    last_tick = max(map(int, re.findall(r"Time=(\d+)\s+Note off", events)), default=0)
    return samples, round(round(last_tick / ticks_per_beat) * seconds_per_beat * RATE)


def _encoded(samples, level, *file_format):
    import numpy

    samples = _half_scale(samples)
    window = MOMENT
    energy = numpy.cumsum(numpy.pad(samples.astype(float) ** 2, window))
    loudest = ((energy[window:] - energy[:-window]).max() / window) ** 0.5
    samples = samples * float(min(10 ** (level / 20) / loudest, HIGHEST_PEAK / 0.5))
    # A WAV header can only be completed in a real file.
    with tempfile.NamedTemporaryFile() as file:
        run("sox", "-R", *RAW, "-", *file_format, file.name, stdin=samples.tobytes())
        return Path(file.name).read_bytes()


def _wave(samples, level):
    samples = _half_scale(samples)
    audible_end = (abs(samples) > 0.002).nonzero()[0][-1] + 1
    return _encoded(samples[:audible_end], level, "-t", "wav", "-b", 16, "-e", "signed")


def _effect(layers, gain):
    return _wave(_mix(layers), EFFECT_LEVEL + gain)


def _voice(speaker, words, gain):
    variant, pitch = SPEAKERS[speaker]
    language = "hi" if re.search("[\u0900-\u097f]", words) else "en"
    speech = run("espeak-ng", "-v", f"{language}+{variant}", "-p", pitch, "-s", 150, "--stdout", stdin=words.encode())
    polish = "gain -6 highpass 90 lowpass 7000 pad 0 0.15 reverb 18 50 30".split()
    return _wave(_samples(run("sox", "-R", "-t", "wav", "-", *RAW, "-", *polish, stdin=speech)), VOICE_LEVEL + gain)


def _music(tune):
    samples, length = _play(tune)
    # The echo of the last bar is laid over the first, so that the loop has no seam.
    loop = _overlay([(0, samples[:length]), (0, samples[length : 2 * length])])
    return _encoded(loop, MUSIC_LEVEL, "-t", "ogg", "-C", 3)
