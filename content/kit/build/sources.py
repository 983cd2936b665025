"""Finds the recipes and hashes each with everything that it imports, without running any of them."""

import ast
import hashlib
import re


class Sources:
    """The Python files under `roots`, of which the first holds the recipes.

    `known_imports` is the `imports` of an earlier run; it saves parsing the files that have not changed.
    """

    def __init__(self, roots, known_imports):
        self._roots = roots
        self._known_imports = known_imports
        self._modules = {}
        self.imports = {}

    def recipes(self):
        """The recipes' names ("farm/dogs") with the hashes of their sources."""
        root = self._roots[0]
        paths = [path for path in sorted(root.glob("*/*.py")) if path.parent.name != "kit"]
        names = [f"{path.parent.name}/{path.stem}" for path in paths
                 if re.search(rb"^@recipe\b", path.read_bytes(), re.MULTILINE)]
        return {name: self.hash_of(name) for name in names}

    def hash_of(self, recipe):
        hashes, waiting = {}, [recipe.replace("/", ".")]
        while waiting:
            name = waiting.pop()
            if name not in self._modules:
                self._modules[name] = self._read(name)
            if name not in hashes and self._modules[name]:
                hashes[name], imported = self._modules[name]
                waiting += imported
        return hashlib.sha256(repr(sorted(hashes.items())).encode()).hexdigest()[:32]

    def _read(self, module):
        """A module's hash and the names it imports, or None when it is not one of ours."""
        stem = module.replace(".", "/")
        candidates = [root / name for root in self._roots for name in (f"{stem}.py", f"{stem}/__init__.py")]
        path = next((path for path in candidates if path.is_file()), None)
        if not path:
            return None
        source = path.read_bytes()
        digest = hashlib.sha256(module.encode() + source)
        key = digest.hexdigest()[:32]
        package = module.split(".")[:None if path.name == "__init__.py" else -1]
        self.imports[key] = self._known_imports.get(key) or _imports(source, package)
        # A data file beside the module, or one folder up, counts once the module names it.
        for data in sorted([*path.parent.iterdir(), *path.parent.parent.iterdir()]):
            if data.suffix not in ("", ".py") and f'"{data.name}"'.encode() in source:
                digest.update(data.read_bytes())
        return digest.hexdigest(), self.imports[key]


def _imports(source, package):
    """Every dotted name that the source's import statements could load."""
    try:
        tree = ast.parse(source)
    except (SyntaxError, ValueError):
        return []  # running the recipe reports it
    paths = []
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            paths += [alias.name.split(".") for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = package[:len(package) + 1 - node.level] if node.level else []
            base = base + (node.module.split(".") if node.module else [])
            paths += [base + [alias.name] for alias in node.names]
    return sorted({".".join(path[:length + 1]) for path in paths for length in range(len(path))})
