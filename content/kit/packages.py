"""The pinned npm packages, installed into the cache when a recipe first needs them."""

import fcntl
import hashlib
import shutil
import subprocess
from functools import cache
from pathlib import Path

from kit.cache import cache_folder

_CONTENT = Path(__file__).resolve().parents[1]


@cache
def package(name):
    """The folder of an installed package."""
    version = hashlib.sha256((_CONTENT / "package-lock.json").read_bytes()).hexdigest()[:16]
    folder = cache_folder() / "npm" / version
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not (folder / "installed").exists():
            print("content: installing the artwork and fonts with npm", flush=True)
            for file in ("package.json", "package-lock.json"):
                shutil.copy(_CONTENT / file, folder)
            subprocess.run(["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", "--loglevel=error"],
                           cwd=folder, check=True, stdout=subprocess.DEVNULL)
            (folder / "installed").touch()
    return folder / "node_modules" / name
