// contact_sheet ASSETS OUTDIR [OUTFITS.json] [--zoom]: composes every item of the packaged catalog
// on the initial cat the way the game places parts (item position, else the layer's default point;
// drawn centred; layer order, then placement order) and writes sheets of cells as PNG.
// --zoom writes close-ups of the head instead of the whole figure.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Default point of every layer type: x from the canvas centre, y from the top (design pixels).
const int kDefault[48][2] = {
    {0, 0},      {0, 477},    {-264, 344}, {-307, 1229}, {90, 481},  {255, 885},  {-246, 885},
    {13, 863},   {17, 1000},  {0, 975},    {-13, 775},   {9, 732},   {-14, 649},  {5, 708},
    {25, 661},   {17, 1000},  {23, 1306},  {0, 1341},    {0, 1392},  {11, 912},   {13, 863},
    {26, 905},   {9, 1047},   {11, 912},   {26, 905},    {11, 1014}, {9, 1056},   {255, 885},
    {-246, 885}, {0, 975},    {11, 912},   {90, 481},    {17, 1000}, {279, 1185}, {231, 1212},
    {279, 1185}, {301, 1028}, {0, 960},    {0, 477},     {38, 696},  {36, 695},   {9, 940},
    {23, 1296},  {43, 920},   {14, 855},   {10, 979},    {10, 979},  {-307, 1229}};

// seq does three jobs: it indexes kDefault, it is the number in front of the folder name, and it
// is half of the key for item positions. A higher order is drawn earlier, so it lies further back.
struct Layer {
    int seq, kind, order;
    std::string folder;
};
// number stays text because it is pasted into file names, where the leading zeros of "0001" count.
struct Item {
    int seq, kind;
    std::string number;
};
// path is relative to the assets folder and has no ".png". x and y are the picture's centre on the
// 1080 wide design canvas, and group is the placing order that settles ties within a layer order.
struct Part {
    int sub, group;
    std::string path;
    int x, y;
};

// SQLite may hand out a handle even when opening fails, so the destructor closes it on that path
// too; closing null does nothing. The struct must not be copied, or the handle would be closed
// twice.
struct Db {
    sqlite3* h = nullptr;
    ~Db() { sqlite3_close(h); }
};
struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
};
struct SurfaceDel {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureDel {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct RendererDel {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct FontDel {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

// Calls row once per result row. Column text belongs to the statement and lasts only until the
// next step, so callbacks must copy what they keep, as Text does. The statement is finalized on
// return, before Db closes the connection.
template <class F>
bool Query(sqlite3* db, const char* sql, F row) {
    Stmt st;
    if (sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "contact_sheet: %s: %s\n", sql, sqlite3_errmsg(db));
        return false;
    }
    while (sqlite3_step(st.s) == SQLITE_ROW) row(st.s);
    return true;
}

// A NULL column yields a null pointer, from which a std::string must not be built; it becomes an
// empty string here.
std::string Text(sqlite3_stmt* s, int i) {
    auto p = sqlite3_column_text(s, i);
    return p ? reinterpret_cast<const char*>(p) : "";
}

// One output picture split into equal cells. A software renderer draws straight into surf_, Draw
// fills one cell at a time and Save writes the whole. Textures belong to the renderer that made
// them, so every sheet has its own cache.
class Sheet {
  public:
    // top and height choose the band of the canvas that a cell shows, in design pixels before
    // scaling. Scale 0.22 with the default height gives cells of 237x330, the fraction being cut
    // off, and 8 by 4 of them make 1896x1320.
    Sheet(std::string assets, double scale, int cols, int rows, int top = 300, int height = 1500)
        : assets_(std::move(assets)), scale_(scale), cols_(cols), rows_(rows), top_(top) {
        cellW_ = int(1080 * scale);
        cellH_ = int(height * scale);
        surf_.reset(SDL_CreateRGBSurfaceWithFormat(0, cellW_ * cols, cellH_ * rows, 32,
                                                   SDL_PIXELFORMAT_RGBA32));
        ren_.reset(SDL_CreateSoftwareRenderer(surf_.get()));
        SDL_SetRenderDrawColor(ren_.get(), 250, 250, 250, 255);
        SDL_RenderClear(ren_.get());
        std::string font = assets_ + "/Fonts/NotoSansCJK-Regular.ttc";
        // If the font does not open, font_ stays null and Draw leaves out the labels.
        font_.reset(TTF_OpenFont(font.c_str(), 22));
    }

