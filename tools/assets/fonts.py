"""The three fonts of the client. The engine shapes Devanagari with the Hindi font's own rules as it draws."""

from pathlib import Path

COPIED = {
    "English": Path("/usr/share/fonts/truetype/lato/Lato-Bold.ttf"),
    "Chinese": Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
    "India1": Path("/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf"),
}


def build(project, output):
    for name, path in COPIED.items():
        output.make(f"Fonts/{name}.ttf", (path, path.stat().st_size), path.read_bytes)
