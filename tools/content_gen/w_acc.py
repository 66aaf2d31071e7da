"""Accessories: hats, glasses, necklaces, bags and body accessories."""
import math
from registry import style, layers
from svg import (ellipse, circle, smooth, star, heart, tube, capsule, mirror, move, rotate, rrect,
                 lerp, clip_rect, lighten, darken, OUTLINE, SW)
import figure as F

BRIM_Y = 540


def brim(d, cx, cy, rx, ry, color, band=None):
    """A hat brim split in two: the half behind the head goes to Hat2."""
    d["Hat2"].shape(ellipse(cx, cy, rx, ry, a0=math.pi, a1=2 * math.pi, n=40) + [(cx - rx, cy)],
                    darken(color, 0.15))
    d["Hat1"].shape(ellipse(cx, cy, rx, ry, a0=0, a1=math.pi, n=40) + [(cx - rx, cy)], color)


@style("Hat", "beanie")
def hat_beanie(p):
    d = layers("Hat1", "Hat2")
    c = p["color"]
    d["Hat2"].shape(smooth([(372, 590), (400, 470), (540, 410), (680, 470), (708, 590)], n=8),
                    darken(c, 0.25))
    d["Hat1"].shape(smooth([(388, 580), (410, 470), (540, 420), (670, 470), (692, 580)], n=8), c)
    for x in range(430, 660, 40):
        d["Hat1"].line([(x, 470 + abs(x - 540) * 0.3), (x, 560)], darken(c, 0.15), 5)
    d["Hat1"].shape(rrect(378, 550, 324, 56, 24), p.get("band", lighten(c, 0.3)))
    if p.get("pompom"):
        d["Hat1"].shape(circle(540, 410, 40), p["pompom"])
    return d


@style("Hat", "witch")
def hat_witch(p):
    d = layers("Hat1", "Hat2")
    c = p["color"]
    brim(d, 540, 548, 280, 62, c)
    d["Hat1"].shape(smooth([(420, 552), (470, 420), (540, 290), (630, 230), (640, 270),
                            (600, 380), (660, 552)], n=8), c)
    d["Hat1"].shape(rrect(428, 500, 226, 46, 10), p.get("band", "#f08a2c"))
    d["Hat1"].shape(star(620, 478, 26, 11), "#ffd75e", sw=5)
    return d


@style("Hat", "crown")
def hat_crown(p):
    d = layers("Hat1", "Hat2")
    c = p.get("color", "#ffd75e")
    d["Hat2"].shape([(450, 520), (470, 430), (520, 480), (560, 410), (600, 480), (640, 430),
                     (650, 520)], darken(c, 0.25))
    d["Hat1"].shape([(430, 540), (440, 420), (490, 480), (540, 390), (590, 480), (640, 420),
                     (650, 540)], c)
    for (x, y, g) in ((490, 515, "#ff6f9f"), (540, 510, "#7cc6e8"), (590, 515, "#6fbf6a")):
        d["Hat1"].shape(circle(x, y, 14), g, sw=4)
    d["Hat1"].flat(circle(540, 392, 8), "#ffffff")
    return d


@style("Hat", "brimmed")
def hat_brimmed(p):
    d = layers("Hat1", "Hat2")
    c = p["color"]
    brim(d, 540, 548, p.get("rx", 250), p.get("ry", 54), c)
    shape = p.get("crown", "round")
    if shape == "tall":
        d["Hat1"].shape(rrect(430, 330, 220, 222, 16), c)
    else:
        d["Hat1"].shape(smooth([(430, 552), (438, 460), (540, 420), (642, 460), (650, 552)], n=8), c)
    d["Hat1"].shape(rrect(428, 505, 224, 40, 8), p.get("band", "#ff6f9f"))
    if p.get("flower"):
        for k in range(5):
            a = k * 2 * math.pi / 5
            d["Hat1"].shape(circle(630 + 18 * math.cos(a), 520 + 18 * math.sin(a), 14),
                            p["flower"], sw=4)
        d["Hat1"].flat(circle(630, 520, 10), "#ffd75e")
    return d


