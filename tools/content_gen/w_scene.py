"""Around the cat: front and rear decorations, pets, speech balloons and word stickers."""
import math
from registry import style, layers
from svg import (ellipse, circle, smooth, star, heart, tube, capsule, mirror, move, rotate, rrect,
                 lerp, lighten, darken, OUTLINE, SW)
import letters


def scatter(seed, n, box):
    """Deterministic spread of points in box (x0, y0, x1, y1)."""
    pts = []
    s = seed
    for i in range(n):
        s = (s * 1103515245 + 12345) & 0x7FFFFFFF
        x = box[0] + (s % 1000) / 1000 * (box[2] - box[0])
        s = (s * 1103515245 + 12345) & 0x7FFFFFFF
        y = box[1] + (s % 1000) / 1000 * (box[3] - box[1])
        pts.append((x, y))
    return pts


@style("Front", "confetti")
def front_confetti(p):
    d = layers("Front")
    L = d["Front"]
    cols = p.get("colors", ["#ff8fab", "#ffd75e", "#7cc6e8", "#9fe0c8"])
    shape = p.get("shape", "heart")
    for i, (x, y) in enumerate(scatter(p.get("seed", 3), p.get("count", 9), p["box"])):
        c = cols[i % len(cols)]
        s = p.get("size", 34) * (0.7 + 0.3 * ((i * 7) % 5) / 4)
        if shape == "heart":
            L.shape(heart(x, y, s), c, sw=5)
        elif shape == "star":
            L.shape(star(x, y, s, s * 0.45), c, sw=5)
        elif shape == "sparkle":
            L.flat(star(x, y, s, s * 0.22, 4), c)
        elif shape == "bubble":
            L.shape(circle(x, y, s), "#dff4ff", sw=4, shade=False, opacity=0.8)
            L.shine(x - s * 0.35, y - s * 0.35, s * 0.2, s * 0.12, -0.6, 0.9)
        elif shape == "note":
            L.shape(ellipse(x, y, s * 0.5, s * 0.38, rot=-0.4), c, sw=5)
            L.line([(x + s * 0.42, y - 4), (x + s * 0.42, y - s * 1.4), (x + s * 0.9, y - s * 1.1)],
                   OUTLINE, 6)
        elif shape == "petal":
            L.shape(ellipse(x, y, s * 0.6, s * 0.35, rot=i), c, sw=4)
        elif shape == "snowflake":
            for j in range(3):
                a = j * math.pi / 3 + i
                dx, dy = s * math.cos(a), s * math.sin(a)
                L.line([(x - dx, y - dy), (x + dx, y + dy)], OUTLINE, 11)
                L.line([(x - dx, y - dy), (x + dx, y + dy)], c, 5)
        elif shape == "leaf":
            L.shape(smooth([(x - s, y), (x, y - s * 0.5), (x + s, y), (x, y + s * 0.5)], n=6),
                    c, sw=4)
            L.line([(x - s * 0.8, y), (x + s * 0.8, y)], darken(c, 0.3), 3)
        elif shape == "bat":
            for sx in (-1, 1):
                L.shape([(x + sx * s * 0.3, y), (x + sx * s * 1.3, y - s * 0.5),
                         (x + sx * s * 1.1, y + s * 0.2), (x + sx * s * 0.5, y + s * 0.3)], c,
                        sw=4)
            L.shape(circle(x, y, s * 0.45), c, sw=4)
        elif shape == "fish":
            L.shape(ellipse(x, y, s * 0.7, s * 0.4), c, sw=4)
            L.shape([(x + s * 0.6, y), (x + s * 1.1, y - s * 0.4), (x + s * 1.1, y + s * 0.4)], c,
                    sw=4)
            L.flat(circle(x - s * 0.35, y - s * 0.08, 4), OUTLINE)
    return d


