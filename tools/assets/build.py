"""Builds a project's assets/ into the files that the client loads. See docs/assets.md."""

import argparse
import fcntl
import sys
from pathlib import Path

import fonts
import layouts
import sounds
import sprites
import tables
from output import Output
from sources import SourceError


def build(project, folder):
    """Gives the mistakes found in the sources."""
    root = project / "assets"
    output = Output(folder)
    try:
        fonts.build(project, output)
        sounds.build(root, output)
        sprite_sets = sprites.build(project, output)
        text_keys = tables.build(root, output, sprite_sets)
        errors = layouts.build(root, output, sprite_sets, text_keys)
    except SourceError as error:
        errors = [error]
    return output.finish(errors)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--project", type=Path, default=Path(__file__).resolve().parents[2])
    parser.add_argument("--output", type=Path, help="default: build/assets in the project")
    options = parser.parse_args()
    folder = options.output or options.project / "build" / "assets"
    folder.mkdir(parents=True, exist_ok=True)

    # Several build folders share one output.
    with open(folder / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        errors = build(options.project, folder)
    for error in errors:
        if not isinstance(error, SourceError):
            raise error
    for message in dict.fromkeys(map(str, errors)):
        print(message, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
