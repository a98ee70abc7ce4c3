"""What the sound tools share: finding sources, running programs, levelling and encoding.

Sound is passed around as a sequence of mono samples at RATE, with full scale at 1.0.
"""

import argparse
import hashlib
import math
import os
import subprocess
import sys
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

RATE = 32000
RAW = ["-t", "f32", "-r", RATE, "-c", 1]  # How sox is told of our samples.
SOX = ["sox", "-R", "-V2"]  # -R: the same noise and Ogg serial number on every run.
BLOCK = RATE // 200  # Levels are followed in steps of 5 ms.
CEILING_DB = -1.5  # Leaves room for the overshoot of the encoder.
VORBIS_QUALITY = 3
ASSETS = Path(__file__).resolve().parents[2] / "assets"


class SoundError(Exception):
    """A fault in a source or a missing program, worded for whoever runs the tool."""


def run(command, stdin=b"", cwd=None):
    """Runs a program, never through a shell, and returns the finished process."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, cwd=cwd,
                              capture_output=True, check=False)
    except FileNotFoundError:
        raise SoundError(f"{command[0]} is not installed; see docs/sound.md") from None
    if done.returncode != 0:
        said = (done.stderr or done.stdout).decode(errors="replace").strip()
        raise SoundError(f"{command[0]} failed: {said[-600:]}")
    return done


def load(source, effects=(), stdin=b""):
    """The samples that sox makes of the input arguments `source` and the `effects`."""
    done = run([*SOX, *source, *RAW, "-", *effects], stdin)
    if b"clipped" in done.stderr:
        raise SoundError("the sound clips inside sox; lower it with `gain` before the effects")
    return array("f", done.stdout)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def silence(seconds):
    return [0.0] * round(seconds * RATE)


def blocks(samples, size=BLOCK):
    return [samples[start:start + size] for start in range(0, len(samples), size)]


def rms(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))


def audible_range(samples, floor_db):
    """The start and end of what is within `floor_db` of the sound's loudness."""
    levels = [rms(block) for block in blocks(samples)]
    if max(levels, default=0) < amplitude(-80):
        raise SoundError("the recording is silent")
    floor = loudness(samples) * amplitude(floor_db)
    audible = [index for index, level in enumerate(levels) if level >= floor]
    return audible[0] * BLOCK, (audible[-1] + 1) * BLOCK


def faded(samples, seconds_in, seconds_out):
    rise, fall, last = seconds_in * RATE, seconds_out * RATE, len(samples) - 1
    return [sample * min(1, index / rise, (last - index) / fall)
            for index, sample in enumerate(samples)]


def loudness(samples):
    """The RMS amplitude without the pauses, which would make a sparse sound come out too loud."""
    levels = [rms(block) for block in blocks(samples, 4 * BLOCK)]
    floor = max(levels) * amplitude(-25)
    return rms([level for level in levels if level >= floor])


def limited(samples):
    """Turns the sound down smoothly around peaks above the ceiling.

    The end is treated as the neighbour of the start, so that a loop keeps its seam.
    """
    ceiling = amplitude(CEILING_DB)
    parts = blocks(samples)
    room = [ceiling / max(ceiling, *map(abs, part)) for part in parts]
    count = len(parts)
    gains = [min(room[index - 1], room[index]) for index in range(count)]  # At each block's start.
    for index in range(2 * count):  # Come back slowly after a peak,
        gains[index % count] = min(gains[index % count], gains[(index - 1) % count] * 1.02)
    for index in reversed(range(2 * count)):  # and give way quickly before one.
        gains[index % count] = min(gains[index % count], gains[(index + 1) % count] * 1.15)
    result = []
    for index, part in enumerate(parts):
        step = (gains[(index + 1) % count] - gains[index]) / len(part)
        result += [sample * (gains[index] + step * at) for at, sample in enumerate(part)]
    return result


def levelled(samples, decibels):
    """The sound at the given loudness, or a little below it where its peaks are in the way."""
    gain = amplitude(decibels) / loudness(samples)
    return limited([sample * gain for sample in samples])


def stamp(*recipe):
    """The comment by which a recording remembers what it was made from."""
    return "RECIPE=" + hashlib.sha256(repr(recipe).encode()).hexdigest()[:16]


def has_stamp(path, comment):
    return path.exists() and comment.encode() in path.read_bytes()[:1024]


def save(samples, path, comment):
    """Encodes to `path`, which is never left half written, and returns a line about the result."""
    draft = path.with_suffix(".part")
    try:
        run([*SOX, *RAW, "-", "-t", "ogg", "-C", VORBIS_QUALITY, "--comment", comment, draft],
            array("f", samples).tobytes())
        decoded = load(["-t", "ogg", draft])
        peak = max(map(abs, decoded))
        if peak > 0.999:
            raise SoundError("the recording clips; ask for a lower loudness")
        draft.replace(path)
    finally:
        draft.unlink(missing_ok=True)
    return (f"{os.path.relpath(path)}: {len(decoded) / RATE:.2f} s, "
            f"loudness {20 * math.log10(loudness(decoded)):.1f} dB, "
            f"peak {20 * math.log10(peak):.1f} dB")


def argument_parser(description, records=True):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("folders", nargs="*", type=Path, default=[ASSETS], metavar="folder",
                        help="searched with its sub-folders (default: all assets)")
    if records:
        parser.add_argument("--force", action="store_true", help="also record what is unchanged")
    return parser


def find(folders, *patterns):
    for folder in folders:
        if not folder.is_dir():
            raise SoundError(f"{folder} is not a folder")
    return sorted({path.resolve() for folder in folders for pattern in patterns
                   for path in folder.rglob(pattern)})


def in_parallel(work, jobs, workers=None):
    """Yields what `work` returns for each job. A failed job is reported and spares the others.

    With one worker, the jobs run one after another in this process.
    """
    failures = 0

    def done(job, result):
        nonlocal failures
        try:
            return [result()]
        except SoundError as error:
            print(f"{job}: {error}", file=sys.stderr)
            failures += 1
            return []

    if workers == 1:
        for job in jobs:
            yield from done(job, lambda job=job: work(job))
    else:
        with ProcessPoolExecutor(workers) as pool:
            for job, future in [(job, pool.submit(work, job)) for job in jobs]:
                yield from done(job, future.result)
    if failures:
        raise SoundError(f"{failures} of {len(jobs)} failed")


def record_changed(record, sources, force, workers=None):
    """Records each source whose `recording` does not carry its `stamp`."""
    changed = [source for source in sources
               if force or not has_stamp(source.recording, source.stamp)]
    for line in in_parallel(record, changed, workers):
        print(line)
    print(f"{len(changed)} recorded, {len(sources) - len(changed)} unchanged")


def run_tool(main):
    try:
        sys.exit(main())
    except SoundError as error:
        sys.exit(f"{Path(sys.argv[0]).name}: {error}")
