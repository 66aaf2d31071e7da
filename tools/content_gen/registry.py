"""Drawing styles of the wardrobe: a style draws one item's layers from its data's params."""
from svg import Layer

STYLES = {}


def style(kind, name):
    def deco(fn):
        key = (kind, name)
        if key in STYLES:
            raise ValueError("style %s/%s defined twice" % key)
        STYLES[key] = fn
        return fn
    return deco


def layers(*names):
    return {n: Layer() for n in names}