@style("Front", "flowers")
def front_flowers(p):
    d = layers("Front")
    L = d["Front"]
    x0, y0 = p.get("at", (230, 1260))
    cols = p.get("colors", ["#ff8fab", "#ffffff", "#ffd75e"])
    for i, (dx, h) in enumerate(((-60, 120), (0, 170), (60, 130), (-30, 90), (35, 100))):
        top = (x0 + dx, y0 - h)
        L.line([(x0 + dx * 0.4, y0), top], "#6fbf6a", 9)
        for j in range(5):
            a = j * 2 * math.pi / 5
            L.shape(circle(top[0] + 18 * math.cos(a), top[1] + 18 * math.sin(a), 15),
                    cols[i % len(cols)], sw=4)
        L.flat(circle(top[0], top[1], 10), "#ffd75e")
    L.shape(smooth([(x0 - 90, y0 - 10), (x0 + 90, y0 - 10), (x0 + 70, y0 + 60), (x0 - 70, y0 + 60)],
                   n=2), p.get("pot", "#e98c8c"))
    return d


@style("Front", "pumpkins")
def front_pumpkins(p):
    d = layers("Front")
    from ui import pumpkin
    for (x, y, r) in ((190, 1300, 70), (300, 1330, 52), (250, 1220, 44)):
        pumpkin(d["Front"], x, y, r)
        d["Front"].flat(smooth([(x - r * 0.4, y - r * 0.1), (x - r * 0.2, y - r * 0.35),
                                (x - r * 0.05, y - r * 0.05)], n=3), "#5a3a1e")
        d["Front"].flat(smooth([(x + r * 0.05, y - r * 0.05), (x + r * 0.2, y - r * 0.35),
                                (x + r * 0.4, y - r * 0.1)], n=3), "#5a3a1e")
        d["Front"].flat(smooth([(x - r * 0.35, y + r * 0.2), (x + r * 0.35, y + r * 0.2),
                                (x, y + r * 0.42)], n=3), "#5a3a1e")
    return d


@style("Front", "gift")
def front_gift(p):
    d = layers("Front")
    from ui import gift_box
    gift_box(d["Front"], 230, 1260, 1.6, p.get("color", "#9fd4f5"), p.get("ribbon", "#ff8fab"))
    return d


@style("Rear", "rainbow")
def rear_rainbow(p):
    d = layers("Rear")
    L = d["Rear"]
    cols = ["#ff8a8a", "#ffc16b", "#ffe98a", "#a9e39a", "#8fc9f2", "#c2a8f0"]
    for i, c in enumerate(cols):
        r = 460 - i * 34
        outer = ellipse(540, 1000, r, r * 0.95, a0=math.pi, a1=2 * math.pi, n=60)
        inner = list(reversed(ellipse(540, 1000, r - 34, (r - 34) * 0.95, a0=math.pi,
                                      a1=2 * math.pi, n=60)))
        L.shape(outer + inner, c, sw=4, shade=False)
    for x in (100, 980):
        L.shape(smooth([(x - 90, 1010), (x - 60, 960), (x, 940), (x + 60, 960), (x + 90, 1010)],
                       n=6) + [(x + 90, 1020), (x - 90, 1020)], "#ffffff", shade=False)
    return d


@style("Rear", "balloons")
def rear_balloons(p):
    d = layers("Rear")
    L = d["Rear"]
    cols = p.get("colors", ["#ff8fab", "#7cc6e8", "#ffd75e"])
    hand = (760, 1040)
    for i, (x, y) in enumerate(((760, 620), (860, 700), (680, 720))):
        L.line(smooth([(x, y + 84), ((x + hand[0]) / 2 + 20, (y + hand[1]) / 2), hand],
                      closed=False, n=6), OUTLINE, 4)
        L.shape(ellipse(x, y, 70, 84), cols[i % len(cols)])
        L.shine(x - 24, y - 34, 16, 26, 0.4, 0.6)
        L.shape([(x - 10, y + 96), (x + 10, y + 96), (x, y + 82)], cols[i % len(cols)], sw=4)
    return d


