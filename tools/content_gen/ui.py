"""Pictures of the screens: icons of kinds and gifts, badges, buttons, panels and title art."""
import math
from svg import (Layer, rrect, ellipse, circle, smooth, star, heart, tube, capsule, fit, lighten,
                 darken, mix, OUTLINE, SW)
import letters

CREAM, PINK, MINT, SKY, LEMON, LILAC = "#fff7ec", "#ff9fb6", "#9fe0c8", "#9fd4f5", "#ffe38a", "#c9b5f2"
BROWN = OUTLINE

KIND_CELL = {"n": ("#fff7ec", "#e9c9a8"), "p": ("#ffd6df", "#ff8fab"), "off": ("#e6e3e3", "#bdb8b8")}


def kind_icon(kind, state, glyph, box=None):
    fill, edge = KIND_CELL[state]
    bg = Layer()
    bg.shape(rrect(6, 6, 116, 116, 26), fill, stroke=edge, sw=6, shade=False)
    if glyph and box:
        # a close-up: keep only what falls inside the rounded cell
        g = fit(glyph, box, (14, 14, 100, 100), min_stroke=0.45)
        g = [clip_layer(l, (12, 12, 116, 116)) for l in g]
    elif glyph:
        g = fit(glyph, None, (20, 20, 88, 88), min_stroke=0.45)
    else:
        g = [special_glyph(kind, state)]
    return [bg] + g, (0, 0, 128, 128)


def clip_layer(layer, rect):
    """Shapes cut to a rectangle (lines are kept when they start inside)."""
    from svg import clip_rect
    out = Layer()
    x0, y0, x1, y1 = rect
    for kind, d in layer.els:
        d2 = dict(d)
        if kind == "shape":
            pts = clip_rect(d["pts"], x0, y0, x1, y1)
            if len(pts) < 3:
                continue
            d2["pts"] = pts
        else:
            pts = [p for p in d["pts"] if x0 <= p[0] <= x1 and y0 <= p[1] <= y1]
            if len(pts) < 2:
                continue
            d2["pts"] = pts
        out.els.append((kind, d2))
    out.box = (x0, y0, x1, y1)
    return out


def special_glyph(kind, state):
    L = Layer()
    c = (lambda x: x)
    if kind == "Special":
        gift_box(L, 64, 72, 0.85, "#ff9fb6", "#ffffff")
    elif kind == "Face":
        L.shape(circle(64, 64, 40), "#fbeedd", sw=5)
        L.shape(star(48, 58, 12, 5), "#ffd75e", sw=3)
        L.shape(heart(82, 76, 12), "#ff8fab", sw=3)
    elif kind in ("EarLeft", "EarRight"):
        sx = 1 if kind == "EarLeft" else -1
        L.shape([(64 - sx * 34, 96), (64 - sx * 24, 30), (64 + sx * 36, 84)], "#f6a852", sw=5)
        L.shape(circle(64 + sx * 10, 60, 12), "#ff8fab", sw=4)
    elif kind == "Tailac":
        L.shape(tube([(30, 96), (60, 80), (84, 50), (96, 26)], 10, 7), "#f6a852", sw=5)
        L.shape(heart(70, 66, 18), "#ff6f9f", sw=4)
    elif kind == "Bg":
        L.shape(rrect(26, 30, 76, 68, 12), c("#bfe6fb"), sw=5)
        L.shape(smooth([(28, 86), (52, 66), (76, 80), (100, 70), (100, 96), (28, 96)], n=6),
                c("#8fd07a"), sw=5)
        L.shape(circle(80, 50, 10), c("#ffd75e"), sw=4)
    else:
        L.shape(rrect(24, 34, 80, 60, 16), c("#ffe38a"), sw=5)
        letters.draw_text(L, "A", 64, 64, 5, c("#ff8fab"), shadow=False)
    return L


GIFT_COLORS = ["#ff9fb6", "#9fd4f5", "#9fe0c8", "#ffe38a", "#c9b5f2", "#ffb27a"]


