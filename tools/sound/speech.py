"""Reads voices.tsv and talks to the synthesiser, a neural voice that runs on this computer."""

import json
import re
from dataclasses import dataclass
from pathlib import Path

import studio
from studio import SoundError

REVISION = 3  # Raise it when a change to the tools should renew every voice.
PLAIN_PUNCTUATION = str.maketrans("‘’“”–—", "''\"\"--")

# The voice, from the Hugging Face repository of the synthesiser's voices.
MODEL_REPOSITORY = "rhasspy/piper-voices"
MODEL = "en/en_US/john/medium/en_US-john-medium"
LENGTH_SCALE = 1.15  # At pace 1: a little slower than the speaker's own. Larger is slower.
NOISE_SCALE = 0.667  # How much the voice varies its sound, and its timing: less makes it
NOISE_W_SCALE = 0.8  # flatter and hurried, and no clearer.
SEED = 7  # The synthesiser's noise is drawn afresh for each voice from this seed.

# Shortened units, which the synthesiser would read letter by letter.
SAID_IN_FULL = {"kg": "kilograms", "cm": "centimetres", "cms": "centimetres", "ml": "millilitres"}

# Words that the synthesiser says wrongly or unclearly wherever they stand, in its phonemes (the
# IPA of espeak-ng; ˈ begins a stressed syllable).
PRONUNCIATIONS = {
    "cone": "kˈoʊn",  # Not "Coen".
}


@dataclass(frozen=True)
class Voice:
    recording: Path
    words: str
    spelling: str  # What the synthesiser is given.
    pace: float  # 1 is the app's usual pace.

    @property
    def text(self):
        """The spelling, with units in full and the words in PRONUNCIATIONS given as phonemes."""
        return re.sub(r"[A-Za-z]+", lambda word: phonemes_of(word[0]), self.spelling)

    @property
    def stamp(self):
        return studio.stamp(REVISION, MODEL, LENGTH_SCALE, NOISE_SCALE, NOISE_W_SCALE, SEED,
                            self.text, self.pace)

    def __str__(self):
        return str(self.recording)


def phonemes_of(word):
    word = SAID_IN_FULL.get(word, word)
    listed = PRONUNCIATIONS.get(word.lower())
    return f"[[ {listed} ]]" if listed else word


def parse_voice(line, folder):
    fields = [field.strip() for field in line.translate(PLAIN_PUNCTUATION).split("\t")]
    symbol, words, spelling, pace, *rest = fields + [""] * 3
    if not re.fullmatch(r"\w+", symbol, re.ASCII) or not words or any(rest):
        raise ValueError("expected symbol<TAB>words[<TAB>respelling[<TAB>pace]]")
    spelling = spelling or words
    if "[" in spelling:
        raise ValueError("give phonemes in PRONUNCIATIONS, not in a respelling")
    if "|" in spelling and not re.fullmatch(r"[A-Za-z ]+,? \| [^|]+", spelling):
        raise ValueError("expected plain words, then ` | ` and what follows them")
    if re.fullmatch(r"\d*\.\d+", spelling) and spelling != words:
        raise ValueError("the pace belongs in the fourth column, after two tabs")
    pace = float(pace or 1)
    if not 0.6 <= pace <= 1.5:
        raise ValueError("the pace must be from 0.6 to 1.5")
    return Voice(folder / f"{symbol}.ogg", words, spelling, pace)


def read_voices(table):
    voices = {}
    for number, line in enumerate(table.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        try:
            voice = parse_voice(line, table.parent)
            if voice.recording in voices:
                raise ValueError(f"{voice.recording.stem} is listed twice")
        except ValueError as error:
            raise SoundError(f"{table}:{number}: {error}") from None
        voices[voice.recording] = voice
    return list(voices.values())


def find_voices(folders):
    return [voice for table in studio.find(folders, "voices.tsv") for voice in read_voices(table)]


class Synthesiser:
    """The voice MODEL, downloaded by name into the Hugging Face cache on first use."""

    def __init__(self, model=MODEL, threads=4):
        import onnx
        from huggingface_hub import hf_hub_download
        from piper import PiperConfig, PiperVoice
        from piper.patch_voice_with_alignment import add_alignment_output

        files = [hf_hub_download(MODEL_REPOSITORY, f"{model}{suffix}")
                 for suffix in (".onnx", ".onnx.json")]
        graph = onnx.load(files[0])
        add_alignment_output(graph)  # How many samples each phoneme takes.
        for node in graph.graph.node:
            if node.op_type == "RandomNormalLike":
                node.attribute.append(onnx.helper.make_attribute("seed", float(SEED)))
        self._graph = graph.SerializeToString()
        self._threads = threads
        self.config = json.loads(Path(files[1]).read_text(encoding="utf-8"))
        self._voice = PiperVoice(session=None, config=PiperConfig.from_dict(self.config))

    def _session(self):
        """A new session, which draws the same noise as any other for the same phonemes."""
        import onnxruntime

        options = onnxruntime.SessionOptions()
        options.intra_op_num_threads = self._threads
        options.inter_op_num_threads = 1
        return onnxruntime.InferenceSession(self._graph, sess_options=options,
                                            providers=["CPUExecutionProvider"])

    @property
    def rate(self):
        return self._voice.config.sample_rate

    def speak(self, text, length_scale, noise_scale=NOISE_SCALE, noise_w_scale=NOISE_W_SCALE):
        """The sentences of `text` as float samples at `rate`, each with its phonemes and the
        samples that each of them takes."""
        from piper import SynthesisConfig

        if not re.search(r"[.!?]$", text):
            text += "."  # The voice learnt from whole sentences, and drawls without a stop.

        self._voice.session = self._session()
        settings = SynthesisConfig(length_scale=length_scale, noise_scale=noise_scale,
                                   noise_w_scale=noise_w_scale, normalize_audio=False,
                                   volume=0.5)  # Room for the peaks, which piper would clip.
        sentences = []
        for chunk in self._voice.synthesize(text, settings, include_alignments=True):
            if not chunk.phoneme_alignments:
                raise SoundError(f"the synthesiser did not say where the phonemes of {text!r} are")
            sentences.append((chunk.audio_float_array,
                              [(part.phoneme, part.num_samples)
                               for part in chunk.phoneme_alignments]))
        if not sentences:
            raise SoundError(f"the synthesiser said nothing for {text!r}")
        return sentences
