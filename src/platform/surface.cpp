/*
 * Holds pixels in a Cairo image and changes them in two ways, through Cairo's context or by
 * writing rows directly. The copy functions check or cut their rectangles, ask DrawingReaches
 * whether a pixel can change at all, and then write the parts ForEachDrawable hands them. They
 * flush Cairo before the direct writes and mark the image dirty after, so that Cairo and the
 * memory agree. When source and destination are one surface, the source pixels are set aside
 * first. The clip is a Region, which keeps its rectangles disjoint by cutting each new one against
 * those it holds.
 */
#include "platform/surface.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "platform/pixel_runs.h"
#include "platform/pixels.h"
#include "platform/text_cache.h"

namespace tumik {

// A size below 1 is raised to 1, so a 0 x 5 surface is 1 pixel wide and 5 high; Cairo would answer
// a negative size with an error surface.
Surface::Surface(int width, int height)
    : Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(width, 1), std::max(height, 1))) {}

Surface::Surface(int width, int height, std::uint32_t* pixels, int stride)
    : Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, width,
                                                  height, stride)) {}

// Cairo reports failure through an error surface, not a null pointer, so the getters can run
// before the status is checked.
Surface::Surface(cairo_surface_t* image)
    : width_(cairo_image_surface_get_width(image)), height_(cairo_image_surface_get_height(image)), image_(image),
      pixels_(cairo_image_surface_get_data(image)), stride_(cairo_image_surface_get_stride(image)) {
    // Without memory nothing can be drawn; failing here beats writing through a null row.
    if (cairo_surface_status(image_) != CAIRO_STATUS_SUCCESS || !pixels_) {
        // The destructor does not run when this constructor throws, so the image is released here.
        cairo_surface_destroy(image_);
        throw std::bad_alloc();
    }
}

Surface::~Surface() {
    // The context holds its own reference to the image, so the image's memory goes only once both
    // are released.
    if (context_) cairo_destroy(context_);
    cairo_surface_destroy(image_);
}

cairo_t* Surface::Context() {
    // A context in an error state stays broken, so it is replaced rather than reused.
    if (context_ && cairo_status(context_) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(context_);
        context_ = nullptr;
    }
    // The context is shared by later callers: what one changes in it stays unless saved and
    // restored.
    if (!context_) {
        context_ = cairo_create(image_);
        cairo_set_antialias(context_, CAIRO_ANTIALIAS_NONE);
    }
    return context_;
}

TextCache& Surface::Texts() {
    if (!texts_) texts_ = std::make_unique<TextCache>();
    return *texts_;
}

ShapeRuns& Surface::Shapes() {
    if (!shapes_) shapes_ = std::make_unique<ShapeRuns>();
    return *shapes_;
}

std::uint32_t Surface::GetPixel(int x, int y) const {
    // Row checks no bounds, so this test must come before it.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return SwapRedBlue(Row(y)[x]);
}

void Surface::SetPixel(int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Row(y)[x] = SwapRedBlue(colour);
}

// An inverted rectangle counts as empty too. Intersection gives one for rectangles that lie apart:
// columns 0..2 and 5..8 yield left 5, right 2.
bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

