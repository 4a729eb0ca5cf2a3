#include "display/info_window.h"

#include "display/pop_up_windows.h"
#include "display/text.h"

namespace {

constexpr int LineHeight = 15;
constexpr int ViewHeight = 255;
constexpr int LinesDrawn = 18;   // enough for any offset within a line

bool IsHeading(const std::string& line) { return line.size() > 3 && line.compare(0, 3, "///") == 0; }

void DrawLines(Surface& work, const FrontState& front, int first, int last) {
    StdFont body, heading;
    SetFontFace(body, "Times New Roman", 12, true, false);
    SetFontFace(heading, "Arial", 14, true, false);
    const int n = static_cast<int>(front.HelpLines.size());
    int y = 0;
    for (int k = first; k <= last && k <= n; ++k, y += LineHeight) {
        if (k < 1) continue;
        const std::string& line = front.HelpLines[k - 1];
        if (IsHeading(line)) {
            work.ForeColor = RGB(255, 255, 0);
            DrawTextOnSurface(work, 237, static_cast<std::int16_t>(y), line.substr(3), heading, CaptionFormat);
        } else {
            work.Font = body;
            work.ForeColor = RGB(255, 255, 255);
            DrawText(work, 100, y, line);
        }
    }
}

void DrawPictures(Surface& work, const FrontState& front, const Surface& sprites, int first, int last) {
    work.ForeColor = RGB(250, 250, 150);
    work.DrawWidth = 1;
    work.FillStyle = FillTransparent;
    for (int p = 0; p < front.HelpPictureCount; ++p) {
        const HelpPicture& pic = front.HelpPictures[p];
        const int w = pic.Source.Right - pic.Source.Left, h = pic.Source.Bottom - pic.Source.Top;
        const int span = (h + 14) / LineHeight;
        if (pic.Line >= first && pic.Line <= last) {
            const int y = (pic.Line - first) * LineHeight + 5;
            BltFast(work, pic.X, y, sprites, pic.Source, true);
            DrawBox(work, pic.X, y, pic.X + w, y + h);
        } else if (pic.Line < first && pic.Line + span - 1 >= first) {
            // Reaches into the view from above: only its lower part shows.
            const int cut = (first - pic.Line) * LineHeight - 5;
            Rect lower = pic.Source;
            lower.Top += cut;
            BltFast(work, pic.X, 0, sprites, lower, true);
            DrawBox(work, pic.X, 0, pic.X + w, h - cut);
        }
    }
}

}  // namespace

ScrollExtent InfoTextExtent(const FrontState& front) {
    return ScrollExtent{LineHeight * static_cast<int>(front.HelpLines.size()), ViewHeight};
}

void DrawInfoWindow(Surface& surface, Surface& work, const FrontState& front, const Surface& sprites) {
    DrawWindowFrame(surface, sprites);
    surface.DrawWidth = 2;
    DrawDoubleRule(surface, 36, 409, 82);
    DrawDoubleRule(surface, 36, 409, 345);
    DrawControls(surface, front, InfoWindow, sprites);
    DrawInfoText(surface, work, front, sprites);
}

std::int16_t ShownInfoScroll(const FrontState& front) {
    const ScrollExtent extent = InfoTextExtent(front);
    return extent.Content <= extent.View ? 0 : front.InfoScroll;
}

void DrawInfoText(Surface& surface, Surface& work, const FrontState& front, const Surface& sprites) {
    work.ForeColor = work.FillColor = RGB(0, 0, 0);
    work.FillStyle = FillSolid;
    DrawBox(work, 0, 0, 375, 375);

    const int n = static_cast<int>(front.HelpLines.size());
    const int scroll = ShownInfoScroll(front);
    int first = 1, last = n;
    if (LineHeight * n > ViewHeight) {
        first = scroll / LineHeight + 1;
        last = first + LinesDrawn - 1;
    }
    DrawLines(work, front, first, last);
    DrawPictures(work, front, sprites, first, last);
    BltFast(surface, 35, 88, work,
            MakeRect(0, static_cast<std::int16_t>(scroll - (first - 1) * LineHeight), 365, ViewHeight), true);
}
