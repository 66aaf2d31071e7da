"""Faces and hair: eyes, mouths, eyebrows, cheeks, front and back hair."""
import math
from registry import style, layers
from svg import (ellipse, circle, smooth, star, heart, tube, capsule, mirror, move, rotate,
                 lighten, darken, OUTLINE, SW)
import figure as F

EYES = (F.EYE_L, F.EYE_R)


def _round_eye(L, cx, cy, iris, rx=36, ry=42, ir=27, sparkle=False):
    L.shape(ellipse(cx, cy, rx, ry), "#ffffff", shade=False)
    L.shape(ellipse(cx, cy + 4, ir, ir * 1.1), iris)
    L.flat(ellipse(cx, cy + 6, ir * 0.52, ir * 0.6), darken(iris, 0.7))
    L.flat(circle(cx - ir * 0.35, cy - ir * 0.35, ir * 0.3), "#ffffff")
    L.flat(circle(cx + ir * 0.35, cy + ir * 0.45, ir * 0.14), "#ffffff")
    if sparkle:
        L.flat(star(cx + ir * 0.4, cy - ir * 0.45, ir * 0.32, ir * 0.12, 4), "#ffffff")
    L.line(smooth([(cx - rx - 4, cy - ry * 0.45), (cx, cy - ry - 6), (cx + rx + 4, cy - ry * 0.45)],
                  closed=False, n=8), OUTLINE, 10)


def _closed(L, cx, cy):
    outer = smooth([(cx - 34, cy + 20), (cx, cy - 14), (cx + 34, cy + 20)], closed=False, n=8)
    inner = smooth([(cx + 26, cy + 22), (cx, cy + 10), (cx - 26, cy + 22)], closed=False, n=8)
    L.shape(outer + inner, OUTLINE, sw=4, shade=False)


@style("Eye", "round")
def eye_round(p):
    d = layers("Eye")
    for (x, y) in EYES:
        _round_eye(d["Eye"], x, y, p["iris"], sparkle=p.get("sparkle", False),
                   rx=p.get("rx", 36), ry=p.get("ry", 42), ir=p.get("ir", 27))
    return d


@style("Eye", "sleepy")
def eye_sleepy(p):
    d = layers("Eye")
    L = d["Eye"]
    for (x, y) in EYES:
        L.shape(ellipse(x, y + 2, 34, 26, a0=0, a1=math.pi, n=32) + [(x - 34, y + 2)], "#ffffff",
                shade=False)
        L.flat(ellipse(x, y + 4, 22, 20, a0=0, a1=math.pi, n=24), p["iris"])
        L.line([(x - 40, y - 8), (x + 40, y - 8)], OUTLINE, 12)
        L.line([(x - 30, y - 4), (x - 10, y + 2)], OUTLINE, 5, 0.0)
    return d


@style("Eye", "happy")
def eye_happy(p):
    d = layers("Eye")
    for (x, y) in EYES:
        _closed(d["Eye"], x, y)
    return d


@style("Eye", "wink")
def eye_wink(p):
    d = layers("Eye")
    _round_eye(d["Eye"], F.EYE_L[0], F.EYE_L[1], p["iris"])
    _closed(d["Eye"], F.EYE_R[0], F.EYE_R[1])
    d["Eye"].flat(star(F.EYE_R[0] + 56, F.EYE_R[1] - 40, 16, 6, 4), "#ffd75e")
    return d


@style("Eye", "shape")
def eye_shape(p):
    d = layers("Eye")
    L = d["Eye"]
    for (x, y) in EYES:
        pts = star(x, y, 44, 20) if p["shape"] == "star" else heart(x, y + 2, 40)
        L.shape(pts, p["color"])
        L.shine(x - 12, y - 14, 10, 6, -0.6, 0.8)
    return d


@style("Eye", "slit")
def eye_slit(p):
    d = layers("Eye")
    L = d["Eye"]
    for (x, y) in EYES:
        L.shape(ellipse(x, y, 38, 36), p["iris"])
        L.flat(smooth([(x, y - 30), (x + 8, y), (x, y + 30), (x - 8, y)], n=6), OUTLINE)
        L.flat(circle(x - 14, y - 14, 7), "#ffffff")
    return d


