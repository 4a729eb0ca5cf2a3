/*
 * Paints the pop-up windows over the board area and the shutter that opens and closes them. The
 * sound and settings windows first lay the textured frame, which covers what lies below, and then
 * put their text, marks and rules on it. DrawSoundWindow paints its own controls, while
 * DrawSettingsWindow leaves them to its caller. The helpers work with the surface's current pen,
 * fill and font, so the order of the settings and calls matters.
 */
#include "display/pop_up_windows.h"

#include <cstdint>

#include "assets/sprite_sheet.h"
#include "display/board_geometry.h"
#include "display/text.h"
#include "platform/paths.h"

namespace tumik {

namespace {

// File names are UTF-8: characters are counted and cut whole, never split inside.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Adds one for each byte that is not a UTF-8 continuation byte (10xxxxxx): an e with an acute
// accent takes two bytes and counts once.
std::size_t CharacterCount(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += StartsCharacter(c);
    return n;
}

// The byte offset of character k (0-based), or the length when there are fewer.
std::size_t CharacterStart(const std::string& text, std::size_t k) {
    // Counts the characters begun before the current byte. The test compares before it increments,
    // and && skips continuation bytes, so the first match is the first byte of character k.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i]) && seen++ == k) return i;
    return text.size();
}

}  // namespace

// Cuts the picture into five by five tiles and squeezes neighbours in different directions, like a
// chessboard. Offset 0 shows the whole picture; from half a tile on just the black box is left.
void DrawShutterStep(Surface& back, const Surface& shutter, int offset, ShutterPhase phase) {
    back.foreColor = back.fillColor = Rgb(0, 0, 0);
    back.fillStyle = FillSolid;
    back.drawWidth = 1;
    const int edge = phase == ShutterPhase::Closing ? 410 : 409;
    DrawBox(back, 36, 36, edge, edge);
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) {
            const int x0 = TileEdge(j), y0 = TileEdge(i);
            // The tile loses offset pixels on both sides, so offset 10 makes it 20 pixels narrower
            // or lower.
            const int squeezed = TilePitch - 2 * offset;
            // Nothing is left of the tile, and a zero or negative size must not reach the copy.
            if (squeezed <= 0) continue;
            const Rect to = (i + j) % 2 == 1 ? MakeRect(x0 + offset, y0, squeezed, TilePitch)
                                             : MakeRect(x0, y0 + offset, TilePitch, squeezed);
            // The source is the whole tile at any offset, so the picture is squeezed and not
            // cropped.
            StretchCopy(back, to, shutter, MakeRect(x0, y0, TilePitch, TilePitch));
        }
}

void DrawDoubleRule(Surface& surface, int x1, int x2, int y) {
    surface.foreColor = Rgb(57, 0, 0);
    DrawLine(surface, x1, y, x2, y);
    // The surface keeps this light shade as its fore colour after the call.
    surface.foreColor = Rgb(203, 113, 92);
    DrawLine(surface, x1, y + 2, x2, y + 2);
}

void DrawWindowFrame(Surface& surface, const Surface& sprites) {
    // A whole texture square, then its left and top 119 pixels up to the window's edges.
    constexpr SpriteRect texture = sprite::PopUpTexture;
    // The second copies start at 291, 256 pixels after 35, and 291 + 119 = 410 is the window's
    // right and bottom edge.
    constexpr int rest = 119;
    CopyRect(surface, 35, 35, sprites, MakeRect(texture), false);
    CopyRect(surface, 291, 35, sprites, MakeRect({texture.left, texture.top, rest, texture.height}), false);
    CopyRect(surface, 35, 291, sprites, MakeRect({texture.left, texture.top, texture.width, rest}), false);
    CopyRect(surface, 291, 291, sprites, MakeRect({texture.left, texture.top, rest, rest}), false);
}

std::string SoundFileLine(const SoundSettings& sound) {
    std::string text = sound.musicFileStatus;
    // A status text takes precedence over the file's name, and "No file!" appears when both are
    // empty.
    if (text.empty()) text = SplitPath(sound.musicFile).name;
    if (text.empty()) text = "No file!";
    // A name of 18 characters stays whole; one of 19 becomes 15 and three dots, so the line does
    // not exceed 18. The length test also ensures that there is a character 15 to cut at.
    if (CharacterCount(text) > 18) text = text.substr(0, CharacterStart(text, 15)) + "...";
    return text;
}

const char* OnOffCaption(bool on) { return on ? "Disable" : "Enable"; }

void DrawSoundWindow(Surface& surface, const FrontState& front, const Surface& sprites) {
    DrawWindowFrame(surface, sprites);
    DrawControls(surface, front, SoundWindow, sprites);
    // The titles use the caption font the controls were just painted with.
    surface.foreColor = Rgb(255, 255, 255);
    DrawText(surface, 45, 67, "MIDI Music");
    DrawText(surface, 45, 187, "Sound effects");

    // Set after the two titles, which still need the caption font.
    SetFontFace(surface.font, "Courier", 14, true, false);
    DrawText(surface, 65, 99, front.sound.musicEnabled ? "Music enabled" : "Music disabled");
    DrawText(surface, 65, 144, SoundFileLine(front.sound));
    DrawText(surface, 65, 229, front.sound.soundEnabled ? "Effects enabled" : "Effects disabled");

    // DrawDoubleRule takes its thickness from here.
    surface.drawWidth = 2;
    DrawDoubleRule(surface, 170, 395, 78);
    DrawDoubleRule(surface, 195, 395, 198);
    DrawDoubleRule(surface, 45, 395, 285);
}

void DrawSettingsWindow(Surface& surface, const Surface& sprites) {
    DrawWindowFrame(surface, sprites);
    surface.drawWidth = 3;
    surface.foreColor = Rgb(0, 255, 0);
    // Three crosses for X's row of buttons, with three rings at the same x for O's row further
    // down.
    for (int x : {191, 222, 253}) {
        DrawLine(surface, x - 10, 105, x + 10, 125);
        DrawLine(surface, x - 10, 125, x + 10, 105);
    }
    // Without this the circles could be filled with the last fill colour.
    surface.fillStyle = FillTransparent;
    surface.foreColor = Rgb(100, 100, 255);
    for (int x : {191, 222, 253}) DrawCircle(surface, x, 207, 10);
}

}  // namespace tumik