    // Parts must come sorted from back to front, since they are painted in the order given. Cells
    // count along the rows: with 8 columns, cell 10 is column 2 of row 1.
    void Draw(int cell, const std::vector<Part>& parts, const std::string& label) {
        const int y0 = top_;
        int cx = (cell % cols_) * cellW_, cy = (cell / cols_) * cellH_;
        SDL_Rect clip{cx, cy, cellW_, cellH_};
        // Parts can reach beyond the band shown, and without the clip they would paint over
        // neighbouring cells. It is lifted again at the end.
        SDL_RenderSetClipRect(ren_.get(), &clip);
        for (const Part& p : parts) {
            SDL_Texture* t = Texture(p.path);
            if (!t) {
                missing_.push_back(p.path);
                continue;
            }
            int w, h;
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
            // Moves from the centre to the top left corner, then scales. With scale 0.22 and top
            // 300, a 200x100 picture at (540, 975) lands at (96.8, 137.5) inside its cell, 44x22
            // in size.
            SDL_FRect dst{float(cx + (p.x - w / 2.0) * scale_),
                          float(cy + (p.y - y0 - h / 2.0) * scale_), float(w * scale_),
                          float(h * scale_)};
            SDL_RenderCopyF(ren_.get(), t, nullptr, &dst);
        }
        SDL_SetRenderDrawColor(ren_.get(), 120, 120, 120, 255);
        SDL_RenderDrawRect(ren_.get(), &clip);
        if (font_ && !label.empty()) {
            std::unique_ptr<SDL_Surface, SurfaceDel> ts(TTF_RenderUTF8_Shaded(
                font_.get(), label.c_str(), {30, 30, 30, 255}, {255, 255, 255, 255}));
            if (ts) {
                std::unique_ptr<SDL_Texture, TextureDel> tt(
                    SDL_CreateTextureFromSurface(ren_.get(), ts.get()));
                SDL_Rect d{cx + 4, cy + 4, ts->w, ts->h};
                SDL_RenderCopy(ren_.get(), tt.get(), nullptr, &d);
            }
        }
        SDL_RenderSetClipRect(ren_.get(), nullptr);
    }

    bool Save(const std::string& path) {
        // The renderer may still hold queued drawing; presenting carries it out, so surf_ is
        // complete before it is saved.
        SDL_RenderPresent(ren_.get());
        return IMG_SavePNG(surf_.get(), path.c_str()) == 0;
    }
    const std::vector<std::string>& Missing() const { return missing_; }

  private:
    // The cache owns the texture and the caller only borrows it. A failed load is cached as null,
    // so a broken file is read once per sheet, though Draw notes it each time it is asked for.
    SDL_Texture* Texture(const std::string& rel) {
        auto it = cache_.find(rel);
        if (it != cache_.end()) return it->second.get();
        std::string path = assets_ + "/" + rel + ".png";
        std::unique_ptr<SDL_Surface, SurfaceDel> s(IMG_Load(path.c_str()));
        SDL_Texture* t = s ? SDL_CreateTextureFromSurface(ren_.get(), s.get()) : nullptr;
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        cache_[rel].reset(t);
        return t;
    }

