// The clickable controls of the four windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/surface.h"

struct UIControl {
    Rect Screen;
    Rect SpriteNormal;
    Rect SpriteHover;
    Rect SpritePressed;
    std::int32_t Command = 0;
    std::string Hint;
    std::string Caption;
    bool Hover = false;
    bool Pressed = false;
};

enum WindowCode : int { MainBar = 0, SoundWindow = 1, SettingsWindow = 2, InfoWindow = 3 };

// Controls[window][slot], slots 1..10 (index 0 unused).
extern std::array<std::array<UIControl, 11>, 4> Controls;
extern std::array<int, 4> ControlCount;
extern std::int16_t ActiveWindow;

void InitInterface();
void InitMainBarControls();
void InitSoundWindowControls();
void InitSettingsWindowControls();
void InitInfoWindowControls();