Rect Intersection(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

bool Overlap(const Rect& a, const Rect& b) { return !IsEmpty(Intersection(a, b)); }

namespace {

// The pieces of q outside p, added to rest.
void CutOut(const Rect& q, const Rect& p, std::vector<Rect>& rest) {
    // The cuts below rely on an overlap. With p ending at row 2 and q starting at row 5, the lower
    // strip would begin at row 2, outside q.
    if (!Overlap(p, q)) {
        rest.push_back(q);
        return;
    }
    // The strips above and below take q's full width, and the side strips only the shared rows, so
    // no corner is added twice. Cutting the square 2..4 out of the square 0..6 leaves 12 + 12 + 4
    // + 4 = 32 pixels, which is 36 - 4.
    const int top = std::max(q.top, p.top), bottom = std::min(q.bottom, p.bottom);
    if (q.top < p.top) rest.push_back(Rect{q.left, q.top, q.right, p.top});
    if (p.bottom < q.bottom) rest.push_back(Rect{q.left, p.bottom, q.right, q.bottom});
    if (q.left < p.left) rest.push_back(Rect{q.left, top, p.left, bottom});
    if (p.right < q.right) rest.push_back(Rect{p.right, top, q.right, bottom});
}

}  // namespace

void Region::Add(const Rect& r) {
    // The qualified name is needed because the member IsEmpty hides the free function.
    if (tumik::IsEmpty(r)) return;
    // What is left of r after each part already held is cut out of it.
    std::vector<Rect> pieces{r}, rest;
    for (const Rect& p : parts_) {
        rest.clear();
        for (const Rect& q : pieces) CutOut(q, p, rest);
        pieces.swap(rest);
        // The region already holds all of r, so it stays as it is.
        if (pieces.empty()) return;
    }
    parts_.insert(parts_.end(), pieces.begin(), pieces.end());
}

void Region::Remove(const Rect& r) {
    std::vector<Rect> rest;
    // Pieces of disjoint parts are disjoint themselves, so no further check is needed. An empty r
    // overlaps nothing and leaves each part whole.
    for (const Rect& q : parts_) CutOut(q, r, rest);
    parts_.swap(rest);
}

void Region::Add(const Region& other) {
    // Adding a region to itself is harmless to the loop: each part is found already held, and Add
    // returns before it changes parts_.
    for (const Rect& r : other.parts_) Add(r);
}

bool Region::Meets(const Rect& r) const {
    return std::any_of(parts_.begin(), parts_.end(), [&](const Rect& p) { return Overlap(p, r); });
}

long long Region::Area() const {
    long long area = 0;
    // A plain sum is right only because the parts are disjoint. The cast widens before the product
    // is taken.
    for (const Rect& p : parts_) area += static_cast<long long>(p.right - p.left) * (p.bottom - p.top);
    return area;
}

bool DrawingReaches(const Surface& s, const Rect& area) {
    // A clip may extend beyond the surface, so area is cut to the surface first; otherwise a part
    // outside it could count as met. A clip that is set but empty stops all drawing, unlike one
    // that is not set.
    const Rect inside = Intersection(area, WholeOf(s));
    return !IsEmpty(inside) && (!s.clip || s.clip->Meets(inside));
}

bool Drawable(const Surface& s, int x, int y) { return DrawingReaches(s, Rect{x, y, x + 1, y + 1}); }


namespace {

bool InsideSurface(const Surface& s, int left, int top, int right, int bottom) {
    // Requires at least one pixel, so a rectangle that passes has a positive width. The copies
    // depend on this when they test block.width.
    return left >= 0 && top >= 0 && left < right && top < bottom && right <= s.Width() && bottom <= s.Height();
}

// A copy of a rectangle's pixels, for copies whose source and destination are one surface.
struct PixelBlock {
    // Stays 0 while no copy was taken, which tells the copy functions to read the source surface
    // instead.
    int width = 0;
    std::vector<std::uint32_t> pixels;
    const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

// r must lie inside s and not be empty, as the rows are copied unchecked.
PixelBlock CopyBlock(const Surface& s, const Rect& r) {
    PixelBlock b;
    b.width = r.right - r.left;
    b.pixels.resize(static_cast<std::size_t>(b.width) * (r.bottom - r.top));
    for (int y = r.top; y < r.bottom; ++y)
        std::memcpy(b.pixels.data() + static_cast<std::size_t>(y - r.top) * b.width, s.Row(y) + r.left,
                    sizeof(std::uint32_t) * b.width);
    return b;
}

}  // namespace

void CopyRect(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect, bool keyed) {
    const int w = srcRect.right - srcRect.left, h = srcRect.bottom - srcRect.top;
    if (!InsideSurface(src, srcRect.left, srcRect.top, srcRect.right, srcRect.bottom)) return;
    if (!InsideSurface(dst, x, y, x + w, y + h)) return;
    const Rect area{x, y, x + w, y + h};
    if (!DrawingReaches(dst, area)) return;
    PixelBlock block;
    // On one surface, a copy shifted down by a row would otherwise read rows the loop has just
    // overwritten.
    if (&dst == &src) block = CopyBlock(src, srcRect);
    auto sourceRow = [&](int row) {
        // Either way, row 0 is the top row of srcRect and the pointer starts at its left edge.
        return block.width ? block.Row(row) : src.Row(srcRect.top + row) + srcRect.left;
    };
    const bool skipBlack = keyed && src.keyBlack;
    cairo_surface_flush(dst.Cairo());
    ForEachDrawable(dst, area, [&](const Rect& r) {
        const int n = r.right - r.left;
        // Rows count from the top of the copy, not of the part. With y = 10, a part covering rows
        // 12..14 reads rows 2..4 of the source rectangle.
        for (int row = r.top - y; row < r.bottom - y; ++row) {
            const std::uint32_t* from = sourceRow(row) + (r.left - x);
            std::uint32_t* to = dst.Row(y + row) + r.left;
            if (!skipBlack) {
                std::memcpy(to, from, sizeof(std::uint32_t) * n);
                continue;
            }
            for (int i = 0; i < n; ++i) {
                const std::uint32_t p = from[i];
                // The top byte is left out of the test, so a black pixel is skipped whatever that
                // byte holds.
                if (!(p & 0xFFFFFFu)) continue;
                // The blend reads the destination, so a second pass over the same pixel would
                // change it again.
                to[i] = CoverageOf(p) == 255 ? p : Over(p, to[i]);
            }
        }
    });
    cairo_surface_mark_dirty(dst.Cairo());
}

void StretchCopy(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect) {
    const int dw = dstRect.right - dstRect.left, dh = dstRect.bottom - dstRect.top;
    const int sw = srcRect.right - srcRect.left, sh = srcRect.bottom - srcRect.top;
    if (dw <= 0 || dh <= 0) return;
    if (!InsideSurface(src, srcRect.left, srcRect.top, srcRect.right, srcRect.bottom)) return;
    // The destination is clipped to the surface and its clip; the scale stays that of the
    // whole rectangle.
    if (!DrawingReaches(dst, dstRect)) return;
    PixelBlock block;
    if (&dst == &src) block = CopyBlock(src, srcRect);
    cairo_surface_flush(dst.Cairo());
    ForEachDrawable(dst, dstRect, [&](const Rect& r) {
        // Nearest neighbour: each destination pixel takes the source pixel under its centre.
        std::vector<int> column(r.right - r.left);
        // The centre of destination pixel i is (2i + 1) / (2dw) of the way across. Shrinking 6
        // columns to 2 gives 1 * 6 / 4 = 1 and 3 * 6 / 4 = 4. The largest numerator is (2dw - 1) *
        // sw, so the result stays below sw, and 64 bits keep the product from overflowing.
        for (int x = r.left; x < r.right; ++x)
            column[x - r.left] = static_cast<int>((2LL * (x - dstRect.left) + 1) * sw / (2LL * dw));
        for (int y = r.top; y < r.bottom; ++y) {
            const int sy = static_cast<int>((2LL * (y - dstRect.top) + 1) * sh / (2LL * dh));
            const std::uint32_t* from = block.width ? block.Row(sy) : src.Row(srcRect.top + sy) + srcRect.left;
            std::uint32_t* to = dst.Row(y);
            for (int x = r.left; x < r.right; ++x) to[x] = from[column[x - r.left]];
        }
    });
    cairo_surface_mark_dirty(dst.Cairo());
}

void CopyAnd(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
    // Clip to both surfaces, moving the two corners together.
    const int left = std::max({0, -sx, -x}), top = std::max({0, -sy, -y});
    // The four limits are offsets into the w x h block. With w = 10, x = -3, sx = 2, dst 5 wide
    // and src 20 wide, left is 3 and right is 8: source columns 5..9 land on columns 0..4.
    const int right = std::min({w, dst.Width() - x, src.Width() - sx});
    const int bottom = std::min({h, dst.Height() - y, src.Height() - sy});
    if (left >= right || top >= bottom) return;
    const Rect target{x + left, y + top, x + right, y + bottom};
    if (!DrawingReaches(dst, target)) return;
    PixelBlock block;
    const Rect area{sx + left, sy + top, sx + right, sy + bottom};
    if (&dst == &src) block = CopyBlock(src, area);
    cairo_surface_flush(dst.Cairo());
    ForEachDrawable(dst, target, [&](const Rect& r) {
        for (int row = r.top - y; row < r.bottom - y; ++row) {
            // The set-aside block begins at the first kept row, hence row - top. Both pointers
            // start at the left offset, so one index i serves both.
            const std::uint32_t* from = block.width ? block.Row(row - top) : src.Row(sy + row) + sx + left;
            std::uint32_t* to = dst.Row(y + row) + x + left;
            // A source word of 0x00FFFFFF keeps the destination's colour, and 0 clears it.
            for (int i = r.left - x - left; i < r.right - x - left; ++i) to[i] &= from[i];
        }
    });
    cairo_surface_mark_dirty(dst.Cairo());
}

namespace {

// Reads from bytes owned by the caller, which must last until decoding ends; at is the next unread
// byte.
struct PngReader {
    const std::uint8_t* data;
    std::size_t size, at = 0;
};

cairo_status_t ReadPngBytes(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<PngReader*>(closure);
    // at never exceeds size, so the subtraction cannot wrap. A request is met in full or refused,
    // since Cairo expects all length bytes on success.
    if (length > r->size - r->at) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::unique_ptr<Surface> LoadPngSurface(const std::uint8_t* data, std::size_t size) {
    if (!data) return nullptr;
    PngReader reader{data, size};
    cairo_surface_t* png = cairo_image_surface_create_from_png_stream(ReadPngBytes, &reader);
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        // An error surface is released like any other.
        cairo_surface_destroy(png);
        return nullptr;
    }
    auto s = std::make_unique<Surface>(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    // Transparent pixels land on black, which is the colour key of the sheet.
    cairo_t* cr = s->Context();
    // The context stays with the surface, so the operator and source set here are undone.
    // Restoring also drops the context's reference to png.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_flush(s->Cairo());
    cairo_surface_destroy(png);
    return s;
}

std::vector<std::uint32_t> DecodePngArgb(const std::uint8_t* data, std::size_t size, int& width, int& height) {
    // Cleared first, so a failed read leaves 0 x 0 with the empty result.
    width = height = 0;
    if (!data) return {};
    PngReader reader{data, size};
    cairo_surface_t* png = cairo_image_surface_create_from_png_stream(ReadPngBytes, &reader);
    std::vector<std::uint32_t> pixels;
    if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
        // Draw it onto an ARGB32 image of our own, whatever format the PNG came in.
        width = cairo_image_surface_get_width(png);
        height = cairo_image_surface_get_height(png);
        cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, png, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        // Cairo must finish its drawing before the bytes are read directly.
        cairo_surface_flush(argb);
        const auto* bytes = cairo_image_surface_get_data(argb);
        const int stride = cairo_image_surface_get_stride(argb);
        pixels.resize(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(bytes + y * stride)[x];
                const std::uint32_t a = p >> 24;
                // ARGB32 holds colours multiplied by alpha, and this divides it out again,
                // rounding to nearest. With a = 128, a stored 64 gives (64 * 255 + 64) / 128 =
                // 128. Alpha 0 gives 0 without dividing, and the cap keeps a channel from spilling
                // into its neighbour.
                auto straight = [a](std::uint32_t c) { return a ? std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) : 0; };
                pixels[static_cast<std::size_t>(y) * width + x] =
                    (a << 24) | (straight((p >> 16) & 0xFF) << 16) | (straight((p >> 8) & 0xFF) << 8) | straight(p & 0xFF);
            }
        cairo_surface_destroy(argb);
    }
    cairo_surface_destroy(png);
    return pixels;
}

bool SavePng(const Surface& s, const std::string& path) {
    // The image is RGB24, so the top byte of each word does not reach the file as alpha.
    cairo_surface_flush(s.Cairo());
    return cairo_surface_write_to_png(s.Cairo(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace tumik
