"""The content-addressed cache. Every entry appears by an atomic rename, so builds may share it unlocked."""

import hashlib
import json
import os
import shutil
import uuid

from kit.cache import cache_folder


def write_atomically(path, data, mode=0o644):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{uuid.uuid4().hex}")
    draft.write_bytes(data)
    draft.chmod(mode)
    draft.replace(path)


class Store:
    """File contents by their hash, and what a recipe made by the hash of its sources."""

    def __init__(self):
        self._folder = cache_folder()

    def put(self, data):
        """Keeps the bytes and gives their hash."""
        blob = hashlib.sha256(data).hexdigest()[:32]
        if not self._blob(blob).exists():
            write_atomically(self._blob(blob), data, 0o444)  # read-only, as packs link to it
        return blob

    def place(self, blob, path):
        """Makes `path` hold the kept bytes."""
        draft = path.with_name(".draft")
        draft.unlink(missing_ok=True)
        try:
            os.link(self._blob(blob), draft)
        except OSError:
            shutil.copyfile(self._blob(blob), draft)
        draft.replace(path)
        draft.unlink(missing_ok=True)  # a rename between two links to one file leaves both

    def remember(self, result):
        write_atomically(self._folder / "results" / result["hash"], json.dumps(result).encode())

    def recall(self, source_hash):
        """What the recipe with this hash made, or None unless all of it is still here."""
        try:
            result = json.loads((self._folder / "results" / source_hash).read_bytes())
        except (OSError, ValueError):
            return None
        return result if all(self._blob(blob).exists() for _, blob in result["files"]) else None

    def _blob(self, blob):
        return self._folder / "blobs" / blob[:2] / blob