def gift_box(L, cx, cy, s, box, ribbon, label=None):
    L.shape(rrect(cx - 40 * s, cy - 10 * s, 80 * s, 56 * s, 8 * s), box, sw=SW * min(1, s))
    L.shape(rrect(cx - 46 * s, cy - 28 * s, 92 * s, 24 * s, 8 * s), lighten(box, 0.2),
            sw=SW * min(1, s))
    L.flat(rrect(cx - 9 * s, cy - 28 * s, 18 * s, 74 * s, 3 * s), ribbon)
    for sign in (-1, 1):
        L.shape(smooth([(cx, cy - 28 * s), (cx + sign * 34 * s, cy - 56 * s),
                        (cx + sign * 40 * s, cy - 34 * s)], n=6), ribbon, sw=SW * min(1, s) * 0.8)
    if label:
        letters.draw_text(L, label, cx, cy + 20 * s, 3.2 * s, "#ffffff", shadow=False)


def special_icon(kind):
    L = Layer()
    L.shape(rrect(6, 6, 116, 116, 26), "#fff7ec", stroke="#e9c9a8", sw=6, shade=False)
    if kind.startswith("gift") and kind[4:].isdigit():
        i = int(kind[4:])
        gift_box(L, 64, 70, 0.95, GIFT_COLORS[(i - 1) % 6], "#ffffff", str(i))
    elif kind == "gift_star":
        gift_box(L, 64, 70, 0.95, "#ffd75e", "#ff8fab")
        L.shape(star(98, 28, 16, 7), "#fff3a0", sw=4)
    elif kind == "bundle_star":
        L.shape(star(64, 66, 46, 20), "#ffd75e")
        L.shine(52, 50, 10, 6, -0.6)
        L.shape(star(100, 30, 12, 5), "#fff3a0", sw=4)
    elif kind == "bundle_garden":
        L.line([(64, 84), (60, 102), (66, 118)], "#5a9a48", 7)
        L.shape(ellipse(86, 106, 16, 8, rot=-0.5), "#8fd06a", sw=5)
        for k in range(5):
            a = -math.pi / 2 + k * 2 * math.pi / 5
            L.shape(circle(64 + 24 * math.cos(a), 60 + 24 * math.sin(a), 20), "#ff9fb6", sw=5)
        L.shape(circle(64, 60, 14), "#ffd75e", sw=5)
    elif kind == "bundle_sea":
        L.shape(smooth([(24, 74), (44, 44), (84, 44), (104, 64), (86, 92), (44, 94)], n=8),
                "#7cc6e8")
        L.shape(smooth([(100, 66), (118, 46), (118, 90)], n=4), "#7cc6e8")
        L.flat(circle(46, 62, 6), OUTLINE)
        L.line([(60, 52), (66, 70), (60, 86)], OUTLINE, 4)
    return [L], (0, 0, 128, 128)


def pumpkin(L, cx, cy, r, sw=SW):
    L.shape(rrect(cx - r * 0.12, cy - r * 1.05, r * 0.24, r * 0.45, r * 0.08), "#6b8e3a", sw=sw)
    for dx in (-0.45, 0.45):
        L.shape(ellipse(cx + dx * r, cy, r * 0.62, r * 0.78), "#f08a2c", sw=sw)
    L.shape(ellipse(cx, cy, r * 0.58, r * 0.82), "#f79a3a", sw=sw)
    L.shine(cx - r * 0.2, cy - r * 0.4, r * 0.15, r * 0.08, -0.5)


def halloween_badge():
    L = Layer()
    L.shape(circle(32, 32, 28), "#4b3262", stroke="#ffffff", sw=4, shade=False)
    pumpkin(L, 32, 35, 17, sw=3)
    L.flat(smooth([(25, 32), (29, 28), (31, 34)], n=3), "#4b3262")
    L.flat(smooth([(35, 34), (37, 28), (41, 32)], n=3), "#4b3262")
    return [L], (0, 0, 64, 64)


def all_pictures(cat):
    out = []
    import ui_screens
    out += ui_screens.pictures(cat)
    return out
