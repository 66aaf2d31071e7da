#!/usr/bin/env python3
"""Builds the catalog from assets/catalog: the SVG of every picture (rasterized afterwards by
svg_raster), the packaged database, the catalog update tables, the localization table and the
lists the atlas packer reads. One data row per item gives both its pictures and its catalog
rows, so they cannot disagree. Files are rewritten only when their content changes."""
import argparse
import csv
import io
import json
import math
import os
import sqlite3
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svg  # noqa: E402
from registry import STYLES  # noqa: E402
import w_cat, w_face, w_clothes, w_acc, w_scene  # noqa: E402,F401
import ui  # noqa: E402

ICON = 128  # item icon size; the item cell is about 131 pixels wide
KIND_ICON = 128
APP_ICON_SIZES = (32, 48, 64, 128, 256, 512)

LANGUAGES = ["English", "Japanese", "Korean", "Portuguese", "Russian", "Spanish",
             "ChineseTraditional"]
MESSAGE_KEYS = [
    "Texts.Ok", "Texts.Cancel", "Texts.CatInitialize", "Texts.CatSlotDelete",
    "Texts.CatSlotReallySave", "Texts.CheckAppClose", "Texts.EmptyMyBox",
    "Texts.GetItemWatchAds", "Texts.GoToAppSetting", "Texts.ItemAllDelete", "Texts.ItemNoDelete",
    "Texts.Language", "Texts.LoadAd", "Texts.MoreGameMessage", "Texts.PermissionDenied",
    "Texts.ReallyAppClose", "Texts.RequestReviewGooglePlay", "Texts.SaveImageInFolder",
]


def write_if_changed(path, data):
    if isinstance(data, str):
        data = data.encode("utf-8")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class Catalog:
    def __init__(self, src):
        meta = load_json(os.path.join(src, "kinds.json"))
        self.layers = {l["seq"]: l for l in meta["layers"]}
        self.layer_by_name = {l["name"]: l for l in meta["layers"]}
        self.kinds = {k["seq"]: k for k in meta["kinds"]}
        self.kind_by_name = {k["name"]: k for k in meta["kinds"]}
        self.items = []
        for k in meta["kinds"]:
            path = os.path.join(src, "items", k["name"] + ".json")
            if not os.path.exists(path):
                continue
            for it in load_json(path):
                it = dict(it)
                it["kind"] = k["seq"]
                it["kind_name"] = k["name"]
                it["seq"] = k["seq"] * 1000 + it["n"]
                it["number"] = "%04d" % it["n"]
                self.items.append(it)
        extra = load_json(os.path.join(src, "series.json"))
        self.secrets = extra["secrets"]
        self.products = extra["products"]
        self.special_icons = extra["special_icons"]
        numbers = {}
        for it in self.items:
            key = (it["kind"], it["n"])
            if key in numbers:
                raise SystemExit("item %s %s defined twice" % (it["kind_name"], it["number"]))
            numbers[key] = it


def crop_rect(box, pad=2):
    """Integer rectangle of even size around box, so its centre is a whole pixel."""
    x0, y0 = math.floor(box[0]) - pad, math.floor(box[1]) - pad
    x1, y1 = math.ceil(box[2]) + pad, math.ceil(box[3]) + pad
    w, h = x1 - x0, y1 - y0
    w += w % 2
    h += h % 2
    return (x0, y0, w, h)


def centred_rect(box, cx, cy, pad=2):
    hw = max(cx - box[0], box[2] - cx) + pad
    hh = max(cy - box[1], box[3] - cy) + pad
    hw, hh = math.ceil(hw), math.ceil(hh)
    return (cx - hw, cy - hh, 2 * hw, 2 * hh)


def square_view(box, pad_frac=0.08):
    w, h = box[2] - box[0], box[3] - box[1]
    s = max(w, h) * (1 + 2 * pad_frac)
    cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
    return (cx - s / 2, cy - s / 2, s, s)


def union(boxes):
    boxes = [b for b in boxes if b]
    return (min(b[0] for b in boxes), min(b[1] for b in boxes),
            max(b[2] for b in boxes), max(b[3] for b in boxes))


# Face parts read better on a plain head than floating alone.
FACE_KINDS = ("Eye", "Mouth", "Eyebrow", "Cheek", "FrontHair", "BackHair")


def with_backdrop(kind_name, item_layers):
    if kind_name not in FACE_KINDS:
        return item_layers
    import figure
    plain = {"base": "#fbeedd", "belly": "#fff6ea", "muzzle": "#fff6ea", "eye_dot": "#fbeedd",
             "ear_in": "#f6d3d0", "nose": "#f3c2c2"}
    head = figure.coat_layers(plain)["MainHead"]
    if kind_name == "BackHair":
        return item_layers + [head]
    return [head] + item_layers


