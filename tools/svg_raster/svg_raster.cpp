// svg_raster LIST: each line of LIST is "svg<TAB>png<TAB>width<TAB>height". A picture is drawn
// again only when its SVG is newer than its PNG, so an unchanged wardrobe costs nothing.
#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/common/BleedEdges.h"

namespace fs = std::filesystem;

namespace {

// Turns SVG files into PNG files on several threads. main first takes the tool's own file time,
// because UpToDate compares every picture with it, and then reads the list and keeps only the jobs
// that are out of date. SDL is started before the workers and shut down after they have joined.
// Each worker takes the next job and runs Rasterize, whose returned text is empty on success and
// otherwise says what failed.
struct Job {
    std::string svg, png;
    int w = 0, h = 0;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// A picture older than this rasterizer is drawn again: what the tool does to it may have changed.
fs::file_time_type g_toolTime;

bool UpToDate(const Job& j) {
    std::error_code ec;
    if (!fs::exists(j.png, ec)) return false;
    const auto png = fs::last_write_time(j.png, ec);
    // Equal times count as up to date.
    return png >= fs::last_write_time(j.svg, ec) && png >= g_toolTime;
}

// Uses no shared state of its own, so workers can run it side by side. The temporary name comes
// from the PNG path, so no two jobs may name the same PNG.
std::string Rasterize(const Job& j) {
    SDL_RWops* rw = SDL_RWFromFile(j.svg.c_str(), "rb");
    if (!rw) return "cannot open " + j.svg;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> s(IMG_LoadSizedSVG_RW(rw, j.w, j.h));
    // The SVG loader does not close the stream, so it is closed here, before the result is
    // checked.
    SDL_RWclose(rw);
    if (!s) return "cannot rasterize " + j.svg + ": " + IMG_GetError();
    // The edge bleed returns without doing anything for other pixel formats, so the conversion has
    // to come first.
    if (s->format->format != SDL_PIXELFORMAT_RGBA32) {
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!s) return "cannot convert " + j.svg + ": " + SDL_GetError();
    }
    tools::BleedTransparentEdges(s.get());
    std::error_code ec;
    // An error here is not checked, because a folder that is still absent makes the save below
    // fail with a message.
    fs::create_directories(fs::path(j.png).parent_path(), ec);
    // Write beside and rename, so a killed build never leaves half a picture behind.
    const std::string tmp = j.png + ".tmp";
    if (IMG_SavePNG(s.get(), tmp.c_str()) != 0)
        return "cannot write " + tmp + ": " + IMG_GetError();
    fs::rename(tmp, j.png, ec);
    if (ec) return "cannot rename " + tmp + ": " + ec.message();
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: svg_raster LIST\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "svg_raster: cannot read %s\n", argv[1]);
        return 1;
    }
    {
        std::error_code ec;
        // If the time cannot be read, the call gives the earliest possible time, and then only the
        // SVG decides.
        g_toolTime = fs::last_write_time(fs::read_symlink("/proc/self/exe", ec), ec);
    }
    std::vector<Job> jobs;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream ls(line);
        Job j;
        std::string w, h;
        if (!std::getline(ls, j.svg, '\t') || !std::getline(ls, j.png, '\t') ||
            !std::getline(ls, w, '\t') || !std::getline(ls, h)) {
            std::fprintf(stderr, "svg_raster: bad line: %s\n", line.c_str());
            return 1;
        }
        j.w = std::stoi(w);
        j.h = std::stoi(h);
        if (!UpToDate(j)) jobs.push_back(std::move(j));
    }
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "svg_raster: SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex errMutex;
    auto worker = [&] {
        // The atomic counter gives each index to one worker. With 3 jobs and 8 workers, 0 to 2 are
        // drawn and the rest get 3 or more and leave.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            std::string err = Rasterize(jobs[i]);
            if (!err.empty()) {
                // Keeps messages from mixing; the worker then goes on with the next job.
                std::lock_guard lock(errMutex);
                std::fprintf(stderr, "svg_raster: %s\n", err.c_str());
                ++failures;
            }
        }
    };
    // The thread count may be reported as 0, which becomes 1; 16 is cut to 8.
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    IMG_Quit();
    SDL_Quit();
    std::printf("svg_raster: %zu pictures drawn\n", jobs.size());
    return failures ? 1 : 0;
}
