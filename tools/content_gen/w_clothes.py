"""Clothes: tops, bottoms, outers, one-pieces, vests, inner tops, socks, shoes and gloves."""
import math
from registry import style, layers
from svg import (ellipse, circle, smooth, star, heart, tube, capsule, mirror, move, rotate, rrect,
                 clip_rect, inside, lerp, lighten, darken, OUTLINE, SW)
import figure as F


def cloth(L, pts, p, color=None, shade=True):
    """A piece of cloth in its main colour with its pattern kept inside the outline."""
    c = color or p["color"]
    L.shape(pts, c, shade=shade)
    pat, acc = p.get("pattern"), p.get("accent", "#ffffff")
    xs = [q[0] for q in pts]
    ys = [q[1] for q in pts]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    if pat == "stripes":
        y = y0 + 22
        while y < y1:
            band = clip_rect(pts, x0 - 1, y, x1 + 1, y + 18)
            if len(band) > 2:
                L.flat(band, acc)
            y += 44
    elif pat == "check":
        x = x0 + 20
        while x < x1:
            band = clip_rect(pts, x, y0 - 1, x + 16, y1 + 1)
            if len(band) > 2:
                L.flat(band, acc, 0.45)
            x += 48
        y = y0 + 20
        while y < y1:
            band = clip_rect(pts, x0 - 1, y, x1 + 1, y + 16)
            if len(band) > 2:
                L.flat(band, acc, 0.45)
            y += 48
    elif pat in ("dots", "hearts", "stars"):
        r = 11
        row = 0
        y = y0 + 30
        while y < y1:
            x = x0 + 26 + (24 if row % 2 else 0)
            while x < x1:
                ok = all(inside(pts, x + dx, y + dy) for dx, dy in
                         ((r + 6, 0), (-r - 6, 0), (0, r + 6), (0, -r - 6)))
                if ok:
                    if pat == "dots":
                        L.flat(circle(x, y, r), acc)
                    elif pat == "hearts":
                        L.flat(heart(x, y, r + 2), acc)
                    else:
                        L.flat(star(x, y, r + 3, (r + 3) * 0.45), acc)
                x += 48
            y += 42
            row += 1
    if pat:
        L.shape(pts, "none", shade=False)
    return L


def shirt_body(hem=1160, neck=846, loose=0):
    return smooth([(462, neck), (540, neck + 16), (618, neck), (676 + loose, 896),
                   (702 + loose, 1020), (708 + loose * 2, hem - 10), (540, hem + 6),
                   (372 - loose * 2, hem - 10), (378 - loose, 1020), (404 - loose, 896)], n=10)


def sleeve(side, length, r0=50, r1=44):
    a, b, c = F.arm_line(side)
    if length <= 0.5:
        end = lerp(a, b, length * 2)
        line = [lerp(a, b, -0.15), end]
    else:
        end = lerp(b, c, (length - 0.5) * 2)
        line = [lerp(a, b, -0.15), b, end]
    return tube(line, r0, r1), end


def cuff(L, end, side, color, r=44):
    a, b, c = F.arm_line(side)
    ang = math.atan2(c[1] - b[1], c[0] - b[0]) + math.pi / 2
    dx, dy = math.cos(ang) * r, math.sin(ang) * r
    L.line([(end[0] - dx, end[1] - dy), (end[0] + dx, end[1] + dy)], color, 14)


