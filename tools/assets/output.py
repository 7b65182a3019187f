"""The folder of built assets: makes only what changed, in parallel, and removes what is no longer made."""

import hashlib
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from functools import lru_cache
from pathlib import Path


class ToolError(Exception):
    """An outside program refused its input."""


def run(*command, stdin=b""):
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        complaint = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise ToolError(complaint.split("\n")[0])
    return result.stdout


@lru_cache(maxsize=None)
def code_version(*modules):
    """Part of a recipe, so that a change to the code that follows it rebuilds the result."""
    code = b"".join((Path(__file__).parent / f"{module}.py").read_bytes() for module in modules)
    return hashlib.sha1(code).hexdigest()


class Output:
    def __init__(self, folder):
        self.folder = folder
        self._manifest = folder / ".manifest.json"
        self._wanted = set()
        self._jobs = []
        self._pool = ThreadPoolExecutor(os.cpu_count())
        try:
            self._hashes = json.loads(self._manifest.read_text())
        except (OSError, ValueError):
            self._hashes = {}

    def write(self, name, content):
        data = content.encode() if isinstance(content, str) else content
        self.make(name, data, lambda: data)

    def make(self, name, recipe, produce):
        """Stores the bytes of produce(), unless the file was made from an equal recipe before."""
        self.make_all([name], recipe, lambda: [produce()])

    def make_all(self, names, recipe, produce):
        digest = hashlib.sha1(repr(recipe).encode()).hexdigest()
        self._wanted.update(names)
        if not all(self._hashes.get(name) == digest and (self.folder / name).exists() for name in names):
            self._jobs.append(self._pool.submit(self._store, names, digest, produce))

    def settle(self):
        """Waits for what has been asked for so far to be made."""
        for job in self._jobs:
            job.exception()

    def read(self, name):
        """A file made before, or None."""
        path = self.folder / name
        return path.read_bytes() if path.exists() else None

    def finish(self, errors):
        """Lets every job end, and gives `errors` together with those of the jobs."""
        errors = errors + [job.exception() for job in self._jobs if job.exception()]
        if not errors:  # a build that stopped early has not named all that it wants
            for name in self._hashes.keys() - self._wanted:
                (self.folder / name).unlink(missing_ok=True)
                del self._hashes[name]
        self._manifest.write_text(json.dumps(self._hashes))
        return errors

    def _store(self, names, digest, produce):
        for name, data in zip(names, produce()):
            path = self.folder / name
            path.parent.mkdir(parents=True, exist_ok=True)
            partial = path.with_name(path.name + ".partial")
            partial.write_bytes(data)
            partial.replace(path)
            self._hashes[name] = digest