@style("Hat", "beret")
def hat_beret(p):
    d = layers("Hat1", "Hat2")
    c = p["color"]
    d["Hat2"].shape(ellipse(560, 500, 170, 60, rot=-0.15), darken(c, 0.25))
    d["Hat1"].shape(smooth([(390, 540), (420, 470), (540, 430), (690, 450), (720, 500),
                            (680, 540), (540, 556)], n=8), c)
    d["Hat1"].shape(tube([(560, 434), (566, 404)], 8), c, sw=5)
    return d


@style("Hat", "hood")
def hat_hood(p):
    d = layers("Hat1", "Hat2")
    c = p["color"]
    d["Hat2"].shape(smooth([(540, 430), (720, 470), (820, 640), (820, 850), (740, 930),
                            (540, 950), (340, 930), (260, 850), (260, 640), (360, 470)], n=10), c)
    for sx in (-1, 1):
        ear = [(540 + sx * 150, 470), (540 + sx * 210, 360), (540 + sx * 260, 500)]
        d["Hat2"].shape(smooth(ear, n=6), c)
        d["Hat2"].flat(smooth([(540 + sx * 172, 466), (540 + sx * 208, 398),
                               (540 + sx * 236, 490)], n=6), p.get("inner", "#ffd0dd"))
    # the rim follows the face: a band between the head's outline grown and shrunk
    from svg import scale
    head = F.head_outline()
    ring_out = scale(head, 1.13, 540, 705)
    ring_in = scale(head, 0.92, 540, 712)
    d["Hat1"].shape(ring_out + [ring_out[0]] + [ring_in[0]] + list(reversed(ring_in)), c)
    return d


@style("Hat", "party")
def hat_party(p):
    d = layers("Hat1", "Hat2")
    c = p["color"]
    d["Hat2"].shape(ellipse(560, 540, 90, 20), darken(c, 0.3))
    cone = [(470, 545), (575, 300), (650, 545)]
    d["Hat1"].shape(smooth(cone, n=3) if False else cone, c)
    for t in (0.3, 0.6):
        a, b = lerp(cone[0], cone[1], t), lerp(cone[2], cone[1], t)
        d["Hat1"].line([a, b], p.get("stripe", "#ffffff"), 12)
    d["Hat1"].shape(circle(575, 296, 30), p.get("pompom", "#ffd75e"))
    return d


@style("Hat", "chef")
def hat_chef(p):
    d = layers("Hat1", "Hat2")
    d["Hat2"].shape(rrect(430, 520, 220, 40, 14), "#e8e8ee")
    d["Hat1"].shape(smooth([(440, 540), (400, 460), (430, 380), (500, 360), (540, 330),
                            (600, 350), (660, 380), (680, 460), (640, 540)], n=8), "#ffffff")
    d["Hat1"].shape(rrect(436, 500, 208, 56, 14), "#f4f4f8")
    return d


@style("Hat", "flowers")
def hat_flowers(p):
    d = layers("Hat1", "Hat2")
    cols = p["colors"]
    for k, x in enumerate(range(400, 700, 60)):
        y = 520 - 40 * math.sin((x - 400) / 300 * math.pi)
        d["Hat2"].shape(circle(x + 30, y - 30, 24), darken(cols[k % len(cols)], 0.25), sw=5)
    for k, x in enumerate(range(390, 720, 55)):
        y = 540 - 50 * math.sin((x - 390) / 330 * math.pi)
        col = cols[k % len(cols)]
        for j in range(5):
            a = j * 2 * math.pi / 5
            d["Hat1"].shape(circle(x + 16 * math.cos(a), y + 16 * math.sin(a), 13), col, sw=4)
        d["Hat1"].flat(circle(x, y, 9), "#ffd75e")
    return d


