"""Expands the loops, conditions, shapes and {expressions} of a sprite sheet."""

import re

from sources import evaluate, to_text

EXPRESSION = re.compile(r"\{([^{}]+)\}")
RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)")


def _typed(word):
    if re.fullmatch(r"-?(0|[1-9]\d*)", word):
        return int(word)
    return float(word) if re.fullmatch(r"-?\d*\.\d+", word) else word


def _values(text):
    values = []
    for word in map(str.strip, text.split("|")) if "|" in text else text.split():
        bounds = RANGE.fullmatch(word)
        values += range(int(bounds[1]), int(bounds[2]) + 1) if bounds else [_typed(word)]
    return values


def shapes_of(sheet):
    return {element.need("name"): element for element in sheet.elements() if element.tag == "shape"}


def expand(children, variables, shapes):
    return [result for child in children for result in _expand_one(child, variables, shapes)]


def _expand_one(element, variables, shapes):
    if isinstance(element, str) or element.tag == "shape":
        return [element] if isinstance(element, str) else []

    def filled(text):
        return EXPRESSION.sub(lambda match: to_text(evaluate(match[1], variables, element)), text)

    if "if" in element.attributes and not evaluate(element.attributes["if"], variables, element):
        return []
    attributes = {name: filled(value) for name, value in element.attributes.items() if name != "if"}
    element = element.changed(attributes=attributes)

    if element.tag == "for":
        return [result for row in _rows(element) for result in expand(element.children, variables | row, shapes)]
    if element.tag == "let":
        return expand(element.children, variables | {k: _typed(v) for k, v in attributes.items()}, shapes)
    if element.tag in shapes:
        return [_draw_shape(element, variables, shapes)]
    if element.tag == "sprite" and "size" in attributes:
        width, height = element.numbers("size", [1, 2])[0], element.numbers("size", [1, 2])[-1]
        variables = variables | {"w": width, "h": height}
    children = [filled(child) if isinstance(child, str) else child for child in element.children]
    return [element.changed(children=expand(children, variables, shapes))]


def _rows(loop):
    columns = {name: _values(text) for name, text in loop.attributes.items()}
    if len({len(values) for values in columns.values()}) != 1:
        raise loop.error("<for> needs lists of one length")
    return [dict(zip(columns, row)) for row in zip(*columns.values())]


def _draw_shape(use, variables, shapes):
    """A group that holds the shape's drawing, and takes the attributes that are not parameters."""
    shape = shapes[use.tag]
    defaults = {name: value for name, value in shape.attributes.items() if name != "name"}
    arguments = {name: _typed(use.attributes.get(name, value)) for name, value in defaults.items()}
    others = {name: value for name, value in use.attributes.items() if name not in defaults}
    inner_shapes = {name: other for name, other in shapes.items() if other is not shape}
    return use.changed(tag="g", attributes=others, children=expand(shape.children, variables | arguments, inner_shapes))
