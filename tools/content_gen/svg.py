"""Point-based vector drawing: every shape is a list of points, so bounds are exact and
pictures can be cropped tightly, mirrored or moved without an SVG transform."""
import math

OUTLINE = "#4a3034"
SW = 7.0  # the one outline weight of the whole wardrobe, in design pixels

# A colour filter applied when colours are written (used for the greyed "off" icons).
color_filter = None

_grad_counter = [0]


def hex_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = hex_rgb(a), hex_rgb(b)
    return rgb_hex(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#2a1a1e", t)


def grey_off(c):
    r, g, b = hex_rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    y = 190 + (y - 150) * 0.35
    return rgb_hex(y, y, y)


def col(c):
    return color_filter(c) if color_filter and c not in (None, "none") else c


# ---------------------------------------------------------------- point helpers

def ellipse(cx, cy, rx, ry, n=72, rot=0.0, a0=0.0, a1=2 * math.pi):
    pts = []
    closed = abs(a1 - a0 - 2 * math.pi) < 1e-6
    cnt = n if closed else n + 1
    cr, sr = math.cos(rot), math.sin(rot)
    for i in range(cnt):
        a = a0 + (a1 - a0) * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return pts


def circle(cx, cy, r, n=64):
    return ellipse(cx, cy, r, r, n)


def rrect(x, y, w, h, r, n=8):
    r = min(r, w / 2, h / 2)
    pts = []
    for (cx, cy, a) in ((x + w - r, y + r, -math.pi / 2), (x + w - r, y + h - r, 0),
                        (x + r, y + h - r, math.pi / 2), (x + r, y + r, math.pi)):
        for i in range(n + 1):
            t = a + (math.pi / 2) * i / n
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def smooth(ctrl, closed=True, n=10):
    """Catmull-Rom curve through the control points, sampled n points per span."""
    pts = []
    m = len(ctrl)
    spans = m if closed else m - 1
    for i in range(spans):
        p0 = ctrl[(i - 1) % m] if closed or i > 0 else ctrl[0]
        p1 = ctrl[i % m]
        p2 = ctrl[(i + 1) % m]
        p3 = ctrl[(i + 2) % m] if closed or i + 2 < m else ctrl[-1]
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            pts.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t +
                                    (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2 +
                                    (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3)
                             for j in (0, 1)))
    if not closed:
        pts.append(ctrl[-1])
    return pts


def capsule(p0, p1, r0, r1=None, n=16):
    r1 = r0 if r1 is None else r1
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    a = math.atan2(dy, dx)
    pts = []
    for i in range(n + 1):
        t = a - math.pi / 2 + math.pi * i / n
        pts.append((p1[0] + r1 * math.cos(t), p1[1] + r1 * math.sin(t)))
    for i in range(n + 1):
        t = a + math.pi / 2 + math.pi * i / n
        pts.append((p0[0] + r0 * math.cos(t), p0[1] + r0 * math.sin(t)))
    return pts


def star(cx, cy, r_out, r_in, k=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * k):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / k
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart(cx, cy, s):
    pts = []
    for i in range(80):
        t = 2 * math.pi * i / 80
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * s / 16, cy - y * s / 16))
    return pts


def mirror(pts, axis=540.0):
    return [(2 * axis - x, y) for (x, y) in reversed(pts)]


def move(pts, dx, dy):
    return [(x + dx, y + dy) for (x, y) in pts]


def scale(pts, s, cx, cy, sy=None):
    sy = s if sy is None else sy
    return [(cx + (x - cx) * s, cy + (y - cy) * sy) for (x, y) in pts]


