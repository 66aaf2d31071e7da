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
        # Clear lenses let the eyes show through; only tinted ones darken them.
        L.flat(pts, p.get("lens", "#dff4ff"), 0.35)
        L.line(pts + [pts[0]], fc, 12)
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
    lens = circle(x, y, 54)
    L.flat(lens, "#dff4ff", 0.35)
    L.line(lens + [lens[0]], "#c9a13a", 12)
    L.line(smooth([(x + 40, y + 40), (x + 60, y + 120), (x + 30, y + 200)], closed=False, n=6),
           "#c9a13a", 5)
    return d


@style("Glasses", "goggles")
def goggles(p):
    d = layers("Glasses")
    L = d["Glasses"]
    L.line([(300, 690), (780, 690)], p.get("strap", "#5b6b7c"), 30)
    for (x, y) in E:
        lens = rrect(x - 55, y - 44, 110, 88, 40)
        L.flat(lens, p.get("lens", "#8fd3f7"), 0.6)
        L.line(lens + [lens[0]], OUTLINE, 26)
        L.line(lens + [lens[0]], p.get("frame", "#9aa6b5"), 14)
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


# ---------------------------------------------------------------- more hats

@style("Hat", "tricorn")
def hat_tricorn(p):
    d = layers("Hat1", "Hat2")
    c = p.get("color", "#3a2f3f")
    d["Hat2"].shape(ellipse(540, 548, 230, 44, a0=math.pi, a1=2 * math.pi, n=40) + [(310, 548)],
                    darken(c, 0.2))
    d["Hat1"].shape(smooth([(330, 560), (350, 470), (440, 430), (540, 390), (640, 430),
                            (730, 470), (750, 560), (640, 520), (540, 540), (440, 520)], n=10), c)
    d["Hat1"].line(smooth([(340, 550), (440, 512), (540, 532), (640, 512), (740, 550)],
                          closed=False, n=8), p.get("trim", "#ffd75e"), 10)
    if p.get("skull", True):
        d["Hat1"].shape(circle(540, 462, 26), "#ffffff", sw=5)
        d["Hat1"].flat(circle(530, 458, 6), OUTLINE)
        d["Hat1"].flat(circle(550, 458, 6), OUTLINE)
        for sx in (-1, 1):
            d["Hat1"].line([(540 - 44, 500 + sx * 10), (540 + 44, 500 - sx * 10)], "#ffffff", 8)
    return d


@style("Hat", "earmuffs")
def hat_earmuffs(p):
    d = layers("Hat1", "Hat2")
    c = p["color"]
    d["Hat2"].line(smooth([(356, 560), (380, 470), (540, 430), (700, 470), (724, 560)],
                          closed=False, n=10), p.get("band", darken(c, 0.3)), 22)
    for x in (352, 728):
        d["Hat1"].shape(circle(x, 574, 62), c)
        for k in range(8):
            a = k * math.pi / 4
            d["Hat1"].flat(circle(x + 40 * math.cos(a), 574 + 40 * math.sin(a), 14),
                           lighten(c, 0.45), 0.9)
        d["Hat1"].shine(x - 20, 550, 14, 8, -0.6)
    return d


@style("Hat", "cap")
def hat_cap(p):
    d = layers("Hat1", "Hat2")
    c = p["color"]
    d["Hat2"].shape(rrect(420, 540, 240, 30, 12), darken(c, 0.3))
    d["Hat1"].shape(smooth([(400, 566), (650, 540), (760, 556), (770, 580), (640, 590)], n=6),
                    p.get("visor", darken(c, 0.15)))
    d["Hat1"].shape(smooth([(404, 572), (420, 470), (540, 420), (660, 470), (676, 566),
                            (540, 550)], n=10), c)
    d["Hat1"].shape(circle(540, 424, 16), p.get("visor", darken(c, 0.15)), sw=5)
    if p.get("star"):
        d["Hat1"].shape(star(540, 492, 34, 15), p["star"], sw=5)
    return d


