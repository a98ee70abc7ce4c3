"""Gives a sound tool the Python packages it needs, in a virtual environment of its own.

The environment lives in the user's cache ($XDG_CACHE_HOME, usually ~/.cache), never in the
repository. It is made on first use, and a tool whose list of packages changed installs it there
before it goes on. Models are downloaded by name into the Hugging Face cache.
"""

import hashlib
import os
import subprocess
import sys
from pathlib import Path

from studio import SoundError

HERE = Path(__file__).resolve().parent
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pebblewick"
ENVIRONMENT = CACHE / "sound-tools"
THREADS = 4  # Of the processor's cores, for the models.


def enter(requirements):
    """Makes sure that the packages in `requirements` are installed, and runs the tool with them.

    Outside the environment this starts the tool again inside it, and does not return.
    """
    listed = (HERE / requirements).read_bytes()
    marker = ENVIRONMENT / f"installed-{hashlib.sha256(listed).hexdigest()[:16]}"
    python = ENVIRONMENT / "bin" / "python"
    if not marker.exists():
        if not python.exists():
            print(f"Making a Python environment in {ENVIRONMENT}", file=sys.stderr)
            _run([sys.executable, "-m", "venv", ENVIRONMENT])
        print(f"Installing the packages in {requirements}", file=sys.stderr)
        _run([python, "-m", "pip", "install", "--quiet", "-r", HERE / requirements])
        marker.touch()
    if Path(sys.prefix).resolve() != ENVIRONMENT.resolve():
        sys.stdout.flush()
        os.execv(python, [str(python), *sys.argv])  # Keeps the environment variables.
    os.environ.setdefault("OMP_NUM_THREADS", str(THREADS))


def _run(command):
    if subprocess.run([str(word) for word in command], check=False).returncode != 0:
        raise SoundError(f"could not set up {ENVIRONMENT}; see docs/sound.md")
