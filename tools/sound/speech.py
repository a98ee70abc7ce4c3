"""Reads voices.tsv and talks to the synthesiser."""

import re
from dataclasses import dataclass
from pathlib import Path

import studio
from studio import SoundError

REVISION = 2  # Raise it when a change to the tools should renew every voice.
PLAIN_PUNCTUATION = str.maketrans("‘’“”–—", "''\"\"--")


@dataclass(frozen=True)
class Voice:
    recording: Path
    words: str
    spelling: str  # What the synthesiser is given.
    pace: float  # 1 is the app's usual pace.

    @property
    def stamp(self):
        return studio.stamp(REVISION, self.spelling, self.pace)

    def __str__(self):
        return str(self.recording)


def parse_voice(line, folder):
    fields = [field.strip() for field in line.translate(PLAIN_PUNCTUATION).split("\t")]
    symbol, words, spelling, pace, *rest = fields + [""] * 3
    if not re.fullmatch(r"\w+", symbol, re.ASCII) or not words or any(rest):
        raise ValueError("expected symbol<TAB>words[<TAB>respelling[<TAB>pace]]")
    spelling = spelling or words
    if not spelling.isascii():
        raise ValueError("the synthesiser reads only ASCII; add a respelling")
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


def quoted(text):
    """`text` as a Scheme string."""
    return '"' + str(text).replace("\\", "\\\\").replace('"', '\\"') + '"'


def festival(program, folder):
    """Runs a Scheme program in `folder` with our voice chosen and returns what it prints."""
    script = Path(folder, "script.scm")
    script.write_text(f"(voice_cmu_us_slt_arctic_hts)\n{program}\n", encoding="utf-8")
    return studio.run(["festival", "--batch", script], cwd=folder).stdout.decode(errors="replace")
