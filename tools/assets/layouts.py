"""Layouts into Prefab/<Name>.xml, with styles, definitions, includes and repeats resolved."""

import re

from primitives import PRIMITIVES, mistakes
from sources import Element, SourceError, evaluate, find, read_xml, to_text

ARITHMETIC = re.compile(r"\$\(((?:[^()]|\((?:[^()]|\([^()]*\))*\))*)\)")
DEEPEST_NESTING = 40


def build(root, output, sprite_sets, text_keys):
    """Gives every mistake found, so that one run shows them all."""
    library = Library([read_xml(path) for path in find(root / "layouts", "*.xml")])
    errors = []
    for name, layout in library.layouts.items():
        try:
            resolved = library.resolve(layout)
        except SourceError as error:
            errors.append(error)
            continue
        for element in resolved.walk():
            errors += [element.error(mistake) for mistake in mistakes(element, sprite_sets, text_keys)]
            _follow_language(element)
        output.write(f"Prefab/{name}.xml", resolved.xml() + "\n")
    return errors


def _follow_language(element):
    scripts = element.attributes.get("script", "").split()
    if element.tag == "Text" and "key" in element.attributes and "TextFont" not in scripts:
        element.attributes["script"] = " ".join([*scripts, "TextFont"])


def _without(attributes, *names):
    return {name: value for name, value in attributes.items() if name not in names}


def _substituted(element, values, use=None):
    """A copy with each $name replaced. With `use`, mistakes in the copy are reported at that element."""
    names = "|".join(map(re.escape, sorted(values, key=len, reverse=True)))
    attributes = {}
    for name, text in element.attributes.items():
        value = re.sub(rf"\$({names})", lambda match: values[match[1]], text) if values else text
        if value or not text or name in ("if", "unless"):
            attributes[name] = value
    children = [_substituted(child, values, use) for child in element.elements()]
    place = use or element
    return Element(element.tag, attributes, children, place.path, place.line)


def _is_wanted(element):
    no = ("", "false", "False")
    return element.attributes.get("if", "true") not in no and element.attributes.get("unless", "") in no


def _calculated(element):
    def result(match):
        return to_text(evaluate(match[1], {}, element))

    attributes = {name: ARITHMETIC.sub(result, value) for name, value in element.attributes.items()}
    return element.changed(attributes=attributes)


def _fill_slots(root, use):
    contents = {}
    for child in use.elements():
        plain = child.changed(attributes=_without(child.attributes, "slot"))
        contents.setdefault(child.attributes.get("slot"), []).append(plain)
    for parent in list(root.walk()):
        children = []
        for child in parent.children:
            children += contents.pop(child.attributes.get("name"), []) if child.tag == "Slot" else [child]
        parent.children = children
    root.children += contents.pop(None, [])
    for name in contents:
        raise use.error(f"<{use.tag}> has no slot '{name}'")


class Library:
    """Every layout, style and definition of the project, by name."""

    def __init__(self, roots):
        self.layouts = {}
        self._styles = {}
        self._definitions = {}
        for root in roots:
            if root.tag != "Kit":
                self._add(self.layouts, "layout", root.path.stem, root)
                continue
            for entry in root.elements():
                if entry.tag == "Style":
                    self._add(self._styles, "style", entry.need("name"), entry)
                elif entry.tag == "Define" and len(entry.elements()) == 1:
                    self._add(self._definitions, "definition", entry.need("name"), entry)
                else:
                    raise entry.error("a <Kit> holds only <Style>, and <Define> with one root element")

    @staticmethod
    def _add(named, kind, name, element):
        if name in named:
            raise element.error(f"the {kind} '{name}' already exists at {named[name].path}:{named[name].line}")
        named[name] = element

    def resolve(self, element, depth=0):
        if depth > DEEPEST_NESTING:
            raise element.error(f"<{element.tag}> contains itself")
        for text in element.children:
            if isinstance(text, str):
                raise element.error(f"stray text '{text.strip()}'")
        element = self._styled(_calculated(element))
        if element.tag == "Include":
            return self.resolve(self._included(element), depth + 1)
        if element.tag in self._definitions:
            return self.resolve(self._instance(element), depth + 1)
        if element.tag not in PRIMITIVES:
            raise element.error(f"unknown element <{element.tag}>")
        defaults = self._style(element.tag, element) if element.tag in self._styles else {}
        attributes = {name: value for name, value in (defaults | element.attributes).items() if value != ""}
        children = [self.resolve(child, depth + 1) for child in self._repeated(element.elements())]
        return element.changed(attributes=attributes, children=children)

    def _style(self, name, user, outer=()):
        if name not in self._styles or name in outer:
            raise user.error(f"the style '{name}' builds on itself" if name in outer else f"unknown style '{name}'")
        return _without(self._styled(self._styles[name], (*outer, name)).attributes, "name")

    def _styled(self, element, outer=()):
        attributes = {}
        for name in element.attributes.get("style", "").split():
            attributes |= self._style(name, element, outer)
        return element.changed(attributes=attributes | _without(element.attributes, "style", "if", "unless"))

    def _included(self, include):
        name = include.need("layout")
        if name not in self.layouts:
            raise include.error(f"unknown layout '{name}'")
        root = self.layouts[name]
        attributes = root.attributes | _without(include.attributes, "layout")
        return include.changed(tag=root.tag, attributes=attributes, children=root.children + include.children)

    def _instance(self, use):
        definition = self._definitions[use.tag]
        defaults = _without(definition.attributes, "name")
        values = {name: use.attributes.get(name, default) for name, default in defaults.items()}
        root = _substituted(definition.elements()[0], values, use)
        root.attributes |= _without(use.attributes, *defaults)
        _fill_slots(root, use)
        return root

    def _repeated(self, elements):
        for element in filter(_is_wanted, map(_calculated, elements)):
            if element.tag != "Repeat":
                yield element
                continue
            each = element.attributes.get("each")
            items = each.split() if each is not None else [""] * int(element.number("count"))
            counter = element.attributes.get("as", "i")
            for index, item in enumerate(items, int(element.number("from", "0"))):
                values = {counter: str(index), counter + "t": item if each else f"${counter}t"}
                yield from self._repeated([_substituted(child, values) for child in element.elements()])
