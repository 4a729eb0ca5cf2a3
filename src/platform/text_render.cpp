// Text through Cairo's font selection (fontconfig finds the faces by family name).
// Positions are top-left corners: Cairo places text on its baseline, so the font's
// ascent is added. Every string is rendered once into a coverage mask and blended from
// there, kept in the text cache of the surface drawn on: frames draw the same labels and
// captions again and again.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/pixels.h"
#include "platform/surface.h"
#include "platform/text_cache.h"

namespace tumik {

namespace {

// Points at 96 DPI.
double PixelSize(const TextFont& font) { return std::round(std::max<int>(font.size, 1) * 96.0 / 72.0); }

void SelectFont(cairo_t* cr, cairo_font_face_t* face, double size) {
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
}

// Cairo takes UTF-8 only and an invalid string breaks its context, so a byte that does
// not start a valid sequence (a file name in another encoding, say) is read as Latin-1.
std::string ValidUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) ok = (p[i + k] & 0xC0) == 0x80;
        if (ok && len > 1) {
            unsigned cp = c & (0x7F >> len);
            for (int k = 1; k < len; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
            static constexpr unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= least[len] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        }
        if (ok && c != 0) {
            out.append(text, i, len);
            i += len;
            continue;
        }
        if (c != 0) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        ++i;
    }
    return out;
}

}  // namespace

TextCache::TextCache()
    : measureImage_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)), measure_(cairo_create(measureImage_)) {}

TextCache::~TextCache() {
    cairo_destroy(measure_);
    cairo_surface_destroy(measureImage_);
    for (const auto& [key, face] : faces_) cairo_font_face_destroy(face);
}

cairo_font_face_t* TextCache::Face(const TextFont& font) {
    auto key = std::make_tuple(font.name, font.bold, font.italic);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    cairo_font_face_t* face = cairo_toy_font_face_create(
        font.name.c_str(), font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    faces_.emplace(key, face);
    return face;
}

// Some faces declare an ascent below their own capitals and dotted letters; the line's
// top must clear those, or text placed by its top-left corner would reach above it.
const LineMetrics& TextCache::Metrics(cairo_font_face_t* face, double size) {
    const auto key = std::make_pair(face, size);
    auto it = metrics_.find(key);
    if (it != metrics_.end()) return it->second;
    cairo_t* cr = measure_;
    SelectFont(cr, face, size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t tall;
    cairo_text_extents(cr, "HNWbdfhklij", &tall);
    LineMetrics m;
    m.ascent = static_cast<int>(std::ceil(std::max(fe.ascent, -tall.y_bearing)));
    m.descent = static_cast<int>(std::ceil(fe.descent));
    m.height = static_cast<int>(std::lround(fe.height));
    return metrics_[key] = m;
}

TextImage TextCache::Render(cairo_font_face_t* face, double size, const std::string& utf8) {
    TextImage image;
    cairo_t* measure = measure_;
    SelectFont(measure, face, size);
    cairo_text_extents_t e;
    cairo_text_extents(measure, utf8.c_str(), &e);
    image.advance = e.x_advance;
    if (e.width <= 0 || e.height <= 0) return image;
    const int ascent = Metrics(face, size).ascent;
    image.left = static_cast<int>(std::floor(e.x_bearing)) - 1;
    image.top = ascent + static_cast<int>(std::floor(e.y_bearing)) - 1;
    image.width = static_cast<int>(std::ceil(e.x_bearing + e.width)) + 1 - image.left;
    image.height = ascent + static_cast<int>(std::ceil(e.y_bearing + e.height)) + 1 - image.top;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, image.width, image.height);
    cairo_t* cr = cairo_create(mask);
    SelectFont(cr, face, size);
    cairo_move_to(cr, -image.left, ascent - image.top);
    cairo_show_text(cr, utf8.c_str());
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    image.coverage.resize(static_cast<std::size_t>(image.width) * image.height);
    if (data)
        for (int y = 0; y < image.height; ++y)
            std::copy(data + y * stride, data + y * stride + image.width, image.coverage.begin() + y * image.width);
    cairo_surface_destroy(mask);
    return image;
}

const TextImage& TextCache::Rendered(cairo_font_face_t* face, double size, const std::string& utf8) {
    // Help pages and file names could grow the store without end; it starts afresh instead.
    constexpr std::size_t MaxStrings = 4096;
    auto key = std::make_tuple(face, size, utf8);
    auto it = images_.find(key);
    if (it != images_.end()) return it->second;
    if (images_.size() >= MaxStrings) images_.clear();
    return images_.emplace(std::move(key), Render(face, size, utf8)).first->second;
}

namespace {

// The part of a blend inside one rectangle of the surface.
void BlendPart(Surface& s, const TextImage& image, int x, int y, const Rect& part, std::uint32_t colour) {
    for (int py = part.top; py < part.bottom; ++py) {
        const std::uint8_t* cover = image.coverage.data() + (py - y - image.top) * image.width - (x + image.left);
        std::uint32_t* row = s.Row(py);
        for (int px = part.left; px < part.right; ++px) {
            const std::uint32_t a = cover[px], below = row[px];
            if (a == 255) {
                row[px] = colour;
            } else if (a) {
                // On a keyed surface an edge over the key, or over another edge, stays
                // partly see-through: its coverage adds to what was there.
                const std::uint32_t under = !s.keyBlack ? 255 : (below & 0xFFFFFFu) ? CoverageOf(below) : 0;
                const std::uint32_t mixed = Mix(colour, below, a);
                row[px] = under == 255 ? mixed : WithCoverage(mixed, a + (under * (255 - a) + 127) / 255);
            }
        }
    }
}

// Blends the string's coverage in the fore colour with its top-left corner at (x, y),
// inside the clip box (and the surface's own clip).
void Blend(Surface& s, const TextImage& image, int x, int y, Rect clip) {
    const Rect ink{x + image.left, y + image.top, x + image.left + image.width, y + image.top + image.height};
    const std::uint32_t colour = SwapRedBlue(s.foreColor);
    ForEachDrawable(s, Intersection(ink, clip), [&](const Rect& part) { BlendPart(s, image, x, y, part, colour); });
}

constexpr Rect Unclipped{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};

// One line with its top-left corner at (x, y), the background painted when opaque.
void ShowLine(Surface& s, const TextImage& image, const LineMetrics& m, int x, int y, Rect clip) {
    const int right = x + static_cast<int>(std::ceil(image.advance)), bottom = y + m.ascent + m.descent;
    const Rect ink{x + image.left, y + image.top, x + image.left + image.width, y + image.top + image.height};
    const Rect background{x, y, right, bottom};
    const bool paints = DrawingReaches(s, Intersection(ink, clip)) ||
                        (!s.fontTransparent && DrawingReaches(s, Intersection(background, clip)));
    if (!paints) return;
    cairo_surface_flush(s.Cairo());
    if (!s.fontTransparent) {
        FillRect(s, std::max(x, clip.left), std::max(y, clip.top), std::min(right, clip.right),
                 std::min(bottom, clip.bottom), s.textBackColor);
    }
    Blend(s, image, x, y, clip);
    cairo_surface_mark_dirty(s.Cairo());
}

std::vector<std::string> Lines(const std::string& text, bool single) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n' && !single) lines.emplace_back();
        else if (c != '\n') lines.back() += c;
    }
    return lines;
}

