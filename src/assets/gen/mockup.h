// Pictures of the window composed from the sheet the way the program copies it, to look
// the artwork over: the board with a game in progress, the three pop-up windows, the
// splash and the cursor on the board.
#pragma once

#include "art_pictures.h"
#include "layout.h"

#include <cairo.h>

#include <string>
#include <vector>

#include "assets/sprite_sheet.h"

namespace tumik {

namespace mockup {

using paint::Rgb;

// One picture in the making. The code creates s and cr together and hands the canvas to Save,
// which releases both, while sheet is only borrowed and outlives every picture. Clip, font and
// antialiasing are state of the shared cr, so a helper that changes one either puts it back or
// leaves it for the next caller.
struct Canvas {
    cairo_surface_t* s;
    cairo_t* cr;
    cairo_surface_t* sheet;
};

// Shifts the whole sheet so that its pixel (sx, sy) falls on (dx, dy), then lets only the w x h
// rectangle through. Clips intersect, so without the save and restore the next copy would be
// confined to this rectangle.
inline void Copy(Canvas& c, int sx, int sy, int w, int h, int dx, int dy) {
    cairo_save(c.cr);
    cairo_rectangle(c.cr, dx, dy, w, h);
    cairo_clip(c.cr);
    cairo_set_source_surface(c.cr, c.sheet, dx - sx, dy - sy);
    cairo_paint(c.cr);
    cairo_restore(c.cr);
}

inline void Copy(Canvas& c, const SpriteRect& r, int dx, int dy) { Copy(c, r.left, r.top, r.width, r.height, dx, dy); }

// The half pixel moves the coordinates from pixel corners to pixel centres, so an odd width covers
// whole pixels.
inline void Line(Canvas& c, double x1, double y1, double x2, double y2, double width, Rgb col) {
    paint::Set(c.cr, col);
    cairo_set_line_width(c.cr, width);
    cairo_move_to(c.cr, x1 + 0.5, y1 + 0.5);
    cairo_line_to(c.cr, x2 + 0.5, y2 + 0.5);
    cairo_stroke(c.cr);
}

// cairo_arc joins its start to the current point if there is one, and showing text leaves one
// behind. Call this when the path is empty, as it is after a Line, a fill or a Copy.
inline void Circle(Canvas& c, double x, double y, double r, double width, Rgb col) {
    paint::Set(c.cr, col);
    cairo_set_line_width(c.cr, width);
    cairo_arc(c.cr, x + 0.5, y + 0.5, r, 0, 6.2831853);
    cairo_stroke(c.cr);
}

// The fonts the program names, by the faces that stand in for them here.
inline void Font(Canvas& c, const std::string& name, double points, bool bold, bool italic) {
    // The names are matched exactly, and any other name, "Arial" included, gets the last face.
    const char* family = name == "Courier" ? "Nimbus Mono PS"
                         : name == "Bookman Old style" ? "URW Bookman"
                         : name == "Times New Roman" ? "Liberation Serif"
                                                     : "Liberation Sans";
    // Points become pixels at 96 to the inch: 9 points give 12 pixels.
    paint::SelectFont(c.cr, family, points * 4 / 3, bold, italic);
}

// Uses the font chosen last, so call Font first; y is the top of the text and not its baseline.
inline void Text(Canvas& c, double x, double y, const std::string& s, Rgb col) {
    paint::Set(c.cr, col);
    paint::TextAt(c.cr, x, y, s);
}

inline void TextCentred(Canvas& c, double x, double y, const std::string& s, Rgb col) {
    paint::Set(c.cr, col);
    paint::TextCentred(c.cr, x, y, s);
}

struct Control {
    int x, y;
    SpriteRect normal, hover, pressed;   // the control is as large as its sprites
    std::string caption;
    int look = 0;   // 0 normal, 1 hovered, 2 hovered and pressed
};

// Draws the sprite for the look, then the caption over it. A caption changes the current font, so
// callers choose their own again before writing text.
inline void DrawControl(Canvas& c, const Control& k, bool bold) {
    const SpriteRect& s = k.look == 0 ? k.normal : k.look == 1 ? k.hover : k.pressed;
    Copy(c, s, k.x, k.y);
    if (k.caption.empty()) return;
    // The caption moves with the button, up and left when hovered, down and right when pressed. A
    // hovered button 125 wide at (270, 305) has its caption centred on 330.5 with its top at 311.
    int shift = k.look == 1 ? -2 : k.look == 2 ? 2 : 0;
    Font(c, "Bookman Old style", 16, bold, true);
    TextCentred(c, k.x + s.width / 2.0 + shift, k.y + 8 + shift, k.caption, {255, 255, 255});
}

// The four 90-pixel pieces of a side cover 30 to 389 and the corners close the square at 444.
// Neighbours overlap by a pixel or two, so the order decides which one shows: the top right corner
// covers the end of the top edge, while the right edge covers the first row of the upright corner.
inline void Frame(Canvas& c) {
    Copy(c, sprite::FrameCornerTopLeft, 0, 0);
    for (int i = 0; i < 4; ++i) Copy(c, sprite::FrameEdgeTop, 30 + 90 * i, 0);
    Copy(c, sprite::FrameCornerTopRight, 388, 0);
    for (int i = 0; i < 4; ++i) Copy(c, sprite::FrameEdgeLeft, 0, 30 + 90 * i);
    Copy(c, sprite::FrameCornerBottomLeft, 0, 389);
    for (int i = 0; i < 4; ++i) Copy(c, sprite::FrameEdgeBottom, 30 + 90 * i, 428);
    Copy(c, sprite::FrameCornerBottomRightUpright, 414, 389);
    Copy(c, sprite::FrameCornerBottomRightLying, 389, 415);
    for (int i = 0; i < 4; ++i) Copy(c, sprite::FrameEdgeRight, 428, 30 + 90 * i);
}

inline void Board(Canvas& c) {
    Frame(c);
    // Five tiles of 75 pixels fill the 375-pixel field from 35 to 409, each tile under three by
    // three cells.
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j)
            Copy(c, (i + j) % 2 == 0 ? sprite::BoardTileB : sprite::BoardTileA, 35 + 75 * (j - 1), 35 + 75 * (i - 1));
    // Smoothing is off for the grid and the rings so that they stay crisp, and back on for the
    // lettering.
    cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_NONE);
    // Fourteen lines each way divide the field into 15 cells of 25 pixels.
    for (int k = 0; k <= 13; ++k) {
        paint::FillRect(c.cr, 35, 60 + 25 * k, 375, 1, {180, 180, 200});
        paint::FillRect(c.cr, 59 + 25 * k, 35, 1, 375, {180, 180, 200});
    }
    paint::Outline(c.cr, 35, 35, 375, 375, {150, 150, 80});
    paint::Outline(c.cr, 34, 34, 377, 377, {250, 250, 150});
    paint::Outline(c.cr, 33, 33, 379, 379, {150, 150, 150});
    cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_DEFAULT);
    Font(c, "Courier", 9, true, false);
    for (int i = 0; i < 15; ++i) {
        std::string letter(1, char('a' + i)), number = std::to_string(i + 1);
        Text(c, 45 + 25 * i, 18, letter, {255, 255, 255});
        Text(c, 45 + 25 * i, 412, letter, {255, 255, 255});
        int y = 40 + 25 * i;
        // Two-digit numbers start 4 pixels further left, to stay roughly centred in the border.
        Text(c, i < 9 ? 22 : 18, y, number, {255, 255, 255});
        Text(c, i < 9 ? 416 : 412, y, number, {255, 255, 255});
    }
}

