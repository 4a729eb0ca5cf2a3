// Where every piece of artwork lies on the 730 x 459 sprite sheet, and the check that
// pieces only share pixels where the layout means them to.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace tumik {

namespace layout {

constexpr int kSheetW = 730, kSheetH = 459;

struct Piece {
    const char* name;
    int x, y, w, h;
    // The piece this one is a place inside (a button look painted on the panel, the
    // status strip at the panel's foot, the rules picture on the splash); null for art
    // that is painted by itself.
    const char* inside = nullptr;
};

// Every rectangle the program copies from the sheet.
inline const std::vector<Piece>& pieces() {
    static const std::vector<Piece> table = {
        // Board frame: 16 px edges and ornamented corners around the 444 x 444 board square.
        {"frame.corner.tl", 0, 0, 30, 30},
        {"frame.edge.top", 30, 0, 90, 16},
        {"frame.corner.tr", 119, 0, 56, 30},
        {"frame.edge.left", 0, 30, 16, 90},
        {"frame.corner.bl", 0, 119, 30, 55},
        {"frame.edge.bottom", 30, 158, 90, 16},
        {"frame.corner.br.upright", 145, 120, 30, 55},
        {"frame.corner.br.lying", 120, 145, 55, 29},
        {"frame.edge.right", 159, 30, 16, 90},
        // The board's two wooden tiles, laid as a chessboard.
        {"board.tile.a", 175, 0, 75, 75},
        {"board.tile.b", 250, 0, 75, 75},
        // Right-hand panel, copied whole to (444, 0); the places below are parts of it.
        {"panel", 324, 0, 150, 444},
        {"minimize.normal", 410, 5, 25, 25, "panel"},
        {"quit.normal", 443, 5, 25, 25, "panel"},
        {"textbutton.normal", 337, 45, 125, 40, "panel"},
        {"textbutton.hover", 337, 90, 125, 40, "panel"},
        {"textbutton.pressed", 337, 135, 125, 40, "panel"},
        {"status.strip", 324, 415, 150, 29, "panel"},
        // Hover looks of the two window buttons.
        {"minimize.hover", 125, 174, 25, 25},
        {"quit.hover", 150, 174, 25, 25},
        // Buttons of the pop-up windows.
        {"popup.normal", 175, 75, 125, 40},
        {"popup.hover", 175, 115, 125, 40},
        {"popup.pressed", 175, 155, 125, 40},
        // Tool icons: normal, hovered (+96) and pressed (+192).
        {"icon.takeback.normal", 300, 75, 24, 24},
        {"icon.newgame.normal", 300, 99, 24, 24},
        {"icon.open.normal", 300, 123, 24, 24},
        {"icon.save.normal", 300, 147, 24, 24},
        {"icon.takeback.hover", 300, 171, 24, 24},
        {"icon.newgame.hover", 300, 195, 24, 24},
        {"icon.open.hover", 300, 219, 24, 24},
        {"icon.save.hover", 300, 243, 24, 24},
        {"icon.takeback.pressed", 300, 267, 24, 24},
        {"icon.newgame.pressed", 300, 291, 24, 24},
        {"icon.open.pressed", 300, 315, 24, 24},
        {"icon.save.pressed", 300, 339, 24, 24},
        // Pop-up background; it tiles, and its left and top 119 px are reused.
        {"popup.texture", 473, 0, 256, 256},
        // Wide player buttons of the game-settings window.
        {"player.normal", 473, 256, 256, 40},
        {"player.hover", 473, 296, 256, 40},
        {"player.pressed", 473, 336, 256, 40},
        // Pictures of the information window.
        {"picture.settings", 472, 376, 80, 83},
        {"picture.sound", 552, 376, 80, 80},
        {"picture.about", 632, 376, 80, 80},
        {"picture.banner", 16, 35, 142, 64},
        // Splash title art; the splash window is 224 rows high, its last row lies below
        // the sheet's 459 rows.
        {"splash", 0, 236, 303, 223},
        {"picture.rules", 118, 360, 68, 64, "splash"},
    };
    return table;
}

// Independently painted pieces that share a seam of pixels; each side paints the seam
// alike (a dark outline or the corner mitre), so whichever lands last looks the same.
struct Seam {
    const char* a;
    const char* b;
    bool same_pixels;   // false where the program copies the two from different places
};

inline const std::vector<Seam>& seams() {
    static const std::vector<Seam> table = {
        {"frame.edge.top", "frame.corner.tr", true},          // column 119
        {"frame.edge.left", "frame.corner.bl", true},         // row 119
        // The corner's two parts land one row apart on the window; the lying part is
        // painted last and covers all but one row of the shared square.
        {"frame.corner.br.upright", "frame.corner.br.lying", false},
        // Pixels of one side that the window never shows: the upright part's last row
        // lies under the lying part, tile B's last column under a grid line or the
        // board's outline.
        {"frame.corner.br.upright", "minimize.hover", false},
        {"frame.corner.br.upright", "quit.hover", false},
        {"board.tile.b", "panel", false},
        {"panel", "popup.texture", true},        // column 473: outline and mortar
        {"panel", "player.normal", true},        // column 473: outlines
        {"panel", "player.hover", true},
        {"panel", "player.pressed", true},
        {"panel", "picture.settings", true},     // columns 472-473: outlines
        {"splash", "icon.open.hover", true},     // columns 300-302: the splash's border
        {"splash", "icon.save.hover", true},     // is the icons' background
        {"splash", "icon.takeback.pressed", true},
        {"splash", "icon.newgame.pressed", true},
        {"splash", "icon.open.pressed", true},
        {"splash", "icon.save.pressed", true},
    };
    return table;
}

inline const Piece& find(const char* name) {
    for (const auto& p : pieces())
        if (std::strcmp(p.name, name) == 0) return p;
    std::fprintf(stderr, "no piece named %s\n", name);
    std::abort();
}

inline const Piece& root(const Piece& p) { return p.inside ? root(find(p.inside)) : p; }

inline bool overlap(const Piece& a, const Piece& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

inline bool is_seam(const Piece& a, const Piece& b) {
    for (const auto& s : seams())
        if ((std::strcmp(s.a, a.name) == 0 && std::strcmp(s.b, b.name) == 0) ||
            (std::strcmp(s.a, b.name) == 0 && std::strcmp(s.b, a.name) == 0))
            return true;
    return false;
}

// Every piece lies on the sheet, and two pieces overlap only when one is a place inside
// the other's art or their art pieces are a declared seam. Returns the number of faults.
inline int check() {
    int faults = 0;
    const auto& all = pieces();
    for (const auto& p : all) {
        if (p.x < 0 || p.y < 0 || p.x + p.w > kSheetW || p.y + p.h > kSheetH) {
            std::fprintf(stderr, "layout: %s leaves the sheet\n", p.name);
            ++faults;
        }
        if (p.inside) {
            const Piece& r = find(p.inside);
            if (p.x < r.x || p.y < r.y || p.x + p.w > r.x + r.w || p.y + p.h > r.y + r.h) {
                std::fprintf(stderr, "layout: %s is not inside %s\n", p.name, r.name);
                ++faults;
            }
        }
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Piece &a = all[i], &b = all[j];
            if (!overlap(a, b)) continue;
            const Piece &ra = root(a), &rb = root(b);
            bool nested = &ra == &b || &rb == &a;   // a place inside its own art
            if (nested || is_seam(ra, rb)) continue;
            std::fprintf(stderr, "layout: %s overlaps %s\n", a.name, b.name);
            ++faults;
        }
    for (const auto& s : seams())
        if (!overlap(find(s.a), find(s.b))) {
            std::fprintf(stderr, "layout: seam %s / %s shares no pixel\n", s.a, s.b);
            ++faults;
        }
    return faults;
}

}  // namespace layout

}  // namespace tumik