def rotate(pts, ang, cx, cy):
    c, s = math.cos(ang), math.sin(ang)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for (x, y) in pts]


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def bounds(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return (min(xs), min(ys), max(xs), max(ys))


def _d(pts, closed):
    s = "M%.1f,%.1f" % pts[0] + "".join("L%.1f,%.1f" % p for p in pts[1:])
    return s + ("Z" if closed else "")


# ---------------------------------------------------------------- layers

class Layer:
    """One picture: SVG elements in design coordinates plus their bounds."""

    def __init__(self):
        self.els = []  # (kind, data) drawn in order
        self.box = None

    def empty(self):
        return not self.els

    def _grow(self, b, pad):
        b = (b[0] - pad, b[1] - pad, b[2] + pad, b[3] + pad)
        if self.box is None:
            self.box = b
        else:
            self.box = (min(self.box[0], b[0]), min(self.box[1], b[1]),
                        max(self.box[2], b[2]), max(self.box[3], b[3]))

    def shape(self, pts, fill, stroke=OUTLINE, sw=SW, shade=True, opacity=1.0, closed=True):
        """A filled shape with the house outline and a soft top-light gradient."""
        b = bounds(pts)
        self.els.append(("shape", dict(pts=pts, fill=fill, stroke=stroke, sw=sw, shade=shade,
                                       opacity=opacity, closed=closed, box=b)))
        self._grow(b, (sw / 2 if stroke else 0) + 1)
        return self

    def grad(self, pts, top, bottom, stroke=None, sw=SW, opacity=1.0):
        """A shape filled with a vertical two-colour gradient (skies, walls, floors)."""
        self.shape(pts, top, stroke=stroke, sw=sw, shade=False, opacity=opacity)
        self.els[-1][1]["grad"] = (top, bottom)
        return self

    def flat(self, pts, fill, opacity=1.0):
        return self.shape(pts, fill, stroke=None, shade=False, opacity=opacity)

    def line(self, pts, color=OUTLINE, sw=SW, opacity=1.0, cap="round"):
        b = bounds(pts)
        self.els.append(("line", dict(pts=pts, color=color, sw=sw, opacity=opacity, cap=cap)))
        self._grow(b, sw / 2 + 1)
        return self

    def shine(self, cx, cy, rx, ry, rot=0.0, opacity=0.55):
        return self.flat(ellipse(cx, cy, rx, ry, 32, rot), "#ffffff", opacity)

    def extend(self, other):
        for e in other.els:
            self.els.append(e)
        if other.box:
            self._grow(other.box, 0)
        return self

    def moved(self, dx, dy):
        out = Layer()
        for kind, d in self.els:
            d2 = dict(d)
            d2["pts"] = move(d["pts"], dx, dy)
            if "box" in d:
                b = d["box"]
                d2["box"] = (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy)
            out.els.append((kind, d2))
        if self.box:
            b = self.box
            out.box = (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy)
        return out

    def body(self, defs):
        """SVG element text; gradient definitions are appended to defs."""
        out = []
        for kind, d in self.els:
            if kind == "shape":
                fill = col(d["fill"])
                grad = d.get("grad")
                if grad or (d["shade"] and fill not in (None, "none")):
                    top, bottom = ((col(grad[0]), col(grad[1])) if grad else
                                   (lighten(fill, 0.22), darken(fill, 0.08)))
                    _grad_counter[0] += 1
                    gid = "g%d" % _grad_counter[0]
                    b = d["box"]
                    defs.append(
                        '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%.1f" '
                        'x2="0" y2="%.1f"><stop offset="0" stop-color="%s"/>'
                        '<stop offset="1" stop-color="%s"/></linearGradient>'
                        % (gid, b[1], b[3], top, bottom))
                    fill_attr = "url(#%s)" % gid
                else:
                    fill_attr = fill or "none"
                attrs = 'fill="%s"' % fill_attr
                if d["stroke"]:
                    attrs += (' stroke="%s" stroke-width="%.1f" stroke-linejoin="round"'
                              % (col(d["stroke"]), d["sw"]))
                if d["opacity"] < 1:
                    attrs += ' opacity="%.2f"' % d["opacity"]
                out.append('<path d="%s" %s/>' % (_d(d["pts"], d["closed"]), attrs))
            else:
                attrs = ('fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="%s" '
                         'stroke-linejoin="round"' % (col(d["color"]), d["sw"], d["cap"]))
                if d["opacity"] < 1:
                    attrs += ' opacity="%.2f"' % d["opacity"]
                out.append('<path d="%s" %s/>' % (_d(d["pts"], False), attrs))
        return "".join(out)


def document(layers, view, size):
    """An SVG of the given layers (drawn first to last) showing the design rectangle view
    (x, y, w, h) at size (w, h) pixels."""
    defs = []
    _grad_counter[0] = 0  # ids per document, so unchanged pictures give unchanged files
    body = "".join(l.body(defs) for l in layers)
    x, y, w, h = view
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="%.2f %.2f %.2f %.2f"><defs>%s</defs>%s</svg>\n'
            % (size[0], size[1], x, y, w, h, "".join(defs), body))