// A cell counted from 1 in both directions; column 1 is the letter a.
struct Move {
    int col, row;
};

// The moves alternate, so the index alone tells the sign: even is a cross, odd a circle. The last
// move is white.
inline void Marks(Canvas& c, const std::vector<Move>& moves) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Cell 8 starts at 35 + 7 * 25 = 210, and its middle is taken as 25 * 8 + 23 = 223.
        double x = 25 * moves[i].col + 23, y = 25 * moves[i].row + 23;
        bool last = i + 1 == moves.size();
        if (i % 2 == 0) {
            Rgb col = last ? Rgb{255, 255, 255} : Rgb{0, 255, 0};
            Line(c, x - 10, y - 10, x + 10, y + 10, 3, col);
            Line(c, x - 10, y + 10, x + 10, y - 10, 3, col);
        } else {
            Circle(c, x, y, 10, 3, last ? Rgb{255, 255, 255} : Rgb{0, 0, 255});
        }
    }
}

// Column letter, then row number: {10, 6} gives "j6".
inline std::string CellName(const Move& m) {
    std::string s = std::to_string(m.row);
    s.insert(s.begin(), char('a' + m.col - 1));
    return s;
}

// Covers the 150 columns right of the board. hoveredButton counts the first five controls from 0
// and hoveredIcon the tool icons from 0; a negative value hovers none, and too large a value is
// not checked.
inline void Panel(Canvas& c, const std::vector<Move>& moves, int hoveredButton, int hoveredIcon, const std::string& status) {
    Copy(c, sprite::Panel, 444, 0);
    const SpriteRect textNormal = sprite::TextButtonNormal, textHover = sprite::TextButtonHover,
                     textPressed = sprite::TextButtonPressed;
    std::vector<Control> bar = {
        {530, 5, sprite::MinimizeNormal, sprite::MinimizeHover, sprite::MinimizeNormal, ""},
        {563, 5, sprite::QuitNormal, sprite::QuitHover, sprite::QuitNormal, ""},
        {457, 45, textNormal, textHover, textPressed, "Sound"},
        {457, 90, textNormal, textHover, textPressed, "Game"},
        {457, 135, textNormal, textHover, textPressed, "Info"},
    };
    // One place for each tool icon; the loop below reads ToolIconCount of them, so a new icon
    // needs a place here too.
    int iconX[] = {464, 499, 525, 551};
    for (int i = 0; i < sprite::ToolIconCount; ++i) {
        const auto icon = static_cast<sprite::ToolIconCode>(i);
        bar.push_back({iconX[i], 189, sprite::ToolIcon(icon, sprite::NormalLook),
                       sprite::ToolIcon(icon, sprite::HoverLook), sprite::ToolIcon(icon, sprite::PressedLook), ""});
    }
    if (hoveredButton >= 0) bar[hoveredButton].look = 1;
    // The icons follow the five buttons in bar, so this 5 must change with the list above.
    if (hoveredIcon >= 0) bar[5 + hoveredIcon].look = 1;
    for (const auto& k : bar) DrawControl(c, k, false);
    cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_NONE);
    Line(c, 470, 225, 477, 232, 2, {0, 255, 0});
    Line(c, 477, 225, 470, 232, 2, {0, 255, 0});
    Circle(c, 474, 242, 4, 2, {100, 100, 255});
    // An even number of moves means the cross is next; the 13 moves of the sample game show the
    // circle.
    if (moves.size() % 2 == 0) {
        Line(c, 464, 275, 472, 283, 2, {0, 255, 0});
        Line(c, 472, 275, 464, 283, 2, {0, 255, 0});
    } else {
        Circle(c, 468, 280, 4, 2, {120, 120, 255});
    }
    cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_DEFAULT);
    Font(c, "Courier", 10, true, false);
    Text(c, 480, 220, ": Human", {255, 255, 255});
    Text(c, 480, 233, ": AI medium", {255, 255, 255});
    // One row for each pair of moves, counting the pair still being filled. 13 moves give 7 rows;
    // 14 give 8, the last with its number alone.
    std::size_t pairs = moves.size() / 2 + 1;
    // Keeps the last nine rows, so the lowest starts at 272 + 8 * 15 = 392, above the status area.
    // With 18 moves there are 10 rows and the first is dropped.
    std::size_t first = pairs > 9 ? pairs - 9 : 0;
    for (std::size_t p = first; p < pairs; ++p) {
        int y = 272 + 15 * int(p - first);
        std::string n = std::to_string(p + 1) + ". " + (p + 1 < 100 ? " " : "") + (p + 1 < 10 ? " " : "");
        Text(c, 480, y, n, {255, 255, 255});
        // The checks leave a cell blank where no move exists yet: in row 7 of 13 moves, moves[12]
        // is written and moves[13] is skipped.
        if (2 * p < moves.size()) Text(c, 520, y, CellName(moves[2 * p]), {255, 255, 255});
        if (2 * p + 1 < moves.size()) Text(c, 550, y, CellName(moves[2 * p + 1]), {255, 255, 255});
    }
    // Lays this part of the panel afresh on its own place, so the status text gets a clean
    // background.
    Copy(c, sprite::StatusArea, 444, 410);
    Font(c, "Arial", 8, true, false);
    TextCentred(c, 522, 414, status, {255, 255, 255});
}

