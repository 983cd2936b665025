"""Where the build keeps what it has made or installed. Several checkouts may share the folder."""

import os
from pathlib import Path


def cache_folder():
    default = Path(__file__).resolve().parents[2] / "build/content-cache"
    return Path(os.environ.get("FENNIMO_CONTENT_CACHE") or default).resolve()
