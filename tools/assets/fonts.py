"""The three fonts of the client, and the pair table that goes with the Hindi one."""

from pathlib import Path

import hindi_font
from output import code_version
from sources import find

COPIED = {
    "English": Path("/usr/share/fonts/truetype/lato/Lato-Bold.ttf"),
    "Chinese": Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
}


def own_texts(project):
    paths = find(project / "assets", "*.csv", "*.xml")
    for folder in ("src", "standin"):
        paths += find(project / folder, "*.cpp", "*.h")
    return "\n".join(text for text in map(Path.read_text, paths) if not text.isascii())


def build(project, output):
    for name, path in COPIED.items():
        output.make(f"Fonts/{name}.ttf", (path, path.stat().st_size), path.read_bytes)

    # Only a syllable that is new to the font rebuilds it, and few are.
    syllables = hindi_font.syllables_for(own_texts(project))
    recipe = (code_version("hindi_font"), syllables)
    names = ["Fonts/India1.ttf", "Fonts/India1.pairs"]
    output.make_all(names, recipe, lambda: hindi_font.derive(syllables, COPIED.values()))
