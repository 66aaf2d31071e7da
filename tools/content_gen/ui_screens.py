"""Loose pictures under UI/, Secret/ and Product/ that the screens load by name."""
from svg import Layer, rrect, ellipse, circle, smooth, star, heart, tube, lighten, darken, OUTLINE, SW
import letters


def trash(pressed):
    L = Layer()
    body = "#9fd4f5" if not pressed else "#ff9fb6"
    L.shape(smooth([(40, 70), (160, 70), (148, 190), (52, 190)], n=2), body)
    for x in (75, 100, 125):
        L.line([(x, 95), (x + (x - 100) * 0.1, 170)], darken(body, 0.3), 8)
    lid_y = 52 if not pressed else 36
    ang = 0 if not pressed else -0.25
    from svg import rotate
    lid = rotate(rrect(28, lid_y, 144, 22, 10), ang, 40, lid_y + 11)
    handle = rotate(rrect(80, lid_y - 16, 40, 22, 10), ang, 40, lid_y + 11)
    L.shape(handle, lighten(body, 0.3))
    L.shape(lid, lighten(body, 0.2))
    return [L], (0, 0, 200, 200), (200, 200)


def pictures(cat):
    out = []
    for name, pressed in (("sub_tc_n", False), ("sub_tc_p", True)):
        layers, view, size = trash(pressed)
        out.append(("UI/" + name, layers, view, size))
    return out
