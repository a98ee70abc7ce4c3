"""Reads voices.tsv and talks to the synthesiser."""

import re
from dataclasses import dataclass
from pathlib import Path

import studio
from studio import SoundError

REVISION = 2  # Raise it when a change to the tools should renew every voice.
PLAIN_PUNCTUATION = str.maketrans("‘’“”–—", "''\"\"--")

# Words that the synthesiser says wrongly or unclearly, in its phones. A hyphen parts the syllables,
# and an apostrophe begins a stressed one.
PRONUNCIATIONS = {
    "cuboid": "'k y uw - b oy d",  # Not "cub".
    "object": "'aa b - jh eh k t",  # The noun.
    "outside": "aw t - 's ay d",
    "thirteen": "'th er t - 't iy n",  # A held "t" sets it further apart from "thirty".
    "water": "'w ao t - er",  # A "t" that begins the syllable comes out as "ch".
}


@dataclass(frozen=True)
class Voice:
    recording: Path
    words: str
    spelling: str  # What the synthesiser is given.
    pace: float  # 1 is the app's usual pace.

    @property
    def lexicon(self):
        """Scheme that teaches the synthesiser our pronunciations of this voice's words."""
        words = set(re.findall(r"[a-z]+", self.spelling.lower()))
        return [lexicon_entry(word) for word in sorted(words & PRONUNCIATIONS.keys())]

    @property
    def stamp(self):
        return studio.stamp(REVISION, self.spelling, self.pace, *self.lexicon)

    def __str__(self):
        return str(self.recording)


def lexicon_entry(word):
    syllables = [syllable.strip() for syllable in PRONUNCIATIONS[word].split("-")]
    listed = " ".join(f"(({syllable[1:]}) 1)" if syllable.startswith("'") else f"(({syllable}) 0)"
                      for syllable in syllables)
    return f"(lex.add.entry '({quoted(word)} nil ({listed})))"


def parse_voice(line, folder):
    fields = [field.strip() for field in line.translate(PLAIN_PUNCTUATION).split("\t")]
    symbol, words, spelling, pace, *rest = fields + [""] * 3
    if not re.fullmatch(r"\w+", symbol, re.ASCII) or not words or any(rest):
        raise ValueError("expected symbol<TAB>words[<TAB>respelling[<TAB>pace]]")
    spelling = spelling or words
    if not spelling.isascii():
        raise ValueError("the synthesiser reads only ASCII; add a respelling")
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


def quoted(text):
    """`text` as a Scheme string."""
    return '"' + str(text).replace("\\", "\\\\").replace('"', '\\"') + '"'


def festival(program, folder):
    """Runs a Scheme program in `folder` with our voice chosen and returns what it prints."""
    script = Path(folder, "script.scm")
    script.write_text(f"(voice_cmu_us_slt_arctic_hts)\n{program}\n", encoding="utf-8")
    return studio.run(["festival", "--batch", script], cwd=folder).stdout.decode(errors="replace")
