// What the wardrobe's pictures cover on the canvas, read from the packaged pictures at the places
// the game puts them: every layer of every item lies on the canvas and on the cat, whatever its
// coat, and the removal rules agree with what an item visibly covers.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/cat/CatParts.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = PURRLOT_TEST_ASSETS_DIR;
const fs::path kSources = fs::path(PURRLOT_SOURCE_DIR) / "assets";
constexpr int kCell = 4;  // masks are kept at a quarter of the design scale
constexpr int kGridW = 1080 / kCell, kGridH = 1920 / kCell;

// The cells of the canvas where a picture is opaque, drawn centred on its point.
struct Mask {
    int x0 = 0, y0 = 0, w = 0, h = 0;  // in cells
    std::vector<uint8_t> on;
    int count = 0;
    int minX = 1 << 20, minY = 1 << 20, maxX = -(1 << 20), maxY = -(1 << 20);  // design pixels

    bool At(int gx, int gy) const {
        const int x = gx - x0, y = gy - y0;
        return x >= 0 && y >= 0 && x < w && y < h && on[static_cast<size_t>(y * w + x)];
    }
};

Mask LoadMask(const fs::path& p, int cx, int cy) {
    Mask m;
    SDL_Surface* raw = IMG_Load(p.c_str());
    if (!raw) return m;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    const int left = cx - s->w / 2, top = cy - s->h / 2;
    m.x0 = left / kCell;
    m.y0 = top / kCell;
    m.w = (left + s->w) / kCell - m.x0 + 1;
    m.h = (top + s->h) / kCell - m.y0 + 1;
    m.on.assign(static_cast<size_t>(m.w * m.h), 0);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const uint8_t alpha = row[x * 4 + 3];
            const int X = left + x, Y = top + y;
            if (alpha > 16) {
                m.minX = std::min(m.minX, X);
                m.maxX = std::max(m.maxX, X);
                m.minY = std::min(m.minY, Y);
                m.maxY = std::max(m.maxY, Y);
            }
            if (alpha < 230) continue;  // a blush or a tinted lens hides nothing
            auto& cell = m.on[static_cast<size_t>((Y / kCell - m.y0) * m.w + (X / kCell - m.x0))];
            if (!cell) ++m.count;
            cell = 1;
        }
    }
    SDL_FreeSurface(s);
    return m;
}

struct Layer {
    int sub = 0;
    int order = 0;
    Mask mask;
};

struct Item {
    int seq = 0, kind = 0;
    std::string number;
    std::vector<Layer> layers;
};

struct Wardrobe {
    std::map<int, std::vector<Item>> byKind;
    std::set<std::pair<int, int>> rules;  // (item seq, hidden kind)
    std::map<int, std::string> kindNames;
};