@style("Eye", "gloss")
def eye_gloss(p):
    d = layers("Eye")
    L = d["Eye"]
    for (x, y) in EYES:
        L.shape(ellipse(x, y, 26, 33), p.get("color", "#3a2a30"))
        L.flat(circle(x - 8, y - 12, 8), "#ffffff")
        L.flat(circle(x + 9, y + 12, 4), "#ffffff")
    if p.get("tears"):
        for (x, y) in EYES:
            L.shape(smooth([(x + 24, y + 30), (x + 34, y + 54), (x + 24, y + 64), (x + 14, y + 54)],
                           n=6), "#a8dcff", sw=4)
    return d


M = F.MOUTH


def _w(L, dy=0, width=32):
    x, y = M
    L.line(smooth([(x - width, y - 8 + dy), (x - width / 2, y + 8 + dy), (x, y - 2 + dy),
                   (x + width / 2, y + 8 + dy), (x + width, y - 8 + dy)], closed=False, n=6),
           OUTLINE, 6)


@style("Mouth", "w")
def mouth_w(p):
    d = layers("Mouth")
    _w(d["Mouth"])
    if p.get("tongue"):
        d["Mouth"].shape(smooth([(526, 796), (554, 796), (552, 826), (540, 832), (528, 826)], n=6),
                         "#f47f95", sw=5)
        d["Mouth"].line([(540, 800), (540, 818)], darken("#f47f95", 0.3), 4)
    if p.get("fangs"):
        for sx in (-1, 1):
            d["Mouth"].shape([(540 + sx * 10, 794), (540 + sx * 24, 797), (540 + sx * 17, 818)],
                             "#ffffff", sw=4, shade=False)
    return d


@style("Mouth", "open")
def mouth_open(p):
    d = layers("Mouth")
    L = d["Mouth"]
    x, y = M
    w, h = p.get("w", 30), p.get("h", 34)
    L.shape(smooth([(x - w, y - 8), (x + w, y - 8), (x + w * 0.7, y + h * 0.6), (x, y + h),
                    (x - w * 0.7, y + h * 0.6)], n=8), "#9c3b4b", shade=False)
    L.flat(ellipse(x, y + h * 0.62, w * 0.55, h * 0.28), "#f47f95")
    if p.get("teeth"):
        L.flat(smooth([(x - w * 0.9, y - 6), (x + w * 0.9, y - 6), (x + w * 0.7, y + 4),
                       (x - w * 0.7, y + 4)], n=4), "#ffffff")
    L.shape(smooth([(x - w, y - 8), (x + w, y - 8), (x + w * 0.7, y + h * 0.6), (x, y + h),
                    (x - w * 0.7, y + h * 0.6)], n=8), "none", shade=False)
    return d


@style("Mouth", "o")
def mouth_o(p):
    d = layers("Mouth")
    d["Mouth"].shape(ellipse(M[0], M[1] + 8, 16, 20), "#9c3b4b", shade=False)
    d["Mouth"].flat(ellipse(M[0], M[1] + 18, 9, 6), "#f47f95")
    return d


@style("Mouth", "kiss")
def mouth_kiss(p):
    d = layers("Mouth")
    x, y = M
    d["Mouth"].line(smooth([(x - 6, y - 12), (x + 12, y - 4), (x + 2, y + 4), (x + 12, y + 12),
                            (x - 6, y + 20)], closed=False, n=6), OUTLINE, 7)
    d["Mouth"].shape(heart(x + 50, y - 16, 14), "#ff8fab", sw=4)
    return d


@style("Mouth", "wavy")
def mouth_wavy(p):
    d = layers("Mouth")
    x, y = M
    d["Mouth"].line([(x - 36 + i * 6, y + 2 + 6 * math.sin(i * 1.2)) for i in range(13)], OUTLINE, 6)
    return d


@style("Mouth", "smirk")
def mouth_smirk(p):
    d = layers("Mouth")
    x, y = M
    d["Mouth"].line(smooth([(x - 30, y), (x, y + 14), (x + 30, y - 6), (x + 36, y - 14)],
                           closed=False, n=6), OUTLINE, 6)
    if p.get("tongue"):
        d["Mouth"].shape(smooth([(x + 8, y + 10), (x + 30, y + 2), (x + 34, y + 22), (x + 20, y + 30)],
                                n=6), "#f47f95", sw=5)
    return d


@style("Eyebrow", "arc")
def brow_arc(p):
    d = layers("Eyebrow")
    for sx, (x, y) in ((1, F.BROW_L), (-1, F.BROW_R)):
        tilt = p.get("tilt", 0) * sx
        pts = smooth([(x - 30, y + 8 - tilt), (x, y - 6), (x + 30, y + 8 + tilt)], closed=False,
                     n=8)
        if p.get("thick"):
            d["Eyebrow"].shape(tube(pts, 9, 7), p["color"], sw=5)
        else:
            d["Eyebrow"].line(pts, p["color"], 9)
    return d


