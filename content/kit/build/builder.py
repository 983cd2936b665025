"""Brings a pack's folder up to date with the recipes."""

import fcntl
import json
import os
import time
from collections import defaultdict
from fnmatch import fnmatch

from kit.build.sources import Sources
from kit.build.store import Store, write_atomically
from kit.xml import DECLARATION


def build(roots, out, only, workers):
    """Refreshes the recipes that match the glob `only`, and gives the list of errors."""
    out.mkdir(parents=True, exist_ok=True)
    with open(out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        started = time.monotonic()
        store = Store()
        before = _read_manifest(out / ".manifest")
        sources = Sources(roots, before["imports"])
        recipes = sources.recipes()
        chosen = [name for name in recipes if fnmatch(name, only) or fnmatch(f"{name}.py", only)]
        errors = [] if chosen or only == "*" else [f"no recipe matches '{only}'"]

        # A recipe that is left out, or fails, keeps what it made last.
        results = {name: result for name, result in before["results"].items() if name in recipes}
        present = set(os.listdir(out))
        to_run = {}
        for name in chosen:
            if not _is_current(results.get(name), recipes[name], before["files"], present):
                if cached := store.recall(recipes[name]):
                    results[name] = cached
                else:
                    to_run[name] = recipes[name]
        if to_run:
            errors += _run(to_run, results, roots, sources.imports, workers, store)

        files = _gather(results, store, errors)
        changed = _place(files, before["files"], out, store)
        manifest = {"imports": sources.imports, "results": results, "files": files}
        if manifest != before:
            write_atomically(out / ".manifest", json.dumps(manifest, sort_keys=True).encode())
        if to_run or changed:
            print(f"content: ran {len(to_run)} of {len(recipes)} recipes, "
                  f"updated {changed} of {len(files)} files in {time.monotonic() - started:.1f} s")
        return errors


def _read_manifest(path):
    try:
        return json.loads(path.read_bytes())
    except (OSError, ValueError):
        return {"imports": {}, "results": {}, "files": {}}


def _is_current(result, source_hash, placed, present):
    return (result and result["hash"] == source_hash
            and all(file in present and placed.get(file) == blob for file, blob in result["files"]))


def _run(recipes, results, roots, imports, workers, store):
    from kit.build.runner import run_recipes  # only now: a build with nothing to do should not pay for it

    errors = []
    for name, files, keys, failures in run_recipes(recipes, roots, workers):
        if not failures:
            results[name] = {"hash": recipes[name], "files": files, "keys": keys}
            if Sources(roots, imports).hash_of(name) == recipes[name]:
                store.remember(results[name])
            else:
                results[name]["hash"] = None  # edited while it ran: neither version may claim the result
            continue
        errors.append(f"{name}: {len(failures)} failed\n{failures[0]}")
        kept = results.get(name, {"files": [], "keys": []})
        results[name] = {"hash": None, "files": list(dict(kept["files"] + files).items()),
                         "keys": list({(key[0], key[1]): key for key in kept["keys"] + keys}.values())}
    return errors


def _gather(results, store, errors):
    """The pack's files as {name: blob}, with the shared data files put together from their keys."""
    makers = {}

    def claim(what, recipe):
        if what in makers:
            errors.append(f"{what} is made by both {makers[what]} and {recipe}")
            return False
        makers[what] = recipe
        return True

    files, shared = {}, defaultdict(dict)
    for recipe, result in sorted(results.items()):
        files.update({file: blob for file, blob in result["files"] if claim(file, recipe)})
        for file, key, text in result["keys"]:
            if claim(f"key {key} of {file}", recipe):
                shared[file][key] = text
    for file, keys in shared.items():
        if claim(file, "the recipes that add keys to it"):
            body = "".join(text for _, text in sorted(keys.items()))
            files[file] = store.put(f'{DECLARATION}<data>\n{body}</data>\n'.encode())
    return files


def _place(files, placed, out, store):
    """Makes `out` hold `files` where it held `placed`, and counts the changes. Strangers' files stay."""
    present = set(os.listdir(out))
    stale = (placed.keys() - files.keys()) & present
    fresh = [file for file, blob in files.items() if placed.get(file) != blob or file not in present]
    for file in stale:
        (out / file).unlink()
    for file in fresh:
        store.place(files[file], out / file)
    return len(stale) + len(fresh)
