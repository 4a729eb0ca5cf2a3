#include "display/controls.h"

#include <cassert>
#include <utility>

#include "display/help_text.h"
#include "display/text.h"

namespace tumik {

namespace {

using I16 = std::int16_t;

struct Box {
    I16 left, top, width, height;
};

Rect R(const Box& b) { return MakeRect(b.left, b.top, b.width, b.height); }

void Fill(UIControl& c, CommandCode command, Box screen, Box normal, Box hover, Box pressed, const char* caption,
          const char* hint) {
    c = UIControl{};
    c.command = command;
    c.screen = R(screen);
    c.spriteNormal = R(normal);
    c.spriteHover = R(hover);
    c.spritePressed = R(pressed);
    c.caption = caption;
    c.hint = hint;
}

// The 125 x 40 button of the pop-up windows.
constexpr Box PopNormal{175, 75, 125, 40}, PopHover{175, 115, 125, 40}, PopPressed{175, 155, 125, 40};

void FillPopUpButton(FrontState& front, WindowCode window, int slot, CommandCode command, I16 left, I16 top,
                     const char* caption, const char* hint) {
    assert(slot >= 1 && slot <= MaxControlSlot);
    Fill(front.Controls[window][slot], command, Box{left, top, 125, 40}, PopNormal, PopHover, PopPressed, caption,
         hint);
}

}  // namespace

void InitInterface(FrontState& front) {
    // The folder the settings go by is given by whoever made the front state.
    std::string programFolder = std::move(front.programFolder);
    front = FrontState{};
    front.programFolder = std::move(programFolder);
    front.controlCount = {9, 5, 4, 4};
    InitMainBarControls(front);
    InitSoundWindowControls(front);
    InitSettingsWindowControls(front);
    InitInfoWindowControls(front);
}

void InitMainBarControls(FrontState& front) {
    auto& bar = front.Controls[MainBar];
    Fill(bar[MainBarSlot::Minimize], CommandCode::Minimize, {530, 5, 25, 25}, {410, 5, 25, 25}, {125, 174, 25, 25},
         {410, 5, 25, 25}, "", "Minimize");
    Fill(bar[MainBarSlot::Quit], CommandCode::Quit, {563, 5, 25, 25}, {443, 5, 25, 25}, {150, 174, 25, 25},
         {443, 5, 25, 25}, "", "Quit");
    // The three text buttons share one set of sprites.
    constexpr Box textNormal{337, 45, 125, 40}, textHover{337, 90, 125, 40}, textPressed{337, 135, 125, 40};
    Fill(bar[MainBarSlot::Sound], CommandCode::SoundOptions, {457, 45, 125, 40}, textNormal, textHover, textPressed,
         "Sound", "Sound options");
    Fill(bar[MainBarSlot::Game], CommandCode::GameSettings, {457, 90, 125, 40}, textNormal, textHover, textPressed,
         "Game", "Game settings");
    Fill(bar[MainBarSlot::Info], CommandCode::Information, {457, 135, 125, 40}, textNormal, textHover, textPressed,
         "Info", "Information");
    // Icon buttons on a 26-pixel pitch; their hovered and pressed images lie 96 and 192 below.
    struct Icon {
        CommandCode command;
        const char* hint;
    };
    static constexpr Icon icons[] = {{CommandCode::TakeBack, "Take back"},
                                     {CommandCode::NewGame, "New game"},
                                     {CommandCode::OpenGame, "Open game"},
                                     {CommandCode::SaveGame, "Save game"}};
    for (int k = 0; k < 4; ++k) {
        const I16 x = static_cast<I16>(473 + 26 * k);
        const I16 spriteTop = static_cast<I16>(75 + 24 * k);
        Fill(bar[MainBarSlot::TakeBack + k], icons[k].command, {x, 189, 24, 24}, {300, spriteTop, 24, 24},
             {300, static_cast<I16>(spriteTop + 96), 24, 24}, {300, static_cast<I16>(spriteTop + 192), 24, 24}, "",
             icons[k].hint);
    }
    // "Take back" stands apart from the other three.
    bar[MainBarSlot::TakeBack].screen = MakeRect(464, 189, 24, 24);
}

void InitSoundWindowControls(FrontState& front) {
    FillPopUpButton(front, SoundWindow, SoundSlot::Ok, CommandCode::SoundOk, 270, 305, "OK", "O.k.");
    FillPopUpButton(front, SoundWindow, SoundSlot::Cancel, CommandCode::SoundCancel, 270, 350, "Cancel", "Cancel");
    FillPopUpButton(front, SoundWindow, SoundSlot::Music, CommandCode::MusicOnOff, 270, 90, "En/Dis music", "Disable");
    FillPopUpButton(front, SoundWindow, SoundSlot::MidiFile, CommandCode::ChooseMidiFile, 270, 135, "MIDI file...",
                    "Select MIDI-file");
    FillPopUpButton(front, SoundWindow, SoundSlot::Effects, CommandCode::EffectsOnOff, 270, 220, "En/Dis sound",
                    "Disable sound");
}

void InitSettingsWindowControls(FrontState& front) {
    FillPopUpButton(front, SettingsWindow, SettingsSlot::Ok, CommandCode::SettingsOk, 270, 305, "OK", "O.k.");
    FillPopUpButton(front, SettingsWindow, SettingsSlot::Cancel, CommandCode::SettingsCancel, 270, 350, "Cancel",
                    "Cancel");
    // The player buttons get their captions each time the window is drawn.
    constexpr Box wideNormal{473, 256, 256, 40}, wideHover{473, 296, 256, 40}, widePressed{473, 336, 256, 40};
    Fill(front.Controls[SettingsWindow][SettingsSlot::XPlayer], CommandCode::CycleX, {95, 131, 256, 40}, wideNormal,
         wideHover, widePressed, "", "Change X-player");
    Fill(front.Controls[SettingsWindow][SettingsSlot::OPlayer], CommandCode::CycleO, {95, 220, 256, 40}, wideNormal,
         wideHover, widePressed, "", "Change O-player");
}

void InitInfoWindowControls(FrontState& front) {
    FillPopUpButton(front, InfoWindow, InfoSlot::Ok, CommandCode::InfoOk, 270, 355, "OK", "OK");
    FillPopUpButton(front, InfoWindow, InfoSlot::Rules, CommandCode::RulesPage, 35, 35, "Rules", "view rules");
    FillPopUpButton(front, InfoWindow, InfoSlot::Options, CommandCode::OptionsPage, 160, 35, "Options", "Options");
    FillPopUpButton(front, InfoWindow, InfoSlot::About, CommandCode::AboutPage, 285, 35, "About...", "About this game");
    SplitHelpText(front);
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
    front.helpPictureCount = 0;
    for (const PictureRow& p : pictures)
        front.helpPictures[front.helpPictureCount++] = HelpPicture{p.line, R(p.source), p.x};
}

}  // namespace tumik