@style("Eyebrow", "dots")
def brow_dots(p):
    d = layers("Eyebrow")
    for (x, y) in (F.BROW_L, F.BROW_R):
        d["Eyebrow"].shape(ellipse(x, y, 20, 13), p["color"], sw=5)
    return d


@style("Eyebrow", "wave")
def brow_wave(p):
    d = layers("Eyebrow")
    for (x, y) in (F.BROW_L, F.BROW_R):
        d["Eyebrow"].line([(x - 30 + i * 5, y + 5 * math.sin(i * 1.1)) for i in range(13)],
                          p["color"], 8)
    return d


@style("Eyebrow", "raised")
def brow_raised(p):
    d = layers("Eyebrow")
    x, y = F.BROW_L
    d["Eyebrow"].line(smooth([(x - 30, y + 8), (x, y - 4), (x + 30, y + 8)], closed=False, n=8),
                      p["color"], 9)
    x, y = F.BROW_R
    d["Eyebrow"].line(smooth([(x - 30, y - 4), (x, y - 26), (x + 30, y - 10)], closed=False, n=8),
                      p["color"], 9)
    return d


CHEEKS = (F.CHEEK_L, F.CHEEK_R)


@style("Cheek", "blush")
def cheek_blush(p):
    d = layers("Cheek")
    L = d["Cheek"]
    for (x, y) in CHEEKS:
        L.flat(ellipse(x, y, 44, 25), p["color"], p.get("alpha", 0.6))
        if p.get("lines"):
            for k in (-18, 0, 18):
                L.line([(x + k - 6, y + 10), (x + k + 6, y - 10)], darken(p["color"], 0.4), 5)
        if p.get("outline"):
            L.shape(ellipse(x, y, 30, 30), p["color"], sw=5)
    return d


@style("Cheek", "marks")
def cheek_marks(p):
    d = layers("Cheek")
    L = d["Cheek"]
    for (x, y) in CHEEKS:
        m = p["mark"]
        if m == "heart":
            L.shape(heart(x, y, 22), p["color"], sw=5)
        elif m == "star":
            L.shape(star(x, y, 24, 10), p["color"], sw=5)
        elif m == "freckles":
            for (dx, dy) in ((-16, -6), (4, 4), (18, -8), (-4, -14)):
                L.flat(circle(x + dx, y + dy, 5), p["color"])
        elif m == "swirl":
            L.line([(x + math.cos(t / 3) * t * 0.9, y + math.sin(t / 3) * t * 0.9)
                    for t in range(0, 30)], p["color"], 6)
    if p.get("plaster"):
        x, y = F.CHEEK_R
        pts = rotate([(x - 36, y - 12), (x + 36, y - 12), (x + 36, y + 12), (x - 36, y + 12)],
                     -0.5, x, y)
        L.shape(pts, "#f8d7b4", sw=5)
        L.flat(rotate([(x - 10, y - 10), (x + 10, y - 10), (x + 10, y + 10), (x - 10, y + 10)],
                      -0.5, x, y), "#efc49c")
    return d


def _fringe(L, color, pts):
    L.shape(smooth(pts, n=8), color)


@style("FrontHair", "bangs")
def hair_bangs(p):
    d = layers("FrontHair")
    L = d["FrontHair"]
    c = p["color"]
    kind = p["cut"]
    if kind == "straight":
        pts = [(380, 600), (400, 548), (470, 518), (540, 512), (610, 518), (680, 548), (700, 600),
               (670, 590), (650, 610), (615, 585), (580, 612), (540, 586), (500, 612), (465, 585),
               (430, 610), (410, 590)]
    elif kind == "sweep":
        pts = [(370, 620), (392, 548), (470, 514), (560, 510), (650, 528), (706, 580), (700, 606),
               (640, 575), (560, 560), (480, 580), (430, 640)]
    elif kind == "spiky":
        pts = [(372, 616), (396, 546), (470, 512), (560, 508), (650, 530), (706, 600), (660, 580),
               (640, 626), (600, 578), (560, 630), (520, 580), (476, 632), (450, 584), (400, 640)]
    else:  # curls
        pts = [(380, 590), (410, 540), (480, 512), (560, 510), (640, 526), (692, 566), (700, 596),
               (660, 600), (640, 580), (610, 600), (575, 580), (540, 604), (505, 580), (470, 602),
               (440, 580), (410, 604)]
    _fringe(L, c, pts)
    L.shine(480, 538, 50, 12, -0.15, 0.4)
    if p.get("tuft"):
        L.shape(tube([(540, 520), (548, 470), (585, 455), (596, 480)], 12, 5), c)
    return d


