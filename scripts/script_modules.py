"""Loads another generator as a module, for its drawing, prefab and sound helpers. The
generators are named make-<thing>.py, which `import` cannot name."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def load(file):
    """Runs scripts/<file> as a fresh module (its top level only, not its main) and returns it.
    Every call makes a new one, so no two callers share its state."""
    name = os.path.splitext(file)[0].removeprefix("make-").replace("-", "_")
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module