@style("Hat", "bow")
def hat_bow(p):
    d = layers("Hat1", "Hat2")
    c = p["color"]
    d["Hat2"].line(smooth([(360, 600), (420, 520), (540, 494), (660, 520), (720, 600)],
                          closed=False, n=8), darken(c, 0.3), 18)
    x, y = p.get("at", (620, 500))
    for sx in (-1, 1):
        d["Hat1"].shape(smooth([(x, y), (x + sx * 80, y - 50), (x + sx * 90, y + 40)], n=6), c)
    d["Hat1"].shape(circle(x, y, 22), lighten(c, 0.2))
    return d


E = (F.EYE_L, F.EYE_R)


@style("Glasses", "frames")
def glasses(p):
    d = layers("Glasses")
    L = d["Glasses"]
    shape = p.get("shape", "round")
    fc = p.get("frame", OUTLINE)
    for (x, y) in E:
        if shape == "round":
            pts = circle(x, y, 56)
        elif shape == "square":
            pts = rrect(x - 60, y - 46, 120, 92, 18)
        elif shape == "heart":
            pts = heart(x, y + 4, 60)
        else:
            pts = star(x, y, 66, 34)
        L.shape(pts, p.get("lens", "#dff4ff"), stroke=fc, sw=12, shade=False,
                opacity=1.0)
        if p.get("tint"):
            L.flat(pts, p["tint"], p.get("alpha", 0.85))
            L.shine(x - 18, y - 20, 16, 8, -0.6, 0.5)
    L.line(smooth([(512, 700), (540, 688), (568, 700)], closed=False, n=4), fc, 10)
    for sx in (-1, 1):
        L.line([(540 + sx * 140, 694), (540 + sx * 200, 680)], fc, 10)
    return d


@style("Glasses", "monocle")
def monocle(p):
    d = layers("Glasses")
    L = d["Glasses"]
    x, y = F.EYE_R
    L.shape(circle(x, y, 54), "#dff4ff", stroke="#c9a13a", sw=12, shade=False, opacity=0.6)
    L.line(smooth([(x + 40, y + 40), (x + 60, y + 120), (x + 30, y + 200)], closed=False, n=6),
           "#c9a13a", 5)
    return d


@style("Glasses", "goggles")
def goggles(p):
    d = layers("Glasses")
    L = d["Glasses"]
    L.line([(300, 690), (780, 690)], p.get("strap", "#5b6b7c"), 30)
    for (x, y) in E:
        L.shape(rrect(x - 62, y - 50, 124, 100, 44), p.get("frame", "#9aa6b5"))
        L.flat(rrect(x - 48, y - 38, 96, 76, 34), p.get("lens", "#8fd3f7"), 0.9)
        L.shine(x - 18, y - 16, 18, 9, -0.6)
    return d


NECK = (540, 886)


@style("Necklace", "collar")
def collar(p):
    d = layers("Necklace1", "Necklace2")
    c = p["color"]
    arc = smooth([(430, 880), (540, 920), (650, 880)], closed=False, n=10)
    d["Necklace2"].line(smooth([(430, 866), (540, 850), (650, 866)], closed=False, n=8),
                        darken(c, 0.3), 22)
    d["Necklace1"].shape(tube(arc, 16), c)
    pend = p.get("pendant", "bell")
    x, y = 540, 950
    if pend == "bell":
        d["Necklace1"].shape(circle(x, y, 24), "#ffd75e")
        d["Necklace1"].line([(x - 16, y + 4), (x + 16, y + 4)], darken("#ffd75e", 0.4), 5)
        d["Necklace1"].flat(circle(x, y + 12, 5), OUTLINE)
    elif pend == "heart":
        d["Necklace1"].shape(heart(x, y, 28), p.get("gem", "#ff6f9f"))
    elif pend == "star":
        d["Necklace1"].shape(star(x, y, 30, 13), p.get("gem", "#ffd75e"))
    elif pend == "fish":
        d["Necklace1"].shape(ellipse(x - 6, y, 26, 15), p.get("gem", "#9fd4f5"))
        d["Necklace1"].shape([(x + 16, y), (x + 34, y - 14), (x + 34, y + 14)],
                             p.get("gem", "#9fd4f5"))
    elif pend == "bow":
        for sx in (-1, 1):
            d["Necklace1"].shape(smooth([(x, y - 20), (x + sx * 50, y - 46),
                                         (x + sx * 52, y + 4)], n=6), p.get("gem", "#ff6f9f"))
        d["Necklace1"].shape(circle(x, y - 20, 14), p.get("gem", "#ff6f9f"))
    return d


