"""What a recipe is: a function that puts files into the pack."""

import random
from pathlib import PurePath


def recipe(function=None, *, each=None):
    """Marks `function(pack)` as a job; with `each`, `function(pack, item)` is one parallel job an item."""

    def mark(function):
        function.job_arguments = [()] if each is None else [(item,) for item in each]
        return function

    return mark(function) if function else mark


def jobs_of(module):
    """The (function, arguments, seed) of each job that the module defines."""
    functions = [value for value in vars(module).values()
                 if hasattr(value, "job_arguments") and value.__module__ == module.__name__]
    return [(function, arguments, f"{module.__name__}.{function.__name__}.{index}")
            for function in functions for index, arguments in enumerate(function.job_arguments)]


class Pack:
    """Takes what one job makes. `random` is the job's own seeded source."""

    def __init__(self, seed):
        self.random = random.Random(seed)
        self.files = []
        self.keys = []

    def __setitem__(self, name, content):
        """Adds a file: bytes, text, or anything with `to_bytes(suffix)`, such as a picture or a sound."""
        if "/" in name or name.startswith("."):
            raise ValueError(f"'{name}' is not a plain file name")
        if isinstance(content, str):
            content = content.encode()
        elif not isinstance(content, (bytes, bytearray)):
            content = content.to_bytes(PurePath(name).suffix)
        self.files.append((name, bytes(content)))

    def add_key(self, name, key):
        """Adds a <key id=...> element to a data file that several recipes share."""
        self.keys.append((name, int(key.attributes["id"]), key.text(depth=1)))