    std::string assets_;
    double scale_;
    int cols_, rows_, top_, cellW_, cellH_;
    // Members are destroyed from the last to the first, so the textures go before the renderer and
    // the renderer before the surface it draws into. Keep this order.
    std::unique_ptr<SDL_Surface, SurfaceDel> surf_;
    std::unique_ptr<SDL_Renderer, RendererDel> ren_;
    std::unique_ptr<TTF_Font, FontDel> font_;
    std::map<std::string, std::unique_ptr<SDL_Texture, TextureDel>> cache_;
    std::vector<std::string> missing_;
};

}  // namespace

int main(int argc, char** argv) {
    bool zoom = false;
    // Takes the flag out of argv wherever it stands, so the other arguments keep their fixed
    // places: "--zoom A B" is then read as "A B".
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--zoom") {
            zoom = true;
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            break;
        }
    if (argc < 3) {
        std::fprintf(stderr, "usage: contact_sheet ASSETS OUTDIR [OUTFITS.json] [--zoom]\n");
        return 2;
    }
    const std::string assets = argv[1], outDir = argv[2];
    fs::create_directories(outDir);
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    Db db;
    std::string dbPath = assets + "/StreamingAssets/dressup.s3db";
    if (sqlite3_open_v2(dbPath.c_str(), &db.h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "contact_sheet: cannot open %s\n", dbPath.c_str());
        return 1;
    }
    std::map<int, Layer> layers;
    // Columns are read by position, so the table must keep the order seq, kind, folder, order.
    Query(db.h, "SELECT * FROM TB_CAT_PARTS_SUB_ITEM", [&](sqlite3_stmt* s) {
        Layer l{sqlite3_column_int(s, 0), sqlite3_column_int(s, 1), sqlite3_column_int(s, 3),
                Text(s, 2)};
        layers[l.seq] = l;
    });
    std::map<int, Item> items;
    // The sheets follow this list, sorted by kind and number, whereas the items map runs by seq.
    std::vector<int> order;
    Query(db.h,
          "SELECT CAT_PARTS_ITEM_SEQ, CAT_PARTS_KIND_SEQ, ITEM_NUMBER FROM TB_CAT_PARTS_ITEM "
          "ORDER BY CAT_PARTS_KIND_SEQ, ITEM_NUMBER",
          [&](sqlite3_stmt* s) {
              Item it{sqlite3_column_int(s, 0), sqlite3_column_int(s, 1), Text(s, 2)};
              items[it.seq] = it;
              order.push_back(it.seq);
          });
    // Key is item and layer. The value is a full canvas point, unlike kDefault, whose x is an
    // offset from the centre.
    std::map<std::pair<int, int>, std::pair<int, int>> pos;
    Query(db.h, "SELECT * FROM TB_CAT_PARTS_SUB_ITEM_POSITION", [&](sqlite3_stmt* s) {
        pos[{sqlite3_column_int(s, 0), sqlite3_column_int(s, 1)}] = {sqlite3_column_int(s, 2),
                                                                     sqlite3_column_int(s, 3)};
    });
    // From an item to the kinds that it takes off when worn.
    std::map<int, std::vector<int>> hides;
    Query(db.h, "SELECT * FROM TB_REMOVE_CAT_PARTS", [&](sqlite3_stmt* s) {
        hides[sqlite3_column_int(s, 0)].push_back(sqlite3_column_int(s, 1));
    });

    // Gives one part for each layer of the item's kind that has a picture. Layer 3 with folder Hat
    // and number 0001 looks for Dress/03_Hat/03_Hat_0001.png.
    auto partsOf = [&](const Item& it, int group, bool usePositions) {
        std::vector<Part> out;
        for (auto& [seq, l] : layers) {
            if (l.kind != it.kind) continue;
            char folder[64];
            std::snprintf(folder, sizeof folder, "%02d_%s", seq, l.folder.c_str());
            std::string rel = std::string("Dress/") + folder + "/" + folder + "_" + it.number;
            // An item need not have a picture in every layer of its kind, so an absent file is
            // skipped and not reported.
            if (!fs::exists(assets + "/" + rel + ".png")) continue;
            // Layer 2 has the default {-264, 344}, which gives the point (276, 344). seq is used
            // as the index directly, so it must lie within the table.
            int x = 540 + kDefault[seq][0], y = kDefault[seq][1];
            auto p = pos.find({it.seq, seq});
            if (usePositions && p != pos.end()) {
                x = p->second.first;
                y = p->second.second;
            }
            out.push_back({seq, group, rel, x, y});
        }
        return out;
    };
    // The pointer stays valid because map nodes do not move when other entries are added.
    auto find = [&](int kind, const std::string& number) -> const Item* {
        for (auto& [s, it] : items)
            if (it.kind == kind && it.number == number) return &it;
        return nullptr;
    };
    const Item* cat = find(2, "0001");
    const Item* bg = find(24, "0001");
    if (!cat || !bg) {
        std::fprintf(stderr, "contact_sheet: the catalog has no Cat 0001 or Bg 0001\n");
        return 1;
    }
    // An outfit: the initial cat, then each item in turn, replacing what its kind wore and
    // taking off what its removal rules hide.
    auto compose = [&](const Item* coat, const std::vector<int>& outfit) {
        std::map<int, std::vector<Part>> byKind;
        // Coat 0001 stands on the default points, while other coats use their position rows. Cat
        // and background take groups 1 and 2, so worn items start at 3 and win ties against them.
        byKind[2] = partsOf(*coat, 1, coat->number != "0001");
        byKind[24] = partsOf(*bg, 2, false);
        int group = 3;
        for (int seq : outfit) {
            auto it = items.find(seq);
            if (it == items.end()) continue;
            byKind[it->second.kind] = partsOf(it->second, group++, true);
            // Rules act at the moment an item is put on, so a kind taken off here comes back if a
            // later item of the outfit belongs to it.
            for (int k : hides[seq]) byKind.erase(k);
        }
        std::vector<Part> all;
        for (auto& [k, v] : byKind) all.insert(all.end(), v.begin(), v.end());
        std::stable_sort(all.begin(), all.end(), [&](const Part& a, const Part& b) {
            int oa = layers[a.sub].order, ob = layers[b.sub].order;
            // Order 30 sorts before order 10 and is therefore covered by it. With equal orders,
            // the part placed later ends up on top.
            return oa != ob ? oa > ob : a.group < b.group;
        });
        return all;
    };