// Covers exactly the 375-pixel field: one full 256-pixel tile and, from 35 + 256 = 291 on, strips
// of the remaining 119. The border with its letters stays visible.
inline void WindowFrame(Canvas& c) {
    const SpriteRect& t = sprite::PopUpTexture;
    Copy(c, t, 35, 35);
    Copy(c, t.left, t.top, 119, t.height, 291, 35);
    Copy(c, t.left, t.top, t.width, 119, 35, 291);
    Copy(c, t.left, t.top, 119, 119, 291, 291);
}

// A dark line with a light one directly below it, which reads as a groove.
inline void DoubleRule(Canvas& c, int x1, int x2, int y) {
    cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_NONE);
    Line(c, x1, y, x2, y, 2, {57, 0, 0});
    Line(c, x1, y + 2, x2, y + 2, 2, {203, 113, 92});
    cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_DEFAULT);
}

inline Control PopupButton(int x, int y, const std::string& caption, int look = 0) {
    return {x, y, sprite::PopUpNormal, sprite::PopUpHover, sprite::PopUpPressed, caption, look};
}

// Shows the normal, hovered and pressed looks side by side.
inline void SoundWindow(Canvas& c) {
    WindowFrame(c);
    for (const auto& k : {PopupButton(270, 305, "OK", 1), PopupButton(270, 350, "Cancel"),
                          PopupButton(270, 90, "Disable"), PopupButton(270, 135, "MIDI file...", 2),
                          PopupButton(270, 220, "Disable")})
        DrawControl(c, k, true);
    // Must follow the buttons, whose captions set a font of their own.
    Font(c, "Bookman Old style", 16, true, true);
    Text(c, 45, 67, "MIDI Music", {255, 255, 255});
    Text(c, 45, 187, "Sound effects", {255, 255, 255});
    Font(c, "Courier", 14, true, false);
    Text(c, 65, 99, "Music enabled", {255, 255, 255});
    Text(c, 65, 144, "No file!", {255, 255, 255});
    Text(c, 65, 229, "Effects enabled", {255, 255, 255});
    DoubleRule(c, 170, 395, 78);
    DoubleRule(c, 195, 395, 198);
    DoubleRule(c, 45, 395, 285);
}

