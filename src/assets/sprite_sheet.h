// Where every piece of artwork lies on the 730 x 459 sprite sheet. The generator in gen/
// paints each piece into its rectangle and the drawers copy it from there, so both read
// the rectangles from here.
#pragma once

namespace tumik {

// A rectangle of the sheet, in its pixels.
struct SpriteRect {
    int left = 0, top = 0, width = 0, height = 0;
};

namespace sprite {

constexpr int SheetWidth = 730, SheetHeight = 459;

// Board frame: 16 px edges and ornamented corners around the 444 x 444 board square.
constexpr SpriteRect FrameCornerTopLeft{0, 0, 30, 30};
constexpr SpriteRect FrameEdgeTop{30, 0, 90, 16};
constexpr SpriteRect FrameCornerTopRight{119, 0, 56, 30};
constexpr SpriteRect FrameEdgeLeft{0, 30, 16, 90};
constexpr SpriteRect FrameCornerBottomLeft{0, 119, 30, 55};
constexpr SpriteRect FrameEdgeBottom{30, 158, 90, 16};
constexpr SpriteRect FrameCornerBottomRightUpright{145, 120, 30, 55};
constexpr SpriteRect FrameCornerBottomRightLying{120, 145, 55, 29};
constexpr SpriteRect FrameEdgeRight{159, 30, 16, 90};

// The board's two wooden tiles, laid as a chessboard.
constexpr SpriteRect BoardTileA{175, 0, 75, 75};
constexpr SpriteRect BoardTileB{250, 0, 75, 75};

// The right-hand panel, copied whole to (444, 0); the places below are parts of it.
constexpr SpriteRect Panel{324, 0, 150, 444};
constexpr SpriteRect MinimizeNormal{410, 5, 25, 25};
constexpr SpriteRect QuitNormal{443, 5, 25, 25};
constexpr SpriteRect TextButtonNormal{337, 45, 125, 40};
constexpr SpriteRect TextButtonHover{337, 90, 125, 40};
constexpr SpriteRect TextButtonPressed{337, 135, 125, 40};
constexpr SpriteRect StatusArea{324, 410, 150, 34};   // the status line with the progress bar above it

// Hover looks of the two window buttons.
constexpr SpriteRect MinimizeHover{125, 174, 25, 25};
constexpr SpriteRect QuitHover{150, 174, 25, 25};

// Buttons of the pop-up windows.
constexpr SpriteRect PopUpNormal{175, 75, 125, 40};
constexpr SpriteRect PopUpHover{175, 115, 125, 40};
constexpr SpriteRect PopUpPressed{175, 155, 125, 40};

// The tool icons in their three looks, one column of 24 x 24 pictures: the four normal
// icons, then the four hovered (96 below), then the four pressed (192 below).
enum ToolIconCode : int { TakeBackIcon = 0, NewGameIcon = 1, OpenIcon = 2, SaveIcon = 3 };
enum LookCode : int { NormalLook = 0, HoverLook = 1, PressedLook = 2 };
constexpr int ToolIconCount = 4, LookCount = 3;
constexpr SpriteRect ToolIcon(ToolIconCode icon, LookCode look) {
    return SpriteRect{300, 75 + 24 * (icon + ToolIconCount * look), 24, 24};
}

// The pop-up windows' background; it tiles, and its left and top 119 px are reused.
constexpr SpriteRect PopUpTexture{473, 0, 256, 256};

// Wide player buttons of the game-settings window.
constexpr SpriteRect PlayerNormal{473, 256, 256, 40};
constexpr SpriteRect PlayerHover{473, 296, 256, 40};
constexpr SpriteRect PlayerPressed{473, 336, 256, 40};

// Pictures of the information window.
constexpr SpriteRect SettingsPicture{472, 376, 80, 83};
constexpr SpriteRect SoundPicture{552, 376, 80, 80};
constexpr SpriteRect AboutPicture{632, 376, 80, 80};
constexpr SpriteRect BannerPicture{16, 35, 142, 64};

// The splash's title art; the splash window is 224 rows high, its last row lies below
// the sheet's 459 rows. The rules picture is a place inside it.
constexpr SpriteRect Splash{0, 236, 303, 223};
constexpr SpriteRect RulesPicture{118, 360, 68, 64};

}  // namespace sprite

}  // namespace tumik
