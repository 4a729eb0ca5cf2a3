#include "ui/controls.h"

#include "display/text.h"
#include "ui/info.h"
#include "ui/mouse.h"

std::array<std::array<UIControl, 11>, 4> Controls;
std::array<int, 4> ControlCount{};
std::int16_t ActiveWindow = 0;

namespace {

using I16 = std::int16_t;

struct Box {
    I16 left, top, width, height;
};

Rect R(const Box& b) { return MakeRect(b.left, b.top, b.width, b.height); }

void Fill(UIControl& c, std::int32_t command, Box screen, Box normal, Box hover, Box pressed, const char* caption,
          const char* hint) {
    c = UIControl{};
    c.Command = command;
    c.Screen = R(screen);
    c.SpriteNormal = R(normal);
    c.SpriteHover = R(hover);
    c.SpritePressed = R(pressed);
    c.Caption = caption;
    c.Hint = hint;
}

// The 125 x 40 button of the pop-up windows.
constexpr Box PopNormal{175, 75, 125, 40}, PopHover{175, 115, 125, 40}, PopPressed{175, 155, 125, 40};

void FillPopUpButton(int window, int slot, std::int32_t command, I16 left, I16 top, const char* caption,
                     const char* hint) {
    Fill(Controls[window][slot], command, Box{left, top, 125, 40}, PopNormal, PopHover, PopPressed, caption, hint);
}

}  // namespace

void InitInterface() {
    Mouse.MovesListDragging = false;
    ActiveWindow = MainBar;
    ControlCount = {9, 5, 4, 4};
    InitMainBarControls();
    InitSoundWindowControls();
    InitSettingsWindowControls();
    InitInfoWindowControls();
}

void InitMainBarControls() {
    auto& bar = Controls[MainBar];
    Fill(bar[1], 0, {530, 5, 25, 25}, {410, 5, 25, 25}, {125, 174, 25, 25}, {410, 5, 25, 25}, "", "Minimize");
    Fill(bar[2], 1, {563, 5, 25, 25}, {443, 5, 25, 25}, {150, 174, 25, 25}, {443, 5, 25, 25}, "", "Quit");
    // The three text buttons share one set of sprites.
    constexpr Box textNormal{337, 45, 125, 40}, textHover{337, 90, 125, 40}, textPressed{337, 135, 125, 40};
    Fill(bar[3], 2, {457, 45, 125, 40}, textNormal, textHover, textPressed, "Sound", "Sound options");
    Fill(bar[4], 3, {457, 90, 125, 40}, textNormal, textHover, textPressed, "Game", "Game settings");
    Fill(bar[5], 4, {457, 135, 125, 40}, textNormal, textHover, textPressed, "Info", "Information");
    // Icon buttons on a 26-pixel pitch; their hovered and pressed images lie 96 and 192 below.
    static const char* const iconHints[] = {"Take back", "New game", "Open game", "Save game"};
    for (int slot = 6; slot <= 9; ++slot) {
        const I16 x = static_cast<I16>(473 + 26 * (slot - 6));
        const I16 spriteTop = static_cast<I16>(75 + 24 * (slot - 6));
        Fill(bar[slot], slot - 1, {x, 189, 24, 24}, {300, spriteTop, 24, 24},
             {300, static_cast<I16>(spriteTop + 96), 24, 24}, {300, static_cast<I16>(spriteTop + 192), 24, 24}, "",
             iconHints[slot - 6]);
    }
    // "Take back" stands apart from the other three.
    bar[6].Screen = MakeRect(464, 189, 24, 24);
}

void InitSoundWindowControls() {
    FillPopUpButton(SoundWindow, 1, 9, 270, 305, "OK", "O.k.");
    FillPopUpButton(SoundWindow, 2, 10, 270, 350, "Cancel", "Cancel");
    FillPopUpButton(SoundWindow, 3, 11, 270, 90, "En/Dis music", "Disable");
    FillPopUpButton(SoundWindow, 4, 12, 270, 135, "MIDI file...", "Select MIDI-file");
    FillPopUpButton(SoundWindow, 5, 13, 270, 220, "En/Dis sound", "Disable sound");
}

void InitSettingsWindowControls() {
    FillPopUpButton(SettingsWindow, 1, 14, 270, 305, "OK", "O.k.");
    FillPopUpButton(SettingsWindow, 2, 15, 270, 350, "Cancel", "Cancel");
    // The player buttons get their captions each time the window is drawn.
    constexpr Box wideNormal{473, 256, 256, 40}, wideHover{473, 296, 256, 40}, widePressed{473, 336, 256, 40};
    Fill(Controls[SettingsWindow][3], 16, {95, 131, 256, 40}, wideNormal, wideHover, widePressed, "",
         "Change X-player");
    Fill(Controls[SettingsWindow][4], 17, {95, 220, 256, 40}, wideNormal, wideHover, widePressed, "",
         "Change O-player");
}

void InitInfoWindowControls() {
    FillPopUpButton(InfoWindow, 1, 18, 270, 355, "OK", "OK");
    FillPopUpButton(InfoWindow, 2, 19, 35, 35, "Rules", "view rules");
    FillPopUpButton(InfoWindow, 3, 20, 160, 35, "Options", "Options");
    FillPopUpButton(InfoWindow, 4, 21, 285, 35, "About...", "About this game");
    SplitHelpText();
    struct PictureRow {
        I16 line;
        Box source;
        I16 x;
    };
    static constexpr PictureRow pictures[] = {
        {3, {118, 360, 68, 64}, 16}, {13, {300, 147, 24, 24}, 38}, {17, {300, 123, 24, 24}, 38},
        {28, {300, 99, 24, 24}, 38}, {34, {300, 75, 24, 24}, 38},  {47, {472, 376, 80, 83}, 10},
        {61, {552, 376, 80, 80}, 10}, {70, {632, 376, 80, 80}, 10}, {94, {16, 35, 142, 64}, 10},
    };
    HelpPictureCount = 0;
    for (const PictureRow& p : pictures) HelpPictures[HelpPictureCount++] = HelpPicture{p.line, R(p.source), p.x};
}
