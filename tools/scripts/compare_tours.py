#!/usr/bin/python3
"""Compares two tours picture by picture, in every language folder that both hold.

    tools/scripts/compare_tours.py BEFORE AFTER [--tolerance 2]

Two pictures match when no channel of any pixel differs by more than the tolerance, out of 255. Prints each
picture that differs, is missing or is new, with how far and where, and exits with 1 if any does.
"""

import argparse
import sys
from pathlib import Path

import numpy
from PIL import Image


def difference(before, after, tolerance):
    """None if the pictures match, else what is wrong with them."""
    first = numpy.asarray(Image.open(before).convert("RGB"), dtype=numpy.int16)
    second = numpy.asarray(Image.open(after).convert("RGB"), dtype=numpy.int16)
    if first.shape != second.shape:
        return f"is {second.shape[1]}x{second.shape[0]}, was {first.shape[1]}x{first.shape[0]}"
    apart = numpy.abs(first - second).max(axis=2)
    over = apart > tolerance
    if not over.any():
        return None
    rows, columns = numpy.nonzero(over)
    return (
        f"{over.sum()} pixels differ by up to {apart.max()}/255, "
        f"within x {columns.min()}..{columns.max()}, y {rows.min()}..{rows.max()}"
    )


def compare(before, after, tolerance):
    """Gives a line for each picture that is not alike in both folders."""
    names = {path.relative_to(before) for path in before.rglob("*.png")}
    new_names = {path.relative_to(after) for path in after.rglob("*.png")}
    for name in sorted(names | new_names):
        if name not in new_names:
            yield f"{name}: missing"
        elif name not in names:
            yield f"{name}: new"
        elif (fault := difference(before / name, after / name, tolerance)) is not None:
            yield f"{name}: {fault}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("before", type=Path)
    parser.add_argument("after", type=Path)
    parser.add_argument("--tolerance", type=int, default=2, help="the largest difference allowed, out of 255")
    options = parser.parse_args()
    faults = list(compare(options.before, options.after, options.tolerance))
    for fault in faults:
        print(fault)
    count = len(list(options.before.rglob("*.png")))
    print(f"{len(faults)} of {count} pictures differ" if faults else f"all {count} pictures match")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
