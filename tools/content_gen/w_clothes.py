"""Clothes: tops, bottoms, outers, one-pieces, vests, inner tops, socks, shoes and gloves."""
import math
from registry import style, layers
from svg import (ellipse, circle, smooth, star, heart, tube, capsule, mirror, move, rotate, rrect,
                 clip_rect, inside, lerp, lighten, darken, OUTLINE, SW)  # noqa: F401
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
    elif pat == "zigzag":
        y = y0 + 40
        while y < y1 - 10:
            zz = [(x, y + (12 if (i % 2) else -12)) for i, x in
                  enumerate(range(int(x0) - 20, int(x1) + 40, 28))]
            pts_in = [q for q in zz if inside(pts, q[0], q[1])]
            if len(pts_in) > 1:
                L.line(pts_in, acc, 10)
            y += 70
    elif pat in ("dots", "hearts", "stars", "flowers", "snowflakes"):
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
                    elif pat == "flowers":
                        for j in range(5):
                            a = j * 2 * math.pi / 5
                            L.flat(circle(x + 8 * math.cos(a), y + 8 * math.sin(a), 7), acc)
                        L.flat(circle(x, y, 5), p.get("accent2", "#ffd75e"))
                    elif pat == "snowflakes":
                        for j in range(3):
                            a = j * math.pi / 3
                            dx, dy = 12 * math.cos(a), 12 * math.sin(a)
                            L.line([(x - dx, y - dy), (x + dx, y + dy)], acc, 5)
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
    elif p.get("print") == "skull":
        c = p.get("accent2", "#ffffff")
        for sx in (-1, 1):
            L.line([(540 - 56, 1050 + sx * 40), (540 + 56, 1050 - sx * 40)], c, 14)
        L.shape(smooth([(500, 1060), (500, 1010), (540, 990), (580, 1010), (580, 1060),
                        (560, 1076), (520, 1076)], n=6), c, sw=5)
        L.flat(circle(522, 1036, 10), OUTLINE)
        L.flat(circle(558, 1036, 10), OUTLINE)
    elif p.get("print") == "flower":
        for j in range(6):
            a = j * math.pi / 3
            L.shape(circle(540 + 30 * math.cos(a), 1050 + 30 * math.sin(a), 22),
                    p.get("accent2", "#ffffff"), sw=5)
        L.shape(circle(540, 1050, 18), "#ffd75e", sw=5)
    elif p.get("print") == "rocket":
        c = p.get("accent2", "#ffffff")
        L.shape(smooth([(520, 1100), (520, 1010), (540, 970), (560, 1010), (560, 1100)], n=4), c,
                sw=5)
        for sx in (-1, 1):
            L.shape([(540 + sx * 20, 1060), (540 + sx * 44, 1104), (540 + sx * 20, 1100)], "#e2404f",
                    sw=5)
        L.shape(circle(540, 1030, 11), "#7cc6e8", sw=4)
        L.shape(smooth([(528, 1104), (552, 1104), (540, 1136)], n=3), "#ffb24a", sw=4)
    elif p.get("print") == "pumpkin":
        from ui import pumpkin
        pumpkin(L, 540, 1060, 50, sw=5)
        L.flat([(516, 1056), (526, 1040), (534, 1056)], "#5a3a1e")
        L.flat([(546, 1056), (556, 1040), (564, 1056)], "#5a3a1e")
        L.flat(smooth([(512, 1072), (540, 1082), (568, 1072), (540, 1092)], n=4), "#5a3a1e")
    elif p.get("print") == "anchor":
        c = p.get("accent2", "#ffffff")
        L.line([(540, 1010), (540, 1090)], c, 14)
        L.line(smooth([(500, 1060), (510, 1090), (540, 1100), (570, 1090), (580, 1060)],
                      closed=False, n=6), c, 14)
        L.line([(514, 1030), (566, 1030)], c, 12)
    elif p.get("print") == "moon":
        L.shape(circle(540, 1050, 44), p.get("accent2", "#ffe07a"))
        L.flat(circle(566, 1034, 36), p["color"])
        L.flat(star(590, 1080, 12, 5), p.get("accent2", "#ffe07a"))
    elif p.get("print") == "carrot":
        L.shape([(520, 1010), (560, 1010), (540, 1110)], "#f2a03d", sw=5)
        for dx in (-12, 0, 12):
            L.line([(540, 1008), (540 + dx * 2, 970)], "#6fbf6a", 8)
    elif p.get("print") == "bone":
        c = p.get("accent2", "#ffffff")
        L.shape(rrect(500, 1040, 80, 22, 10), c, sw=5)
        for sx in (-1, 1):
            for sy in (-1, 1):
                L.shape(circle(540 + sx * 42, 1051 + sy * 11, 13), c, sw=5)
        L.flat(rrect(500, 1042, 80, 18, 8), c)
    elif p.get("print") == "ladybug":
        L.shape(ellipse(540, 1056, 44, 38), "#e2404f", sw=5)
        L.line([(540, 1020), (540, 1094)], OUTLINE, 5)
        for (dx, dy) in ((-20, 1046), (20, 1046), (-18, 1074), (18, 1074)):
            L.flat(circle(540 + dx, dy, 8), OUTLINE)
        L.shape(circle(540, 1014, 16), OUTLINE, sw=4)
    elif p.get("print") == "snowman":
        L.shape(circle(540, 1076, 32), "#ffffff", sw=5)
        L.shape(circle(540, 1026, 24), "#ffffff", sw=5)
        L.flat(circle(532, 1022, 4), OUTLINE)
        L.flat(circle(548, 1022, 4), OUTLINE)
        L.flat([(540, 1030), (560, 1034), (540, 1038)], "#f2a03d")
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


