"""Reading source files so that every mistake can be reported with its file and line."""

import math
from dataclasses import dataclass, field, replace
from functools import lru_cache
from pathlib import Path
from xml.parsers import expat
from xml.sax.saxutils import escape, quoteattr


class SourceError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: error: {message}")


@dataclass
class Element:
    """An XML element that remembers where it was written. Its children are elements and runs of text."""

    tag: str
    attributes: dict = field(default_factory=dict)
    children: list = field(default_factory=list)
    path: Path = None
    line: int = 0

    def error(self, message):
        return SourceError(self.path, self.line, message)

    def need(self, name):
        if name not in self.attributes:
            raise self.error(f"<{self.tag}> needs the attribute '{name}'")
        return self.attributes[name]

    def numbers(self, name, counts, default=None):
        text = self.need(name) if default is None else self.attributes.get(name, default)
        try:
            values = [float(word) for word in text.split()]
        except ValueError:
            values = []
        if len(values) not in counts:
            raise self.error(f"'{name}' takes {' or '.join(map(str, counts))} number(s), not '{text}'")
        return values

    def number(self, name, default=None):
        return self.numbers(name, [1], default)[0]

    def changed(self, **fields):
        return replace(self, **fields)

    def elements(self):
        return [child for child in self.children if isinstance(child, Element)]

    def walk(self):
        yield self
        for child in self.elements():
            yield from child.walk()

    def xml(self):
        attributes = "".join(f" {name}={quoteattr(value)}" for name, value in self.attributes.items())
        inner = "".join(escape(child) if isinstance(child, str) else child.xml() for child in self.children)
        return f"<{self.tag}{attributes}>{inner}</{self.tag}>" if inner else f"<{self.tag}{attributes}/>"


def read_xml(path):
    parser = expat.ParserCreate()
    parser.buffer_text = True
    open_elements = [Element("")]

    def start(tag, attributes):
        element = Element(tag, attributes, [], path, parser.CurrentLineNumber)
        open_elements[-1].children.append(element)
        open_elements.append(element)

    def text(run):
        if run.strip():
            open_elements[-1].children.append(run)

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda tag: open_elements.pop()
    parser.CharacterDataHandler = text
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise SourceError(path, error.lineno, expat.ErrorString(error.code)) from None
    return open_elements[0].children[0]


def find(folder, *patterns):
    return sorted(path for pattern in patterns for path in folder.rglob(pattern))


_FUNCTIONS = {
    "__builtins__": {},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    **{function.__name__: function for function in (abs, min, max, round, int, str, len, range, math.sqrt)},
}


@lru_cache(maxsize=None)
def _compiled(expression):
    return compile(expression.strip(), "<expression>", "eval")


def evaluate(expression, variables, element):
    """The value of a Python expression in one of the project's own sources."""
    try:
        return eval(_compiled(expression), _FUNCTIONS | variables)
    except Exception as error:
        raise element.error(f"in '{expression}': {error}") from None


def to_text(value):
    return f"{round(value, 3) + 0:.10g}" if isinstance(value, float) else str(value)
