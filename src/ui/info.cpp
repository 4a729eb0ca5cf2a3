#include "ui/info.h"

#include "display/display.h"
#include "display/moves_list.h"
#include "display/text.h"
#include "model/movelist.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/mouse.h"

namespace {

constexpr int LineHeight = 15;
constexpr int ViewHeight = 255;
constexpr int LinesDrawn = 18;   // enough for any offset within a line

bool IsHeading(const std::string& line) { return line.size() > 3 && line.compare(0, 3, "///") == 0; }

void DrawLines(Surface& work, int first, int last) {
    FrontState& front = Front();
    SetFontFace(DrawFont, "Times New Roman", 12, true, false);
    const StdFont body = DrawFont;
    const int n = static_cast<int>(front.HelpLines.size());
    int y = 0;
    for (int k = first; k <= last && k <= n; ++k, y += LineHeight) {
        if (k < 1) continue;
        const std::string& line = front.HelpLines[k - 1];
        if (IsHeading(line)) {
            SetFontFace(DrawFont, "Arial", 14, true, false);
            work.ForeColor = RGB(255, 255, 0);
            DrawTextOnSurface(work, 237, static_cast<std::int16_t>(y), line.substr(3), DrawFont, CaptionFormat);
        } else {
            work.Font = body;
            work.ForeColor = RGB(255, 255, 255);
            DrawText(work, 100, y, line);
        }
    }
}

void DrawPictures(Surface& work, int first, int last) {
    FrontState& front = Front();
    work.ForeColor = RGB(250, 250, 150);
    work.DrawWidth = 1;
    work.FillStyle = FillTransparent;
    for (int p = 0; p < front.HelpPictureCount; ++p) {
        const HelpPicture& pic = front.HelpPictures[p];
        const int w = pic.Source.Right - pic.Source.Left, h = pic.Source.Bottom - pic.Source.Top;
        const int span = (h + 14) / LineHeight;
        if (pic.Line >= first && pic.Line <= last) {
            const int y = (pic.Line - first) * LineHeight + 5;
            BltFast(work, pic.X, y, SpriteSurface(), pic.Source, true);
            DrawBox(work, pic.X, y, pic.X + w, y + h);
        } else if (pic.Line < first && pic.Line + span - 1 >= first) {
            // Reaches into the view from above: only its lower part shows.
            const int cut = (first - pic.Line) * LineHeight - 5;
            Rect lower = pic.Source;
            lower.Top += cut;
            BltFast(work, pic.X, 0, SpriteSurface(), lower, true);
            DrawBox(work, pic.X, 0, pic.X + w, h - cut);
        }
    }
}

}  // namespace

ScrollExtent InfoTextExtent(const FrontState& front) {
    return ScrollExtent{LineHeight * static_cast<int>(front.HelpLines.size()), ViewHeight};
}

void SplitHelpText() {
    FrontState& front = Front();
    ClearCollection(front.HelpLines);
    const std::string& text = HelpText();
    std::size_t a = 0;
    while (a < text.size()) {
        const std::size_t end = text.find("\r\n", a);
        if (end == std::string::npos) break;   // a last line without CR LF is not taken
        front.HelpLines.push_back(text.substr(a, end - a));
        a = end + 2;
    }
}

void DrawInfoWindow(Surface& surface) {
    DrawWindowFrame(surface);
    surface.DrawWidth = 2;
    DrawDoubleRule(surface, 36, 409, 82);
    DrawDoubleRule(surface, 36, 409, 345);
    DrawControls(InfoWindow, surface);
    DrawInfoText(surface);
}

void DrawInfoText(Surface& surface) {
    FrontState& front = Front();
    Surface& work = WorkSurface();
    work.ForeColor = work.FillColor = RGB(0, 0, 0);
    work.FillStyle = FillSolid;
    DrawBox(work, 0, 0, 375, 375);

    const int n = static_cast<int>(front.HelpLines.size());
    const ScrollExtent extent = InfoTextExtent(Front());
    int first = 1, last = n;
    if (extent.Content <= extent.View) {
        front.InfoScroll = 0;
    } else {
        if (front.Mouse.InfoTextDragging)
            front.InfoScroll = ClampScroll(DraggedScroll(front.InfoScrollAtPress), extent);
        first = front.InfoScroll / LineHeight + 1;
        last = first + LinesDrawn - 1;
    }
    DrawLines(work, first, last);
    DrawPictures(work, first, last);
    BltFast(surface, 35, 88, work, MakeRect(0, front.InfoScroll - (first - 1) * LineHeight, 365, ViewHeight), true);
}