@style("Rear", "sky")
def rear_sky(p):
    d = layers("Rear")
    L = d["Rear"]
    x, y = p.get("at", (820, 420))
    if p["thing"] == "moon":
        L.shape(circle(x, y, 110), "#fff3b8")
        L.flat(circle(x + 40, y - 30, 90), "#fff9dc", 0.0)
        for (dx, dy, s) in ((-180, 60, 24), (-120, -90, 16), (60, 150, 18)):
            L.shape(star(x + dx, y + dy, s, s * 0.45), "#ffe07a", sw=4)
        L.flat(circle(x - 30, y - 20, 18), darken("#fff3b8", 0.1))
        L.flat(circle(x + 30, y + 40, 12), darken("#fff3b8", 0.1))
    elif p["thing"] == "sun":
        for k in range(12):
            a = k * math.pi / 6
            L.shape(capsule((x + 130 * math.cos(a), y + 130 * math.sin(a)),
                            (x + 175 * math.cos(a), y + 175 * math.sin(a)), 14), "#ffc16b", sw=5)
        L.shape(circle(x, y, 110), "#ffd75e")
        L.flat(circle(x - 36, y - 6, 8), OUTLINE)
        L.flat(circle(x + 36, y - 6, 8), OUTLINE)
        L.line(smooth([(x - 30, y + 30), (x, y + 46), (x + 30, y + 30)], closed=False, n=6),
               OUTLINE, 6)
    elif p["thing"] == "planet":
        c = p.get("color", "#c9b5f2")
        L.line(ellipse(x, y, 190, 44, rot=-0.3, a0=math.pi, a1=2 * math.pi, n=40), "#ffd75e", 18)
        L.shape(circle(x, y, 110), c)
        L.flat(circle(x - 40, y - 30, 22), darken(c, 0.12))
        L.flat(circle(x + 30, y + 40, 14), darken(c, 0.12))
        L.line(ellipse(x, y, 190, 44, rot=-0.3, a0=0, a1=math.pi, n=40), "#ffd75e", 18)
        for (dx, dy, r) in ((-210, -120, 16), (150, -160, 12), (-160, 170, 14)):
            L.shape(star(x + dx, y + dy, r, r * 0.45), "#fff3a0", sw=4)
    elif p["thing"] == "snowman":
        L.shape(circle(x, y + 120, 110), "#ffffff")
        L.shape(circle(x, y - 40, 76), "#ffffff")
        L.flat(circle(x - 24, y - 56, 9), OUTLINE)
        L.flat(circle(x + 24, y - 56, 9), OUTLINE)
        L.shape([(x, y - 36), (x + 60, y - 26), (x, y - 18)], "#f2a03d", sw=5)
        L.shape(rrect(x - 80, y + 14, 160, 30, 12), p.get("color", "#e2404f"))
        for dy in (90, 140):
            L.flat(circle(x, y + dy, 10), OUTLINE)
        L.shape(rrect(x - 50, y - 160, 100, 60, 8), "#3c3440")
        L.shape(rrect(x - 74, y - 108, 148, 16, 6), "#3c3440")
    elif p["thing"] == "fence":
        c = p.get("color", "#ffffff")
        for k in range(6):
            px = x - 250 + k * 100
            L.shape([(px - 30, y + 200), (px - 30, y - 40), (px, y - 80), (px + 30, y - 40),
                     (px + 30, y + 200)], c)
        L.shape(rrect(x - 300, y + 10, 600, 30, 8), darken(c, 0.08))
        L.shape(rrect(x - 300, y + 120, 600, 30, 8), darken(c, 0.08))
        for (fx, fc) in ((x - 220, "#ff9fb6"), (x - 60, "#ffd75e"), (x + 140, "#c9b5f2")):
            L.line([(fx, y + 200), (fx, y + 70)], "#5a9a48", 10)
            for j in range(5):
                a = j * 2 * math.pi / 5
                L.shape(circle(fx + 20 * math.cos(a), y + 60 + 20 * math.sin(a), 16), fc, sw=4)
            L.flat(circle(fx, y + 60, 11), "#ffd75e")
    elif p["thing"] == "ghosts":
        for (dx, dy, s2) in ((0, 0, 1.0), (-200, 140, 0.7), (120, 220, 0.6)):
            cx, cy = x + dx, y + dy
            L.shape(smooth([(cx - 70 * s2, cy + 70 * s2), (cx - 76 * s2, cy - 40 * s2),
                            (cx, cy - 100 * s2), (cx + 76 * s2, cy - 40 * s2),
                            (cx + 70 * s2, cy + 70 * s2), (cx + 35 * s2, cy + 46 * s2),
                            (cx, cy + 74 * s2), (cx - 35 * s2, cy + 46 * s2)], n=8), "#ffffff",
                    opacity=0.9)
            L.flat(circle(cx - 22 * s2, cy - 20 * s2, 9 * s2), OUTLINE)
            L.flat(circle(cx + 22 * s2, cy - 20 * s2, 9 * s2), OUTLINE)
    elif p["thing"] == "cloud":
        for (dx, dy) in ((0, 0), (-250, 180)):
            cx, cy = x + dx, y + dy
            L.shape(smooth([(cx - 150, cy + 40), (cx - 110, cy - 20), (cx - 40, cy - 60),
                            (cx + 40, cy - 50), (cx + 110, cy - 10), (cx + 150, cy + 40)], n=8),
                    "#ffffff", shade=False)
    return d