// Read once: the database says what ships and where, the kind table the layers' default points.
const Wardrobe& Load() {
    static const Wardrobe w = [] {
        Wardrobe out;
        std::ifstream in(kSources / "catalog" / "kinds.json");
        const auto meta = nlohmann::json::parse(in);
        std::map<int, std::pair<int, int>> defaults;
        std::map<int, int> orders;
        std::map<int, std::string> folders;
        std::map<int, std::vector<int>> layersOfKind;
        for (const auto& l : meta["layers"]) {
            const int seq = l["seq"].get<int>();
            defaults[seq] = {540 + l["x"].get<int>(), l["y"].get<int>()};
            orders[seq] = l["layer_order"].get<int>();
            folders[seq] = l["folder"].get<std::string>();
        }
        for (const auto& k : meta["kinds"]) {
            out.kindNames[k["seq"].get<int>()] = k["name"].get<std::string>();
            layersOfKind[k["seq"].get<int>()] = k["layers"].get<std::vector<int>>();
        }
        sqlite3* db = nullptr;
        sqlite3_open_v2((kAssets / "StreamingAssets" / "dressup.s3db").c_str(), &db,
                        SQLITE_OPEN_READONLY, nullptr);
        auto rows = [db](const char* sql, auto&& each) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
            while (st && sqlite3_step(st) == SQLITE_ROW) each(st);
            sqlite3_finalize(st);
        };
        std::map<std::pair<int, int>, std::pair<int, int>> positions;
        rows("SELECT CAT_PARTS_ITEM_SEQ, CAT_PARTS_SUB_ITEM_SEQ, POSITION_X, POSITION_Y FROM "
             "TB_CAT_PARTS_SUB_ITEM_POSITION",
             [&](sqlite3_stmt* st) {
                 positions[{sqlite3_column_int(st, 0), sqlite3_column_int(st, 1)}] = {
                     sqlite3_column_int(st, 2), sqlite3_column_int(st, 3)};
             });
        rows("SELECT CAT_PARTS_ITEM_SEQ, CAT_PARTS_KIND_SEQ FROM TB_REMOVE_CAT_PARTS",
             [&](sqlite3_stmt* st) {
                 out.rules.insert({sqlite3_column_int(st, 0), sqlite3_column_int(st, 1)});
             });
        rows("SELECT CAT_PARTS_ITEM_SEQ, CAT_PARTS_KIND_SEQ, ITEM_NUMBER FROM TB_CAT_PARTS_ITEM",
             [&](sqlite3_stmt* st) {
                 Item it;
                 it.seq = sqlite3_column_int(st, 0);
                 it.kind = sqlite3_column_int(st, 1);
                 it.number = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                 if (it.kind == 25) return;  // overlay text is typed, not drawn
                 for (int sub : layersOfKind[it.kind]) {
                     auto at = defaults[sub];
                     if (auto p = positions.find({it.seq, sub}); p != positions.end()) at = p->second;
                     Layer l;
                     l.sub = sub;
                     l.order = orders[sub];
                     l.mask = LoadMask(
                         kAssets / (game::CatParts::PicturePath(sub, folders[sub], it.number) + ".png"),
                         at.first, at.second);
                     it.layers.push_back(std::move(l));
                 }
                 out.byKind[it.kind].push_back(std::move(it));
             });
        sqlite3_close(db);
        return out;
    }();
    return w;
}

std::string Name(const Wardrobe& w, const Item& it) {
    return w.kindNames.at(it.kind) + " " + it.number;
}

// The share of `target`'s cells that `cover` takes too: all of its layers, or only those drawn in
// front of the target (what the player no longer sees).
double Coverage(const Item& cover, const Item& target, bool inFrontOnly) {
    int frontOf = 1 << 20;
    for (const auto& l : target.layers) frontOf = inFrontOnly ? std::min(frontOf, l.order) : 1 << 20;
    int total = 0, hidden = 0;
    for (const auto& t : target.layers) {
        const Mask& m = t.mask;
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x) {
                if (!m.on[static_cast<size_t>(y * m.w + x)]) continue;
                ++total;
                const int gx = x + m.x0, gy = y + m.y0;
                for (const auto& c : cover.layers)
                    if (c.order < frontOf && c.mask.At(gx, gy)) {
                        ++hidden;
                        break;
                    }
            }
    }
    return total ? static_cast<double>(hidden) / total : 0;
}

