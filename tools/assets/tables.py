"""Data tables into Tables/."""

import csv

from sources import find


def build(root, output, sprite_sets):
    """Gives the keys of the local texts."""
    texts = find(root / "tables" / "texts", "*.csv")
    return {row["id"] for path in texts for row in csv.DictReader(path.read_text().splitlines())}