@style("Top", "tee")
def top_tee(p):
    d = layers("Top1", "Top2")
    back = shirt_body(hem=1176)
    d["Top2"].shape(back, darken(p["color"], 0.25), shade=False)
    L = d["Top1"]
    cloth(L, shirt_body(), p)
    length = p.get("sleeve", 0.35)
    for side in ("L", "R"):
        pts, end = sleeve(side, length)
        cloth(L, pts, p)
        if p.get("cuffs"):
            cuff(L, end, side, p["cuffs"])
    if p.get("collar") == "sailor":
        L.shape([(470, 850), (540, 960), (610, 850), (650, 880), (540, 1000), (430, 880)],
                p["accent2"], shade=False)
        L.shape(smooth([(540, 960), (500, 1010), (540, 990), (580, 1010)], n=4), "#ff6f7f", sw=5)
    elif p.get("collar") == "polo":
        for sx in (-1, 1):
            L.shape([(540, 866), (540 + sx * 70, 850), (540 + sx * 60, 900)], "#ffffff",
                    shade=False)
        for y in (900, 935):
            L.flat(circle(540, y, 6), OUTLINE)
    if p.get("print") == "heart":
        L.shape(heart(540, 1050, 46), p.get("accent2", "#ff6f9f"))
    elif p.get("print") == "fish":
        L.shape(ellipse(530, 1050, 56, 32), p.get("accent2", "#7cc6e8"))
        L.shape(smooth([(580, 1050), (616, 1022), (616, 1078)], n=4), p.get("accent2", "#7cc6e8"))
        L.flat(circle(500, 1042, 6), OUTLINE)
    elif p.get("print") == "star":
        L.shape(star(540, 1050, 50, 22), p.get("accent2", "#ffd75e"))
    elif p.get("print") == "paw":
        c = p.get("accent2", "#ffffff")
        L.flat(ellipse(540, 1070, 30, 24), c)
        for (dx, dy) in ((-34, -26), (-12, -46), (12, -46), (34, -26)):
            L.flat(ellipse(540 + dx, 1070 + dy, 11, 13), c)
    return d


@style("Top", "hoodie")
def top_hoodie(p):
    d = layers("Top1", "Top2")
    d["Top2"].shape(smooth([(390, 880), (420, 820), (540, 800), (660, 820), (690, 880),
                            (540, 900)], n=8), darken(p["color"], 0.2))
    L = d["Top1"]
    cloth(L, shirt_body(hem=1170, loose=6), p)
    for side in ("L", "R"):
        pts, end = sleeve(side, 0.95, 52, 44)
        cloth(L, pts, p)
        cuff(L, end, side, darken(p["color"], 0.15))
    L.shape(rrect(470, 1060, 140, 70, 20), darken(p["color"], 0.1), sw=5)
    for sx in (-1, 1):
        L.line([(540 + sx * 24, 870), (540 + sx * 30, 960)], "#ffffff", 6)
    return d


@style("Bottom", "shorts")
def bottom_shorts(p):
    d = layers("Bottom")
    L = d["Bottom"]
    length = p.get("len", 1250)
    pts = smooth([(380, 1120), (540, 1110), (700, 1120), (712, 1200), (706, length),
                  (560, length), (540, 1215), (520, length), (374, length), (368, 1200)], n=8)
    cloth(L, pts, p)
    L.line([(378, 1140), (702, 1140)], darken(p["color"], 0.25), 8)
    if p.get("cuffs"):
        for x0 in (374, 560):
            L.line([(x0 + 4, length - 10), (x0 + 142, length - 10)], p["cuffs"], 12)
    return d


@style("Bottom", "skirt")
def bottom_skirt(p):
    d = layers("Bottom")
    L = d["Bottom"]
    y1 = p.get("len", 1270)
    flare = p.get("flare", 60)
    pts = smooth([(384, 1118), (540, 1108), (696, 1118), (710 + flare * 0.4, 1180),
                  (720 + flare, y1), (540, y1 + 14), (360 - flare, y1), (370 - flare * 0.4, 1180)],
                 n=10)
    cloth(L, pts, p)
    if p.get("pleats"):
        for x in range(420, 680, 45):
            L.line([(x, 1150), (540 + (x - 540) * 1.35, y1 + 4)], darken(p["color"], 0.25), 5)
    if p.get("frill"):
        for k in range(9):
            x = 360 - flare + k * (360 + 2 * flare) / 8
            L.shape(circle(x, y1 + 8, 22), p["frill"], sw=5, shade=False)
    L.line([(386, 1132), (694, 1132)], darken(p["color"], 0.2), 10)
    return d


