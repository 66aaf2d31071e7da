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
