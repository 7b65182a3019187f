"""Turns one sprite's drawing into a plain SVG document and then into pixels."""

import re

import figures
from output import ToolError, run
from pixels import pack
from sources import Element

SVG_TAGS = set(
    "g defs path rect circle ellipse line polyline polygon text tspan textPath use symbol clipPath mask pattern "
    "linearGradient radialGradient stop filter svg".split()
)
GRADIENTS = {
    "down": ("linearGradient", {"x2": "0", "y2": "1"}),
    "across": ("linearGradient", {}),
    "diagonal": ("linearGradient", {"y2": "1"}),
    "radial": ("radialGradient", {}),
    "lit": ("radialGradient", {"cx": ".4", "cy": ".3", "r": ".8"}),
}
PAINTS = {
    "gold": "down(#fff0b3,#f2c14e,#a86f12)",
    "glass": "down(#2c2050,#150d2b)",
    "wood": "down(#74391b,#4d220e,#2c1207)",
    "paper": "down(#ffffff,#ece6d8)",
    "silver": "down(#ffffff,#c3c9d6,#737b8f)",
    "green": "down(#5fd36c,#1b8a38)",
    "amber": "down(#ffd060,#e07f10)",
    "red": "down(#f0625d,#a91d2b)",
    "blue": "down(#4aa5ff,#1a55b8)",
    "violet": "down(#a56bf5,#5523a8)",
    "grey": "down(#77728a,#423d52)",
}
GRADIENT = re.compile(rf"({'|'.join(GRADIENTS)})\((.*)\)")
REFERENCE = re.compile(r"url\(#([^)]+)\)")
FIGURE_PLACE = ("of", "x", "y", "size")


def view_box(sprite):
    size = sprite.numbers("size", [1, 2])
    width, height = size[0], size[-1]
    centred = sprite.attributes.get("origin") == "center"
    return (-width / 2, -height / 2, width, height) if centred else (0, 0, width, height)