@style("Bottom", "pants")
def bottom_pants(p):
    d = layers("Bottom")
    L = d["Bottom"]
    y1 = 1304
    pts = smooth([(380, 1120), (540, 1112), (700, 1120), (712, 1190), (690, y1), (556, y1),
                  (540, 1222), (524, y1), (390, y1), (368, 1190)], n=8)
    cloth(L, pts, p)
    L.line([(378, 1140), (702, 1140)], darken(p["color"], 0.25), 8)
    if p.get("jeans"):
        for x in (470, 610):
            L.line([(x - 30, 1160), (x + 4, 1186)], lighten(p["color"], 0.4), 5)
        L.line([(540, 1124), (540, 1200)], darken(p["color"], 0.3), 5)
    return d


def coat_panels(hem, open_w=26):
    left = smooth([(462, 846), (540 - open_w, 880), (540 - open_w, hem), (366, hem - 14),
                   (372, 1020), (400, 896)], n=8)
    return left, mirror(left)


@style("Outer", "jacket")
def outer_jacket(p):
    d = layers("Outer1", "Outer2", "Outer3")
    hem = p.get("hem", 1180)
    d["Outer3"].shape(smooth([(440, 850), (640, 850), (716, 920), (730, hem + 10),
                              (540, hem + 24), (350, hem + 10), (364, 920)], n=10),
                      darken(p["color"], 0.3), shade=False)
    for panel in coat_panels(hem, p.get("open", 26)):
        cloth(d["Outer2"], panel, p)
    if p.get("buttons"):
        for y in range(930, hem - 20, 70):
            d["Outer2"].flat(circle(540 - p.get("open", 26) - 18, y, 9), p["buttons"])
    for sx in (-1, 1):
        d["Outer2"].shape([(540 - sx * 8, 860), (540 - sx * 70, 850), (540 - sx * 40, 960)],
                          lighten(p["color"], 0.15) if not p.get("lapel") else p["lapel"])
    for side in ("L", "R"):
        pts, end = sleeve(side, 0.95, 56, 48)
        cloth(d["Outer1"], pts, p)
        cuff(d["Outer1"], end, side, darken(p["color"], 0.2), 48)
    return d


@style("Outer", "cape")
def outer_cape(p):
    d = layers("Outer1", "Outer2", "Outer3")
    hem = p.get("hem", 1300)
    d["Outer3"].shape(smooth([(430, 850), (650, 850), (760, 1000), (800, hem), (540, hem + 30),
                              (280, hem), (320, 1000)], n=10), p["lining"], shade=False)
    d["Outer3"].shape(smooth([(430, 850), (650, 850), (770, 1010), (820, hem + 10),
                              (760, hem - 20), (540, hem + 40), (320, hem - 20), (260, hem + 10),
                              (310, 1010)], n=10), p["color"])
    # a turned-down collar with its clasp, and the cape's edges falling over the shoulders
    for sx in (-1, 1):
        d["Outer2"].shape(smooth([(540, 884), (540 + sx * 96, 858), (540 + sx * 132, 884),
                                  (540 + sx * 70, 930)], n=6), p["lining"])
    d["Outer2"].shape(circle(540, 892, 18), p.get("clasp", "#ffd75e"))
    drape = smooth([(482, 858), (410, 882), (362, 960), (346, 1070), (380, 1056), (420, 972),
                    (470, 912)], n=8)
    d["Outer1"].shape(drape, p["color"])
    d["Outer1"].shape(mirror(drape), p["color"])
    return d


@style("Vest", "vest")
def vest(p):
    d = layers("Vest")
    L = d["Vest"]
    for panel in coat_panels(p.get("hem", 1150), p.get("open", 4)):
        cloth(L, panel, p)
    if p.get("vneck"):
        L.shape([(470, 850), (540, 960), (610, 850), (600, 880), (540, 990), (480, 880)],
                p.get("trim", "#ffffff"), shade=False)
    if p.get("buttons"):
        for y in (990, 1050, 1110):
            L.flat(circle(520, y, 9), p["buttons"])
    if p.get("puffy"):
        for y in (950, 1030, 1110):
            L.line([(380, y), (530, y)], darken(p["color"], 0.25), 5)
            L.line([(550, y), (700, y)], darken(p["color"], 0.25), 5)
    return d


