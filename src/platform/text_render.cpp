// Text through Cairo's font selection (fontconfig finds the faces by family name).
// Positions are top-left corners: Cairo places text on its baseline, so the font's
// ascent is added.
#include <cairo.h>

#include <cmath>
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/pixels.h"
#include "platform/surface.h"

namespace {

// Faces are made once per name and style and kept for the whole run.
cairo_font_face_t* FontFace(const StdFont& font) {
    static std::map<std::tuple<std::string, bool, bool>, cairo_font_face_t*> faces;
    auto key = std::make_tuple(font.Name, font.Bold, font.Italic);
    auto it = faces.find(key);
    if (it != faces.end()) return it->second;
    cairo_font_face_t* face = cairo_toy_font_face_create(
        font.Name.c_str(), font.Italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        font.Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    faces.emplace(key, face);
    return face;
}

// Points at 96 DPI.
double PixelSize(const StdFont& font) { return std::round(std::max<int>(font.Size, 1) * 96.0 / 72.0); }

void SelectFont(cairo_t* cr, const StdFont& font) {
    cairo_set_font_face(cr, FontFace(font));
    // The context's aliasing is for shapes only; text keeps the surface's smoothing.
    cairo_set_font_size(cr, PixelSize(font));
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
            static const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= least[len] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        }
        if (ok && c != 0) {
            out.append(text, i, len);
            i += len;
            continue;
        }
        if (c == 0) {
            ++i;
            continue;
        }
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
        ++i;
    }
    return out;
}

double Advance(cairo_t* cr, const std::string& utf8) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    return e.x_advance;
}

// Distance from the top of a line to its baseline. Some faces declare an ascent below
// their own capitals and dotted letters; the line's top must clear those, as a GDI
// character cell does.
double Ascent(cairo_t* cr) {
    static std::map<std::pair<cairo_font_face_t*, double>, double> known;
    cairo_matrix_t size;
    cairo_get_font_matrix(cr, &size);
    const auto key = std::make_pair(cairo_get_font_face(cr), size.yy);
    auto it = known.find(key);
    if (it != known.end()) return it->second;
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t tall;
    cairo_text_extents(cr, "HNWbdfhklij", &tall);
    return known[key] = std::ceil(std::max(fe.ascent, -tall.y_bearing));
}

// One line with its top-left corner at (x, y), the background painted when opaque.
void ShowLine(Surface& s, cairo_t* cr, double x, double y, const std::string& utf8) {
    const double ascent = Ascent(cr);
    if (!s.FontTransparent) {
        cairo_font_extents_t fe;
        cairo_font_extents(cr, &fe);
        SetSourceColour(cr, s.TextBackColor);
        cairo_rectangle(cr, x, y, std::ceil(Advance(cr, utf8)), ascent + std::ceil(fe.descent));
        cairo_fill(cr);
    }
    SetSourceColour(cr, s.ForeColor);
    cairo_move_to(cr, x, y + ascent);
    cairo_show_text(cr, utf8.c_str());
    cairo_new_path(cr);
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

cairo_t* MeasuringContext() {
    static cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    static cairo_t* cr = cairo_create(image);
    return cr;
}

}  // namespace

void DrawText(Surface& s, int x, int y, const std::string& text) {
    if (text.empty()) return;
    cairo_t* cr = s.Context();
    SelectFont(cr, s.Font);
    ShowLine(s, cr, x, y, ValidUtf8(text));
    cairo_surface_flush(s.Cairo());
}

void DrawTextA(Surface& s, const std::string& text, const Rect& rect, std::uint32_t format, const StdFont& font) {
    constexpr std::uint32_t Centre = 0x1, SingleLine = 0x20, NoClip = 0x100;
    if (text.empty()) return;
    cairo_t* cr = s.Context();
    cairo_save(cr);
    if (!(format & NoClip)) {
        cairo_rectangle(cr, rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
        cairo_clip(cr);
    }
    SelectFont(cr, font);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double y = rect.Top;
    for (const std::string& line : Lines(ValidUtf8(text), format & SingleLine)) {
        double x = rect.Left;
        if (format & Centre) x = std::round((rect.Left + rect.Right - Advance(cr, line)) / 2.0);
        ShowLine(s, cr, x, y, line);
        y += std::round(fe.height);
    }
    cairo_restore(cr);
    cairo_surface_flush(s.Cairo());
}

int TextWidth(const StdFont& font, const std::string& text) {
    cairo_t* cr = MeasuringContext();
    SelectFont(cr, font);
    return static_cast<int>(std::lround(Advance(cr, ValidUtf8(text))));
}
