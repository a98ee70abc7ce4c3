"""An outside ear: a speech recogniser that is told nothing of what it should hear.

Whisper writes what it hears in its own way, "95" or "ninety-five", "3 o'clock" or "3:00", so
both its words and ours are brought to one form before they are compared.
"""

import hashlib
import json
import re
import sys

import studio

MODEL = "openai/whisper-small"
RATE = 16000  # What the recogniser listens at.
PADDING = 0.25  # Seconds of silence around a recording, as a room would have.
BATCH = 8

UNITS = ("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
         "fifteen sixteen seventeen eighteen nineteen").split()
TENS = "twenty thirty forty fifty sixty seventy eighty ninety".split()
NUMBER_WORDS = {word: value for value, word in enumerate(UNITS)} | {
    word: 10 * value for value, word in enumerate(TENS, 2)}
# One word written two ways, or shortened as it is commonly written.
SPELLINGS = {
    "milliliter": "millilitre", "milliliters": "millilitres", "ml": "millilitres",
    "liter": "litre", "liters": "litres",
    "kg": "kilograms", "kgs": "kilograms",
    "centimeter": "centimetre", "centimeters": "centimetres", "cm": "centimetres",
    "cms": "centimetres",
}
SIGNS = {"+": " plus ", "=": " equals ", "&": " and "}


def words_of(text):
    """The words of `text` in one form: lower case, without punctuation, numbers in numerals, each
    word in one spelling, and "o'clock" as "oclock"."""
    text = text.lower().translate(str.maketrans("‘’“”–—", "''\"\"--"))
    for sign, word in SIGNS.items():
        text = text.replace(sign, word)
    text = re.sub(r"\bo\W?clock\b", " oclock ", text)
    text = re.sub(r"\b(\d{1,2})[:.]00\b", r"\1 oclock", text)
    text = re.sub(r"\b(\d{1,2})[:.](\d\d)\b", r"\1 \2", text)
    text = re.sub(r"(\d),(\d{3})\b", r"\1\2", text)
    text = re.sub(r"(\d)([a-z])", r"\1 \2", text)
    text = re.sub(r"\b(it|what|that|there)'s\b", r"\1 is", text)
    text = text.replace("'", "")
    words = [SPELLINGS.get(word, word) for word in re.findall(r"[a-z]+|\d+", text)]
    return _numerals(words)


def _numerals(words):
    """Each run of number words, such as "one hundred and ten", as one numeral."""
    result, at = [], 0
    while at < len(words):
        value, end = _number_at(words, at)
        if value is None:
            result.append(words[at])
            at += 1
        else:
            result.append(str(value))
            at = end
    return result


def _below_hundred(words, at):
    """The number from 0 to 99 that starts at `at`, and where it ends."""
    word = words[at] if at < len(words) else None
    if word not in NUMBER_WORDS:
        return None, at
    value = NUMBER_WORDS[word]
    after = words[at + 1] if at + 1 < len(words) else None
    if value >= 20 and NUMBER_WORDS.get(after, 0) in range(1, 10) and after != "zero":
        return value + NUMBER_WORDS[after], at + 2
    return value, at + 1


def _number_at(words, at):
    value, end = _below_hundred(words, at)
    if value is None or end >= len(words) or words[end] != "hundred" or value not in range(1, 10):
        return value, end
    value, end = 100 * value, end + 1
    rest = end + 1 if end < len(words) and words[end] == "and" else end
    more, after = _below_hundred(words, rest)
    return (value + more, after) if more else (value, end)


def load(path):
    """A recording's samples as the recogniser wants them: 32-bit floats at RATE."""
    return studio.run([*studio.SOX, path, "-t", "f32", "-c", 1, "-", "rate", RATE]).stdout


def padded(samples):
    silence = bytes(4 * round(PADDING * RATE))
    return silence + samples + silence


class Ear:
    """Whisper, loaded by name into the Hugging Face cache when it is first needed.

    What it heard is remembered in `memory`, a file, so that a sound is heard only once.
    """

    def __init__(self, threads, memory):
        self._threads = threads
        self._memory = memory
        self._heard = json.loads(memory.read_text()) if memory.exists() else {}
        self._model = None

    def _load(self):
        import torch
        from transformers import WhisperForConditionalGeneration, WhisperProcessor

        torch.set_num_threads(self._threads)
        self._processor = WhisperProcessor.from_pretrained(MODEL)
        self._model = WhisperForConditionalGeneration.from_pretrained(MODEL).eval()

    def hear(self, sounds):
        """What is heard in each sound, given as 32-bit float samples at RATE."""
        keys = [hashlib.sha256(sound).hexdigest()[:24] for sound in sounds]
        new = [*{key: sound for key, sound in zip(keys, sounds) if key not in self._heard}.items()]
        for start in range(0, len(new), BATCH):
            batch = new[start:start + BATCH]
            print(f"Hearing {start + 1} to {start + len(batch)} of {len(new)} new sounds",
                  file=sys.stderr)
            for (key, _), text in zip(batch, self._transcribe([sound for _, sound in batch])):
                self._heard[key] = text
            self._memory.parent.mkdir(parents=True, exist_ok=True)
            self._memory.write_text(json.dumps(self._heard, indent=0, sort_keys=True))
        return [self._heard[key] for key in keys]

    def _transcribe(self, sounds):
        import numpy
        import torch

        if self._model is None:
            self._load()
        samples = [numpy.frombuffer(sound, dtype=numpy.float32) for sound in sounds]
        features = self._processor(samples, sampling_rate=RATE, return_tensors="pt")
        with torch.inference_mode():
            tokens = self._model.generate(features.input_features, language="en",
                                          task="transcribe", num_beams=1, max_new_tokens=80)
        return [text.strip()
                for text in self._processor.batch_decode(tokens, skip_special_tokens=True)]