@style("Rear", "castle")
def rear_castle(p):
    d = layers("Rear")
    L = d["Rear"]
    c = p.get("color", "#f3d9f0")
    L.shape(rrect(700, 800, 260, 300, 8), c)
    for x in (680, 900):
        L.shape(rrect(x, 700, 80, 400, 8), lighten(c, 0.2))
        L.shape([(x - 14, 704), (x + 40, 600), (x + 94, 704)], p.get("roof", "#a98be0"))
    L.shape(smooth([(790, 1100), (790, 990), (830, 960), (870, 990), (870, 1100)], n=4),
            darken(c, 0.35))
    L.flat(circle(830, 880, 24), "#8fc9f2")
    return d


@style("Rear", "tree")
def rear_tree(p):
    d = layers("Rear")
    L = d["Rear"]
    x = p.get("x", 860)
    L.shape(rrect(x - 40, 780, 80, 360, 20), "#a8774f")
    leaf = p.get("leaf", "#7fc37a")
    for (dx, dy, r) in ((0, 660, 150), (-110, 740, 110), (110, 740, 110)):
        L.shape(circle(x + dx, dy, r), leaf)
    for (dx, dy) in p.get("fruit", []):
        L.shape(circle(x + dx, dy, 20), "#f26d6d", sw=5)
    return d


@style("Rear", "web")
def rear_web(p):
    d = layers("Rear")
    L = d["Rear"]
    cx, cy = 880, 520
    for k in range(8):
        a = math.pi / 2 + k * math.pi / 7
        L.line([(cx, cy), (cx + 260 * math.cos(a + math.pi), cy + 260 * math.sin(a + math.pi))],
               "#d9d2e6", 6)
    for r in (70, 140, 210):
        L.line([(cx + r * math.cos(math.pi / 2 + math.pi + k * math.pi / 7),
                 cy + r * math.sin(math.pi / 2 + math.pi + k * math.pi / 7)) for k in range(8)],
               "#d9d2e6", 5)
    L.line([(cx - 150, cy + 60), (cx - 150, cy + 180)], "#d9d2e6", 4)
    L.shape(circle(cx - 150, cy + 200, 26), "#3c3440")
    for sx in (-1, 1):
        L.flat(circle(cx - 150 + sx * 9, cy + 194, 5), "#ffffff")
    return d


PET_AT = (230, 1250)


def _eyes(L, x, y, gap=18, r=6):
    L.flat(circle(x - gap, y, r), OUTLINE)
    L.flat(circle(x + gap, y, r), OUTLINE)
    L.flat(circle(x - gap - 2, y - 2, r * 0.35), "#ffffff")
    L.flat(circle(x + gap - 2, y - 2, r * 0.35), "#ffffff")


