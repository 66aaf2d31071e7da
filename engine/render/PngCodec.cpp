/*
 * Converts between PNG data and RGBA8 pictures, either whole or a band of rows at a time. Whole
 * pictures go through SDL_image: Encode writes into a byte vector through a custom stream, Decode
 * checks the header before handing over the bytes, and Save and Load add the file access.
 * RowReader drives libpng directly: Open checks the file and sets up the conversion to RGBA8, then
 * repeated Read calls move down the picture until the last row releases the decoder.
 */
#include "engine/render/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

#include <fmt/format.h>
#include "engine/core/Paths.h"

namespace engine::png {
namespace {

constexpr int kMaxSide = 16384;  // larger pictures are broken files, not assets

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// An SDL_RWops that appends to a byte vector, so a PNG can be encoded in memory.
struct VectorSink {
    // Borrowed from Encode, which keeps both the vector and this sink alive until the stream is
    // closed.
    std::vector<std::uint8_t>* out;
    std::size_t pos = 0;
};

Sint64 SinkSize(SDL_RWops* rw) {
    auto* s = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    return static_cast<Sint64>(s->out->size());
}
// A position before the start is refused and leaves pos as it was; one past the end is accepted,
// and the next write grows the vector to meet it.
Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR)
        base = static_cast<Sint64>(s->pos);
    else if (whence == RW_SEEK_END)
        base = static_cast<Sint64>(s->out->size());
    const Sint64 p = base + offset;
    if (p < 0) return -1;
    s->pos = static_cast<std::size_t>(p);
    return p;
}
// The sink is for writing only, so a read always reports nothing.
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t num) {
    auto* s = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    const std::size_t n = size * num;
    // Grows only by what passes the end, so writing after a seek back overwrites in place: 10
    // bytes held, pos 8 and 4 new bytes make 12.
    if (s->pos + n > s->out->size()) s->out->resize(s->pos + n);
    std::memcpy(s->out->data() + s->pos, data, n);
    s->pos += n;
    return num;
}
int SinkClose(SDL_RWops* rw) {
    // Frees the stream object alone; the bytes stay with Encode.
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

PixelImage FromSurface(SDL_Surface* surface) {
    PixelImage img;
    if (!surface || surface->w <= 0 || surface->h <= 0) return img;
    // A picture decoded as RGBA already is copied once, not converted into a second surface
    // first: a large atlas would otherwise be held three times while it decodes.
    SurfacePtr converted;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        // Width and height are still 0 here, so the caller sees an empty picture.
        if (!converted) return img;
        rgba = converted.get();
    }
    img.width = rgba->w;
    img.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(img.width) * 4;
    img.rgba.resize(row * static_cast<std::size_t>(img.height));
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < img.height; ++y) {
        // Copied row by row because a surface's pitch may be larger than width * 4, while
        // PixelImage has no padding between rows.
        std::memcpy(img.rgba.data() + row * static_cast<std::size_t>(y),
                    src + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row);
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    return img;
}

std::optional<std::vector<std::uint8_t>> Encode(const PixelImage& image, bool opaque,
                                                std::string* error) {
    if (image.Empty() ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        SetError(error, "empty or truncated picture");
        return std::nullopt;
    }
    // The surface points into image.rgba without copying or owning it, so the picture must outlive
    // the surface. The size check above keeps SDL from reading past the buffer.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        SetError(error, fmt::format("cannot wrap picture: {}", SDL_GetError()));
        return std::nullopt;
    }
    if (opaque) {
        // The conversion runs before reset releases the old surface, so its source is still alive.
        // The result owns its own RGB pixels.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
        if (!surface) {
            SetError(error, fmt::format("cannot convert picture: {}", SDL_GetError()));
            return std::nullopt;
        }
    }
    std::vector<std::uint8_t> out;
    VectorSink sink{&out};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SetError(error, "out of memory");
        return std::nullopt;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    rw->hidden.unknown.data1 = &sink;
    // With freedst set the library closes the stream through SinkClose, so rw must not be freed
    // here.
    if (IMG_SavePNG_RW(surface.get(), rw, /*freedst=*/1) != 0 || out.empty()) {
        SetError(error, fmt::format("PNG encoding failed: {}", IMG_GetError()));
        return std::nullopt;
    }
    return out;
}

