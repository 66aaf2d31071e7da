"""A rounded stroke alphabet of our own for the word stickers, badges and buttons (SVG text is
not rasterized, and every letter the player sees is drawn here)."""
from svg import smooth, ellipse, circle, OUTLINE, SW

G = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]],
    "B": [[(0, 6), (0, 0), (2.7, 0), (3.6, 0.8), (3.6, 2.2), (2.7, 3), (0, 3)],
          [(2.7, 3), (3.9, 3.8), (3.9, 5.2), (3, 6), (0, 6)]],
    "C": [("s", [(3.9, 1), (2.4, 0), (0.8, 0.5), (0, 3), (0.8, 5.5), (2.4, 6), (3.9, 5)])],
    "D": [[(0, 0), (0, 6), (2, 6), (3.6, 5), (4, 3), (3.6, 1), (2, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [("s", [(3.9, 1), (2.4, 0), (0.8, 0.5), (0, 3), (0.8, 5.5), (2.4, 6), (4, 4.6)]),
          [(4, 4.6), (4, 3.4), (2.4, 3.4)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(2, 0), (2, 6)], [(0.8, 0), (3.2, 0)], [(0.8, 6), (3.2, 6)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.6)], [(1.3, 2.5), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3.2), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [("o", (2, 3, 2, 3))],
    "P": [[(0, 6), (0, 0), (2.8, 0), (4, 0.9), (4, 2.1), (2.8, 3), (0, 3)]],
    "R": [[(0, 6), (0, 0), (2.8, 0), (4, 0.9), (4, 2.1), (2.8, 3), (0, 3)], [(2.2, 3), (4, 6)]],
    "S": [("s", [(3.8, 0.8), (2, 0), (0.3, 0.9), (0.6, 2.4), (2, 3), (3.5, 3.6), (3.8, 5.1),
                 (2, 6), (0.2, 5.2)])],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [("s", [(0, 0), (0, 4.2), (2, 6), (4, 4.2), (4, 0)])],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 2.4), (3, 6), (4, 0)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "Z": [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    "!": [[(2, 0), (2, 3.9)], ("d", (2, 5.7))],
    "?": [("s", [(0.3, 1.2), (2, 0), (3.7, 1.2), (3.4, 2.5), (2, 3.3), (2, 4.1)]), ("d", (2, 5.7))],
    "0": [("o", (2, 3, 1.8, 3))],
    "1": [[(0.9, 1.2), (2.2, 0), (2.2, 6)], [(0.9, 6), (3.5, 6)]],
    "2": [("s", [(0.3, 1.2), (2, 0), (3.7, 1.2), (3.3, 3), (0.2, 6)]), [(0.2, 6), (4, 6)]],
    "3": [("s", [(0.3, 0.8), (2, 0), (3.6, 1), (3.4, 2.4), (1.8, 3)]),
          ("s", [(1.8, 3), (3.7, 3.8), (3.6, 5.3), (2, 6), (0.2, 5.2)])],
    "4": [[(3, 6), (3, 0), (0, 4.2), (4, 4.2)]],
    "5": [[(3.8, 0), (0.5, 0), (0.3, 2.8)], ("s", [(0.3, 2.8), (2.2, 2.5), (3.8, 3.8), (3.5, 5.5),
                                                  (2, 6), (0.2, 5.3)])],
    "6": [("s", [(3.5, 0.4), (2, 0), (0.4, 1.5), (0, 4), (1, 5.8), (2.6, 5.9), (3.8, 4.6),
                 (3.4, 3.2), (2, 2.8), (0.3, 3.6)])],
    "7": [[(0, 0), (4, 0), (1.5, 6)]],
    "8": [("o", (2, 1.5, 1.6, 1.5)), ("o", (2, 4.4, 1.9, 1.6))],
    "9": [("s", [(3.7, 2.4), (2, 3.2), (0.3, 2.2), (0.6, 0.5), (2, 0), (3.6, 0.8), (3.8, 2.6),
                 (3.2, 5), (1.5, 6), (0.4, 5.6)])],
    ".": [("d", (2, 5.7))],
    " ": [],
}
ADVANCE = {"I": 4.4, "1": 4.6, "!": 3.2, ".": 3.0, " ": 3.0}


def strokes(ch, x, y, u):
    """Centre lines of one glyph with its top-left at (x, y), u pixels per grid unit."""
    out, dots = [], []
    for s in G[ch]:
        if isinstance(s, tuple) and s[0] == "s":
            out.append(smooth([(x + a * u, y + b * u) for a, b in s[1]], closed=False, n=8))
        elif isinstance(s, tuple) and s[0] == "o":
            cx, cy, rx, ry = s[1]
            pts = ellipse(x + cx * u, y + cy * u, rx * u, ry * u, 48)
            out.append(pts + [pts[0]])
        elif isinstance(s, tuple) and s[0] == "d":
            dots.append((x + s[1][0] * u, y + s[1][1] * u))
        else:
            out.append([(x + a * u, y + b * u) for a, b in s])
    return out, dots


def text_width(text, u, gap=1.3):
    w = 0.0
    for ch in text:
        w += (ADVANCE.get(ch, 4.0) + gap) * u
    return w - gap * u


def draw_text(L, text, cx, cy, u, fill, outline=OUTLINE, weight=1.0, gap=1.3, shadow=True, ow=SW):
    """Centred word: a dark outline stroke under a coloured stroke, like the other parts."""
    w = text_width(text, u, gap)
    x = cx - w / 2
    y = cy - 3 * u
    lines, dots = [], []
    for ch in text:
        adv = ADVANCE.get(ch, 4.0)
        off = (adv - 4.0) / 2 * u if ch in ADVANCE else 0
        s, d = strokes(ch, x + off, y, u)
        lines += s
        dots += d
        x += (adv + gap) * u
    core = u * weight
    if shadow:
        for s in lines:
            L.line([(px + 0, py + u * 0.35) for px, py in s], outline, core + 2 * ow, 0.35)
    for s in lines:
        L.line(s, outline, core + 2 * ow)
    for (px, py) in dots:
        L.flat(circle(px, py, core / 2 + ow), outline)
    for s in lines:
        L.line(s, fill, core)
    for (px, py) in dots:
        L.flat(circle(px, py, core / 2), fill)
    return L
