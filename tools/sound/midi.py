"""Finds how long a score lasts from the MIDI file that abc2midi made of it."""

import io
import struct

META, END_OF_TRACK, TEMPO = 0xFF, 0x2F, 0x51


def read_number(stream):
    """Reads a variable-length quantity."""
    number = 0
    while True:
        byte = stream.read(1)[0]
        number = number << 7 | byte & 0x7F
        if byte < 0x80:
            return number


def meta_events(track):
    """Yields (tick, kind, data). abc2midi writes a status byte for every event."""
    stream, tick = io.BytesIO(track), 0
    while stream.tell() < len(track):
        tick += read_number(stream)
        status = stream.read(1)[0]
        if status == META:
            kind = stream.read(1)[0]
            yield tick, kind, stream.read(read_number(stream))
        elif status >= 0xF0:
            stream.read(read_number(stream))
        else:
            stream.read(1 if 0xC0 <= status < 0xE0 else 2)


def duration(data):
    """The seconds to the end of the last bar, closing rests included."""
    stream = io.BytesIO(data)
    tracks, ticks_per_quarter = struct.unpack(">10xHH", stream.read(14))
    events = []
    for _ in range(tracks):
        size, = struct.unpack(">4xI", stream.read(8))
        events += meta_events(stream.read(size))

    # abc2midi ends a track a few ticks late, so go to the nearest sixteenth note.
    sixteenth = ticks_per_quarter // 4
    end = max(tick for tick, kind, _ in events if kind == END_OF_TRACK)
    end = round(end / sixteenth) * sixteenth

    tempos = {0: 500_000}  # Microseconds a quarter note, by the tick at which they begin.
    tempos.update((tick, int.from_bytes(value, "big")) for tick, kind, value in events
                  if kind == TEMPO and tick < end)
    starts = sorted(tempos)
    return sum((stop - start) * tempos[start]
               for start, stop in zip(starts, starts[1:] + [end])) / ticks_per_quarter / 1e6
