"""The elements that the engine knows, and the values that their attributes take."""

import re

_NUMBER = r"[-+]?(\d+\.?\d*|\.\d+)"


def _numbers(*counts):
    pattern = "|".join(r"\s+".join([_NUMBER] * count) for count in counts)
    return pattern, " or ".join(map(str, counts)) + " number(s)"


def _one_of(*words):
    return "|".join(words), "one of " + ", ".join(words)


ANY = (r"(?s).*", "")
NUMBER = _numbers(1)
PAIR = _numbers(2)
EDGES = _numbers(1, 4)
FLAG = _one_of("true", "false")
AXES = _one_of("x", "y", "both")
COLOUR = (r"#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?", "#rrggbb or #rrggbbaa")
POINT = (rf"center|left|right|(top|bottom)(-left|-right)?|{PAIR[0]}", "a side, a corner, center or two numbers")
ALIGNMENT = {"align": _one_of("left", "center", "right"), "valign": _one_of("top", "middle", "bottom")}

NODE = {
    "name": ANY, "script": ANY, "at": PAIR, "size": PAIR, "anchor": POINT, "pivot": POINT, "stretch": AXES,
    "inset": EDGES, "scale": _numbers(1, 2), "rotate": _numbers(1, 3), "active": FLAG, "alpha": NUMBER,
    "clip": FLAG, "blocks": FLAG, "floating": FLAG, "toggle-group": _one_of("true", "false", "optional"),
}
IMAGE = NODE | {
    "sprite": ANY, "color": COLOUR, "mode": _one_of("simple", "sliced", "tiled", "fit"), "fill": NUMBER,
    "fill-mode": _one_of("clockwise", "counterclockwise", "horizontal", "vertical"), "additive": FLAG,
}
CONTROL = IMAGE | {"interactable": FLAG}
LINE = NODE | ALIGNMENT | {"spacing": _numbers(1, 2), "padding": EDGES, "fit": AXES}

PRIMITIVES = {
    "Node": NODE,
    "Image": IMAGE,
    "Picture": IMAGE | {"round": FLAG},
    "Text": NODE | ALIGNMENT | {
        "text": ANY, "key": ANY, "font-size": NUMBER, "min-size": NUMBER, "color": COLOUR, "gradient": COLOUR,
        "shadow": COLOUR, "outline": COLOUR, "wrap": FLAG, "markup": FLAG, "line-spacing": NUMBER, "fit": AXES,
        "max-width": NUMBER,
    },
    "Button": CONTROL | {"disabled-sprite": ANY},
    "Toggle": CONTROL | {"on": FLAG},
    "Slider": CONTROL | {"min": NUMBER, "max": NUMBER, "value": NUMBER, "whole": FLAG, "vertical": FLAG},
    "Input": IMAGE | {"limit": NUMBER, "digits": FLAG},
    "Scroll": IMAGE | {"direction": _one_of("vertical", "horizontal"), "bar": COLOUR},
    "Row": LINE,
    "Column": LINE,
    "Grid": LINE | {"cell": PAIR, "columns": NUMBER},
}


def mistakes(element, sprite_sets, text_keys):
    """What is wrong with the attributes of a primitive element."""
    known = PRIMITIVES[element.tag]
    for name, value in element.attributes.items():
        if name in known:
            pattern, description = known[name]
            if not re.fullmatch(pattern, value.strip()):
                yield f"'{name}' takes {description}, not '{value}'"
        elif "script" not in element.attributes:
            yield f"unknown attribute '{name}' on <{element.tag}>"

        if name == "sprite" or name.endswith("-sprite"):
            set_name, _, sprite = value.rpartition("/")
            if sprite not in sprite_sets.get(set_name, ()):
                yield f"unknown sprite '{value}'"
        elif name == "sprites" and value not in sprite_sets:
            yield f"unknown sprite set '{value}'"
        elif name == "key" and value not in text_keys:
            yield f"unknown text key '{value}'"
