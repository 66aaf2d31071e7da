"""Coats of the cat and backgrounds: the two kinds the initial cat is made of."""
from registry import style
from svg import (Layer, rrect, ellipse, circle, smooth, star, heart, lighten, darken, mix,
                 OUTLINE)
import figure as F

PATTERNS = {
    "tabby": dict(head_stripes=F.HEAD_STRIPES, body_stripes=F.BODY_STRIPES),
    "plain": {},
}


@style("Cat", "coat")
def coat(p):
    c = dict(p)
    c.update(PATTERNS.get(p.get("pattern", "plain"), {}))
    if p.get("pattern") == "calico":
        c["head_patches"] = [([(350, 600), (430, 548), (470, 600), (430, 660), (360, 660)],
                              p["patch1"]),
                             ([(610, 560), (700, 580), (740, 650), (670, 660), (620, 620)],
                              p["patch2"])]
        c["body_patches"] = [([(420, 930), (480, 900), (480, 980), (420, 1000)], p["patch1"]),
                             ([(628, 1150), (676, 1120), (686, 1172), (640, 1208)], p["patch2"])]
        c["patch_ear"] = p["patch2"]
    if p.get("pattern") == "points":
        c["mask"] = p["point"]
        c["ear"] = p["point"]
        c["limb"] = p.get("limb", p["base"])
        c["paw"] = c["foot"] = c["tail"] = p["point"]
    if p.get("pattern") == "tuxedo":
        c["belly_ctrl"] = [(540, 880), (640, 960), (630, 1170), (540, 1225), (450, 1170),
                           (440, 960)]
        c["paw"] = c["foot"] = p["white"]
        c["muzzle"] = p["white"]
        c["belly"] = p["white"]
    return F.coat_layers(c)


def _frame(L, x, y, w, h, fill, edge):
    L.shape(rrect(x - 14, y - 14, w + 28, h + 28, 18), edge)
    L.shape(rrect(x, y, w, h, 8), fill, shade=False)


@style("Bg", "room")
def bg_room(p):
    # The floor starts where the cat's feet are while the bottom panel is open, so the cat
    # stands at the back of the room then and further forward, on the rug, when it closes.
    fy = p.get("floor_y", 1060)
    L = Layer()
    L.grad(rrect(0, 0, 1080, 1920, 0), p["wall_top"], p["wall"])
    for i in range(9):
        x = 60 + i * 120
        L.flat(rrect(x, 0, 40, fy + 30, 20), lighten(p["wall"], 0.35), 0.5)
    L.grad(rrect(0, fy, 1080, 1920 - fy, 0), p["floor"], darken(p["floor"], 0.25))
    for i in range(9):
        L.line([(0, fy + 80 + i * 95), (1080, fy + 80 + i * 95)], darken(p["floor"], 0.3), 5,
               0.5)
    L.shape(rrect(0, fy - 16, 1080, 30, 6), lighten(p["floor"], 0.3))
    # window
    _frame(L, 90, 250, 300, 380, p["sky"], "#ffffff")
    L.flat(ellipse(200, 360, 60, 26), "#ffffff", 0.9)
    L.flat(ellipse(300, 480, 50, 20), "#ffffff", 0.9)
    L.line([(240, 250), (240, 630)], "#ffffff", 14)
    L.line([(90, 440), (390, 440)], "#ffffff", 14)
    # little picture of a fish
    _frame(L, 760, 330, 220, 170, "#fff6e0", p["accent"])
    L.shape(ellipse(860, 415, 60, 34), "#7cc6e8")
    L.shape(smooth([(915, 415), (955, 385), (955, 445)], n=4), "#7cc6e8")
    L.flat(circle(830, 405, 7), OUTLINE)
    # rug under the cat's feet when the panel is closed
    L.shape(ellipse(540, 1400, 430, 96), p["rug"])
    L.flat(ellipse(540, 1400, 340, 66), lighten(p["rug"], 0.4), 0.8)
    # plant
    L.shape(rrect(850, fy - 40, 130, 170, 20), p["accent"])
    base = (915, fy - 40)
    for b in ((860, fy - 200), (990, fy - 180), (915, fy - 230)):
        a = base
        L.shape(smooth([a, ((a[0] + b[0]) / 2 - 40, (a[1] + b[1]) / 2), b,
                        ((a[0] + b[0]) / 2 + 40, (a[1] + b[1]) / 2)], n=8), "#7fc37a")
    return {"Bg": L}


@style("Bg", "outdoor")
def bg_outdoor(p):
    L = Layer()
    L.grad(rrect(0, 0, 1080, 1920, 0), p["sky_top"], p["sky"])
    if p.get("sun"):
        L.shape(circle(860, 300, 110), p["sun"])
    if p.get("moon"):
        L.shape(circle(820, 320, 100), p["moon"])
        L.flat(circle(860, 290, 90), p["sky_top"])
    for (x, y, s) in p.get("stars", []):
        L.flat(star(x, y, s, s * 0.45), "#fff6b0", 0.95)
    for (x, y) in p.get("clouds", []):
        L.shape(smooth([(x - 150, y + 40), (x - 110, y - 20), (x - 40, y - 60), (x + 40, y - 50),
                        (x + 110, y - 10), (x + 150, y + 40)], n=8), "#ffffff", shade=False)
    L.grad(smooth([(-40, 1000), (300, 930), (700, 980), (1120, 920), (1120, 1960),
                   (-40, 1960)], n=10), p["hill"], darken(p["hill"], 0.3))
    L.grad(smooth([(-40, 1100), (400, 1060), (800, 1090), (1120, 1050), (1120, 1960),
                   (-40, 1960)], n=10), p["ground"], darken(p["ground"], 0.25))
    for (x, y, c) in p.get("dots", []):
        L.shape(circle(x, y, 16), c, sw=4)
        L.flat(circle(x, y, 6), "#fff3a0")
    for (x, y) in p.get("trees", []):
        L.shape(rrect(x - 24, y, 48, 170, 14), "#a8774f")
        L.shape(circle(x, y - 40, 110), p.get("leaf", "#6fbf6a"))
        L.shine(x - 40, y - 90, 40, 22, -0.5, 0.35)
    if p.get("sea"):
        L.grad(rrect(-10, 820, 1100, 260, 0), p["sea"], darken(p["sea"], 0.2))
        for i in range(4):
            y = 860 + i * 55
            L.line([(60 + i * 80, y), (200 + i * 80, y)], "#ffffff", 8, 0.7)
    for (x, y, w) in p.get("pumpkins", []):
        L.shape(ellipse(x, y, w, w * 0.75), "#f08a2c")
        L.line([(x, y - w * 0.7), (x, y + w * 0.7)], darken("#f08a2c", 0.35), 5)
        L.shape(rrect(x - 8, y - w * 0.95, 16, 30, 6), "#6b8e3a")
    for (x, y) in p.get("snow", []):
        L.flat(circle(x, y, 9), "#ffffff", 0.9)
    for (x, y, c) in p.get("hearts", []):
        L.shape(heart(x, y, 34), c, sw=5)
    return {"Bg": L}