inline void SettingsWindow(Canvas& c) {
    WindowFrame(c);
    // The crosses and circles stand above their player's button, around 222, the middle of the
    // window.
    for (int x : {191, 222, 253}) {
        Line(c, x - 10, 105, x + 10, 125, 3, {0, 255, 0});
        Line(c, x - 10, 125, x + 10, 105, 3, {0, 255, 0});
        Circle(c, x, 207, 10, 3, {100, 100, 255});
    }
    DrawControl(c, PopupButton(270, 305, "OK"), true);
    DrawControl(c, PopupButton(270, 350, "Cancel"), true);
    DrawControl(c, {95, 131, sprite::PlayerNormal, sprite::PlayerHover, sprite::PlayerPressed, "Human", 1}, true);
    DrawControl(c, {95, 220, sprite::PlayerNormal, sprite::PlayerHover, sprite::PlayerPressed, "AI medium"}, true);
}

// line is the text line, counted from 1, at which the picture hangs; x is measured from the left
// of the text area.
struct Picture {
    int line;
    SpriteRect source;
    int x;
};

// The information window at a scroll offset, with placeholder lines of text.
inline void InfoWindow(Canvas& c, int scroll) {
    WindowFrame(c);
    DoubleRule(c, 36, 409, 82);
    DoubleRule(c, 36, 409, 345);
    DrawControl(c, PopupButton(270, 355, "OK"), true);
    DrawControl(c, PopupButton(35, 35, "Rules", scroll == 0 ? 1 : 0), true);
    DrawControl(c, PopupButton(160, 35, "Options"), true);
    DrawControl(c, PopupButton(285, 35, "About..."), true);
    const auto normalIcon = [](sprite::ToolIconCode which) { return sprite::ToolIcon(which, sprite::NormalLook); };
    const std::vector<Picture> pictures = {
        {3, sprite::RulesPicture, 16},
        {13, normalIcon(sprite::SaveIcon), 38},
        {17, normalIcon(sprite::OpenIcon), 38},
        {28, normalIcon(sprite::NewGameIcon), 38},
        {34, normalIcon(sprite::TakeBackIcon), 38},
        {47, sprite::SettingsPicture, 10},
        {61, sprite::SoundPicture, 10},
        {70, sprite::AboutPicture, 10},
        {94, sprite::BannerPicture, 10},
    };
    int first = scroll / 15 + 1;
    cairo_save(c.cr);
    // The clip is set before the translation, so it stays put while the text moves beneath it.
    cairo_rectangle(c.cr, 35, 88, 365, 255);
    cairo_clip(c.cr);
    cairo_translate(c.cr, 35, 88 - scroll % 15);
    // The area holds 17 lines; an eighteenth fills the gap when the first is partly scrolled out.
    for (int k = first; k <= first + 17 && k <= 99; ++k) {
        int y = (k - first) * 15;
        bool heading = k == 1 || k == 43 || k == 68;
        if (heading) {
            Font(c, "Arial", 14, true, false);
            TextCentred(c, 237, y, k == 1 ? "The game rules" : k == 43 ? "Options" : "About...", {255, 255, 0});
        } else if (k % 7 != 2) {
            Font(c, "Times New Roman", 12, true, false);
            Text(c, 100, y, "Line " + std::to_string(k) + " of the help text.", {255, 255, 255});
        }
    }
    for (const auto& p : pictures) {
        // A picture goes by its starting line alone, so it vanishes as a whole once that line is
        // above the first one.
        if (p.line < first || p.line > first + 17) continue;
        int y = (p.line - first) * 15 + 5;
        cairo_save(c.cr);
        cairo_rectangle(c.cr, p.x, y, p.source.width, p.source.height);
        cairo_clip(c.cr);
        cairo_set_source_surface(c.cr, c.sheet, p.x - p.source.left, y - p.source.top);
        cairo_paint(c.cr);
        cairo_restore(c.cr);
        cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_NONE);
        // One pixel larger than the picture, so the right and bottom lines fall just outside it;
        // it has to come after the restore that lifts the picture's clip.
        paint::Outline(c.cr, p.x, y, p.source.width + 1, p.source.height + 1, {250, 250, 150});
        cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_DEFAULT);
    }
    cairo_restore(c.cr);
}

