"""Fails when a source file includes from a layer above or beside its own, or SDL outside the engine's back end."""

import re
import sys
from pathlib import Path

# Bottom first. The worlds under pages/ share a rank, as do the skeleton runtime and the scene loader.
RANKS = {"engine": 0, "skeleton": 1, "rube": 1, "PLOVA": 2, "core": 3, "templates": 4,
         "pages/common": 5, "pages": 6, "menus": 7, "app": 8}


def layer_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "pages" else parts[0]


def rank_of(layer):
    return RANKS.get(layer, RANKS.get(layer.split("/")[0]))


def may_include(path, included):
    if re.match(r"SDL", included):
        return path.startswith("engine/sdl/")
    own, other = layer_of(path), layer_of(included)
    if rank_of(other) is None or own == other:
        return True
    if rank_of(other) == RANKS["pages"]:
        return own == "app"
    return rank_of(other) < rank_of(own)


def main():
    repository = Path(__file__).resolve().parent.parent
    faults = [f"{file.relative_to(repository)} must not include {included}"
              for root in (repository / "platform", repository / "src")
              for file in sorted(root.rglob("*")) if file.suffix in (".h", ".cpp")
              for included in re.findall(r'^#include [<"](.+)[>"]', file.read_text(), re.MULTILINE)
              if not may_include(file.relative_to(root).as_posix(), included)]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