# Close-ups for icons whose item is small on the figure (design-pixel rectangles).
ICON_FOCUS = {"Eye": (390, 630, 690, 780), "Mouth": (470, 730, 610, 840),
              "Eyebrow": (400, 590, 680, 730), "Cheek": (350, 700, 730, 850),
              "Gloves": (640, 1030, 790, 1190)}


def icon_box(kind_name, item_box, all_box):
    focus = ICON_FOCUS.get(kind_name)
    if not focus:
        return all_box
    if kind_name == "Gloves":
        return focus
    return union([focus, item_box]) if kind_name not in ("Mouth", "Cheek") else focus


class Builder:
    def __init__(self, args):
        self.args = args
        self.cat = Catalog(args.src)
        self.out = args.out
        self.pkg = args.packaged
        self.raster = []  # (svg, png, w, h)
        self.atlas = {"kind": [], "item": [], "theme": []}
        self.positions = []  # (item seq, sub seq, x, y)
        self.pictures = {}  # item seq -> list of picture paths (no extension)
        self.changed = 0

    def picture(self, rel, layers, view, size, packaged=True):
        """Queue one picture: rel is the path without extension under the packaged folder
        (or the intermediate folder for atlas sources)."""
        doc = svg.document(layers, view, size)
        svg_path = os.path.join(self.out, "svg", rel + ".svg")
        png_root = self.pkg if packaged else os.path.join(self.out, "png")
        png_path = os.path.join(png_root, rel + ".png")
        if write_if_changed(svg_path, doc):
            self.changed += 1
        self.raster.append((svg_path, png_path, size[0], size[1]))
        return png_path

    def draw_item(self, it):
        fn = STYLES.get((it["kind_name"], it["style"]))
        if fn is None:
            raise SystemExit("item %s %s: no style %r" % (it["kind_name"], it["number"],
                                                          it["style"]))
        drawn = fn(it.get("p", {}))
        want = [self.cat.layers[s]["name"] for s in self.cat.kinds[it["kind"]]["layers"]]
        if sorted(drawn) != sorted(want):
            raise SystemExit("item %s %s draws %s, its kind has %s"
                             % (it["kind_name"], it["number"], sorted(drawn), sorted(want)))
        for name, L in drawn.items():
            if L.empty():
                raise SystemExit("item %s %s: layer %s is empty" % (it["kind_name"],
                                                                    it["number"], name))
        return drawn

    def build_items(self):
        for it in self.cat.items:
            if it["kind_name"] == "OverlayText":
                continue
            drawn = self.draw_item(it)
            paths = []
            for name, L in drawn.items():
                lay = self.cat.layer_by_name[name]
                dx, dy = 540 + lay["x"], lay["y"]
                if it["kind_name"] == "Bg":
                    rect = (0, 0, 1080, 1920)
                elif it["kind_name"] == "Cat":
                    # The initial cat is placed without item positions: centre on the default.
                    rect = centred_rect(L.box, dx, dy)
                else:
                    rect = crop_rect(L.box)
                cx, cy = rect[0] + rect[2] // 2, rect[1] + rect[3] // 2
                if (cx, cy) != (dx, dy):
                    if it["kind_name"] in ("Cat", "Bg"):
                        raise SystemExit("%s %s is not centred" % (it["kind_name"], name))
                    self.positions.append((it["seq"], lay["seq"], cx, cy, it.get("update")))
                folder = "%02d_%s" % (lay["seq"], lay["folder"])
                rel = "Dress/%s/%s_%s" % (folder, folder, it["number"])
                self.picture(rel, [L], rect, (rect[2], rect[3]))
                paths.append(rel)
            self.pictures[it["seq"]] = paths
            # icon: every layer, back to front
            order = sorted(drawn.items(),
                           key=lambda kv: -self.cat.layer_by_name[kv[0]]["layer_order"])
            icon_layers = [L for _, L in order]
            if it["kind_name"] == "Bg":
                view = (90, 560, 900, 900)
            elif it["kind_name"] == "Cat":
                view = square_view(drawn["MainHead"].box, 0.04)
                icon_layers = [drawn["MainHead"]]
            else:
                item_box = union([L.box for L in icon_layers])
                icon_layers = with_backdrop(it["kind_name"], icon_layers)
                view = square_view(icon_box(it["kind_name"], item_box,
                                            union([L.box for L in icon_layers])))
            name = "item_%02d_%s" % (it["kind"], it["number"])
            png = self.picture("icons/" + name, icon_layers, view, (ICON, ICON), packaged=False)
            self.atlas["item"].append((name, png))

    def build_kind_icons(self):
        for k in self.cat.kinds.values():
            if k["seq"] == 25:
                continue  # the overlay-text kind has no icons
            sample = [it for it in self.cat.items if it["kind"] == k["seq"]
                      and it["n"] == k.get("icon", 1)]
            for state in ("n", "p", "off"):
                glyph = None
                if sample and k["name"] != "OverlayText":
                    drawn = self.draw_item(sample[0])
                    if k["name"] == "Cat":
                        glyph = [drawn["MainHead"]]
                    elif k["name"] == "Bg":
                        glyph = None
                    else:
                        glyph = with_backdrop(k["name"], [L for _, L in sorted(
                            drawn.items(),
                            key=lambda kv: -self.cat.layer_by_name[kv[0]]["layer_order"])])
                box = None
                if glyph and k["name"] in ICON_FOCUS:
                    box = icon_box(k["name"], union([L.box for L in glyph]), None)
                layers, view = ui.kind_icon(k["name"], state, glyph, box)
                name = "%s_%s" % (k["img_name"], state)
                # colours are written with the picture, so the grey filter wraps that
                svg.color_filter = svg.grey_off if state == "off" else None
                png = self.picture("icons/" + name, layers, view, (KIND_ICON, KIND_ICON),
                                   packaged=False)
                svg.color_filter = None
                self.atlas["kind"].append((name, png))

    def build_special_icons(self):
        for number, kind in self.cat.special_icons.items():
            layers, view = ui.special_icon(kind)
            name = "item_01_%s" % number
            png = self.picture("icons/" + name, layers, view, (ICON, ICON), packaged=False)
            self.atlas["item"].append((name, png))
        layers, view = ui.halloween_badge()
        png = self.picture("icons/item_halloween", layers, view, (64, 64), packaged=False)
        self.atlas["theme"].append(("item_halloween", png))

    def build_ui(self):
        for rel, layers, view, size in ui.all_pictures(self.cat):
            self.picture(rel, layers, view, size)

    def build_app_icons(self):
        """The desktop icon in the sizes icon themes look for; installed, not packaged."""
        import ui_screens
        layers = [ui_screens.app_icon()]
        for size in APP_ICON_SIZES:
            self.picture("desktop/purrlot_%d" % size, layers, (0, 0, 1024, 1024), (size, size),
                         packaged=False)

    # ------------------------------------------------------------ database

    def build_database(self):
        path = os.path.join(self.pkg, "StreamingAssets", "dressup.s3db")
        tmp = os.path.join(self.out, "dressup.s3db.tmp")
        if os.path.exists(tmp):
            os.remove(tmp)
        db = sqlite3.connect(tmp)
        with open(self.args.schema, encoding="utf-8") as f:
            db.executescript(f.read())
        c = db.cursor()
        for k in sorted(self.cat.kinds.values(), key=lambda k: k["seq"]):
            c.execute("INSERT INTO TB_CAT_PARTS_KIND VALUES (?, ?, ?)",
                      (k["seq"], k["img_name"], k["order"]))
        for l in sorted(self.cat.layers.values(), key=lambda l: l["seq"]):
            c.execute("INSERT INTO TB_CAT_PARTS_SUB_ITEM VALUES (?, ?, ?, ?)",
                      (l["seq"], l["kind"], l["folder"], l["layer_order"]))
        kind_seq = {k["name"]: k["seq"] for k in self.cat.kinds.values()}
        for it in self.cat.items:
            if it.get("update"):
                continue
            c.execute("INSERT INTO TB_CAT_PARTS_ITEM VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      (it["seq"], it["kind"], it["number"], it.get("ad", 0),
                       1 if it.get("product") else 0, 1 if it.get("secret") else 0,
                       it.get("new", 0), it.get("product"), it.get("secret"),
                       it.get("theme") or None))
            for hidden in it.get("hides", []):
                if hidden not in kind_seq:
                    raise SystemExit("item %s %s hides an unknown kind %r"
                                     % (it["kind_name"], it["number"], hidden))
                c.execute("INSERT INTO TB_REMOVE_CAT_PARTS VALUES (?, ?)",
                          (it["seq"], kind_seq[hidden]))
        for (item, sub, x, y, upd) in self.positions:
            if not upd:
                c.execute("INSERT INTO TB_CAT_PARTS_SUB_ITEM_POSITION VALUES (?, ?, ?, ?)",
                          (item, sub, x, y))
        for s in self.cat.secrets:
            c.execute("INSERT INTO TB_SECRET (SECRET_SEQ, SEASON, LEVEL, VIEW_COUNT, ITEM_NUMBER,"
                      " PRODUCT_SEQ) VALUES (?, ?, ?, ?, ?, ?)",
                      (s["seq"], s["season"], s["level"], s["view_count"], s["item_number"],
                       s.get("product")))
        for p in self.cat.products:
            c.execute("INSERT INTO TB_PRODUCT VALUES (?, ?, ?, ?, ?, ?, ?)",
                      (p["seq"], p["name"], p.get("item_number"), p.get("pop_image"),
                       p.get("open", 1), p["type"], p.get("message")))
        db.commit()
        db.execute("VACUUM")
        db.close()
        with open(tmp, "rb") as f:
            data = f.read()
        os.remove(tmp)
        write_if_changed(path, data)

    def build_csv(self):
        upd = [it for it in self.cat.items if it.get("update")]
        buf = io.StringIO()
        w = csv.writer(buf, lineterminator="\n")
        w.writerow(["item_seq", "kind_seq", "item_number", "is_ad", "name"])
        for it in upd:
            w.writerow([it["seq"], it["kind"], it["n"], it.get("ad", 0), it.get("name", "")])
        write_if_changed(os.path.join(self.pkg, "Data", "item.csv"), buf.getvalue())
        buf = io.StringIO()
        w = csv.writer(buf, lineterminator="\n")
        w.writerow(["item_seq", "sub_item_seq", "x", "y"])
        for (item, sub, x, y, u) in self.positions:
            if u:
                w.writerow([item, sub, x, y])
        write_if_changed(os.path.join(self.pkg, "Data", "sub_item_position.csv"), buf.getvalue())

    def build_localization(self):
        table = load_json(self.args.localization)
        entries = table["entries"]
        missing = [k for k in MESSAGE_KEYS if k not in entries]
        for lang in LANGUAGES:
            missing += ["Language." + lang] if "Language." + lang not in entries else []
        for key, texts in entries.items():
            for lang in LANGUAGES:
                if not texts.get(lang):
                    missing.append("%s/%s" % (key, lang))
        if missing:
            raise SystemExit("localization incomplete: %s" % ", ".join(missing))
        for lang in LANGUAGES:
            if "{0}" not in entries["Texts.SaveImageInFolder"][lang]:
                raise SystemExit("Texts.SaveImageInFolder/%s lost its {0}" % lang)
        out = {"languages": LANGUAGES, "entries": entries}
        write_if_changed(os.path.join(self.pkg, "Localization.json"),
                         json.dumps(out, ensure_ascii=False, indent=1, sort_keys=True) + "\n")

    def remove_stale(self):
        """Pictures of renamed or removed items must not linger in the package."""
        expected = {os.path.normpath(r[1]) for r in self.raster}
        removed = 0
        for top in ("Dress", "UI", "Secret", "Product"):
            root = os.path.join(self.pkg, top)
            for dirpath, _, files in os.walk(root):
                for f in files:
                    p = os.path.normpath(os.path.join(dirpath, f))
                    if f.endswith(".png") and p not in expected:
                        os.remove(p)
                        removed += 1
        return removed

    def write_lists(self):
        lines = "".join("%s\t%s\t%d\t%d\n" % r for r in self.raster)
        write_if_changed(os.path.join(self.out, "raster.txt"), lines)
        for name, entries in self.atlas.items():
            write_if_changed(os.path.join(self.out, "atlas_%s.txt" % name),
                             "".join("%s\t%s\n" % e for e in entries))
        # What the content checks compare the package against.
        manifest = {
            "items": {str(k): v for k, v in self.pictures.items()},
            "ui": [r[1] for r in self.raster if r[1].startswith(self.pkg)],
        }
        write_if_changed(os.path.join(self.out, "manifest.json"),
                         json.dumps(manifest, indent=0, sort_keys=True))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True, help="assets/catalog")
    ap.add_argument("--schema", required=True)
    ap.add_argument("--localization", required=True)
    ap.add_argument("--out", required=True, help="intermediate folder")
    ap.add_argument("--packaged", required=True, help="packaged assets folder")
    ap.add_argument("--stamp")
    args = ap.parse_args()
    b = Builder(args)
    b.build_items()
    b.build_kind_icons()
    b.build_special_icons()
    b.build_ui()
    b.build_app_icons()
    b.build_database()
    b.build_csv()
    b.build_localization()
    b.write_lists()
    stale = b.remove_stale()
    n_items = len([i for i in b.cat.items if not i.get("update")])
    print("content_gen: %d kinds, %d items (+%d in the update tables), %d pictures, "
          "%d svg changed, %d stale pictures removed"
          % (len(b.cat.kinds), n_items, len(b.cat.items) - n_items, len(b.raster), b.changed,
             stale))
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("ok\n")


if __name__ == "__main__":
    main()