@style("Pet", "critter")
def pet(p):
    d = layers("Pet")
    L = d["Pet"]
    x, y = PET_AT
    c = p.get("color", "#ffffff")
    k = p["kind"]
    if k == "mouse":
        L.shape(tube([(x + 60, y + 30), (x + 120, y + 10), (x + 140, y - 40)], 7, 4), "#f4a7b4", sw=5)
        for sx in (-1, 1):
            L.shape(circle(x + sx * 42, y - 60, 30), c)
            L.flat(circle(x + sx * 42, y - 60, 17), "#f4a7b4")
        L.shape(ellipse(x, y, 70, 60), c)
        _eyes(L, x, y - 10)
        L.flat(circle(x, y + 10, 7), "#f08a9a")
    elif k == "bunny":
        for sx in (-1, 1):
            L.shape(ellipse(x + sx * 26, y - 100, 20, 56), c)
            L.flat(ellipse(x + sx * 26, y - 100, 9, 40), "#f4a7b4")
        L.shape(ellipse(x, y, 72, 64), c)
        _eyes(L, x, y - 10)
        L.flat(ellipse(x, y + 10, 8, 6), "#f08a9a")
    elif k == "chick":
        L.shape(ellipse(x, y, 70, 64), c)
        L.shape([(x - 12, y), (x + 12, y), (x, y + 18)], "#f2a03d", sw=4)
        _eyes(L, x, y - 16)
        L.shape(ellipse(x + 54, y + 10, 20, 30, rot=0.5), darken(c, 0.1), sw=5)
        L.line([(x - 6, y - 64), (x, y - 84), (x + 10, y - 66)], OUTLINE, 5)
    elif k == "puppy":
        L.shape(ellipse(x, y, 76, 66), c)
        for sx in (-1, 1):
            L.shape(ellipse(x + sx * 68, y - 10, 24, 44, rot=sx * 0.3), darken(c, 0.25))
        L.flat(ellipse(x, y + 18, 34, 24), lighten(c, 0.5))
        _eyes(L, x, y - 12, 24)
        L.flat(ellipse(x, y + 8, 10, 7), OUTLINE)
    elif k == "fish":
        L.shape(circle(x, y - 20, 90), "#dff4ff", sw=6, shade=False, opacity=0.9)
        L.flat(rrect(x - 80, y + 10, 160, 50, 20), "#8fd3f7", 0.7)
        L.shape(ellipse(x - 10, y - 20, 40, 24), c)
        L.shape([(x + 24, y - 20), (x + 54, y - 40), (x + 54, y)], c, sw=5)
        L.flat(circle(x - 30, y - 24, 5), OUTLINE)
        L.shine(x - 50, y - 70, 18, 10, -0.6)
    elif k == "ghost":
        L.shape(smooth([(x - 70, y + 60), (x - 76, y - 40), (x, y - 100), (x + 76, y - 40),
                        (x + 70, y + 60), (x + 35, y + 40), (x, y + 64), (x - 35, y + 40)], n=8),
                "#ffffff", shade=True)
        _eyes(L, x, y - 24, 22, 9)
        L.flat(ellipse(x, y + 4, 12, 14), OUTLINE)
    elif k == "bat":
        for sx in (-1, 1):
            L.shape([(x + sx * 30, y - 10), (x + sx * 130, y - 50), (x + sx * 110, y + 10),
                     (x + sx * 80, y), (x + sx * 60, y + 30)], c)
        L.shape(circle(x, y, 46), c)
        for sx in (-1, 1):
            L.shape([(x + sx * 14, y - 40), (x + sx * 34, y - 70), (x + sx * 40, y - 26)], c)
        L.flat(circle(x - 16, y - 6, 8), "#ffe07a")
        L.flat(circle(x + 16, y - 6, 8), "#ffe07a")
    elif k == "hamster":
        L.shape(ellipse(x, y, 80, 66), c)
        L.flat(ellipse(x, y + 20, 50, 36), "#fff3df")
        for sx in (-1, 1):
            L.shape(circle(x + sx * 52, y - 54, 18), c)
        _eyes(L, x, y - 16, 26)
        L.flat(ellipse(x - 44, y + 4, 14, 9), "#ff8fab", 0.6)
        L.flat(ellipse(x + 44, y + 4, 14, 9), "#ff8fab", 0.6)
    elif k == "turtle":
        L.shape(ellipse(x + 80, y + 10, 34, 28), "#9fd88a")
        L.shape(ellipse(x, y + 10, 90, 60), c)
        for (dx, dy) in ((-40, 0), (0, -20), (40, 0), (-20, 30), (20, 30)):
            L.shape(circle(x + dx, y + 10 + dy, 18), darken(c, 0.2), sw=4)
        L.flat(circle(x + 90, y, 6), OUTLINE)
    elif k == "parrot":
        L.shape(smooth([(x + 20, y + 40), (x + 60, y + 120), (x + 30, y + 130), (x, y + 60)], n=6),
                p.get("tail", "#4c9be0"))
        L.shape(ellipse(x, y, 56, 74), c)
        L.shape(ellipse(x + 24, y + 10, 26, 50, rot=-0.3), p.get("wing", "#6fbf6a"))
        L.shape(smooth([(x - 50, y - 40), (x - 90, y - 30), (x - 80, y), (x - 44, y - 14)], n=6),
                "#ffd75e", sw=5)
        L.flat(circle(x - 14, y - 42, 9), OUTLINE)
        L.flat(circle(x - 16, y - 45, 3), "#ffffff")
        L.shape([(x - 10, y - 80), (x + 4, y - 110), (x + 14, y - 78)], c, sw=5)
    elif k == "ladybug":
        L.shape(circle(x - 66, y + 10, 34), OUTLINE, sw=5)
        L.shape(ellipse(x, y + 16, 80, 66), c)
        L.line([(x + 4, y - 46), (x + 4, y + 80)], OUTLINE, 6)
        for (dx, dy) in ((-40, 0), (40, -4), (-30, 44), (44, 40)):
            L.flat(circle(x + dx, y + dy, 14), OUTLINE)
        L.flat(circle(x - 74, y + 2, 6), "#ffffff")
        L.flat(circle(x - 56, y + 2, 6), "#ffffff")
    elif k == "bee":
        for sx in (-1, 1):
            L.shape(ellipse(x + sx * 30, y - 60, 30, 44, rot=sx * 0.4), "#e8f6ff", sw=5,
                    opacity=0.9)
        L.shape(ellipse(x, y, 76, 56), c)
        for dx in (-20, 20):
            L.flat(rrect(x + dx - 10, y - 52, 20, 104, 8), OUTLINE, 0.85)
        L.shape(ellipse(x, y, 76, 56), "none", shade=False)
        _eyes(L, x - 44, y - 6, 12, 6)
        L.shape([(x + 74, y - 6), (x + 100, y), (x + 74, y + 8)], OUTLINE, sw=4)
    elif k == "frog":
        for sx in (-1, 1):
            L.shape(circle(x + sx * 40, y - 50, 28), c)
            L.flat(circle(x + sx * 40, y - 50, 15), "#ffffff")
            L.flat(circle(x + sx * 40, y - 48, 8), OUTLINE)
        L.shape(ellipse(x, y + 10, 86, 56), c)
        L.flat(ellipse(x, y + 30, 54, 26), lighten(c, 0.5))
        L.line(smooth([(x - 30, y + 6), (x, y + 20), (x + 30, y + 6)], closed=False, n=4),
               OUTLINE, 5)
        L.flat(ellipse(x - 56, y + 10, 12, 8), "#ff8fab", 0.6)
        L.flat(ellipse(x + 56, y + 10, 12, 8), "#ff8fab", 0.6)
    elif k == "penguin":
        L.shape(ellipse(x, y, 66, 84), c)
        L.flat(ellipse(x, y + 14, 46, 64), "#ffffff")
        for sx in (-1, 1):
            L.shape(ellipse(x + sx * 66, y + 10, 16, 40, rot=sx * 0.3), c, sw=5)
            L.shape(ellipse(x + sx * 26, y + 84, 24, 12), "#f2a03d", sw=5)
        _eyes(L, x, y - 30, 16, 6)
        L.shape([(x - 10, y - 18), (x + 10, y - 18), (x, y - 4)], "#f2a03d", sw=4)
        if p.get("scarf"):
            L.shape(rrect(x - 56, y - 6, 112, 22, 10), p["scarf"], sw=5)
    elif k == "owl":
        for sx in (-1, 1):
            L.shape([(x + sx * 30, y - 70), (x + sx * 60, y - 110), (x + sx * 66, y - 56)], c)
        L.shape(ellipse(x, y, 74, 84), c)
        L.flat(ellipse(x, y + 26, 46, 48), lighten(c, 0.45))
        for sx in (-1, 1):
            L.shape(circle(x + sx * 30, y - 30, 26), "#fff7ec", sw=5)
            L.flat(circle(x + sx * 30, y - 30, 13), OUTLINE)
            L.flat(circle(x + sx * 28, y - 34, 4), "#ffffff")
        L.shape([(x - 10, y - 10), (x + 10, y - 10), (x, y + 10)], "#f2a03d", sw=4)
    elif k == "snail":
        L.shape(smooth([(x - 100, y + 60), (x - 90, y + 20), (x - 60, y - 30), (x - 40, y + 30),
                        (x + 100, y + 40), (x + 110, y + 64)], n=8), lighten(c, 0.3))
        for sx in (-1,):
            L.line([(x - 80, y + 10), (x - 96, y - 50)], OUTLINE, 5)
            L.line([(x - 66, y + 10), (x - 64, y - 54)], OUTLINE, 5)
            L.flat(circle(x - 96, y - 54, 8), OUTLINE)
            L.flat(circle(x - 64, y - 58, 8), OUTLINE)
        L.shape(circle(x + 30, y - 10, 64), p.get("shell", "#f2a03d"))
        L.line(smooth([(x + 30, y - 10), (x + 54, y - 20), (x + 50, y - 50), (x + 16, y - 56),
                       (x - 10, y - 20), (x + 4, y + 30), (x + 50, y + 40), (x + 84, y)],
                      closed=False, n=6), darken(p.get("shell", "#f2a03d"), 0.3), 6)
    elif k == "duckling":
        L.shape(ellipse(x + 10, y + 26, 80, 52), c)
        L.shape(circle(x - 40, y - 36, 46), c)
        L.shape(ellipse(x - 92, y - 28, 26, 12), "#f2a03d", sw=5)
        L.flat(circle(x - 50, y - 46, 7), OUTLINE)
        L.shape(ellipse(x + 30, y + 16, 36, 22, rot=-0.3), darken(c, 0.08), sw=5)
        if p.get("bow"):
            L.shape(heart(x - 30, y - 86, 16), p["bow"], sw=4)
    elif k == "kitten":
        for sx in (-1, 1):
            L.shape([(x + sx * 30, y - 50), (x + sx * 60, y - 100), (x + sx * 70, y - 36)], c)
            L.flat([(x + sx * 40, y - 54), (x + sx * 58, y - 84), (x + sx * 62, y - 46)],
                   "#f4a7b4")
        L.shape(tube([(x + 60, y + 40), (x + 110, y + 20), (x + 120, y - 30)], 12, 9), c, sw=5)
        L.shape(ellipse(x, y, 76, 64), c)
        _eyes(L, x, y - 8, 24, 7)
        L.shape([(x - 7, y + 10), (x + 7, y + 10), (x, y + 18)], "#f08a9a", sw=3)
        for sy in (-1, 1):
            L.line([(x - 40, y + 14 + sy * 4), (x - 90, y + 10 + sy * 14)], OUTLINE, 3)
            L.line([(x + 40, y + 14 + sy * 4), (x + 90, y + 10 + sy * 14)], OUTLINE, 3)
    elif k == "robot":
        L.line([(x, y - 84), (x, y - 120)], OUTLINE, 6)
        L.shape(circle(x, y - 124, 14), "#ff6f7f", sw=5)
        L.shape(rrect(x - 64, y - 86, 128, 96, 24), c)
        L.shape(rrect(x - 46, y - 66, 92, 50, 16), "#3a4a5c", sw=5)
        L.flat(circle(x - 20, y - 42, 9), "#8ff0d8")
        L.flat(circle(x + 20, y - 42, 9), "#8ff0d8")
        L.shape(rrect(x - 54, y + 14, 108, 70, 20), darken(c, 0.1))
        L.shape(circle(x, y + 48, 14), "#ffd75e", sw=4)
    from svg import transformed
    d["Pet"] = transformed(L, 1.5, x * (1 - 1.5), y * (1 - 1.5), stroke_scale=1.0)
    return d


