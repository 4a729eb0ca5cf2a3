// The information window: the help text, its pictures, pages and dragging.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

struct HelpPicture {
    std::int16_t Line = 0;
    Rect Source;
    std::int16_t X = 0;
};

extern std::vector<std::string> HelpLines;   // HelpLines[k - 1] is line k
extern std::array<HelpPicture, 10> HelpPictures;
extern int HelpPictureCount;
extern std::int16_t InfoScroll;
extern std::int16_t InfoScrollAtPress;

// The built-in help text: 99 lines, each ended by CR LF.
const std::string& HelpText();
void SplitHelpText();
void DrawInfoWindow(Surface& surface);
void DrawInfoText(Surface& surface);