@style("FrontHair", "tuft")
def hair_tuft(p):
    d = layers("FrontHair")
    L = d["FrontHair"]
    for (a, b, c2) in (((520, 526), (500, 470), (470, 450)), ((540, 524), (550, 460), (590, 440)),
                       ((560, 528), (600, 486), (630, 490))):
        L.shape(tube([a, b, c2], 16, 6), p["color"])
    return d


def _back_tail(L, c, top, bottom, w):
    L.shape(tube([top, ((top[0] + bottom[0]) / 2 + 10, (top[1] + bottom[1]) / 2), bottom], w,
                 w * 0.45), c)


@style("BackHair", "long")
def back_long(p):
    d = layers("BackHair")
    L = d["BackHair"]
    c = p["color"]
    L.shape(smooth([(540, 470), (700, 500), (800, 640), (810, 860), (790, p.get("len", 1040)),
                    (700, p.get("len", 1040) - 20), (540, 980), (380, p.get("len", 1040) - 20),
                    (290, p.get("len", 1040)), (270, 860), (280, 640), (380, 500)], n=10), c)
    L.shine(390, 620, 30, 80, 0.2, 0.3)
    return d


@style("BackHair", "twintails")
def back_twin(p):
    d = layers("BackHair")
    L = d["BackHair"]
    c = p["color"]
    for sx in (-1, 1):
        x = 540 + sx * 250
        L.shape(smooth([(x - sx * 20, 560), (x + sx * 60, 620), (x + sx * 90, 780),
                        (x + sx * 60, 980), (x + sx * 20, 1020), (x + sx * 30, 880),
                        (x - sx * 10, 720)], n=10), c)
        L.shape(circle(x + sx * 4, 580, 26), p.get("tie", "#ff8fab"))
    return d


@style("BackHair", "ponytail")
def back_pony(p):
    d = layers("BackHair")
    L = d["BackHair"]
    c = p["color"]
    L.shape(smooth([(560, 480), (700, 450), (800, 520), (840, 680), (800, 860), (760, 900),
                    (770, 760), (720, 620), (620, 560)], n=10), c)
    L.shape(circle(700, 480, 26), p.get("tie", "#9fd4f5"))
    return d


@style("BackHair", "bun")
def back_bun(p):
    d = layers("BackHair")
    L = d["BackHair"]
    c = p["color"]
    for x in ((540,) if not p.get("double") else (400, 680)):
        L.shape(circle(x, 470, 78), c)
        L.line(smooth([(x - 40, 450), (x, 420), (x + 40, 450)], closed=False, n=6),
               darken(c, 0.3), 6)
    return d


@style("BackHair", "braids")
def back_braids(p):
    d = layers("BackHair")
    L = d["BackHair"]
    c = p["color"]
    for sx in (-1, 1):
        x = 540 + sx * 230
        for k in range(6):
            L.shape(ellipse(x + sx * (8 + k * 6), 640 + k * 64, 40 - k * 2, 40), c)
        L.shape(circle(x + sx * 44, 1020, 20), p.get("tie", "#ffd75e"))
    return d


# ---------------------------------------------------------------- more faces and hair

@style("Eye", "spiral")
def eye_spiral(p):
    d = layers("Eye")
    L = d["Eye"]
    for (x, y) in EYES:
        L.shape(circle(x, y, 38), "#ffffff", shade=False)
        pts = [(x + 3 * t * math.cos(t * 0.9), y + 3 * t * math.sin(t * 0.9))
               for t in [i * 0.5 for i in range(0, 23)]]
        L.line(pts, p.get("color", OUTLINE), 6)
    return d


@style("Eye", "cross")
def eye_cross(p):
    d = layers("Eye")
    L = d["Eye"]
    for (x, y) in EYES:
        for sx in (-1, 1):
            L.line([(x - 22, y - 22 * sx), (x + 22, y + 22 * sx)], p.get("color", OUTLINE), 12)
    return d


