#include "display/pop_up_windows.h"
#include "fixture.h"

namespace tumik {

namespace {

class PopUpWindows : public Frame {};

TEST_F(PopUpWindows, TheFileLineIsCutPastEighteenCharacters) {
    struct Case {
        std::string status, file, line;
    } cases[] = {
        {"", "/m/abcdefghijklmn.mid", "abcdefghijklmn.mid"},    // 18: whole
        {"", "/m/abcdefghijklmno.mid", "abcdefghijklmno..."},   // 19: cut
        {"", "song.mid", "No file!"},                           // no folder, no name
        {"", "/m/", "No file!"},
        {"Invalid file", "/m/song.mid", "Invalid file"},
        // Characters, not bytes: 18 two-byte letters stay whole, 19 are cut between letters.
        {"", "/m/\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9.mid",
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9.mid"},
        {"", "/m/\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9.mid",
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9..."},
    };
    for (const Case& c : cases) {
        SoundSettings sound;
        sound.musicFile = c.file;
        sound.musicFileStatus = c.status;
        EXPECT_EQ(SoundFileLine(sound), c.line) << c.file;
    }
}

// The black a shutter frame lays under its tiles: x and y 409 are the board's last
// column and row of pixels inside its frame line, 408 the one before.
TEST_F(PopUpWindows, AnOpeningFrameStopsShortOfTheLastColumnAndRowAClosingOneReachesThem) {
    struct Case {
        const char* name;
        ShutterPhase phase;
        bool reaches;
    } cases[] = {{"closing", ShutterPhase::Closing, true}, {"opening", ShutterPhase::Opening, false}};
    for (const Case& c : cases) {
        Surface& back = *surfaces.back;
        back.fillStyle = FillSolid;
        back.foreColor = back.fillColor = Rgb(255, 255, 255);
        DrawBox(back, 0, 0, WindowWidth, WindowHeight);
        // Every tile squeezed away: only the black remains.
        DrawShutterStep(back, *surfaces.shutter, 38, c.phase);
        EXPECT_EQ(back.GetPixel(408, 200), 0u) << c.name;
        EXPECT_EQ(back.GetPixel(200, 408), 0u) << c.name;
        EXPECT_EQ(back.GetPixel(409, 200) == 0, c.reaches) << c.name;
        EXPECT_EQ(back.GetPixel(200, 409) == 0, c.reaches) << c.name;
        EXPECT_NE(back.GetPixel(410, 200), 0u) << c.name;   // the frame line stays
    }
}

}  // namespace

}  // namespace tumik
