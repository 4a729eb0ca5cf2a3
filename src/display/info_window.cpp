/*
 * Draws the information window and keeps its scroll offset in range. DrawInfoText picks the lines
 * that can show at the current offset, paints them and then their pictures on the work surface
 * from the top of the first line, and copies a 255-pixel slice of that into the window. The slice
 * starts at the part of the offset that is less than a line, which is how the text scrolls by
 * single pixels. ScrollInfoTextBy changes the offset through the same extent that the drawing
 * uses.
 */
#include "display/info_window.h"

#include "display/pop_up_windows.h"
#include "display/text.h"

namespace tumik {

namespace {

// OptionsPageScroll and AboutPageScroll are multiples of this height: 42 * 15 = 630 and 66 * 15 =
// 990. Changing it moves the page starts.
constexpr int LineHeight = 15;
// Equal to the height of InfoTextArea, 343 - 88, and to 17 whole lines.
constexpr int ViewHeight = 255;
// At 7 pixels into a line the view shows 8 pixels of the first line, 16 whole lines and 7 pixels
// of the eighteenth: 8 + 240 + 7 = 255.
constexpr int LinesDrawn = 18;   // enough for any offset within a line

// A line of just the three slashes is not a heading and is drawn as body text.
bool IsHeading(const std::string& line) { return line.size() > 3 && line.compare(0, 3, "///") == 0; }

void DrawLines(Surface& work, const FrontState& front, int first, int last) {
    TextFont body, heading;
    SetFontFace(body, "Times New Roman", 12, true, false);
    SetFontFace(heading, "Arial", 14, true, false);
    const int n = static_cast<int>(front.helpLines.size());
    int y = 0;
    for (int k = first; k <= last && k <= n; ++k, y += LineHeight) {
        // Guards the index k - 1; y still advances, so a skipped line leaves an empty row.
        if (k < 1) continue;
        const std::string& line = front.helpLines[k - 1];
        if (IsHeading(line)) {
            work.foreColor = Rgb(255, 255, 0);
            DrawTextOnSurface(work, 237, static_cast<std::int16_t>(y), line.substr(3), heading, CaptionFormat);
        } else {
            work.font = body;
            work.foreColor = Rgb(255, 255, 255);
            DrawText(work, 100, y, line);
        }
    }
}

void DrawPictures(Surface& work, const FrontState& front, const Surface& sprites, int first, int last) {
    work.foreColor = Rgb(250, 250, 150);
    work.drawWidth = 1;
    work.fillStyle = FillTransparent;
    for (int p = 0; p < front.helpPictureCount; ++p) {
        const HelpPicture& pic = front.helpPictures[p];
        const int w = pic.source.right - pic.source.left, h = pic.source.bottom - pic.source.top;
        const int span = (h + 14) / LineHeight;
        if (pic.line >= first && pic.line <= last) {
            // A picture hangs 5 pixels below the top of its line, and the cut further down takes
            // the same 5 pixels into account.
            const int y = (pic.line - first) * LineHeight + 5;
            CopyRect(work, pic.x, y, sprites, pic.source, true);
            DrawBox(work, pic.x, y, pic.x + w, y + h);
        } else if (pic.line < first && pic.line + span - 1 >= first) {
            // Reaches into the view from above: only its lower part shows.
            const int cut = (first - pic.line) * LineHeight - 5;
            Rect lower = pic.source;
            lower.top += cut;
            CopyRect(work, pic.x, 0, sprites, lower, true);
            DrawBox(work, pic.x, 0, pic.x + w, h - cut);
        }
    }
}

}  // namespace

ScrollExtent InfoTextExtent(const FrontState& front) {
    return ScrollExtent{LineHeight * static_cast<int>(front.helpLines.size()), ViewHeight, LineHeight};
}

void DrawInfoWindow(Surface& surface, Surface& work, const FrontState& front, const Surface& sprites) {
    DrawWindowFrame(surface, sprites);
    // DrawDoubleRule draws in the surface's current width, so this must come before the two rules.
    surface.drawWidth = 2;
    DrawDoubleRule(surface, 36, 409, 82);
    DrawDoubleRule(surface, 36, 409, 345);
    DrawControls(surface, front, InfoWindow, sprites);
    DrawInfoText(surface, work, front, sprites);
}

// The kept offset is returned unclamped for a text longer than the view, so code that sets
// infoScroll has to keep it in range, as ScrollInfoTextBy does.
std::int16_t ShownInfoScroll(const FrontState& front) {
    const ScrollExtent extent = InfoTextExtent(front);
    return extent.content <= extent.view ? 0 : front.infoScroll;
}

void ScrollInfoTextBy(FrontState& front, int pixels) {
    front.infoScroll = ClampScroll(ShownInfoScroll(front) + pixels, InfoTextExtent(front));
}

void DrawInfoText(Surface& surface, Surface& work, const FrontState& front, const Surface& sprites) {
    if (!DrawingReaches(surface, InfoTextArea)) return;
    // Blacks out the text of the last drawing. The box covers the slice copied below, which
    // reaches at most 14 + 255 = 269 pixels down.
    work.foreColor = work.fillColor = Rgb(0, 0, 0);
    work.fillStyle = FillSolid;
    DrawBox(work, 0, 0, 375, 375);

    const int n = static_cast<int>(front.helpLines.size());
    const int scroll = ShownInfoScroll(front);
    int first = 1, last = n;
    if (LineHeight * n > ViewHeight) {
        // For scroll 637 first is 43 and last is 60; the 7 pixels left over become the top of the
        // copied slice.
        first = scroll / LineHeight + 1;
        last = first + LinesDrawn - 1;
    }
    DrawLines(work, front, first, last);
    // After the text, so that a picture covers a line that runs beneath it.
    DrawPictures(work, front, sprites, first, last);
    CopyRect(surface, InfoTextArea.left, InfoTextArea.top, work,
             MakeRect(0, static_cast<std::int16_t>(scroll - (first - 1) * LineHeight), 365, ViewHeight), true);
}

}  // namespace tumik
