"""A tiny XML builder: tag("step", id=1, oneToOne=True, group=[1, 2])."""

from html import escape

DECLARATION = '<?xml version="1.0" encoding="UTF-8"?>\n'


def _spell(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        return f"{value:.4f}".rstrip("0").rstrip(".")
    if isinstance(value, (list, tuple, range)):
        return ",".join(map(_spell, value))
    return escape(str(value))


def _flatten(children):
    for child in children:
        if hasattr(child, "__iter__") and not isinstance(child, str):
            yield from _flatten(child)
        elif child is not None:
            yield child


class Element:
    def __init__(self, name, children, attributes):
        self.name = name
        self.children = list(_flatten(children))
        self.attributes = {key: value for key, value in attributes.items() if value is not None}

    def text(self, depth=0):
        indent = "  " * depth
        head = indent + "<" + self.name + "".join(f' {k}="{_spell(v)}"' for k, v in self.attributes.items())
        if not self.children:
            return f"{head}/>\n"
        if isinstance(self.children[0], Element):
            body = "\n" + "".join(child.text(depth + 1) for child in self.children) + indent
        else:
            body = _spell(self.children)
        return f"{head}>{body}</{self.name}>\n"

    def to_bytes(self, _suffix):
        return document(self).encode()


def tag(name, /, *children, **attributes):
    """An element. Children are elements or plain values, or lists of either; None is left out."""
    return Element(name, children, attributes)


def fields(**values):
    """One element a value, holding it as text: fields(img="a.png") is [<img>a.png</img>]."""
    return [tag(name, value) for name, value in values.items()]


def document(*elements):
    """The text of a file whose top-level elements stand side by side."""
    return DECLARATION + "".join(element.text() for element in elements)
