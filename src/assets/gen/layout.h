// The names of the sprite sheet's rectangles for the generator, and the check that pieces
// only share pixels where the layout means them to.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "assets/sprite_sheet.h"

namespace tumik {

namespace layout {

struct Piece {
    Piece(const char* name, const SpriteRect& rect, const char* inside = nullptr)
        : name(name), x(rect.left), y(rect.top), w(rect.width), h(rect.height), inside(inside) {}

    const char* name;
    int x, y, w, h;
    // The piece this one is a place inside (a button look painted on the panel, the
    // status area at the panel's foot, the rules picture on the splash); null for art
    // that is painted by itself.
    const char* inside = nullptr;
};

// Every rectangle the program copies from the sheet, by the name its painter goes by.
inline const std::vector<Piece>& Pieces() {
    using namespace sprite;
    static const std::vector<Piece> table = {
        {"frame.corner.tl", FrameCornerTopLeft},
        {"frame.edge.top", FrameEdgeTop},
        {"frame.corner.tr", FrameCornerTopRight},
        {"frame.edge.left", FrameEdgeLeft},
        {"frame.corner.bl", FrameCornerBottomLeft},
        {"frame.edge.bottom", FrameEdgeBottom},
        {"frame.corner.br.upright", FrameCornerBottomRightUpright},
        {"frame.corner.br.lying", FrameCornerBottomRightLying},
        {"frame.edge.right", FrameEdgeRight},
        {"board.tile.a", BoardTileA},
        {"board.tile.b", BoardTileB},
        {"panel", Panel},
        {"minimize.normal", MinimizeNormal, "panel"},
        {"quit.normal", QuitNormal, "panel"},
        {"textbutton.normal", TextButtonNormal, "panel"},
        {"textbutton.hover", TextButtonHover, "panel"},
        {"textbutton.pressed", TextButtonPressed, "panel"},
        {"status.area", StatusArea, "panel"},
        {"minimize.hover", MinimizeHover},
        {"quit.hover", QuitHover},
        {"popup.normal", PopUpNormal},
        {"popup.hover", PopUpHover},
        {"popup.pressed", PopUpPressed},
        {"icon.takeback.normal", ToolIcon(TakeBackIcon, NormalLook)},
        {"icon.newgame.normal", ToolIcon(NewGameIcon, NormalLook)},
        {"icon.open.normal", ToolIcon(OpenIcon, NormalLook)},
        {"icon.save.normal", ToolIcon(SaveIcon, NormalLook)},
        {"icon.takeback.hover", ToolIcon(TakeBackIcon, HoverLook)},
        {"icon.newgame.hover", ToolIcon(NewGameIcon, HoverLook)},
        {"icon.open.hover", ToolIcon(OpenIcon, HoverLook)},
        {"icon.save.hover", ToolIcon(SaveIcon, HoverLook)},
        {"icon.takeback.pressed", ToolIcon(TakeBackIcon, PressedLook)},
        {"icon.newgame.pressed", ToolIcon(NewGameIcon, PressedLook)},
        {"icon.open.pressed", ToolIcon(OpenIcon, PressedLook)},
        {"icon.save.pressed", ToolIcon(SaveIcon, PressedLook)},
        {"popup.texture", PopUpTexture},
        {"player.normal", PlayerNormal},
        {"player.hover", PlayerHover},
        {"player.pressed", PlayerPressed},
        {"picture.settings", SettingsPicture},
        {"picture.sound", SoundPicture},
        {"picture.about", AboutPicture},
        {"picture.banner", BannerPicture},
        {"splash", Splash},
        {"picture.rules", RulesPicture, "splash"},
    };
    return table;
}

// Independently painted pieces that share a seam of pixels; each side paints the seam
// alike (a dark outline or the corner mitre), so whichever lands last looks the same.
struct Seam {
    const char* a;
    const char* b;
    bool samePixels;   // false where the program copies the two from different places
};

inline const std::vector<Seam>& Seams() {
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

inline const Piece& Find(const char* name) {
    for (const auto& p : Pieces())
        if (std::strcmp(p.name, name) == 0) return p;
    std::fprintf(stderr, "no piece named %s\n", name);
    std::abort();
}

inline const Piece& Root(const Piece& p) { return p.inside ? Root(Find(p.inside)) : p; }

inline bool Overlap(const Piece& a, const Piece& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

inline bool IsSeam(const Piece& a, const Piece& b) {
    for (const auto& s : Seams())
        if ((std::strcmp(s.a, a.name) == 0 && std::strcmp(s.b, b.name) == 0) ||
            (std::strcmp(s.a, b.name) == 0 && std::strcmp(s.b, a.name) == 0))
            return true;
    return false;
}

// Every piece lies on the sheet, and two pieces overlap only when one is a place inside
// the other's art or their art pieces are a declared seam. Returns the number of faults.
inline int Check() {
    int faults = 0;
    const auto& all = Pieces();
    for (const auto& p : all) {
        if (p.x < 0 || p.y < 0 || p.x + p.w > sprite::SheetWidth || p.y + p.h > sprite::SheetHeight) {
            std::fprintf(stderr, "layout: %s leaves the sheet\n", p.name);
            ++faults;
        }
        if (p.inside) {
            const Piece& r = Find(p.inside);
            if (p.x < r.x || p.y < r.y || p.x + p.w > r.x + r.w || p.y + p.h > r.y + r.h) {
                std::fprintf(stderr, "layout: %s is not inside %s\n", p.name, r.name);
                ++faults;
            }
        }
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Piece &a = all[i], &b = all[j];
            if (!Overlap(a, b)) continue;
            const Piece &ra = Root(a), &rb = Root(b);
            bool nested = &ra == &b || &rb == &a;   // a place inside its own art
            if (nested || IsSeam(ra, rb)) continue;
            std::fprintf(stderr, "layout: %s overlaps %s\n", a.name, b.name);
            ++faults;
        }
    for (const auto& s : Seams())
        if (!Overlap(Find(s.a), Find(s.b))) {
            std::fprintf(stderr, "layout: seam %s / %s shares no pixel\n", s.a, s.b);
            ++faults;
        }
    return faults;
}

}  // namespace layout

}  // namespace tumik