@style("Necklace", "pearls")
def pearls(p):
    d = layers("Necklace1", "Necklace2")
    for k in range(11):
        t = k / 10
        x = 440 + 200 * t
        y = 880 + 60 * math.sin(t * math.pi)
        d["Necklace1"].shape(circle(x, y, 16), p.get("color", "#fbf6ee"), sw=4)
    d["Necklace2"].line(smooth([(430, 866), (540, 850), (650, 866)], closed=False, n=8),
                        "#d8d0c4", 10)
    return d


@style("Necklace", "scarf")
def scarf(p):
    d = layers("Necklace1", "Necklace2")
    c = p["color"]
    d["Necklace2"].shape(smooth([(400, 860), (540, 840), (680, 860), (690, 900), (540, 890),
                                 (390, 900)], n=8), darken(c, 0.2))
    band = smooth([(410, 878), (540, 904), (670, 878), (680, 936), (540, 962), (400, 936)], n=8)
    from w_clothes import cloth
    cloth(d["Necklace1"], band, p)
    cloth(d["Necklace1"], rrect(590, 900, 64, 190, 16), p)
    for x in range(598, 650, 14):
        d["Necklace1"].line([(x, 1090), (x, 1110)], c, 6)
    return d


@style("Necklace", "lei")
def lei(p):
    d = layers("Necklace1", "Necklace2")
    cols = p["colors"]
    d["Necklace2"].line(smooth([(430, 866), (540, 850), (650, 866)], closed=False, n=8),
                        "#6fbf6a", 14)
    for k in range(9):
        t = k / 8
        x = 430 + 220 * t
        y = 884 + 80 * math.sin(t * math.pi)
        for j in range(5):
            a = j * 2 * math.pi / 5 + k
            d["Necklace1"].shape(circle(x + 11 * math.cos(a), y + 11 * math.sin(a), 11),
                                 cols[k % len(cols)], sw=4)
        d["Necklace1"].flat(circle(x, y, 6), "#ffd75e")
    return d


@style("Necklace", "bowtie")
def bowtie(p):
    d = layers("Necklace1", "Necklace2")
    c = p["color"]
    d["Necklace2"].line(smooth([(440, 866), (540, 880), (640, 866)], closed=False, n=8),
                        darken(c, 0.3), 14)
    for sx in (-1, 1):
        d["Necklace1"].shape([(540, 916), (540 + sx * 70, 878), (540 + sx * 70, 954)], c)
    d["Necklace1"].shape(rrect(520, 898, 40, 36, 10), lighten(c, 0.15))
    if p.get("dots"):
        for (x, y) in ((496, 904), (584, 928), (502, 932), (578, 900)):
            d["Necklace1"].flat(circle(x, y, 5), "#ffffff")
    return d


@style("Bag", "satchel")
def satchel(p):
    d = layers("Bag")
    L = d["Bag"]
    c = p.get("color", "#f08a2c")
    L.shape(tube([(452, 880), (560, 1000), (660, 1080)], 8), darken(c, 0.25), sw=5)
    shape = p.get("shape", "box")
    x, y = 680, 1110
    if shape == "box":
        L.shape(rrect(x - 70, y - 50, 140, 110, 22), c)
        L.shape(smooth([(x - 70, y - 40), (x + 70, y - 40), (x + 66, y + 10), (x - 66, y + 10)],
                       n=2), lighten(c, 0.15))
        L.flat(circle(x, y + 8, 9), p.get("clasp", "#ffd75e"))
    elif shape == "fish":
        L.shape(ellipse(x, y, 80, 48), c)
        L.shape([(x + 70, y), (x + 118, y - 40), (x + 118, y + 40)], c)
        L.flat(circle(x - 40, y - 10, 9), OUTLINE)
        L.line([(x - 10, y - 30), (x, y), (x - 10, y + 30)], darken(c, 0.3), 5)
    elif shape == "heart":
        L.shape(heart(x, y + 6, 70), c)
        L.shine(x - 24, y - 20, 16, 9, -0.6)
    elif shape == "star":
        L.shape(star(x, y + 6, 74, 34), c)
    elif shape == "pumpkin":
        from ui import pumpkin
        pumpkin(L, x, y + 10, 66)
        L.flat(smooth([(x - 34, y), (x - 18, y - 16), (x - 6, y + 4)], n=3), "#5a3a1e")
        L.flat(smooth([(x + 6, y + 4), (x + 18, y - 16), (x + 34, y)], n=3), "#5a3a1e")
    elif shape == "tote":
        L.shape(rrect(x - 66, y - 60, 132, 140, 12), c)
        L.shape(heart(x, y + 10, 26), p.get("clasp", "#ff6f9f"), sw=5)
    return d