// Built once and shared by the marks and the panel, so both show the same game.
inline const std::vector<Move>& SampleGame() {
    static const std::vector<Move> moves = {{8, 8}, {9, 9}, {9, 7}, {10, 6}, {7, 9}, {10, 8}, {6, 10},
                                            {5, 11}, {10, 7}, {11, 7}, {8, 9}, {8, 10}, {7, 8}};
    return moves;
}

// The common start of the window pictures: board and marks, with the panel's columns still black.
// The caller must end with Save.
inline Canvas Window(cairo_surface_t* sheet) {
    Canvas c{cairo_image_surface_create(CAIRO_FORMAT_RGB24, 594, 444), nullptr, sheet};
    c.cr = cairo_create(c.s);
    paint::FillRect(c.cr, 0, 0, 594, 444, {0, 0, 0});
    Board(c);
    Marks(c, SampleGame());
    return c;
}

// Releases the canvas whether or not the writing succeeds, so it must be called once and the
// canvas not used afterwards.
inline bool Save(Canvas& c, const std::string& path) {
    cairo_destroy(c.cr);
    bool ok = cairo_surface_write_to_png(c.s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(c.s);
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

// Pixels where the frame as the program lays its pieces differs from the frame square
// the pieces were cut from.
inline int FrameDifferences(cairo_surface_t* sheet) {
    Canvas c{cairo_image_surface_create(CAIRO_FORMAT_RGB24, 444, 444), nullptr, sheet};
    c.cr = cairo_create(c.s);
    paint::FillRect(c.cr, 0, 0, 444, 444, {0, 0, 0});
    Frame(c);
    cairo_destroy(c.cr);
    // The pixels are read directly from memory below, so pending drawing has to be finished first.
    cairo_surface_flush(c.s);
    cairo_surface_t* square = art::FrameSquare();
    int bad = 0;
    for (int y = 0; y < 444; ++y)
        for (int x = 0; x < 444; ++x) {
            Rgb p = paint::Unpack(*paint::Pixel(c.s, x, y)), q = paint::Unpack(*paint::Pixel(square, x, y));
            // Adds the three channel differences and tolerates 6 for rounding: 2 + 2 + 2 passes, 7
            // in total counts. The middle is compared too, where this side holds the black fill.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 6) ++bad;
        }
    cairo_surface_destroy(square);
    cairo_surface_destroy(c.s);
    return bad;
}

// Each picture starts from a new canvas. A failed one clears ok but the rest are still written, so
// the result is true only when all succeeded.
inline bool WriteAll(cairo_surface_t* sheet, cairo_surface_t* cursor, const std::string& dir) {
    bool ok = true;
    {
        Canvas c = Window(sheet);
        Panel(c, SampleGame(), 3, 1, "Human player turn");
        // Puts the cursor picture's pixel (15, 15) on the point (200, 300).
        cairo_set_source_surface(c.cr, cursor, 200 - 15, 300 - 15);
        cairo_paint(c.cr);
        ok &= Save(c, dir + "/window.png");
    }
    {
        Canvas c = Window(sheet);
        SoundWindow(c);
        Panel(c, SampleGame(), -1, -1, "Sound options");
        ok &= Save(c, dir + "/sound.png");
    }
    {
        Canvas c = Window(sheet);
        SettingsWindow(c);
        Panel(c, SampleGame(), -1, -1, "Change X-player");
        ok &= Save(c, dir + "/settings.png");
    }
    for (int scroll : {0, 630, 990, 1230}) {
        Canvas c = Window(sheet);
        InfoWindow(c, scroll);
        Panel(c, SampleGame(), -1, -1, "information");
        ok &= Save(c, dir + "/info" + std::to_string(scroll) + ".png");
    }
    {
        // One row higher than the art, so the last row keeps the black fill.
        Canvas c{cairo_image_surface_create(CAIRO_FORMAT_RGB24, 303, 224), nullptr, sheet};
        c.cr = cairo_create(c.s);
        paint::FillRect(c.cr, 0, 0, 303, 224, {0, 0, 0});
        Copy(c, sprite::Splash, 0, 0);
        ok &= Save(c, dir + "/splash.png");
    }
    return ok;
}

}  // namespace mockup

}  // namespace tumik