@style("Hat", "santa")
def hat_santa(p):
    d = layers("Hat1", "Hat2")
    c = p.get("color", "#e2404f")
    d["Hat2"].shape(rrect(392, 540, 296, 40, 18), darken(c, 0.3))
    d["Hat1"].shape(smooth([(400, 560), (430, 440), (540, 380), (650, 360), (760, 420),
                            (790, 520), (740, 470), (650, 450), (680, 560)], n=10), c)
    d["Hat1"].shape(rrect(380, 530, 320, 62, 28), p.get("trim", "#ffffff"))
    d["Hat1"].shape(circle(788, 528, 38), p.get("trim", "#ffffff"))
    return d


@style("Hat", "horn")
def hat_horn(p):
    d = layers("Hat1", "Hat2")
    d["Hat2"].line(smooth([(380, 580), (420, 490), (540, 456), (660, 490), (700, 580)],
                          closed=False, n=10), p.get("band", "#ffb4c8"), 20)
    horn = [(506, 480), (540, 300), (574, 480)]
    d["Hat1"].shape(smooth(horn, n=3) if False else horn, p.get("color", "#fff3c4"))
    for t in (0.25, 0.45, 0.65):
        a, b = lerp(horn[0], horn[1], t), lerp(horn[2], horn[1], t - 0.08)
        d["Hat1"].line([a, b], "#f2c46a", 6)
    cols = p.get("colors", ["#ff9fb6", "#c9b5f2", "#9fe0c8"])
    for k, (x, y) in enumerate(((460, 492), (620, 492), (420, 520), (660, 520))):
        col = cols[k % len(cols)]
        for j in range(5):
            a = j * 2 * math.pi / 5
            d["Hat1"].shape(circle(x + 13 * math.cos(a), y + 13 * math.sin(a), 11), col, sw=4)
        d["Hat1"].flat(circle(x, y, 7), "#ffd75e")
    return d


@style("Hat", "headband_ears")
def hat_headband_ears(p):
    d = layers("Hat1", "Hat2")
    c = p["color"]
    kind = p.get("kind", "bunny")
    for sx in (-1, 1):
        if kind == "bunny":
            ear = ellipse(540 + sx * 70, 370, 38, 110, rot=sx * 0.15)
            inner = ellipse(540 + sx * 70, 380, 18, 80, rot=sx * 0.15)
        else:  # bear
            ear = circle(540 + sx * 150, 470, 54)
            inner = circle(540 + sx * 150, 470, 30)
        d["Hat2"].shape(ear, c)
        d["Hat2"].flat(inner, p.get("inner", "#ffd0dd"))
    d["Hat1"].line(smooth([(390, 560), (420, 490), (540, 462), (660, 490), (690, 560)],
                          closed=False, n=10), darken(c, 0.2), 20)
    return d


@style("Hat", "antennae")
def hat_antennae(p):
    d = layers("Hat1", "Hat2")
    c = p.get("color", "#3a2f3f")
    d["Hat2"].line(smooth([(390, 570), (420, 490), (540, 462), (660, 490), (690, 570)],
                          closed=False, n=10), c, 18)
    for sx in (-1, 1):
        d["Hat1"].line(smooth([(540 + sx * 50, 476), (540 + sx * 80, 400), (540 + sx * 120, 350)],
                              closed=False, n=6), c, 9)
        d["Hat1"].shape(circle(540 + sx * 124, 344, 22), p.get("tip", "#ffd75e"), sw=5)
    return d


@style("Hat", "halo")
def hat_halo(p):
    d = layers("Hat1", "Hat2")
    c = p.get("color", "#ffe07a")
    d["Hat2"].line(ellipse(540, 420, 150, 36, a0=math.pi, a1=2 * math.pi, n=40), darken(c, 0.2),
                   22)
    d["Hat1"].line(ellipse(540, 420, 150, 36, a0=0, a1=math.pi, n=40), c, 22)
    for (x, y) in ((410, 380), (680, 372), (560, 360)):
        d["Hat1"].shape(star(x, y, 16, 6, 4), "#fff7c4", sw=4)
    return d


