// Display set-up and presentation: the surfaces every drawer uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/board_geometry.h"
#include "display/frame_look.h"
#include "platform/host.h"
#include "platform/surface.h"

namespace tumik {

constexpr int WindowWidth = 594;
constexpr int WindowHeight = 444;
constexpr int PanelLeft = 444;   // the panel's picture reaches from here to the right edge

// Edges included. The board is also the area of the pop-up windows and the help text.
constexpr Rect BoardArea{BoardOrigin, BoardOrigin, BoardEnd, BoardEnd};
constexpr Rect MovesListPressArea{458, 240, 577, 430};

// Parts of the frame that change on their own and are composed and presented alone (right
// and bottom edges excluded, as for copies).
constexpr Rect StatusLineArea{PanelLeft, 410, WindowWidth, WindowHeight};   // with the progress bar above its text
constexpr Rect PopUpWindowArea{BoardOrigin, BoardOrigin, BoardEnd + 1, BoardEnd + 1};   // also the shutter's area
constexpr Rect BoardWithRimArea{BoardOrigin - 2, BoardOrigin - 2, BoardEnd + 3, BoardEnd + 3};
constexpr Rect WholeFrame{0, 0, WindowWidth, WindowHeight};
// The players' lines, the side to move and the moves list, between the icons and the status line.
constexpr Rect PlayerInfoArea{PanelLeft, 214, WindowWidth, 410};

// Created once by InitDisplay and kept until the program ends; the app owns them.
struct DisplaySurfaces {
    std::unique_ptr<Surface> back;      // the composed frame, 594 x 444
    std::unique_ptr<Surface> scratch;   // 410 x 410, black key: moves-list lines
    std::unique_ptr<Surface> work;      // 594 x 500, black key: animation snapshot, help page
    std::unique_ptr<Surface> shutter;   // 410 x 410: pop-up window animation
    std::unique_ptr<Surface> sprite;    // the 730 x 459 sprite sheet
    std::unique_ptr<Surface> hoverColumn, hoverRow;   // the hover highlight's two strips, drawn once
    ShownFrame shown;                   // what back holds and what of it the window has yet to get
};

// What a frame is drawn with: the frame itself, two scratch surfaces that some layers are
// composed on before they are copied in, the artwork, and the hover highlight's two strips.
struct Canvas {
    Surface& back;
    Surface& scratch;
    Surface& work;
    const Surface& sprites;
    const Surface& hoverColumn;
    const Surface& hoverRow;
};
// The surfaces as a canvas.
Canvas CanvasOf(DisplaySurfaces& surfaces);

// Makes every surface and loads the sprite sheet into its own; the frame is composed in back
// (594 x 444), or in a surface of its own.
void InitDisplay(DisplaySurfaces& surfaces, std::unique_ptr<Surface> back);
void InitDisplay(DisplaySurfaces& surfaces);
// The 730 x 459 sheet from a PNG in memory, black as its key; throws std::runtime_error
// with the reason when the picture cannot serve as the sheet.
std::unique_ptr<Surface> SpriteSheetFromPng(const std::uint8_t* data, std::size_t size);
// The sheet built into the program, decoded once on first use: the splash shows part of
// it before the display is set up, and InitDisplay copies it into the surfaces' sprite.
const Surface& SpriteSheetPicture();
void RestoreLostSurfaces(DisplaySurfaces& surfaces);
// Shows the composed frame in the host's window; nothing while minimised.
void PresentScene(Host& host, const Surface& back);
// Shows only these parts of the composed frame, for changes that touch nothing else.
void PresentSceneParts(Host& host, const Surface& back, const std::vector<Rect>& parts);
// The pointer in window pixels, read from the desktop at the moment of the call.
Point PointerInWindow(const Host& host);

}  // namespace tumik