BAL = (276, 344)


def bubble(L, kind, fill="#ffffff"):
    x, y = BAL
    if kind == "cloud":
        pts = smooth([(x - 170, y + 20), (x - 150, y - 70), (x - 60, y - 110), (x + 50, y - 110),
                      (x + 150, y - 70), (x + 170, y + 20), (x + 110, y + 90), (x - 110, y + 90)],
                     n=8)
        L.shape(pts, fill, shade=False)
        for (dx, dy, r) in ((140, 130, 22), (180, 170, 13)):
            L.shape(circle(x + dx, y + dy, r), fill, shade=False)
    elif kind == "spiky":
        pts = star(x, y, 190, 130, 12, rot=0.2)
        L.shape(pts, fill, shade=False)
    else:
        pts = rrect(x - 180, y - 110, 360, 210, 90)
        L.shape(pts + [], fill, shade=False)
        L.shape([(x + 90, y + 86), (x + 170, y + 170), (x + 30, y + 96)], fill, shade=False)
        L.flat([(x + 80, y + 80), (x + 40, y + 90), (x + 70, y + 101)], fill)


@style("Balloon", "bubble")
def balloon(p):
    d = layers("Balloon")
    L = d["Balloon"]
    bubble(L, p.get("shape", "round"), p.get("fill", "#ffffff"))
    x, y = BAL
    inner = p["inner"]
    if inner == "heart":
        L.shape(heart(x, y, 70), "#ff6f9f")
    elif inner == "dots":
        for dx in (-70, 0, 70):
            L.flat(circle(x + dx, y, 18), OUTLINE)
    elif inner == "note":
        L.shape(ellipse(x - 30, y + 40, 30, 22, rot=-0.4), "#7cc6e8")
        L.shape(ellipse(x + 50, y + 20, 30, 22, rot=-0.4), "#7cc6e8")
        L.line([(x - 4, y + 34), (x - 4, y - 60), (x + 76, y - 80), (x + 76, y + 14)], OUTLINE, 9)
    elif inner == "star":
        L.shape(star(x, y, 70, 30), "#ffd75e")
    elif inner == "fish":
        L.shape(ellipse(x - 20, y, 70, 40), "#7cc6e8")
        L.shape([(x + 40, y), (x + 90, y - 40), (x + 90, y + 40)], "#7cc6e8")
        L.flat(circle(x - 56, y - 8, 8), OUTLINE)
    elif inner == "paw":
        L.shape(ellipse(x, y + 24, 44, 36), "#ff8fab", sw=5)
        for (dx, dy) in ((-52, -24), (-18, -52), (18, -52), (52, -24)):
            L.shape(ellipse(x + dx, y + dy, 16, 20), "#ff8fab", sw=5)
    else:
        letters.draw_text(L, inner, x, y, p.get("u", 16), p.get("color", "#ff6f9f"), shadow=False)
    return d


@style("Text", "word")
def word(p):
    d = layers("Text")
    letters.draw_text(d["Text"], p["word"], 540, p.get("y", 300), p.get("u", 24), p["color"],
                      weight=p.get("weight", 1.1))
    return d