@style("Hat", "pumpkin")
def hat_pumpkin(p):
    d = layers("Hat1", "Hat2")
    d["Hat2"].shape(ellipse(540, 540, 170, 34), "#b85f1a")
    for dx in (-90, 90):
        d["Hat1"].shape(ellipse(540 + dx, 486, 96, 76), "#f08a2c")
    d["Hat1"].shape(ellipse(540, 480, 100, 88), "#f79a3a")
    d["Hat1"].shape(rrect(526, 376, 28, 44, 8), "#6b8e3a", sw=5)
    d["Hat1"].shape(ellipse(582, 392, 34, 14, rot=-0.4), "#8fd06a", sw=5)
    if p.get("face", True):
        d["Hat1"].flat([(490, 470), (510, 440), (530, 470)], "#5a3a1e")
        d["Hat1"].flat([(550, 470), (570, 440), (590, 470)], "#5a3a1e")
        d["Hat1"].flat(smooth([(480, 500), (540, 520), (600, 500), (540, 540)], n=6), "#5a3a1e")
    return d


@style("Hat", "cowboy")
def hat_cowboy(p):
    d = layers("Hat1", "Hat2")
    c = p["color"]
    d["Hat2"].shape(ellipse(540, 540, 250, 40, a0=math.pi, a1=2 * math.pi, n=40) + [(290, 540)],
                    darken(c, 0.2))
    d["Hat1"].shape(smooth([(290, 500), (330, 552), (540, 574), (750, 552), (790, 500),
                            (720, 540), (540, 552), (360, 540)], n=10), c)
    d["Hat1"].shape(smooth([(440, 546), (430, 440), (490, 410), (540, 430), (590, 410),
                            (650, 440), (640, 546)], n=10), c)
    d["Hat1"].shape(rrect(436, 506, 208, 34, 8), p.get("band", "#b07a4f"))
    if p.get("star"):
        d["Hat1"].shape(star(540, 523, 22, 10), p["star"], sw=4)
    return d


@style("Hat", "propeller")
def hat_propeller(p):
    d = layers("Hat1", "Hat2")
    cols = p.get("colors", ["#e2566a", "#ffd75e", "#4c9be0", "#6fbf6a"])
    d["Hat2"].shape(rrect(410, 540, 260, 30, 12), darken(cols[0], 0.3))
    dome = smooth([(404, 572), (420, 470), (540, 420), (660, 470), (676, 572), (540, 560)], n=10)
    d["Hat1"].shape(dome, cols[0])
    for k, x in enumerate((460, 540, 620)):
        band = clip_rect(dome, x - 30, 0, x + 10, 2000)
        if len(band) > 2:
            d["Hat1"].flat(band, cols[1 + k % (len(cols) - 1)], 0.9)
    d["Hat1"].shape(dome, "none", shade=False)
    d["Hat1"].shape(rrect(532, 370, 16, 54, 6), "#9aa6b5", sw=4)
    for sx in (-1, 1):
        d["Hat1"].shape(ellipse(540 + sx * 70, 366, 70, 16), cols[2 if sx < 0 else 3], sw=5)
    d["Hat1"].shape(circle(540, 366, 14), "#ffd75e", sw=4)
    return d


# ---------------------------------------------------------------- more glasses

@style("Glasses", "patch")
def eye_patch(p):
    d = layers("Glasses")
    L = d["Glasses"]
    x, y = F.EYE_R
    L.line(smooth([(330, 620), (460, 660), (600, 690), (790, 760)], closed=False, n=8),
           p.get("strap", OUTLINE), 10)
    L.shape(smooth([(x - 62, y - 40), (x + 62, y - 44), (x + 56, y + 30), (x, y + 58),
                    (x - 56, y + 30)], n=8), p.get("color", "#3a2f3f"))
    if p.get("mark"):
        L.shape(star(x, y, 20, 9), p["mark"], sw=4)
    return d


@style("Glasses", "visor")
def visor(p):
    d = layers("Glasses")
    L = d["Glasses"]
    band = smooth([(360, 660), (540, 640), (720, 660), (730, 740), (540, 756), (350, 740)], n=8)
    L.flat(band, p.get("tint", "#c9b5f2"), p.get("alpha", 0.55))
    L.line(band + [band[0]], p.get("frame", "#d9dce3"), 12)
    L.shine(430, 680, 40, 10, -0.15, 0.6)
    for sx in (-1, 1):
        L.line([(540 + sx * 186, 700), (540 + sx * 220, 690)], p.get("frame", "#d9dce3"), 12)
    if p.get("star"):
        L.shape(star(540, 654, 22, 10), p["star"], sw=4)
    return d