# ---------------------------------------------------------------- more clothes

@style("Top", "sweater")
def top_sweater(p):
    """A knit jumper: ribbed collar, cuffs and hem, and a knitted band across the chest."""
    d = layers("Top1", "Top2")
    c = p["color"]
    d["Top2"].shape(shirt_body(hem=1180, loose=8), darken(c, 0.25), shade=False)
    L = d["Top1"]
    cloth(L, shirt_body(hem=1172, loose=8), p)
    for side in ("L", "R"):
        pts, end = sleeve(side, 0.95, 54, 46)
        cloth(L, pts, p)
        cuff(L, end, side, p.get("rib", darken(c, 0.15)), 46)
    rib = p.get("rib", darken(c, 0.15))
    L.shape(rrect(374, 1140, 332, 40, 16), rib)
    for x in range(390, 700, 18):
        L.line([(x, 1146), (x, 1174)], darken(rib, 0.15), 4)
    L.shape(smooth([(462, 846), (540, 876), (618, 846), (610, 872), (540, 900), (470, 872)], n=6),
            rib)
    if p.get("band"):
        band = clip_rect(shirt_body(hem=1172, loose=8), 0, 990, 2000, 1040)
        L.flat(band, p["band"])
        for x in range(392, 690, 40):
            L.flat(smooth([(x, 1015), (x + 20, 998), (x + 40, 1015), (x + 20, 1032)], n=2),
                   p.get("accent", "#ffffff"))
    return d


@style("Bottom", "tutu")
def bottom_tutu(p):
    d = layers("Bottom")
    L = d["Bottom"]
    c = p["color"]
    for k, (y, w) in enumerate(((1236, 220), (1200, 200), (1168, 180))):
        ruff = []
        n = 13
        for i in range(n + 1):
            t = i / n
            x = 540 - w + 2 * w * t
            ruff.append((x, y + (18 if i % 2 else -2)))
        L.shape(smooth([(540 - w * 0.7, 1120)] + ruff + [(540 + w * 0.7, 1120)], n=6),
                lighten(c, 0.12 * k), opacity=0.95)
    L.shape(rrect(386, 1112, 308, 40, 16), p.get("band", darken(c, 0.2)))
    if p.get("gem"):
        L.shape(star(540, 1132, 18, 8), p["gem"], sw=4)
    return d


