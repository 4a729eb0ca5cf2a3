// Off-screen pixel surfaces and the drawing operations on them.
// Pixels are Cairo RGB24 images; shapes are drawn without anti-aliasing, so that every
// pixel of a box, line or arc lands exactly where the rule stated below puts it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace tumik {

class TextCache;   // platform/text_cache.h
class ShapeRuns;   // platform/pixel_runs.h

// Colours are 0x00BBGGRR, red in the low byte.
constexpr std::uint32_t Rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}

// Left, Top, Right, Bottom; Right and Bottom are exclusive for copies and boxes.
struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect&) const = default;
};

struct Point {
    std::int32_t x = 0, y = 0;
};

// The one font object of all text drawing.
struct TextFont {
    std::string name = "Arial";
    std::int16_t size = 8;   // points at 96 DPI
    bool bold = false;
    bool italic = false;
};

enum FillStyleCode : int { FillSolid = 0, FillTransparent = 1 };

// True when the two rectangles share a pixel (right and bottom edges excluded).
bool Overlap(const Rect& a, const Rect& b);
// The pixels both rectangles cover; empty (right <= left or bottom <= top) when none.
Rect Intersection(const Rect& a, const Rect& b);
bool IsEmpty(const Rect& r);

// A set of pixels as disjoint rectangles: the parts of a frame that an event changed,
// composed and presented alone. Disjoint, so that a blending operation drawn part by part
// touches no pixel twice.
class Region {
public:
    Region() = default;
    explicit Region(const Rect& r) { Add(r); }
    // Adds the pixels of r that the region does not hold yet.
    void Add(const Rect& r);
    void Add(const Region& other);
    // Takes the pixels of r out of the region.
    void Remove(const Rect& r);
    const std::vector<Rect>& Parts() const { return parts_; }
    bool IsEmpty() const { return parts_.empty(); }
    // True when some pixel of r is in the region.
    bool Meets(const Rect& r) const;
    // The number of pixels held.
    long long Area() const;

private:
    std::vector<Rect> parts_;
};

class Surface {
public:
    Surface(int width, int height);
    // Over rows kept by the caller, valid while the surface lives: 32-bit 0x00RRGGBB words,
    // stride bytes apart (a multiple of 4). Throws std::bad_alloc when Cairo refuses them.
    Surface(int width, int height, std::uint32_t* pixels, int stride);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Colour of one pixel as 0x00BBGGRR; 0 outside the surface.
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t colour);
    // Raw RGB24 rows (Cairo's 0x00RRGGBB words) for presenting and loading.
    std::uint32_t* Row(int y) { return reinterpret_cast<std::uint32_t*>(pixels_ + static_cast<std::ptrdiff_t>(y) * stride_); }
    const std::uint32_t* Row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(pixels_ + static_cast<std::ptrdiff_t>(y) * stride_);
    }
    int Stride() const { return stride_; }   // bytes per row
    cairo_surface_t* Cairo() const { return image_; }
    // The one drawing context of this surface, made on first use and kept.
    cairo_t* Context();
    // What text and shape drawing keep for this surface, made on first use and kept.
    TextCache& Texts();
    ShapeRuns& Shapes();

    // Drawing state kept between calls.
    std::uint32_t foreColor = 0;
    std::uint32_t fillColor = 0;
    int fillStyle = FillTransparent;
    int drawWidth = 1;
    TextFont font;
    bool fontTransparent = true;
    std::uint32_t textBackColor = 0;
    bool keyBlack = false;   // source colour key: black pixels are skipped by keyed copies
    // When set, every drawing operation below changes only the pixels inside it, each as it
    // would have drawn them without a clip; SetPixel is not drawing and ignores it.
    std::optional<Region> clip;

    // Lost memory: tests can mark a surface lost; Restore gives it back (contents undefined).
    bool IsLost() const { return lost_; }
    void MarkLost() { lost_ = true; }
    void Restore() { lost_ = false; }

