"""The one renderer behind every shipped sound: it turns the recipes of
recipes.py, music.py and praise.py into files by running sox, Festival's
text2wave and espeak-ng. Every tool gets an argument list (never a shell
line), so no recipe text can change what runs.

A recipe is a Sound: layers made one by one, mixed, given an optional last
effect chain and an ending (a peak level, a seamless loop or a song). A layer
is a dict made by the helpers below. Every step writes its own 16-bit file
and each write rounds, so a layer keeps exactly the steps it was tuned with
(folding two steps into one sox call would change the sound).
"""
import os
import shutil
import subprocess

RATE = 22050
FMT = ["-r", str(RATE), "-c", "1", "-b", "16"]
GEN = ["-r", str(RATE), "-c", "1", "-n"]  # synth straight at our rate: "Ns" lengths are our samples
GEN2 = ["-r", str(RATE * 2), "-c", "1", "-n"]  # sox's pluck only runs at 44.1k+; lengths in samples double
WAVES = {"sine", "square", "triangle", "sawtooth", "trapezium", "exp", "whitenoise", "pinknoise",
         "brownnoise", "pluck"}
NOTES = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}
NOISE_BEDS = ("white", "pink", "brown")
TOOLS = ("sox", "soxi", "text2wave", "espeak-ng")
# note-track voices: tone ({0}: the note) and envelope ({n}: the note's length
# in samples, {secs}: in seconds, {tail}: 4 ms short of it, {rel}: the release)
VOICES = {
    "lead": ("triangle {0} sine mix {0}", "fade q 0.01 {n}s {rel}"),
    "mallet": ("triangle {0} sine mix {0}", "fade t 0.003 {n}s {tail}"),
    "bell": ("sine {0}", "fade t 0.003 {n}s {tail}"),
    "bass": ("triangle {0}", "lowpass 500 fade q 0.01 {n}s {rel}"),
    "pluck": ("pluck {0}", "lowpass 3000 fade l 0 {n}s {secs}"),  # rendered at twice the rate
}


# ---------------------------------------------------------------- recipe vocabulary
def tone(synth, fx="", at=None, after=""):
    """A synthesised layer: "LEN wave FREQ [wave mix FREQ ...]" plus effects.
    at: seconds of silence put before it; after: effects run as a later step."""
    return {"tone": synth, "fx": fx, "at": at, "after": after}


def noise(bed, start, length, fx="", at=None):
    """A grain cut from one of the long noise beds, so grains differ."""
    return {"noise": bed, "start": start, "len": length, "fx": fx, "at": at}


def mix(*layers, at=None, after=""):
    """Layers summed into one, then placed like a single layer."""
    return {"mix": list(layers), "at": at, "after": after}


def seq(notes, unit, voice, after=""):
    """A note track: "NOTE:UNITS ..." (R rests, A+B+C is a chord), a unit in samples."""
    return {"seq": notes, "unit": unit, "voice": voice, "after": after}


def scatter(make):
    """Layers drawn by make(rnd) when the sound is rendered, rnd(n) giving
    0..n-1 from the one seeded sequence that all scattered sounds share."""
    return {"scatter": make}


def take(name):
    """A sound kept (before its ending) by an earlier recipe's keep=NAME."""
    return {"take": name}


def Sound(name, *layers, peak=None, post="", loop=None, song=None, then=False, keep=None):
    """peak: dB of the shipped file; loop: (start, len) of a seamless loop,
    shipped at -6 dB; song: seconds of echo tail folded back onto the start.
    then: play the layers one after another instead of mixing them."""
    assert (peak is None) + (loop is None) + (song is None) == 2, name
    return {"name": name, "layers": list(layers), "peak": peak, "post": post, "loop": loop, "song": song,
            "then": then, "keep": keep}


def calc(v):
    """Seconds and hertz as the sounds were first tuned: four decimals."""
    return f"{v:.4f}"


class BashRandom:
    """The seeded sequence the scattered sounds were tuned on (bash's RANDOM
    after RANDOM=seed), so bubbles and grains stay where they are."""

    def __init__(self, seed):
        self.state, self.last = seed, 0

    def __call__(self, n):
        while True:
            s = self.state or 123459876
            hi, lo = divmod(s, 127773)
            t = 16807 * lo - 2836 * hi
            self.state = t + 0x7FFFFFFF if t < 0 else t
            v = ((self.state >> 16) ^ (self.state & 0xFFFF)) & 0x7FFF
            if v != self.last:  # the sequence never repeats a value twice in a row
                self.last = v
                return v % n


