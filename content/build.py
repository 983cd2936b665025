#!/usr/bin/python3
"""Builds the sample content pack from the recipes in content/<folder>/*.py (see docs/content.md)."""

import argparse
import os
import sys
from pathlib import Path

from kit.build.builder import build

ROOT = Path(__file__).resolve().parent


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT.parent / "build/content", help="the pack's folder")
    parser.add_argument("--only", metavar="GLOB", default="*", help="recipes to refresh, such as 'farm/*'")
    parser.add_argument("--recipes", type=Path, default=ROOT, help="the folder that holds the recipe folders")
    args = parser.parse_args()

    # Sets of strings must iterate alike in every run, and the jobs already fill the cores.
    if os.environ.get("PYTHONHASHSEED") != "0":
        os.environ.update(PYTHONHASHSEED="0", OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")
        os.execv(sys.executable, [sys.executable, *sys.argv])

    workers = int(os.environ.get("FENNIMO_CONTENT_JOBS") or len(os.sched_getaffinity(0)))
    errors = build([args.recipes.resolve(), ROOT], args.out, args.only, workers)
    for error in errors:
        print(f"content: error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
