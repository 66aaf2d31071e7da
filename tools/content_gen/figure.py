"""The cat's body plan in design pixels (1080 x 1920 canvas), shared by every coat and every
piece of clothing so that parts line up whatever the cat wears."""
from svg import (Layer, smooth, ellipse, circle, tube, mirror, lighten, darken, OUTLINE, SW)

CX = 540
HEAD_C = (540, 690)
EYE_L, EYE_R = (455, 705), (625, 705)
EYE_DOT_R = 9  # the bare cat's eye dots; every eye item covers a disc of this size
BROW_L, BROW_R = (452, 632), (628, 632)
NOSE = (540, 760)
MOUTH = (540, 792)
CHEEK_L, CHEEK_R = (408, 778), (672, 778)
HEAD_TOP = 522
NECK_Y = 858
SHOULDER_L, SHOULDER_R = (432, 915), (648, 915)
ELBOW_L, ELBOW_R = (398, 1010), (682, 1010)
PAW_L, PAW_R = (370, 1110), (710, 1110)
HIP_Y = 1170
LEG_L, LEG_R = (480, 1160), (600, 1160)
KNEE_L, KNEE_R = (479, 1240), (601, 1240)
FOOT_L, FOOT_R = (470, 1328), (610, 1328)

HEAD_CTRL = [(540, 520), (640, 527), (728, 565), (772, 650), (776, 732), (745, 812),
             (660, 862), (540, 878), (420, 862), (335, 812), (304, 732), (308, 650),
             (352, 565), (440, 527)]
EAR_L_CTRL = [(330, 622), (338, 486), (356, 440), (392, 458), (492, 540)]
EAR_L_IN = [(360, 585), (362, 492), (374, 472), (398, 486), (454, 540)]
TORSO_CTRL = [(470, 850), (610, 850), (664, 900), (690, 1030), (694, 1160), (628, 1232),
              (540, 1246), (452, 1232), (386, 1160), (390, 1030), (416, 900)]


def head_outline():
    return smooth(HEAD_CTRL, n=10)


def torso_outline():
    return smooth(TORSO_CTRL, n=10)


def arm_line(side):
    pts = [SHOULDER_L, ELBOW_L, PAW_L]
    return pts if side == "L" else [(2 * CX - x, y) for (x, y) in pts]


def leg_line(side):
    pts = [LEG_L, KNEE_L, (478, 1312)]
    return pts if side == "L" else [(2 * CX - x, y) for (x, y) in pts]


TAIL_LINE = [(640, 1185), (742, 1170), (812, 1090), (806, 995), (770, 960)]


def draw_head(L, coat):
    base, ear_in = coat["base"], coat.get("ear_in", "#f4a7b4")
    ear_fill = coat.get("ear", base)
    for ctrl, inner in ((EAR_L_CTRL, EAR_L_IN), (mirror(EAR_L_CTRL), mirror(EAR_L_IN))):
        L.shape(smooth(ctrl, n=8), ear_fill)
        L.flat(smooth(inner, n=8), ear_in, 0.9)
    if coat.get("patch_ear"):
        L.shape(smooth(mirror(EAR_L_CTRL), n=8), coat["patch_ear"])
        L.flat(smooth(mirror(EAR_L_IN), n=8), ear_in, 0.9)
    L.shape(head_outline(), base)
    for p in coat.get("head_patches", []):
        L.flat(smooth(p[0], n=8), p[1])
    if coat.get("mask"):
        L.flat(ellipse(540, 760, 150, 100), coat["mask"], 0.75)
    for s in coat.get("head_stripes", []):
        L.line(s, coat["stripe"], 12)
    muzzle = coat.get("muzzle", lighten(base, 0.55))
    L.flat(ellipse(508, 786, 42, 29), muzzle)
    L.flat(ellipse(572, 786, 42, 29), muzzle)
    L.shine(440, 590, 55, 26, -0.5, 0.35)
    L.shape(smooth([(520, 751), (560, 751), (540, 773)], n=6), coat.get("nose", "#f08a9a"), sw=5)
    for (a, b) in (((396, 774), (316, 762)), ((396, 792), (320, 800))):
        L.line([a, b], OUTLINE, 5)
        L.line([(2 * CX - a[0], a[1]), (2 * CX - b[0], b[1])], OUTLINE, 5)
    dot = coat.get("eye_dot", OUTLINE)
    for e in (EYE_L, EYE_R):
        L.flat(circle(e[0], e[1], EYE_DOT_R), dot)


HEAD_STRIPES = [
    [(540, 528), (540, 585)], [(505, 534), (512, 580)], [(575, 534), (568, 580)],
    [(312, 700), (350, 708)], [(312, 730), (346, 734)],
    [(768, 700), (730, 708)], [(768, 730), (734, 734)],
]
BODY_STRIPES = [
    [(398, 1010), (440, 1020)], [(394, 1060), (436, 1066)], [(682, 1010), (640, 1020)],
    [(686, 1060), (644, 1066)], [(520, 870), (540, 905), (560, 870)],
]


def draw_body(L, coat):
    base = coat["base"]
    limb = coat.get("limb", base)
    tail = coat.get("tail", base)
    L.shape(tube(TAIL_LINE, 34, 26), tail)
    for side in ("L", "R"):
        L.shape(tube(leg_line(side), 46, 44), limb)
    for f in (FOOT_L, FOOT_R):
        L.shape(ellipse(f[0], f[1], 64, 36), coat.get("foot", limb))
    L.shape(torso_outline(), base)
    for p in coat.get("body_patches", []):
        L.flat(smooth(p[0], n=8), p[1])
    belly = coat.get("belly", lighten(base, 0.5))
    L.flat(smooth(coat.get("belly_ctrl", [(540, 990), (626, 1060), (620, 1170), (540, 1215),
                                          (460, 1170), (454, 1060)]), n=10), belly)
    for s in coat.get("body_stripes", []):
        L.line(s, coat["stripe"], 12)
    for side in ("L", "R"):
        L.shape(tube(arm_line(side), 40, 34), limb)
    for p in (PAW_L, PAW_R):
        L.shape(circle(p[0], p[1] + 6, 40), coat.get("paw", limb))
    L.shine(470, 940, 40, 18, -0.4, 0.3)


def coat_layers(coat):
    head, body = Layer(), Layer()
    draw_head(head, coat)
    draw_body(body, coat)
    return {"MainHead": head, "MainLower": body}