# ---------------------------------------------------------------- the renderer
class Renderer:
    """Writes shipped sounds into out/, its working files into tmp/. The
    noise beds (beds()) come first: grains are cut from them."""

    def __init__(self, tmp, out, seed=1234):
        self.tmp, self.out = tmp, out
        self.rnd = BashRandom(seed)
        self.kept = {}
        self.n = 0

    def file(self, tag):
        self.n += 1
        return os.path.join(self.tmp, f"{tag}{self.n}.wav")

    @staticmethod
    def sox(*args):
        subprocess.run(["sox", "-R", "-V1", *args], check=True)

    @staticmethod
    def chain(voices):
        """Layered mono tones become chained synth effects: "0.1 sine 900 sine
        mix 300" -> "synth 0.1 sine 900 synth 0.1 sine mix 300" (sox ignores
        a second tone inside one synth). Each mix averages with what came
        before, so the last tone listed ends up loudest."""
        length, *words = voices.split()
        out = []
        for w in words:
            out += ["synth", length, w] if w in WAVES else [w]
        return out

    def synth(self, path, voices, fx=""):
        gen = GEN2 if "pluck" in voices else GEN
        self.sox(*gen, *FMT, path, *self.chain(voices), *fx.split())

    def mixdown(self, path, parts):
        if len(parts) == 1:
            shutil.copyfile(parts[0], path)
        else:
            self.sox("-m", *parts, path)

    def beds(self):
        for bed in NOISE_BEDS:
            self.synth(os.path.join(self.tmp, bed + ".wav"), f"6 {bed}noise")

    # -- layers
    def layers(self, layers):
        files = []
        for layer in layers:
            if "scatter" in layer:
                files += self.layers(layer["scatter"](self.rnd))
            else:
                files.append(self.layer(layer))
        return files

    def layer(self, layer):
        if "take" in layer:
            return self.kept[layer["take"]]
        path = self.file("l")
        if "tone" in layer:
            self.synth(path, layer["tone"], layer["fx"])
        elif "noise" in layer:
            bed = os.path.join(self.tmp, layer["noise"] + ".wav")
            self.sox(bed, path, "trim", str(layer["start"]), str(layer["len"]), *layer["fx"].split())
        elif "mix" in layer:
            self.mixdown(path, self.layers(layer["mix"]))
        else:
            self.track(path, layer["seq"], layer["unit"], layer["voice"])
        if layer.get("after"):
            path = self.step(path, layer["after"])
        if layer.get("at") is not None:
            path = self.step(path, "pad " + (layer["at"] if isinstance(layer["at"], str) else calc(layer["at"])))
        return path

    def step(self, path, fx):
        nxt = self.file("s")
        self.sox(path, nxt, *fx.split())
        return nxt

    # -- note tracks
    @staticmethod
    def semi(note):
        """Note name -> sox's "%semitones from A4"."""
        name, octave = note[:-1], int(note[-1])
        assert name in NOTES, f"bad note {note}"
        return f"%{(octave - 4) * 12 + NOTES[name] - 9}"

    def track(self, path, notes, unit, voice):
        """Lengths are whole samples so parallel tracks stay in step."""
        waves, envelope = VOICES[voice]
        parts = []
        for tok in notes.split():
            note, units = tok.split(":")
            length = int(units) * unit
            part = self.file("q")
            if note == "R":
                self.sox(*GEN, *FMT, part, "trim", "0", f"{length}s")
            else:
                pluck = voice == "pluck"
                n = length * 2 if pluck else length
                secs = calc(n / RATE / 2 if pluck else n / RATE)
                fx = envelope.format(n=n, rel=calc(length / RATE * 0.7), secs=secs,
                                     tail=calc(float(secs) - 0.004)).split()
                tones = []
                for name in note.split("+"):
                    t = self.file("n")
                    self.sox(*(GEN2 if pluck else GEN), *FMT, t, *self.chain(f"{n}s " + waves.format(self.semi(name))),
                             *fx)
                    tones.append(t)
                self.mixdown(part, tones)
            parts.append(part)
        self.sox(*parts, path)

    # -- sounds
    def sound(self, s, music_ext="wav"):
        """Renders one Sound into out/NAME.wav (a song: NAME.music_ext)."""
        files = self.layers(s["layers"])
        path = self.file("m")
        if s["then"]:
            self.sox(*files, path)
        else:
            self.mixdown(path, files)
        if s["post"]:
            path = self.step(path, s["post"])
        if s["keep"]:
            self.kept[s["keep"]] = path
        name = os.path.join(self.out, s["name"])
        if s["peak"] is not None:
            self.sox(path, *FMT, name + ".wav", "gain", "-n", str(s["peak"]), "fade", "q", "0.002", "-0", "0.004")
        elif s["loop"] is not None:
            self.sox(self.seamless(path, *s["loop"]), *FMT, name + ".wav", "gain", "-n", "-6")
        else:
            self.song(path, s["song"], name, music_ext)

    def seamless(self, path, start, length, xf=0.1):
        """Cut a loop of LEN seconds at START and crossfade what follows the
        cut back over its first 0.1 s: the end runs straight on into the start,
        so noise layers don't click."""
        head, tail, rest, join, loop = (self.file(t) for t in ("h", "t", "r", "j", "o"))
        self.sox(path, head, "trim", str(start), str(xf), "fade", "t", str(xf), str(xf), "0")
        self.sox(path, tail, "trim", calc(start + length), str(xf), "fade", "t", "0", str(xf), str(xf))
        self.sox(path, rest, "trim", calc(start + xf), calc(length - xf))
        self.sox("-m", "-v", "1", head, "-v", "1", tail, join)
        self.sox(join, rest, loop)
        return loop

    def song(self, path, tail, name, ext, rms_db=-15):
        """The echo tail past the loop point is folded back onto the start, and
        every track leaves at the same average loudness (RMS), not the same
        peak, so going from the menu into a kitchen never jumps in volume; the
        limiter keeps the louder-made track's peaks under full scale."""
        samples = subprocess.run(["soxi", "-s", path], check=True, capture_output=True, text=True).stdout.strip()
        wet, body, rest, loop, final = (self.file(t) for t in ("w", "b", "t", "o", "f"))
        self.sox(path, wet, "pad", "0", str(tail), "echo", "0.85", "0.7", "180", "0.22", "gain", "-n", "-4")
        self.sox(wet, body, "trim", "0", f"{samples}s")
        self.sox(wet, rest, "trim", f"{samples}s")
        self.sox("-m", "-v", "1", body, "-v", "1", rest, loop)
        stats = subprocess.run(["sox", loop, "-n", "stats"], check=True, capture_output=True, text=True).stderr
        rms = next(line.split()[3] for line in stats.splitlines() if line.startswith("RMS lev dB"))
        self.sox(loop, *FMT, final, "gain", "-l", calc(rms_db - float(rms)))
        if ext == "ogg":
            self.sox(final, "-C", "2", name + ".ogg")
        else:
            shutil.copyfile(final, name + ".wav")

    def can_write_ogg(self):
        probe = os.path.join(self.tmp, "probe.ogg")
        return subprocess.run(["sox", "-R", "-V1", *GEN, probe, "synth", "0.1", "sine", "440"],
                              stderr=subprocess.DEVNULL).returncode == 0

    # -- voices
    def say(self, name, text):
        """English: Festival's HTS voice, a touch lifted in pitch and pace."""
        raw, trimmed = self.file("v"), self.file("v")
        subprocess.run(["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", raw],
                       input=(text + "\n").encode("utf-8"), check=True)
        self.sox(raw, *FMT, trimmed, "pitch", "150", "tempo", "-s", "1.05", *self.VOICE_FX)
        self.sox(trimmed, *FMT, os.path.join(self.out, f"praise_{name}.wav"),
                 "gain", "-n", "-1", "fade", "q", "0.002", "-0", "0.004")

    def say_in(self, code, voice, name, text):
        """Another language: espeak-ng, a little slower and lifted like the
        English, as 16 kHz Ogg Vorbis (formant speech has nothing above 8 kHz,
        and the web page downloads every clip)."""
        raw, trimmed = self.file("v"), self.file("v")
        subprocess.run(["espeak-ng", "-v", voice, "-s", "150", "-p", "60", "-w", raw, "--", text], check=True)
        self.sox(raw, *FMT, trimmed, *self.VOICE_FX)
        self.sox(trimmed, "-r", "16000", "-c", "1", "-C", "3", os.path.join(self.out, f"praise_{name}.{code}.ogg"),
                 "gain", "-n", "-1", "fade", "q", "0.002", "-0", "0.004")

    # brighter, and trimmed of silence at both ends
    VOICE_FX = ["highpass", "110", "treble", "2", "silence", "1", "0.01", "0.6%", "reverse",
                "silence", "1", "0.01", "0.6%", "reverse"]