@style("Bottom", "bloomers")
def bottom_bloomers(p):
    d = layers("Bottom")
    L = d["Bottom"]
    for side in ("L", "R"):
        a, b, c = F.leg_line(side)
        cloth(L, ellipse(b[0], 1210, 92, 70), p)
        L.line([(b[0] - 70, 1266), (b[0] + 70, 1266)], p.get("cuffs", darken(p["color"], 0.25)),
               12)
    cloth(L, smooth([(380, 1110), (700, 1110), (712, 1200), (540, 1220), (368, 1200)], n=6), p)
    L.line([(378, 1130), (702, 1130)], darken(p["color"], 0.25), 8)
    return d


@style("Onepiece", "costume")
def onepiece_costume(p):
    """A one-piece suit worn as a costume: the body panel and the legs."""
    d = layers("Onepiece1", "Onepiece2")
    c = p["color"]
    top = d["Onepiece1"]
    legs = d["Onepiece2"]
    for side in ("L", "R"):
        a, b, cc = F.leg_line(side)
        cloth(legs, tube([(a[0], 1120), b, (cc[0], 1290)], 60, 58, caps=False), p)
        if p.get("cuffs"):
            legs.line([(cc[0] - 58, 1282), (cc[0] + 58, 1282)], p["cuffs"], 16)
    body = smooth([(458, 846), (540, 866), (622, 846), (690, 900), (716, 1040), (716, 1180),
                   (540, 1232), (364, 1180), (364, 1040), (390, 900)], n=10)
    cloth(top, body, p)
    for side in ("L", "R"):
        pts, end = sleeve(side, p.get("sleeve", 0.9), 56, 48)
        cloth(top, pts, p)
        if p.get("cuffs"):
            cuff(top, end, side, p["cuffs"], 48)
    kind = p.get("kind")
    if kind == "bee":
        for y in (980, 1080, 1180):
            band = clip_rect(body, 0, y, 2000, y + 44)
            if len(band) > 2:
                top.flat(band, OUTLINE, 0.9)
        top.shape(body, "none", shade=False)
    elif kind == "penguin":
        top.flat(ellipse(540, 1050, 110, 150), "#ffffff")
        top.shape(ellipse(540, 1050, 110, 150), "none", shade=False)
    elif kind == "pumpkin":
        for dx in (-90, 0, 90):
            top.line([(540 + dx, 900), (540 + dx * 1.2, 1200)], darken(c, 0.2), 6)
        top.flat([(490, 1000), (510, 970), (530, 1000)], "#5a3a1e")
        top.flat([(550, 1000), (570, 970), (590, 1000)], "#5a3a1e")
        top.flat(smooth([(480, 1060), (540, 1086), (600, 1060), (540, 1110)], n=6), "#5a3a1e")
    elif kind == "astronaut":
        top.shape(rrect(480, 960, 120, 90, 16), "#d9dce3", sw=5)
        for (x, col) in ((506, "#e2404f"), (540, "#ffd75e"), (574, "#4c9be0")):
            top.flat(circle(x, 990, 10), col)
        top.shape(rrect(496, 1016, 88, 20, 8), "#3a4a5c", sw=4)
        top.line([(376, 1150), (704, 1150)], darken(c, 0.2), 12)
    elif kind == "ladybug":
        top.line([(540, 860), (540, 1230)], OUTLINE, 8)
        for (dx, dy) in ((-90, 960), (80, 1000), (-70, 1110), (96, 1150)):
            top.flat(circle(540 + dx, dy, 26), OUTLINE)
    if p.get("buttons"):
        for y in (920, 990, 1060):
            top.shape(circle(540, y, 12), p["buttons"], sw=4)
    return d