@style("Glasses", "mask")
def masquerade(p):
    """A ring around each eye, so the eyes still show through."""
    d = layers("Glasses")
    L = d["Glasses"]
    c = p.get("color", "#6b3a73")
    trim = p.get("trim", "#ffd75e")
    for (x, y), sx in ((F.EYE_L, -1), (F.EYE_R, 1)):
        ring = ellipse(x, y, 60, 44)
        ring = ring + [ring[0]]
        L.line([(x + sx * 50, y - 30), (x + sx * 96, y - 62)], c, 26)
        L.line(ring, OUTLINE, 48)
        L.line(ring, c, 34)
        L.line(ring, trim, 5, 0.9)
    L.line(smooth([(505, 700), (540, 688), (575, 700)], closed=False, n=4), OUTLINE, 28)
    L.line(smooth([(505, 700), (540, 688), (575, 700)], closed=False, n=4), c, 16)
    if p.get("feather"):
        L.shape(smooth([(700, 660), (760, 560), (800, 470), (780, 580), (730, 680)], n=6),
                p["feather"], sw=5)
    return d


@style("Glasses", "cateye")
def cateye(p):
    d = layers("Glasses")
    L = d["Glasses"]
    fc = p.get("frame", "#e2486f")
    for (x, y), sx in ((F.EYE_L, -1), (F.EYE_R, 1)):
        pts = smooth([(x - 60 * -sx, y - 20), (x, y - 44), (x + 70 * sx, y - 60),
                      (x + 60 * sx, y + 10), (x, y + 44), (x - 56 * sx, y + 20)], n=8)
        L.flat(pts, p.get("lens", "#dff4ff"), 0.35)
        L.line(pts + [pts[0]], fc, 12)
        if p.get("tint"):
            L.flat(pts, p["tint"], p.get("alpha", 0.8))
            L.shine(x - 16, y - 16, 16, 8, -0.6, 0.5)
    L.line(smooth([(512, 700), (540, 690), (568, 700)], closed=False, n=4), fc, 10)
    return d


# ---------------------------------------------------------------- more necklaces, bags, body

@style("Necklace", "charm")
def charm(p):
    """A thin chain with one larger charm: anchor, snowflake, moon, bone or compass."""
    d = layers("Necklace1", "Necklace2")
    c = p.get("color", "#c9a13a")
    d["Necklace2"].line(smooth([(430, 866), (540, 850), (650, 866)], closed=False, n=8),
                        darken(c, 0.3), 10)
    d["Necklace1"].line(smooth([(430, 876), (540, 930), (650, 876)], closed=False, n=10), c, 8)
    x, y = 540, 972
    L = d["Necklace1"]
    g = p.get("gem", "#ffffff")
    k = p["kind"]
    if k == "anchor":
        L.line([(x, y - 40), (x, y + 34)], g, 14)
        L.line(smooth([(x - 36, y + 6), (x - 26, y + 36), (x, y + 44), (x + 26, y + 36),
                       (x + 36, y + 6)], closed=False, n=6), g, 14)
        L.line([(x - 22, y - 18), (x + 22, y - 18)], g, 12)
        L.shape(circle(x, y - 46, 12), g, sw=5)
    elif k == "snowflake":
        for j in range(6):
            a = j * math.pi / 3
            L.line([(x, y), (x + 40 * math.cos(a), y + 40 * math.sin(a))], g, 10)
            L.flat(circle(x + 40 * math.cos(a), y + 40 * math.sin(a), 8), g)
        L.shape(circle(x, y, 12), g, sw=4)
    elif k == "moon":
        outer = circle(x, y, 40)
        L.shape(outer, g)
        L.flat(circle(x + 22, y - 12, 32), p.get("cut", c))
    elif k == "bone":
        L.shape(rrect(x - 40, y - 12, 80, 24, 10), g, sw=5)
        for sx in (-1, 1):
            for sy in (-1, 1):
                L.shape(circle(x + sx * 42, y + sy * 12, 14), g, sw=5)
        L.flat(rrect(x - 40, y - 10, 80, 20, 8), g)
    else:  # compass
        L.shape(circle(x, y, 40), g)
        L.shape(circle(x, y, 30), "#fff7ec", sw=4)
        L.flat([(x, y - 26), (x + 8, y), (x, y + 26), (x - 8, y)], "#e2404f")
    return d