private:
    // Takes image over, and throws std::bad_alloc when it has no memory.
    explicit Surface(cairo_surface_t* image);

    int width_, height_;
    cairo_surface_t* image_;
    cairo_t* context_ = nullptr;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<ShapeRuns> shapes_;
    unsigned char* pixels_;
    int stride_;
    bool lost_ = false;
};

// The rectangle of all of s's pixels.
inline Rect WholeOf(const Surface& s) { return Rect{0, 0, s.Width(), s.Height()}; }

// True when drawing inside area could change a pixel of s: area meets the surface and,
// when s has a clip, the clip. Layers drawn through another surface ask it first.
bool DrawingReaches(const Surface& s, const Rect& area);

// Copy src's rectangle with its top-left corner at (x, y). keyed skips black source
// pixels when src has KeyBlack, and blends the smoothed edges of text drawn over that
// black onto dst. A rectangle that does not fit inside src or dst changes nothing.
void CopyRect(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect, bool keyed);
// Stretch copy, nearest neighbour, opaque; an empty or inverted destination draws nothing,
// a source rectangle outside src draws nothing, a destination partly outside dst is clipped.
void StretchCopy(Surface& dst, const Rect& dstRect, const Surface& src, const Rect& srcRect);
// dst AND src, per bit, w x h pixels, clipped to both surfaces.
void CopyAnd(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);

// Shapes use ForeColor and DrawWidth for outlines, FillColor when FillStyle is solid; all
// are clipped to the surface.
// Covers x1..x2-1, y1..y2-1; the outline lies inside that.
void DrawBox(Surface& s, int x1, int y1, int x2, int y2);
// One pixel wide: the end point is not drawn. Wider: the pixels within half the width of
// the segment, so the ends are round.
void DrawLine(Surface& s, int x1, int y1, int x2, int y2);
// Reaches exactly cx - r .. cx + r and cy - r .. cy + r, the outline inside that.
void DrawCircle(Surface& s, int cx, int cy, int r);
// Inside the box x1..x2-1, y1..y2-1, the outline inside that.
void DrawEllipse(Surface& s, int x1, int y1, int x2, int y2);
// Counterclockwise arc (as seen on screen) of the ellipse in the box from the ray through
// the start point to the ray through the end point; equal points give the whole ellipse.
// The pen is centred on the ellipse through the outermost pixels of the box.
void DrawArcPen(Surface& s, int penWidth, std::uint32_t colour, int left, int top, int right, int bottom,
                int xStart, int yStart, int xEnd, int yEnd);
// Text with the surface's font and fore colour, top-left corner at (x, y); the background
// is painted in TextBackColor when FontTransparent is off. Bytes that are not UTF-8 are
// read as Latin-1. On a KeyBlack surface the edges over black stay partly see-through
// for keyed copies.
void DrawText(Surface& s, int x, int y, const std::string& text);
// DrawTextInRect format bits.
constexpr std::uint32_t TextCentred = 0x1;        // centre on rect.left..rect.right
constexpr std::uint32_t TextSingleLine = 0x20;   // else '\n' starts a new line
constexpr std::uint32_t TextNoClip = 0x100;      // else clipped to rect
// Text in the given font, laid out in rect by the format bits.
void DrawTextInRect(Surface& s, const std::string& text, const Rect& rect, std::uint32_t format, const TextFont& font);
// Text extent in pixels of the given font, for layout checks. Measured with the surface's
// text cache, so a string measured before it is drawn is rendered once.
int TextWidth(Surface& s, const TextFont& font, const std::string& text);

// Reads a PNG held in memory; nullptr when it is not a PNG.
std::unique_ptr<Surface> LoadPngSurface(const std::uint8_t* data, std::size_t size);
bool SavePng(const Surface& s, const std::string& path);
// Reads a PNG held in memory into straight (not premultiplied) 0xAARRGGBB pixels, row by
// row; empty when it is not a PNG.
std::vector<std::uint32_t> DecodePngArgb(const std::uint8_t* data, std::size_t size, int& width, int& height);

}  // namespace tumik
