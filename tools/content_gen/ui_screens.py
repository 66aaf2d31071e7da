"""Loose pictures under UI/, Secret/ and Product/ that the screens load by name. Every name
here is listed in docs/content.md."""
import math
from svg import (Layer, rrect, ellipse, circle, smooth, star, heart, tube, capsule, rotate, fit,
                 lighten, darken, mix, OUTLINE, SW)
import letters

TEXT_COLORS = [(75, 25, 30), (255, 255, 255), (215, 68, 140), (255, 84, 84), (255, 120, 25),
               (255, 203, 23), (182, 250, 55), (80, 225, 60), (60, 235, 220), (70, 200, 255),
               (110, 120, 250), (200, 101, 244)]
PINK, BLUE, MINT, LEMON, LILAC, CREAM = "#ff8fab", "#7cc6e8", "#7fd6b4", "#ffd75e", "#b7a4e6", "#fff7ec"


def hexc(rgb):
    return "#%02x%02x%02x" % rgb


def pic(rel, layers, w, h, view=None):
    return (rel, layers, view or (0, 0, w, h), (w, h))


# ------------------------------------------------------------------ glyphs (120 x 120 box)

def g_gear(L, c):
    pts = []
    for k in range(48):
        a = k * 2 * math.pi / 48
        r = 42 if (k // 3) % 2 == 0 else 32
        pts.append((60 + r * math.cos(a), 60 + r * math.sin(a)))
    L.shape(pts, c, sw=6)
    L.shape(circle(60, 60, 13), "#ffffff", sw=6, shade=False)


def g_arrow(L, c, up):
    tray = [(24, 70), (24, 96), (96, 96), (96, 70)]
    L.line(tray, OUTLINE, 18)
    L.line(tray, c, 8)
    y0, y1 = (80, 24) if up else (22, 78)
    shaft = [(60, y0), (60, y1 + (14 if up else -14))]
    head = [(38, y1 + (22 if up else -22)), (60, y1), (82, y1 + (22 if up else -22))]
    for w, col in ((20, OUTLINE), (9, c)):
        L.line(shaft, col, w)
        L.line(head, col, w)


def g_x(L, c):
    for w, col in ((24, OUTLINE), (12, c)):
        L.line([(34, 34), (86, 86)], col, w)
        L.line([(86, 34), (34, 86)], col, w)


def g_bin(L, c):
    L.shape(smooth([(32, 40), (88, 40), (82, 100), (38, 100)], n=2), c, sw=6)
    L.shape(rrect(24, 28, 72, 14, 6), lighten(c, 0.2), sw=6)
    L.shape(rrect(48, 18, 24, 12, 5), lighten(c, 0.2), sw=5)
    for x in (48, 60, 72):
        L.line([(x, 52), (x, 90)], darken(c, 0.3), 5)


def g_chevron(L, c, d):
    pts = {"left": [(72, 26), (40, 60), (72, 94)], "right": [(48, 26), (80, 60), (48, 94)],
           "up": [(26, 72), (60, 40), (94, 72)], "down": [(26, 48), (60, 80), (94, 48)]}[d]
    L.line(pts, OUTLINE, 24)
    L.line(pts, c, 12)


def g_share(L, c):
    pts = [(82, 30), (36, 60), (82, 90)]
    L.line(pts, OUTLINE, 9)
    for (x, y) in pts:
        L.shape(circle(x, y, 14), c, sw=6)


def g_gallery(L, c):
    L.shape(rrect(20, 28, 80, 64, 12), "#dff4ff", sw=6, shade=False)
    L.shape(smooth([(22, 84), (44, 58), (62, 76), (78, 62), (98, 84), (98, 90), (22, 90)], n=4),
            c, sw=5)
    L.shape(circle(76, 46, 8), LEMON, sw=4)


def g_text(L, text, c, u=5.2):
    letters.draw_text(L, text, 60, 62, u, c, shadow=False)


def g_dots(L, c):
    for x in (32, 60, 88):
        L.shape(circle(x, 60, 10), c, sw=5)


def g_gift(L, c):
    from ui import gift_box
    gift_box(L, 60, 66, 0.7, c, "#ffffff")


def g_reset(L, c):
    arc = [(60 + 34 * math.cos(a), 60 + 34 * math.sin(a))
           for a in [math.radians(t) for t in range(-60, 240, 10)]]
    L.line(arc, OUTLINE, 20)
    L.line(arc, c, 9)
    tip = arc[0]
    L.shape([(tip[0] - 20, tip[1] - 6), (tip[0] + 14, tip[1] - 14), (tip[0] + 4, tip[1] + 20)],
            c, sw=5)


def g_eraser(L, c):
    body = rotate(rrect(24, 44, 72, 34, 8), -0.6, 60, 60)
    L.shape(body, c, sw=6)
    L.flat(rotate(rrect(24, 44, 24, 34, 6), -0.6, 60, 60), "#ffffff", 0.7)
    L.line([(20, 98), (100, 98)], OUTLINE, 6)


def g_note(L, c):
    L.shape(ellipse(42, 82, 16, 12, rot=-0.4), c, sw=5)
    L.shape(ellipse(82, 74, 16, 12, rot=-0.4), c, sw=5)
    L.line([(56, 80), (56, 28), (96, 20), (96, 72)], OUTLINE, 8)


def g_speaker(L, c):
    L.shape([(24, 48), (44, 48), (66, 28), (66, 92), (44, 72), (24, 72)], c, sw=6)
    for r in (16, 30):
        L.line([(70 + r * math.cos(a), 60 + r * math.sin(a)) for a in
                [math.radians(t) for t in range(-45, 50, 10)]], OUTLINE, 6)


def g_nod(L, c):
    from figure import HEAD_CTRL, EAR_L_CTRL
    from svg import mirror
    head = Layer()
    head.shape(smooth(EAR_L_CTRL, n=6), c)
    head.shape(smooth(mirror(EAR_L_CTRL), n=6), c)
    head.shape(smooth(HEAD_CTRL, n=8), c)
    head.flat(circle(455, 705, 16), OUTLINE)
    head.flat(circle(625, 705, 16), OUTLINE)
    for layer in fit([head], None, (24, 22, 72, 64), min_stroke=0.6):
        L.extend(layer)
    L.line([(24, 96), (60, 104), (96, 96)], OUTLINE, 6)


def g_globe(L, c):
    L.shape(circle(60, 60, 38), c, sw=6)
    L.line([(22, 60), (98, 60)], OUTLINE, 5)
    L.line([(60 + 18 * math.cos(a), 60 + 38 * math.sin(a)) for a in
            [math.radians(t) for t in range(0, 361, 15)]], OUTLINE, 5)


def g_paw(L, c):
    L.shape(ellipse(60, 72, 24, 20), c, sw=5)
    for (dx, dy) in ((-28, -16), (-10, -34), (10, -34), (28, -16)):
        L.shape(ellipse(60 + dx, 72 + dy, 9, 11), c, sw=5)


GLYPHS = {
    "settings": (g_gear, BLUE), "save": (lambda L, c: g_arrow(L, c, False), MINT),
    "load": (lambda L, c: g_arrow(L, c, True), BLUE), "delete": (g_x, PINK),
    "delete_all": (g_bin, PINK), "page_left": (lambda L, c: g_chevron(L, c, "left"), LEMON),
    "page_right": (lambda L, c: g_chevron(L, c, "right"), LEMON), "share": (g_share, MINT),
    "gallery": (g_gallery, MINT), "gif": (lambda L, c: g_text(L, "GIF", c, 4.4), PINK),
    "more": (g_dots, LILAC), "secret": (g_gift, PINK), "reset": (g_reset, LEMON),
    "clear_kind": (g_eraser, PINK), "panel_up": (lambda L, c: g_chevron(L, c, "up"), CREAM),
    "panel_down": (lambda L, c: g_chevron(L, c, "down"), CREAM), "close": (g_x, "#ffffff"),
    "music": (g_note, BLUE), "sound": (g_speaker, MINT), "anim": (g_nod, "#f6a852"),
    "language": (g_globe, BLUE), "ok": (lambda L, c: g_text(L, "OK", c, 6), "#ffffff"),
    "paw": (g_paw, PINK),
}


def round_button(name, pressed):
    fn, c = GLYPHS[name]
    L = Layer()
    base = "#ffffff" if not pressed else "#ffe3ea"
    L.flat(circle(60, 64, 54), OUTLINE, 0.25)
    L.shape(circle(60, 60, 54), base, sw=6)
    g = Layer()
    fn(g, c)
    if pressed:
        g = g.moved(0, 3)
    L.extend(g)
    return L


def icon_only(name, size=96):
    fn, c = GLYPHS[name]
    L = Layer()
    fn(L, c)
    return fit([L], (0, 0, 120, 120), (0, 0, size, size), min_stroke=0.7)


# ------------------------------------------------------------------ pieces

def panel(w, h, fill=CREAM, edge="#e9c9a8", r=48):
    L = Layer()
    L.flat(rrect(10, 18, w - 20, h - 24, r), OUTLINE, 0.18)
    L.shape(rrect(8, 8, w - 16, h - 20, r), fill, stroke=edge, sw=8, shade=False)
    return L


def pill(w, h, fill, label=None, pressed=False):
    L = Layer()
    L.flat(rrect(6, 12, w - 12, h - 14, h / 2 - 6), OUTLINE, 0.25)
    L.shape(rrect(6, 6 + (4 if pressed else 0), w - 12, h - 16, h / 2 - 8),
            darken(fill, 0.1) if pressed else fill, sw=6)
    L.shine(w * 0.3, h * 0.3, w * 0.18, h * 0.08, 0, 0.4)
    return L


def switch(on):
    L = Layer()
    L.shape(rrect(6, 6, 148, 76, 38), MINT if on else "#d5d0d0", sw=6, shade=False)
    L.shape(circle(116 if on else 44, 44, 30), "#ffffff", sw=6)
    return L


def size_button(letter, on):
    L = Layer()
    L.shape(rrect(6, 6, 108, 108, 28), PINK if on else "#ffffff", sw=6, shade=False)
    u = {"S": 3.6, "M": 4.6, "L": 5.6}[letter]
    letters.draw_text(L, letter, 60, 60, u, "#ffffff" if on else "#c9b5c0", shadow=False)
    return L


def color_button(rgb, pressed):
    L = Layer()
    c = hexc(rgb)
    if pressed:
        L.shape(circle(48, 48, 44), "#ffffff", stroke=PINK, sw=8, shade=False)
    L.shape(circle(48, 48, 32 if pressed else 38), c, sw=6, shade=False)
    if pressed:
        L.line([(34, 48), (45, 60), (64, 36)], "#ffffff" if rgb != (255, 255, 255) else OUTLINE, 8)
    return L


def cell_bg(pressed, size=132):
    L = Layer()
    L.shape(rrect(4, 4, size - 8, size - 8, 24), "#ffe3ea" if pressed else "#ffffff",
            stroke=PINK if pressed else "#ecd9c6", sw=6, shade=False)
    return L


def add_text_cell(rgb, pressed):
    L = cell_bg(pressed)
    c = hexc(rgb)
    letters.draw_text(L, "A", 56, 64, 6.4, c, shadow=False)
    L.shape(circle(96, 36, 18), MINT, sw=5)
    L.line([(96, 26), (96, 46)], "#ffffff", 6)
    L.line([(86, 36), (106, 36)], "#ffffff", 6)
    return L


def text_setting_cell(pressed):
    L = cell_bg(pressed)
    letters.draw_text(L, "A", 50, 66, 5.4, PINK, shadow=False)
    g = Layer()
    g_gear(g, BLUE)
    L.extend(fit([g], (0, 0, 120, 120), (74, 20, 44, 44), min_stroke=0.6)[0])
    return L


def badge_text(text, fill, w=96, h=52):
    L = Layer()
    L.shape(rrect(4, 4, w - 8, h - 8, (h - 8) / 2), fill, stroke="#ffffff", sw=5, shade=False)
    letters.draw_text(L, text, w / 2, h / 2, 3.0 * (h / 52), "#ffffff", shadow=False, gap=1.2,
                      ow=3)
    return L


def ad_badge():
    L = Layer()
    L.shape(rrect(6, 14, 68, 48, 10), "#ff6f7f", stroke="#ffffff", sw=5, shade=False)
    L.line([(26, 6), (40, 16), (54, 6)], "#ffffff", 5)
    L.shape([(32, 26), (54, 38), (32, 50)], "#ffffff", stroke=None, shade=False)
    return L


def digit(ch):
    L = Layer()
    letters.draw_text(L, ch, 30, 40, 8, "#ffffff", shadow=False)
    return L


def slot_cell(selected):
    L = Layer()
    L.flat(rrect(12, 20, 300, 400, 36), OUTLINE, 0.18)
    L.shape(rrect(8, 8, 300, 400, 36), "#fffaf3", stroke=PINK if selected else "#ecd9c6",
            sw=10 if selected else 7, shade=False)
    L.grad(rrect(28, 28, 260, 300, 24), "#fff1e6", "#fbd9d3")
    return L


def empty_mark():
    L = Layer()
    L.flat(circle(80, 80, 64), "#ffffff", 0.8)
    for k in range(16):
        a0 = k * 2 * math.pi / 16
        L.line([(80 + 62 * math.cos(a0 + t * 0.07), 80 + 62 * math.sin(a0 + t * 0.07))
                for t in range(4)], "#e9c9a8", 7)
    L.line([(80, 52), (80, 108)], "#e9c9a8", 14)
    L.line([(52, 80), (108, 80)], "#e9c9a8", 14)
    return L


def secret_button(full, pressed):
    L = Layer()
    glow = LEMON if full else "#ffffff"
    if full:
        L.flat(star(80, 80, 78, 56, 12), "#fff3a0", 0.9)
    L.shape(circle(80, 80, 60), glow if not pressed else darken(glow, 0.08), sw=6)
    from ui import gift_box
    gift_box(L, 80, 88, 0.85, PINK if not full else "#ff6f9f", "#ffffff")
    if full:
        L.shape(star(124, 30, 16, 7), "#ffffff", sw=4)
    return L


def progress(fill):
    L = Layer()
    if fill:
        L.shape(rrect(4, 4, 392, 32, 16), PINK, sw=4, shade=True)
    else:
        L.shape(rrect(4, 4, 392, 32, 16), "#f2e6e0", stroke="#e0cfc4", sw=4, shade=False)
    return L


def cat_figure(coat_item, outfit=()):
    """The whole cat as layers (for title art and picture cards)."""
    import figure as F
    return F.coat_layers(coat_item)


def happy_head():
    """The ginger cat's head with sparkly eyes, a smile and blush, as one list of layers."""
    from registry import STYLES
    from w_cat import coat
    cat = coat({"pattern": "tabby", "base": "#f6a852", "stripe": "#dc7c33", "belly": "#fde9cc"})
    eyes = STYLES[("Eye", "round")]({"iris": "#8a5a3c", "sparkle": True, "rx": 40, "ry": 46,
                                      "ir": 31})["Eye"]
    mouth = STYLES[("Mouth", "open")]({})["Mouth"]
    cheek = STYLES[("Cheek", "blush")]({"color": "#ff8fab"})["Cheek"]
    return [cat["MainHead"], mouth, cheek, eyes]


def title_logo():
    L = Layer()
    head = happy_head()
    box = head[0].box
    L_head = fit(head, box, (300, 10, 300, 250), min_stroke=0.8)
    for h in L_head:
        L.extend(h)
    letters.draw_text(L, "PURRLOT", 450, 340, 14, PINK, weight=1.3)
    L.flat(star(90, 120, 30, 12), LEMON)
    L.flat(star(820, 90, 24, 10), "#ffffff")
    L.flat(heart(800, 220, 26), PINK)
    return L


def app_icon():
    """The program's icon: the cat's happy face on a round cream tile."""
    L = Layer()
    L.shape(rrect(24, 24, 976, 976, 220), "#ffe3ec", stroke="#ff8fab", sw=28, shade=False)
    head = happy_head()
    # The ears stick out above the head's outline: fit the head with room for them.
    for h in fit(head, head[0].box, (150, 230, 724, 650), min_stroke=1.0):
        L.extend(h)
    return L


def title_cat():
    """The title's badge: the happy cat's face, ears included, in a square."""
    L = Layer()
    head = happy_head()
    for h in fit(head, head[0].box, (30, 70, 540, 470), min_stroke=1.0):
        L.extend(h)
    return L


def intro_bg():
    L = Layer()
    L.grad(rrect(0, 0, 1080, 1920, 0), "#ffe3ec", "#fff6e6")
    for i, (x, y) in enumerate(((120, 300), (900, 520), (200, 1500), (880, 1660), (540, 1800),
                                (160, 900), (950, 1100))):
        g = Layer()
        g_paw(g, "#ffd0dd" if i % 2 else "#fbe0c8")
        L.extend(fit([g], (0, 0, 120, 120), (x - 70, y - 70, 140, 140), min_stroke=0.9)[0])
    L.flat(ellipse(540, 1500, 420, 80), "#ffd0dd", 0.6)
    return L


def loading_view():
    L = Layer()
    L.grad(rrect(0, 0, 1080, 1920, 0), "#fff1e6", "#ffe3ec")
    for k in range(5):
        g = Layer()
        g_paw(g, PINK if k % 2 == 0 else LEMON)
        L.extend(fit([g], (0, 0, 120, 120), (250 + k * 120, 1040 - (k % 2) * 40, 100, 100),
                     min_stroke=0.9)[0])
    head = happy_head()
    for h in fit(head, head[0].box, (340, 600, 400, 340), min_stroke=1.0):
        L.extend(h)
    return L


def test_ad_card():
    L = Layer()
    L.shape(rrect(10, 10, 880, 1380, 60), "#eaf6ff", stroke=BLUE, sw=10, shade=False)
    letters.draw_text(L, "TEST AD", 450, 150, 14, BLUE)
    # a can of cat food of our own brand
    L.shape(rrect(250, 420, 400, 520, 40), "#ffd75e")
    L.shape(ellipse(450, 420, 200, 50), "#f2e6c0")
    L.shape(rrect(250, 560, 400, 220, 0), "#ffffff", sw=6, shade=False)
    L.shape(ellipse(430, 670, 110, 64), BLUE)
    L.shape([(530, 670), (590, 620), (590, 720)], BLUE)
    L.flat(circle(380, 655, 12), OUTLINE)
    letters.draw_text(L, "YUM!", 450, 1080, 12, PINK)
    L.shape(rrect(200, 1200, 500, 120, 60), MINT, sw=7)
    letters.draw_text(L, "PLAY", 450, 1260, 8, "#ffffff", shadow=False)
    return L


def test_ad_banner():
    L = Layer()
    L.shape(rrect(4, 4, 1072, 160, 24), "#eaf6ff", stroke=BLUE, sw=6, shade=False)
    letters.draw_text(L, "TEST AD", 300, 84, 7, BLUE, shadow=False)
    L.shape(ellipse(820, 84, 70, 40), BLUE)
    L.shape([(880, 84), (930, 50), (930, 118)], BLUE)
    return L


def more_game(i):
    L = Layer()
    cols = [(PINK, "#fff1f4"), (BLUE, "#eef8ff"), (MINT, "#eefaf5")][i % 3]
    L.shape(rrect(6, 6, 788, 288, 40), cols[1], stroke=cols[0], sw=8, shade=False)
    words = ["PAWS", "FISHY", "NAPS"][i % 3]
    letters.draw_text(L, words, 470, 150, 11, cols[0])
    g = Layer()
    [g_paw, g_gallery, g_note][i % 3](g, cols[0])
    L.extend(fit([g], (0, 0, 120, 120), (40, 50, 200, 200), min_stroke=1.0)[0])
    return L


def more_game_icon(i):
    """The icons of the three games the more-games list shows: a cupcake with a paw (the
    bakery), a paper plane (the sky game), a flower (the meadow)."""
    L = Layer()
    tile = [("#ffe3c4", "#f6a852"), ("#dff1ff", BLUE), ("#e4f7ea", MINT)][i % 3]
    L.shape(rrect(8, 8, 224, 224, 56), tile[0], stroke=tile[1], sw=8, shade=False)
    if i % 3 == 0:
        L.shape([(62, 128), (178, 128), (162, 200), (78, 200)], "#c98a5a")
        for x in (92, 120, 148):
            L.line([(x, 140), (x - 4, 192)], "#a86b40", 5)
        L.shape(smooth([(52, 130), (70, 86), (120, 62), (170, 86), (188, 130)], n=6), "#ffd0dd")
        L.shape(circle(120, 58, 14), "#ff5f7f")
        g = Layer()
        g_paw(g, "#ff8fab")
        L.extend(fit([g], (0, 0, 120, 120), (88, 84, 64, 44), min_stroke=0.6)[0])
    elif i % 3 == 1:
        L.shape([(40, 128), (198, 52), (120, 184)], "#ffffff")
        L.shape([(120, 184), (198, 52), (132, 140)], "#cfe6f5")
        L.line([(40, 170), (70, 160)], "#ffffff", 8)
        L.line([(30, 196), (80, 184)], "#ffffff", 8)
    else:
        L.line([(120, 130), (120, 206)], "#4f9e6f", 10)
        L.shape(ellipse(148, 178, 26, 12), "#7fd6b4")
        for k in range(6):
            a = k * math.pi / 3
            L.shape(circle(120 + 34 * math.cos(a), 96 + 34 * math.sin(a), 22), "#ffd0dd")
        L.shape(circle(120, 96, 22), LEMON)
    return L


def notice_image():
    L = Layer()
    L.shape(rrect(6, 6, 788, 988, 48), "#fff7ec", stroke="#e9c9a8", sw=8, shade=False)
    letters.draw_text(L, "NEW!", 400, 140, 14, PINK)
    from ui import pumpkin
    pumpkin(L, 400, 560, 200)
    L.flat(smooth([(300, 540), (340, 480), (370, 560)], n=3), "#5a3a1e")
    L.flat(smooth([(430, 560), (460, 480), (500, 540)], n=3), "#5a3a1e")
    L.flat(smooth([(320, 640), (480, 640), (400, 700)], n=3), "#5a3a1e")
    return L


def gift_picture(cat, items, ribbon):
    """A secret gift: an open box with the gift's items floating above it."""
    import build
    L = Layer()
    L.shape(circle(300, 300, 280), "#fff7ec", stroke="#ffe3a0", sw=10, shade=False)
    for k in range(12):
        a = k * math.pi / 6
        L.flat(star(300 + 240 * math.cos(a), 300 + 240 * math.sin(a), 16, 6, 4), LEMON, 0.9)
    from ui import gift_box
    gift_box(L, 300, 470, 1.7, ribbon, "#ffffff")
    out = [L]
    n = len(items)
    for i, drawn in enumerate(items):
        w = 360 / max(1, n)
        x = 300 - 180 + w * i
        out += fit(drawn, None, (x + 6, 110, w - 12, 200), min_stroke=0.5)
    return out


def secret_info(level, total=6):
    L = Layer()
    L.shape(rrect(6, 6, 788, 488, 48), "#fff7ec", stroke="#e9c9a8", sw=8, shade=False)
    from ui import gift_box, GIFT_COLORS
    # The boxes share the card's width, two staggered rows, however long the series is.
    step = 580 / max(1, total - 1)
    s = min(0.9, step / 116 * 1.45)
    for i in range(total):
        x = 110 + i * step
        y = 230 if i % 2 == 0 else 300
        opened = i < level
        gift_box(L, x, y, s, GIFT_COLORS[i % len(GIFT_COLORS)] if opened else "#d9d2d2",
                 "#ffffff" if opened else "#eeeaea", str(i + 1))
        if opened:
            L.line([(x - 22 * s / 0.9, y - 64 * s / 0.9), (x - 6 * s / 0.9, y - 48 * s / 0.9),
                    (x + 24 * s / 0.9, y - 80 * s / 0.9)], "#6fbf6a", 10)
    L.line([(60, 420), (740, 420)], "#f2e6e0", 24)
    if level:
        L.line([(60, 420), (60 + 680 * level / total, 420)], PINK, 24)
    return L


def product_pop(title, drawn_items, color):
    L = Layer()
    L.shape(rrect(6, 6, 788, 988, 60), lighten(color, 0.75), stroke=color, sw=10, shade=False)
    letters.draw_text(L, title, 400, 130, 10 if len(title) > 7 else 12, color)
    out = [L]
    cols = 3
    rows = (len(drawn_items) + cols - 1) // cols
    top = 260 + (3 - rows) * 120
    for i, drawn in enumerate(drawn_items):
        in_row = min(cols, len(drawn_items) - (i // cols) * cols)
        x = 400 - in_row * 115 + (i % cols) * 230 + 5
        y = top + (i // cols) * 240
        bg = Layer()
        bg.shape(rrect(x, y, 220, 220, 30), "#ffffff", stroke=lighten(color, 0.3), sw=6,
                 shade=False)
        out.append(bg)
        out += fit(drawn, None, (x + 16, y + 16, 188, 188), min_stroke=0.5)
    return out


def pictures(cat):
    out = []
    from ui import kind_icon  # noqa: F401
    for name, pressed in (("sub_tc_n", False), ("sub_tc_p", True)):
        out.append(pic("UI/" + name, [trash(pressed)], 200, 200))
    for i, rgb in enumerate(TEXT_COLORS):
        out.append(pic("UI/txt_color_%03d_n" % (i + 1), [color_button(rgb, False)], 96, 96))
        out.append(pic("UI/txt_color_%03d_p" % (i + 1), [color_button(rgb, True)], 96, 96))
        out.append(pic("UI/item_txt02_%03d_n" % (i + 1), [add_text_cell(rgb, False)], 132, 132))
        out.append(pic("UI/item_txt02_%03d_p" % (i + 1), [add_text_cell(rgb, True)], 132, 132))
    out.append(pic("UI/item_txt01_n", [text_setting_cell(False)], 132, 132))
    out.append(pic("UI/item_txt01_p", [text_setting_cell(True)], 132, 132))
    out.append(pic("UI/common_switch_on", [switch(True)], 160, 88))
    out.append(pic("UI/common_switch_off", [switch(False)], 160, 88))
    for letter in "SML":
        out.append(pic("UI/text_size_%s_on" % letter.lower(), [size_button(letter, True)], 120, 120))
        out.append(pic("UI/text_size_%s_off" % letter.lower(), [size_button(letter, False)], 120,
                       120))
    for name in ("settings", "save", "load", "delete", "delete_all", "page_left", "page_right",
                 "share", "gallery", "gif", "more", "secret", "reset", "clear_kind", "panel_up",
                 "panel_down", "close", "music", "sound", "anim", "language"):
        out.append(pic("UI/btn_%s_n" % name, [round_button(name, False)], 120, 120))
        out.append(pic("UI/btn_%s_p" % name, [round_button(name, True)], 120, 120))
    for name in ("music", "sound", "anim", "language", "paw"):
        out.append(pic("UI/icon_%s" % name, icon_only(name), 96, 96))
    out.append(pic("UI/popup_panel", [panel(800, 900)], 800, 900))
    out.append(pic("UI/popup_panel_small", [panel(800, 520)], 800, 520))
    out.append(pic("UI/bottom_panel", [panel(1080, 640, "#fffaf3", "#f2dcc8", 56)], 1080, 640))
    out.append(pic("UI/list_row_n", [panel(640, 110, "#ffffff", "#ecd9c6", 40)], 640, 110))
    out.append(pic("UI/list_row_p", [panel(640, 110, "#ffe3ea", PINK, 40)], 640, 110))
    for name, fill in (("ok", PINK), ("cancel", "#b8c4d6"), ("green", MINT), ("yellow", LEMON)):
        out.append(pic("UI/button_%s_n" % name, [pill(300, 110, fill)], 300, 110))
        out.append(pic("UI/button_%s_p" % name, [pill(300, 110, fill, pressed=True)], 300, 110))
    out.append(pic("UI/item_cell_n", [cell_bg(False)], 132, 132))
    out.append(pic("UI/item_cell_p", [cell_bg(True)], 132, 132))
    out.append(pic("UI/badge_new", [badge_text("NEW", "#ff6f7f")], 96, 52))
    out.append(pic("UI/badge_ad", [ad_badge()], 80, 68))
    for d in "0123456789":
        out.append(pic("UI/num_%s" % d, [digit(d)], 60, 80))
    out.append(pic("UI/slot_badge", [badge_text("", PINK, 80, 80)], 80, 80))
    out.append(pic("UI/slot_cell_n", [slot_cell(False)], 320, 420))
    out.append(pic("UI/slot_cell_s", [slot_cell(True)], 320, 420))
    out.append(pic("UI/slot_empty", [empty_mark()], 160, 160))
    out.append(pic("UI/secret_n", [secret_button(False, False)], 160, 160))
    out.append(pic("UI/secret_p", [secret_button(False, True)], 160, 160))
    out.append(pic("UI/secret_full_n", [secret_button(True, False)], 160, 160))
    out.append(pic("UI/secret_full_p", [secret_button(True, True)], 160, 160))
    out.append(pic("UI/progress_bg", [progress(False)], 400, 40))
    out.append(pic("UI/progress_fill", [progress(True)], 400, 40))
    white = Layer()
    white.flat(rrect(0, 0, 8, 8, 0), "#ffffff")
    out.append(pic("UI/flash", [white], 8, 8))
    out.append(pic("UI/title_logo", [title_logo()], 900, 440))
    out.append(pic("UI/title_cat", [title_cat()], 600, 600))
    out.append(pic("UI/intro_bg", [intro_bg()], 1080, 1920))
    out.append(pic("UI/loading_view", [loading_view()], 1080, 1920))
    out.append(pic("UI/test_ad_card", [test_ad_card()], 900, 1400))
    out.append(pic("UI/test_ad_banner", [test_ad_banner()], 1080, 168))
    for i in range(3):
        out.append(pic("UI/more_game_%d" % (i + 1), [more_game(i)], 800, 300))
        out.append(pic("UI/more_game_icon_%d" % (i + 1), [more_game_icon(i)], 240, 240))
    out.append(pic("UI/notice", [notice_image()], 800, 1000))
    # gifts, series information and bundles from the catalog itself
    from ui import GIFT_COLORS
    for s in cat.secrets:
        items = [it for it in cat.items if it.get("secret") == s["seq"]]
        if s.get("product"):
            items = [it for it in cat.items if it.get("product") == s["product"]][:3]
        drawn = [_icon_layers(cat, it) for it in items]
        out.append(pic("Secret/secret_gift_%d_%d" % (s["season"], s["level"]),
                       gift_picture(cat, drawn, GIFT_COLORS[(s["level"] - 1) % 6]), 600, 600))
    levels = max(s["level"] for s in cat.secrets if s["season"] == 1)
    for lv in range(0, levels + 1):
        out.append(pic("Secret/secret_info_1_%d" % lv, [secret_info(lv, levels)], 800, 500))
    for p in cat.products:
        items = [it for it in cat.items if it.get("product") == p["seq"]][:9]
        drawn = [_icon_layers(cat, it) for it in items]
        title = p["name"].split()[0].upper()
        color = PINK if p["seq"] % 2 else BLUE
        out.append(pic("Product/Pop/" + p["pop_image"], product_pop(title, drawn, color), 800,
                       1000))
    return out


def _icon_layers(cat, it):
    from registry import STYLES
    drawn = STYLES[(it["kind_name"], it["style"])](it.get("p", {}))
    order = sorted(drawn.items(), key=lambda kv: -cat.layer_by_name[kv[0]]["layer_order"])
    return [L for _, L in order]


def trash(pressed):
    L = Layer()
    body = "#9fd4f5" if not pressed else "#ff9fb6"
    L.shape(smooth([(40, 70), (160, 70), (148, 190), (52, 190)], n=2), body)
    for x in (75, 100, 125):
        L.line([(x, 95), (x + (x - 100) * 0.1, 170)], darken(body, 0.3), 8)
    lid_y = 52 if not pressed else 40
    ang = 0 if not pressed else -0.3
    lid = rotate(rrect(28, lid_y, 144, 22, 10), ang, 40, lid_y + 11)
    handle = rotate(rrect(80, lid_y - 16, 40, 22, 10), ang, 40, lid_y + 11)
    L.shape(handle, lighten(body, 0.3))
    L.shape(lid, lighten(body, 0.2))
    return L
