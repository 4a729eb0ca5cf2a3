// What text drawing keeps for the surface it draws on: the faces of its fonts, their line
// metrics, a context to measure with and every string already rendered, so that frames
// drawing the same labels again and again render each only once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/surface.h"

typedef struct _cairo_font_face cairo_font_face_t;

namespace tumik {

struct LineMetrics {
    int ascent = 0;    // top of the line to the baseline
    int descent = 0;
    int height = 0;    // one line to the next
};

// One string in one face and size: its coverage, placed relative to the top-left corner
// of the text, and its advance.
struct TextImage {
    std::vector<std::uint8_t> coverage;
    int left = 0, top = 0, width = 0, height = 0;
    double advance = 0;
};

class TextCache {
public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Made once per name and style and kept with the cache.
    cairo_font_face_t* Face(const TextFont& font);
    const LineMetrics& Metrics(cairo_font_face_t* face, double size);
    // utf8 must be valid UTF-8.
    const TextImage& Rendered(cairo_font_face_t* face, double size, const std::string& utf8);

private:
    TextImage Render(cairo_font_face_t* face, double size, const std::string& utf8);

    cairo_surface_t* measureImage_;
    cairo_t* measure_;
    std::map<std::tuple<std::string, bool, bool>, cairo_font_face_t*> faces_;
    std::map<std::pair<cairo_font_face_t*, double>, LineMetrics> metrics_;
    std::map<std::tuple<cairo_font_face_t*, double, std::string>, TextImage> images_;
};

}  // namespace tumik