@style("Bag", "carry")
def bag_carry(p):
    """Things carried at the hip: a treasure chest, a watering can, a rocket pack pouch."""
    d = layers("Bag")
    L = d["Bag"]
    c = p.get("color", "#b07a4f")
    L.shape(tube([(452, 880), (560, 1000), (660, 1080)], 8), darken(c, 0.25), sw=5)
    x, y = 680, 1110
    k = p["kind"]
    if k == "chest":
        L.shape(rrect(x - 74, y - 30, 148, 90, 12), c)
        L.shape(smooth([(x - 74, y - 24), (x - 70, y - 70), (x, y - 86), (x + 70, y - 70),
                        (x + 74, y - 24)], n=8), lighten(c, 0.1))
        for bx in (x - 44, x + 44):
            L.flat(rrect(bx - 8, y - 80, 16, 136, 4), "#ffd75e")
        L.shape(rrect(x - 14, y - 34, 28, 30, 6), "#ffd75e", sw=5)
        for (gx, gy, gc) in ((x - 20, y - 76, "#ffd75e"), (x + 16, y - 80, "#7cc6e8")):
            L.shape(circle(gx, gy, 12), gc, sw=4)
    elif k == "can":
        L.shape(smooth([(x + 50, y - 10), (x + 120, y - 70), (x + 136, y - 60), (x + 70, y + 20)],
                       n=4), c)
        L.shape(rrect(x - 60, y - 50, 120, 110, 26), c)
        L.line(smooth([(x - 40, y - 50), (x, y - 96), (x + 40, y - 50)], closed=False, n=6),
               darken(c, 0.2), 14)
        L.shape(ellipse(x + 132, y - 68, 16, 24, rot=0.7), lighten(c, 0.2), sw=5)
        L.shape(heart(x, y + 6, 24), p.get("mark", "#ff9fb6"), sw=5)
    else:  # candy bucket
        L.shape(smooth([(x - 70, y - 44), (x + 70, y - 44), (x + 60, y + 60), (x - 60, y + 60)],
                       n=2), c)
        L.line(smooth([(x - 66, y - 40), (x, y - 120), (x + 66, y - 40)], closed=False, n=8),
               darken(c, 0.3), 10)
        for (cx, cy, cc) in ((x - 30, y - 50, "#ff6f9f"), (x + 10, y - 58, "#9fe0c8"),
                             (x + 40, y - 48, "#ffd75e")):
            L.shape(circle(cx, cy, 16), cc, sw=4)
        L.flat(star(x, y + 10, 26, 11), p.get("mark", "#ffffff"))
    return d


@style("Bodyac", "pack")
def bodyac_pack(p):
    """A pack worn on the back: a rocket pack or a ladybug shell with its straps in front."""
    d = layers("Bodyac1", "Bodyac2")
    c = p["color"]
    if p.get("kind") == "ladybug":
        for sx in (-1, 1):
            shell = smooth([(540, 860), (540 + sx * 200, 880), (540 + sx * 260, 1040),
                            (540 + sx * 200, 1180), (540 + sx * 40, 1120)], n=8)
            d["Bodyac2"].shape(shell, c)
            for (dx, dy) in ((120, 960), (190, 1060), (110, 1100)):
                d["Bodyac2"].flat(circle(540 + sx * dx, dy, 24), OUTLINE)
    else:
        for sx in (-1, 1):
            x = 540 + sx * 170
            d["Bodyac2"].shape(rrect(x - 50, 880, 100, 230, 44), c)
            d["Bodyac2"].shape(smooth([(x - 40, 1110), (x + 40, 1110), (x, 1230)], n=4),
                               "#ffb24a")
            d["Bodyac2"].flat(smooth([(x - 20, 1114), (x + 20, 1114), (x, 1180)], n=4), "#fff3a0")
            d["Bodyac2"].shape(circle(x, 930, 20), p.get("accent", "#7cc6e8"), sw=5)
    strap = p.get("strap", darken(c, 0.3))
    for sx in (-1, 1):
        d["Bodyac1"].line([(540 + sx * 80, 870), (540 + sx * 130, 1060)], strap, 16)
    d["Bodyac1"].shape(rrect(500, 960, 80, 40, 12), strap)
    return d