def wing(cx, cy, sx, kind, size=1.0):
    if kind == "angel":
        ctrl = [(0, 0), (80, -120), (200, -150), (230, -60), (180, 20), (210, 60), (120, 100),
                (30, 50)]
    elif kind == "bat":
        ctrl = [(0, 0), (70, -130), (230, -160), (200, -60), (240, 10), (170, 0), (150, 70),
                (60, 30)]
        return [(cx + sx * x * size, cy + y * size) for (x, y) in ctrl]
    elif kind == "butterfly":
        ctrl = [(0, 0), (60, -160), (200, -170), (220, -60), (150, 10), (200, 110), (110, 160),
                (30, 60)]
    else:  # bee
        ctrl = [(0, 0), (70, -110), (160, -130), (170, -50), (90, 10), (130, 60), (60, 80)]
    return smooth([(cx + sx * x * size, cy + y * size) for (x, y) in ctrl], n=8)


@style("Bodyac", "wings")
def wings(p):
    d = layers("Bodyac1", "Bodyac2")
    c = p["color"]
    kind = p["kind"]
    for sx in (-1, 1):
        d["Bodyac2"].shape(wing(540 + sx * 120, 960, sx, kind, p.get("size", 1.2)), c)
        if kind == "butterfly":
            d["Bodyac2"].flat(circle(540 + sx * 300, 850, 30), p.get("spot", "#ffffff"), 0.8)
    d["Bodyac1"].line(smooth([(440, 900), (540, 960), (640, 900)], closed=False, n=8),
                      p.get("strap", darken(c, 0.3)), 10)
    return d


@style("Bodyac", "sash")
def sash(p):
    d = layers("Bodyac1", "Bodyac2")
    c = p["color"]
    d["Bodyac2"].shape(smooth([(660, 1110), (780, 1040), (800, 1140)], n=6), darken(c, 0.1))
    d["Bodyac2"].shape(smooth([(660, 1110), (760, 1200), (700, 1240)], n=6), darken(c, 0.1))
    d["Bodyac1"].shape(rrect(380, 1086, 320, 52, 18), c)
    d["Bodyac1"].shape(circle(690, 1112, 26), lighten(c, 0.15))
    return d


@style("Bodyac", "ring")
def swim_ring(p):
    d = layers("Bodyac1", "Bodyac2")
    c = p["color"]
    d["Bodyac2"].shape(ellipse(540, 1120, 240, 70, a0=math.pi, a1=2 * math.pi, n=40)
                       + [(300, 1120)], darken(c, 0.2))
    outer = ellipse(540, 1130, 250, 84, a0=0, a1=math.pi, n=40)
    inner = list(reversed(ellipse(540, 1120, 170, 40, a0=0, a1=math.pi, n=30)))
    d["Bodyac1"].shape(outer + inner, c)
    for x in (380, 540, 700):
        d["Bodyac1"].flat(clip_rect(outer + inner, x - 22, 0, x + 22, 2000), "#ffffff", 0.9)
    d["Bodyac1"].shape(outer + inner, "none", shade=False)
    return d