@style("UnderwearTop", "tank")
def tank(p):
    d = layers("UnderwearTop")
    L = d["UnderwearTop"]
    pts = smooth([(470, 870), (500, 900), (540, 920), (580, 900), (610, 870), (650, 910),
                  (690, 1040), (694, 1140), (540, 1156), (386, 1140), (390, 1040), (430, 910)],
                 n=8)
    if p.get("cami"):
        pts = smooth([(420, 960), (540, 990), (660, 960), (690, 1040), (694, 1140), (540, 1156),
                      (386, 1140), (390, 1040)], n=8)
        for x in (440, 640):
            L.line([(x, 965), (x + (20 if x < 540 else -20), 880)], p["color"], 10)
    if p.get("tube"):
        pts = smooth([(392, 980), (540, 970), (688, 980), (694, 1090), (540, 1102),
                      (386, 1090)], n=8)
    cloth(L, pts, p)
    if p.get("bow"):
        L.shape(heart(540, 1000 if not p.get("tube") else 990, 20), p["bow"], sw=5)
    return d


@style("Onepiece", "dress")
def dress(p):
    d = layers("Onepiece1", "Onepiece2")
    top = d["Onepiece1"]
    skirt = d["Onepiece2"]
    y1 = p.get("len", 1290)
    flare = p.get("flare", 90)
    cloth(skirt, smooth([(400, 1060), (540, 1050), (680, 1060), (720, 1150), (740 + flare * 0.6, y1),
                         (540, y1 + 18), (340 - flare * 0.6, y1), (360, 1150)], n=10), p,
          p.get("skirt"))
    if p.get("frill"):
        for k in range(11):
            x = 340 - flare * 0.6 + k * (400 + flare * 1.2) / 10
            skirt.shape(circle(x, y1 + 8, 20), p["frill"], sw=5, shade=False)
    cloth(top, smooth([(462, 846), (540, 862), (618, 846), (676, 896), (694, 1000),
                       (680, 1080), (540, 1090), (400, 1080), (386, 1000), (404, 896)], n=8), p)
    sl = p.get("sleeve", 0.3)
    if sl > 0:
        for side in ("L", "R"):
            pts, end = sleeve(side, sl, 52, 48)
            cloth(top, pts, p)
            if p.get("puff"):
                top.shape(circle(*lerp(end, F.arm_line(side)[0], 0.5), 46), p["color"])
    if p.get("belt"):
        top.shape(rrect(392, 1060, 296, 34, 12), p["belt"])
        top.shape(heart(540, 1078, 26), lighten(p["belt"], 0.2), sw=5)
    if p.get("collar"):
        for sx in (-1, 1):
            top.shape(smooth([(540, 866), (540 + sx * 80, 852), (540 + sx * 70, 910)], n=4),
                      p["collar"], shade=False)
    return d


@style("Onepiece", "overalls")
def overalls(p):
    d = layers("Onepiece1", "Onepiece2")
    top = d["Onepiece1"]
    for x in (450, 630):
        top.shape(tube([(x, 880), (x + (40 if x < 540 else -40), 1000)], 14), p["color"], sw=5)
        top.flat(circle(x + (40 if x < 540 else -40), 1000, 9), "#ffd75e")
    cloth(top, rrect(440, 990, 200, 150, 24), p)
    top.shape(rrect(490, 1020, 100, 60, 14), darken(p["color"], 0.15), sw=5)
    legs = d["Onepiece2"]
    for side in ("L", "R"):
        a, b, c = F.leg_line(side)
        cloth(legs, tube([(a[0], 1120), b, (c[0], 1250)], 58, 56, caps=False), p)
    cloth(legs, smooth([(380, 1100), (700, 1100), (712, 1210), (540, 1228), (368, 1210)], n=6), p)
    return d


@style("Socks", "socks")
def socks(p):
    d = layers("Socks")
    L = d["Socks"]
    top_y = p.get("top", 1200)
    for side, f in (("L", F.FOOT_L), ("R", F.FOOT_R)):
        a, b, c = F.leg_line(side)
        leg = tube([(b[0], top_y), (c[0], 1312)], 52, 50, caps=False)
        cloth(L, leg, p)
        cloth(L, ellipse(f[0], f[1], 70, 42), p)
        L.line([(b[0] - 52, top_y + 8), (b[0] + 52, top_y + 8)], p.get("band", lighten(p["color"], 0.4)), 14)
    return d