// A line's ink and background stay within a few of its size around it, and no glyph of a
// byte is wider than two: what text may reach from the box it is laid out in. Only centred
// text starts left of the box, by at most half its width.
Rect TextReach(const Rect& box, double size, const std::string& text, int lines, bool centred) {
    const int em = static_cast<int>(size) + 1, reach = em * (2 * static_cast<int>(text.size()) + 2);
    return Rect{box.left - em - (centred ? reach / 2 : 0), box.top - em, box.right + reach,
                box.bottom + (2 * lines + 2) * em};
}

}  // namespace

void DrawText(Surface& s, int x, int y, const std::string& text) {
    if (text.empty()) return;
    const double size = PixelSize(s.font);
    // Text the clip leaves out costs no look-up.
    if (!DrawingReaches(s, TextReach(Rect{x, y, x, y}, size, text, 1, false))) return;
    TextCache& cache = s.Texts();
    cairo_font_face_t* face = cache.Face(s.font);
    ShowLine(s, cache.Rendered(face, size, ValidUtf8(text)), cache.Metrics(face, size), x, y, Unclipped);
}

void DrawTextInRect(Surface& s, const std::string& text, const Rect& rect, std::uint32_t format, const TextFont& font) {
    if (text.empty()) return;
    const double size = PixelSize(font);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (!DrawingReaches(s, TextReach(rect, size, text, lines, format & TextCentred))) return;
    TextCache& cache = s.Texts();
    cairo_font_face_t* face = cache.Face(font);
    const LineMetrics& m = cache.Metrics(face, size);
    const Rect clip = format & TextNoClip ? Unclipped : rect;
    int y = rect.top;
    for (const std::string& line : Lines(ValidUtf8(text), format & TextSingleLine)) {
        const TextImage& image = cache.Rendered(face, size, line);
        int x = rect.left;
        if (format & TextCentred) x = static_cast<int>(std::lround((rect.left + rect.right - image.advance) / 2.0));
        ShowLine(s, image, m, x, y, clip);
        y += m.height;
    }
}

int TextWidth(Surface& s, const TextFont& font, const std::string& text) {
    if (text.empty()) return 0;
    TextCache& cache = s.Texts();
    return static_cast<int>(std::lround(cache.Rendered(cache.Face(font), PixelSize(font), ValidUtf8(text)).advance));
}

}  // namespace tumik