@style("Outer", "puffer")
def outer_puffer(p):
    d = layers("Outer1", "Outer2", "Outer3")
    c = p["color"]
    hem = p.get("hem", 1170)
    d["Outer3"].shape(smooth([(430, 850), (650, 850), (730, 920), (744, hem + 10),
                              (540, hem + 24), (336, hem + 10), (350, 920)], n=10),
                      darken(c, 0.3), shade=False)
    for panel in coat_panels(hem, p.get("open", 10)):
        cloth(d["Outer2"], panel, p)
        for y in range(920, hem, 60):
            clip = clip_rect(panel, 0, y - 2, 2000, y + 2)
            if len(clip) > 2:
                d["Outer2"].flat(clip, darken(c, 0.25))
    d["Outer2"].shape(smooth([(440, 870), (540, 850), (640, 870), (650, 920), (540, 900),
                              (430, 920)], n=8), p.get("collar", lighten(c, 0.2)))
    for side in ("L", "R"):
        pts, end = sleeve(side, 0.95, 62, 54)
        cloth(d["Outer1"], pts, p)
        a, b, cc = F.arm_line(side)
        for t in (0.35, 0.7):
            q = lerp(b, cc, t)
            d["Outer1"].line([(q[0] - 40, q[1] - 20), (q[0] + 40, q[1] + 20)], darken(c, 0.25), 4)
        cuff(d["Outer1"], end, side, darken(c, 0.2), 52)
    return d


@style("Shoes", "flats")
def shoes_flats(p):
    d = layers("Shoes")
    L = d["Shoes"]
    for f, sx in ((F.FOOT_L, -1), (F.FOOT_R, 1)):
        x, y = f
        L.shape(smooth([(x - 74, y + 30), (x - 70, y - 10), (x - 30, y - 30), (x + 30, y - 30),
                        (x + 74, y - 6), (x + 78, y + 30)], n=8), p["color"])
        L.flat(ellipse(x, y - 18, 36, 12), lighten(p["color"], 0.45))
        if p.get("curl"):
            L.shape(smooth([(x + sx * 70, y), (x + sx * 110, y - 40), (x + sx * 90, y - 70),
                            (x + sx * 84, y - 44), (x + sx * 70, y - 20)], n=6), p["color"], sw=5)
            L.shape(circle(x + sx * 92, y - 74, 10), p.get("bow", "#ffd75e"), sw=4)
        elif p.get("bow"):
            L.shape(heart(x, y - 28, 16), p["bow"], sw=4)
    return d


@style("Shoes", "moonboots")
def shoes_moonboots(p):
    d = layers("Shoes")
    L = d["Shoes"]
    for f in (F.FOOT_L, F.FOOT_R):
        x, y = f
        L.shape(smooth([(x - 70, 1230), (x + 70, 1230), (x + 84, y), (x + 92, y + 44),
                        (x - 92, y + 44), (x - 84, y)], n=8), p["color"])
        for yy in (1262, 1300):
            L.line([(x - 74, yy), (x + 74, yy)], darken(p["color"], 0.2), 6)
        L.shape(rrect(x - 94, y + 26, 188, 26, 12), p.get("sole", "#9aa6b5"))
        if p.get("fur"):
            L.shape(rrect(x - 80, 1214, 160, 40, 20), p["fur"])
    return d


@style("Gloves", "hook")
def gloves_hook(p):
    """A pirate's hook on one paw and a plain glove on the other."""
    d = layers("Gloves")
    L = d["Gloves"]
    x, y = F.PAW_L
    L.shape(ellipse(x, y + 6, 46, 48), p.get("color", "#f1e2c6"))
    L.shape(rrect(x - 44, y - 56, 88, 26, 12), p.get("cuff", "#b07a4f"))
    x, y = F.PAW_R
    L.shape(rrect(x - 40, y - 60, 80, 56, 14), p.get("cuff", "#b07a4f"))
    L.line(smooth([(x, y), (x, y + 50), (x + 30, y + 80), (x + 56, y + 60), (x + 50, y + 36)],
                  closed=False, n=8), OUTLINE, 22)
    L.line(smooth([(x, y), (x, y + 50), (x + 30, y + 80), (x + 56, y + 60), (x + 50, y + 36)],
                  closed=False, n=8), "#d9dce3", 10)
    return d