class Drawing:
    """The SVG of one sprite, with the definitions that it needs and no others."""

    def __init__(self, sprite, sprites, definitions):
        self._sprites = sprites
        self._definitions = definitions
        self._box = view_box(sprite)
        self._needed = {}
        self._drawn = [sprite]
        self._source = sprite
        self._scope = 0
        self._scopes = 0
        body = self._convert_all(sprite.children)
        scale = sprite.number("scale", "1.5")
        self.pixels = [max(1, round(length * scale)) for length in self._box[2:]]
        attributes = {
            "xmlns": "http://www.w3.org/2000/svg",
            "width": str(self.pixels[0]),
            "height": str(self.pixels[1]),
            "viewBox": " ".join(map(str, self._box)),
            "preserveAspectRatio": "none",
            "font-family": "Lato, Noto Sans Devanagari",
            "font-weight": "900",
            "text-anchor": "middle",
        }
        self.document = Element("svg", attributes, [Element("defs", {}, list(self._needed.values())), *body])

    def render(self):
        """The sprite's file and the line beside it."""
        return pack(self.render_png())

    def render_png(self):
        # The same drawing can be rendered on two threads at once, as a sprite and as a portrait, so its figures
        # are placed in a copy of the document.
        try:
            return run("rsvg-convert", stdin=_with_figures_placed(self.document).xml().encode())
        except ToolError as error:
            raise self._source.error(error) from None

    def _convert_all(self, children):
        return [child if isinstance(child, str) else self._convert(child) for child in children]

    def _convert(self, element):
        if element.tag not in SVG_TAGS | {"emoji", "icon", "draw"} and not element.tag.startswith("fe"):
            raise element.error(f"unknown element <{element.tag}>")
        attributes = {name: self._value(name, value, element) for name, value in element.attributes.items()}
        result = element.changed(attributes=attributes, children=self._convert_all(element.children))
        if element.tag == "draw":
            result = self._borrow(result)
        return self._wrap(result)

    def _value(self, name, value, element):
        if name in ("fill", "stroke") and (gradient := GRADIENT.fullmatch(PAINTS.get(value, value))):
            return self._gradient(gradient[1], gradient[2].split(","))
        if name == "id":
            return f"{value}-{self._scope}"
        if name == "href":
            return "#" + self._reference(value.lstrip("#"), element)
        return REFERENCE.sub(lambda match: f"url(#{self._reference(match[1], element)})", value)

    def _reference(self, name, element):
        """Ids are made unique to each borrowed drawing, since two sheets may use the same one."""
        unique = f"{name}-{self._scope}"
        sprite = self._drawn[-1]
        if unique not in self._needed and not any(e.attributes.get("id") == name for e in sprite.walk()):
            if (sprite.path, name) not in self._definitions:
                raise element.error(f"unknown id '{name}'")
            self._needed[unique] = self._convert(self._definitions[sprite.path, name])
        return unique

    def _define(self, tag, attributes, children):
        element = Element(tag, dict(attributes), children)
        key = element.xml()
        element.attributes["id"] = f"auto{len(self._needed)}"
        return f"url(#{self._needed.setdefault(key, element).attributes['id']})"

    def _gradient(self, kind, stops):
        children = []
        for index, stop in enumerate(stops):
            colour, _, offset = stop.strip().partition(" ")
            offset = offset or str(index / max(1, len(stops) - 1))
            children.append(Element("stop", {"offset": offset, "stop-color": colour}))
        return self._define(*GRADIENTS[kind], children)

    def _filter(self, steps):
        x, y, width, height = self._box
        reach = 2 * max(width, height) + 600  # generous, since the element may sit in a scaled group
        region = {"x": x - reach, "y": y - reach, "width": width + 2 * reach, "height": height + 2 * reach}
        attributes = {"filterUnits": "userSpaceOnUse", "color-interpolation-filters": "sRGB"}
        return self._define("filter", attributes | {k: str(v) for k, v in region.items()}, steps)

    def _halo(self, blur, drop, colour):
        layers = [Element("feMergeNode"), Element("feMergeNode", {"in": "SourceGraphic"})]
        return self._filter([
            Element("feGaussianBlur", {"in": "SourceAlpha", "stdDeviation": str(blur)}),
            Element("feOffset", {"dy": str(drop), "result": "shape"}),
            Element("feFlood", {"flood-color": colour}),
            Element("feComposite", {"in2": "shape", "operator": "in"}),
            Element("feMerge", {}, layers),
        ])

    def _wrap(self, element):
        """Puts the element into one group for each of our own attributes that it has."""
        own = element.attributes
        groups = []
        if own.keys() & {"at", "rotate", "zoom"}:
            at, rotate, zoom = own.pop("at", "0 0"), own.pop("rotate", "0"), own.pop("zoom", "1")
            groups.append({"transform": f"translate({at}) rotate({rotate}) scale({zoom})"})
        if "saturate" in own:
            step = Element("feColorMatrix", {"type": "saturate", "values": own.pop("saturate")})
            groups.append({"filter": self._filter([step])})
        if "blur" in own:
            groups.append({"filter": self._filter([Element("feGaussianBlur", {"stdDeviation": own.pop("blur")})])})
        if "glow" in own:
            blur, _, colour = own.pop("glow").partition(" ")
            groups.append({"filter": self._halo(blur, 0, colour or "#ffd96a")})
        if "shadow" in own:
            blur = element.number("shadow")
            del own["shadow"]
            groups.append({"filter": self._halo(blur, blur * 0.8, "#00000090")})
        for attributes in groups:
            element = Element("g", attributes, [element])
        return element

    def _borrow(self, draw):
        name = draw.need("of")
        sprite = self._sprites.get(name)
        if not sprite or any(sprite is other for other in self._drawn):
            raise draw.error(f"cannot draw the sprite '{name}'")
        outer_scope = self._scope
        self._scopes += 1
        self._scope = self._scopes
        self._drawn.append(sprite)
        body = self._convert_all(sprite.children)
        self._drawn.pop()
        self._scope = outer_scope

        left, top, width, height = view_box(sprite)
        transform = (
            f"translate({draw.number('x', '0')} {draw.number('y', '0')}) "
            f"scale({draw.number('size', str(width)) / width}) translate({-left - width / 2} {-top - height / 2})"
        )
        others = {key: value for key, value in draw.attributes.items() if key not in FIGURE_PLACE}
        return draw.changed(tag="g", attributes=others, children=[Element("g", {"transform": transform}, body)])


def _with_figures_placed(element):
    """A copy of the element in which emoji and icons have become what the SVG renderer draws."""
    children = [child if isinstance(child, str) else _with_figures_placed(child) for child in element.children]
    if element.tag not in ("emoji", "icon"):
        return element.changed(children=children)
    name, x, y, size = element.need("of"), element.number("x", "0"), element.number("y", "0"), element.number("size")
    attributes = {key: value for key, value in element.attributes.items() if key not in FIGURE_PLACE}
    if element.tag == "icon":
        return element.changed(tag="path", attributes=attributes | {"d": figures.icon_outline(name, x, y, size)},
                               children=children)
    width = size * figures.EMOJI_CELL[0] / figures.EMOJI_CELL[1]
    place = {"x": x - width / 2, "y": y - size / 2, "width": width, "height": size}
    attributes |= {key: str(value) for key, value in place.items()}
    attributes["href"] = figures.emoji_address(name)
    return element.changed(tag="image", attributes=attributes, children=children)