def tube(center, r0, r1=None, n=8, caps=True):
    """A smooth band of varying radius along a centre line (arms, tails, straps, strands)."""
    r1 = r0 if r1 is None else r1
    line = smooth(center, closed=False, n=n) if len(center) > 2 else [
        lerp(center[0], center[1], i / 12) for i in range(13)]
    m = len(line)
    left, right = [], []
    for i, p in enumerate(line):
        a = line[max(0, i - 1)]
        b = line[min(m - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        r = r0 + (r1 - r0) * i / (m - 1)
        left.append((p[0] + nx * r, p[1] + ny * r))
        right.append((p[0] - nx * r, p[1] - ny * r))
    pts = list(left)
    if caps:
        e, eb = line[-1], line[-2]
        a = math.atan2(e[1] - eb[1], e[0] - eb[0])
        pts += [(e[0] + r1 * math.cos(a + math.pi / 2 - math.pi * k / 10),
                 e[1] + r1 * math.sin(a + math.pi / 2 - math.pi * k / 10)) for k in range(1, 10)]
    pts += list(reversed(right))
    if caps:
        s, sb = line[0], line[1]
        a = math.atan2(s[1] - sb[1], s[0] - sb[0])
        pts += [(s[0] + r0 * math.cos(a + math.pi / 2 - math.pi * k / 10),
                 s[1] + r0 * math.sin(a + math.pi / 2 - math.pi * k / 10)) for k in range(1, 10)]
    return pts


def transformed(layer, s, dx, dy, stroke_scale=None):
    """A copy of layer with every point p mapped to p * s + (dx, dy)."""
    ss = s if stroke_scale is None else stroke_scale
    out = Layer()
    for kind, d in layer.els:
        d2 = dict(d)
        d2["pts"] = [(x * s + dx, y * s + dy) for (x, y) in d["pts"]]
        if "box" in d:
            b = d["box"]
            d2["box"] = (b[0] * s + dx, b[1] * s + dy, b[2] * s + dx, b[3] * s + dy)
        d2["sw"] = d["sw"] * ss if d.get("sw") else d.get("sw")
        out.els.append((kind, d2))
    if layer.box:
        b = layer.box
        out.box = (b[0] * s + dx, b[1] * s + dy, b[2] * s + dx, b[3] * s + dy)
    return out


def fit(layers, box, target, min_stroke=0.0):
    """Scale and move layers so that their bounds fill the target rectangle (x, y, w, h)."""
    from functools import reduce
    bs = [l.box for l in layers if l.box]
    b = reduce(lambda a, c: (min(a[0], c[0]), min(a[1], c[1]), max(a[2], c[2]), max(a[3], c[3])),
               bs) if box is None else box
    w, h = b[2] - b[0], b[3] - b[1]
    s = min(target[2] / w, target[3] / h)
    dx = target[0] + (target[2] - w * s) / 2 - b[0] * s
    dy = target[1] + (target[3] - h * s) / 2 - b[1] * s
    return [transformed(l, s, dx, dy, max(s, min_stroke)) for l in layers]


def clip_rect(pts, x0, y0, x1, y1):
    """The part of a polygon inside a rectangle (Sutherland-Hodgman), for stripes and
    two-tone fills that must stay inside an outline."""
    def clip(poly, inside, cross):
        out = []
        for i in range(len(poly)):
            a, b = poly[i - 1], poly[i]
            if inside(b):
                if not inside(a):
                    out.append(cross(a, b))
                out.append(b)
            elif inside(a):
                out.append(cross(a, b))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / ((b[0] - a[0]) or 1e-9))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / ((b[1] - a[1]) or 1e-9), y)

    p = list(pts)
    for inside, cross in ((lambda q: q[0] >= x0, at_x(x0)), (lambda q: q[0] <= x1, at_x(x1)),
                          (lambda q: q[1] >= y0, at_y(y0)), (lambda q: q[1] <= y1, at_y(y1))):
        if not p:
            break
        p = clip(p, inside, cross)
    return p


def inside(pts, x, y):
    c = False
    n = len(pts)
    for i in range(n):
        (xa, ya), (xb, yb) = pts[i - 1], pts[i]
        if (ya > y) != (yb > y) and x < xa + (xb - xa) * (y - ya) / (yb - ya):
            c = not c
    return c