TEST(WardrobeFit, EveryLayerLiesOnTheCanvasAndOnTheCatOfEveryCoat) {
    const Wardrobe& w = Load();
    ASSERT_GE(w.byKind.count(2), 1u);
    // Where each coat's head and body are; every coat is drawn on the same body plan.
    struct Box {
        int x0, y0, x1, y1;
    };
    std::vector<std::pair<Box, Box>> coats;
    for (const Item& coat : w.byKind.at(2)) {
        Box head{}, body{};
        for (const auto& l : coat.layers) {
            Box b{l.mask.minX, l.mask.minY, l.mask.maxX, l.mask.maxY};
            (l.sub == 14 ? head : body) = b;
        }
        coats.push_back({head, body});
    }
    EXPECT_GE(coats.size(), 12u);
    const std::set<int> onHead = {3, 4, 5, 6, 7, 11, 15, 16, 17, 26, 27};
    const std::set<int> onBody = {8, 9, 10, 12, 13, 14, 18, 19, 28, 29, 30, 31, 32};
    std::vector<std::string> faults;
    for (const auto& [kind, items] : w.byKind) {
        for (const Item& it : items) {
            for (const auto& l : it.layers) {
                const Mask& m = l.mask;
                if (m.maxX < m.minX) {
                    faults.push_back(Name(w, it) + ": layer " + std::to_string(l.sub) + " is empty");
                    continue;
                }
                // Scenery may run off an edge (a rainbow's arc); most of a layer stays on.
                const int w2 = std::min(m.maxX, 1079) - std::max(m.minX, 0);
                const int h2 = std::min(m.maxY, 1919) - std::max(m.minY, 0);
                if (w2 * 2 < m.maxX - m.minX || h2 * 2 < m.maxY - m.minY)
                    faults.push_back(Name(w, it) + ": layer " + std::to_string(l.sub) +
                                     " leaves the canvas");
                const bool head = onHead.count(kind) > 0, body = onBody.count(kind) > 0;
                if (!head && !body) continue;
                for (const auto& [h, b] : coats) {
                    const Box& on = head ? h : b;
                    // A layer may hang off its part (a brim, a tail of hair) or hover just
                    // above it (a halo), never float away from the cat.
                    constexpr int kNear = 100;
                    const bool meets = m.minX <= on.x1 + kNear && m.maxX >= on.x0 - kNear &&
                                       m.minY <= on.y1 + kNear && m.maxY >= on.y0 - kNear;
                    if (!meets) {
                        faults.push_back(Name(w, it) + ": layer " + std::to_string(l.sub) +
                                         " misses the " + (head ? "head" : "body"));
                        break;
                    }
                }
            }
        }
    }
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " layers out of place:" << all;
}

TEST(WardrobeFit, RemovalRulesMatchWhatThePicturesCover) {
    const Wardrobe& w = Load();
    // Shares are medians over the hidden kind's items. A rule needs the item to take most of
    // the kind's place (a gown's skirt under a coat counts, whichever is drawn in front); an
    // item that leaves almost nothing of a kind it replaces in the same place must take it
    // off, or its last slivers poke out around the edges.
    constexpr double kMayHide = 0.5, kMustHide = 0.97;
    const std::map<int, std::set<int>> samePlace = {
        {32, {8, 9, 31}},  // one-pieces: tops, bottoms, inner tops
        {11, {26, 27}},    // hats: front and back hair
        {15, {3, 4}},      // glasses and masks: eyes and mouth
        {12, {29}},        // shoes: socks
    };
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    std::vector<std::string> faults;
    int rulesChecked = 0, pairsChecked = 0;
    for (const auto& [kind, items] : w.byKind) {
        for (const Item& it : items) {
            for (const auto& [itemSeq, hidden] : w.rules) {
                if (itemSeq != it.seq || !w.byKind.count(hidden)) continue;
                ++rulesChecked;
                std::vector<double> shares;
                for (const Item& target : w.byKind.at(hidden))
                    shares.push_back(Coverage(it, target, false));
                if (const double m = median(shares); m < kMayHide)
                    faults.push_back(Name(w, it) + " hides " + w.kindNames.at(hidden) +
                                     " but takes only " + std::to_string(int(m * 100)) +
                                     "% of its place");
            }
            auto place = samePlace.find(kind);
            if (place == samePlace.end()) continue;
            for (int hidden : place->second) {
                if (w.rules.count({it.seq, hidden}) || !w.byKind.count(hidden)) continue;
                ++pairsChecked;
                std::vector<double> shares;
                for (const Item& target : w.byKind.at(hidden))
                    shares.push_back(Coverage(it, target, true));
                if (const double m = median(shares); m >= kMustHide)
                    faults.push_back(Name(w, it) + " covers " + std::to_string(int(m * 100)) +
                                     "% of " + w.kindNames.at(hidden) + " and keeps it on");
            }
        }
    }
    EXPECT_GE(rulesChecked, 30);
    EXPECT_GE(pairsChecked, 50);
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " rules disagree with the pictures:" << all;
}

}  // namespace