std::optional<PixelImage> Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.empty()) {
        SetError(error, "empty file");
        return std::nullopt;
    }
    // Only PNG: the image library would otherwise take any format it knows by its content (a
    // crafted file of another format asked it for petabytes). Absurd sizes are refused before
    // the decoder tries to allocate them.
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), the first chunk's length and type (8) and its width and
    // height (4 each), so the reads at 16 and 20 stay within the data.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        SetError(error, "not a PNG picture");
        return std::nullopt;
    }
    {
        // PNG stores numbers with the high byte first: 00 00 02 80 reads as 640.
        auto be32 = [&](std::size_t at) {
            return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                   (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
        };
        const std::uint32_t w = be32(16), h = be32(20);
        // A side of 16384 passes and 16385 is refused. Even at the limit the RGBA pixels take
        // 16384 * 16384 * 4 bytes, which is 1 GiB.
        if (w > kMaxSide || h > kMaxSide) {
            SetError(error, fmt::format("picture too large: {}x{}", w, h));
            return std::nullopt;
        }
    }
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        SetError(error, "file too large");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        SetError(error, SDL_GetError());
        return std::nullopt;
    }
    // The stream reads straight from `bytes`, and freesrc makes the library close it, so there is
    // no cleanup of rw on either path.
    SurfacePtr surface(IMG_LoadTyped_RW(rw, /*freesrc=*/1, "PNG"));
    if (!surface) {
        SetError(error, fmt::format("not a picture: {}", IMG_GetError()));
        return std::nullopt;
    }
    // Checked again on the decoded surface, since the test above read fixed offsets without
    // looking at the chunk's type.
    if (surface->w > kMaxSide || surface->h > kMaxSide) {
        SetError(error, fmt::format("picture too large: {}x{}", surface->w, surface->h));
        return std::nullopt;
    }
    PixelImage img = FromSurface(surface.get());
    if (img.Empty()) {
        SetError(error, fmt::format("cannot convert picture: {}", SDL_GetError()));
        return std::nullopt;
    }
    return img;
}

bool Save(const std::filesystem::path& file, const PixelImage& image, bool opaque,
          std::string* error) {
    // Encoding comes first, so a picture that cannot be encoded never touches the file.
    auto bytes = Encode(image, opaque, error);
    if (!bytes) return false;
    return Paths::WriteBytes(file, *bytes, error);
}

std::optional<PixelImage> Load(const std::filesystem::path& file, std::string* error) {
    auto text = Paths::ReadFile(file, error);
    if (!text) return std::nullopt;
    // The span only borrows the file's bytes; `text` holds them until Decode returns pixels of its
    // own.
    return Decode(std::span(reinterpret_cast<const std::uint8_t*>(text->data()), text->size()),
                  error);
}

// libpng reports errors by a long jump; everything touched between setjmp and the jump is plain
// C state here, so nothing with a destructor is skipped.
struct RowReader::State {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[200] = {};

