"""Runs recipes in worker processes."""

import importlib
import multiprocessing
import sys
import time
import traceback
from concurrent.futures import FIRST_COMPLETED, ProcessPoolExecutor, wait

from kit.build.store import Store
from kit.recipe import Pack, jobs_of


def run_recipes(names, roots, workers):
    """Yields (name, files, keys, errors) for each recipe as its last job ends."""
    sys.path[:0] = map(str, roots)
    sys.dont_write_bytecode = True  # Python would miss an edit made within the second and of the same length
    progress = _Progress()
    with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
        running = {pool.submit(_guarded, _count_jobs, name): (name, None) for name in names}
        outcomes = {}
        while running:
            for future in wait(running, return_when=FIRST_COMPLETED).done:
                name, index = running.pop(future)
                value, error = (None, "a worker died") if future.exception() else future.result()
                if index is not None:
                    outcomes[name][index] = (*(value or ([], [])), [error] if error else [])
                    progress.advance(name)
                elif error:
                    outcomes[name] = [([], [], [error])]
                else:
                    outcomes[name] = [None] * value
                    progress.total += value
                    running.update({pool.submit(_guarded, _run_job, name, i): (name, i)
                                    for i in range(value)})
                if all(outcomes[name]):
                    yield name, *([item for job in outcomes[name] for item in job[part]] for part in range(3))
    progress.end()


def _guarded(function, *arguments):
    try:
        return function(*arguments), None
    except Exception:
        return None, traceback.format_exc(limit=-5).rstrip()


def _jobs(name):
    folder = name.split("/")[0]
    if folder in sys.stdlib_module_names:
        raise ImportError(f"Python has a module named '{folder}': give the folder another name")
    return jobs_of(importlib.import_module(name.replace("/", ".")))


def _count_jobs(name):
    return len(_jobs(name))


def _run_job(name, index):
    function, arguments, seed = _jobs(name)[index]
    pack, store = Pack(seed), Store()
    function(pack, *arguments)
    return [(file, store.put(data)) for file, data in pack.files], pack.keys


class _Progress:
    """One line that counts the jobs: redrawn on a terminal, repeated every few seconds in a log."""

    def __init__(self):
        self.total = 0
        self._done = 0
        self._terminal = sys.stdout.isatty()
        self._shown = time.monotonic()

    def advance(self, name):
        self._done += 1
        line = f"content: [{self._done}/{self.total}] {name}"
        if self._terminal:
            print(f"\r{line}\x1b[K", end="", flush=True)
        elif time.monotonic() - self._shown > 5:
            self._shown = time.monotonic()
            print(line, flush=True)

    def end(self):
        if self._terminal:
            print("\r\x1b[K", end="")