@style("Shoes", "sneakers")
def sneakers(p):
    d = layers("Shoes")
    L = d["Shoes"]
    for f, sx in ((F.FOOT_L, -1), (F.FOOT_R, 1)):
        x, y = f
        L.shape(rrect(x - 80 + sx * 6, y + 16, 160, 26, 12), p.get("sole", "#ffffff"))
        L.shape(smooth([(x - 76 + sx * 6, y + 22), (x - 60, y - 30), (x, y - 44), (x + 60, y - 30),
                        (x + 76 + sx * 6, y + 22)], n=8), p["color"])
        if p.get("laces", True):
            for k in (-18, 6):
                L.line([(x - 22, y + k - 12), (x + 22, y + k - 12)], p.get("lace", "#ffffff"), 6)
        if p.get("star"):
            L.shape(star(x + sx * 30, y - 2, 16, 7), p["star"], sw=4)
    return d


@style("Shoes", "boots")
def boots(p):
    d = layers("Shoes")
    L = d["Shoes"]
    top = p.get("top", 1220)
    for (f, side) in ((F.FOOT_L, "L"), (F.FOOT_R, "R")):
        x, y = f
        a, b, c = F.leg_line(side)
        L.shape(smooth([(x - 62, top), (x + 62, top), (x + 64, y - 20), (x + 82, y + 10),
                        (x + 78, y + 40), (x - 78, y + 40), (x - 82, y + 10), (x - 64, y - 20)],
                       n=8), p["color"])
        L.line([(x - 60, top + 14), (x + 60, top + 14)], p.get("band", darken(p["color"], 0.25)), 14)
        L.flat(rrect(x - 80, y + 30, 160, 12, 6), darken(p["color"], 0.35))
    return d


@style("Shoes", "slippers")
def slippers(p):
    d = layers("Shoes")
    L = d["Shoes"]
    for f in (F.FOOT_L, F.FOOT_R):
        x, y = f
        if p.get("pumpkin"):
            L.shape(ellipse(x, y + 4, 86, 48), "#f08a2c")
            L.line([(x - 30, y - 36), (x - 30, y + 44)], darken("#f08a2c", 0.3), 5)
            L.line([(x + 30, y - 36), (x + 30, y + 44)], darken("#f08a2c", 0.3), 5)
            L.shape(rrect(x - 8, y - 62, 16, 26, 6), "#6b8e3a")
        else:
            L.shape(ellipse(x, y + 4, 84, 46), p["color"])
            for sx in (-1, 1):
                L.shape([(x + sx * 24, y - 30), (x + sx * 48, y - 76), (x + sx * 60, y - 24)],
                        p["color"])
            L.flat(circle(x - 20, y, 6), OUTLINE)
            L.flat(circle(x + 20, y, 6), OUTLINE)
            L.flat(ellipse(x, y + 16, 10, 7), "#ff8fab")
    return d


@style("Gloves", "mittens")
def mittens(p):
    d = layers("Gloves")
    L = d["Gloves"]
    for side, (x, y) in (("L", F.PAW_L), ("R", F.PAW_R)):
        y += 6
        sx = -1 if side == "L" else 1
        if p.get("boxing"):
            L.shape(ellipse(x, y + 4, 56, 54), p["color"])
            L.shape(rrect(x - 38, y - 66, 76, 30, 10), "#ffffff")
            L.shine(x - 16, y - 16, 16, 9, -0.6)
            continue
        L.shape(ellipse(x + sx * 40, y - 8, 20, 24), p["color"])
        L.shape(ellipse(x, y + 2, 48, 50), p["color"])
        L.shape(rrect(x - 44, y - 62, 88, 28, 12), p.get("cuff", lighten(p["color"], 0.35)))
        if p.get("heart"):
            L.shape(heart(x, y + 6, 16), p["heart"], sw=4)
        if p.get("bones"):
            for k in range(3):
                L.line([(x - 20 + k * 20, y - 20), (x - 20 + k * 20, y + 30)], "#ffffff", 8)
    return d