    // Members not yet set are null, so this cleans up after an Open that stopped at any step. The
    // decoder goes before the file it reads from.
    ~State() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }
    static void OnError(png_structp png, png_const_charp text) {
        auto* self = static_cast<State*>(png_get_error_ptr(png));
        std::snprintf(self->message, sizeof self->message, "%s", text ? text : "PNG error");
        // Control does not return to libpng: it lands at the setjmp of whichever of Start or Rows
        // is running, which then reports failure.
        png_longjmp(png, 1);
    }
    static void OnWarning(png_structp, png_const_charp) {}

    // 0: ready; 1: libpng's error (in `message`); 2: interlaced; 3: too large.
    int Start(png_uint_32& w, png_uint_32& h) {
        // Start and Rows each set their own jump point, because one saved by a function that has
        // returned must not be jumped to.
        if (setjmp(png_jmpbuf(png))) return 1;
        png_init_io(png, file);
        png_read_info(png, info);
        w = png_get_image_width(png, info);
        h = png_get_image_height(png, info);
        // w and h are already stored at this point, so Open can name the size it refuses.
        if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return 3;
        if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return 2;
        const int type = png_get_color_type(png, info);
        png_set_expand(png);  // palette and small greys to 8 bits, tRNS to alpha
        png_set_strip_16(png);
        if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb(png);
        // Opaque alpha is added only when the file has neither an alpha channel nor tRNS, which
        // the expansion above already turns into alpha. Either way a pixel ends up with four
        // bytes.
        if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        // Applies the conversions requested above to `info`, so the row size checked next is that
        // of the output, not of the file.
        png_read_update_info(png, info);
        // Rows steps by width * 4, so a longer row would run past the caller's buffer. A picture
        // 100 pixels wide must give exactly 400 bytes.
        if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) {
            std::snprintf(message, sizeof message, "unexpected row layout");
            return 1;
        }
        return 0;
    }
    bool Rows(std::uint8_t* out, int rows, std::size_t stride) {
        if (setjmp(png_jmpbuf(png))) return false;
        for (int y = 0; y < rows; ++y)
            png_read_row(png, out + stride * static_cast<std::size_t>(y), nullptr);
        return true;
    }
};

// Defined here, where State is complete: the unique_ptr in the header cannot destroy a type that
// is only declared.
RowReader::RowReader() = default;
RowReader::~RowReader() = default;

bool RowReader::Open(const std::filesystem::path& file, std::string* error) {
    // Opening again drops any earlier picture. Each failure below resets state_, so a later Read
    // reports that no picture is open.
    state_ = std::make_unique<State>();
    width_ = height_ = next_ = 0;
    state_->file = std::fopen(file.c_str(), "rb");
    if (!state_->file) {
        SetError(error, fmt::format("cannot open {}", file.string()));
        state_.reset();
        return false;
    }
    std::uint8_t signature[8] = {};
    if (std::fread(signature, 1, 8, state_->file) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        SetError(error, "not a PNG picture");
        state_.reset();
        return false;
    }
    // The State pointer goes along for OnError to write its message into; State lives on the heap,
    // so that address holds while the reader is open.
    state_->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, state_.get(), State::OnError,
                                         State::OnWarning);
    if (state_->png) state_->info = png_create_info_struct(state_->png);
    if (!state_->png || !state_->info) {
        SetError(error, "out of memory");
        state_.reset();
        return false;
    }
    // The signature was already read from the file, so libpng has to be told not to expect those 8
    // bytes again.
    png_set_sig_bytes(state_->png, 8);
    png_uint_32 w = 0, h = 0;
    switch (state_->Start(w, h)) {
        case 0:
            break;
        case 2:
            SetError(error, "interlaced");
            state_.reset();
            return false;
        case 3:
            SetError(error, fmt::format("picture too large: {}x{}", w, h));
            state_.reset();
            return false;
        default:
            // The message lives inside state_, so it is formatted before the reset.
            SetError(error, fmt::format("not a picture: {}", state_->message));
            state_.reset();
            return false;
    }
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    return true;
}

bool RowReader::Read(int rows, std::vector<std::uint8_t>& out, std::string* error) {
    if (!state_) {
        SetError(error, "no picture open");
        return false;
    }
    // Clamped to what is left: at row 96 of 100, asking for 16 gives 4. Zero or fewer gives an
    // empty band and still succeeds.
    rows = std::max(0, std::min(rows, height_ - next_));
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    out.resize(stride * static_cast<std::size_t>(rows));
    if (!state_->Rows(out.data(), rows, stride)) {
        SetError(error, fmt::format("not a picture: {}", state_->message));
        // The decoder cannot go on after an error, so it is dropped and further reads fail. `out`
        // keeps its full size but may be only partly filled.
        state_.reset();
        return false;
    }
    next_ += rows;
    // A Read after the last row therefore fails with \"no picture open\"; callers stop when
    // rowsRead() reaches height().
    if (next_ == height_) state_.reset();  // the file and the decoder go as soon as possible
    return true;
}

}  // namespace engine::png