@style("Eye", "sharp")
def eye_sharp(p):
    """Determined eyes: the top lid cut straight at a slant."""
    d = layers("Eye")
    L = d["Eye"]
    for (x, y), sx in ((F.EYE_L, -1), (F.EYE_R, 1)):
        top = [(x - 38, y - 10 - sx * 8), (x + 38, y - 10 + sx * 8)]
        eye = [top[0], top[1]] + ellipse(x, y + 4, 38, 30, a0=0, a1=math.pi, n=24)
        L.shape(eye, "#ffffff", shade=False)
        L.flat(circle(x, y + 8, 18), p["iris"])
        L.flat(circle(x, y + 10, 9), darken(p["iris"], 0.7))
        L.flat(circle(x - 6, y + 2, 5), "#ffffff")
        L.line(top, OUTLINE, 12)
    return d


@style("Eye", "dot")
def eye_dot(p):
    d = layers("Eye")
    L = d["Eye"]
    r = p.get("r", 18)
    for (x, y) in EYES:
        L.flat(ellipse(x, y, r, r * 1.25), OUTLINE)
        L.flat(circle(x - r * 0.35, y - r * 0.45, r * 0.35), "#ffffff")
        if p.get("lash"):
            for k in (-1, 0, 1):
                L.line([(x + k * 14, y - r * 1.2), (x + k * 20, y - r * 1.2 - 16)], OUTLINE, 5)
    return d


@style("Eye", "surprised")
def eye_surprised(p):
    d = layers("Eye")
    L = d["Eye"]
    for (x, y) in EYES:
        L.shape(circle(x, y, 42), "#ffffff", shade=False)
        L.flat(circle(x, y + 4, 11), p.get("iris", OUTLINE))
        L.flat(circle(x - 3, y, 3), "#ffffff")
    return d


@style("Mouth", "mustache")
def mouth_mustache(p):
    d = layers("Mouth")
    L = d["Mouth"]
    c = p.get("color", "#5a3a2e")
    for sx in (-1, 1):
        L.shape(smooth([(540, 786), (540 + sx * 40, 774), (540 + sx * 84, 780),
                        (540 + sx * 100, 764), (540 + sx * 96, 796), (540 + sx * 50, 806)], n=8), c,
                sw=5)
    L.line(smooth([(522, 818), (540, 826), (558, 818)], closed=False, n=4), OUTLINE, 5)
    return d


@style("Mouth", "shout")
def mouth_shout(p):
    d = layers("Mouth")
    L = d["Mouth"]
    L.shape([(510, 784), (570, 784), (540, 846)], "#8a3040", sw=6)
    L.flat(smooth([(526, 826), (554, 826), (540, 842)], n=3), "#f47f95")
    L.flat([(514, 788), (566, 788), (560, 798), (520, 798)], "#ffffff")
    return d


@style("Mouth", "pout")
def mouth_pout(p):
    d = layers("Mouth")
    L = d["Mouth"]
    L.shape(smooth([(516, 806), (540, 794), (564, 806), (540, 818)], n=6),
            p.get("color", "#f47f95"), sw=5)
    if p.get("drop"):
        L.shape(smooth([(578, 806), (588, 830), (578, 842), (568, 830)], n=6), "#bfe6fb", sw=4)
    return d


@style("Mouth", "zigzag")
def mouth_zigzag(p):
    d = layers("Mouth")
    L = d["Mouth"]
    L.line([(500, 804), (516, 792), (532, 806), (548, 792), (564, 806), (580, 792)], OUTLINE, 6)
    if p.get("sweat"):
        L.shape(smooth([(640, 760), (652, 790), (640, 804), (628, 790)], n=6), "#bfe6fb", sw=4)
    return d


@style("Mouth", "bigsmile")
def mouth_bigsmile(p):
    d = layers("Mouth")
    L = d["Mouth"]
    L.shape(ellipse(540, 796, 50, 34, a0=0, a1=math.pi, n=32) + [(490, 796)], "#8a3040", sw=6)
    L.flat(ellipse(540, 816, 26, 12), "#f47f95")
    if p.get("teeth"):
        L.flat([(500, 798), (580, 798), (574, 808), (506, 808)], "#ffffff")
    return d


@style("Eyebrow", "bushy")
def brow_bushy(p):
    d = layers("Eyebrow")
    L = d["Eyebrow"]
    for (x, y), sx in ((F.BROW_L, -1), (F.BROW_R, 1)):
        tilt = p.get("tilt", 0) * sx
        L.shape(smooth([(x - 44, y + 10 - tilt), (x - 30, y - 12), (x + 30, y - 14),
                        (x + 46, y + 8 + tilt), (x, y + 6)], n=8), p["color"], sw=5)
    return d