    const int cols = 8, rows = 4, perSheet = cols * rows;
    int sheetNo = 0, cell = 0, written = 0;
    std::unique_ptr<Sheet> sheet;
    std::vector<std::string> missing;
    // Called for each full sheet and once after the loop; it does nothing when no sheet is open.
    // The missing list has to be copied before the sheet is destroyed.
    auto flush = [&] {
        if (!sheet) return;
        char name[64];
        std::snprintf(name, sizeof name, zoom ? "/zoom_%02d.png" : "/items_%02d.png", ++sheetNo);
        sheet->Save(outDir + name);
        missing.insert(missing.end(), sheet->Missing().begin(), sheet->Missing().end());
        sheet.reset();
        ++written;
    };
    for (int seq : order) {
        const Item& it = items[seq];
        if (it.kind == 25) continue;
        // Sheets are opened only when an item needs a cell, so a full last sheet is not followed
        // by an empty one. Zoom cells show the band from 400 to 1040 at half scale.
        if (!sheet) {
            sheet = zoom ? std::make_unique<Sheet>(assets, 0.5, cols / 2, rows, 400, 640)
                         : std::make_unique<Sheet>(assets, 0.22, cols, rows);
            cell = 0;
        }
        // A coat takes the place of the initial cat; other items are put on that cat.
        std::vector<Part> parts =
            it.kind == 2 ? compose(&it, {}) : compose(cat, std::vector<int>{seq});
        // A background keeps the place and group of the standard one on layer 37, and only the
        // picture path is exchanged.
        if (it.kind == 24) {
            parts = compose(cat, {});
            for (auto& p : parts)
                if (p.sub == 37) p.path = partsOf(it, 2, false)[0].path;
        }
        char label[64];
        std::snprintf(label, sizeof label, "%d", seq);
        sheet->Draw(cell++, parts, label);
        if (cell == (zoom ? perSheet / 2 : perSheet)) flush();
    }
    // Writes the last, partly filled sheet and frees its renderer and font before the libraries
    // shut down below.
    flush();
    // Each coat with a few outfits.
    if (argc > 3) {
        std::ifstream in(argv[3]);
        // With exceptions off, text that does not parse gives a discarded value, which is no
        // array, so the coat sheet is left out.
        nlohmann::json outfits = nlohmann::json::parse(in, nullptr, false);
        if (outfits.is_array()) {
            std::vector<const Item*> coats;
            for (auto& [s, it] : items)
                if (it.kind == 2) coats.push_back(&it);
            // One row per coat: the bare coat first, then one cell per outfit. With 3 outfits each
            // row has 4 cells, and as c just counts on, every coat must draw exactly that many.
            Sheet s(assets, zoom ? 0.45 : 0.22, int(outfits.size()) + 1, int(coats.size()),
                    zoom ? 380 : 300, zoom ? 1050 : 1500);
            int c = 0;
            for (const Item* coat : coats) {
                s.Draw(c++, compose(coat, {}), std::to_string(coat->seq));
                // An outfit is an array of item seq values in the order they are put on; compose
                // skips those the catalog lacks.
                for (auto& o : outfits) s.Draw(c++, compose(coat, o.get<std::vector<int>>()), "");
            }
            s.Save(outDir + "/coats.png");
            missing.insert(missing.end(), s.Missing().begin(), s.Missing().end());
            ++written;
        }
    }
    for (auto& m : missing) std::fprintf(stderr, "contact_sheet: missing picture %s\n", m.c_str());
    std::printf("contact_sheet: %zu items on %d sheets in %s\n", order.size(), written,
                outDir.c_str());
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return missing.empty() ? 0 : 1;
}