@style("Eyebrow", "flat")
def brow_flat(p):
    d = layers("Eyebrow")
    L = d["Eyebrow"]
    for (x, y), sx in ((F.BROW_L, -1), (F.BROW_R, 1)):
        t = p.get("tilt", 0) * sx
        L.line([(x - 34, y - t), (x + 34, y + t)], p["color"], p.get("w", 12))
    return d


@style("Cheek", "paint")
def cheek_paint(p):
    d = layers("Cheek")
    L = d["Cheek"]
    kind = p.get("mark", "stripes")
    for (x, y), sx in ((F.CHEEK_L, -1), (F.CHEEK_R, 1)):
        if kind == "stripes":
            for k in (-14, 14):
                L.line([(x - 30, y + k - 6), (x + 30, y + k + 6)], p["color"], 10)
        elif kind == "snowflake":
            for j in range(3):
                a = j * math.pi / 3
                dx, dy = 20 * math.cos(a), 20 * math.sin(a)
                L.line([(x - dx, y - dy), (x + dx, y + dy)], p["color"], 6)
        elif kind == "dots":
            for (dx, dy) in ((-16, -8), (10, -14), (4, 10)):
                L.flat(circle(x + dx * sx, y + dy, 8), p["color"])
        else:  # whiskers
            for k in (-14, 0, 14):
                L.line([(x - 34 * sx, y + k * 0.6), (x + 34 * sx, y + k * 1.4)], p["color"], 4)
    return d


@style("FrontHair", "side")
def hair_side(p):
    """A side part: a long lock swept to one side and a short one on the other."""
    d = layers("FrontHair")
    L = d["FrontHair"]
    c = p["color"]
    pts = [(372, 660), (380, 560), (440, 520), (540, 506), (640, 520), (700, 560), (708, 610),
           (660, 570), (600, 560), (560, 544), (500, 580), (440, 640), (400, 720)]
    if p.get("flip"):
        pts = [(1080 - x, y) for (x, y) in pts]
    L.shape(smooth(pts, n=8), c)
    L.shine(470, 540, 46, 12, -0.2, 0.4)
    if p.get("clip"):
        L.shape(star(660 if not p.get("flip") else 420, 548, 22, 10), p["clip"], sw=5)
    return d


@style("FrontHair", "mohawk")
def hair_mohawk(p):
    d = layers("FrontHair")
    L = d["FrontHair"]
    c = p["color"]
    pts = [(500, 540)]
    for k in range(6):
        x = 500 + k * 16
        pts += [(x, 440 - abs(k - 2.5) * 8), (x + 8, 500)]
    pts += [(590, 540), (540, 556)]
    L.shape(smooth(pts, n=3), c)
    return d


@style("BackHair", "bob")
def back_bob(p):
    d = layers("BackHair")
    L = d["BackHair"]
    c = p["color"]
    y1 = p.get("len", 860)
    L.shape(smooth([(540, 470), (700, 490), (800, 620), (812, y1), (740, y1 + 30), (700, y1 - 20),
                    (540, y1 - 40), (380, y1 - 20), (340, y1 + 30), (268, y1), (280, 620),
                    (380, 490)], n=10), c)
    L.shine(390, 600, 26, 60, 0.2, 0.3)
    if p.get("band"):
        L.line(smooth([(350, 600), (420, 500), (540, 470), (660, 500), (730, 600)], closed=False,
                      n=8), p["band"], 20)
    return d


@style("BackHair", "curly")
def back_curly(p):
    d = layers("BackHair")
    L = d["BackHair"]
    c = p["color"]
    y1 = p.get("len", 1000)
    for k in range(9):
        t = k / 8
        for sx in (-1, 1):
            x = 540 + sx * (230 + 60 * math.sin(t * math.pi * 0.9))
            y = 520 + (y1 - 560) * t
            L.shape(circle(x, y, 66 - 12 * t), c)
    L.shape(smooth([(540, 460), (700, 490), (780, 620), (540, 640), (300, 620), (380, 490)],
                   n=8), c)
    return d


@style("BackHair", "sideponytail")
def back_sidepony(p):
    d = layers("BackHair")
    L = d["BackHair"]
    c = p["color"]
    L.shape(smooth([(300, 560), (250, 640), (230, 820), (270, 1000), (320, 1060), (310, 900),
                    (330, 740), (380, 620)], n=10), c)
    L.shape(smooth([(540, 470), (700, 500), (780, 620), (540, 640), (300, 620), (380, 500)],
                   n=8), c)
    L.shape(circle(330, 580, 28), p.get("tie", "#ff8fab"))
    return d
